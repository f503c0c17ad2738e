// The PIC24FJ and PIC24F KA dialogs through the engine, each on parts chosen as the chip button
// chooses them: their edge cases, the layouts of family 0xA5, and the decisions taken where a
// dialog used to store the wrong bits or texts.
#include <gtest/gtest.h>

#include "Pic24DialogKit.h"

namespace kalmen::cfgdlg::pic24test {
namespace {

// --- TFormCfg24FJxGx0 -----------------------------------------------------------------------

TEST(Cfg24FJxGx0, CaptionsAndTheCopyBack) {
    Opened o("PIC24FJ64GA004", [](State& s) {
        s.CfgWords[0] = 0x1234;  // CW2
        s.CfgWords[1] = 0x7F5A;  // CW1
        s.CfgMask[0] = s.CfgMask[1] = 0xFFFF;
    });
    EXPECT_EQ(&o->Table(), &Config24FJxGx0x);
    EXPECT_EQ(o->FormCaption(), "Configuration Setting for PIC24FJ64GA004");
    EXPECT_EQ(o->Caption("GroupBoxCW1"), " CW1 = 0x7F5A ");
    EXPECT_EQ(o->Caption("GroupBoxCW2"), " CW2 = 0x1234 ");
    ASSERT_TRUE(o->Pick("ComBox_JTAGEN", 0));
    EXPECT_EQ(o->Caption("GroupBoxCW1"), " CW1 = 0x3F5A ");
    EXPECT_EQ(o->Caption("GroupBoxCW2"), " CW2 = 0x1234 ");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[1], 0x3F5A);
    EXPECT_EQ(o.s.CfgWords[0], 0x1234);
}

// The GA002/GA004 parts choose the emulator pins with two bits, the GA006/8/10 parts with one.
TEST(Cfg24FJxGx0, EmulatorPinsByPartGroup) {
    Opened two("PIC24FJ64GA004");
    ASSERT_EQ(two.s.ChipType, 7);
    EXPECT_TRUE(two.Shown("ComBox_ICS1"));
    EXPECT_FALSE(two.Shown("ComBox_ICS"));
    ASSERT_TRUE(two->Pick("ComBox_ICS1", 1));
    EXPECT_EQ(two->WorkWord(0) & 0x0300, 0x0100u);

    Opened one("PIC24FJ64GA006");
    ASSERT_EQ(one.s.ChipType, 32);
    EXPECT_TRUE(one.Shown("ComBox_ICS"));
    EXPECT_FALSE(one.Shown("ComBox_ICS1"));
    const uint32_t before = one->WorkWord(0);
    ASSERT_TRUE(one->Pick("ComBox_ICS", 0));
    EXPECT_EQ(one->WorkWord(0), before & ~0x0100u);
}

// The family mask clears CW2 bit 6: FCKSM loads as 2 and shows the item of 1x.
TEST(Cfg24FJxGx0, DefaultMaskShowsTheThirdClockItem) {
    Opened o("PIC24FJ64GA002");
    EXPECT_EQ(o.s.CfgMask[0] & 0x0040, 0);
    EXPECT_EQ(o.Index("ComBox_FCKSMx"), 2);
    EXPECT_EQ(o->Items("ComBox_FCKSMx")[2].substr(0, 2), "1x");
}

// --- TFormCfg24FJxGx1 -----------------------------------------------------------------------

TEST(Cfg24FJxGx1, GroupOneRowsAndTheirOredBits) {
    struct Case {
        const char* part;
        bool gb;
        uint16_t cw2;  // CW2 loaded from 0 with a full mask
    };
    for (const Case& c :
         {Case{"PIC24FJ64GA106", false, 0x7808}, Case{"PIC24FJ64GB106", true, 0x0004}}) {
        SCOPED_TRACE(c.part);
        Opened o(c.part, [](State& s) {
            s.CfgWords[1] = 0x0000;
            s.CfgMask[1] = 0xFFFF;
        });
        EXPECT_EQ(o->WorkWord(1), c.cw2);
        EXPECT_EQ(o.Shown("ComBox_I2C2SEL"), !c.gb);
        for (const char* gbOnly : {"ComBox_DISUVREG", "ComBox_PLLDIV", "ComBoxPLLDIS"})
            EXPECT_EQ(o.Shown(gbOnly), c.gb) << gbOnly;
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[1], c.cw2);
    }
    // Hidden on the GA1 parts, PLLDIV still holds its loaded bits.
    Opened ga("PIC24FJ64GA106", [](State& s) {
        s.CfgWords[1] = 0x0000;
        s.CfgMask[1] = 0xFFFF;
    });
    EXPECT_EQ(ga.Index("ComBox_PLLDIV"), 7);
}

