// PIC12/16 dialogs shared by parts with different configuration bits: each part's choices write
// only the bits it has, and a control for bits a part lacks is hidden and leaves them as loaded.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Pic16DialogFixture.h"

namespace kalmen::cfgdlg::test {
namespace {

void AllOnes(State& s) {
    for (size_t i = 0; i < 4; ++i)
        s.CfgWords[i] = 0x3FFF;
}

// The bits a control's items change together, from an erased word, one fresh dialog per item.
struct Span {
    const char* part;
    const char* control;
    size_t word;
    uint32_t bits;
    size_t items;
};

TEST(Pic16PartBits, EachItemChangesOnlyThePartsBits) {
    for (const Span& r : {
             Span{"PIC12F1612", "ComBoxFOSC", 0, 0x0003, 4},
             Span{"PIC16F1614", "ComBoxFOSC", 0, 0x0003, 4},
             Span{"PIC16LF1618", "ComBoxFOSC", 0, 0x0003, 4},
             Span{"PIC16F1615", "ComBoxFOSC", 0, 0x0007, 5},
             Span{"PIC16LF1619", "ComBoxFOSC", 0, 0x0007, 5},
             Span{"PIC16F1703", "ComBoxFOSC", 0, 0x0003, 4},
             Span{"PIC16LF1707", "ComBoxFOSC", 0, 0x0003, 4},
             Span{"PIC16F1709", "ComBoxFOSC", 0, 0x0007, 8},
             Span{"PIC16LF1902", "ComBoxF19xOSC", 0, 0x0003, 4},
             Span{"PIC16LF1907", "ComBoxF19xOSC", 0, 0x0003, 4},
             Span{"PIC16F1934", "ComBoxF19xOSC", 0, 0x0007, 8},
         }) {
        SCOPED_TRACE(std::string(r.part) + " " + r.control);
        Pic16Dialog probe(r.part);
        ConfigModel& pm = probe.Open(AllOnes);
        ASSERT_TRUE(probe.Visible(r.control));
        const auto items = pm.Items(r.control);
        EXPECT_EQ(items.size(), r.items);
        uint32_t span = 0;
        for (size_t k = 0; k < items.size(); ++k) {
            Pic16Dialog d(r.part);
            ConfigModel& m = d.Open(AllOnes);
            const uint32_t before = m.WorkWord(r.word);
            ASSERT_TRUE(m.Pick(r.control, static_cast<int>(k)));
            const uint32_t changed = m.WorkWord(r.word) ^ before;
            EXPECT_EQ(changed & ~r.bits, 0u) << items[k];
            span |= changed;
        }
        EXPECT_EQ(span, r.bits);
    }
}

// The 1615/1619 offer HS as their one crystal mode; the LP, XT and EXTRC encodings are none of
// theirs.
TEST(Pic16PartBits, ThePic16F1615OscillatorListHoldsItsModes) {
    Pic16Dialog d("PIC16F1615");
    ConfigModel& m = d.Open(AllOnes);
    const auto items = m.Items("ComBoxFOSC");
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0],
              "010 = HS Oscillator, High-speed crystal/resonator connected between OSC1 and OSC2 "
              "pins");
    EXPECT_EQ(items[1], "100 = INTOSC oscillator: I/O function on CLKIN pin");
    EXPECT_EQ(items[4],
              "111 = ECH, External Clock, High Power Mode: device clock supplied to "
              "CLKIN pin");
    ASSERT_TRUE(m.Pick("ComBoxFOSC", 0));
    EXPECT_EQ(m.WorkWord(0), 0x3FFAu);
}

