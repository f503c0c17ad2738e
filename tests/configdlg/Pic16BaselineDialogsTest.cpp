// The baseline and mid-range one- and two-word dialogs through the engine: the PIC10F, PIC12F5xx
// and PIC12/16(L)F15xx tabs, the PIC16F505/506 dialog, the PIC12F6xx/PIC16F6xx dialog and the
// two Fam80/Fam81 variant dialogs, each on parts chosen as the chip button chooses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pic16DialogFixture.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg::test {
namespace {

// --- TConfig10FxxForm --------------------------------------------------------------------------

TEST(Config10Fxx, ThePic10F200WordKeepsItsUnimplementedBitsAndShowsAWdtChoice) {
    Pic16Dialog d("PIC10F200");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0FFF; });
    const uint16_t mask = d.s.CfgMask[0];
    EXPECT_FALSE(d.Visible("ComBox120F20xMCPU"));
    EXPECT_FALSE(d.Visible("ComBox120F20xOTSC"));
    EXPECT_FALSE(m.HasControl("ComBox10F3xFOSC"));
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x0FFF");
    ASSERT_TRUE(d.PickText("ComBox10F20xWDTE", "0 = WDT Disabled"));
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x0FFB");
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x0FFB | mask);
}

TEST(Config10Fxx, ThePic10F220ShowsItsOscillatorAndPullUpRows) {
    Pic16Dialog d("PIC10F220");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0FFE; });
    EXPECT_TRUE(d.Visible("ComBox120F20xMCPU"));
    EXPECT_EQ(d.Shown("ComBox120F20xOTSC"), "0 = 4MHz");
    ASSERT_TRUE(m.Pick("ComBox120F20xMCPU", 0));
    EXPECT_EQ(m.WorkWord(0), 0x0FFCu);
}

TEST(Config10Fxx, ThePic10F320WordTakesBorenAndWriteProtection) {
    Pic16Dialog d("PIC10F320");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFF; });
    ASSERT_TRUE(m.Pick("ComBox10F3xBORE", 0));
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x3FF9");
    EXPECT_EQ(d.Shown("ComBox10F3xWRT"), "11 = Write protection off");
    ASSERT_TRUE(d.PickText("ComBox10F3xWRT", "00 ="));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x27F9 | d.s.CfgMask[0]);
}

// --- TP12FxConfigForm --------------------------------------------------------------------------

// Each row of the 12-bit tab stores where the part keeps its field.
TEST(Config12Fxxx, TheTwelveBitRowsStoreAtThePartsPlaces) {
    struct Row {
        const char* part;
        const char* control;
        int item;
        uint16_t word;  // from 0x0FFF
    };
    for (const Row& r : {
             Row{"PIC12F510", "ComBox12F51WDT", 0, 0x0FFB},
             Row{"PIC12F510", "ComBox12F51CP", 0, 0x0FF7},
             Row{"PIC12F510", "ComBox12F51MCLR", 0, 0x0FEF},
             Row{"PIC12F510", "ComBox12F51xIOF", 0, 0x0FDF},
             Row{"PIC12F510", "ComBox12F51OS", 2, 0x0FFE},
             Row{"PIC12F519", "ComBox12F519CPDF", 0, 0x0FBF},
             Row{"PIC16F527", "ComBox12F51WDT", 0, 0x0FF7},
             Row{"PIC16F527", "ComBox12F51CP", 0, 0x0FEF},
             Row{"PIC16F527", "ComBox12F51MCLR", 0, 0x0FDF},
             Row{"PIC16F527", "ComBox12F51xIOF", 0, 0x0FBF},
             Row{"PIC16F527", "ComBox12F519CPDF", 0, 0x0F7F},
             Row{"PIC16F527", "ComBoxBOREN", 0, 0x0EFF},
             Row{"PIC16F527", "ComBoxDRTEN", 0, 0x0DFF},
             Row{"PIC16F527", "ComBoxFOSC527x", 4, 0x0FFC},
             // The PIC16F526 keeps its fields where the PIC16F527 does.
             Row{"PIC16F526", "ComBox12F51WDT", 0, 0x0FF7},
             Row{"PIC16F526", "ComBox12F519CPDF", 0, 0x0F7F},
             Row{"PIC16F526", "ComBoxFOSC527x", 3, 0x0FFB},
         }) {
        SCOPED_TRACE(std::string(r.part) + " " + r.control);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0FFF; });
        ASSERT_TRUE(d.Visible(r.control));
        ASSERT_TRUE(m.Pick(r.control, r.item));
        EXPECT_EQ(m.Caption("EditCurCfg1"), Format("0x%0.4x", r.word));
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[0], r.word);  // no mask on OK
    }
}

