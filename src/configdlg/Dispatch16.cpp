// Which dialog the PIC10/12/16 and MCP families open (family codes in decimal); the first
// matching row wins.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables16.h"

namespace kalmen::cfgdlg {

namespace {

constexpr DispatchRow kRows[] = {
    {16, nullptr, "TConfig10FxxForm", &Config10Fxx},
    {24, TypeBelow<17>, "TP12FxConfigForm", &Config12Fxxx},
    {24, nullptr, "TCfg16F50xFrm", &Config16F50x},
    {22, nullptr, "TP12FxConfigForm", &Config12Fxxx},
    {26, nullptr, "TP12FxConfigForm", &Config12Fxxx},
    {0, nullptr, "TP12FxConfigForm", &Config12Fxxx},
    {35, nullptr, "TConfig12F18xForm", &Config12F18xxx},
    {32, nullptr, "TP16F15xConfigForm", &Config16F151xx},
    {37, nullptr, "TConfig16F157xForm", &Config16F157x},
    {53, nullptr, "TConfigForm16F161x", &Config16F161xx},
    {58, nullptr, "TConfigForm16F171x", &Config16F171xx},
    {80, nullptr, "TCfgFrmP16FxCfg1W", &Config16FxCfg1W},
    {56, nullptr, "TCfgFrmP16FxCfg1W", &Config16FxCfg1W},
    {81, nullptr, "TCfgFrmP16FxCfg2W", &Config16FxCfg2W},
    {67, nullptr, "TCfgFrm16Fx6xxCfg", &Config16F6xx},
    {65, nullptr, "TCfgFrm16Fx6xxCfg", &Config16F6xx},
    {28, TypeAtLeast<128>, "TCfg16F152xxForm", &Config16F152xx},
    {28, nullptr, "TCfg16F153xxForm", &Config16F153xx},
    {52, TypeBelow<64>, "TCfg16F188xxForm", &Config16F188xxx},
    {52, nullptr, "TCfg16F184xForm", &Config16F184xx},
    {125, nullptr, "TMCPxCfgForm", &ConfigMCP1x2x},
    {29, nullptr, "TCfg16F180XForm", &Config16F180Xx},
    {kAnyFamily, nullptr, "TConfig16FxForm", &Config16Fxxxx},
};

}  // namespace

std::span<const DispatchRow> DispatchRows16() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
