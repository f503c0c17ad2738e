// Table of the family default routines, by family code.
#include "core/FamilyDefaults.h"

#include <array>
#include <utility>

namespace kalmen {

namespace {

struct Entry {
    uint8_t family;
    FamilyDefaultRoutine routine;
};

// Filled as the family routines are written; a code not listed has no defaults.
constexpr std::array<Entry, 0> kTable{};

}  // namespace

FamilyDefaultRoutine FindFamilyDefault(uint8_t family) {
    for (const Entry& e : kTable)
        if (e.family == family) return e.routine;
    return nullptr;
}

}  // namespace kalmen
