// The PIC24H, dsPIC30F, dsPIC33F and PIC24E/dsPIC33E dialogs through the engine, each on parts
// chosen as the chip button chooses them: their edge cases, the feature bits that show or enable
// controls, the key fields, and the checked edits and spins.
#include <gtest/gtest.h>

#include <utility>

#include "Pic24DialogKit.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg::pic24test {
namespace {

// --- TFormCfg24HJ33x ------------------------------------------------------------------------

// A control shows where the part has its bits: pin select (IOL1WAY) on every 18- to 44-pin
// part, the alternate I2C pins on those but the switch-mode ones, the boot and secure RAM of the
// large parts, the motor-control parts' PWM pins, the reset modes of the parts without pin
// select; BOREN on none of the catalogue's.
TEST(Cfg24HJ33x, ControlsShowWhereThePartHasTheirBits) {
    struct Case {
        const char* part;
        bool pinSelect, altI2c, bigMemory, pwm, resetModes;
    };
    const Case cases[] = {
        {"PIC24HJ32GP302", true, true, false, false, false},
        {"PIC24HJ12GP201", true, true, false, false, false},
        {"PIC24HJ64GP502", true, true, true, false, false},
        {"PIC24HJ128GP506", false, false, true, false, true},
        {"dsPIC33FJ06GS101", true, false, false, false, false},
        {"dsPIC33FJ16GS504", true, false, false, false, false},
        {"dsPIC33FJ32MC302", true, true, false, true, false},
        {"dsPIC33FJ128MC802", true, true, true, true, false},
        {"dsPIC33FJ128MC804", true, true, true, true, false},
        {"dsPIC33FJ256MC710", false, false, true, true, true},
        {"dsPIC33FJ256GP710", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        EXPECT_EQ(&o->Table(), &Config24Hx32x);
        EXPECT_EQ(o.Shown("ComBoxIOLWAY"), c.pinSelect);
        EXPECT_EQ(o.Shown("ComBoxFPOR_I2C"), c.altI2c);
        for (const char* n : {"ComBoxFBS_RBS", "ComBoxFSS_BWRP", "ComBoxFSS_RSS", "ComBoxFSS_SSS"})
            EXPECT_EQ(o.Shown(n), c.bigMemory) << n;
        EXPECT_EQ(o.GroupShown("GroupBoxFSS"), c.bigMemory);
        EXPECT_FALSE(o.Shown("ComBoxFPOR_BOREN"));
        for (const char* n : {"ComBoxLPOL", "ComBoxHPOL", "ComBoxPWMPIN"})
            EXPECT_EQ(o.Shown(n), c.pwm) << n;
        for (const char* n : {"ComBoxFICD_COE", "ComBoxFICD_BKBUG"})
            EXPECT_EQ(o.Shown(n), c.resetModes) << n;
    }
}

TEST(Cfg24HJ33x, HiddenControlsKeepTheirBits) {
    Opened o("PIC24HJ32GP302", [](State& s) {
        s.CfgWords = {0x0045, 0x0012, 0x0007, 0x00A7, 0x00C7, 0x00DF, 0x00A7, 0x0023};
        s.CfgMask.fill(0x00FF);
    });
    const auto loaded = o.s.CfgWords;
    EXPECT_EQ(o.Index("ComBoxFBS_RBS"), 1);
    ASSERT_TRUE(o->Pick("ComBoxFBS_BWRP", 0));
    ASSERT_TRUE(o->Pick("ComBoxFBS_BWRP", 1));
    o.Ok();
    EXPECT_EQ(o.s.CfgWords, loaded);
}

// Only the codes the parts define: no 011 segment size, no 00 code protection or channel.
TEST(Cfg24HJ33x, ListsHoldTheCodesThePartsDefine) {
    Opened o("dsPIC33FJ256GP710");
    auto values = [&](const char* control) {
        std::vector<int32_t> v;
        for (const Item& i : o->Control(control).field->items)
            v.push_back(i.value);
        return v;
    };
    EXPECT_EQ(values("ComBoxFBS_BSS"), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(values("ComBoxFSS_SSS"), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(values("ComBoxFGS_GSS"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(values("ComBoxFICD_ICS"), (std::vector<int32_t>{1, 2, 3}));
}

TEST(Cfg24HJ33x, CaptionsShowTheRegisterByte) {
    Opened o("PIC24HJ128GP506", [](State& s) {
        s.CfgWords[0] = 0x00CF;
        s.CfgMask[0] = 0x00FF;
    });
    EXPECT_EQ(o->FormCaption(), "Configuration Setting for PIC24HJ128GP506");
    EXPECT_EQ(o->Caption("GroupBoxFBS"), "FBS(0xF80000)=[0x00CF] ");
    ASSERT_TRUE(o->Pick("ComBoxFBS_BSS", 3));  // 100, standard security, large
    EXPECT_EQ(o->WorkWord(0), 0xC9u);
    EXPECT_EQ(o->Caption("GroupBoxFBS"), "FBS(0xF80000)=[0x00C9] ");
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

// The feature bits show the segment boxes and pick the oscillator lists; the device data decides
// the code protection (one bit, two bits or three levels) and the PWM pins, which the
// general-purpose parts lack.
TEST(Cfg30Fxxx, ControlsShowWhereThePartHasTheirBits) {
    struct Case {
        const char* part;
        int features;
        bool fbs, fss, pwm, twoBitFos;
        const char* protection;  // the general segment's code protection control
        size_t protectionItems;
    };
    const Case cases[] = {
        {"dsPIC30F5011", 19, true, true, false, true, "ComBoxFGS_GSS", 3},
        {"dsPIC30F4011", 28, false, false, true, true, "ComBoxFGS_GCP", 2},
        {"dsPIC30F6014", 28, false, false, false, true, "ComBoxFGS_GCP", 2},
        {"dsPIC30F3010", 12, false, false, true, false, "ComBoxFGS_GCP", 2},
        {"dsPIC30F3012", 12, false, false, false, false, "ComBoxFGS_GCP", 2},
        {"dsPIC30F4013", 12, false, false, false, false, "ComBoxFGS_GCP", 2},
        {"dsPIC30F6015", 11, true, true, true, false, "ComBoxFGS_GSS", 3},
        {"dsPIC30F6013A", 11, true, true, false, false, "ComBoxFGS_GSS", 3},
        {"dsPIC30F2011", 128, false, false, false, false, "ComBoxFGS_GCP", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        ASSERT_EQ(o.s.Cfg30Features, c.features);
        EXPECT_EQ(o.GroupShown("GroupBoxFBS"), c.fbs);
        EXPECT_EQ(o.GroupShown("GroupBoxFSS"), c.fss);
        for (const char* n : {"ComBoxFGS_GCP", "ComBoxFGS_GSS"})
            EXPECT_EQ(o.Shown(n), std::string_view(n) == c.protection) << n;
        EXPECT_EQ(o->Items(c.protection).size(), c.protectionItems);
        for (const char* n : {"ComBoxFPOR_LPOL", "ComBoxFPOR_HPOL", "ComBoxFPOR_PWMPIN"})
            EXPECT_EQ(o.Shown(n), c.pwm) << n;
        // Two group bits go with four mode bits, three with five.
        EXPECT_EQ(o.Shown("ComBoxFOS_FOS1"), c.twoBitFos);
        EXPECT_EQ(o.Shown("ComBoxFOS_FPR"), c.twoBitFos);
        EXPECT_EQ(o.Shown("ComBoxFOS_FOS"), !c.twoBitFos);
        EXPECT_EQ(o.Shown("ComBoxFOS_FPR1"), !c.twoBitFos);
        // The debug register holds only the channel.
        EXPECT_FALSE(o.Shown("ComBoxFICD_COE"));
        EXPECT_FALSE(o.Shown("ComBoxFICD_BKBUG"));
    }
}

// Two code protection bits take 00 or 11 together; the other codes are none of the part's.
TEST(Cfg30Fxxx, TwoBitCodeProtection) {
    for (const char* part : {"dsPIC30F4013", "dsPIC30F3012", "dsPIC30F2011"}) {
        SCOPED_TRACE(part);
        Opened o(part, [](State& s) { s.CfgWords[5] = 0x0007; });
        EXPECT_EQ(o->Items("ComBoxFGS_GCP"),
                  (std::vector<std::string>{"00 = General segment code protection enabled",
                                            "11 = General segment code protection disabled"}));
        EXPECT_EQ(o.Index("ComBoxFGS_GCP"), 1);
        ASSERT_TRUE(o->Pick("ComBoxFGS_GCP", 0));
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[5], 0x0001);
    }
}

// The first 2010 and 6010 to 6014 have no FRC with PLL; brown-out level 11 is 2.0 V on the 5011
// and 5013, reserved on the others.
TEST(Cfg30Fxxx, OscillatorAndBrownOutListsByPart) {
    auto values = [](Opened& o, const char* control) {
        std::vector<int32_t> v;
        for (const Item& i : o->Control(control).field->items)
            v.push_back(i.value);
        return v;
    };
    for (const char* part : {"dsPIC30F2010", "dsPIC30F6012"}) {
        Opened o(part);
        EXPECT_EQ(values(o, "ComBoxFOS_FPR"),
                  (std::vector<int32_t>{0, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}))
            << part;
    }
    Opened frcPll("dsPIC30F4012");
    EXPECT_EQ(values(frcPll, "ComBoxFOS_FPR").size(), 16u);
    EXPECT_EQ(Opened("dsPIC30F5013")->Items("ComBoxFPOR_BORV")[3], "11 = VBOR = 2.0V");
    EXPECT_EQ(Opened("dsPIC30F6010")->Items("ComBoxFPOR_BORV")[3], "11 = Reserved");
}

// The switch-mode power parts keep the PIC24H registers at these addresses and edit them with
// controls of their own; the dsPIC30F boxes are hidden.
TEST(Cfg30Fxxx, SwitchModePartsEditTheirOwnRegisters) {
    for (const char* part : {"dsPIC30F1010", "dsPIC30F2020", "dsPIC30F2023"}) {
        SCOPED_TRACE(part);
        Opened o(part);
        for (const char* g : {"GroupBoxFOSC", "GroupBoxFWDT", "GroupBoxFPOR", "GroupBoxFGS",
                              "GroupBoxFICD", "GroupBoxFBS", "GroupBoxFSS"})
            EXPECT_FALSE(o.GroupShown(g)) << g;
        for (const char* g : {"GroupBoxSmpsFBS", "GroupBoxSmpsFGS", "GroupBoxFOSCSEL",
                              "GroupBoxSmpsFOSC", "GroupBoxSmpsFWDT", "GroupBoxSmpsFPOR"})
            EXPECT_TRUE(o.GroupShown(g)) << g;
        EXPECT_FALSE(o.Shown("ComBoxFOS_FPR"));
        const auto loaded = o.s.CfgWords;
        o.Ok();
        EXPECT_EQ(o.s.CfgWords, loaded);
    }
    struct Case {
        const char* control;
        int item;
        size_t word;
        uint16_t edited;
    };
    const Case cases[] = {
        {"ComBoxSmpsBSS", 0, 0, 0x0003},    {"ComBoxSmpsGSS", 0, 2, 0x0003},
        {"ComBoxSmpsFNOSC", 2, 3, 0x0002},  {"ComBoxSmpsPOSCMD", 1, 4, 0x00E6},
        {"ComBoxSmpsFRANGE", 0, 4, 0x00C7}, {"ComBoxSmpsFCKSM", 1, 4, 0x0067},
        {"ComBoxSmpsFWDTEN", 0, 5, 0x005F}, {"ComBoxSmpsFPWRT", 1, 6, 0x0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Opened o("dsPIC30F2020");
        ASSERT_TRUE(o->Pick(c.control, c.item));
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.edited);
    }
}

TEST(Cfg30Fxxx, FieldsEditTheirOwnBits) {
    struct Case {
        const char* part;
        const char* control;
        int item;
        size_t word;
        uint16_t loaded, edited;
    };
    const Case cases[] = {
        {"dsPIC30F6014A", "ComBoxFBS_EBS", 0, 3, 0xFFFF, 0xFEFF},
        {"dsPIC30F6014A", "ComBoxFSS_ESS", 1, 4, 0xFFFF, 0xFDFF},
        {"dsPIC30F4011", "ComBoxFGS_GCP", 0, 5, 0x0007, 0x0005},
        {"dsPIC30F6014A", "ComBoxFBS_RBS", 0, 3, 0xFFFF, 0xCFFF},
        {"dsPIC30F4011", "ComBoxFOS_FOS1", 1, 0, 0xFFFF, 0xFDFF},
        // Four mode bits: bit 4 keeps its value.
        {"dsPIC30F4011", "ComBoxFOS_FPR", 4, 0, 0xFFFF, 0xFFF4},
        // Five mode bits: item 16 is HS/2 with PLL 4x, 10001.
        {"dsPIC30F4013", "ComBoxFOS_FPR1", 16, 0, 0xFFE0, 0xFFF1},
        {"dsPIC30F4013", "ComBoxFOS_FPR1", 4, 0, 0xFFFF, 0xFFE4},
        // Three group bits: item 4 is the PLL, 111.
        {"dsPIC30F4013", "ComBoxFOS_FOS", 4, 0, 0xF8FF, 0xFFFF},
        {"dsPIC30F4013", "ComBoxFICD_ICS", 3, 6, 0xC000, 0xC003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.control + " " + std::to_string(c.item));
        Opened o(c.part, [&](State& s) {
            s.CfgWords[c.word] = c.loaded;
            s.CfgMask.fill(0xFFFF);
        });
        ASSERT_TRUE(o->Pick(c.control, c.item));
        EXPECT_EQ(o->WorkWord(c.word), c.edited);
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.edited);
    }
}

// The texts name what the chip gets: the emulator pair of each channel code, the brown-out level
// 11 reserved.
TEST(Cfg30Fxxx, ItemsSayWhatTheChipGets) {
    Opened o("dsPIC30F4013");
    const auto ics = o->Items("ComBoxFICD_ICS");
    ASSERT_EQ(ics.size(), 4u);
    EXPECT_EQ(ics[0], "00 = Use EMUC3 and EMUD3");
    EXPECT_EQ(ics[3], "11 = Use PGC/EMUC and PGD/EMUD");
    EXPECT_EQ(o->Items("ComBoxFPOR_BORV")[3], "11 = Reserved");
    const auto fos = o->Items("ComBoxFOS_FOS");
    ASSERT_EQ(fos.size(), 5u);
    EXPECT_EQ(fos[4].substr(0, 6), "111 = ");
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
    EXPECT_EQ(o.s.CfgWords[0], 0xFFFF);
    // FICD bit 4 is no setting: the compiler's 1 and a 0 both go back as loaded.
    for (const uint32_t ficd : {0x00DEu, 0x00CEu}) {
        Opened f("dsPIC33EP512GP502",
                 [&](State& s) { s.CfgWords[0] = static_cast<uint16_t>(ficd); });
        f.Ok();
        EXPECT_EQ(f.s.CfgWords[0], 0xFF00 | ficd) << Format("0x%0.4x", ficd);
    }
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

// The GP and MC parts have no secondary oscillator and no divide-by-16 FRC, the GP parts no PWM
// lock; no part has a fourth clock switching mode.
TEST(Cfg24Ex33Ex, ListsHoldTheCodesThePartsDefine) {
    Opened gp("PIC24EP64GP206");
    std::vector<int32_t> fnosc;
    for (const Item& i : gp->Control("ComBoxFONSC").field->items)
        fnosc.push_back(i.value);
    EXPECT_EQ(fnosc, (std::vector<int32_t>{0, 1, 2, 3, 5, 7}));
    EXPECT_EQ(gp->Items("ComBoxSCKSM").size(), 3u);
    EXPECT_FALSE(gp.Shown("ComBoxPWMLOCK"));
    Opened mc("dsPIC33EP64MC504");
    EXPECT_TRUE(mc.Shown("ComBoxPWMLOCK"));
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
        {0, 0x0013, nullptr, 0, 0x009B},  // FICD bit 4 goes back as loaded
        {0, 0x00DE, nullptr, 0, 0x00DE},  // the compiler's FICD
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

// The 64- and 100-pin GM parts have the secondary oscillator (FNOSC 100); the 44-pin ones
// reserve the code.
TEST(Cfg33EPxxGMxx, SecondaryOscillatorWhereThePartHasIt) {
    for (const char* part : {"dsPIC33EP128GM306", "dsPIC33EP256GM310", "dsPIC33EP512GM706",
                             "dsPIC33EP256GM710", "dsPIC33EP128GM304", "dsPIC33EP512GM604"}) {
        SCOPED_TRACE(part);
        Opened o(part, [](State& s) { s.CfgWords[4] = 0xFFFF; });
        const bool sosc =
            std::string_view(part).ends_with("06") || std::string_view(part).ends_with("10");
        EXPECT_EQ(o->Items("ComBoxFONSC")[4],
                  sosc ? "100 = Secondary Oscillator (SOSC)" : "100 = Reserved");
        ASSERT_TRUE(o->Pick("ComBoxFONSC", 4));
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[4], 0xFFFC);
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

// The low byte of each register is rebuilt; the upper byte is no bit of the chip's and goes back
// as loaded, so OK alone on the family's defaults changes no word.
TEST(Cfg24EPxx81x, RebuildKeepsTheUpperByte) {
    struct Case {
        size_t word;
        uint16_t loaded, stored;
    };
    const Case cases[] = {
        {0, 0xFFCF, 0xFFCF}, {0, 0x0010, 0x00FC},  // a key bit set: the key reads 11
        {1, 0xFF00, 0xFF78}, {2, 0x0000, 0x0018}, {3, 0xFFA5, 0xFFA5}, {4, 0x1200, 0x12C0},
        {5, 0x0000, 0x00D8}, {6, 0x0003, 0x00CF}, {7, 0xFF5A, 0xFF5A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Opened o("dsPIC33EP512MU810", [&](State& s) { s.CfgWords[c.word] = c.loaded; });
        o.Ok();
        EXPECT_EQ(o.s.CfgWords[c.word], c.stored);
    }
    for (const char* part : {"PIC24EP256GU810", "dsPIC33EP512MC806", "dsPIC33EP256MU814"}) {
        SCOPED_TRACE(part);
        Opened untouched(part);
        const auto defaults = untouched.s.CfgWords;
        untouched.Ok();
        EXPECT_EQ(untouched.s.CfgWords, defaults);
    }
}

// The 64-pin parts have no second I2C, whatever their line.
TEST(Cfg24EPxx81x, SecondI2cPinsOnTheLargerPackagesOnly) {
    for (const auto& [part, shown] :
         {std::pair{"PIC24EP256GU810", true}, std::pair{"dsPIC33EP512MU814", true},
          std::pair{"PIC24EP512GU806", false}, std::pair{"dsPIC33EP256MU806", false},
          std::pair{"dsPIC33EP512MC806", false}, std::pair{"dsPIC33EP512GP806", false}}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(Opened(part).Shown("ComBoxALTI2C2"), shown);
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

// The GS20x parts have no second I2C; only the GS7xx/GS8xx parts have the DAC cross connection
// and the boot sequence and mode registers.
TEST(Cfg33EPxxGSxx, ControlsShowWhereThePartHasTheirBits) {
    struct Case {
        const char* part;
        bool secondI2c, dualBoot;
    };
    for (const Case& c :
         {Case{"dsPIC33EP32GS202", false, false}, Case{"dsPIC33EP32GS504", true, false},
          Case{"dsPIC33EP64GS502", true, true}, Case{"dsPIC33EP64GS506", true, true},
          Case{"dsPIC33EP128GS808", true, true}}) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        EXPECT_EQ(o.Shown("ComBoxALTI2C2"), c.secondI2c);
        for (const char* n : {"ComBoxDBCC", "SpinEditBSEQ", "SpinEditIBSEQ", "ComBoxBTMOD"})
            EXPECT_EQ(o.Shown(n), c.dualBoot) << n;
    }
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
    // BSLIM is FBSLIM bits 12:0.
    EXPECT_EQ(o->Control("SpinEditbslim").spinValue, 0x1FFF);
    EXPECT_EQ(o->Control("SpinEditbslim").spinMax, 0x1FFF);
    EXPECT_FALSE(o->SetSpin("SpinEditBSEQ", 0x1000));
    EXPECT_FALSE(o->SetSpin("SpinEditIBSEQ", 16));
    EXPECT_FALSE(o->SetSpin("SpinEditbslim", 0x2000));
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
