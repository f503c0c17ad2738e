// Which dialog the PIC32 families open: the PIC32MX dialog; every PIC32 code refreshes the PIC32
// configuration boxes afterwards.
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables32.h"

namespace kalmen::cfgdlg {

namespace {

constexpr DispatchRow kRows[] = {
    {0xF2, nullptr, "TFormCfgP32MXxx", &ConfigP32MXxx, Refresh::Pic32},
    {kAnyFamily, nullptr, "", nullptr, Refresh::Pic32},  // PIC32MK, MM, MZ: no dialog
};

}  // namespace

std::span<const DispatchRow> DispatchRows32() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