TEST(Cfg24FJxGx1, ClockItemsAndTheProtectionBoundary) {
    Opened o("PIC24FJ64GB106", [](State& s) {
        s.CfgWords = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0};
        s.CfgMask[0] = s.CfgMask[1] = s.CfgMask[2] = 0xFFFF;
    });
    EXPECT_EQ(o.Index("ComBox_FCKSMx"), -1);  // 11 has no item
    EXPECT_EQ(o.Index("ComBoxPLLDIS"), 1);    // CW2 bit 11
    ASSERT_TRUE(o->Pick("ComBoxPLLDIS", 0));
    EXPECT_EQ(o->WorkWord(1), 0xF7FFu);
    ASSERT_TRUE(o->SetSpin("SpinEditPCSB", 5));
    EXPECT_EQ(o->WorkWord(2), 0xFF05u);
    EXPECT_EQ(o->Caption("GroupBoxCW3"), " CW3 = 0xFF05 ");
    EXPECT_FALSE(o->SetSpin("SpinEditPCSB", 256));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0xFF05);
    EXPECT_EQ(o.s.CfgWords[1] & 0x00C0, 0x00C0);  // FCKSM untouched keeps 11
    // Its own texts now, not those of IOL1WAY.
    for (const std::string& t : o->Items("ComBoxPLLDIS"))
        EXPECT_NE(t.find("PLL"), std::string::npos) << t;
}

// --- TFormCfg24FJxGx2x ----------------------------------------------------------------------

TEST(Cfg24FJxGx2x, WordsGoBackUnchangedAndFieldsHitTheirBits) {
    Opened o("PIC24FJ64GA202", [](State& s) {
        s.CfgWords = {0x1234, 0x5678, 0x9ABC, 0x4DEF, 0, 0, 0, 0};
        s.CfgMask.fill(0xFFFF);
    });
    EXPECT_EQ(o->Caption("TabSheetCW1"), "CW1 - 0x4DEF ");
    EXPECT_EQ(o->Caption("TabSheetCW4"), "CW4 - 0x1234 ");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0x1234);
    EXPECT_EQ(o.s.CfgWords[1], 0x5678);
    EXPECT_EQ(o.s.CfgWords[2], 0x9ABC);
    EXPECT_EQ(o.s.CfgWords[3], 0x4DEF);
    for (int pick : {0, 1}) {
        Opened p("PIC24FJ64GA202");
        ASSERT_TRUE(p->Pick("ComBoxGx2IOL1WAY", pick));
        p.Ok();
        EXPECT_EQ((p.s.CfgWords[0] >> 15) & 1, pick);
    }
}

// The end-page list read in value order: each item stores the bit its text names.
TEST(Cfg24FJxGx2x, EndPageItemsStoreTheirOwnValue) {
    for (const char* part : {"PIC24FJ64GA202", "PIC24FJ64GB106", "PIC24FJ64GA308"}) {
        SCOPED_TRACE(part);
        Opened o(part);
        const auto items = o->Items("ComBoxWPEND");
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].substr(0, 1), "0");
        EXPECT_EQ(items[1].substr(0, 1), "1");
        ASSERT_TRUE(o->Pick("ComBoxWPEND", 0));
        EXPECT_EQ(o->FieldValue("ComBoxWPEND"), 0u);
    }
}

// --- TFormCfg24FJxxMCx ----------------------------------------------------------------------

