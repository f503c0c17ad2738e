// Whether a configuration item's text says what the device data says of the value it stores: the
// comparison the configuration tests share, over gputils' descriptions and facts fixtures alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmen::kit {

// One value of a setting as the device data gives it.
struct ValueFacts {
    std::string name;     // the data's name for it ("HS", "OFF", "0x2")
    std::string meaning;  // what the data says it does; empty: the name is all it says
};

// A setting as the device data gives it: its names and every value it lists.
struct SettingFacts {
    std::string name;                  // "FOSC"
    std::vector<std::string> aliases;  // other names of the same bits ("BODEN" for "BOREN")
    std::vector<ValueFacts> values;
};

// What the comparison knows of the part beside the setting.
struct MeaningContext {
    // The part's name: on a low-voltage part ("PIC18LF46K22") the figures a text gives "on LF
    // parts" are the ones that count, elsewhere the others.
    std::string part;
    // The names of the part's other settings: an item that names one of them speaks of another
    // setting.
    std::vector<std::string> otherSettings;
};

// An item's text without the bits it begins with ("1011 = HS oscillator" -> "HS oscillator").
std::string ItemMeaning(std::string_view itemText);

// Why the text of an item contradicts the meaning of the setting's value `value`: reversed
// polarity, other voltages, frequencies, sizes, ratios, times, blocks or addresses, "Reserved"
// against a real value and back, a mode or pin that tells another value of the setting apart, or
// another setting's name. Nothing when it does not contradict it (a text that says less than the
// data does not).
std::optional<std::string> MeaningContradiction(std::string_view itemText,
                                                const SettingFacts& setting, size_t value,
                                                const MeaningContext& context = {});

// Why a control's label does not fit the settings the control covers: it names another setting
// of the part (`partSettings`, every setting's names) or another of a numbered series ("WRT1" over
// WRT0). Nothing for a label that names none.
std::optional<std::string> LabelContradiction(std::string_view label,
                                              const std::vector<const SettingFacts*>& covered,
                                              const std::vector<std::string>& partSettings);

}  // namespace kalmen::kit
