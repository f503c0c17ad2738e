// The PIC24H, dsPIC30F, dsPIC33F and PIC24E/dsPIC33E dialogs through the engine, each on parts
// chosen as the chip button chooses them: their edge cases, the feature bits that show or enable
// controls, the key fields, and the checked edits and spins.
#include <gtest/gtest.h>

#include "Pic24DialogKit.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg::pic24test {
namespace {

// --- TFormCfg24HJ33x ------------------------------------------------------------------------

TEST(Cfg24HJ33x, FeatureFlagsEnableTheirOptions) {
    struct Case {
        const char* part;
        bool pinSelect, bigMemory, gsBoren;
    };
    const Case cases[] = {
        {"PIC24HJ32GP302", false, false, false},   {"PIC24HJ12GP201", true, false, false},
        {"PIC24HJ128GP506", false, true, false},   {"dsPIC33FJ06GS101", false, false, true},
        {"dsPIC33FJ128MC804", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        EXPECT_EQ(&o->Table(), &Config24Hx32x);
        for (const char* n : {"ComBoxIOLWAY", "ComBoxFPOR_I2C"})
            EXPECT_EQ(o->Control(n).enabled, c.pinSelect) << n;
        for (const char* n : {"ComBoxFBS_RBS", "ComBoxFSS_RSS", "ComBoxFSS_SSS"})
            EXPECT_EQ(o->Control(n).enabled, c.bigMemory) << n;
        EXPECT_EQ(o->Control("ComBoxFPOR_BOREN").enabled, c.gsBoren);
    }
}

TEST(Cfg24HJ33x, DisabledListsShowTheirBitsAndOkKeepsTheWords) {
    Opened o("PIC24HJ32GP302", [](State& s) {
        s.CfgWords = {0x00CF, 0x00CF, 0x0007, 0x00A7, 0x00E7, 0x00DF, 0x00E7, 0x00E3};
        s.CfgMask.fill(0x00FF);
    });
    const auto loaded = o.s.CfgWords;
    EXPECT_EQ(o.Index("ComBoxFBS_RBS"), 3);
    EXPECT_EQ(o.Index("ComBoxFSS_SSS"), 7);
    EXPECT_EQ(o.Index("ComBoxIOLWAY"), 1);
    EXPECT_EQ(o.Index("ComBoxFPOR_BOREN"), 0);
    EXPECT_FALSE(o->Pick("ComBoxFBS_RBS", 0));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords, loaded);
}

TEST(Cfg24HJ33x, CaptionsShowTheRegisterByte) {
    Opened o("PIC24HJ128GP506", [](State& s) {
        s.CfgWords[0] = 0x00CF;
        s.CfgMask[0] = 0x00FF;
    });
    EXPECT_EQ(o->FormCaption(), "Configuration Setting for PIC24HJ128GP506");
    EXPECT_EQ(o->Caption("GroupBoxFBS"), "FBS(0xF80000)=[0x00CF] ");
    ASSERT_TRUE(o->Pick("ComBoxFBS_BSS", 3));
    EXPECT_EQ(o->WorkWord(0), 0xC7u);
    EXPECT_EQ(o->Caption("GroupBoxFBS"), "FBS(0xF80000)=[0x00C7] ");
    EXPECT_EQ(o->Caption("GroupBoxFICD"), Format("FICD(0xF8000E)=[0x%0.4x] ", o->WorkWord(7)));
    // The pin list in value order; its last two watchdog items are empty.
    EXPECT_EQ(o->Items("ComBoxPWMPIN")[0].substr(0, 4), "0 = ");
    ASSERT_EQ(o->Items("ComBoxFWDT_POST").size(), 18u);
    const uint32_t fwdt = o->WorkWord(5);
    ASSERT_TRUE(o->Pick("ComBoxFWDT_POST", 16));
    EXPECT_EQ(o->WorkWord(5), fwdt);
}

// The registers are bytes: a change keeps only the low byte; OK alone keeps the word.
TEST(Cfg24HJ33x, ChangesKeepTheLowByte) {
    auto open = [] {
        return std::make_unique<Opened>("dsPIC33FJ64GP706", [](State& s) {
            s.CfgWords[5] = 0xAB5F;
            s.CfgMask[5] = 0xFFFF;
        });
    };
    auto untouched = open();
    untouched->Ok();
    EXPECT_EQ(untouched->s.CfgWords[5], 0xAB5F);
    auto changed = open();
    ASSERT_TRUE((*changed)->Pick("ComBoxFWDT_EN", 1));
    EXPECT_EQ((*changed)->WorkWord(5), 0x00DFu);
    EXPECT_EQ((*changed)->Caption("GroupBoxFWDT"), "FWDT(0xF8000A)=[0x00DF] ");
    changed->Ok();
    EXPECT_EQ(changed->s.CfgWords[5], 0x00DF);
}

// --- TFormCfg30Fxxx -------------------------------------------------------------------------

TEST(Cfg30Fxxx, FeatureBitsShowBoxesAndLists) {
    struct Case {
        const char* part;
        int features;
        bool fbs, fss, gcp, pwm, twoBitFos;
    };
    const Case cases[] = {
        {"dsPIC30F5011", 19, true, true, false, false, true},
        {"dsPIC30F4011", 28, false, false, true, true, true},
        {"dsPIC30F3010", 12, false, false, true, true, false},
        {"dsPIC30F6015", 11, true, true, false, true, false},
        {"dsPIC30F2011", 128, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        ASSERT_EQ(o.s.Cfg30Features, c.features);
        EXPECT_EQ(o.GroupShown("GroupBoxFBS"), c.fbs);
        EXPECT_EQ(o.GroupShown("GroupBoxFSS"), c.fss);
        EXPECT_EQ(o.Shown("ComBoxFGS_GCP"), c.gcp);
        EXPECT_EQ(o.Shown("ComBoxFGS_GSS"), !c.gcp);
        for (const char* n : {"ComBoxFPOR_LPOL", "ComBoxFPOR_HPOL", "ComBoxFPOR_PWMPIN"})
            EXPECT_EQ(o.Shown(n), c.pwm) << n;
        EXPECT_EQ(o.Shown("ComBoxFOS_FOS1"), c.twoBitFos);
        EXPECT_EQ(o.Shown("ComBoxFOS_FOS"), !c.twoBitFos);
        EXPECT_EQ(o.Shown("ComBoxFOS_FPR1"), c.twoBitFos);
        EXPECT_EQ(o.Shown("ComBoxFOS_FPR"), !c.twoBitFos);
    }
}

TEST(Cfg30Fxxx, FieldsEditTheirOwnBits) {
    struct Case {
        const char* control;
        int item;
        size_t word;
        uint16_t loaded, edited;
    };
    const Case cases[] = {
        {"ComBoxFBS_EBS", 0, 3, 0xFFFF, 0xFEFF},
        {"ComBoxFSS_ESS", 1, 4, 0xFFFF, 0xFDFF},
        {"ComBoxFGS_GCP", 0, 5, 0x0007, 0x0005},
        {"ComBoxFBS_RBS", 0, 3, 0xFFFF, 0xCFFF},
        {"ComBoxFICD_COE", 0, 6, 0xFFFF, 0xBFFF},
        {"ComBoxFOS_FOS1", 1, 0, 0xFFFF, 0xFDFF},
        // FPR through the second list: bits 3..0, bit 4 keeps its value.
        {"ComBoxFOS_FPR1", 4, 0, 0xFFFF, 0xFFF4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Opened o("dsPIC30F4011", [&](State& s) {
            s.CfgWords[c.word] = c.loaded;
            s.CfgMask.fill(0xFFFF);
        });
        ASSERT_TRUE(o->Pick(c.control, c.item));
        EXPECT_EQ(o->WorkWord(c.word), c.edited);
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.edited);
    }
}

TEST(Cfg30Fxxx, ClockMonitorWithoutAnItemKeepsItsBits) {
    Opened o("dsPIC30F6014", [](State& s) { s.CfgWords[0] = 0xC30F; });
    EXPECT_EQ(o->Caption("GroupBoxFOSC"), "FOSC(0xF80000)=[0xC30F] ");
    EXPECT_EQ(o.Index("ComBoxFOS_FCKSM"), -1);
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0] & 0xC000, 0xC000);
}

