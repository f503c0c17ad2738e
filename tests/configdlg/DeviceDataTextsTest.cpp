// Items whose texts and bits follow the parts' device data where the dialogs once said otherwise:
// each case a part, a control, the value an item stores and what the item must say, and the
// J-series oscillator rows that the lines lay out differently.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ItemText.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg {
namespace {

struct Opened {
    State s;
    std::unique_ptr<ConfigModel> m;
    explicit Opened(const std::string& part, uint16_t fill = 0xFFFF) {
        kit::ChooseChip(s, part);
        for (uint16_t& w : s.CfgWords)
            w = fill;
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) throw std::runtime_error("no dialog for " + part);
        m = std::make_unique<ConfigModel>(*row->table, s);
        m->Load();
    }
};

TEST(DeviceDataTexts, ItemsSayWhatTheValueGivesThePart) {
    struct Case {
        const char* part;
        const char* control;
        int32_t value;
        const char* text;
    };
    const Case cases[] = {
        // PIC16F716 BORV: 0 is the 2.5 V level.
        {"PIC16F716", "ComBoxBORV", 0, "0 = VBOR set to 2.5V"},
        {"PIC16F716", "ComBoxBORV", 1, "1 = VBOR set to 4.0V"},
        // A clear PLLEN leaves the PLL to SPLLEN on the 161x/170x/171x, and turns it off on the
        // 178x.
        {"PIC16F1614", "ComBoxPLL", 0, "0 = 4x PLL is enabled when software sets the SPLLEN bit"},
        {"PIC16F1704", "ComBoxPLL", 1, "1 = 4x PLL is always enabled"},
        {"PIC16F1783", "ComBoxPLL", 0, "0 = 4x PLL disabled"},
        // J11/J50: a clear LPT1OSC is the low-power oscillator.
        {"PIC18(L)F26J11", "ComBoxLPT1", 0,
         "0 = Timer1/Timer3 oscillator configured for low-power operation"},
        {"PIC18(L)F46J50", "ComBoxLPT1", 1,
         "1 = Timer1/Timer3 oscillator configured for higher power operation"},
        // J13/J53: one SOSCSEL field.
        {"PIC18(L)F26J13", "ComBoxSOSCSEL", 1, "01 = Low-power T1OSC/SOSC circuit selected"},
        {"PIC18(L)F47J53", "ComBoxSOSCSEL", 3, "11 = High-power T1OSC/SOSC circuit selected"},
        {"PIC18(L)F27J13", "ComBoxSOSCSEL", 0, "00 = Reserved"},
        // J10: FOSC1:FOSC0 and FOSC2 apart.
        {"PIC18(L)F24J10", "Cmb18FxFOSCx", 1,
         "01 = HS oscillator, PLL enabled and under software control"},
        {"PIC18(L)F45J10", "ComBoxFOSC2", 0, "0 = Default primary oscillator on start-up is INTRC"},
        // The 8 KB PIC18F1xK parts have half the boot block of the 16 KB ones.
        {"PIC18F13K50", "ComboBoxBBSIZ", 0, "0 = 512 word boot block size"},
        {"PIC18F13K22", "ComboBoxBBSIZ", 1, "1 = 1K word boot block size"},
        {"PIC18F14K50", "ComboBoxBBSIZ", 1, "1 = 2K word boot block size"},
        // PIC18F2221/4221 and 2321/4321: the upper boot-block size by memory.
        {"PIC18F4221", "ComBoxCfgB4", 3, "11 = 512 words (1 Kbyte) Boot Block"},
        {"PIC18F4321", "ComBoxCfgB4", 3, "11 = 1K words (2 Kbytes) Boot Block"},
        // The CAN parts' lowest brown-out level is 2.5 V, the PIC18F242 line's 2.0 V.
        {"PIC18F258", "ComBoxBORV", 3, "11 = VBOR set to 2.5V"},
        {"PIC18F448", "ComBoxBORV", 3, "11 = VBOR set to 2.5V"},
        {"PIC18F252", "ComBoxBORV", 3, "11 = VBOR set to 2.0V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.control);
        const Opened d(c.part);
        ASSERT_TRUE(d.m->HasControl(c.control));
        EXPECT_TRUE(d.m->Control(c.control).visible);
        EXPECT_EQ(ItemText(*d.m, c.control, c.value), c.text);
    }
}

// The J13/J53 parts' SOSCSEL takes CONFIG2L<4:3> as one field; the J11 and J50 keep LPT1OSC and
// T1DIG there.
TEST(DeviceDataTexts, SoscselIsOneTwoBitFieldOnTheJ13AndJ53) {
    for (const char* part : {"PIC18(L)F26J13", "PIC18(L)F27J53"}) {
        SCOPED_TRACE(part);
        Opened d(part);
        EXPECT_FALSE(d.m->HasControl("ComBoxLPT1"));
        EXPECT_FALSE(d.m->HasControl("ComBoxT1DIG"));
        ASSERT_TRUE(d.m->Pick("ComBoxSOSCSEL", 1));
        ASSERT_FALSE(d.m->Ok());
        EXPECT_EQ(d.s.CfgWords[1] & 0x18, 0x08);
    }
    Opened j11("PIC18(L)F26J11");
    EXPECT_FALSE(j11.m->HasControl("ComBoxSOSCSEL"));
    EXPECT_TRUE(j11.m->Control("ComBoxLPT1").visible);
    EXPECT_TRUE(j11.m->Control("ComBoxT1DIG").visible);
}

// The J10 parts: FOSC<1:0> and FOSC2 are two controls, each storing its own bits.
TEST(DeviceDataTexts, TheJ10OscillatorIsTwoFields) {
    Opened d("PIC18(L)F24J10");
    EXPECT_EQ(d.m->Items("Cmb18FxFOSCx").size(), 4u);
    ASSERT_TRUE(d.m->Pick("Cmb18FxFOSCx", 2));
    ASSERT_TRUE(d.m->Pick("ComBoxFOSC2", 0));
    ASSERT_FALSE(d.m->Ok());
    EXPECT_EQ(d.s.CfgWords[1] & 0x07, 0x02);
}

// The xx31 parts' CONFIG3L<5> is T1OSCMX, and its label says so.
TEST(DeviceDataTexts, TheXx31TimerOscillatorRowIsLabelledT1oscmx) {
    const Opened d("PIC18F4431");
    EXPECT_EQ(d.m->Control("ComBox18FxGPTR").field->label, "T1OSCMX:");
}

}  // namespace
}  // namespace kalmen::cfgdlg
