// Which dialog the PIC24 and dsPIC families open, and which display each refreshes afterwards;
// a code of the range without a row opens and refreshes nothing.
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables24.h"

namespace kalmen::cfgdlg {

namespace {

// A null table marks a row without a dialog, or a dialog that is not built yet.
constexpr DispatchRow kRows[] = {
    {0xA0, nullptr, "TFormCfg24FJxGx0", nullptr, Refresh::Pic24},
    {0xA3, nullptr, "TFormCfg24FJxGx1", nullptr, Refresh::Pic24FJGx1},
    {0xA4, nullptr, "TFormCfg24FJxGx2x", nullptr, Refresh::Pic24FJGx2},
    {0xA5, nullptr, "TFormCfg24FJxDx", nullptr, Refresh::Pic24FJGx2},
    {0xA6, nullptr, "", nullptr, Refresh::Pic24FJ66},  // no dialog
    {0xA7, nullptr, "", nullptr, Refresh::Pic24FJ66},  // no dialog
    {0xAC, nullptr, "TFrmCfg24FJxGPU", nullptr, Refresh::Pic24FJGPU},
    {0xA1, nullptr, "TFormCfg24FJxxMCx", nullptr, Refresh::Pic24},
    {0xA8, nullptr, "TFormCfg24FxxKAxx", nullptr, Refresh::Pic24FKA},
    {0xB0, nullptr, "TFormCfg30Fxxx", nullptr, Refresh::DsPic30},
    {0xC0, nullptr, "TFormCfg24HJ33x", nullptr, Refresh::Pic24HJ},
    {0xD0, nullptr, "TFormCfg24HJ33x", nullptr, Refresh::Pic24HJ},
    {0xE0, nullptr, "TFormCfg24Ex33Ex", nullptr, Refresh::Pic24EMerge},
    {0xE8, nullptr, "TFormCfg24EPxx81x", nullptr, Refresh::Pic24EP81x},
    {0xE2, nullptr, "TFormCfg33EPxxGMxx", nullptr, Refresh::Pic24E},
    {0xE4, nullptr, "TFormCfg33EPxxGSxx", nullptr, Refresh::DsPic33EPGS},
    {0xE1, nullptr, "TFormCfg33EVx", nullptr, Refresh::DsPic33EV},
};

}  // namespace

std::span<const DispatchRow> DispatchRows24() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
