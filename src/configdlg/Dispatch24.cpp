// Which dialog the PIC24 and dsPIC families open, and which display each refreshes afterwards;
// a code of the range without a row opens and refreshes nothing.
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables24.h"

namespace kalmen::cfgdlg {

namespace {

// A null table marks a row without a dialog.
constexpr DispatchRow kRows[] = {
    {0xA0, nullptr, "TFormCfg24FJxGx0", &Config24FJxGx0x, Refresh::Pic24},
    {0xA3, nullptr, "TFormCfg24FJxGx1", &Config24FJxGx1, Refresh::Pic24FJGx1},
    {0xA4, nullptr, "TFormCfg24FJxGx2x", &Config24FJxGx2x, Refresh::Pic24FJGx2},
    {0xA5, nullptr, "TFormCfg24FJxDx", &Config24FJxDx, Refresh::Pic24FJGx2},
    {0xA6, nullptr, "", nullptr, Refresh::Pic24FJ66},  // no dialog
    {0xA7, nullptr, "", nullptr, Refresh::Pic24FJ66},  // no dialog
    {0xAC, nullptr, "TFrmCfg24FJxGPU", &Config24FJxGPUx, Refresh::Pic24FJGPU},
    {0xA1, nullptr, "TFormCfg24FJxxMCx", &Config24FJxxMCxx, Refresh::Pic24},
    {0xA8, nullptr, "TFormCfg24FxxKAxx", &Config24FxxKAxx, Refresh::Pic24FKA},
    {0xB0, nullptr, "TFormCfg30Fxxx", &Config30Fxxxx, Refresh::DsPic30},
    {0xC0, nullptr, "TFormCfg24HJ33x", &Config24Hx32x, Refresh::Pic24HJ},
    {0xD0, nullptr, "TFormCfg24HJ33x", &Config24Hx32x, Refresh::Pic24HJ},
    {0xE0, nullptr, "TFormCfg24Ex33Ex", &Config24Exx33Exx, Refresh::Pic24EMerge},
    {0xE8, nullptr, "TFormCfg24EPxx81x", &Config24EPxx81x, Refresh::Pic24EP81x},
    {0xE2, nullptr, "TFormCfg33EPxxGMxx", &Config33EPxxGMxx, Refresh::Pic24E},
    {0xE4, nullptr, "TFormCfg33EPxxGSxx", &Config33EPxxGSxx, Refresh::DsPic33EPGS},
    {0xE1, nullptr, "TFormCfg33EVx", &Config33EVxx, Refresh::DsPic33EV},
};

}  // namespace

std::span<const DispatchRow> DispatchRows24() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
