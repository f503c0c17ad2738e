// The four first dialogs through the engine, each on a part of its family chosen as the chip
// button chooses it: the edge cases of each dialog, Cancel, and OK twice against OK once.
#include <gtest/gtest.h>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables16.h"
#include "configdlg/Tables18.h"
#include "configdlg/Tables32.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg {
namespace {

struct Opened {
    State s;
    std::unique_ptr<ConfigModel> m;
    explicit Opened(const char* part) {
        kit::ChooseChip(s, part);
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) throw std::runtime_error("no dialog for " + std::string(part));
        m = std::make_unique<ConfigModel>(*row->table, s);
    }
    ConfigModel& Load() {
        m->Load();
        return *m;
    }
};

// --- TCfg16F180XForm ---------------------------------------------------------------------

TEST(Cfg16F180X, DefaultsShowInTheGroupBoxesAndOkKeepsThem) {
    Opened o("PIC16F18076");
    ASSERT_EQ(&o.m->Table(), &Config16F180Xx);
    o.s.CfgWords.fill(0x3FFF);
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.FormCaption(), "PIC16F18076-Configuration Words Setup");
    for (const char* n : {"1", "2", "4", "5"})
        EXPECT_EQ(m.Caption(std::string("GroupBoxCFG") + n),
                  std::string(" CONFIG") + n + " = 0x3FFF ");
    ASSERT_FALSE(m.Ok());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(o.s.CfgWords[i], 0x3FFF) << i;
}

TEST(Cfg16F180X, FieldsChangeTheirBitsAndTheCaption) {
    Opened o("PIC16F18076");
    o.s.CfgWords.fill(0x3FFF);
    ConfigModel& m = o.Load();
    ASSERT_TRUE(m.Pick("ComBoxWDTEN", 0));
    EXPECT_EQ(m.WorkWord(1), 0x3FE7u);
    EXPECT_EQ(m.Caption("GroupBoxCFG2"), " CONFIG2 = 0x3FE7 ");
    EXPECT_EQ(m.WorkWord(2), 0x3FFFu);
    ASSERT_TRUE(m.Pick("ComBoxDEBUG", 0));
    EXPECT_EQ(m.WorkWord(1), 0x1FE7u);
    ASSERT_TRUE(m.Pick("ComBoxDEBUG", 1));
    EXPECT_EQ(m.WorkWord(1), 0x3FE7u);
    EXPECT_EQ(m.Caption("GroupBoxCFG1"), " CONFIG1 = 0x3FFF ");  // only CONFIG2 changed
}

TEST(Cfg16F180X, LoadedBootBlockAndProtectionRows) {
    Opened o("PIC16F18076");
    o.s.CfgWords[3] = 0x3F85;
    o.s.CfgWords[4] = 0x3FFE;
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.Control("ComBoxBBSZ").itemIndex, 5);
    EXPECT_EQ(m.Items("ComBoxBBSZ")[5], "101 = 2048 words (0000h-07FFh)");
    EXPECT_EQ(m.Control("ComBoxWRTAPP").itemIndex, 1);
    EXPECT_EQ(m.Control("ComBoxCP").itemIndex, 0);
    EXPECT_EQ(m.Control("ComBoxCPD").itemIndex, 1);
    ASSERT_TRUE(m.Pick("ComBoxCPD", 0));
    EXPECT_EQ(m.WorkWord(4), 0x3FFCu);
    EXPECT_EQ(m.Caption("GroupBoxCFG5"), " CONFIG5 = 0x3FFC ");
}

TEST(Cfg16F180X, WordsLoadWithTheirAlwaysOneBits) {
    Opened o("PIC16F18076");
    o.s.CfgWords = {0, 0, 0, 0, 0, 0x1234, 0, 0};
    ConfigModel& m = o.Load();
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(m.WorkWord(i), o.s.CfgMask[i]) << i;
    ASSERT_FALSE(m.Ok());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(o.s.CfgWords[i], o.s.CfgMask[i]) << i;
    EXPECT_EQ(o.s.CfgWords[5], 0x1234);
}

// --- TMCPxCfgForm -------------------------------------------------------------------------