// --- TFormCfg24Ex33Ex and TFormCfg33EPxxGMxx ------------------------------------------------

TEST(Cfg24Ex33Ex, RebuildSetsTheConstantBits) {
    Opened o("PIC24EP256GP202", [](State& s) { s.CfgWords[0] = 0x00FF; });
    EXPECT_EQ(o->FormCaption(), "Configuration Byte for dsPIC33Exx/PIC24Exxx");
    EXPECT_FALSE(o->HasControl("ComBoxBOREN"));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0xFFEF);
    struct Case {
        size_t word;
        uint16_t loaded, stored;
    };
    for (const Case& c :
         {Case{1, 0x0000, 0xFF0F}, Case{2, 0x0000, 0xFF00}, Case{3, 0x0000, 0xFF18},
          Case{4, 0x0000, 0xFF38}, Case{5, 0x0000, 0xFFFC}, Case{1, 0x00F7, 0xFFFF}}) {
        SCOPED_TRACE(c.word);
        Opened z("dsPIC33EP512MC506", [&](State& s) { s.CfgWords[c.word] = c.loaded; });
        z.Ok();
        EXPECT_EQ(z.s.CfgWords[c.word], c.stored);
    }
}

TEST(Cfg33EPxxGMxx, OkKeepsTheBitsOutsideTheFields) {
    struct Case {
        size_t word;
        uint16_t loaded;
        const char* control;
        int item;
        uint16_t stored;
    };
    const Case cases[] = {
        {0, 0x00A3, nullptr, 0, 0x00AB},       {0, 0x00A3, "ComBoxJTAG", 0, 0x008B},
        {0, 0x0013, nullptr, 0, 0x008B},  // FICD bit 4 is written 0
        {1, 0x12FF, nullptr, 0, 0x12FF},       {1, 0x12FF, "ComBoxBOREN", 0, 0x12F7},
        {3, 0x5A00, "ComBoxSCKSM", 2, 0x5A80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Opened o("dsPIC33EP128GM304", [&](State& s) { s.CfgWords[c.word] = c.loaded; });
        if (c.control) {
            ASSERT_TRUE(o->Pick(c.control, c.item));
        }
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.stored);
    }
}

