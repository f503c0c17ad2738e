// The five-word PIC16 dialogs through the engine: their load and store rules against the family's
// masks, the WDTCPS spin edit, the lists that are not in the order of their texts, and the items
// whose meaning depends on the part (its memory size, its secondary oscillator).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "ItemText.h"
#include "Pic16DialogFixture.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg::test {
namespace {

constexpr const char* k153xx = "PIC16(L)F15356";
constexpr const char* k152xx = "PIC16F15276";
constexpr const char* k188xx = "PIC16(L)F18857";
constexpr const char* k184xx = "PIC16(L)F18456";

// Each dialog's rule, from the same loaded words and the part's own masks.
TEST(Pic16FiveWord, LoadAndStoreRulesPerDialog) {
    constexpr std::array<uint16_t, 8> kLoaded = {0x3FFF, 0x0000, 0x1555, 0xC2AA,
                                                 0xFFFF, 0x1234, 0x5678, 0x9ABC};
    struct Rule {
        const char* part;
        uint16_t (*load)(uint16_t w, uint16_t m);
        uint16_t (*store)(uint16_t w, uint16_t m);
    };
    const Rule rules[] = {
        {k153xx, [](uint16_t w, uint16_t m) -> uint16_t { return w & m; },
         [](uint16_t w, uint16_t) { return w; }},
        {k152xx, [](uint16_t w, uint16_t m) -> uint16_t { return w & m; },
         [](uint16_t w, uint16_t m) -> uint16_t { return w | static_cast<uint16_t>(~m); }},
        {k188xx, [](uint16_t w, uint16_t m) -> uint16_t { return w | (~m & 0x3FFF); },
         [](uint16_t w, uint16_t) { return w; }},
        {k184xx, [](uint16_t w, uint16_t m) -> uint16_t { return w | (~m & 0x3FFF); },
         [](uint16_t w, uint16_t) { return w; }},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.part);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([&](State& s) { s.CfgWords = kLoaded; });
        EXPECT_EQ(m.FormCaption(), std::string(r.part) + "-Configuration Words Setup");
        for (size_t i = 0; i < 5; ++i) {
            const uint16_t work = r.load(kLoaded[i], d.s.CfgMask[i]);
            EXPECT_EQ(m.WorkWord(i), work) << "CONFIG" << i + 1;
            const std::string group =
                i == 1 ? "GroupBoxCFG2L" : "GroupBoxCFG" + std::to_string(i + 1);
            if (m.Caption(group).empty()) continue;  // the PIC16F152xx have no CONFIG3 box
            EXPECT_EQ(m.Caption(group), Format(" CONFIG%d = 0x%0.4x ", i + 1, work));
        }
        ASSERT_FALSE(m.Ok());
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(d.s.CfgWords[i], r.store(r.load(kLoaded[i], d.s.CfgMask[i]), d.s.CfgMask[i]))
                << "CONFIG" << i + 1;
        for (size_t i = 5; i < 8; ++i)
            EXPECT_EQ(d.s.CfgWords[i], kLoaded[i]);
    }
}

TEST(Pic16FiveWord, ThePic16F152xxWritesErasedWordsAsAllOnes) {
    Pic16Dialog d(k152xx);
    ConfigModel& m = d.Open([](State& s) { s.CfgWords.fill(0x3FFF); });
    EXPECT_FALSE(m.HasControl("SpinEditWDTCPS"));
    EXPECT_EQ(m.Caption("GroupBoxCFG3"), "");
    ASSERT_FALSE(m.Ok());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(d.s.CfgWords[i], 0xFFFF) << i;
}

TEST(Pic16FiveWord, TheCpdRowOfThePic16F188xx) {
    Pic16Dialog d(k188xx);
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[4] = 0x0003; });
    const uint16_t work = 0x0003 | (~d.s.CfgMask[4] & 0x3FFF);
    ASSERT_EQ(m.WorkWord(4), work);
    ASSERT_TRUE(m.Pick("ComBoxCPD", 0));
    EXPECT_EQ(m.WorkWord(4), work & ~0x0002u);
    EXPECT_EQ(m.Caption("GroupBoxCFG5"), Format(" CONFIG5 = 0x%0.4x ", work & ~0x0002u));
    ASSERT_TRUE(m.Pick("ComBoxCPD", 1));
    EXPECT_EQ(m.WorkWord(4), work);
    EXPECT_EQ(d.Shown("ComBoxWRTx"), "11 = Write protection off");
}

TEST(Pic16FiveWord, ThePic16F184xxWordFourShowsItsOwnFields) {
    Pic16Dialog d(k184xx);
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[2] = 0x0000;
        s.CfgWords[3] = 0x3FFF;
    });
    EXPECT_EQ(m.WorkWord(2), ~d.s.CfgMask[2] & 0x3FFFu);
    EXPECT_EQ(m.WorkWord(3), 0x3FFFu);
    EXPECT_EQ(m.Control("ComBoxBBSZ").itemIndex, 7);
    for (const char* one : {"ComBoxBBEN", "ComBoxSAFEN", "ComBoxWRTAP", "ComBoxWRTB", "ComBoxWRTC",
                            "ComBoxWRTD", "ComBoxWRTSAF", "ComBoxLVP"})
        EXPECT_EQ(m.Control(one).itemIndex, 1) << one;
}

