// The option, S/N and user-ID controls of the main window as its form builds them.
#include "kit/TestKit.h"

namespace kalmen::kit {

namespace {

constexpr FormDefault kDefaults[] = {
    {.name = "ChkBoxBLK"},
    {.name = "ChkBoxRST"},
    {.name = "ChkBoxVDDS", .checked = true},
    {.name = "ChkBoxMatch"},
    {.name = "ChkBoxRstERS", .visible = false},
    {.name = "EnWrtEep"},
    {.name = "CheckBoxSpd"},
    {.name = "ChkBoxVolPrg", .visible = false},
    {.name = "ChkBoxVPPS"},
    {.name = "ChkBoxUsePE", .visible = false},
    {.name = "RadioGpVolt", .index = 0},
    {.name = "RadioGrpPIF", .visible = false, .enabled = false, .index = 1},
    {.name = "ChkBoxAuto"},
    {.name = "SpinEditIn", .enabled = false, .text = "510"},
    {.name = "SpinEditOut", .enabled = false, .text = "510"},
    {.name = "SpinEditPow", .text = "100"},
    {.name = "SpinEditSHTM", .text = "2000"},
    {.name = "CheckBoxCtrl"},
    {.name = "SpinEditNum", .enabled = false, .text = "0"},
    {.name = "CheckBoxSN"},
    {.name = "SNEdit", .enabled = false, .text = "0x00000000"},
    {.name = "GainEdit", .enabled = false, .text = "0x01"},
    {.name = "AddrEdit", .enabled = false, .text = "0x0000FFF0"},
    {.name = "ChkBoxSNDP", .enabled = false},
    {.name = "ChkBoxEndian"},
    {.name = "ChkBoxSNEP", .enabled = false},
    {.name = "EditUID1", .text = "0xFF"},
    {.name = "EditUID2", .text = "0xFF"},
    {.name = "EditUID3", .text = "0xFF"},
    {.name = "EditUID4", .text = "0xFF"},
};

}  // namespace

std::span<const FormDefault> MainWindowDefaults() {
    return kDefaults;
}

MemoryFormControls MainWindowAsBuilt() {
    MemoryFormControls ui = MainWindowControls();
    for (const FormDefault& d : kDefaults) {
        ui.SetVisible(d.name, d.visible);
        ui.SetEnabled(d.name, d.enabled);
        ui.SetChecked(d.name, d.checked);
        ui.SetItemIndex(d.name, d.index);
        if (!d.text.empty()) ui.SetText(d.name, std::string(d.text));
    }
    return ui;
}

}  // namespace kalmen::kit