TEST(Config12Fxxx, ThePic16F527ClearsBitFiveForADigitalInputMclr) {
    Pic16Dialog d("PIC16F527");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0FFF; });
    ASSERT_TRUE(d.PickText("ComBox12F51MCLR", "0 = Is Digital Input"));
    EXPECT_EQ(m.WorkWord(0), 0x0FDFu);
    EXPECT_FALSE(m.HasControl("ComBox12F51OS"));
    EXPECT_TRUE(d.Visible("ComBoxBOREN"));
    EXPECT_FALSE(m.DisplayVisible(1));  // no second word
}

TEST(Config12Fxxx, TheFlashDataProtectionRowShowsOnlyWhereThePartHasIt) {
    for (const auto& [part, shown] :
         {std::pair{"PIC12F519", true}, std::pair{"PIC12F510", false},
          std::pair{"PIC12F508", false}, std::pair{"PIC16F526", true}}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0FBF; });
        EXPECT_EQ(d.Visible("ComBox12F519CPDF"), shown);
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[0], 0x0FBF);  // bit 6 kept as loaded
    }
}

// IOSCFS, on the parts that have the bit only; a hidden row keeps the loaded bit.
TEST(Config12Fxxx, TheOscillatorSpeedRowShowsOnlyWhereThePartHasIt) {
    struct Case {
        const char* part;
        const char* control;
        bool shown;
    };
    for (const Case& c :
         {Case{"PIC12F508", "ComBox12F51xIOF", false}, Case{"PIC12F509", "ComBox12F51xIOF", false},
          Case{"PIC12F510", "ComBox12F51xIOF", true}, Case{"PIC12F519", "ComBox12F51xIOF", true},
          Case{"PIC16F526", "ComBox12F51xIOF", true}, Case{"PIC16F505", "ComBoxF50xIOF", false},
          Case{"PIC16F506", "ComBoxF50xIOF", true}}) {
        SCOPED_TRACE(c.part);
        Pic16Dialog d(c.part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0F9F; });
        EXPECT_EQ(d.Visible(c.control), c.shown);
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[0], 0x0F9F);  // bits 5 and 6 kept as loaded
    }
}

TEST(Config12Fxxx, ThePic12F629TabEditsItsBandgapBits) {
    Pic16Dialog d("PIC12F675");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x01FF; });
    EXPECT_TRUE(m.TabVisible(1));
    EXPECT_FALSE(m.TabVisible(0));
    EXPECT_EQ(d.Shown("ComBox629xBG"), "00 = Lowest bandgap voltage");
    ASSERT_TRUE(m.Pick("ComBox629xBG", 3));
    ASSERT_TRUE(m.Pick("Comox629xPWRT", 0));
    EXPECT_EQ(m.WorkWord(0), 0x31EFu);
}

TEST(Config12Fxxx, TheFamily26GroupsShowTheirRows) {
    struct Group {
        const char* part;
        const char* osc;
        bool pllen, ieso, debug;
    };
    for (const Group& g : {Group{"PIC12F1501", "ComBoxF150xOSC", false, false, false},
                           Group{"PIC16LF1509", "ComBoxF1508xOSC", false, true, true},
                           Group{"PIC12LF1571", "ComBoxF150xOSC", true, false, true},
                           Group{"PIC12LF1552", "ComBoxF150xOSC", false, false, false},
                           Group{"PIC12LF1554", "ComBoxF150xOSC", false, false, true}}) {
        SCOPED_TRACE(g.part);
        Pic16Dialog d(g.part);
        ConfigModel& m = d.Open([](State& s) {
            s.CfgWords[0] = 0x3FFD;
            s.CfgWords[1] = 0x3FFF;
        });
        EXPECT_TRUE(d.Visible(g.osc));
        EXPECT_EQ(m.HasControl("ComBoxF150xOSC") + m.HasControl("ComBoxF1508xOSC"), 1);
        EXPECT_EQ(d.Visible("ComBoxPLLEN"), g.pllen);
        EXPECT_EQ(d.Visible("ComF150xBoxIESO"), g.ieso);
        EXPECT_EQ(d.Visible("ComBoxF150xFCMEN"), g.ieso);
        EXPECT_EQ(d.Visible("ComBoxF150xDBE"), g.debug);
        EXPECT_TRUE(m.DisplayVisible(1));
        EXPECT_EQ(m.Control(g.osc).itemIndex, g.osc == std::string("ComBoxF150xOSC") ? 1 : 5);
        ASSERT_TRUE(m.Pick("ComBox150xWRT", 0));
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[1], 0x3FFC);
        EXPECT_EQ(d.s.CfgWords[0], 0x3FFD);
    }
}

