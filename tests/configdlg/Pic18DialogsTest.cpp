// The PIC18 configuration dialogs through the engine, each on parts chosen as the chip button
// chooses them: every kind opens its own dialog, Cancel stores nothing and OK twice stores what
// OK once stores; every item text names the bits of the value it stores; and each dialog's own
// rules (load and store, captions, rows by part, the package group, the CRC values, the byte
// edits).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <memory>

#include "ItemText.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables18.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg {
namespace {

// A part chosen from the catalogue with its family defaults, `before` changing the state the
// dialog is then opened on.
struct Dialog {
    State s;
    std::unique_ptr<ConfigModel> m;
    explicit Dialog(const char* part, const std::function<void(State&)>& before = {}) {
        kit::ChooseChip(s, part);
        if (before) before(s);
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) throw std::runtime_error(std::string("no dialog for ") + part);
        m = std::make_unique<ConfigModel>(*row->table, s);
        m->Load();
    }
    ConfigModel& operator*() { return *m; }
    ConfigModel* operator->() { return m.get(); }
    int Item(const char* control) const { return m->Control(control).itemIndex; }
    bool Shown(const char* control) const {
        return m->HasControl(control) && m->Control(control).visible;
    }
    // Picks the item that stores `value`.
    void Set(const char* control, int32_t value) {
        const auto items = m->Control(control).field->items;
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k].value == value) {
                ASSERT_TRUE(m->Pick(control, static_cast<int>(k))) << control;
                return;
            }
        ADD_FAILURE() << control << " has no item for " << value;
    }
};

// --- every dialog -------------------------------------------------------------------------

struct KindCase {
    const char* part;
    const DialogTable* table;
    std::function<void(State&)> before = {};
};

const std::vector<KindCase>& EveryKind() {
    static const std::vector<KindCase> cases = {
        {"PIC18F2331", &Config18Fxx31},
        {"PIC18F4331", &Config18Fxx31},
        {"PIC18F25K80", &Config18FxxK80},
        {"PIC18LF66K80", &Config18FxxK80},
        {"PIC18F4523", &Config18Fxx23},
        {"PIC18F45K22", &Config18F2x4xK22},
        {"PIC18F65K22", &Config18F6x8xKxx},
        {"PIC18F87K90", &Config18F6x8xKxx},
        {"PIC18F452", &Config18Fxx2xx8},
        {"PIC18F458", &Config18Fxx2xx8},
        {"PIC18F2455", &Config18F2xx4xx},
        {"PIC18F4450", &Config18F2xx4xx},
        {"PIC18F2580", &Config18F2xx4xx},
        {"PIC18F4685", &Config18F2xx4xx},
        {"PIC18F2520", &Config18F2xx4xx},
        {"PIC18F97J60", &Config18Fx6J6x},
        {"PIC18(L)F26J53", &Config18F2x4xJxx},
        {"PIC18(L)F44J10", &Config18F2x4xJxx},
        {"PIC18F63J11", &Config18F6x8xJxx},
        {"PIC18F87J50", &Config18F6x8xJxx},
        {"PIC18F14K50", &Config18F1xK50},
        {"PIC18F14K22", &Config18F1xK50},
        {"PIC18F45K50", &Config18F1xK50},
        {"PIC18F23K20", &Config18F2xK20},
        {"PIC18F46K20", &Config18F2xK20},
        {"PIC18F27K40", &Config18F2xK40},
        {"PIC18LF65K40", &Config18F2xK40},
        {"PIC18F26K83", &Config18F2xK83},
        {"PIC18F57K42", &Config18F2xK42},
        {"PIC18LF24K42", &Config18F2xK42},
        {"PIC18F47Q10", &Config18FxxQ10},
        {"PIC18F47Q84", &Config18F2xQxx},
        {"PIC18F47Q43", &Config18F2xQxx},
        {"PIC18F16Q40", &Config18F2xQxx},
        {"PIC18F452", &Config18Fxxxx, [](State& s) { s.ChipFamily = 0x8E; }},
    };
    return cases;
}

TEST(Pic18Dialogs, EveryKindOpensItsDialogCancelKeepsAndOkIsStable) {
    for (const KindCase& c : EveryKind()) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part, c.before);
        EXPECT_EQ(&d->Table(), c.table) << d->Table().formClass;
        EXPECT_NE(d->FormCaption().find(d.s.ChipName), std::string::npos);
        const State shown = d.s;  // shown, then closed without OK
        EXPECT_EQ(d.s.CfgWords, shown.CfgWords);
        EXPECT_EQ(d.s.CfgMask, shown.CfgMask);
        EXPECT_EQ(d.s.CfgArea, shown.CfgArea);
        ASSERT_FALSE(d->Ok());
        const auto words = d.s.CfgWords;
        const auto masks = d.s.CfgMask;
        const auto area = d.s.CfgArea;
        ConfigModel again(d->Table(), d.s);
        again.Load();
        ASSERT_FALSE(again.Ok());
        EXPECT_EQ(d.s.CfgWords, words);
        EXPECT_EQ(d.s.CfgMask, masks);
        EXPECT_EQ(d.s.CfgArea, area);
    }
}

// An item's text begins with its value's bits ('x' for either) and then its meaning; a text that
// names another value is caught here.
bool TextNamesValue(std::string_view text, int32_t value, unsigned width) {
    size_t n = 0;
    while (n < text.size() && (text[n] == '0' || text[n] == '1' || text[n] == 'x'))
        ++n;
    if (n != width) return false;
    for (size_t i = 0; i < n; ++i) {
        const int bit = (value >> (width - 1 - i)) & 1;
        if (text[i] != 'x' && text[i] - '0' != bit) return false;
    }
    const std::string_view rest = text.substr(n);
    return (rest.starts_with(" =") || rest.starts_with(" :")) && rest.size() > 3;
}

TEST(Pic18Dialogs, EveryItemTextNamesTheValueItStores) {
    for (const DispatchRow& row : DispatchRows18()) {
        ASSERT_TRUE(row.table) << row.form;
        for (const Field& f : row.table->fields) {
            if (f.kind != Kind::Combo) continue;
            SCOPED_TRACE(std::string(row.form) + " " + std::string(f.name));
            EXPECT_FALSE(f.items.empty());
            for (const Item& i : f.items) {
                if (i.value == kNoValue) {
                    EXPECT_TRUE(i.text.empty());
                    continue;
                }
                EXPECT_TRUE(TextNamesValue(i.text, i.value, f.width)) << i.text;
            }
        }
    }
}

// --- K40, K83 and Q10 ---------------------------------------------------------------------

TEST(Pic18K40K83Q10, MaskedDialogsWriteBackWhatTheMasksLeaveAndQ10KeepsEveryBit) {
    for (const char* part : {"PIC18F26K83", "PIC18F27K40", "PIC18F47Q10"}) {
        SCOPED_TRACE(part);
        Dialog d(part, [](State& s) {
            s.CfgWords = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFE, 0xFFFF, 0x1234, 0x5678};
        });
        const auto masks = d.s.CfgMask;
        const bool masked = &d->Table() != &Config18FxxQ10;
        ASSERT_FALSE(d->Ok());
        for (size_t i = 0; i < 6; ++i) {
            const uint16_t loaded = i == 4 ? 0xFFFE : 0xFFFF;
            EXPECT_EQ(d.s.CfgWords[i], masked ? loaded & masks[i] : loaded) << i;
        }
        EXPECT_EQ(d.s.CfgWords[6], 0x1234);  // not written
        EXPECT_EQ(d.s.CfgWords[7], 0x5678);
    }
}

TEST(Pic18K40K83Q10, WrtdSitsBesideWrtbWhereverTheDialogHasIt) {
    struct Case {
        const char* part;
        uint16_t wrtb;
    };
    for (const Case c : {Case{"PIC18F27K40", 0x0200}, Case{"PIC18F26K83", 0x0100}}) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part, [](State& s) {
            s.CfgWords[3] = 0x0000;
            s.CfgMask[3] = 0xFFFF;
        });
        EXPECT_EQ(d.Item("ComBoxWRTB"), 0);
        ASSERT_TRUE(d->Pick("ComBoxWRTD", 1));
        EXPECT_EQ(d->WorkWord(3), 0x0400u);
        EXPECT_EQ(d->WorkWord(3) & c.wrtb, 0u);
    }
}