TEST(Cfg24FJxxMCx, ShowsTwoWordsAndStoresNothing) {
    Opened o("PIC24FJ32MC102",
             [](State& s) { s.CfgWords = {0x1111, 0x0022, 0x3333, 0x0044, 5, 6, 7, 8}; });
    const auto before = o.s.CfgWords;
    EXPECT_EQ(o->Caption("TabSheetCW1"), "CW1 - 0x1111 ");
    EXPECT_EQ(o->Caption("TabSheetCW2"), "CW2 - 0x3333 ");
    EXPECT_EQ(o->Controls().size(), 20u);
    for (const std::string& name : o->Controls()) {
        EXPECT_FALSE(o->Control(name).enabled) << name;
        EXPECT_EQ(o->Control(name).itemIndex, -1) << name;
        EXPECT_FALSE(o->Pick(name, 0)) << name;
    }
    o.Ok();
    EXPECT_EQ(o.s.CfgWords, before);
}

// --- TFormCfg24FJxDx --------------------------------------------------------------------------

TEST(Cfg24FJxDx, LayoutsShowTheirOwnControlsAndSheets) {
    struct Case {
        const char* part;
        int type;
        bool cw2, cw2gc, cw4;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {"PIC24FJ256DA110",
         5,
         true,
         false,
         false,
         {"ComBoxALTVRF", "ComBox_FWDTEN", "ComBox_PLLDIV", "ComBox_PLL96MHZ", "SpinEditWPFP",
          "ComBoxWUTSEL", "ComBoxALTPMP", "ComBoxSOSCEL"},
         {"ComBoxGA3_FWDTEN", "ComBoxGA3xLPCFG", "ComBoxGA3_ALTVRF", "SpinEditGA3WPFP",
          "ComBoxGA3_WDTWIN", "ComBoxGA3xSOSCEL", "ComBoxGA3BOREN", "ComBoxDSWDPS",
          "ComBoxGC0xPOSCMD"}},
        {"PIC24FJ64GA308",
         33,
         true,
         false,
         true,
         {"ComBoxGA3_FWDTEN", "ComBoxGA3xLPCFG", "ComBoxGA3_ALTVRF", "SpinEditGA3WPFP",
          "ComBoxGA3_WDTWIN", "ComBoxGA3_VBTBOR", "ComBoxDSWDPS", "ComBox_POSCMD"},
         {"ComBoxRTCBAT", "ComBoxGC0_PPLDIV", "ComBoxGC0xI2C2SEL", "ComBoxGC0IOL1WAY",
          "ComBoxALTVRF", "ComBox_PLLDIV", "ComBoxGC0xPOSCMD"}},
        {"PIC24FJ64GC010",
         50,
         false,
         true,
         true,
         {"ComBoxGC0xPOSCMD", "ComBoxGC0xWDTCLK", "ComBoxALTADREF", "ComBoxALTCVREF",
          "ComBoxRTCBAT", "ComBoxGC0_PPLDIV", "ComBoxGC0xI2C2SEL", "ComBoxGC0IOL1WAY",
          "ComBoxGA3_FWDTEN"},
         {"ComBox_POSCMD", "ComBox_IOL1WAY", "ComBoxGA3_VBTBOR", "ComBoxGA3_ALTVRF",
          "ComBox_FWDTEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        ASSERT_EQ(o.s.ChipType, c.type);
        EXPECT_EQ(o.TabShown("TabSheetCW2"), c.cw2);
        EXPECT_EQ(o.TabShown("TabSheetCW2GA3GC0"), c.cw2gc);
        EXPECT_EQ(o.TabShown("TabSheetCW4"), c.cw4);
        for (const char* n : c.shown)
            EXPECT_TRUE(o.Shown(n)) << n;
        for (const char* n : c.hidden)
            EXPECT_FALSE(o.Shown(n)) << n;
    }
}

TEST(Cfg24FJxDx, WatchdogBitsMoveWithTheLayout) {
    struct Case {
        const char* part;
        uint16_t windis;  // CW1 bit WINDIS edits
        uint16_t fwdten;  // CW1 bits of the four-item FWDTEN, 0 where the layout has none
    };
    for (const Case& c :
         {Case{"PIC24FJ256DA110", 0x0040, 0}, Case{"PIC24FJ64GA308", 0x0080, 0x0060},
          Case{"PIC24FJ64GC010", 0x0020, 0x00C0}}) {
        SCOPED_TRACE(c.part);
        Opened o(c.part, [](State& s) {
            s.CfgWords[3] = 0xFFFF;
            s.CfgMask[3] = 0xFFFF;
        });
        ASSERT_TRUE(o->Pick("ComBox_WINDIS", 0));
        EXPECT_EQ(o->WorkWord(0), 0xFFFFu & ~c.windis);
        ASSERT_TRUE(o->Pick("ComBox_WINDIS", 1));
        if (c.fwdten) {
            ASSERT_TRUE(o->Pick("ComBoxGA3_FWDTEN", 0));
            EXPECT_EQ(o->WorkWord(0), 0xFFFFu & ~c.fwdten);
        } else {
            EXPECT_FALSE(o->HasControl("ComBoxGA3_FWDTEN"));
        }
    }
}

// The DA parts have no CW4 sheet: CW4 goes back as loaded.
TEST(Cfg24FJxDx, DaKeepsItsFourthWord) {
    Opened o("PIC24FJ256DA110", [](State& s) {
        s.CfgWords[0] = 0x1357;
        s.CfgMask[0] = 0xFFFF;
    });
    ASSERT_TRUE(o->Pick("ComBox_GCP", 0));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0x1357);
}

TEST(Cfg24FJxDx, GcSecondWordAndFourthWord) {
    Opened o("PIC24FJ64GC010", [](State& s) {
        s.CfgWords[0] = 0xFFFF;  // CW4
        s.CfgWords[2] = 0xFFFF;  // CW2
        s.CfgMask.fill(0xFFFF);
    });
    EXPECT_EQ(o.Index("ComBoxGC0xWDTCLK"), 3);
    EXPECT_EQ(o.Index("ComBoxGC0_OSCIOFCN"), 1);
    EXPECT_EQ(o.Index("ComBoxGC0_FNOSC"), 7);
    EXPECT_EQ(o.Index("ComBoxGC0xFCKSM"), -1);
    EXPECT_EQ(o->Caption("TabSheetCW2GA3GC0"), "CW2 - 0xFFFF ");
    ASSERT_TRUE(o->Pick("ComBoxGC0xI2C2SEL", 0));
    EXPECT_EQ(o->WorkWord(3), 0xBFFFu);
    EXPECT_EQ(o->Caption("TabSheetCW4"), "CW4 - 0xBFFF ");
    EXPECT_EQ(o->Items("ComBoxGC0_PPLDIV").front(),
              "0000 : Oscillator input used directly (4 MHz input)");
    EXPECT_EQ(o->Items("ComBoxGC0_PPLDIV").back(), "1111 : PLL is disbaled");
    // The two reference-pin lists name their own setting, not the OSCO pin.
    for (const char* n : {"ComBoxALTCVREF", "ComBoxALTADREF"})
        for (const std::string& t : o->Items(n))
            EXPECT_NE(t.find("REF"), std::string::npos) << n << ": " << t;
}

TEST(Cfg24FJxDx, ProtectionBoundarySpins) {
    Opened da("PIC24FJ256DA110", [](State& s) {
        s.CfgWords[1] = 0x0000;
        s.CfgMask[1] = 0xFFFF;
    });
    ASSERT_TRUE(da->SetSpin("SpinEditWPFP", 255));
    EXPECT_EQ(da->WorkWord(2), 0x00FFu);
    Opened ga3("PIC24FJ64GA308", [](State& s) {
        s.CfgWords[1] = 0xFF00;
        s.CfgMask[1] = 0xFFFF;
    });
    EXPECT_FALSE(ga3->SetSpin("SpinEditGA3WPFP", 128));
    ASSERT_TRUE(ga3->SetSpin("SpinEditGA3WPFP", 127));
    EXPECT_EQ(ga3->WorkWord(2), 0xFF7Fu);
}

// WDTWIN is loaded from and stored into CW3 bits 11..10 alike.
TEST(Cfg24FJxDx, WindowSizeOneBitPosition) {
    for (const char* part : {"PIC24FJ64GA308", "PIC24FJ64GC010"}) {
        SCOPED_TRACE(part);
        Opened o(part, [](State& s) {
            s.CfgWords[1] = 0xF3FF;
            s.CfgMask[1] = 0xFFFF;
        });
        EXPECT_EQ(o.Index("ComBoxGA3_WDTWIN"), 0);
        ASSERT_TRUE(o->Pick("ComBoxGA3_WDTWIN", 2));
        EXPECT_EQ(o->WorkWord(2), 0xFBFFu);
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[1], 0xFBFF);
    }
}