TEST(Config12Fxxx, Family26BorListReadsAsTheDataSheet) {
    Pic16Dialog d("PIC16F1503");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3DFF; });
    EXPECT_EQ(d.Shown("ComBoxF150xBOR"), "10 = BOR Enabled during operation and disabled in sleep");
    EXPECT_EQ(m.Items("ComBoxF150xBOR").size(), 4u);
}

// --- TCfg16F50xFrm -----------------------------------------------------------------------------

TEST(Config16F50x, TheWordIsStoredAsEditedUnderTheResourceCaption) {
    Pic16Dialog d("PIC16F506");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0FFB; });
    EXPECT_EQ(m.FormCaption(), "Cfg16F505");
    EXPECT_EQ(d.Shown("ComBoxFOSC50x"), "011 = EC oscillator with RB4 function on RB4/OSC2/CLKOUT");
    ASSERT_TRUE(m.Pick("ComBoxF50xIOF", 0));
    ASSERT_TRUE(m.Pick("ComBoxF50xMCLR", 0));
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x0F9B");
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x0F9B);
}

// --- TCfgFrm16Fx6xxCfg -------------------------------------------------------------------------

TEST(Config16F6xx, Family67PanelRowsAndAClearedFcmenSurvivingOk) {
    Pic16Dialog d("PIC16F684");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFF; });
    EXPECT_EQ(m.FormCaption(), "Configuration Word for PIC16F684");
    EXPECT_TRUE(m.GroupVisible(1));
    EXPECT_FALSE(d.Visible("ComBox6xxWURE"));
    // Family 0x43 has CPD, IESO and FCMEN where family 0x41 has IOSCFS and WRT.
    EXPECT_FALSE(m.HasControl("ComBoxIOSCFS"));
    EXPECT_FALSE(m.HasControl("ComBoxWRT"));
    ASSERT_TRUE(d.PickText("ComBox6xxFCMEN", "0 = Fail-Safe Clock Monitor disabled"));
    EXPECT_EQ(m.WorkWord(0), 0x37FFu);
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x37FF | d.s.CfgMask[0]);
    EXPECT_EQ(d.s.CfgWords[0] & 0x0800, 0);
}

TEST(Config16F6xx, Family67WithWakeUpRowOnThePic12F635) {
    Pic16Dialog d("PIC12F635");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3DFF; });
    EXPECT_TRUE(d.Visible("ComBox6xxWURE"));
    EXPECT_EQ(d.Shown("ComBox6xxBOR"), "01 = SBOREN in the PCOM register controls BOR function");
    ASSERT_TRUE(m.Pick("ComBox6xxWURE", 0));
    EXPECT_EQ(m.WorkWord(0), 0x2DFFu);
}

TEST(Config16F6xx, Family65HidesThePanelAndOkSetsTheUnimplementedBits) {
    Pic16Dialog d("PIC12F615");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x0000; });
    EXPECT_FALSE(m.GroupVisible(1));
    EXPECT_FALSE(m.HasControl("ComBox6xxCPD"));
    EXPECT_FALSE(d.Visible("ComBoxWRT"));
    EXPECT_TRUE(d.Visible("ComBoxIOSCFS"));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], d.s.CfgMask[0]);
}

TEST(Config16F6xx, ThePic12F617WriteProtectionAndItsEmptyItem) {
    Pic16Dialog d("PIC12F617");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFF; });
    ASSERT_TRUE(d.Visible("ComBoxWRT"));
    ASSERT_TRUE(m.Pick("ComBoxWRT", 4));  // the empty fifth item
    EXPECT_EQ(m.WorkWord(0), 0x3FFFu);
    ASSERT_TRUE(m.Pick("ComBoxWRT", 1));
    EXPECT_EQ(m.WorkWord(0), 0x37FFu);
}

// --- TCfgFrmP16FxCfg1W -------------------------------------------------------------------------