TEST(Pic18K40K83Q10, Q10WatchdogWordShowsEveryFieldAndItsBytes) {
    Dialog d("PIC18F47Q10", [](State& s) { s.CfgWords[2] = 0x3F7F; });
    // The erased clock select shows its own item (the list maps every value).
    EXPECT_EQ(d.Item("ComBoxWDTCCS"), 7);
    EXPECT_EQ(d->Items("ComBoxWDTCCS")[7], "111 = Software control");
    EXPECT_EQ(d->Control("SpinEditWDTCWS").spinValue, 7);
    EXPECT_EQ(d->Control("SpinEditWDTCPS").spinValue, 31);
    EXPECT_EQ(d->Caption("GroupBoxCFG3L"), " CONFIG3L = 0x007F ");
    EXPECT_EQ(d->Caption("GroupBoxCFG3H"), " CONFIG3H = 0x003F ");
    d.Set("ComBoxWDTCCS", 4);
    EXPECT_EQ(d->WorkWord(2), 0x277Fu);
    d.Set("ComBoxWDTCCS", 2);
    EXPECT_EQ(d->WorkWord(2), 0x177Fu);
    ASSERT_TRUE(d->SetSpin("SpinEditWDTCWS", 2));
    EXPECT_EQ(d->WorkWord(2), 0x127Fu);
    EXPECT_EQ(d->Caption("GroupBoxCFG3H"), " CONFIG3H = 0x0012 ");
    EXPECT_FALSE(d->SetSpin("SpinEditWDTCWS", 8));
    ASSERT_TRUE(d->SetSpin("SpinEditWDTCPS", 3));
    EXPECT_EQ(d->WorkWord(2), 0x1263u);
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[2], 0x1263);
}

TEST(Pic18K40K83Q10, CaptionsShowEachByteInItsOwnFormat) {
    Dialog k40("PIC18F27K40", [](State& s) {
        s.CfgWords[0] = 0x2977;
        s.CfgWords[1] = 0xBFE3;
        s.CfgMask[0] = s.CfgMask[1] = 0xFFFF;
    });
    EXPECT_EQ(k40->Caption("GroupBoxCFG2L"), " CONFIG2L = 0xE3 ");
    EXPECT_EQ(k40->Caption("GroupBoxCFG2H"), " CONFIG2H = 0xBF ");
    EXPECT_EQ(k40->Caption("GroupBoxCFG1L"), " CONFIG1L = 0x0077 ");
    EXPECT_EQ(k40->Caption("GroupBoxCFG1H"), " CONFIG1H = 0x0029 ");
    Dialog q10("PIC18F47Q10", [](State& s) { s.CfgWords[1] = 0xBFE3; });
    EXPECT_EQ(q10->Caption("GroupBoxCFG2L"), " CONFIG2L = 0x00E3 ");
    ASSERT_TRUE(q10->Pick("ComBoxXINST", 0));
    EXPECT_EQ(q10->Caption("GroupBoxCFG2H"), " CONFIG2H = 0x003F ");
    EXPECT_EQ(q10->Caption("GroupBoxCFG2L"), " CONFIG2L = 0x00E3 ");
}

TEST(Pic18K40K83Q10, Q10ProtectionBitsLieOnTabsThatOpenOnTheLast) {
    Dialog d("PIC18F47Q10", [](State& s) {
        s.CfgWords[3] = 0xFF00;
        s.CfgWords[5] = 0x00FF;
    });
    for (int k = 1; k <= 8; ++k) {
        const std::string wrt = "ComboBoxWRT" + std::to_string(k);
        const std::string ebtr = "ComboBoxEBTR" + std::to_string(k);
        EXPECT_EQ(d->Control(wrt).itemIndex, 0) << wrt;
        EXPECT_EQ(d->Control(ebtr).itemIndex, 1) << ebtr;
    }
    ASSERT_TRUE(d->Pick("ComboBoxWRT8", 1));
    EXPECT_EQ(d->WorkWord(3), 0xFF80u);
    ASSERT_TRUE(d->Pick("ComboBoxEBTR1", 0));
    EXPECT_EQ(d->WorkWord(5), 0x00FEu);
    const auto& tabs = d->Table().tabs;
    ASSERT_EQ(tabs.size(), 16u);
    EXPECT_TRUE(tabs[7].opens);
    EXPECT_TRUE(tabs[15].opens);
    EXPECT_EQ(tabs[7].pageControl, "pgc1");
    EXPECT_EQ(d->Table().groups[static_cast<size_t>(tabs[15].inGroup)].name, "GroupBoxCFG6L");
}

// Block k of the Q10 is WRTk and EBTRk, on its label and on its tab.
TEST(Pic18K40K83Q10, Q10BlocksAreNamedFromZero) {
    Dialog d("PIC18F47Q10");
    for (int k = 0; k < 8; ++k) {
        const std::string wrt = "ComboBoxWRT" + std::to_string(k + 1);
        const std::string ebtr = "ComboBoxEBTR" + std::to_string(k + 1);
        EXPECT_EQ(d->Control(wrt).field->label, "WRT" + std::to_string(k) + ":");
        EXPECT_EQ(d->Control(ebtr).field->label, "EBTR" + std::to_string(k) + ":");
        EXPECT_NE(d->Control(wrt).field->items[0].text.find("Block " + std::to_string(k)),
                  std::string_view::npos);
        EXPECT_EQ(d->Table().tabs[static_cast<size_t>(k)].caption, "WRT" + std::to_string(k));
        EXPECT_EQ(d->Table().tabs[static_cast<size_t>(k) + 8].caption, "EBTR" + std::to_string(k));
    }
}

// What the chip gets for a value, part by part, as the device data gives it: the external
// oscillator's frequency bands, the brown-out levels, the watchdog clock, the boot block sizes.
TEST(Pic18K40K83Q10, ItemsNameWhatThePartGets) {
    struct Case {
        const char* part;
        const char* control;
        int32_t value;
        const char* text;  // "" when the part offers no such item
    };
    const Case cases[] = {
        {"PIC18F27K40", "ComBoxFOSC", 1,
         "001 = XT (crystal oscillator) above 100 kHz, below 8 MHz"},
        {"PIC18F27K40", "ComBoxFOSC", 2, "010 = HS (crystal oscillator) above 8 MHz"},
        {"PIC18F27K40", "ComBoxFOSC", 5, "101 = ECL (external clock) below 100 kHz"},
        {"PIC18F27K40", "ComBoxFOSC", 6, "110 = ECM (external clock) for 500 kHz to 8 MHz"},
        {"PIC18F57K42", "ComBoxFOSC", 1,
         "001 = XT (crystal oscillator) above 100 kHz, below 8 MHz"},
        {"PIC18F26K83", "ComBoxFOSC", 2, "010 = HS (crystal oscillator) above 8 MHz"},
        {"PIC18F47Q10", "ComBoxFEXTOSC", 5, "101 = ECL (external clock) below 100 kHz"},
        {"PIC18F47Q43", "ComBoxFEXTOSC", 1,
         "001 = XT (crystal oscillator) above 100 kHz, below 8 MHz"},
        {"PIC18F16Q40", "ComBoxFEXTOSC", 2, "010 = HS (crystal oscillator) above 8 MHz"},
        {"PIC18F27K40", "ComBoxBORV", 3, "11 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
        {"PIC18F57K42", "ComBoxBORV", 0, "00 = Brown-out Reset Voltage (VBOR) set to 2.8V"},
        {"PIC18F26K83", "ComBoxBORV", 0, "00 = Brown-out Reset Voltage (VBOR) set to 2.8V"},
        // The LF parts of the K40 and K42 lines reach down to 1.90V, those of the K83 do not.
        {"PIC18LF27K40", "ComBoxBORV", 3, "11 = Brown-out Reset Voltage (VBOR) set to 1.90V"},
        {"PIC18LF26K42", "ComBoxBORV", 3, "11 = Brown-out Reset Voltage (VBOR) set to 1.90V"},
        {"PIC18LF26K83", "ComBoxBORV", 3, "11 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
        {"PIC18F26Q10", "ComBoxBORV", 3, "11 = Brown-out Reset Voltage (VBOR) set to 1.90V"},
        {"PIC18F47Q10", "ComBoxBORV", 3, "11 = Brown-out Reset Voltage (VBOR) set to 1.90V"},
        {"PIC18F47Q43", "ComBoxBORV", 0, "00 = Brown-out Reset Voltage (VBOR) is set to 2.8V"},
        {"PIC18F47Q84", "ComBoxWDTCCS", 2, "010 = WDT reference clock is the SOSC"},
        {"PIC18F16Q40", "ComBoxWDTCCS", 2, "010 = WDT reference clock is the SOSC"},
        {"PIC18F27K40", "ComBoxWDTCCS", 2, "010 = Reserved (default to LFINTOSC)"},
        // A part offers the boot block sizes up to half of its program memory.
        {"PIC18F24K42", "ComBoxBBSIZE", 4, "100 = Boot Block size is 4096 words"},
        {"PIC18F24K42", "ComBoxBBSIZE", 3, ""},
        {"PIC18F57K42", "ComBoxBBSIZE", 1, "001 = Boot Block size is 32768 words"},
        {"PIC18F57K42", "ComBoxBBSIZE", 0, ""},
        {"PIC18F25K83", "ComBoxBBSZ", 3, "011 = Boot Block size is 8192 words"},
        {"PIC18F25K83", "ComBoxBBSZ", 2, ""},
        {"PIC18F26K83", "ComBoxBBSZ", 2, "010 = Boot Block size is 16384 words"},
        {"PIC18F04Q40", "ComBoxBBSIZE", 3, ""},
        {"PIC18F16Q40", "ComBoxBBSIZE", 2, "010 = Boot Block size is 16384 words"},
        {"PIC18F47Q43", "ComBoxBBSIZE", 1, "001 = Boot Block size is 32768 words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.control);
        Dialog d(c.part);
        EXPECT_EQ(ItemText(*d.m, c.control, c.value), c.text) << "value " << c.value;
    }
}

// The K40 shows the write-protect and table-read blocks its memory has: two, four or eight.
TEST(Pic18K40K83Q10, K40ShowsTheBlocksOfItsMemory) {
    for (const auto& [part, blocks] : {std::pair{"PIC18F24K40", 2}, std::pair{"PIC18F45K40", 4},
                                       std::pair{"PIC18LF26K40", 4}, std::pair{"PIC18F47K40", 8}}) {
        SCOPED_TRACE(part);
        Dialog d(part);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(d.Shown(("ComBoxWRT" + std::to_string(k)).c_str()), k < blocks) << k;
            EXPECT_EQ(d.Shown(("ComBoxEBTR" + std::to_string(k)).c_str()), k < blocks) << k;
        }
    }
}

// --- Q-series bytes -----------------------------------------------------------------------

uint32_t AreaWord(const State& s, uint8_t at) {
    return CfgRead(s, CfgAreaWord32(at));
}

TEST(Pic18Qxx, Q40KeepsTheProtectionByteAllOnesButItsCodeBit) {
    Dialog d("PIC18F16Q40", [](State& s) {
        s.CfgArea[8] = 0x00;
        s.CfgArea[88] = 0x01;
    });
    EXPECT_EQ(d->WorkWord(8), 0xFEu);
    EXPECT_EQ(d.Item("ComBoxCPQ4"), 0);
    EXPECT_EQ(d->Caption("GroupBoxQ40"), " CONFIG9 = 0xFE ");
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgArea[8], 0xFE);
    Dialog again("PIC18F16Q40", [](State& s) {
        s.CfgArea[8] = 0x00;
        s.CfgArea[88] = 0x01;
    });
    ASSERT_TRUE(again->Pick("ComBoxCPQ4", 1));
    EXPECT_EQ(again->Caption("GroupBoxQ40"), " CONFIG9 = 0xFF ");
    ASSERT_FALSE(again->Ok());
    EXPECT_EQ(again.s.CfgArea[8], 0xFF);
}

TEST(Pic18Qxx, EachKindWritesItsOwnBytesOrdWithTheUnimplementedBits) {
    struct Case {
        const char* part;
        size_t written;  // CONFIG1 .. CONFIGn
        bool crc;
    };
    for (const Case c : {Case{"PIC18F47Q84", 11, true}, Case{"PIC18F47Q43", 10, false},
                         Case{"PIC18F16Q40", 9, false}}) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part, [](State& s) {
            for (uint8_t i = 0; i < 35; ++i)
                s.CfgArea[i] = 0x00;
        });
        const auto before = d.s.CfgArea;
        ASSERT_FALSE(d->Ok());
        for (size_t i = 0; i < 11; ++i) {
            uint8_t expected = i < c.written ? static_cast<uint8_t>(~before[80 + i]) : 0;
            if (i == 8 && c.written == 9) expected = 0xFE | expected;  // Q40's CONFIG9
            EXPECT_EQ(d.s.CfgArea[i], expected) << "CONFIG" << i + 1;
        }
        for (size_t i = 11; i < 35; ++i)
            EXPECT_EQ(d.s.CfgArea[i], 0) << i;  // the CRC values as they were
        EXPECT_EQ(d->HasControl("EditCrcBTP"), c.crc);
        EXPECT_EQ(d->TabVisible(3), c.crc);
    }
}

