// Rows of family default values as data, and their application to the state; the PIC10/12/16,
// PIC18 and PIC24/dsPIC default modules describe each of their cases by one such row.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/DefDIVo4In1.h"

namespace kalmen::famrow {

// An entry or value that the row leaves as it was.
constexpr int32_t kKeep = -1;

using Entries = std::array<int32_t, 8>;

// The first values given, the remaining entries kept.
template <class... V>
constexpr Entries E(V... v) {
    Entries e{kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};
    size_t i = 0;
    ((e[i++] = static_cast<int32_t>(v)), ...);
    return e;
}

// Option bytes and small descriptor values a family routine may change.
enum class Opt : uint8_t {
    ChipOptions,
    ChipOptions2,
    ChipOptions3,
    ChipOptions4,
    ChipOptions5,
    ChipOptions6,
    ChipParamA,
    ChipParamB,
    FamilyClass,
    CalWordMode,
    FlashSize256,
};

enum class OpKind : uint8_t { Set, Or, And };

struct OptionOp {
    Opt target = Opt::ChipOptions;
    OpKind kind = OpKind::Set;
    uint8_t value = 0;
};

constexpr OptionOp Set(Opt t, uint8_t v) {
    return {t, OpKind::Set, v};
}
constexpr OptionOp Or(Opt t, uint8_t v) {
    return {t, OpKind::Or, v};
}
constexpr OptionOp And(Opt t, uint8_t v) {
    return {t, OpKind::And, v};
}
// The bits `bits` cleared, the others kept.
constexpr OptionOp Clear(Opt t, uint8_t bits) {
    return {t, OpKind::And, static_cast<uint8_t>(~bits)};
}

// Option changes applied in order (a later change of the same byte wins).
struct OptionList {
    std::array<OptionOp, 12> ops{};
    uint8_t count = 0;

    constexpr OptionList() = default;
    constexpr OptionList(std::initializer_list<OptionOp> list) {
        for (const OptionOp& o : list)
            ops[count++] = o;
    }
    constexpr OptionList operator+(const OptionList& more) const {
        OptionList r = *this;
        for (uint8_t i = 0; i < more.count; ++i)
            r.ops[r.count++] = more.ops[i];
        return r;
    }
};

// Built as DefaultRow{}.Count(1).Masks(E(0x0FC0)) ...; what a row does not name it keeps.
struct DefaultRow {
    int32_t count = kKeep;   // CfgWordCount
    Entries masks = E();     // CfgMask
    Entries words = E();     // CfgWords
    int32_t latch = kKeep;   // LatchSize
    int32_t cal = kKeep;     // CalWordMode
    int32_t layout = kKeep;  // CfgLayout
    OptionList options;

  private:
    // Defined ahead of its callers: clang evaluates the constant rows only then.
    template <class T>
    constexpr DefaultRow With(T DefaultRow::*field, const T& v) const {
        DefaultRow r = *this;
        r.*field = v;
        return r;
    }

  public:
    constexpr DefaultRow Count(int32_t v) const { return With(&DefaultRow::count, v); }
    constexpr DefaultRow Masks(const Entries& v) const { return With(&DefaultRow::masks, v); }
    constexpr DefaultRow Words(const Entries& v) const { return With(&DefaultRow::words, v); }
    constexpr DefaultRow Latch(int32_t v) const { return With(&DefaultRow::latch, v); }
    constexpr DefaultRow Cal(int32_t v) const { return With(&DefaultRow::cal, v); }
    constexpr DefaultRow Layout(int32_t v) const { return With(&DefaultRow::layout, v); }
    constexpr DefaultRow Options(const OptionList& v) const {
        return With(&DefaultRow::options, v);
    }
};

// Four entries of an extension bank; kKeep leaves an entry as it was.
using Ext = std::array<int32_t, 4>;
inline constexpr Ext kKeepExt{kKeep, kKeep, kKeep, kKeep};

// The defaults of a family that are one row and nothing more: the row, the PIC24 extension banks
// and, for the families that keep one, the copy of the words into the second set.
struct FamilyRow {
    DefaultRow base;
    Ext maskExt = kKeepExt;
    Ext wordsExt = kKeepExt;
    Ext maskExt2 = kKeepExt;
    Ext wordsExt2 = kKeepExt;
    bool copyToSecondSet = false;
};

void ApplyEntries(std::array<uint16_t, 8>& dst, const Entries& e);
void ApplyOptions(State& s, const OptionList& options);
// Count, masks, words, latch, calibration mode and layout, then the options in order.
void ApplyRow(State& s, const DefaultRow& row);
// The row, the extension banks, then the copy into the second set.
void ApplyFamilyRow(State& s, const FamilyRow& row);

}  // namespace kalmen::famrow
