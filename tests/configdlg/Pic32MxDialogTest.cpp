// The PIC32MX dialog on each line's own DEVCFG layout: which rows a part shows, that the bits a
// part lacks go back as loaded, the program write protection in the part's own field, and that
// the words reach the unit's parameters as the dialog stored them.
#include <gtest/gtest.h>

#include <set>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables32.h"
#include "core/HdlPIC32xxChipS.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg {
namespace {

enum Dev { kCfg0 = 12, kCfg1 = 8, kCfg2 = 4, kCfg3 = 0 };  // byte offsets from CfgBaseAddr

struct Mx {
    State s;
    std::unique_ptr<ConfigModel> m;
    explicit Mx(const char* part) {
        kit::ChooseChip(s, part);
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || row->table != &ConfigP32MXxx) throw std::runtime_error(part);
        m = std::make_unique<ConfigModel>(*row->table, s);
    }
    CfgRef Ref(Dev d) const { return CfgAreaWord32((s.CfgBaseAddr + d) & 0xFF); }
    uint32_t Word(Dev d) const { return CfgRead(s, Ref(d)); }
    void SetWord(Dev d, uint32_t v) { CfgWrite(s, Ref(d), v); }
    ConfigModel& Load() {
        m->Load();
        return *m;
    }
    bool Shown(const char* name) const { return m->HasControl(name) && m->Control(name).visible; }
    // The item of `name` that stores `value`, or -1.
    int ItemOf(const char* name, int value) const {
        const auto& items = m->Control(name).field->items;
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k].value == value) return static_cast<int>(k);
        return -1;
    }
};

// The rows some lines have and others lack, each with its bits in DEVCFG0..3.
struct Optional {
    const char* name;
    Dev word;
    uint32_t bits;
};
constexpr Optional kOptional[] = {
    {"ComBoxJTAG", kCfg0, 0x00000004},  {"ComBoxWINDIS", kCfg1, 0x00400000},
    {"ComBoxFWDTW", kCfg1, 0x03000000}, {"ComBoxUPLD", kCfg2, 0x00000700},
    {"ComBoxUPEN", kCfg2, 0x00008000},  {"ComBoxFSRSSEL", kCfg3, 0x00070000},
    {"ComBoxPMDL1", kCfg3, 0x10000000}, {"ComBoxIOL1", kCfg3, 0x20000000},
    {"CombBoxFUSB", kCfg3, 0x40000000}, {"ComBoxFVBUS", kCfg3, 0x80000000},
};

struct LayoutCase {
    const char* part;
    std::set<std::string> shown;  // the optional rows the part shows
    unsigned iceselWidth;
    std::vector<int> iceselValues;
    std::vector<int> debugValues;
};

const LayoutCase kLayouts[] = {
    // MX1xx 28-pin: no USB PLL, ICESEL 00 reserved.
    {"PIC32MX110F016B",
     {"ComBoxJTAG", "ComBoxWINDIS", "ComBoxFWDTW", "ComBoxPMDL1", "ComBoxIOL1", "CombBoxFUSB",
      "ComBoxFVBUS"},
     2,
     {0, 1, 2, 3},
     {0, 2}},
    {"PIC32MX250F128D",
     {"ComBoxJTAG", "ComBoxWINDIS", "ComBoxFWDTW", "ComBoxUPLD", "ComBoxUPEN", "ComBoxPMDL1",
      "ComBoxIOL1", "CombBoxFUSB", "ComBoxFVBUS"},
     2,
     {0, 1, 2, 3},
     {0, 2}},
    // MX1xx 64-pin: no USB at all.
    {"PIC32MX120F064H",
     {"ComBoxJTAG", "ComBoxWINDIS", "ComBoxFWDTW", "ComBoxPMDL1", "ComBoxIOL1"},
     2,
     {0, 1, 2, 3},
     {0, 2}},
    {"PIC32MX570F512L",
     {"ComBoxJTAG", "ComBoxWINDIS", "ComBoxFWDTW", "ComBoxUPLD", "ComBoxUPEN", "ComBoxPMDL1",
      "ComBoxIOL1", "CombBoxFUSB", "ComBoxFVBUS"},
     2,
     {0, 1, 2, 3},
     {0, 2}},
    // MX3xx/4xx with shadow-register selection: three debug pairs.
    {"PIC32MX350F256L",
     {"ComBoxJTAG", "ComBoxWINDIS", "ComBoxFWDTW", "ComBoxFSRSSEL", "ComBoxPMDL1", "ComBoxIOL1"},
     2,
     {1, 2, 3},
     {0, 2}},
    {"PIC32MX470F512L",
     {"ComBoxJTAG", "ComBoxWINDIS", "ComBoxFWDTW", "ComBoxUPLD", "ComBoxUPEN", "ComBoxFSRSSEL",
      "ComBoxPMDL1", "ComBoxIOL1", "CombBoxFUSB", "ComBoxFVBUS"},
     2,
     {1, 2, 3},
     {0, 2}},
    // The classic MX3xx/4xx: one ICESEL bit, DEVCFG3 holds the user ID alone.
    {"PIC32MX340F512H", {}, 1, {0, 1}, {2, 3}},
    {"PIC32MX440F128H", {"ComBoxUPLD", "ComBoxUPEN"}, 1, {0, 1}, {2, 3}},
    // MX5/6/7: USB everywhere, the shadow-register set; Ethernet and CAN pins have no row.
    {"PIC32MX534F064H",
     {"ComBoxUPLD", "ComBoxUPEN", "ComBoxFSRSSEL", "CombBoxFUSB", "ComBoxFVBUS"},
     1,
     {0, 1},
     {2, 3}},
    {"PIC32MX795F512L",
     {"ComBoxUPLD", "ComBoxUPEN", "ComBoxFSRSSEL", "CombBoxFUSB", "ComBoxFVBUS"},
     1,
     {0, 1},
     {2, 3}},
    // MX274 (XLP): USBID but no VBUSON control.
    {"PIC32MX274F256D",
     {"ComBoxJTAG", "ComBoxWINDIS", "ComBoxFWDTW", "ComBoxUPLD", "ComBoxUPEN", "ComBoxPMDL1",
      "ComBoxIOL1", "CombBoxFUSB"},
     2,
     {0, 1, 2, 3},
     {0, 2}},
};

std::vector<int> ValuesOf(const ControlState& c) {
    std::vector<int> out;
    for (const Item& i : c.field->items)
        out.push_back(i.value);
    return out;
}

TEST(Pic32MxDialog, EachLineShowsTheRowsOfItsOwnLayout) {
    for (const LayoutCase& t : kLayouts) {
        SCOPED_TRACE(t.part);
        Mx o(t.part);
        ConfigModel& m = o.Load();
        for (const Optional& r : kOptional)
            EXPECT_EQ(o.Shown(r.name), t.shown.count(r.name) == 1) << r.name;
        const ControlState& ice = m.Control("ComBoxICESEL");
        EXPECT_EQ(ice.field->shift, 3);
        EXPECT_EQ(ice.field->width, t.iceselWidth);
        EXPECT_EQ(ValuesOf(ice), t.iceselValues);
        EXPECT_EQ(ValuesOf(m.Control("ComBoxDebug")), t.debugValues);
        for (const char* always :
             {"ComBoxDebug", "ComBoxICESEL", "ComBoxPWP", "ComBoxBWP", "ComBoxCP", "ComBoxFNOSC",
              "ComBoxFWDEN", "ComBoxWDTPS", "ComBoxFPLD", "ComBoxMUL", "ComBoxFPLOD", "EditUSERID"})
            EXPECT_TRUE(o.Shown(always)) << always;
    }
}

// Every shown choice of a classic MX7 part, the last item of each list last, then OK: the bits
// of the MX1/2 rows it lacks, the second ICESEL bit, the protection bits below its 4 KB pages and
// the Ethernet and CAN pins are as loaded.
TEST(Pic32MxDialog, BitsAClassicPartLacksGoBackAsLoaded) {
    Mx o("PIC32MX795F512L");
    constexpr uint32_t kLacks0 = 0x00000C14;  // JTAGEN, ICESEL bit 4, PWP bits 10-11
    constexpr uint32_t kLacks1 = 0x03400000;  // WINDIS, FWDTWINSZ
    constexpr uint32_t kLacks3 = 0x37000000;  // FMIIEN, FETHIO, FCANIO, PMDL1WAY, IOL1WAY
    o.SetWord(kCfg0, 0x7FFFFFFF & ~kLacks0);
    o.SetWord(kCfg1, ~kLacks1);
    o.SetWord(kCfg3, ~kLacks3);
    ConfigModel& m = o.Load();
    EXPECT_FALSE(o.Shown("ComBoxJTAG"));
    EXPECT_FALSE(o.Shown("ComBoxPMDL1"));
    for (const std::string& name : m.Controls()) {
        const ControlState& c = m.Control(name);
        if (!c.visible || c.kind != Kind::Combo || name == "ComBoxPWP") continue;
        for (size_t k = 0; k < c.field->items.size(); ++k)
            ASSERT_TRUE(m.Pick(name, static_cast<int>(k))) << name;
    }
    ASSERT_TRUE(m.Pick("ComBoxPWP", 1));
    ASSERT_TRUE(m.SetSpin("SpinEditPWP", 8));
    ASSERT_TRUE(m.Pick("ComBoxPWP", 0));  // nothing protected: the field all ones
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(o.Word(kCfg0) & kLacks0, 0u);
    EXPECT_EQ(o.Word(kCfg0) & 0x000FF000u, 0x000FF000u);
    EXPECT_EQ(o.Word(kCfg0) & 0x0000000Bu, 0x0000000Bu);  // DEBUG 11, ICESEL 1
    EXPECT_EQ(o.Word(kCfg1) & kLacks1, 0u);
    EXPECT_EQ(o.Word(kCfg3) & kLacks3, 0u);
    EXPECT_EQ(o.Word(kCfg3) & 0x00070000u, 0x00070000u);  // FSRSSEL
}

// A part shows only the values its device data lists; a loaded code without one keeps its bits.
TEST(Pic32MxDialog, ALoadedCodeWithoutAnItemKeepsItsBits) {
    Mx o("PIC32MX110F016B");
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.Control("ComBoxDebug").itemIndex, -1);  // erased DEBUG 11
    EXPECT_EQ(m.Control("ComBoxWDTPS").itemIndex, -1);  // erased WDTPS 11111
    EXPECT_EQ(o.ItemOf("ComBoxFCKSM", 2), -1);
    ASSERT_TRUE(m.Pick("ComBoxFNOSC", 0));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(o.Word(kCfg0), 0x7FFFFFFFu);
    EXPECT_EQ(o.Word(kCfg1), 0xFFFFFFF8u);
}

struct PwpCase {
    const char* part;
    uint32_t field;  // DEVCFG0 mask of the part's PWP bits
    int pageKB;
    int sizeKB;       // the size asked for
    uint32_t bySize;  // the field's bits for that size
    int shownKB;      // the size the spin box then shows
    int maxKB;        // the largest size "Set by Size" takes
};

const PwpCase kPwp[] = {
    {"PIC32MX110F016B", 0x0000FC00, 1, 4, 0x0000EC00, 4, 15},
    {"PIC32MX250F128D", 0x0000FC00, 1, 32, 0x00007C00, 32, 32},
    {"PIC32MX170F256B", 0x0007FC00, 1, 200, 0x0004DC00, 200, 255},
    {"PIC32MX570F512L", 0x000FFC00, 1, 511, 0x00080000, 511, 511},
    {"PIC32MX350F256L", 0x000FF000, 4, 6, 0x000FE000, 4, 255},
    {"PIC32MX795F512L", 0x000FF000, 4, 508, 0x00080000, 508, 511},
    {"PIC32MX274F256D", 0x000FF000, 4, 64, 0x000EF000, 64, 255},
};

TEST(Pic32MxDialog, ProgramWriteProtectionUsesThePartsOwnField) {
    for (const PwpCase& t : kPwp) {
        SCOPED_TRACE(t.part);
        Mx o(t.part);
        o.s.MainFlashKB = o.s.FlashSizeK;
        const uint32_t loaded = 0x7FFFFFFF & ~(0x000FFC00u & ~t.field);  // zeros beside the field
        o.SetWord(kCfg0, loaded);
        ConfigModel& m = o.Load();
        EXPECT_EQ(m.Control("ComBoxPWP").itemIndex, 0);  // all ones in the field: nothing
        ASSERT_TRUE(m.Pick("ComBoxPWP", 1));
        EXPECT_EQ(m.Control("SpinEditPWP").spinMax, t.maxKB);
        ASSERT_TRUE(m.SetSpin("SpinEditPWP", t.sizeKB));
        EXPECT_EQ(m.Control("SpinEditPWP").spinValue, t.shownKB);
        EXPECT_EQ(m.WorkWord(0), (loaded & ~t.field) | t.bySize);
        ASSERT_TRUE(m.Pick("ComBoxPWP", 2));
        EXPECT_EQ(m.WorkWord(0), loaded & ~t.field);
        ASSERT_TRUE(m.Pick("ComBoxPWP", 0));
        EXPECT_EQ(m.WorkWord(0), loaded);
        // A size loaded from the word shows as that size.
        o.SetWord(kCfg0, (loaded & ~t.field) | t.bySize);
        m.Load();
        EXPECT_EQ(m.Control("ComBoxPWP").itemIndex, 1);
        EXPECT_EQ(m.Control("SpinEditPWP").spinValue, t.shownKB);
    }
}

// The PIC32 parameters packed before an operation leave the configuration area alone: what the
// dialog stored, the Ethernet and CAN pins it has no row for included, is what goes out.
TEST(Pic32MxDialog, TheWordsTheDialogStoredReachTheUnitUnchanged) {
    Mx o("PIC32MX795F512L");
    o.SetWord(kCfg3, 0xF8F3ABCD);  // FMIIEN 0, FETHIO 0, FCANIO 0, FSRSSEL 3
    ConfigModel& m = o.Load();
    EXPECT_EQ(m.Control("ComBoxFSRSSEL").itemIndex, o.ItemOf("ComBoxFSRSSEL", 3));
    ASSERT_TRUE(m.Pick("ComBoxFSRSSEL", o.ItemOf("ComBoxFSRSSEL", 7)));
    ASSERT_TRUE(m.Pick("ComBoxICESEL", o.ItemOf("ComBoxICESEL", 0)));
    ASSERT_FALSE(m.Ok());
    const auto stored = o.s.CfgArea;
    EXPECT_EQ(o.Word(kCfg3), 0xF8F7ABCDu);
    EXPECT_EQ(o.Word(kCfg0), 0x7FFFFFF7u);
    Pic32CfgToWords(o.s);
    EXPECT_EQ(o.s.CfgArea, stored);
    EXPECT_EQ(o.s.CfgWords[0], static_cast<uint16_t>(o.s.CfgBaseAddr));
    EXPECT_EQ(o.s.CfgWords[1], static_cast<uint16_t>(o.s.CfgBaseAddr >> 16));
}

}  // namespace
}  // namespace kalmen::cfgdlg
