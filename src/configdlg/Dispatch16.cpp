// Which dialog the PIC10/12/16 and MCP families open (family codes in decimal); the first
// matching row wins. Every row refreshes the PIC10/12/16 configuration boxes afterwards.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables16.h"

namespace kalmen::cfgdlg {

namespace {

constexpr Refresh R = Refresh::Pic16;

// A null table marks a dialog that is not built yet: the row only refreshes.
constexpr DispatchRow kRows[] = {
    {16, nullptr, "TConfig10FxxForm", nullptr, R},
    {24, TypeBelow<17>, "TP12FxConfigForm", nullptr, R},
    {24, nullptr, "TCfg16F50xFrm", nullptr, R},
    {22, nullptr, "TP12FxConfigForm", nullptr, R},
    {26, nullptr, "TP12FxConfigForm", nullptr, R},
    {0, nullptr, "TP12FxConfigForm", nullptr, R},
    {35, nullptr, "TConfig12F18xForm", nullptr, R},
    {32, nullptr, "TP16F15xConfigForm", nullptr, R},
    {37, nullptr, "TConfig16F157xForm", nullptr, R},
    {53, nullptr, "TConfigForm16F161x", nullptr, R},
    {58, nullptr, "TConfigForm16F171x", nullptr, R},
    {80, nullptr, "TCfgFrmP16FxCfg1W", nullptr, R},
    {56, nullptr, "TCfgFrmP16FxCfg1W", nullptr, R},
    {81, nullptr, "TCfgFrmP16FxCfg2W", nullptr, R},
    {67, nullptr, "TCfgFrm16Fx6xxCfg", nullptr, R},
    {65, nullptr, "TCfgFrm16Fx6xxCfg", nullptr, R},
    {28, TypeAtLeast<128>, "TCfg16F152xxForm", nullptr, R},
    {28, nullptr, "TCfg16F153xxForm", nullptr, R},
    {52, TypeBelow<64>, "TCfg16F188xxForm", nullptr, R},
    {52, nullptr, "TCfg16F184xForm", nullptr, R},
    {125, nullptr, "TMCPxCfgForm", &ConfigMCP1x2x, R},
    {29, nullptr, "TCfg16F180XForm", &Config16F180Xx, R},
    {kAnyFamily, nullptr, "TConfig16FxForm", nullptr, R},
};

}  // namespace

std::span<const DispatchRow> DispatchRows16() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