TEST(Pic16FiveWord, TheWatchdogPrescalerSpin) {
    for (const char* part : {k153xx, k188xx, k184xx}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[2] = 0x3F7F; });
        m.SetWorkWord(2, 0x3F7F);  // whatever the mask left of it
        ASSERT_TRUE(m.SetSpin("SpinEditWDTCPS", 5));
        EXPECT_EQ(m.WorkWord(2), 0x3F65u);
        EXPECT_EQ(m.Caption("GroupBoxCFG3"), " CONFIG3 = 0x3F65 ");
        EXPECT_FALSE(m.SetSpin("SpinEditWDTCPS", 32));
        EXPECT_EQ(m.Control("SpinEditWDTCPS").spinMax, 31);
    }
}

// The PIC16F152xx list ends in an empty item: picking it changes no bit.
TEST(Pic16FiveWord, TheEmptyResetOscillatorItemChangesNothing) {
    Pic16Dialog d(k152xx);
    ConfigModel& m = d.Open();
    m.SetWorkWord(0, 0x1133);
    ASSERT_EQ(m.Items("ComBoxRSTOSC").size(), 5u);
    ASSERT_TRUE(m.Pick("ComBoxRSTOSC", 4));
    EXPECT_EQ(m.WorkWord(0), 0x1133u);
    ASSERT_TRUE(m.Pick("ComBoxRSTOSC", 2));
    EXPECT_EQ(m.WorkWord(0), 0x1123u);
    EXPECT_EQ(d.Shown("ComBoxFOSC"), "11 = ECH (16 MHz and higher)");
    EXPECT_EQ(m.Items("ComBoxFOSC")[2], "10 = ECL (below 16 MHz)");
}

// Each item of the PIC16F184xx lists stores the value its text names.
TEST(Pic16FiveWord, ThePic16F184xxListsAreValueMapped) {
    Pic16Dialog d(k184xx);
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0x3F8F;  // RSTOSC 000
        s.CfgWords[3] = 0x3BFF;  // WRTD 0
    });
    EXPECT_EQ(d.Shown("ComBoxRSTOSC"), "000 = HFINTOSC with OSCFRQ = 32 MHz and CDIV = 1:1");
    ASSERT_TRUE(d.PickText("ComBoxRSTOSC", "001 = HFINTOSC with 2x PLL (32 MHz)"));
    EXPECT_EQ((m.WorkWord(0) >> 4) & 7, 1u);
    EXPECT_EQ(d.Shown("ComBoxWRTD"), "0 = Data EEPROM write-protected");
    ASSERT_TRUE(d.PickText("ComBoxWRTD", "1 = Data EEPROM NOT write-protected"));
    EXPECT_EQ(m.WorkWord(3) & 0x0400, 0x0400u);
    EXPECT_EQ(d.Shown("ComBoxPWRTS"), "11 = PWRT disabled");
    EXPECT_EQ(m.Items("ComBoxPWRTS")[0], "00 = PWRT set at 1 ms");
}

TEST(Pic16FiveWord, ThePic16F153xxFcmenTexts) {
    Pic16Dialog d(k153xx);
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0000; });
    EXPECT_EQ(d.Shown("ComBoxFCMEN"), "0 = FSCM timer is disabled");
    ASSERT_TRUE(m.Pick("ComBoxFCMEN", 1));
    EXPECT_EQ(m.Caption("GroupBoxCFG1"), " CONFIG1 = 0x2000 ");
}