TEST(Config16FxCfg1W, EachVariantSetsItsBitsBeforeShowing) {
    struct Row {
        const char* part;
        int tab;
        uint16_t loaded;  // from 0x0000
    };
    for (const Row& r : {Row{"PIC16F877A", 0, 0x1030}, Row{"PIC16F877", 2, 0x0400}}) {
        SCOPED_TRACE(r.part);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0; });
        EXPECT_TRUE(m.TabVisible(r.tab));
        EXPECT_EQ(m.WorkWord(0), r.loaded);
        EXPECT_EQ(m.Caption("EditCurCfg1"), Format("0x%0.4x", r.loaded));
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[0], r.loaded);
    }
    Pic16Dialog d("PIC16F76");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0; });
    EXPECT_TRUE(m.TabVisible(1));
    EXPECT_EQ(m.WorkWord(0), d.s.CfgMask[0]);
}

TEST(Config16FxCfg1W, ThePic16F87xAShowsTheWrtListOfItsFlashSize) {
    for (const auto& [part, shown] :
         {std::pair{"PIC16F873A", "ComBox7xAWRT4K"}, std::pair{"PIC16F876A", "ComBox7xAWRT8K"}}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFF; });
        EXPECT_TRUE(d.Visible(shown));
        EXPECT_EQ(d.Visible("ComBox7xAWRT4K") + d.Visible("ComBox7xAWRT8K"), 1);
        ASSERT_TRUE(m.Pick(shown, 2));
        EXPECT_EQ(m.WorkWord(0), 0x3DFFu);
        EXPECT_EQ(m.Control("ComBox7xAWRT4K").itemIndex, 2);  // both follow the word
        EXPECT_EQ(m.Control("ComBox7xAWRT8K").itemIndex, 2);
    }
}

TEST(Config16FxCfg1W, CodeProtectionMovesWithThePart) {
    struct Row {
        const char* part;
        uint16_t cleared;  // the bit CP item 0 clears
        bool pwrte, borv;
    };
    for (const Row& r : {Row{"PIC16F73", 0x0010, true, false}, Row{"PIC16F716", 0x2000, true, true},
                         Row{"PIC16F57", 0x0008, false, false}}) {
        SCOPED_TRACE(r.part);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFF; });
        EXPECT_EQ(d.Visible("ComBox7xPWR"), r.pwrte);
        EXPECT_EQ(d.Visible("ComBox7xBOR"), r.pwrte);
        EXPECT_EQ(d.Visible("ComBoxBORV"), r.borv);
        const uint32_t before = m.WorkWord(0);
        ASSERT_TRUE(m.Pick("ComBox7xCP", 0));
        EXPECT_EQ(before ^ m.WorkWord(0), r.cleared);
    }
}

// The 2K parts protect all of their memory or none: CP1:CP0 lists 00 and 11 only.
TEST(Config16FxCfg1W, The2KPartsOfferAllOrNoProtection) {
    for (const char* part : {"PIC16F870", "PIC16F871", "PIC16F872"}) {
        SCOPED_TRACE(part);
        Pic16Dialog d(part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFF; });
        ASSERT_TRUE(d.Visible("ComBox87xCPx2K"));
        EXPECT_EQ(m.Items("ComBox87xCPx2K"),
                  (std::vector<std::string>{"00 = 0000h to 07FFh code protected",
                                            "11 = Code protection off"}));
        ASSERT_TRUE(m.Pick("ComBox87xCPx2K", 0));
        EXPECT_EQ(m.WorkWord(0), 0x0FCFu);
        ASSERT_TRUE(m.Pick("ComBox87xCPx2K", 1));
        EXPECT_EQ(m.WorkWord(0), 0x3FFFu);
    }
}

TEST(Config16FxCfg1W, ThePic16F87xProtectionPairIsWrittenTwice) {
    Pic16Dialog d("PIC16F877");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFF; });
    EXPECT_TRUE(d.Visible("ComBox87xCPx8K"));
    EXPECT_FALSE(d.Visible("ComBox87xCPx4K"));
    EXPECT_FALSE(d.Visible("ComBox87xCPx2K"));
    ASSERT_TRUE(m.Pick("ComBox87xCPx8K", 1));
    EXPECT_EQ(m.WorkWord(0), 0x1FDFu);
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x1FDF);
}

// --- TCfgFrmP16FxCfg2W -------------------------------------------------------------------------