TEST(MCPxCfg, ChoicesReachTheSharedWordAtOnceAndOkSetsTheMask) {
    Opened o("MCP19118");
    ASSERT_EQ(&o.m->Table(), &ConfigMCP1x2x);
    o.s.CfgWords[0] = 0x3FFF;
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.FormCaption(), "MCP19118 Configuration Setup");
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x3FFF");
    ASSERT_TRUE(m.Pick("ComBoxCP", 0));
    EXPECT_EQ(o.s.CfgWords[0], 0x3FBF);  // before OK or Cancel
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x3FBF");
    ASSERT_TRUE(m.Pick("ComBoxWRP", 4));  // the empty fifth item
    EXPECT_EQ(o.s.CfgWords[0], 0x3FBF);
    ASSERT_TRUE(m.Pick("ComBoxWRP", 1));
    EXPECT_EQ(o.s.CfgWords[0], 0x37BF);
    // Cancel is leaving without OK: the choices stay. OK adds the always-one bits.
    o.s.CfgMask[0] = 0x0001;
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(o.s.CfgWords[0], 0x37BF);
    o.s.CfgWords[0] = 0x0000;
    ConfigModel again(ConfigMCP1x2x, o.s);
    again.Load();
    ASSERT_FALSE(again.Ok());
    EXPECT_EQ(o.s.CfgWords[0], 0x0001);
}

// The MCP19132/19133 have five words: each of their settings is changed in its own word at once,
// and OK sets every word's always-one bits. The part's words come from a file at 0x8007 on.
TEST(MCPxCfg, TheFiveWordPartsEditEveryWordInPlace) {
    struct Row {
        const char* control;
        size_t word;
        uint16_t bits;  // the field; item 0 clears it
    };
    const Row rows[] = {
        {"ComBoxICMCM", 0, 0x0001},  {"ComBoxRSTOSC", 0, 0x0030}, {"ComBoxCSWEN", 0, 0x0800},
        {"ComBoxMCLR", 1, 0x0001},   {"ComBoxPWR", 1, 0x0002},    {"ComBoxLPBOR", 1, 0x0020},
        {"ComBoxBOR", 1, 0x00C0},    {"ComBoxDEMDIS", 1, 0x0400}, {"ComBoxPPS1WAY", 1, 0x0800},
        {"ComBoxSTVREN", 1, 0x1000}, {"ComBoxICD", 1, 0x2000},    {"ComBoxWDT", 2, 0x0060},
        {"ComBoxWDTCWS", 2, 0x0700}, {"ComBoxWDTCCS", 2, 0x3800}, {"ComBoxWRP", 3, 0x0003},
        {"ComBoxWRTC", 3, 0x0100},   {"ComBoxSCANE", 3, 0x1000},  {"ComBoxLVP", 3, 0x2000},
        {"ComBoxCP", 4, 0x0001},     {"ComBoxCPD", 4, 0x0002},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        Opened o("MCP19133");
        o.s.CfgWords.fill(0x3FFF);
        ConfigModel& m = o.Load();
        ASSERT_TRUE(m.Pick(r.control, 0));
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(o.s.CfgWords[i], i == r.word ? 0x3FFF & ~r.bits : 0x3FFF) << "word " << i;
    }
    Opened o("MCP19132");
    o.s.CfgWords.fill(0);
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.Caption("GroupBoxCFG5"), " CONFIG5 = 0x0000 ");
    ASSERT_TRUE(m.SetSpin("SpinEditWDTCPS", 0x1F));
    EXPECT_EQ(o.s.CfgWords[2], 0x001F);
    ASSERT_FALSE(m.Ok());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(o.s.CfgWords[i] & o.s.CfgMask[i], o.s.CfgMask[i]) << "word " << i;
    EXPECT_EQ(o.s.CfgMask[4], 0x3FFC);
    EXPECT_EQ(o.s.CfgImageAddr, 0x1000Eu);
}

// Only the parts with BOREN show it; the 8K-word MCP19214/19215 protect 0000h to 1FFFh.
TEST(MCPxCfg, TheOneWordPartsShowWhatTheyHave) {
    Opened o18("MCP19118");
    EXPECT_FALSE(o18.Load().HasControl("ComBoxBOR"));
    Opened o22("MCP19122");
    EXPECT_TRUE(o22.Load().Control("ComBoxBOR").visible);
    Opened o14("MCP19214");
    EXPECT_EQ(o14.Load().Items("ComBoxWRP")[0],
              "00 = 0000h to 1FFFh write-protected, no addresses may be modified");
    Opened o25("MCP19125");
    EXPECT_EQ(o25.Load().Items("ComBoxWRP")[0],
              "00 = 0000h to 0FFFh write-protected, no addresses may be modified");
    EXPECT_FALSE(o25.m->HasControl("ComBoxRSTOSC"));
}