// --- TFrmCfg24FJxGPU --------------------------------------------------------------------------

struct Gpu : Opened {
    explicit Gpu(const std::function<void(State&)>& before = {})
        : Opened("PIC24FJ64GU205", before) {}
};

TEST(FrmCfg24FJxGPU, ShowsRegistersAndStoresThemWithTheirFixedBits) {
    Gpu o([](State& s) {
        s.CfgWords[4] = 0x00E5;
        s.CfgMask[4] = 0x00FF;
        s.CfgWords[2] = 0x1234;
        s.CfgWords[5] = 0x0000;
    });
    EXPECT_EQ(o->FormCaption(), "Configuration Setting for PIC24FJ64GU205");
    EXPECT_EQ(o.Index("ComBoxPOSCMD"), 1);
    EXPECT_EQ(o.Index("ComBoxOSCIOFNC"), 1);
    EXPECT_EQ(o.Index("ComBoxSOSSEL"), 0);
    EXPECT_EQ(o.Index("ComBoxPLLSSL"), 0);
    EXPECT_EQ(o.Index("ComBoxIOLWAY"), 1);
    EXPECT_EQ(o.Index("ComBoxFCKSM"), 3);
    EXPECT_EQ(o->Caption("GroupBoxFOSC"), "FOSC=[0x00E5] ");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[4], 0xFFE5);
    EXPECT_EQ(o.s.CfgWords[2], 0x7FFF);
    // FWDT 0: only the bits no control covers are set.
    EXPECT_EQ(o.s.CfgWords[5], 0x9400);
}