// What the chip gets for a value the operator picks, part by part, as the device data gives it:
// the protected ranges and boot block sizes of the part's own memory, its reset and watchdog
// clocks.
TEST(Pic16FiveWord, ItemsNameWhatThePartGets) {
    struct Case {
        const char* part;
        const char* control;
        int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {"PIC16(L)F18854", "ComBoxWRTx", 0, "00 = 0000h to 0FFFh write-protected"},
        {"PIC16(L)F18854", "ComBoxWRTx", 1, "01 = 0000h to 07FFh write-protected, the rest"},
        {"PIC16(L)F18855", "ComBoxWRTx", 0, "00 = 0000h to 1FFFh write-protected"},
        {"PIC16(L)F18855", "ComBoxWRTx", 1, "01 = 0000h to 0FFFh write-protected, the rest"},
        {"PIC16(L)F18856", "ComBoxWRTx", 0, "00 = 0000h to 3FFFh write-protected"},
        {"PIC16(L)F18856", "ComBoxWRTx", 1, "01 = 0000h to 1FFFh write-protected, the rest"},
        {"PIC16(L)F18857", "ComBoxWRTx", 0, "00 = 0000h to 7FFFh write-protected"},
        {"PIC16(L)F18857", "ComBoxWRTx", 1, "01 = 0000h to 3FFFh write-protected, the rest"},
        {"PIC16(L)F18857", "ComBoxWRTx", 2, "10 = 0000h to 01FFh write-protected, the rest"},
        {"PIC16(L)F18456", "ComBoxRSTOSC", 0, "000 = HFINTOSC with OSCFRQ = 32 MHz and CDIV = 1:1"},
        {"PIC16(L)F18456", "ComBoxRSTOSC", 1, "001 = HFINTOSC with 2x PLL (32 MHz)"},
        {"PIC16(L)F18456", "ComBoxWDTCCS", 2, "010 = WDT reference clock is the 32 kHz SOSC"},
        {"PIC16(L)F15356", "ComBoxWDTCCS", 2, "010 = WDT reference clock is the 32 kHz SOSC"},
        {"PIC16(L)F15356", "ComBoxRSTOSC", 4, "100 = SOSC"},
        {"PIC16(L)F15313", "ComBoxWDTCCS", 2, "010 = Reserved"},
        {"PIC16(L)F15313", "ComBoxRSTOSC", 4, "100 = Reserved"},
        // Which PIC16(L)F153xx parts have a secondary oscillator, part by part.
        {"PIC16(L)F15323", "ComBoxWDTCCS", 2, "010 = Reserved"},
        {"PIC16(L)F15324", "ComBoxRSTOSC", 4, "100 = Reserved"},
        {"PIC16(L)F15344", "ComBoxWDTCCS", 2, "010 = Reserved"},
        {"PIC16(L)F15354", "ComBoxRSTOSC", 4, "100 = SOSC"},
        {"PIC16(L)F15325", "ComBoxWDTCCS", 2, "010 = WDT reference clock is the 32 kHz SOSC"},
        {"PIC16(L)F15345", "ComBoxRSTOSC", 4, "100 = SOSC"},
        {"PIC16(L)F15386", "ComBoxWDTCCS", 2, "010 = WDT reference clock is the 32 kHz SOSC"},
        {"PIC16(L)F18857", "ComBoxWDTCCS", 2, "010 = Reserved"},
        {"PIC16F18076", "ComBoxRSTOSC", 4, "100 = SOSC"},
        {"PIC16(L)F15356", "ComBoxFOSC", 1, "001 = XT (crystal oscillator) above 500 kHz, below"},
        {"PIC16(L)F18856", "ComBoxFOSC", 5, "101 = ECL (external clock) below 500 kHz"},
        {"PIC16F15213", "ComBoxBORV", 0, "0 = Brown-out Reset Voltage (VBOR) is set to 2.85V"},
        {"PIC16F18076", "ComBoxBORV", 0, "0 = Brown-out Reset Voltage (VBOR) is set to 2.85V"},
        {"PIC16(L)F18456", "ComBoxBORV", 1, "1 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
        // A boot block is at most half of program memory.
        {"PIC16(L)F15313", "ComBoxBBSIZ", 0, "000 = 1024 words (0000h-03FFh), half of program"},
        {"PIC16(L)F15313", "ComBoxBBSIZ", 5, "101 = 1024 words (0000h-03FFh), half of program"},
        {"PIC16(L)F15313", "ComBoxBBSIZ", 6, "110 = 1024 words (0000h-03FFh)"},
        {"PIC16(L)F15356", "ComBoxBBSIZ", 0, "000 = 8192 words (0000h-1FFFh), half of program"},
        {"PIC16(L)F15356", "ComBoxBBSIZ", 3, "011 = 8192 words (0000h-1FFFh)"},
        {"PIC16F15214", "ComBoxBBSIZ", 4, "100 = 2048 words (0000h-07FFh), half of program"},
        {"PIC16F15276", "ComBoxBBSIZ", 4, "100 = 4096 words (0000h-0FFFh)"},
        {"PIC16(L)F18425", "ComBoxBBSZ", 1, "001 = 4096 words (0000h-0FFFh), half of program"},
        {"PIC16(L)F18456", "ComBoxBBSZ", 7, "111 = 512 words (0000h-01FFh)"},
        {"PIC16F18013", "ComBoxBBSZ", 0, "000 = 1024 words (0000h-03FFh), half of program"},
        {"PIC16F18076", "ComBoxBBSZ", 2, "010 = 8192 words (0000h-1FFFh), half of program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.control);
        Pic16Dialog d(c.part);
        const ConfigModel& m = d.Open();
        ASSERT_TRUE(m.HasControl(c.control));
        EXPECT_EQ(ItemText(m, c.control, c.value).substr(0, std::string_view(c.text).size()),
                  c.text)
            << "value " << c.value;
    }
}

// Picking a part's boot block size stores the bits of that value, whatever its text says.
TEST(Pic16FiveWord, AHalvedBootBlockStillStoresItsOwnBits) {
    Pic16Dialog d("PIC16(L)F15313");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[3] = 0x3FFF; });
    ASSERT_TRUE(d.PickText("ComBoxBBSIZ", "010 ="));
    EXPECT_EQ(m.WorkWord(3) & 7u, 2u);
    ASSERT_TRUE(d.PickText("ComBoxBBSIZ", "111 ="));
    EXPECT_EQ(m.WorkWord(3) & 7u, 7u);
}

}  // namespace
}  // namespace kalmen::cfgdlg::test