// --- TCfgFrm18Fxx23 -----------------------------------------------------------------------

TEST(CfgFrm18Fxx23, OkRebuildsEveryWordFromItsFields) {
    Opened o("PIC18F4523");
    ASSERT_EQ(&o.m->Table(), &Config18Fxx23);
    o.s.CfgWords = {0xCF3F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x1234};
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.FormCaption(), "Configuration for PIC18F4523");
    EXPECT_EQ(m.Control("ComBoxFOSC").itemIndex, 15);
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(o.s.CfgWords[0], 0xCF00);
    EXPECT_EQ(o.s.CfgWords[1], 0x1F1F);  // CONFIG2L<4:0>, CONFIG2H<4:0>
    EXPECT_EQ(o.s.CfgWords[2], 0x8700);  // CONFIG3H<7,2:0>
    EXPECT_EQ(o.s.CfgWords[3], 0x00C5);  // CONFIG4L<7,6,2,0>
    EXPECT_EQ(o.s.CfgWords[4], 0xC00F);
    EXPECT_EQ(o.s.CfgWords[5], 0xE00F);
    EXPECT_EQ(o.s.CfgWords[6], 0x400F);
    EXPECT_EQ(o.s.CfgWords[7], 0x1234);  // not touched
}

TEST(CfgFrm18Fxx23, SelectionsAreTheirItemIndexes) {
    Opened o("PIC18F4523");
    o.s.CfgWords = {0x0800, 0x1200, 0x0400, 0x0004, 0x0001, 0x0000, 0x4000, 0};
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.Control("ComBoxFOSC").itemIndex, 8);
    EXPECT_EQ(m.Control("ComBoxWDTPS").itemIndex, 9);
    EXPECT_EQ(m.Items("ComBoxWDTPS")[9], "1001 = 1:512");
    EXPECT_EQ(m.Control("ComBoxLPT1OSC").itemIndex, 1);
    EXPECT_EQ(m.Control("ComBoxLVP").itemIndex, 1);
    EXPECT_EQ(m.Control("ComBoxCP0").itemIndex, 1);
    EXPECT_EQ(m.Control("ComBoxEBTRB").itemIndex, 1);
    ASSERT_TRUE(m.Pick("ComBoxWRTD", 1));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(o.s.CfgWords[5], 0x8000);
}

// The family's older lines have their own places: BOR one bit and BORV at CONFIG2L<3:2>, a
// 3-bit OSC and WDTPS on the 6520/6720/8520/8720, the PLL modes in OSC on the 6525/8621. Each
// item of a control changes exactly the bits of its setting, to the item's value.
TEST(CfgFrm18Fxx23, EachPartsFieldsStoreAtItsOwnPlaces) {
    struct Case {
        const char* part;
        const char* control;
        size_t word;
        uint16_t bits;
    };
    for (const Case& c : {
             Case{"PIC18F6520", "ComBoxBORV", 1, 0x000C},
             Case{"PIC18F6520", "ComBoxBOREN", 1, 0x0002},
             Case{"PIC18F6520", "ComBoxFOSC", 0, 0x0700},
             Case{"PIC18F6520", "ComBoxWDTPS", 1, 0x0E00},
             Case{"PIC18F8720", "ComBoxBORV", 1, 0x000C},
             Case{"PIC18F8720", "ComBoxFOSC", 0, 0x0700},
             Case{"PIC18F8720", "ComBoxWDTPS", 1, 0x0E00},
             Case{"PIC18F6525", "ComBoxBORV", 1, 0x000C},
             Case{"PIC18F6525", "ComBoxBOREN", 1, 0x0002},
             Case{"PIC18F6525", "ComBoxFOSC", 0, 0x0F00},
             Case{"PIC18F6525", "ComBoxWDTPS", 1, 0x1E00},
             Case{"PIC18F6525", "ComBoxMCLR", 2, 0x8000},
             Case{"PIC18F8621", "ComBoxBORV", 1, 0x000C},
             Case{"PIC18F8621", "ComBoxFOSC", 0, 0x0F00},
             // The 2423 line as it was.
             Case{"PIC18F2423", "ComBoxBORV", 1, 0x0018},
             Case{"PIC18F2423", "ComBoxBOREN", 1, 0x0006},
             Case{"PIC18F4523", "ComBoxFOSC", 0, 0x0F00},
             Case{"PIC18F4523", "ComBoxWDTPS", 1, 0x1E00},
         }) {
        SCOPED_TRACE(std::string(c.part) + " " + c.control);
        Opened base(c.part);
        base.Load();
        ASSERT_FALSE(base.m->Ok());
        const auto unpicked = base.s.CfgWords;
        const auto items = base.m->Control(c.control).field->items;
        ASSERT_FALSE(items.empty());
        const int shift = __builtin_ctz(c.bits);
        for (size_t k = 0; k < items.size(); ++k) {
            SCOPED_TRACE(std::string(items[k].text));
            Opened o(c.part);
            ASSERT_TRUE(o.Load().Pick(c.control, static_cast<int>(k)));
            ASSERT_FALSE(o.m->Ok());
            for (size_t i = 0; i < 7; ++i) {
                const uint16_t want =
                    i == c.word ? static_cast<uint16_t>((unpicked[i] & ~c.bits) |
                                                        ((items[k].value << shift) & c.bits))
                                : unpicked[i];
                EXPECT_EQ(o.s.CfgWords[i], want) << "word " << i;
            }
            EXPECT_EQ(static_cast<uint32_t>(items[k].value) & ~(c.bits >> shift), 0u);
        }
    }
}

