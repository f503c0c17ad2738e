// Shape of the time-stamped memo line, and the numbered memo lines.
#include "platform/InfoMemo.h"

#include <algorithm>

namespace kalmen {

std::string InfoLineText(const IClock& clock, const std::string& text) {
    return "> " + TimeText(clock.Now()) + " " + text;
}

void MemoLines::Clear() {
    // A deque keeps its blocks on clear(); a fresh one gives the memory back.
    std::deque<std::string>().swap(kept_);
    first_ = 0;
    ++generation_;
}

void MemoLines::Trim(size_t keep, size_t needed) {
    const size_t over = kept_.size() > keep ? kept_.size() - keep : 0;
    const size_t drop = std::min(over, needed > first_ ? needed - first_ : 0);
    if (drop == 0) return;
    kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(drop));
    first_ += drop;
}

}  // namespace kalmen
