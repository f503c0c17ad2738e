// The two-word enhanced mid-range dialogs (PIC16(L)F151x/145x, PIC12F1840, PIC16F157x) and the
// PIC16(L)F17xx and PIC12/16(L)F161x dialogs through the engine.
#include <gtest/gtest.h>

#include "Pic16DialogFixture.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg::test {
namespace {

// --- TP16F15xConfigForm ------------------------------------------------------------------------

// Showing the dialog writes nothing: Cancel keeps a configuration loaded from a file.
TEST(Config16F151xx, ShowingAndCancelKeepTheLoadedWords) {
    for (const char* part : {"PIC16F1516", "PIC16F1459", "PIC16LF1554"}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        ConfigModel& m = d.Open([](State& s) {
            s.CfgWords[0] = 0x3FFF;
            s.CfgWords[1] = 0x3FFF;
        });
        EXPECT_EQ(m.FormCaption(), std::string(part) + " Configure Word Dialog");
        EXPECT_EQ(d.s.CfgWords[0], 0x3FFF);
        EXPECT_EQ(d.s.CfgWords[1], 0x3FFF);
        EXPECT_EQ(m.Control("ComBoxF151xWDT").itemIndex, 3);
    }
}

TEST(Config16F151xx, ThePic16LF155xLoadsItsUnimplementedBitsSetAndStoresThemOnOk) {
    Pic16Dialog d("PIC16LF1554");
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0x0000;
        s.CfgWords[1] = 0x0000;
    });
    EXPECT_EQ(m.WorkWord(0), 0x3804u);
    EXPECT_EQ(m.WorkWord(1), 0x01FCu);
    EXPECT_EQ(d.s.CfgWords[0], 0x0000);  // not before OK
    EXPECT_TRUE(d.Visible("ComBox55xOSC"));
    EXPECT_FALSE(m.HasControl("ComBoxF151xOSC"));
    for (const char* hidden : {"ComF151xBoxIESO", "ComBoxF151xFCMEN", "ComBox151xVCAPEN"})
        EXPECT_FALSE(d.Visible(hidden)) << hidden;
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x3804);
    EXPECT_EQ(d.s.CfgWords[1], 0x01FC);
}

TEST(Config16F151xx, ThePic16F1459ShowsItsClockRowsAndTheThreeBitOscillator) {
    Pic16Dialog d("PIC16F1459");
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0x0F8C;
        s.CfgWords[1] = 0x1BCE;
    });
    EXPECT_TRUE(d.Visible("ComBoxF151xOSC"));
    EXPECT_FALSE(m.HasControl("ComBox55xOSC"));
    EXPECT_FALSE(m.HasControl("ComBox151xVCAPEN"));
    EXPECT_EQ(d.Shown("ComBoxPLLEN"), "1 = PLL Enabled");
    EXPECT_EQ(m.Control("ComBoxSTVREN").itemIndex, 1);
    EXPECT_EQ(d.Shown("ComBoxCPUDIV"), "00 = No CPU system clock divide.");
    EXPECT_EQ(m.Control("ComBoxUSBLSCLK").itemIndex, 1);
    for (const char* shown : {"ComBoxCPUDIV", "ComBoxUSBLSCLK", "ComBoxPLLMULT", "ComBoxPLLEN",
                              "ComF151xBoxIESO", "ComBoxF151xFCMEN"})
        EXPECT_TRUE(d.Visible(shown)) << shown;
    ASSERT_TRUE(d.PickText("ComBoxCPUDIV", "01 = CPU system clock divided by 2"));
    EXPECT_EQ(m.WorkWord(1), 0x1BDEu);
}

TEST(Config16F151xx, ThePic16F151xShowsItsVcapRowInPlaceOfTheClockRows) {
    Pic16Dialog d("PIC16F1519");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[1] = 0x3FFF; });
    EXPECT_TRUE(d.Visible("ComBox151xVCAPEN"));
    EXPECT_EQ(m.Control("ComBox151xVCAPEN").field->label, "Voltage Regulator Capacitor Enable:  ");
    for (const char* hidden : {"ComBoxUSBLSCLK", "ComBoxPLLMULT", "ComBoxPLLEN"})
        EXPECT_FALSE(d.Visible(hidden)) << hidden;
    EXPECT_FALSE(m.HasControl("ComBoxCPUDIV"));
    ASSERT_TRUE(m.Pick("ComBox151xVCAPEN", 0));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[1], 0x3FEF);
}