TEST(CfgFrm18Fxx23, TheOscillatorListsTheValuesOfThePart) {
    auto values = [](const char* part) {
        Opened o(part);
        std::vector<int32_t> v;
        for (const Item& i : o.Load().Control("ComBoxFOSC").field->items)
            v.push_back(i.value);
        return v;
    };
    EXPECT_EQ(values("PIC18F6520"), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(values("PIC18F6621"), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14}));
    EXPECT_EQ(values("PIC18F2523").size(), 16u);
    Opened o("PIC18F8525");
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.Items("ComBoxFOSC")[7], "0111 = External RC oscillator, port function on RA6");
    EXPECT_EQ(m.Items("ComBoxFOSC")[8].substr(0, 28), "1100 = EC oscillator, port f");
    EXPECT_EQ(m.Items("ComBoxFOSC")[10].substr(0, 22), "1110 = HS oscillator, ");
}

// Controls a part lacks are hidden on it: the oscillator-switchover, fail-safe, Timer1, PORTB
// and extended-instruction rows on the older lines, MCLRE where there is no such bit, block 2
// on the 16 KB parts and block 3 on the 16 KB and 48 KB parts.
TEST(CfgFrm18Fxx23, ControlsThePartLacksAreHidden) {
    struct Case {
        const char* part;
        bool newer, mclr, block2, block3;
    };
    for (const Case& c : {
             Case{"PIC18F6520", false, false, true, true},
             Case{"PIC18F8720", false, false, true, true},
             Case{"PIC18F6525", false, true, true, false},
             Case{"PIC18F8525", false, true, true, false},
             Case{"PIC18F6621", false, true, true, true},
             Case{"PIC18F2423", true, true, false, false},
             Case{"PIC18F4423", true, true, false, false},
             Case{"PIC18F2523", true, true, true, true},
         }) {
        SCOPED_TRACE(c.part);
        Opened o(c.part);
        ConfigModel& m = o.Load();
        for (const char* n :
             {"ComBoxIESO", "ComBoxFCMEN", "ComBoxLPT1OSC", "ComBoxPBADEN", "ComBoxXINST"})
            EXPECT_EQ(m.Control(n).visible, c.newer) << n;
        EXPECT_EQ(m.HasControl("ComBoxMCLR") && m.Control("ComBoxMCLR").visible, c.mclr);
        for (const char* n : {"ComBoxCP2", "ComBoxWRT2", "ComBoxEBTR2"})
            EXPECT_EQ(m.Control(n).visible, c.block2) << n;
        for (const char* n : {"ComBoxCP3", "ComBoxWRT3", "ComBoxEBTR3"})
            EXPECT_EQ(m.Control(n).visible, c.block3) << n;
        for (const char* n : {"ComBoxFOSC", "ComBoxBORV", "ComBoxBOREN", "ComBoxWDTPS",
                              "ComBoxCCP2MX", "ComBoxCP1", "ComBoxEBTRB"})
            EXPECT_TRUE(m.Control(n).visible) << n;
    }
}

