// What the facts runner is known to find in today's tables, one file of rows per dialog line
// (FactsKnown<Line>.cpp): each row a finding with its reason beside it. A row whose parts the
// runner probes and no longer finds fails, as any finding no row lists does.
#pragma once

#include <span>
#include <vector>

#include "cfgsweep/DialogProbe.h"

namespace kalmen::facts {

inline std::vector<sweep::KnownFinding>& KnownRows() {
    static std::vector<sweep::KnownFinding> rows;
    return rows;
}

// Adds a line's rows; a file keeps the result in a constant so that the rows are added when the
// test program starts:  const bool kAdded = facts::AddKnown(kRows);
inline bool AddKnown(std::span<const sweep::KnownFinding> rows) {
    KnownRows().insert(KnownRows().end(), rows.begin(), rows.end());
    return true;
}

}  // namespace kalmen::facts