// The LF parts have no regulator: no VCAPEN row, and the bit stays as loaded.
TEST(Config16F151xx, TheLfPartsHaveNoVcapRow) {
    for (const char* part : {"PIC16LF1512", "PIC16LF1519"}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[1] = 0x3FEF; });
        EXPECT_FALSE(d.Visible("ComBox151xVCAPEN"));
        EXPECT_TRUE(d.Visible("ComBoxSTVREN"));
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[1] & 0x0010, 0x0000);
    }
}

// --- TConfig12F18xForm -------------------------------------------------------------------------

TEST(Config12F18xxx, OkRebuildsBothWordsFromTheShownLists) {
    Pic16Dialog d("PIC12F1840");
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0xFFFF;
        s.CfgWords[1] = 0xC000;
    });
    EXPECT_EQ(m.FormCaption(), "Config12F18xForm");
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0xFFFF");  // the loaded word from the start
    EXPECT_TRUE(d.Visible("ComBox4KWRT"));
    EXPECT_FALSE(d.Visible("ComBox8KWRT"));
    ASSERT_TRUE(d.PickText("ComBox4KWRT", "01 = 0x0000-0x07FF write-protected"));
    EXPECT_EQ(m.Caption("EditCurCfg2"), "0xC001");
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x3FFF);  // the bits no field covers are 0
    EXPECT_EQ(d.s.CfgWords[1], 0x0001 | d.s.CfgMask[1]);
}

TEST(Config12F18xxx, ThePic16F1847UsesTheEightKList) {
    Pic16Dialog d("PIC16LF1847");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[1] = 0x3FFF; });
    EXPECT_TRUE(d.Visible("ComBox8KWRT"));
    ASSERT_TRUE(m.Pick("ComBox8KWRT", 2));
    ASSERT_TRUE(m.Pick("ComBoxF12xSOR", 2));  // the empty third item
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[1], (0x3FFE & 0x3703) | d.s.CfgMask[1]);
}

// --- TConfig16F157xForm ------------------------------------------------------------------------

TEST(Config16F157x, ShowingSetsTheAlwaysOneBitsInTheSharedWords) {
    Pic16Dialog d("PIC16F1574");
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0x0000;
        s.CfgWords[1] = 0x0000;
    });
    EXPECT_EQ(d.s.CfgWords[0], d.s.CfgMask[0]);
    EXPECT_EQ(d.s.CfgWords[1], d.s.CfgMask[1]);
    EXPECT_EQ(m.Caption("EditCurCfg1"), Format("0x%0.4x", d.s.CfgMask[0]));
}

TEST(Config16F157x, EveryChoiceRebuildsItsWordAtOnceAndCancelKeepsIt) {
    Pic16Dialog d("PIC16F1578");
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0x3FFF;
        s.CfgWords[1] = 0x3FFF;
    });
    ASSERT_TRUE(d.PickText("ComBoxICD", "0 = ICD Enabled"));
    EXPECT_EQ(d.s.CfgWords[1], 0x2F07 | d.s.CfgMask[1]);  // bit 12 cleared, LVP kept
    EXPECT_EQ(m.Caption("EditCurCfg2"), Format("0x%0.4x", d.s.CfgWords[1]));
    EXPECT_EQ(d.s.CfgWords[0], 0x3FFF);  // the other word is not rebuilt
    ASSERT_TRUE(m.Pick("ComBoxWAY", 0));
    EXPECT_EQ(d.s.CfgWords[1] & 0x0004, 0);
    EXPECT_EQ(m.Items("ComBoxWAY").size(), 2u);
    ASSERT_TRUE(m.Pick("ComBoxBORV", 2));  // the empty third item
    EXPECT_EQ(d.s.CfgWords[1] & 0x0400, 0x0400);
}

TEST(Config16F157x, TheWordTwoListsMeanTheirOwnSettings) {
    Pic16Dialog d("PIC16LF1579");
    ConfigModel& m = d.Open();
    EXPECT_EQ(m.Items("ComBoxWRT")[3], "11 = Write protection off");
    EXPECT_EQ(m.Items("ComBoxWAY")[1], "1 = The PPSLOCKED bit can be cleared and set only once");
    EXPECT_EQ(m.Items("ComBoxBORV")[0],
              "0 = Brown-out Reset Voltage (Vbor), high trip point selected");
    EXPECT_EQ(m.Items("ComboBoxLPBORE")[0], "0 = Low-Power BOR is enabled");
}