TEST(Pic18Qxx, KindsShowTheirOwnGroupsRowsAndTabCaptions) {
    struct Case {
        const char* part;
        const char* c2;
        const char* c3;
        bool cfg9, cfg10, cfg11, q40, jtag, fcmenp;
    };
    const Case cases[] = {
        {"PIC18F47Q84", "Config 4/7,10", "Config 8/9,11", true, true, true, false, true, true},
        {"PIC18F47Q43", "Config 4/7,10", "Config 8", false, true, false, false, false, false},
        {"PIC18F16Q40", "Config 4/7", "Config 8/9", false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part);
        EXPECT_EQ(d->Caption("TabSheetC1"), "Config 1-3");
        EXPECT_EQ(d->Caption("TabSheetC2"), c.c2);
        EXPECT_EQ(d->Caption("TabSheetC3"), c.c3);
        const auto& groups = d->Table().groups;
        auto visible = [&](std::string_view name) {
            for (size_t g = 0; g < groups.size(); ++g)
                if (groups[g].name == name) return d->GroupVisible(g);
            ADD_FAILURE() << "no group " << name;
            return false;
        };
        EXPECT_EQ(visible("GroupBoxCFG9"), c.cfg9);
        EXPECT_EQ(visible("GroupBoxCFG10"), c.cfg10);
        EXPECT_EQ(visible("GroupBoxCFG11"), c.cfg11);
        EXPECT_EQ(visible("GroupBoxQ40"), c.q40);
        EXPECT_EQ(d.Shown("ComBoxJTAGEN"), c.jtag);
        EXPECT_EQ(d.Shown("ComBoxFCMENP"), c.fcmenp);
        EXPECT_EQ(d.Shown("ComBoxFCMENS"), c.fcmenp);
        EXPECT_TRUE(d->HasControl("ComBoxFCMENP"));  // loaded even where hidden
        EXPECT_EQ(d->HasControl("ComBoxCP"), c.cfg10);
        EXPECT_EQ(d->HasControl("ComBoxCPQ4"), c.q40);
        EXPECT_EQ(d->HasControl("ComBoxBOTSPIN"), c.cfg9);
    }
}

TEST(Pic18Qxx, KindFollowsTheTypeBits) {
    struct Case {
        uint8_t type;
        bool crc, cp10, cpq4;
    };
    for (const Case c : {Case{0x1F, true, true, false}, Case{0x20, false, false, true},
                         Case{0x3F, false, false, true}, Case{0x40, false, true, false},
                         Case{0x60, false, true, false}}) {
        SCOPED_TRACE(int{c.type});
        Dialog d("PIC18F47Q84", [&](State& s) { s.ChipType = c.type; });
        EXPECT_EQ(d->HasControl("EditCrcEV"), c.crc);
        EXPECT_EQ(d->HasControl("ComBoxCP"), c.cp10);
        EXPECT_EQ(d->HasControl("ComBoxCPQ4"), c.cpq4);
    }
}

TEST(Pic18Qxx, BootScanByteLoadsEachBitAndItsCaptionWidensAfterAChange) {
    Dialog d("PIC18F47Q84", [](State& s) { s.CfgArea[10] = 0xA5; });
    const std::pair<const char*, int> bits[] = {
        {"ComBoxBOTSEN", 1},  {"ComBoxBotCOE", 0},  {"ComBoxAPSCEN", 1}, {"ComBoxSAFSCEN", 0},
        {"ComBoxDatSCEN", 0}, {"ComBoxCFGSCEN", 1}, {"ComBoxCOE", 0},    {"ComBoxBOTPOR", 1}};
    for (const auto& [name, item] : bits)
        EXPECT_EQ(d.Item(name), item) << name;
    EXPECT_EQ(d->Caption("GroupBoxCFG11"), " CONFIG11 = 0xA5 ");
    ASSERT_TRUE(d->Pick("ComBoxCOE", 1));
    EXPECT_EQ(d->Caption("GroupBoxCFG11"), " CONFIG11 = 0x00E5 ");
    EXPECT_EQ(d->Caption("GroupBoxCFG1"), Format(" CONFIG1 = 0x%0.2x ", d.s.CfgArea[0]));
}

TEST(Pic18Qxx, CrcValuesAreStoredLittleEndianFromTheirTexts) {
    Dialog d("PIC18F47Q84", [](State& s) {
        CfgWrite(s, CfgAreaWord32(11), 0xCAFEF00D);
        CfgWrite(s, CfgAreaWord32(31), 0x01020304);
    });
    EXPECT_EQ(d->Control("EditCrcBTP").text, "0xCAFEF00D");
    EXPECT_EQ(d->Control("EditCrcEV").text, "0x01020304");
    ASSERT_TRUE(d->SetText("EditCrcBTP", "0x1234"));
    ASSERT_TRUE(d->SetText("EditCrcBtSd", "0xFFFFFFFF"));
    ASSERT_TRUE(d->SetText("EditCrcBEV", "256"));
    ASSERT_TRUE(d->SetText("EditCrcPol", "$04C11DB7"));
    ASSERT_FALSE(d->Ok());
    const uint8_t expect[] = {0x34, 0x12, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                              0x00, 0x01, 0x00, 0x00, 0xB7, 0x1D, 0xC1, 0x04};
    for (size_t i = 0; i < sizeof expect; ++i)
        EXPECT_EQ(d.s.CfgArea[11 + i], expect[i]) << 11 + i;
    EXPECT_EQ(AreaWord(d.s, 31), 0x01020304u);
}

