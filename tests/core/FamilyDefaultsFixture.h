// Test support for the family default routines: a state whose every value a routine may touch
// holds a recognisable value beforehand, and a model of a whole chip choice.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/ChipFamilies.h"
#include "core/DefDIVo4In1.h"
#include "core/FamilyRecord.h"

namespace kalmen::testing {

using Words8 = std::array<uint16_t, 8>;

// Eight entries: the values given, then `pad`.
template <uint16_t pad, class... V>
constexpr Words8 Pad(V... v) {
    Words8 w{pad, pad, pad, pad, pad, pad, pad, pad};
    size_t i = 0;
    ((w[i++] = static_cast<uint16_t>(v)), ...);
    return w;
}

// Values held before a routine runs, so that "left as it was" can be told from a write.
constexpr uint16_t kWordBefore = 0x1111;
constexpr uint16_t kMaskBefore = 0x5A5A;
constexpr uint16_t kWords2Before = 0x1234;
constexpr uint8_t kLatchBefore = 99;
constexpr uint8_t kCalBefore = 7;
constexpr uint8_t kLayoutBefore = 9;

// Words and masks as the family tables write them: the given entries, the rest as before.
template <class... V>
constexpr Words8 W(V... v) {
    return Pad<kWordBefore>(v...);
}
template <class... V>
constexpr Words8 M(V... v) {
    return Pad<kMaskBefore>(v...);
}

// The option bytes (and the two descriptor bytes) a family routine may change.
enum class B { Opt, Opt2, Opt3, Opt4, Opt5, Opt6, ParamA, ParamB, Class, Fs256, Count };

struct OptionBytes {
    std::array<uint8_t, static_cast<size_t>(B::Count)> v{0x25, 0x15, 0x77, 0x33, 0x44,
                                                         0x66, 0x11, 0x22, 0x99, 0x03};

    OptionBytes With(std::initializer_list<std::pair<B, uint8_t>> changes) const {
        OptionBytes r = *this;
        for (const auto& [b, value] : changes)
            r.v[static_cast<size_t>(b)] = value;
        return r;
    }
    static OptionBytes Of(const State& s) {
        OptionBytes r;
        r.v = {s.ChipOptions,  s.ChipOptions2, s.ChipOptions3, s.ChipOptions4, s.ChipOptions5,
               s.ChipOptions6, s.ChipParamA,   s.ChipParamB,   s.FamilyClass,  s.FlashSize256};
        return r;
    }
    void Store(State& s) const {
        s.ChipOptions = v[0];
        s.ChipOptions2 = v[1];
        s.ChipOptions3 = v[2];
        s.ChipOptions4 = v[3];
        s.ChipOptions5 = v[4];
        s.ChipOptions6 = v[5];
        s.ChipParamA = v[6];
        s.ChipParamB = v[7];
        s.FamilyClass = v[8];
        s.FlashSize256 = v[9];
    }
    bool operator==(const OptionBytes&) const = default;
};

// Option byte values a case expects, in order (a later value of the same byte wins).
using Changes = std::vector<std::pair<B, uint8_t>>;

inline Changes operator+(Changes a, const Changes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline void PrintTo(const OptionBytes& o, std::ostream* os) {
    static const char* names[] = {"ChipOptions",  "ChipOptions2", "ChipOptions3", "ChipOptions4",
                                  "ChipOptions5", "ChipOptions6", "ChipParamA",   "ChipParamB",
                                  "FamilyClass",  "FlashSize256"};
    for (size_t i = 0; i < o.v.size(); ++i)
        *os << names[i] << "=0x" << std::hex << int{o.v[i]} << std::dec << " ";
}

// A chip descriptor with recognisable values everywhere a family routine may write.
inline void Prepare(State& s, uint8_t family, uint8_t type, uint16_t flashK,
                    const std::string& name) {
    s.ChipFamily = family;
    s.ChipType = type;
    s.FlashSizeK = flashK;
    s.ChipName = name;
    s.CfgWords.fill(kWordBefore);
    s.CfgMask.fill(kMaskBefore);
    s.CfgWords2.fill(kWords2Before);
    s.CfgWordCount = 0;
    s.LatchSize = kLatchBefore;
    s.CalWordMode = kCalBefore;
    s.CfgLayout = kLayoutBefore;
    OptionBytes{}.Store(s);
}

// Applies the family's defaults; fails the test when the family has none.
inline void RunDefaults(State& s) {
    ASSERT_TRUE(HasFamilyDefaults(FamilyOf(s))) << "family 0x" << std::hex << int{s.ChipFamily};
    ApplyFamilyDefaults(s);
}

// A chip choice as the chip panel makes it: the catalogue entry's values, the caller's clears,
// the selection's reset of the words and masks, then the family defaults.
struct Catalogue {
    uint8_t family = 0;
    uint8_t type = 0;
    uint16_t flashK = 0;
    std::string name;
    int latch = -1;  // the entry's LatchSize, -1 when it gives none
    int cal = -1;    // the entry's CalWordMode (the catalogue clears it first)
};

inline void Choose(State& s, const Catalogue& c) {
    s.ChipOptions &= chipopt::OperatorBits;
    s.ChipName = c.name;
    s.ChipFamily = c.family;
    s.ChipType = c.type;
    s.FlashSizeK = c.flashK;
    s.CalWordMode = 0;
    s.FlashSize256 = 0;
    if (c.latch >= 0) s.LatchSize = static_cast<uint8_t>(c.latch);
    if (c.cal >= 0) s.CalWordMode = static_cast<uint8_t>(c.cal);
    s.CfgUpdated = 0;
    s.ChipOptions2 = s.ChipOptions4 = s.ChipOptions6 = 0;
    if (c.family < 0xF0) s.ChipOptions3 = 0;
    s.FamilyClass = 0;
    s.DataLoaded = 0;
    s.CfgWords.fill(0x3FFF);
    s.CfgWordsExt.fill(0xFFFF);
    s.CfgWordsExt2.fill(0xFFFF);
    s.CfgMask.fill(0);
    s.CfgMaskExt.fill(0);
    s.CfgMaskExt2.fill(0);
    RunDefaults(s);
}

}  // namespace kalmen::testing
