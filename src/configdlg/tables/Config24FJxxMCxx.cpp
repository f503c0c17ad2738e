// TFormCfg24FJxxMCx: the PIC24FJxxMC1xx parts (family 0xA1). It shows the two configuration
// words in its tab captions and changes nothing: its lists are bound to no bits, so they stay
// empty and disabled, and OK stores no word.
#include "configdlg/Tables24.h"

namespace kalmen::cfgdlg {

namespace {

enum : uint8_t { kCw1, kCw2 };

bool Never(const State&) {
    return false;
}

// CfgWords[0] and [2] hold the low 16 bits of CW1 and CW2.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CW1").ReadOnly(),
    WordAt(CfgWord(2), "CW2").ReadOnly(),
};

constexpr Tab kTabs[] = {{"TabSheetCW1", "CW1"}, {"TabSheetCW2", "CW2"}};
constexpr Group kGroups[] = {{"", "", kCw1}, {"", "", kCw2}};

constexpr Field Idle(std::string_view name, uint8_t tab) {
    return Combo(name, 0, 0, 0, {}).In(tab).Enable(Never);
}

// Nine lists on the first tab, eleven on the second.
constexpr Field kFields[] = {
    Idle("ComboBox1", kCw1),  Idle("ComboBox2", kCw1),  Idle("ComboBox3", kCw1),
    Idle("ComboBox4", kCw1),  Idle("ComboBox5", kCw1),  Idle("ComboBox6", kCw1),
    Idle("ComboBox7", kCw1),  Idle("ComboBox8", kCw1),  Idle("ComboBox9", kCw1),
    Idle("ComboBox10", kCw2), Idle("ComboBox11", kCw2), Idle("ComboBox12", kCw2),
    Idle("ComboBox13", kCw2), Idle("ComboBox14", kCw2), Idle("ComboBox15", kCw2),
    Idle("ComboBox16", kCw2), Idle("ComboBox17", kCw2), Idle("ComboBox18", kCw2),
    Idle("ComboBox19", kCw2), Idle("ComboBox20", kCw2),
};

constexpr Display kDisplays[] = {
    {"TabSheetCW1", "CW1 - 0x%0.4x ", {kCw1}},
    {"TabSheetCW2", "CW2 - 0x%0.4x ", {kCw2}},
};

}  // namespace

extern constexpr DialogTable Config24FJxxMCxx{
    .formClass = "TFormCfg24FJxxMCx",
    .unit = "Config24FJxxMCxx",
    .objectName = "FormCfg24FJxxMCx",
    .caption = "",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
