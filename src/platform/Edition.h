// The two language editions. Each executable picks one in main; texts that differ between the
// editions are kept side by side so both stay in step.
#pragma once

namespace kalmen {

enum class Edition { English, Chinese };

// A text in both editions; a text that is the same in both holds it twice.
struct EdText {
    const char* en;
    const char* cn;
    constexpr const char* operator()(Edition e) const { return e == Edition::Chinese ? cn : en; }
};

}  // namespace kalmen
