// Which dialog the PIC24 and dsPIC families open; a code of the range without a row opens and
// refreshes nothing.
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables24.h"

namespace kalmen::cfgdlg {

namespace {

// A null table marks a row without a dialog.
constexpr DispatchRow kRows[] = {
    {0xA0, nullptr, "TFormCfg24FJxGx0", &Config24FJxGx0x},
    {0xA3, nullptr, "TFormCfg24FJxGx1", &Config24FJxGx1},
    {0xA4, nullptr, "TFormCfg24FJxGx2x", &Config24FJxGx2x},
    {0xA5, nullptr, "TFormCfg24FJxDx", &Config24FJxDx},
    {0xA6, nullptr, "", nullptr},  // no dialog
    {0xA7, nullptr, "", nullptr},  // no dialog
    {0xAC, nullptr, "TFrmCfg24FJxGPU", &Config24FJxGPUx},
    {0xA1, nullptr, "TFormCfg24FJxxMCx", &Config24FJxxMCxx},
    {0xA8, nullptr, "TFormCfg24FxxKAxx", &Config24FxxKAxx},
    {0xB0, nullptr, "TFormCfg30Fxxx", &Config30Fxxxx},
    {0xC0, nullptr, "TFormCfg24HJ33x", &Config24Hx32x},
    {0xD0, nullptr, "TFormCfg24HJ33x", &Config24Hx32x},
    {0xE0, nullptr, "TFormCfg24Ex33Ex", &Config24Exx33Exx},
    {0xE8, nullptr, "TFormCfg24EPxx81x", &Config24EPxx81x},
    {0xE2, nullptr, "TFormCfg33EPxxGMxx", &Config33EPxxGMxx},
    {0xE4, nullptr, "TFormCfg33EPxxGSxx", &Config33EPxxGSxx},
    {0xE1, nullptr, "TFormCfg33EVx", &Config33EVxx},
};

}  // namespace

std::span<const DispatchRow> DispatchRows24() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