// --- TFormCfg24EPxx81x ----------------------------------------------------------------------

TEST(Cfg24EPxx81x, KeyFieldsFollowTheProtectionBits) {
    Opened o("PIC24EP512GU810", [](State& s) {
        s.CfgWords[0] = 0x00CF;
        s.CfgWords[6] = 0x00FF;
    });
    EXPECT_EQ(o.Index("ComBoxGWRP"), 1);
    EXPECT_EQ(o.Index("ComBoxGSS"), 1);
    EXPECT_EQ(o.Index("ComBoxGSSK"), 0);
    EXPECT_EQ(o.Index("ComBoxAPLK"), 1);
    EXPECT_FALSE(o->Control("ComBoxGSSK").enabled);
    EXPECT_FALSE(o->Pick("ComBoxAPLK", 0));
    ASSERT_TRUE(o->Pick("ComBoxGSS", 0));
    EXPECT_EQ(o.Index("ComBoxGSSK"), 1);
    ASSERT_TRUE(o->Pick("ComBoxGSS", 1));
    EXPECT_EQ(o.Index("ComBoxGSSK"), 0);
    ASSERT_TRUE(o->Pick("ComBoxGWRP", 0));
    EXPECT_EQ(o.Index("ComBoxGSSK"), 1);
    ASSERT_TRUE(o->Pick("ComBoxGWRP", 1));
    ASSERT_TRUE(o->Pick("ComBoxGSS", 0));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[0], 0x00FD);
    EXPECT_EQ(o.s.CfgWords[6], 0x00FF);
}

TEST(Cfg24EPxx81x, RebuiltRegistersHaveNoUpperByte) {
    struct Case {
        size_t word;
        uint16_t loaded, stored;
    };
    const Case cases[] = {
        {0, 0xFFCF, 0x00CF}, {0, 0x0010, 0x00FC},  // a key bit set: the key reads 11
        {1, 0xFF00, 0x0078}, {2, 0x0000, 0x0018}, {3, 0xFFA5, 0x00A5},
        {4, 0x0000, 0x00C0}, {5, 0x0000, 0x00D8}, {6, 0x0003, 0x00CF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Opened o("dsPIC33EP512MU810", [&](State& s) { s.CfgWords[c.word] = c.loaded; });
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.stored);
    }
}

TEST(Cfg24EPxx81x, UserIdByte) {
    Opened o("PIC24EP512GU810", [](State& s) { s.CfgWords[7] = 0x00FF; });
    EXPECT_EQ(o->Control("SpinEditUID").spinValue, 255);
    ASSERT_TRUE(o->SetSpin("SpinEditUID", 0x5A));
    EXPECT_FALSE(o->SetSpin("SpinEditUID", 256));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[7], 0x005A);
}

// --- TFormCfg33EPxxGSxx ---------------------------------------------------------------------

TEST(Cfg33EPxxGSxx, OkComposesAndOrsTheMasks) {
    Opened o("dsPIC33EP64GS506", [](State& s) {
        s.CfgWords[7] = 0x8023;
        s.CfgWords[2] = 0x0000;
        s.CfgWords[6] = 0x0000;
    });
    EXPECT_EQ(o->FormCaption(), "Configuration Byte for dsPIC33EP64GS506");
    EXPECT_EQ(o.Index("ComBoxBTSWP"), 1);
    EXPECT_EQ(o.Index("ComBoxJTAG"), 1);
    EXPECT_EQ(o.Index("ComBoxICSx"), 3);
    ASSERT_TRUE(o->SetSpin("SpinEditBSEQ", 5));
    ASSERT_TRUE(o->SetSpin("SpinEditIBSEQ", 10));
    ASSERT_TRUE(o->Pick("ComBoxBTMOD", 2));
    const auto mask = o.s.CfgMask;
    const auto maskExt = o.s.CfgMaskExt;
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[7], 0x8023 | mask[7]);
    EXPECT_EQ(o.s.CfgWordsExt[2], 0xA005 | maskExt[3]);
    EXPECT_EQ(o.s.CfgWordsExt[3], 0x0002 | maskExt[2]);
    // No control: the value with the mask's bits.
    EXPECT_EQ(o.s.CfgWords[2], mask[2]);
    EXPECT_EQ(o.s.CfgWords[6], mask[6]);
}