TEST(FrmCfg24FJxGPU, BootSegmentLimitEditIsEchoed) {
    Gpu o;
    ASSERT_TRUE(o->SetText("EditFBSLIM", "0x0100"));
    EXPECT_EQ(o->Caption("GroupBoxFSS"), "FBSLIM=[0x0100]");
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[1], 0xE100);
}

TEST(FrmCfg24FJxGPU, DeadmanWordsPairWithTheCrossedMasks) {
    Gpu o([](State& s) {
        s.CfgWordsExt = {0x1111, 0x2222, 0x3333, 0x4444};
        s.CfgMaskExt = {0x00FF, 0xFF00, 0x0F0F, 0xF0F0};
    });
    EXPECT_EQ(o->Control("EditFDTTIVTL").text, "0x1100");  // word 0 with mask 1
    EXPECT_EQ(o->Control("EditFDTTIVTH").text, "0x0022");  // word 1 with mask 0
    EXPECT_EQ(o->Control("EditFDTTCTTL").text, "0x3030");  // word 2 with mask 3
    EXPECT_EQ(o->Control("EditFDTTCTTH").text, "0x0404");  // word 3 with mask 2
    ASSERT_TRUE(o->SetText("EditFDTTCTTH", "$ABCD"));
    o.Ok();
    EXPECT_EQ(o.s.CfgWordsExt[3], 0xABCD);
    EXPECT_EQ(o.s.CfgWordsExt[0], 0x1100);
}

// A bad edit text refuses OK before anything is stored, and so does a value wider than a word.
TEST(FrmCfg24FJxGPU, EditsAreCheckedBeforeAnyWordIsStored) {
    struct Case {
        const char* edit;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"EditFDTTIVTL", "", "'' is not a valid integer value"},
        {"EditFDTTIVTH", "0xZ", "'0xZ' is not a valid integer value"},
        {"EditFDTTCTTL", "$10000", "'$10000' is out of range (0x0000 to 0xFFFF)"},
        {"EditFBSLIM", "", "'' is not a valid integer value"},
        // BSLIM has 13 bits: a wider limit is refused, not cut to them.
        {"EditFBSLIM", "0x2000", "'0x2000' is out of range (0x0000 to 0x1FFF)"},
        {"EditFBSLIM", "999999", "'999999' is out of range (0x0000 to 0x1FFF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Gpu o;
        ASSERT_TRUE(o->Pick("ComBoxIESO", 0));
        o.OkRefused(c.edit, c.text, c.shown);
    }
}