// --- TConfigForm16F171x ------------------------------------------------------------------------

TEST(Config16F171xx, ThePic16F170xRowsAndTheWordCountOnOk) {
    Pic16Dialog d("PIC16F1709");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[2] = 0x1234; });
    EXPECT_EQ(m.FormCaption(), "PIC16F1709-Configuration Words Setup");
    for (const char* shown : {"ComBoxZCD", "ComBoxPPSW"})
        EXPECT_TRUE(d.Visible(shown)) << shown;
    for (const char* hidden : {"ComBoxDCP", "ComBoxVCAPE"})
        EXPECT_FALSE(d.Visible(hidden)) << hidden;
    d.s.CfgWordCount = 5;
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWordCount, 2);
    EXPECT_EQ(d.s.CfgWords[2], 0);
}

TEST(Config16F171xx, ThePic16F178xRowsAndTheGroupCaptions) {
    Pic16Dialog d("PIC16F1789");
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0x3FFF;
        s.CfgWords[1] = 0x1FFF;
    });
    for (const char* shown : {"ComBoxDCP", "ComBoxVCAPE"})
        EXPECT_TRUE(d.Visible(shown)) << shown;
    for (const char* hidden : {"ComBoxZCD", "ComBoxPPSW"})
        EXPECT_FALSE(d.Visible(hidden)) << hidden;
    EXPECT_EQ(m.Caption("GroupBoxCW1"), "Configuration Word 1=0x3FFF");
    EXPECT_EQ(m.Caption("GroupBoxCW2"), "Configuration Word 2=0x1FFF");
    ASSERT_TRUE(m.Pick("ComBoxFOSC", 4));
    EXPECT_EQ(m.Caption("GroupBoxCW1"), "Configuration Word 1=0x3FFC");
    EXPECT_EQ(m.Caption("GroupBoxCW2"), "Configuration Word 2=0x1FFF");
    ASSERT_TRUE(m.Pick("ComBoxBOREN", 5));  // an empty item
    EXPECT_EQ(m.WorkWord(0), 0x3FFCu);
}

TEST(Config16F171xx, TheWriteProtectionListMeansItsValues) {
    Pic16Dialog d("PIC16F1718");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[1] = 0x3FFE; });
    EXPECT_EQ(d.Shown("ComBoxWRT"), "10 = BOOT -000h to 1FFh Write-Protected.");
    EXPECT_EQ(m.Items("ComBoxWRT")[0], "00 = ALL -All Write-Protected.");
    EXPECT_EQ(m.Items("ComBoxWRT")[3], "11 = OFF - Write Protection Off");
}

// --- TConfigForm16F161x ------------------------------------------------------------------------

TEST(Config16F161xx, TheWatchdogWordOfThePic16F1619) {
    Pic16Dialog d("PIC16F1619");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[2] = 0x3FFF; });
    EXPECT_EQ(d.Shown("ComBoxWDTCWS"), "111 = WDTCWSSW  - Software WDT Window Size Control");
    EXPECT_EQ(d.Shown("ComBoxWDTCCS"), "111 = SWC - Software Control, Controlled by WDTCS bit.");
    EXPECT_EQ(m.Caption("GroupBoxCW3"), "Configuration Word 3=0x3FFF");
    ASSERT_TRUE(m.Pick("ComBoxWDTCCS", 0));
    EXPECT_EQ(m.WorkWord(2), 0x07FFu);
    EXPECT_EQ(m.Caption("GroupBoxCW3"), "Configuration Word 3=0x07FF");
    ASSERT_TRUE(m.Pick("ComBoxWDTCWS", 8));  // the empty ninth item
    EXPECT_EQ(m.WorkWord(2), 0x07FFu);
    ASSERT_TRUE(m.Pick("ComBoxWDTCPS", 5));
    EXPECT_EQ(m.WorkWord(2), 0x07E5u);
    d.s.CfgWordCount = 1;
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWordCount, 3);
    EXPECT_EQ(d.s.CfgWords[2], 0x07E5);
}

}  // namespace
}  // namespace kalmen::cfgdlg::test