// A CRC text that is no number, or more than 32 bits, stops OK before anything is stored.
TEST(Pic18Qxx, ABadCrcTextStoresNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0x1G", "'0x1G' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"4294967296", "'4294967296' is out of range (0x00000000 to 0xFFFFFFFF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Dialog d("PIC18F47Q84");
        const auto area = d.s.CfgArea;
        ASSERT_TRUE(d->Pick("ComBoxCP", 0));
        ASSERT_TRUE(d->SetText("EditCrcBTP", "0x1234"));
        ASSERT_TRUE(d->SetText("EditCrcEV", c.text));
        const auto refused = d->Ok();
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, c.error);
        EXPECT_EQ(d.s.CfgArea, area);
    }
    // Eleven characters (pasted): kept whole, and refused whole.
    Dialog d("PIC18F47Q84");
    ASSERT_TRUE(d->SetText("EditCrcSed", "0x123456789"));
    EXPECT_EQ(d->Ok(), "'0x123456789' is out of range (0x00000000 to 0xFFFFFFFF)");
}

TEST(Pic18Qxx, ListsStoreTheValueTheirTextsName) {
    Dialog d("PIC18F47Q84", [](State& s) {
        s.CfgArea[2] = 0xFF;
        s.CfgArea[5] = 0xFF;
    });
    EXPECT_EQ(d.Item("ComBoxMCLRE"), 1);
    EXPECT_EQ(d->Items("ComBoxMCLRE")[1], "1 = MCLR pin is MCLR");
    ASSERT_TRUE(d->Pick("ComBoxMCLRE", 0));
    EXPECT_EQ(d->WorkWord(2), 0xFEu);
    EXPECT_EQ(d.Item("ComBoxWDTCCS"), 7);
    d.Set("ComBoxWDTCCS", 4);
    EXPECT_EQ(d->WorkWord(5), 0xE7u);
    d.Set("ComBoxWDTCCS", 6);
    EXPECT_EQ(d->WorkWord(5), 0xF7u);
    EXPECT_EQ(d->Caption("GroupBoxCFG6"), " CONFIG6 = 0xF7 ");
}

// --- classic seven-word dialogs, working copies -----------------------------------------------

TEST(Pic18WorkingCopy, Xx31OscillatorWithoutAnItemKeepsItsBits) {
    Dialog d("PIC18F2331", [](State& s) { s.CfgWords[0] = 0xCF00; });
    EXPECT_EQ(d.Item("ComBox18FxFOSC"), -1);
    EXPECT_EQ(d.Item("ComBox18FxIESO"), 1);
    EXPECT_EQ(d.Item("ComBox18FxFCMEN"), 1);
    EXPECT_EQ(d->Caption("GroupBoxCFG1H"), " CONFIG1H = 0xCF ");
    ASSERT_TRUE(d->Pick("ComBox18FxFOSC", 2));
    EXPECT_EQ(d->WorkWord(0), 0xC200u);
    EXPECT_EQ(d->Caption("GroupBoxCFG1H"), " CONFIG1H = 0xC2 ");
    ASSERT_TRUE(d->Pick("ComBox18FxFOSC", 12));  // 11xx
    EXPECT_EQ(d->WorkWord(0), 0xCC00u);
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0xCC00);
}

TEST(Pic18WorkingCopy, Xx31ShowsBlocksTwoAndThreeOnlyWhereThePartHasThem) {
    struct Case {
        const char* part;
        bool shown;
    };
    for (const Case c : {Case{"PIC18F4331", false}, Case{"PIC18F2431", true},
                         Case{"PIC18F2331", false}, Case{"PIC18F4431", true}}) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part);
        for (const char* n : {"ComBox18FxCP2", "ComBox18FxCP3", "ComBox18FxWRT2", "ComBox18FxWRT3",
                              "ComBox18FxEBTR2", "ComBox18FxEBTR3"})
            EXPECT_EQ(d.Shown(n), c.shown) << n;
        EXPECT_TRUE(d.Shown("ComBox18FxCP1"));
        EXPECT_EQ(d->Control("ComBox18FxWRT2").field->labelName, "LabelWRT2");
    }
}

// 1:1048576 is the erased code 11111 on the K80 parts as on the K22/K90 parts, which load it
// with a selection.
TEST(Pic18WorkingCopy, K80WatchdogPostscalerLongestIsTheErasedCode) {
    Dialog d("PIC18F46K80", [](State& s) { s.CfgWords[1] = 0xFFFF; });
    EXPECT_EQ(d->Items("ComBox18FxK80WDPS").size(), 32u);
    EXPECT_EQ(d.Item("ComBox18FxK80WDPS"), 31);
    EXPECT_EQ(d->Items("ComBox18FxK80WDPS")[31], "11111 = 1:1048576");
    EXPECT_EQ(d->Items("ComBox18FxK80WDPS")[20], "10100 = Reserved");
}

TEST(Pic18WorkingCopy, K80LoadsMaskedWordsAndEmptyItemsChangeNothing) {
    Dialog d("PIC18F25K80", [](State& s) {
        s.CfgWords[0] = 0xFFFF;
        s.CfgMask[0] = 0xDF5D;
    });
    EXPECT_EQ(d->WorkWord(0), 0xDF5Du);
    const uint32_t w2 = d->WorkWord(1);
    ASSERT_TRUE(d->Pick("ComBox18FxK80WDPS", 21));
    EXPECT_EQ(d->WorkWord(1), (w2 & ~0x7C00u) | (21u << 10));
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0xDF5D);
}

TEST(Pic18WorkingCopy, K80PackageDecidesTheClockMultiplexersAndTheirMaskOnOk) {
    auto open = [] {
        return std::make_unique<Dialog>("PIC18F66K80", [](State& s) {
            s.CfgWords[2] = 0xFFFF;
            s.CfgMask[2] = 0x8900;
        });
    };
    auto d = open();
    ConfigModel& m = **d;
    EXPECT_EQ(m.Control("RadioGrpPack").itemIndex, 0);
    EXPECT_EQ(m.Items("RadioGrpPack")[3], "LQFP64/QFN64");
    EXPECT_FALSE(m.Control("ComBox18FxK80T3CK").enabled);
    EXPECT_FALSE(m.Control("ComBox18FxK80T0CK").enabled);
    EXPECT_EQ(m.WorkWord(2), 0x8900u);
    ASSERT_TRUE(m.Pick("ComBox18FxK80MCLR", 0));
    ASSERT_TRUE(m.Pick("ComBox18FxK80MSK", 0));
    ASSERT_TRUE(m.Pick("RadioGrpPack", 3));
    EXPECT_TRUE(m.Control("ComBox18FxK80T3CK").enabled);
    EXPECT_EQ(m.Control("ComBox18FxK80T3CK").itemIndex, 1);
    EXPECT_EQ(m.Control("ComBox18FxK80T0CK").itemIndex, 1);
    EXPECT_EQ(m.WorkWord(2), 0x0700u);  // MCLRE and MSSPMSK keep the operator's choices
    EXPECT_EQ(m.Caption("GroupBox18FxK80CFG3H"), " CONFIG3H = 0x07 ");
    EXPECT_EQ(d->s.CfgMask[2], 0x8900);  // nothing shared changes before OK
    ASSERT_TRUE(m.Pick("ComBox18FxK80T0CK", 0));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(d->s.CfgMask[2], 0x8F00);
    EXPECT_EQ(d->s.CfgWords[2], 0x0500);

    // Another package clears and locks them; Cancel leaves the mask.
    d = open();
    ASSERT_TRUE((**d).Pick("RadioGrpPack", 3));
    ASSERT_TRUE((**d).Pick("RadioGrpPack", 1));
    EXPECT_FALSE((**d).Control("ComBox18FxK80T3CK").enabled);
    EXPECT_EQ((**d).WorkWord(2), 0x8900u);
    EXPECT_EQ(d->s.CfgMask[2], 0x8900);
    d->s.CfgMask[2] = 0x8F00;  // chosen before: OK with "PDIP40" takes it back
    ASSERT_FALSE((**d).Ok());
    EXPECT_EQ(d->s.CfgMask[2], 0x8900);

    // OK without a package picked leaves the mask as it was.
    d = open();
    d->s.CfgMask[2] = 0x8F00;
    ASSERT_FALSE((**d).Ok());
    EXPECT_EQ(d->s.CfgMask[2], 0x8F00);
}

TEST(Pic18WorkingCopy, K50ClockAndRegulatorBits) {
    struct Case {
        const char* control;
        int item;
        size_t word;
        uint16_t before, after;
    };
    const Case cases[] = {
        {"ComboBoxPLLEN", 1, 0, 0x0000, 0x1000},
        {"ComboBoxPCLKEN", 1, 0, 0x0000, 0x2000},
        {"ComBox18FxVREG", 1, 1, 0x0000, 0x0020},
        {"ComBox18FxVREG", 0, 1, 0x0026, 0x0006},
        {"ComBox18FxVREG", 2, 1, 0x0026, 0x0026},   // the empty third item
        {"ComBox18FxFOSC", 15, 0, 0x0000, 0x0F00},  // the last item stores 15, PLLEN untouched
        {"ComBox18FxFOSC", 12, 0, 0x1000, 0x1C00},
        {"ComBox18FxWDPS", 16, 1, 0x0000, 0x0000},  // the empty items after the sixteen values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.item));
        Dialog d("PIC18F14K50", [&](State& s) { s.CfgWords[c.word] = c.before; });
        ASSERT_TRUE(d->Pick(c.control, c.item));
        EXPECT_EQ(d->WorkWord(c.word), c.after);
    }
    Dialog d("PIC18F14K50");
    EXPECT_EQ(d->Items("ComBox18FxFOSC").size(), 16u);
    EXPECT_EQ(d->Items("ComBox18FxFOSC")[11], "1011 = EC(Medium)");
    EXPECT_EQ(d->Items("ComBox18FxFOSC")[12], "1100 = EC, CLKOUT function on OSC2 (low)");
}