TEST(FrmCfg24FJxGPU, EmptyItemsChangeNoBit) {
    Gpu o([](State& s) { s.CfgWords[0] = 0x0004; });
    const uint32_t fsec = o->WorkWord(0);
    ASSERT_EQ(o->Items("ComBoxBSS").size(), 9u);
    ASSERT_TRUE(o->Pick("ComBoxBSS", 8));
    EXPECT_EQ(o->WorkWord(0), fsec);
    const uint32_t fwdt = o->WorkWord(5);
    ASSERT_EQ(o->Items("ComBoxFWDTPS").size(), 18u);
    ASSERT_TRUE(o->Pick("ComBoxFWDTPS", 17));
    EXPECT_EQ(o->WorkWord(5), fwdt);
}

// --- TFormCfg24FxxKAxx ----------------------------------------------------------------------

TEST(Cfg24FxxKAxx, RebuildKeepsWhatTheFieldsShow) {
    struct Case {
        size_t word;
        uint16_t loaded, stored;
    };
    const Case cases[] = {
        {0, 0xFF0F, 0xFF0F},  // FBS: BWRP 1, BSS 7
        {1, 0xFF03, 0x0003},  // FGS: no upper byte
        {6, 0xFFC3, 0xFFC3},  // FICD: ICS 3, BKBUG 1
        {4, 0xFFDF, 0xFFDF},  // FWDT: WDTEN 10
        {3, 0xFFFF, 0xFFFF},  // FOSC: FCKSM 11 shows no item and keeps its bits
        {0, 0x00F0, 0xFF00},  // bits no field covers are rebuilt
        {7, 0x0020, 0xFF00},  // FDS bit 5
        {6, 0x0000, 0xFF40},  // FICD bit 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Opened o("PIC24F16KA102", [&](State& s) { s.CfgWords[c.word] = c.loaded; });
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.stored);
    }
    Opened o("PIC24F16KA102", [](State& s) {
        s.CfgWords[0] = 0xFF0F;
        s.CfgWords[3] = 0xFFFF;
        s.CfgWords[6] = 0xFFC3;
    });
    EXPECT_EQ(o.Index("ComBoxBWRP"), 1);
    EXPECT_EQ(o.Index("ComBoxFBS_BSS"), 7);
    EXPECT_EQ(o.Index("ComBoxICS"), 3);
    EXPECT_EQ(o.Index("ComBoxBKBUG"), 1);
    EXPECT_EQ(o.Index("ComBoxFCKSM"), -1);
}

TEST(Cfg24FxxKAxx, SplitWatchdogEnable) {
    Opened o("PIC24FV32KA304", [](State& s) { s.CfgWords[4] = 0xFFDF; });
    EXPECT_EQ(o.Index("ComBoxWDTEN"), 2);
    EXPECT_EQ(o->Items("ComBoxWDTEN")[2], "10 = WDT controlled with the SWDTEN bit ");
    ASSERT_TRUE(o->Pick("ComBoxWDTEN", 1));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[4], 0xFF7F);
}

TEST(Cfg24FxxKAxx, EmptyItemsChangeNoBit) {
    Opened o("PIC24F16KA102", [](State& s) {
        s.CfgWords[4] = 0xFF5A;
        s.CfgWords[7] = 0xFF80;
    });
    ASSERT_EQ(o->Items("ComBoxWDTPS").size(), 18u);
    ASSERT_TRUE(o->Pick("ComBoxWDTPS", 16));
    ASSERT_TRUE(o->Pick("ComBoxWDTPS", 17));
    ASSERT_EQ(o->Items("ComBoxDSWDTEN").size(), 3u);
    ASSERT_TRUE(o->Pick("ComBoxDSWDTEN", 2));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[4], 0xFF5A);
    EXPECT_EQ(o.s.CfgWords[7], 0xFF80);
}

}  // namespace
}  // namespace kalmen::cfgdlg::pic24test