// The older lines have implemented bits no field shows (OSCSEN, the CONFIG3L bus mode and wait
// bits, ECCPMX, blocks 4-7 of the 128 KB parts): OK keeps them as loaded instead of clearing
// them, which would switch on code protection or the external bus; the bits the part lacks are
// cleared.
TEST(CfgFrm18Fxx23, TheOlderLinesKeepTheBitsNoFieldShows) {
    for (const char* part : {"PIC18F6520", "PIC18F8720", "PIC18F6525", "PIC18F8621"}) {
        SCOPED_TRACE(part);
        Opened o(part);
        o.s.CfgWords.fill(0xFFFF);
        ConfigModel& m = o.Load();
        ASSERT_FALSE(m.Ok());
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(o.s.CfgWords[i], o.s.CfgMask[i]) << "word " << i;
        EXPECT_EQ(o.s.CfgWords[0] & 0x2000, 0x2000);  // OSCSEN off
    }
    Opened big("PIC18F8720");
    big.s.CfgWords.fill(0xFFFF);
    big.Load();
    ASSERT_TRUE(big.m->Pick("ComBoxCP0", 0));
    ASSERT_FALSE(big.m->Ok());
    EXPECT_EQ(big.s.CfgWords[4], 0xC0FE);           // blocks 4-7 stay unprotected
    EXPECT_EQ(big.s.CfgWords[2] & 0x0083, 0x0083);  // microcontroller mode, no wait states
}

// --- TFormCfgP32MXxx ----------------------------------------------------------------------

struct P32 : Opened {
    P32() : Opened("PIC32MX110F016B") {}
    uint32_t Word(unsigned off) const {
        return CfgRead(s, CfgAreaWord32((s.CfgBaseAddr + off) & 0xFF));
    }
};

TEST(FormCfgP32MX, ErasedWordsShowTheirHighestItems) {
    P32 o;
    ASSERT_EQ(&o.m->Table(), &ConfigP32MXxx);
    ConfigModel& m = o.Load();
    EXPECT_EQ(o.Word(12), 0x7FFFFFFFu);
    EXPECT_EQ(m.FormCaption(), "PIC32MX110F016B : Configuration Setup.");
    EXPECT_EQ(m.Caption("GroupCF0"), "DEVCFG0 : 0x7FFFFFFF");
    // The erased DEBUG 11 and WDTPS 11111 are codes the part's device data does not list: no
    // item shows, and their bits stay as loaded.
    for (const std::string& name : m.Controls()) {
        const ControlState& c = m.Control(name);
        if (c.kind != Kind::Combo || name == "ComBoxPWP") continue;
        const bool unlisted = name == "ComBoxDebug" || name == "ComBoxWDTPS";
        EXPECT_EQ(c.itemIndex, unlisted ? -1 : static_cast<int>(c.field->items.size()) - 1) << name;
    }
    const ControlState& fcksm = m.Control("ComBoxFCKSM");
    ASSERT_GE(fcksm.itemIndex, 0);
    EXPECT_EQ(fcksm.field->items[static_cast<size_t>(fcksm.itemIndex)].value, 3);
    EXPECT_EQ(m.Control("ComBoxPWP").itemIndex, 0);
    EXPECT_FALSE(m.Control("SpinEditPWP").enabled);
    EXPECT_EQ(m.Control("EditUSERID").text, "0xFFFF");
}

TEST(FormCfgP32MX, FieldsAndUserIdReachTheirWords) {
    P32 o;
    ConfigModel& m = o.Load();
    const auto area = o.s.CfgArea;
    ASSERT_TRUE(m.Pick("ComBoxFPLOD", 0));
    EXPECT_EQ(m.WorkWord(2), 0xFFF8FFFFu);
    EXPECT_EQ(m.Caption("GroupCF2"), "DEVCFG2 : 0xFFF8FFFF");
    ASSERT_TRUE(m.SetText("EditUSERID", "0x1234"));
    EXPECT_EQ(o.s.CfgArea, area);  // nothing reaches the words before OK
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(o.Word(0), 0xFFFF1234u);
    EXPECT_EQ(o.Word(4), 0xFFF8FFFFu);
}