// Every part of the dialog shows its debugger bit (CONFIG4L<7>); CONFIG4L<6> is XINST on the
// K50 parts and ENHCPU on the K22 parts, whose CONFIG1L has no USB clock settings.
TEST(Pic18WorkingCopy, K50DebuggerBitOnEveryPartAndBitSixByItsName) {
    struct Case {
        const char* part;
        bool k22;
        bool usbdiv;
    };
    for (const Case c : {Case{"PIC18F14K22", true, false}, Case{"PIC18F14K50", false, true},
                         Case{"PIC18F45K50", false, false}}) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part, [](State& s) { s.CfgWords[3] = 0x0045; });
        EXPECT_TRUE(d.Shown("ComBoxBKBUG"));
        EXPECT_EQ(d.Shown("ComBoxEnhCPU"), c.k22);
        EXPECT_EQ(d.Shown("ComBoxXINST"), !c.k22);
        EXPECT_EQ(d.Shown("ComboBoxUSBDIV"), c.usbdiv);
        const auto& groups = d->Table().groups;
        for (size_t g = 0; g < groups.size(); ++g) {
            if (groups[g].name == "GroupBox4LA") {
                EXPECT_TRUE(d->GroupVisible(g));
            }
            if (groups[g].name == "GroupBoxCFG1L") {
                EXPECT_EQ(d->GroupVisible(g), !c.k22);
            }
        }
        // Loaded from CONFIG4L<7> and <6>, whatever the form's resource held.
        const char* bit6 = c.k22 ? "ComBoxEnhCPU" : "ComBoxXINST";
        EXPECT_EQ(d.Item("ComBoxBKBUG"), 0);
        EXPECT_EQ(d.Item(bit6), 1);
        ASSERT_TRUE(d->Pick(bit6, 0));
        ASSERT_TRUE(d->Pick("ComBoxBKBUG", 1));
        ASSERT_FALSE(d->Ok());
        EXPECT_EQ(d.s.CfgWords[3], 0x0085);
    }
}