// A two-bit FOSC loads from bits 1:0 and leaves bit 2 as it was.
TEST(Pic16PartBits, TheTwoBitOscillatorKeepsBitTwo) {
    for (const char* part : {"PIC12F1612", "PIC16F1703", "PIC16LF1902"}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        ConfigModel& m = d.Open([](State& s) {
            AllOnes(s);
            s.CfgWords[0] = 0x3FF9;  // bit 2 clear, FOSC<1:0> = 01
        });
        const std::string control = m.HasControl("ComBoxFOSC") ? "ComBoxFOSC" : "ComBoxF19xOSC";
        EXPECT_EQ(d.Shown(control).substr(0, 9), "01 = ECL,");
        ASSERT_TRUE(d.PickText(control, "11 ="));
        EXPECT_EQ(m.WorkWord(0), 0x3FFBu);
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[0], 0x3FFBu);
    }
}

// Whether a control is shown, and for a hidden one that OK keeps its bits as loaded (cleared
// here, on words otherwise erased).
struct Presence {
    const char* part;
    const char* control;
    size_t word;
    uint32_t bits;
    bool shown;
};

TEST(Pic16PartBits, ControlsForBitsThePartLacksAreHiddenAndKeepTheirBits) {
    for (const Presence& r : {
             Presence{"PIC12F1612", "ComBoxIESO", 0, 0x1000, false},
             Presence{"PIC12F1612", "ComBoxFCMEN", 0, 0x2000, false},
             Presence{"PIC12F1612", "ComBoxPPSW", 1, 0x0004, false},
             Presence{"PIC16F1613", "ComBoxPPSW", 1, 0x0004, false},
             Presence{"PIC16F1614", "ComBoxIESO", 0, 0x1000, false},
             Presence{"PIC16F1614", "ComBoxFCMEN", 0, 0x2000, false},
             Presence{"PIC16F1614", "ComBoxPPSW", 1, 0x0004, true},
             Presence{"PIC16F1615", "ComBoxIESO", 0, 0x1000, true},
             Presence{"PIC16F1615", "ComBoxFCMEN", 0, 0x2000, true},
             Presence{"PIC16F1619", "ComBoxPPSW", 1, 0x0004, true},
             Presence{"PIC16F1703", "ComBoxIESO", 0, 0x1000, false},
             Presence{"PIC16F1703", "ComBoxFCMEN", 0, 0x2000, false},
             Presence{"PIC16F1704", "ComBoxFCMEN", 0, 0x2000, true},
             Presence{"PIC16F1713", "ComBoxIESO", 0, 0x1000, true},
             Presence{"PIC16LF1782", "ComBoxVCAPE", 1, 0x0020, false},
             Presence{"PIC16LF1789", "ComBoxVCAPE", 1, 0x0020, false},
             Presence{"PIC16F1782", "ComBoxVCAPE", 1, 0x0020, true},
             Presence{"PIC16LF1902", "ComBoxPLL", 1, 0x0100, false},
             Presence{"PIC16LF1906", "ComBoxPLL", 1, 0x0100, false},
             Presence{"PIC16F1934", "ComBoxPLL", 1, 0x0100, true},
             Presence{"PIC16F1823", "ComBoxPLL", 1, 0x0100, true},
         }) {
        SCOPED_TRACE(std::string(r.part) + " " + r.control);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([&](State& s) {
            AllOnes(s);
            s.CfgWords[r.word] = static_cast<uint16_t>(s.CfgWords[r.word] & ~r.bits);
        });
        ASSERT_TRUE(m.HasControl(r.control));
        EXPECT_EQ(d.Visible(r.control), r.shown);
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[r.word] & r.bits, 0u);
    }
}

// The PIC16(HV)F616 have no WRT; the 12F617 of the same family has.
TEST(Pic16PartBits, WriteProtectionOnlyOnThePic12F617) {
    for (const auto& [part, shown] : {std::pair{"PIC16F616", false},
                                      {"PIC16HV616", false},
                                      {"PIC12F617", true},
                                      {"PIC12F615", false}}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        d.Open(AllOnes);
        EXPECT_EQ(d.Visible("ComBoxWRT"), shown);
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg::test