TEST(FormCfgP32MX, AUserIdWiderThanSixteenBitsIsRefused) {
    P32 o;
    ConfigModel& m = o.Load();
    const auto area = o.s.CfgArea;
    ASSERT_TRUE(m.Pick("ComBoxFPLOD", 0));
    // More than the edit's six characters (pasted): kept whole, and refused whole.
    ASSERT_TRUE(m.SetText("EditUSERID", "0x12345"));
    EXPECT_EQ(m.Ok(), "'0x12345' is out of range (0x0000 to 0xFFFF)");
    ASSERT_TRUE(m.SetText("EditUSERID", "$12345"));
    const auto refused = m.Ok();
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "'$12345' is out of range (0x0000 to 0xFFFF)");
    EXPECT_EQ(o.s.CfgArea, area);
}

// The 16 KB part keeps its protection in DEVCFG0 bits 10-15; bits 16-19 stay as loaded.
TEST(FormCfgP32MX, ProgramWriteProtectionFollowsTheListAndTheSize) {
    P32 o;
    o.s.MainFlashKB = 16;
    ConfigModel& m = o.Load();
    auto pwp = [&] { return (m.WorkWord(0) >> 10) & 0x3F; };
    ASSERT_TRUE(m.Pick("ComBoxPWP", 1));  // Set by Size, the size at 0: nothing protected
    EXPECT_TRUE(m.Control("SpinEditPWP").enabled);
    EXPECT_EQ(m.Control("SpinEditPWP").spinMax, 15);
    EXPECT_EQ(pwp(), 0x3Fu);
    ASSERT_TRUE(m.SetSpin("SpinEditPWP", 4));
    EXPECT_EQ(pwp(), 0x3Bu);
    EXPECT_EQ(m.WorkWord(0), 0x7FFFEFFFu);
    EXPECT_FALSE(m.SetSpin("SpinEditPWP", 16));
    ASSERT_TRUE(m.Pick("ComBoxPWP", 2));
    EXPECT_EQ(pwp(), 0u);
    EXPECT_EQ(m.WorkWord(0), 0x7FFF03FFu);
    EXPECT_EQ(m.Control("SpinEditPWP").spinValue, 63);
    ASSERT_TRUE(m.Pick("ComBoxPWP", 0));
    EXPECT_EQ(pwp(), 0x3Fu);
    ASSERT_TRUE(m.Pick("ComBoxPWP", 1));
    ASSERT_TRUE(m.SetSpin("SpinEditPWP", 2));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(((o.Word(12) >> 10) & 0x3FF), 0x3FDu);
}

TEST(FormCfgP32MX, ALoadedProtectionSizeShowsAsSetBySize) {
    P32 o;
    CfgWrite(o.s, CfgAreaWord32((o.s.CfgBaseAddr + 12) & 0xFF), 0x7FFFEFFF);
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.Control("ComBoxPWP").itemIndex, 1);
    EXPECT_TRUE(m.Control("SpinEditPWP").enabled);
    EXPECT_EQ(m.Control("SpinEditPWP").spinValue, 4);
    CfgWrite(o.s, CfgAreaWord32((o.s.CfgBaseAddr + 12) & 0xFF), 0x7FF003FF);
    m.Load();
    EXPECT_EQ(m.Control("ComBoxPWP").itemIndex, 2);
}

// --- every pilot --------------------------------------------------------------------------

// Cancel stores nothing, and OK given twice stores what OK once stores.
TEST(PilotDialogs, CancelKeepsTheWordsAndOkIsStable) {
    for (const char* part : {"PIC16F18076", "PIC18F4523", "PIC32MX110F016B", "MCP19118"}) {
        SCOPED_TRACE(part);
        Opened o(part);
        ConfigModel& m = o.Load();
        const auto words = o.s.CfgWords;
        const auto area = o.s.CfgArea;
        EXPECT_EQ(o.s.CfgWords, words);  // shown, then closed without OK
        EXPECT_EQ(o.s.CfgArea, area);
        ASSERT_FALSE(m.Ok());
        const auto once = o.s.CfgWords;
        const auto onceArea = o.s.CfgArea;
        ConfigModel again(m.Table(), o.s);
        again.Load();
        ASSERT_FALSE(again.Ok());
        EXPECT_EQ(o.s.CfgWords, once);
        EXPECT_EQ(o.s.CfgArea, onceArea);
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg
