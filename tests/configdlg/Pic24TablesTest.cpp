// Every PIC24 and dsPIC dialog on a part of each of its layouts, loaded from the family's own
// defaults: Cancel after changes stores nothing, OK twice stores what OK once stores; the words
// each table edits are the family's registers in their bank order, which this test states for
// every family with a dialog; every item names its bits.
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "Pic24DialogKit.h"
#include "core/CfgWordRef.h"
#include "core/P2xxIniCfgRT.h"

namespace kalmen::cfgdlg::pic24test {
namespace {

// ---- the registers of each family in its word banks ----

// Which part of the register an entry holds (family 0xA1 splits its 24-bit words in two).
enum class CfgPart : uint8_t { Whole, Low16, UpperByte };

struct CfgRegister {
    std::string_view name;
    CfgRef ref;
    CfgPart part = CfgPart::Whole;
};

constexpr CfgRegister W(std::string_view name, uint8_t i, CfgPart part = CfgPart::Whole) {
    return {name, CfgWord(i), part};
}
constexpr CfgRegister X(std::string_view name, uint8_t i) {
    return {name, CfgExt(i)};
}
constexpr CfgRegister X2(std::string_view name, uint8_t i) {
    return {name, CfgExt2(i)};
}

// PIC24FJ flash configuration words: the highest-numbered word comes first.
constexpr std::array kRegsA0{W("CW2", 0), W("CW1", 1)};
constexpr std::array kRegsA1{W("CW1", 0, CfgPart::Low16), W("CW1", 1, CfgPart::UpperByte),
                             W("CW2", 2, CfgPart::Low16), W("CW2", 3, CfgPart::UpperByte)};
constexpr std::array kRegsA3{W("CW3", 0), W("CW2", 1), W("CW1", 2)};
constexpr std::array kRegsA4A5{W("CW4", 0), W("CW3", 1), W("CW2", 2), W("CW1", 3)};
constexpr std::array kRegsA8{W("FBS", 0),  W("FGS", 1),  W("FOSCSEL", 2), W("FOSC", 3),
                             W("FWDT", 4), W("FPOR", 5), W("FICD", 6),    W("FDS", 7)};
constexpr std::array kRegsAC{
    W("FSEC", 0),     W("FBSLIM", 1),   W("FSIGN", 2), W("FOSCSEL", 3),   W("FOSC", 4),
    W("FWDT", 5),     W("FPOR", 6),     W("FICD", 7),  X("FDMTINTVL", 0), X("FDMTINTVH", 1),
    X("FDMTCNTL", 2), X("FDMTCNTH", 3), X2("FDMT", 0), X2("FDEVOPT1", 1)};
// dsPIC30F: entry 7 holds no register.
constexpr std::array kRegsB0{W("FOSC", 0), W("FWDT", 1), W("FBORPOR", 2), W("FBS", 3),
                             W("FSS", 4),  W("FGS", 5),  W("FICD", 6)};
// PIC24H and dsPIC33F: the registers at 0xF80000 to 0xF8000E.
constexpr std::array kRegsC0D0{W("FBS", 0),  W("FSS", 1),  W("FGS", 2),  W("FOSCSEL", 3),
                               W("FOSC", 4), W("FWDT", 5), W("FPOR", 6), W("FICD", 7)};
// PIC24EP and dsPIC33EP GP/MC/GM: entries 6 and 7 hold no register.
constexpr std::array kRegsE0E2{W("FICD", 0), W("FPOR", 1),    W("FWDT", 2),
                               W("FOSC", 3), W("FOSCSEL", 4), W("FGS", 5)};
constexpr std::array kRegsE8{
    W("FGS", 0),  W("FOSCSEL", 1),           W("FOSC", 2), W("FWDT", 3), W("FPOR", 4),
    W("FICD", 5), W("auxiliary segment", 6), W("FUID0", 7)};
constexpr std::array kRegsE4{W("FSEC", 0),    W("FBSLIM", 1),  W("FSIGN", 2),  W("FOSCSEL", 3),
                             W("FOSC", 4),    W("FWDT", 5),    W("FPOR", 6),   W("FICD", 7),
                             X("FDEVOPT", 0), X("FALTREG", 1), X("FBTSEQ", 2), X("FBOOT", 3)};
constexpr std::array kRegsE1{
    W("FSEC", 0),      W("FBSLIM", 1),    W("FSIGN", 2),    W("FOSCSEL", 3),
    W("FOSC", 4),      W("FWDT", 5),      W("FPOR", 6),     W("FICD", 7),
    X("FDMTINTVL", 0), X("FDMTINTVH", 1), X("FDMTCNTL", 2), X("FDMTCNTH", 3),
    X2("FDMT", 0),     X2("FDEVOPT", 1),  X2("FALTREG", 2), X2("spare", 3)};

struct FamilyRegs {
    uint8_t family;
    std::span<const CfgRegister> regs;
};

constexpr std::array kFamilies{
    FamilyRegs{0xA0, kRegsA0},   FamilyRegs{0xA1, kRegsA1},   FamilyRegs{0xA3, kRegsA3},
    FamilyRegs{0xA4, kRegsA4A5}, FamilyRegs{0xA5, kRegsA4A5}, FamilyRegs{0xA8, kRegsA8},
    FamilyRegs{0xAC, kRegsAC},   FamilyRegs{0xB0, kRegsB0},   FamilyRegs{0xC0, kRegsC0D0},
    FamilyRegs{0xD0, kRegsC0D0}, FamilyRegs{0xE0, kRegsE0E2}, FamilyRegs{0xE1, kRegsE1},
    FamilyRegs{0xE2, kRegsE0E2}, FamilyRegs{0xE4, kRegsE4},   FamilyRegs{0xE8, kRegsE8},
};

// The registers of `family` in bank order (entries that hold no register are left out); empty
// for a family whose registers no dialog names.
std::span<const CfgRegister> CfgRegisterOrder(uint8_t family) {
    for (const FamilyRegs& f : kFamilies)
        if (f.family == family) return f.regs;
    return {};
}

// A part of every layout, variant and feature set of each dialog.
constexpr const char* kParts[] = {
    "PIC24FJ64GA004",    "PIC24FJ128GA010",   "PIC24FJ64GA106",    "PIC24FJ256GB110",
    "PIC24FJ128GB204",   "PIC24FJ32MC104",    "PIC24FJ128DA206",   "PIC24FJ128GB210",
    "PIC24FJ128GA310",   "PIC24FJ128GC006",   "PIC24FJ32GP202",    "PIC24FJ64GU205",
    "PIC24F08KA101",     "PIC24FV16KA304",    "dsPIC30F1010",      "dsPIC30F2012",
    "dsPIC30F4013",      "dsPIC30F5013",      "dsPIC30F6014A",     "PIC24HJ12GP202",
    "PIC24HJ32GP304",    "PIC24HJ256GP610",   "dsPIC33FJ16GS504",  "dsPIC33FJ32MC204",
    "dsPIC33FJ64GP802",  "dsPIC33FJ256MC710", "PIC24EP512GP206",   "dsPIC33EP64MC504",
    "dsPIC33EP256GM710", "PIC24EP256GU814",   "dsPIC33EP512GP806", "dsPIC33EP16GS202",
    "dsPIC33EP64GS805",  "dsPIC33EP128GS808", "dsPIC33EV32GM0xx",  "dsPIC33EV256GM1xx",
};

struct Shared {
    std::array<uint16_t, 8> words;
    std::array<uint16_t, 4> ext, ext2;
    bool operator==(const Shared&) const = default;
};
Shared Of(const State& s) {
    return {s.CfgWords, s.CfgWordsExt, s.CfgWordsExt2};
}

// Picks the item after the shown one in every list the operator may change.
void ChangeEverything(ConfigModel& m) {
    for (const std::string& name : m.Controls()) {
        const ControlState& c = m.Control(name);
        if (!c.enabled || !c.visible || c.kind != Kind::Combo || c.field->items.empty()) continue;
        const int n = static_cast<int>(c.field->items.size());
        m.Pick(name, (c.itemIndex + 1) % n);
    }
}

TEST(Pic24Dialogs, CancelStoresNothingAndOkIsStable) {
    for (const char* part : kParts) {
        SCOPED_TRACE(part);
        Opened o(part);
        const Shared loaded = Of(o.s);
        ChangeEverything(*o);
        EXPECT_EQ(Of(o.s), loaded);  // closed without OK

        Opened first(part);
        first.Ok();
        const Shared once = Of(first.s);
        ConfigModel again(first->Table(), first.s);
        again.Load();
        ASSERT_FALSE(again.Ok());
        EXPECT_EQ(Of(first.s), once);
    }
}

// Bits of word `i` that a choice cannot keep over OK and the next show: those the load rule drops
// or forces to 1 (a register the part lacks, an always-one bit) and those OK drops or sets.
uint32_t FixedBits(const ConfigModel& m, size_t i) {
    const Word& w = m.Table().words[i];
    const State& s = m.S();
    auto bits = [&](const Term& t) -> uint32_t {
        switch (t.kind) {
            case TermKind::Const:
                return t.c;
            case TermKind::Mask:
                return CfgMaskRead(s, w.ref) & t.c;
            case TermKind::NotMask:
                return ~CfgMaskRead(s, w.ref) & t.c;
            case TermKind::Covered:
                return 0xFFFFFFFFu;  // keeps every field bit
        }
        return 0;
    };
    const bool altLoad = w.altLoadWhen && w.altLoadWhen(s);
    const bool altStore = w.altStoreWhen && w.altStoreWhen(s);
    const Term& la = altLoad ? w.altLoadAnd : w.loadAnd;
    const Term& lo = altLoad ? w.altLoadOr : w.loadOr;
    const Term& sa = altStore ? w.altStoreAnd : w.storeAnd;
    const Term& so = altStore ? w.altStoreOr : w.storeOr;
    const uint32_t orBits = so.kind == TermKind::Covered ? 0 : bits(so);
    return ~bits(la) | (lo.kind == TermKind::Covered ? 0 : bits(lo)) | ~bits(sa) | orBits;
}

// A changed dialog too: what OK stored shows again as it was chosen, wherever the bits can hold
// a choice.
TEST(Pic24Dialogs, ChoicesSurviveTheRoundTrip) {
    size_t compared = 0;
    for (const char* part : kParts) {
        SCOPED_TRACE(part);
        Opened o(part);
        ChangeEverything(*o);
        std::map<std::string, int> chosen;
        for (const std::string& name : o->Controls()) {
            const ControlState& c = o->Control(name);
            if (c.kind != Kind::Combo || !c.enabled || !c.visible || c.itemIndex < 0) continue;
            if (c.field->items[static_cast<size_t>(c.itemIndex)].value == kNoValue) continue;
            bool free = true;
            for (const Seg& g :
                 c.field->segs.empty()
                     ? std::vector<Seg>{{c.field->word, c.field->shift, c.field->width, 0, true}}
                     : std::vector<Seg>(c.field->segs.begin(), c.field->segs.end()))
                free = free && (FixedBits(*o, g.word) & (((1u << g.width) - 1) << g.shift)) == 0;
            if (free) chosen[name] = c.itemIndex;
        }
        o.Ok();
        ConfigModel again(o->Table(), o.s);
        again.Load();
        for (const auto& [name, index] : chosen) {
            ++compared;
            EXPECT_EQ(again.Control(name).itemIndex, index) << name;
        }
    }
    EXPECT_GT(compared, 500u);
}

// The words of each table are the family's registers where the bank order places them.
TEST(Pic24Dialogs, WordsAreTheFamilysRegisters) {
    for (const DispatchRow& row : DispatchRows24()) {
        if (!row.table) continue;
        SCOPED_TRACE(row.form);
        const auto regs = CfgRegisterOrder(static_cast<uint8_t>(row.family));
        ASSERT_FALSE(regs.empty());
        for (const Word& w : row.table->words) {
            const CfgRegister* reg = nullptr;
            for (const CfgRegister& r : regs)
                if (r.ref == w.ref) reg = &r;
            if (!reg) {
                EXPECT_TRUE(w.name.empty()) << w.name << " is no register of the family";
                continue;
            }
            EXPECT_EQ(w.name, reg->name);
        }
    }
}

// "bits = meaning" or "bits : meaning": the value's bits, x for either, then the meaning.
bool NamesItsBits(std::string_view text, uint32_t value, unsigned width) {
    if (text.size() < width + 4) return false;
    for (unsigned i = 0; i < width; ++i) {
        const char want = ((value >> (width - 1 - i)) & 1) ? '1' : '0';
        if (text[i] != want && text[i] != 'x') return false;
    }
    const std::string_view sep = text.substr(width, 3);
    return (sep == " = " || sep == " : ") && text.size() > width + 3;
}

TEST(Pic24Dialogs, EveryItemNamesItsBitsAndMeaning) {
    size_t checked = 0;
    for (const DispatchRow& row : DispatchRows24()) {
        if (!row.table) continue;
        for (const Field& f : row.table->fields) {
            unsigned width = f.width;
            for (const Seg& g : f.segs)
                width = std::max<unsigned>(width, g.vshift + g.width);
            for (const Item& i : f.items) {
                if (i.value == kNoValue) continue;
                ++checked;
                EXPECT_TRUE(NamesItsBits(i.text, static_cast<uint32_t>(i.value), width))
                    << row.form << " " << f.name << ": " << i.text;
            }
        }
    }
    EXPECT_GT(checked, 1000u);
}

TEST(Pic24Registers, EveryTableFitsTheWordBanks) {
    for (const FamilyRegs& f : kFamilies) {
        SCOPED_TRACE(int{f.family});
        const auto regs = f.regs;
        ASSERT_FALSE(regs.empty());
        std::set<std::tuple<CfgSrc, uint8_t>> slots;
        for (const CfgRegister& r : regs) {
            EXPECT_FALSE(r.name.empty());
            EXPECT_TRUE(CfgRefValid(r.ref)) << r.name;
            EXPECT_NE(r.ref.src, CfgSrc::AreaByte) << r.name;
            EXPECT_TRUE(slots.insert({r.ref.src, r.ref.index}).second)
                << r.name << " shares its entry";
        }
    }
    EXPECT_TRUE(CfgRegisterOrder(0xA6).empty());  // no dialog names them
    EXPECT_TRUE(CfgRegisterOrder(0x80).empty());
}

TEST(Pic24Registers, OrderOfTheDialogs) {
    auto names = [](uint8_t family) {
        std::string out;
        for (const CfgRegister& r : CfgRegisterOrder(family)) {
            out += std::string(r.name);
            if (r.part == CfgPart::Low16) out += ".L";
            if (r.part == CfgPart::UpperByte) out += ".U";
            out += r.ref.src == CfgSrc::Words ? "/" : r.ref.src == CfgSrc::Ext ? "/x" : "/y";
            out += std::to_string(r.ref.index) + " ";
        }
        return out;
    };
    EXPECT_EQ(names(0xA0), "CW2/0 CW1/1 ");
    EXPECT_EQ(names(0xA1), "CW1.L/0 CW1.U/1 CW2.L/2 CW2.U/3 ");
    EXPECT_EQ(names(0xA3), "CW3/0 CW2/1 CW1/2 ");
    EXPECT_EQ(names(0xA5), "CW4/0 CW3/1 CW2/2 CW1/3 ");
    EXPECT_EQ(names(0xB0), "FOSC/0 FWDT/1 FBORPOR/2 FBS/3 FSS/4 FGS/5 FICD/6 ");
    EXPECT_EQ(names(0xE2), "FICD/0 FPOR/1 FWDT/2 FOSC/3 FOSCSEL/4 FGS/5 ");
    EXPECT_EQ(names(0xE4),
              "FSEC/0 FBSLIM/1 FSIGN/2 FOSCSEL/3 FOSC/4 FWDT/5 FPOR/6 FICD/7 "
              "FDEVOPT/x0 FALTREG/x1 FBTSEQ/x2 FBOOT/x3 ");
    EXPECT_EQ(names(0xE1),
              "FSEC/0 FBSLIM/1 FSIGN/2 FOSCSEL/3 FOSC/4 FWDT/5 FPOR/6 FICD/7 "
              "FDMTINTVL/x0 FDMTINTVH/x1 FDMTCNTL/x2 FDMTCNTH/x3 "
              "FDMT/y0 FDEVOPT/y1 FALTREG/y2 spare/y3 ");
}

TEST(Pic24Registers, ExtensionWordsPairCrosswiseWithTheirMasks) {
    EXPECT_EQ(CfgMaskExtIndex(0), 1);
    EXPECT_EQ(CfgMaskExtIndex(1), 0);
    EXPECT_EQ(CfgMaskExtIndex(2), 3);
    EXPECT_EQ(CfgMaskExtIndex(3), 2);

    State s;
    s.CfgMaskExt = {0x1000, 0x2000, 0x3000, 0x4000};
    s.CfgMaskExt2 = {0x5000, 0x6000, 0x7000, 0x8000};
    const uint16_t expected[] = {0x2000, 0x1000, 0x4000, 0x3000};
    for (const CfgRegister& r : CfgRegisterOrder(0xAC)) {
        if (r.ref.src == CfgSrc::Ext) {
            EXPECT_EQ(CfgMaskRead(s, r.ref), expected[r.ref.index]) << r.name;
        } else if (r.ref.src == CfgSrc::Ext2) {
            EXPECT_EQ(CfgMaskRead(s, r.ref), s.CfgMaskExt2[r.ref.index]) << r.name;
        }
    }
    const CfgRegister fboot = CfgRegisterOrder(0xE4).back();
    CfgWrite(s, fboot.ref, 0xABCD);
    EXPECT_EQ(s.CfgWordsExt[3], 0xABCD);
    CfgMaskWrite(s, CfgExt(0), 0x1234);
    EXPECT_EQ(s.CfgMaskExt[1], 0x1234);
}

// The defaults of the families that OR their masks in hold every mask bit in its register, with
// the pairing the register table gives.
TEST(Pic24Registers, DefaultsHoldTheirMaskBitsThroughThePairing) {
    for (const char* part :
         {"dsPIC33EV128GM0xx", "dsPIC33EP16GS202", "dsPIC33EP32GS502", "dsPIC33EP128GS702"}) {
        SCOPED_TRACE(part);
        State s;
        kit::ChooseChip(s, part);
        for (const CfgRegister& r : CfgRegisterOrder(s.ChipFamily)) {
            const uint32_t mask = CfgMaskRead(s, r.ref);
            EXPECT_EQ(CfgRead(s, r.ref) & mask, mask) << r.name;
        }
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg::pic24test