// The 2x/4xK50 parts keep a two-bit WDTEN below the postscaler; each item writes its value into
// exactly those bits, on a word whose other bits are left as loaded.
// The 2x/4xK50 name their own oscillators and BOR levels under the same codes.
TEST(Pic18WorkingCopy, K50OscillatorAndBorTextsAreThePartsOwn) {
    struct Case {
        const char* part;
        const char* control;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {"PIC18F25K50", "ComBox18FxFOSC", 3, "0011 = HS oscillator, medium power 4MHz to 16MHz"},
        {"PIC18F25K50", "ComBox18FxFOSC", 8, "1000 = Internal oscillator"},
        {"PIC18LF46K50", "ComBox18FxBORV", 0, "00 = VBOR set to 2.85 V nominal"},
        {"PIC18F14K50", "ComBox18FxFOSC", 3,
         "0011 = External RC oscillator, CLKOUT function on OSC2"},
        {"PIC18F14K50", "ComBox18FxBORV", 0, "00 = VBOR set to 3.0 V nominal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.control);
        Dialog d(c.part, [](State& s) {
            s.CfgWords[0] = 0xFFFF;
            s.CfgWords[1] = 0xFFFF;
        });
        const auto items = d->Control(c.control).field->items;
        ASSERT_LT(static_cast<size_t>(c.index), items.size());
        EXPECT_EQ(items[static_cast<size_t>(c.index)].text, std::string_view(c.text));
        ASSERT_TRUE(d->Pick(c.control, c.index));
        ASSERT_FALSE(d->Ok());
        const uint16_t w = std::string_view(c.control) == "ComBox18FxFOSC"
                               ? static_cast<uint16_t>((d.s.CfgWords[0] >> 8) & 0xF)
                               : static_cast<uint16_t>((d.s.CfgWords[1] >> 3) & 0x3);
        EXPECT_EQ(w, items[static_cast<size_t>(c.index)].value);
    }
}

TEST(Pic18WorkingCopy, K50WatchdogBitsFollowThePartsLayout) {
    struct Case {
        const char* part;
        const char* control;
        uint16_t mask;
    };
    const Case cases[] = {
        {"PIC18F25K50", "ComBox18FxWDPS", 0x3C00},  {"PIC18F25K50", "ComBox18FxWDTEN", 0x0300},
        {"PIC18LF46K50", "ComBox18FxWDPS", 0x3C00}, {"PIC18LF46K50", "ComBox18FxWDTEN", 0x0300},
        {"PIC18F14K50", "ComBox18FxWDPS", 0x1E00},  {"PIC18F14K50", "ComBox18FxWDTEN", 0x0100},
        {"PIC18F14K22", "ComBox18FxWDPS", 0x1E00},  {"PIC18F14K22", "ComBox18FxWDTEN", 0x0100},
    };
    constexpr uint16_t kBefore = 0xA5C3;
    for (const Case& c : cases) {
        const auto items = Dialog(c.part)->Control(c.control).field->items;
        int values = 0;
        for (size_t k = 0; k < items.size(); ++k) {
            if (items[k].value == kNoValue) continue;
            SCOPED_TRACE(std::string(c.part) + " " + c.control + " " + std::string(items[k].text));
            Dialog d(c.part, [](State& s) { s.CfgWords[1] = kBefore; });
            ASSERT_TRUE(d->Pick(c.control, static_cast<int>(k)));
            ASSERT_FALSE(d->Ok());
            const int shift = std::countr_zero(c.mask);
            EXPECT_EQ(d.s.CfgWords[1],
                      static_cast<uint16_t>((kBefore & ~c.mask) | (items[k].value << shift)));
            ++values;
        }
        EXPECT_EQ(values, (c.mask >> std::countr_zero(c.mask)) + 1) << c.part << " " << c.control;
    }
}

// Controls for bits a part does not have are hidden there, and OK keeps those bits as loaded.
TEST(Pic18WorkingCopy, K50ControlsWithoutBitsOnThePartAreHiddenAndTheirBitsKept) {
    struct Case {
        const char* part;
        bool vreg, pllen, hfofst, bbsiz;
    };
    const Case cases[] = {
        {"PIC18F14K50", true, true, true, true},     {"PIC18LF14K50", false, true, true, true},
        {"PIC18F13K22", false, true, true, true},    {"PIC18LF14K22", false, true, true, true},
        {"PIC18F25K50", false, false, false, false}, {"PIC18LF45K50", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const auto load = [](State& s) {
            s.CfgWords[0] = 0x1000;  // PLLEN
            s.CfgWords[1] = 0x0020;  // VREG
            s.CfgWords[2] = 0x0800;  // HFOFST
            s.CfgWords[3] = 0x0008;  // BBSIZ
        };
        Dialog d(c.part, load);
        EXPECT_EQ(d.Shown("ComBox18FxVREG"), c.vreg);
        EXPECT_EQ(d.Shown("ComboBoxPLLEN"), c.pllen);
        EXPECT_EQ(d.Shown("ComBox18FxHFOFST"), c.hfofst);
        EXPECT_EQ(d.Shown("ComboBoxBBSIZ"), c.bbsiz);
        ASSERT_TRUE(d->Pick("ComBox18FxMCLR", 1));
        ASSERT_FALSE(d->Ok());
        EXPECT_EQ(d.s.CfgWords[0], 0x1000);
        EXPECT_EQ(d.s.CfgWords[1], 0x0020);
        EXPECT_EQ(d.s.CfgWords[2], 0x8800);
        EXPECT_EQ(d.s.CfgWords[3], 0x0008);
    }
}

// The 2x/4xK50 layout: each of its own settings stores value 1 at its bits of a cleared word,
// MCLR shares RE3, ICPRT is the 40/44-pin parts', and blocks 2 and 3 are the 32 KB parts'.
TEST(Pic18WorkingCopy, K50TwoXFourXSettingsOfTheirOwnLayout) {
    struct Row {
        const char* control;
        size_t word;
        uint16_t bits;
    };
    const Row rows[] = {
        {"ComboBoxPLLSEL", 0, 0x0001},   {"ComboBoxCFGPLLEN", 0, 0x0002},
        {"ComboBoxCPUDIV", 0, 0x0008},   {"ComboBoxLS48MHZ", 0, 0x0020},
        {"ComBox18FxLPBOR", 1, 0x0040},  {"ComBox18FxCCP2MX", 2, 0x0100},
        {"ComBox18FxPBADEN", 2, 0x0200}, {"ComBox18FxT3CMX", 2, 0x1000},
        {"ComBox18FxSDOMX", 2, 0x4000},  {"ComBox18FxMCLR", 2, 0x8000},
        {"ComBox18FxICPRT", 3, 0x0020},  {"ComBoxXINST", 3, 0x0040},
        {"ComBoxBKBUG", 3, 0x0080},      {"ComBox18FxCP3", 4, 0x0008},
        {"ComBox18FxWRT2", 5, 0x0004},   {"ComBox18FxEBTR3", 6, 0x0008},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        Dialog d("PIC18F45K50", [](State& s) { s.CfgWords.fill(0); });
        ASSERT_TRUE(d.Shown(r.control));
        d.Set(r.control, 1);
        ASSERT_FALSE(d->Ok());
        EXPECT_EQ(d.s.CfgWords[r.word], r.bits);
    }
    Dialog d45("PIC18LF45K50");
    EXPECT_EQ(d45->Items("ComBox18FxMCLR")[0], "0 = RE3 input pin enabled; MCLR disabled");
    Dialog d25("PIC18F25K50");
    EXPECT_TRUE(d25.Shown("ComBox18FxCP3"));
    EXPECT_FALSE(d25->HasControl("ComBox18FxICPRT"));
    Dialog d24("PIC18F24K50");
    EXPECT_FALSE(d24->HasControl("ComBox18FxCP2"));
    EXPECT_FALSE(d24->HasControl("ComBox18FxEBTR3"));
    Dialog d14("PIC18F14K50");
    EXPECT_EQ(d14->Items("ComBox18FxMCLR")[0], "0 = RA3 input pin enabled; MCLR disabled");
    EXPECT_FALSE(d14->HasControl("ComBox18FxCP2"));
    EXPECT_FALSE(d14->HasControl("ComboBoxPLLSEL"));
}

// The pins an item names are the package's: the 28-pin K22 parts have P2B and CCP3 elsewhere
// than the 40/44-pin ones, the K80 parts have CAN and MCLR by pin count, the 64-pin 6x20/6x25
// parts have CCP2 on RE7 and MCLR on RG5, the J parts without the external bus CCP2 on RE7 alone.
TEST(Pic18Pins, ItemsNameThePackagesOwnPins) {
    struct Pin {
        const char* part;
        const char* control;
        int item;
        const char* text;
    };
    for (const Pin& p : {
             Pin{"PIC18F23K22", "ComBoxCCP3MX", 0,
                 "0 = P3A/CCP3 input/output is multiplexed with RC6"},
             Pin{"PIC18LF26K22", "ComBoxP2BMX", 1, "1 = P2B is on RB5"},
             Pin{"PIC18F43K22", "ComBoxCCP3MX", 0,
                 "0 = P3A/CCP3 input/output is multiplexed with RE0"},
             Pin{"PIC18LF46K22", "ComBoxP2BMX", 1, "1 = P2B is on RD2"},
             Pin{"PIC18F26K80", "ComBox18FxK80CAN", 0,
                 "0 = ECAN TX and RX pins are located on RC6 and RC7, respectively"},
             Pin{"PIC18LF46K80", "ComBox18FxK80CAN", 0,
                 "0 = ECAN TX and RX pins are located on RC6 and RC7, respectively"},
             Pin{"PIC18F66K80", "ComBox18FxK80CAN", 0,
                 "0 = ECAN TX and RX pins are located on RE5 and RE4, respectively"},
             Pin{"PIC18F65K80", "ComBox18FxK80MCLR", 0, "0 = RG5 input pin enabled; MCLR disabled"},
             Pin{"PIC18F45K80", "ComBox18FxK80MCLR", 0, "0 = RE3 input pin enabled; MCLR disabled"},
             Pin{"PIC18F6720", "ComBoxCCP2MX", 0, "0 = CCP2 input/output is multiplexed with RE7"},
             Pin{"PIC18F6525", "ComBoxCCP2MX", 0, "0 = CCP2 input/output is multiplexed with RE7"},
             Pin{"PIC18F8720", "ComBoxCCP2MX", 0,
                 "0 = CCP2 input/output is multiplexed with RE7 in Microcontroller mode, with RB3 "
                 "in the other modes"},
             Pin{"PIC18F4523", "ComBoxCCP2MX", 0, "0 = CCP2 input/output is multiplexed with RB3"},
             Pin{"PIC18F6621", "ComBoxMCLR", 0, "0 = RG5 input pin enabled; MCLR disabled"},
             Pin{"PIC18F8525", "ComBoxMCLR", 1, "1 = MCLR pin enabled; RG5 input pin disabled"},
             Pin{"PIC18F2423", "ComBoxMCLR", 0, "0 = RE3 input pin enabled; MCLR disabled"},
             Pin{"PIC18F65J50", "Cmb18FxCCP2Mx", 0, "0 = ECCP2/P2A is multiplexed with RE7"},
             Pin{"PIC18F85J90", "Cmb18FxCCP2Mx", 0, "0 = ECCP2/P2A is multiplexed with RE7"},
         }) {
        SCOPED_TRACE(std::string(p.part) + " " + p.control);
        Dialog d(p.part);
        EXPECT_EQ(d->Items(p.control).at(static_cast<size_t>(p.item)), p.text);
    }
}

// The 128 KB 6720/8720 protect blocks 4 to 7, each at its bit of CONFIG5L, CONFIG6L and
// CONFIG7L; the smaller parts have no such rows.
TEST(CfgFrm18Fxx23, TheLargestPartsProtectBlocksFourToSeven) {
    for (const char* part : {"PIC18F6720", "PIC18F8720"})
        for (size_t k = 4; k < 8; ++k)
            for (size_t w : {4u, 5u, 6u}) {
                const char* stem = w == 4 ? "ComBoxCP" : w == 5 ? "ComBoxWRT" : "ComBoxEBTR";
                const std::string control = stem + std::to_string(k);
                SCOPED_TRACE(std::string(part) + " " + control);
                Dialog d(part, [](State& s) { s.CfgWords.fill(0xFFFF); });
                ASSERT_TRUE(d.Shown(control.c_str()));
                d.Set(control.c_str(), 0);
                ASSERT_FALSE(d->Ok());
                EXPECT_EQ(d.s.CfgWords[w] & 0xFF, (0xFFu & ~(1u << k)) & d.s.CfgMask[w]);
            }
    Dialog d6620("PIC18F6620");
    EXPECT_FALSE(d6620->HasControl("ComBoxCP4"));
}

TEST(Pic18WorkingCopy, K20SmallPartsLockBlocksTwoAndThree) {
    Dialog d("PIC18F23K20", [](State& s) {
        s.CfgWords[4] = 0xFFFF;
        s.CfgMask[4] = 0xC00F;
    });
    ASSERT_EQ(d.s.FlashSizeK, 4);
    for (const char* n : {"ComBoxF2xK20CP2", "ComBoxF2xK20CP3", "ComBoxF2xK20WRT2",
                          "ComBoxF2xK20WRT3", "ComBoxF2xK20EBTR2", "ComBoxF2xK20EBTR3"}) {
        EXPECT_FALSE(d->Control(n).enabled) << n;
        EXPECT_TRUE(d->Control(n).visible) << n;
        EXPECT_FALSE(d->Pick(n, 0)) << n;
    }
    ASSERT_TRUE(d->Pick("ComBoxF2xK20CP0", 0));
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[4], 0xC00E);  // CP2 and CP3 written back as loaded
    Dialog big("PIC18F46K20");
    EXPECT_TRUE(big->Control("ComBoxF2xK20CP3").enabled);
}

TEST(Pic18WorkingCopy, ConfigSevenCaptionsPutTheirBytesInTheDialogsOrder) {
    struct Case {
        const char* part;
        const char* control;
        const char* caption;
    };
    const Case cases[] = {
        {"PIC18F25K80", "GroupBox18FxK80CFG7", " CONFIG7H/L = 0x40/0x0F "},
        {"PIC18F46K20", "GroupBoxF2xK20CFG7", " CONFIG7H/L = 0x40/0x0F "},
        {"PIC18F2331", "GroupBoxCFG7", " CONFIG7L = 0x0F/CONFIG7H = 0x40 "},
        {"PIC18F14K50", "GroupBoxCFG7", " CONFIG7L = 0x0F/CONFIG7H = 0x40 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part, [](State& s) {
            s.CfgWords[6] = 0x400F;
            s.CfgMask[6] = 0xFFFF;
        });
        EXPECT_EQ(d->Caption(c.control), c.caption);
    }
    Dialog k20("PIC18F46K20", [](State& s) {
        s.CfgWords[0] = 0x0800;
        s.CfgMask[0] = 0xFFFF;
    });
    EXPECT_EQ(k20->Caption("GroupBoxF2xK20CFG1H"), " CONFIG1H = 0x0800 ");
    EXPECT_EQ(k20->Caption("GroupBoxF2xK20CFG2H"),
              Format(" CONFIG2H = 0x%0.2x ", k20->WorkWord(1) >> 8));
}

