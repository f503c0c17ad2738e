// What a dialog's list says for a value, for the tests that hold item texts to device data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "configdlg/ConfigModel.h"

namespace kalmen::cfgdlg {

// The text of the item of `control` that stores `value`, or "" when the list offers none.
inline std::string ItemText(const ConfigModel& m, std::string_view control, int32_t value) {
    for (const Item& i : m.Control(control).field->items)
        if (i.value == value) return std::string(i.text);
    return {};
}

}  // namespace kalmen::cfgdlg
