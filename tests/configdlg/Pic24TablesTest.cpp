// Every PIC24 and dsPIC dialog on a part of each of its layouts, loaded from the family's own
// defaults: Cancel after changes stores nothing, OK twice stores what OK once stores; the words
// each table edits are the family's registers in their bank order; every item names its bits.
#include <gtest/gtest.h>

#include <bit>

#include "Pic24DialogKit.h"
#include "core/P2xxIniCfgRegs.h"

namespace kalmen::cfgdlg::pic24test {
namespace {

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

}  // namespace
}  // namespace kalmen::cfgdlg::pic24test