TEST(Pic18WorkingCopy, EmptyItemsChangeNoBit) {
    struct Case {
        const char* part;
        const char* control;
        int item;
        size_t word;
    };
    const Case cases[] = {
        {"PIC18F46K20", "ComBoxF2xK20CCP2MX", 2, 2},
        {"PIC18F2331", "ComBox18FxWDPS", 17, 1},
        {"PIC18F2331", "ComBox18FxWDPS", 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Dialog d(c.part, [](State& s) { s.CfgWords.fill(0x1234); });
        const uint32_t before = d->WorkWord(c.word);
        ASSERT_TRUE(d->Pick(c.control, c.item));
        EXPECT_EQ(d->WorkWord(c.word), before);
        EXPECT_EQ(d.Item(c.control), c.item);
    }
}

// --- classic seven-word dialogs, rebuilt on OK ---------------------------------------------

TEST(Pic18Rebuild, K22ProtectionAndClockWordsRoundTrip) {
    Dialog d("PIC18F45K22", [](State& s) {
        s.CfgWords[3] = 0x0085;
        s.CfgWords[0] = 0x2500;
    });
    EXPECT_EQ(d.Item("ComBoxSTVREN"), 1);
    EXPECT_EQ(d.Item("ComBoxLVP"), 1);
    EXPECT_EQ(d.Item("ComBoxXINST"), 0);
    EXPECT_EQ(d.Item("ComBoxDBUG"), 1);
    EXPECT_EQ(d.Item("ComBoxPRIEN"), 1);
    ASSERT_TRUE(d->Pick("ComBoxP2BMX", 2));  // the empty third item
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[3], 0x0085);
    EXPECT_EQ(d.s.CfgWords[0], 0x2500);
}

TEST(Pic18Rebuild, F2xx4xxRowsFollowThePartName) {
    struct Case {
        const char* part;
        const char* b3;  // the label each row shows, or nothing: the row is absent
        const char* b4;
        const char* b5;
        int b4Items;
        uint16_t config4;  // loaded from 0x00FF
    };
    const Case cases[] = {
        // The 28-pin part has no ICPRT: its bit is written 0 with the other uncovered bits.
        {"PIC18F2455", nullptr, nullptr, nullptr, 0, 0x00C5},
        {"PIC18F4455", nullptr, nullptr, "ICPRT:", 0, 0x00E5},
        {"PIC18F4553", nullptr, nullptr, "ICPRT:", 0, 0x00E5},
        {"PIC18F4450", "BBSIZ:", nullptr, "ICPRT:", 0, 0x00ED},
        {"PIC18F2580", nullptr, "BBSIZ:", nullptr, 2, 0x00D5},
        {"PIC18F2685", nullptr, "BBSIZ:", nullptr, 4, 0x00F5},
        {"PIC18F2520", nullptr, "BBSIZ:", nullptr, 4, 0x00F5},
        {"PIC18F4221", nullptr, "BBSIZ:", nullptr, 4, 0x00F5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part, [](State& s) { s.CfgWords[3] = 0x00FF; });
        const std::pair<const char*, const char*> rows[] = {
            {"ComBoxCfgB3", c.b3}, {"ComBoxCfgB4", c.b4}, {"ComBoxCfgB5", c.b5}};
        for (const auto& [name, label] : rows) {
            EXPECT_EQ(d->HasControl(name), label != nullptr) << name;
            if (!label) continue;
            EXPECT_EQ(d->Control(name).field->label, label) << name;
            EXPECT_EQ(d->Control(name).itemIndex,
                      static_cast<int>(d->Control(name).field->items.size()) - 1)
                << name;
        }
        if (c.b4Items) {
            EXPECT_EQ(d->Items("ComBoxCfgB4").size(), static_cast<size_t>(c.b4Items));
        }
        ASSERT_FALSE(d->Ok());
        EXPECT_EQ(d.s.CfgWords[3], c.config4);
    }
    Dialog large("PIC18F4685");
    EXPECT_EQ(large->Items("ComBoxCfgB4")[0], "00 = 1K words (2 Kbytes) Boot Block");
    EXPECT_EQ(large->Items("ComBoxCfgB4")[2], "10 = 4K words (8 Kbytes) Boot Block");
    Dialog small("PIC18F2221");
    EXPECT_EQ(small->Items("ComBoxCfgB4")[1], "01 = 512 words (1 Kbyte) Boot Block");
}

TEST(Pic18Rebuild, F2xx4xxBlockFiveWriteBitSitsAtBitSix) {
    Dialog d("PIC18F4620", [](State& s) {
        s.CfgWords[5] = 0x0040;
        s.CfgWords[6] = 0x4021;
    });
    EXPECT_EQ(d.Item("ComBoxWRT5"), 1);
    EXPECT_EQ(d.Item("ComBoxEBTR0"), 1);
    EXPECT_EQ(d.Item("ComBoxEBTR5"), 1);
    EXPECT_EQ(d.Item("ComBoxEBTRB"), 1);
    ASSERT_TRUE(d->Pick("ComBoxWRT5", 0));
    ASSERT_TRUE(d->Pick("ComBoxWRT4", 1));
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[5], 0x0010);
    EXPECT_EQ(d.s.CfgWords[6], 0x4021);
}

TEST(Pic18Rebuild, F2xx4xxUsbPartsNameTheirOwnOscillatorModes) {
    Dialog usb("PIC18F2550");
    Dialog plain("PIC18F2620");
    EXPECT_EQ(usb->Items("ComBoxFOSC")[14], "1110 = HS oscillator, PLL enabled (HSPLL)");
    EXPECT_EQ(plain->Items("ComBoxFOSC")[8],
              "1000 = Internal oscillator block, port function on RA6 and RA7");
}

TEST(Pic18Rebuild, F6x8xKxxWatchdogPostscalerListMapsEveryValue) {
    Dialog d("PIC18F87K22", [](State& s) { s.CfgWords[1] = 0x0000; });
    ASSERT_EQ(d->Items("ComBoxWDTPS").size(), 32u);
    EXPECT_EQ(d->Items("ComBoxWDTPS")[27], "11011 = Reserved");
    EXPECT_EQ(d->Items("ComBoxWDTPS")[20], "10100 = Reserved");
    EXPECT_EQ(d->Items("ComBoxWDTPS")[31], "11111 = 1:1048576");
    ASSERT_TRUE(d->Pick("ComBoxWDTPS", 27));
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ((d.s.CfgWords[1] >> 10) & 0x1F, 27);
}

TEST(Pic18Rebuild, UncoveredBitsAreWrittenZero) {
    struct Case {
        const char* part;
        std::array<uint16_t, 7> covered;
    };
    const Case cases[] = {
        {"PIC18F452", {0x2700, 0x0F0F, 0x0100, 0x0085, 0xC00F, 0xE00F, 0x400F}},
        {"PIC18F45K22", {0xFF00, 0x3F1F, 0xBF00, 0x00C5, 0xC00F, 0xE00F, 0x400F}},
        {"PIC18F87K22", {0xDF5D, 0x7F7F, 0x8BF9, 0x0091, 0xC0FF, 0xE0FF, 0x40FF}},
        {"PIC18F2520", {0xCF3F, 0x1F3F, 0x8700, 0x00F5, 0xC03F, 0xE05F, 0x403F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Dialog d(c.part, [](State& s) { s.CfgWords.fill(0xFFFF); });
        ASSERT_FALSE(d->Ok());
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(d.s.CfgWords[i], c.covered[i]) << i;
        EXPECT_EQ(d.s.CfgWords[7], 0xFFFF);
    }
}

// --- J series -------------------------------------------------------------------------------

TEST(Pic18J, F6x8xJxxEditsTheWholeWordAndShowsIt) {
    Dialog d("PIC18F87J50", [](State& s) { s.CfgWords[0] = 0xF7EF; });
    EXPECT_EQ(d->Caption("Config1HL"), " CONFIG1H/L = 0xF7EF ");
    EXPECT_EQ(d.Item("Cmb18FxPLLDIV"), 7);
    EXPECT_EQ(d.Item("ComBoxCPDIV"), 3);
    EXPECT_EQ(d.Item("ComBoxCP0"), 1);
    ASSERT_TRUE(d->Pick("ComBoxCP0", 0));
    EXPECT_EQ(d->Caption("Config1HL"), " CONFIG1H/L = 0xF3EF ");
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0xF3EF);
}

TEST(Pic18J, F6x8xJxxRowsFollowTheFeatureFlags) {
    struct Case {
        uint8_t flags;
        bool pll, bus, eccp, pmp, mssp;
    };
    const Case cases[] = {
        {0x08, false, true, false, false, false}, {0x10, false, false, true, false, false},
        {0x01, true, false, false, false, false}, {0x40, false, false, false, true, false},
        {0x20, false, false, true, false, true},  {0x80, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.flags});
        Dialog d("PIC18F63J11", [&](State& s) { s.JPartFlags = c.flags; });
        EXPECT_EQ(d.Shown("Cmb18FxPLLDIV"), c.pll);
        EXPECT_EQ(d.Shown("ComBoxCPDIV"), c.pll);
        for (const char* n : {"Cmb18FxEASHFT", "Cmb18FxEMBx", "Cmb18FxBW", "Cmb18FxWAIT"})
            EXPECT_EQ(d.Shown(n), c.bus) << n;
        EXPECT_EQ(d.Shown("Cmb18FxECCPMx"), c.eccp);
        EXPECT_EQ(d.Shown("Cmb18FxPMPMX"), c.pmp);
        EXPECT_EQ(d.Shown("ComBoxMSSPSEL"), c.mssp);
        EXPECT_TRUE(d.Shown("Cmb18FxCCP2Mx"));
        EXPECT_TRUE(d->HasControl("Cmb18FxPLLDIV"));  // hidden rows keep their bits
    }
    Dialog eight("PIC18F85J10");
    EXPECT_TRUE(eight.Shown("Cmb18FxEMBx"));
    EXPECT_TRUE(eight.Shown("Cmb18FxECCPMx"));
}