TEST(Cfg33EPxxGSxx, TwoOrFourAlternateRegisterSets) {
    for (const char* part : {"dsPIC33EP32GS502", "dsPIC33EP128GS702"}) {
        SCOPED_TRACE(part);
        Opened o(part, [](State& s) { s.CfgWordsExt[1] = 0x0000; });
        const bool four = o.s.ChipType >= 128;
        EXPECT_EQ(o.Shown("ComBoxCTXT3"), four);
        EXPECT_EQ(o.Shown("ComBoxCTXT4"), four);
        ASSERT_TRUE(o->Pick("ComBoxCTXT1", 6));
        const uint16_t mask = o.s.CfgMaskExt[0];
        o.Ok();
        EXPECT_EQ(o.s.CfgWordsExt[1], 0x0006 | mask);
    }
}

// The spins take what their bits hold: the erased sequence number shows as it is and OK alone
// stores it back.
TEST(Cfg33EPxxGSxx, SpinsHoldTheirFieldsWidth) {
    Opened o("dsPIC33EP64GS506", [](State& s) {
        s.CfgWordsExt[2] = 0xFFFF;
        s.CfgWords[1] = 0xFFFF;
    });
    EXPECT_EQ(o->Control("SpinEditBSEQ").spinValue, 0xFFF);
    EXPECT_EQ(o->Control("SpinEditBSEQ").spinMax, 0xFFF);
    EXPECT_EQ(o->Control("SpinEditIBSEQ").spinValue, 0xF);
    EXPECT_EQ(o->Control("SpinEditIBSEQ").spinMax, 0xF);
    EXPECT_EQ(o->Control("SpinEditbslim").spinValue, 0x3FFF);
    EXPECT_EQ(o->Control("SpinEditbslim").spinMax, 0x3FFF);
    EXPECT_FALSE(o->SetSpin("SpinEditBSEQ", 0x1000));
    EXPECT_FALSE(o->SetSpin("SpinEditIBSEQ", 16));
    EXPECT_FALSE(o->SetSpin("SpinEditbslim", 0x4000));
    EXPECT_FALSE(o->SetSpin("SpinEditbslim", -1));
    o.Ok();
    EXPECT_EQ(o.s.CfgWordsExt[2], 0xFFFF);
    EXPECT_EQ(o.s.CfgWords[1], 0xFFFF);
}

// --- TFormCfg33EVx --------------------------------------------------------------------------

TEST(Cfg33EVx, OkWritesConstantsAndEdits) {
    Opened o("dsPIC33EV64GM1xx", [](State& s) {
        s.CfgWords[2] = 0x0000;
        s.CfgWordsExt2[3] = 0x0000;
    });
    EXPECT_EQ(o->FormCaption(), "Configuration Byte for dsPIC33EVxx");
    ASSERT_TRUE(o->SetText("EditBSLIM", "0x0100"));
    ASSERT_TRUE(o->Pick("ComBoxBOREN", 0));
    ASSERT_TRUE(o->Pick("ComBoxICSx", 3));
    ASSERT_TRUE(o->SetText("EditDMTCNTH", "0x1234"));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords[1], 0xE100);
    EXPECT_EQ(o.s.CfgWords[6], 0xFFFE);
    EXPECT_EQ(o.s.CfgWords[7], 0xFFFF);
    EXPECT_EQ(o.s.CfgWords[2], 0x7FFF);
    EXPECT_EQ(o.s.CfgWordsExt2[3], 0xFFFF);
    EXPECT_EQ(o.s.CfgWordsExt[3], 0x1234);
}

TEST(Cfg33EVx, EditsAreCheckedBeforeAnyWordIsStored) {
    struct Case {
        const char* edit;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"EditDMTCNTH", "", "'' is not a valid integer value"},
        {"EditDMINTVL", "0x1G", "'0x1G' is not a valid integer value"},
        {"EditBSLIM", "0x2000", "'0x2000' is out of range (0x0000 to 0x1FFF)"},
        {"EditDMTCNTL", "$10000", "'$10000' is out of range (0x0000 to 0xFFFF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Opened o("dsPIC33EV128GM1xx");
        ASSERT_TRUE(o->Pick("ComBoxCTXT1", 0));
        o.OkRefused(c.edit, c.text, c.shown);
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg::pic24test
