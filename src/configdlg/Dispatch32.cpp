// Which dialog the PIC32 families open: the PIC32MX dialog; the others only refresh.
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables32.h"

namespace kalmen::cfgdlg {

namespace {

constexpr DispatchRow kRows[] = {
    {0xF2, nullptr, "TFormCfgP32MXxx", &ConfigP32MXxx},
    {kAnyFamily, nullptr, "", nullptr},  // PIC32MK, MM, MZ: no dialog
};

}  // namespace

std::span<const DispatchRow> DispatchRows32() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