TEST(Config16FxCfg2W, ThePic16F737SplitFields) {
    Pic16Dialog d("PIC16F737");
    ConfigModel& m = d.Open([](State& s) {
        s.CfgWords[0] = 0x3FFF;
        s.CfgWords[1] = 0x3FFF;
    });
    EXPECT_TRUE(m.TabVisible(1));
    EXPECT_EQ(m.Control("ComBoxF7x7OSC").itemIndex, 7);
    ASSERT_TRUE(m.Pick("ComBoxF7x7OSC", 4));
    EXPECT_EQ(m.WorkWord(0), 0x3FFCu);
    ASSERT_TRUE(m.Pick("ComBoxF7x7BOR", 1));
    EXPECT_EQ(m.WorkWord(0), 0x3FBCu);
    EXPECT_EQ(m.WorkWord(1), 0x3FFFu);
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x3FBC");
    ASSERT_TRUE(m.Pick("ComBoxF7x7BOR", 0));
    EXPECT_EQ(m.WorkWord(1), 0x3FBFu);
    EXPECT_EQ(m.Caption("EditCurCfg2"), "0x3FBF");
}

TEST(Config16FxCfg2W, EachVariantSetsItsConstantBits) {
    struct Row {
        const char* part;
        uint16_t w1, w2;  // from 0x0000
        const char* group;
    };
    for (const Row& r :
         {Row{"PIC16F723", 0x0880, 0x3FCF, "GroupBox72x"}, Row{"PIC16F747", 0x0600, 0x3FBC, ""},
          Row{"PIC16F720", 0x0C84, 0x3FEC, "GroupBox720"}}) {
        SCOPED_TRACE(r.part);
        Pic16Dialog d(r.part);
        ConfigModel& m = d.Open([](State& s) {
            s.CfgWords[0] = 0;
            s.CfgWords[1] = 0;
        });
        EXPECT_EQ(m.WorkWord(0), r.w1);
        EXPECT_EQ(m.WorkWord(1), r.w2);
        for (size_t g = 0; g < m.Table().groups.size(); ++g)
            if (!m.Table().groups[g].name.empty()) {
                EXPECT_EQ(m.GroupVisible(g), m.Table().groups[g].name == r.group);
            }
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(d.s.CfgWords[0], r.w1);
        EXPECT_EQ(d.s.CfgWords[1], r.w2);
    }
}

TEST(Config16FxCfg2W, TheEmptyOscillatorItemChangesNothing) {
    Pic16Dialog d("PIC16F722");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFD; });
    EXPECT_TRUE(d.Visible("ComBoxF72xBRVS"));
    ASSERT_TRUE(m.Pick("ComBoxF72xOSC", 8));
    EXPECT_EQ(m.WorkWord(0), 0x3FFDu);
    ASSERT_TRUE(m.Pick("ComBoxF72xOSC", 4));
    EXPECT_EQ(m.WorkWord(0), 0x3FFCu);
}

TEST(Config16FxCfg2W, ThePic16F720ListsOnlyItsTwoBitOscillatorValues) {
    Pic16Dialog d("PIC16F721");
    ConfigModel& m = d.Open([](State& s) { s.CfgWords[0] = 0x3FFE; });
    EXPECT_FALSE(d.Visible("ComBoxF72xBRVS"));
    EXPECT_EQ(d.Shown("ComBoxF72xOSC"),
              "110 = EC oscillator: I/O function on RA4/CLKO pin, CLKI on RA5/CLKI");
    ASSERT_TRUE(m.Pick("ComBoxWRT", 1));
    EXPECT_EQ(m.WorkWord(1) & 0x03, 0x01u);
}

// Word 2 of the PIC16(L)F720/721 implements WRT alone: no VCAPEN row, and bit 4 keeps what was
// loaded.
TEST(Config16FxCfg2W, ThePic16F720And721HaveNoVcapenRow) {
    for (const char* part : {"PIC16F720", "PIC16F721"}) {
        for (const uint16_t w2 : {uint16_t{0x3FFF}, uint16_t{0x0000}}) {
            SCOPED_TRACE(std::string(part) + (w2 ? " erased" : " cleared"));
            Pic16Dialog d(part);
            ConfigModel& m = d.Open([&](State& s) { s.CfgWords[1] = w2; });
            EXPECT_FALSE(m.HasControl("ComBoxVCAPEN"));
            ASSERT_TRUE(m.Pick("ComBoxWRT", 2));
            ASSERT_FALSE(m.Ok());
            EXPECT_EQ(d.s.CfgWords[1] & 0x0010, w2 & 0x0010);
            EXPECT_EQ(d.s.CfgWords[1] & 0x0003, 0x0002);
        }
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg::test
