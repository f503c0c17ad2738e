// Shape of the time-stamped memo line.
#include "platform/InfoMemo.h"

namespace kalmen {

std::string InfoLineText(const IClock& clock, const std::string& text) {
    return "> " + TimeText(clock.Now()) + " " + text;
}

}  // namespace kalmen
