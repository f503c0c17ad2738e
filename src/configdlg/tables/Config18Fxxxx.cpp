// TCfgFrm18xxxx: the PIC18 dialog of last resort, for a family without a dialog of its own: the
// fourteen configuration bytes CONFIG1L to CONFIG7H as hexadecimal edits, each checked to a byte
// before anything is stored.
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr Group kGroups[] = {{"", ""}};

constexpr Field Low(std::string_view name, uint8_t word, std::string_view label) {
    return HexEdit(name, word, 0, 8, "0x%0.2x", 4).Label(label);
}
constexpr Field High(std::string_view name, uint8_t word, std::string_view label) {
    return HexEdit(name, word, 8, 8, "0x%0.2x", 4).Label(label);
}

constexpr Field kFields[] = {
    Low("EditCfg1L", W1, "CONFIG 1L:  "), High("EditCfg1H", W1, "CONFIG 1H:  "),
    Low("EditCfg2L", W2, "CONFIG 2L:  "), High("EditCfg2H", W2, "CONFIG 2H:  "),
    Low("EditCfg3L", W3, "CONFIG 3L:  "), High("EditCfg3H", W3, "CONFIG 3H:  "),
    Low("EditCfg4L", W4, "CONFIG 4L:  "), High("EditCfg4H", W4, "CONFIG 4H:  "),
    Low("EditCfg5L", W5, "CONFIG 5L:  "), High("EditCfg5H", W5, "CONFIG 5H:  "),
    Low("EditCfg6L", W6, "CONFIG 6L:  "), High("EditCfg6H", W6, "CONFIG 6H:  "),
    Low("EditCfg7L", W7, "CONFIG 7L:  "), High("EditCfg7H", W7, "CONFIG 7H:  "),
};

}  // namespace

extern constexpr DialogTable Config18Fxxxx{
    .formClass = "TCfgFrm18xxxx",
    .unit = "Config18Fxxxx",
    .objectName = "CfgFrm18xxxx",
    .caption = "Cofiguration Word for PIC18Fxx",
    .captionFmt = "Configuration for %s",
    .words = kSevenWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
