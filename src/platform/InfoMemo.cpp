// Shape of the time-stamped memo line, and the numbered memo lines.
#include "platform/InfoMemo.h"

#include <algorithm>

namespace kalmen {

std::string InfoLineText(const IClock& clock, const std::string& text) {
    return "> " + TimeText(clock.Now()) + " " + text;
}

std::vector<std::string> MemoLines::Lines() const {
    const size_t from = std::max(first_, shownFrom_) - first_;
    return {kept_.begin() + static_cast<std::ptrdiff_t>(from), kept_.end()};
}

void MemoLines::Trim(size_t keep, size_t needed) {
    const size_t total = Total();
    const size_t unwanted = std::max(shownFrom_, total > keep ? total - keep : 0);
    const size_t upTo = std::min(unwanted, needed);
    if (upTo <= first_) return;
    const size_t drop = upTo - first_;
    kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(drop));
    first_ = upTo;
    // A deque keeps its blocks when emptied; a fresh one gives the memory back.
    if (kept_.empty()) std::deque<std::string>().swap(kept_);
}

}  // namespace kalmen