TEST(Pic18J, WatchdogListsStoreTheValueTheirTextsName) {
    for (const char* part : {"PIC18F87J50", "PIC18F97J60", "PIC18(L)F46J50"}) {
        SCOPED_TRACE(part);
        Dialog d(part, [](State& s) { s.CfgWords[1] = 0x0000; });
        EXPECT_EQ(d->Items("Cmb18FxWDTPSx")[11], "1011 = 1:2,048");
        EXPECT_EQ(d->Items("Cmb18FxWDTPSx")[13], "1101 = 1:8,192");
        ASSERT_TRUE(d->Pick("Cmb18FxWDTPSx", 13));
        EXPECT_EQ(d->WorkWord(1), 0x0D00u);
    }
}

TEST(Pic18J, F2x4xJxxClearsConfig1HBitThreeAndShowsEachWordOnItsTab) {
    Dialog d("PIC18(L)F26J53", [](State& s) {
        s.CfgWords[0] = 0xFFFF;
        s.CfgWords[2] = 0x0005;
        s.CfgWords[3] = 0x0012;
    });
    EXPECT_EQ(d.Item("ComBoxRTCOSC"), 0);
    EXPECT_EQ(d.Item("ComBoxDSBOREN"), 1);
    EXPECT_EQ(d.Item("ComBoxDSWDTO"), 1);
    EXPECT_EQ(d.Item("ComBoxWPFP1"), 1);
    EXPECT_EQ(d.Item("ComBoxWPFP4"), 1);
    EXPECT_EQ(d.Item("ComBoxWPFP5"), 0);
    EXPECT_EQ(d->Caption("TabSheet1"), " CONFIG 1 H/L = 0xFFFF ");
    EXPECT_EQ(d->Caption("TabSheet4"), " CONFIG 4 H/L = 0x0012 ");
    ASSERT_TRUE(d->Pick("ComBoxWPDIS", 1));  // CONFIG4H<0>
    EXPECT_EQ(d->Caption("TabSheet4"), " CONFIG 4 H/L = 0x0112 ");
    EXPECT_EQ(d->Caption("TabSheet3"), " CONFIG 3 H/L = 0x0005 ");
    EXPECT_EQ(d->Caption("TabSheet1"), " CONFIG 1 H/L = 0xFFFF ");
    d.Set("ComBocDSWDTP", 9);
    EXPECT_EQ(d->Items("ComBocDSWDTP")[9], "1001 = 1:524,288 (9 minutes)");
    EXPECT_EQ(d->WorkWord(2), 0x0095u);
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0xF7FF);
    EXPECT_EQ(d.s.CfgWords[3], 0x0112);
}

TEST(Pic18J, X6J6xOscillatorSelectHasItsOwnTwoItems) {
    Dialog d("PIC18F97J60", [](State& s) { s.CfgWords[1] = 0x0004; });
    EXPECT_EQ(d.Item("Cmb18FxFOSC2"), 1);
    ASSERT_EQ(d->Items("Cmb18FxFOSC2").size(), 2u);
    EXPECT_EQ(d->Items("Cmb18FxFOSC2")[1].rfind(
                  "1 = Default primary oscillator on start-up is EC or HS", 0),
              0u);
    const uint32_t w3 = d->WorkWord(2);
    ASSERT_TRUE(d->Pick("Cmb18FxEMBx", 4));  // the empty fifth item
    EXPECT_EQ(d->WorkWord(2), w3);
    ASSERT_TRUE(d->Pick("Cmb18FxFOSC2", 0));
    EXPECT_EQ(d->Caption("Config2HL"), " CONFIG2H/L = 0x0000 ");
}

// --- K42 --------------------------------------------------------------------------------------

TEST(Pic18K42, WatchdogWordAndItsSpinEdit) {
    Dialog d("PIC18F57K42", [](State& s) { s.CfgWords[2] = 0x3F9F; });
    EXPECT_EQ(d->Control("SpinEditWDTCPS").spinValue, 31);
    EXPECT_EQ(d.Item("ComBoxWDTEN"), 0);
    EXPECT_EQ(d.Item("ComBoxWDTCWS"), 7);
    EXPECT_EQ(d.Item("ComBoxWDTCCS"), 7);
    ASSERT_TRUE(d->SetSpin("SpinEditWDTCPS", 10));
    EXPECT_EQ(d->WorkWord(2), 0x3F8Au);
    EXPECT_EQ(d->Caption("GroupBoxCFG3L"), " CONFIG3L = 0x008A ");
}

TEST(Pic18K42, WriteProtectBitsAreTheirOwn) {
    Dialog d("PIC18F57K42", [](State& s) { s.CfgWords[3] = 0xFFFF; });
    ASSERT_TRUE(d->Pick("ComBoxWRTD", 0));
    EXPECT_EQ(d->WorkWord(3), 0xFBFFu);
    EXPECT_EQ(d.Item("ComBoxWRTB"), 1);
    ASSERT_TRUE(d->Pick("ComBoxWRTD", 1));
    ASSERT_TRUE(d->Pick("ComBoxWRTB", 0));
    EXPECT_EQ(d->WorkWord(3), 0xFEFFu);
}

TEST(Pic18K42, OkWritesSixWordsAndLeavesTheSeventh) {
    Dialog d("PIC18LF24K42", [](State& s) {
        s.CfgWords[4] = 0xFFFF;
        s.CfgWords[5] = 0xABCD;
        s.CfgWords[6] = 0x1234;
    });
    ASSERT_TRUE(d->Pick("ComBoxCP", 0));
    EXPECT_EQ(d->Caption("GroupBoxCFG5L"), " CONFIG5L = 0xFE ");
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[4], 0xFFFE);
    EXPECT_EQ(d.s.CfgWords[5], 0xABCD);
    EXPECT_EQ(d.s.CfgWords[6], 0x1234);
}

// --- the byte dialog of the other families ----------------------------------------------------

// A PIC18 family without a dialog of its own.
struct Bytes : Dialog {
    explicit Bytes(const std::function<void(State&)>& words)
        : Dialog("PIC18F452", [&](State& st) {
              st.ChipFamily = 0x8E;
              words(st);
          }) {}
};

TEST(Pic18Bytes, FourteenEditsShowAndStoreTheBytes) {
    Bytes d([](State& s) { s.CfgWords[0] = 0x0C21; });
    EXPECT_EQ(d->FormCaption(), "Configuration for PIC18F452");
    EXPECT_EQ(d->Control("EditCfg1L").text, "0x21");
    EXPECT_EQ(d->Control("EditCfg1H").text, "0x0C");
    EXPECT_EQ(d->Control("EditCfg7H").field->label, "CONFIG 7H:  ");
    EXPECT_EQ(d->Controls().size(), 14u);
    ASSERT_FALSE(d->Ok());
    EXPECT_EQ(d.s.CfgWords[0], 0x0C21);
}

TEST(Pic18Bytes, EachEditIsCheckedToAByteBeforeAnythingIsStored) {
    struct Case {
        const char* edit;
        const char* text;
        const char* error;  // nothing: stored
        size_t word;
        uint16_t stored;
    };
    const Case cases[] = {
        {"EditCfg2L", "FF", "'FF' is not a valid integer value", 1, 0},
        {"EditCfg2L", "0x", "'0x' is not a valid integer value", 1, 0},
        {"EditCfg4L", "999", "'999' is out of range (0x00 to 0xFF)", 3, 0},
        {"EditCfg4H", "256", "'256' is out of range (0x00 to 0xFF)", 3, 0},
        {"EditCfg3L", "10", nullptr, 2, 0x550A},
        {"EditCfg3H", "$AB", nullptr, 2, 0xAB55},
        {"EditCfg5L", "x7f", nullptr, 4, 0x557F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        Bytes d([](State& s) { s.CfgWords.fill(0x5555); });
        const auto before = d.s.CfgWords;
        ASSERT_TRUE(d->SetText(c.edit, c.text));
        const auto refused = d->Ok();
        if (c.error) {
            ASSERT_TRUE(refused);
            EXPECT_EQ(*refused, c.error);
            EXPECT_EQ(d.s.CfgWords, before);
        } else {
            ASSERT_FALSE(refused);
            EXPECT_EQ(d.s.CfgWords[c.word], c.stored);
        }
    }
    // More than the four characters the edit takes (pasted): kept whole, and refused whole.
    Bytes d([](State&) {});
    ASSERT_TRUE(d->SetText("EditCfg1L", "0x123"));
    EXPECT_EQ(d->Ok(), "'0x123' is out of range (0x00 to 0xFF)");
}

}  // namespace
}  // namespace kalmen::cfgdlg
