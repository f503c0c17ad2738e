// Which dialog the PIC10/12/16 and MCP families open; the first matching row wins.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables16.h"

namespace kalmen::cfgdlg {

namespace {

constexpr DispatchRow kRows[] = {
    {0x10, nullptr, "TConfig10FxxForm", &Config10Fxx},
    {0x18, TypeBelow<17>, "TP12FxConfigForm", &Config12Fxxx},
    {0x18, nullptr, "TCfg16F50xFrm", &Config16F50x},
    {0x16, nullptr, "TP12FxConfigForm", &Config12Fxxx},
    {0x1A, nullptr, "TP12FxConfigForm", &Config12Fxxx},
    {0x00, nullptr, "TP12FxConfigForm", &Config12Fxxx},
    {0x23, nullptr, "TConfig12F18xForm", &Config12F18xxx},
    {0x20, nullptr, "TP16F15xConfigForm", &Config16F151xx},
    {0x25, nullptr, "TConfig16F157xForm", &Config16F157x},
    {0x35, nullptr, "TConfigForm16F161x", &Config16F161xx},
    {0x3A, nullptr, "TConfigForm16F171x", &Config16F171xx},
    {0x50, nullptr, "TCfgFrmP16FxCfg1W", &Config16FxCfg1W},
    {0x38, nullptr, "TCfgFrmP16FxCfg1W", &Config16FxCfg1W},
    {0x51, nullptr, "TCfgFrmP16FxCfg2W", &Config16FxCfg2W},
    {0x43, nullptr, "TCfgFrm16Fx6xxCfg", &Config16F6xx},
    {0x41, nullptr, "TCfgFrm16Fx6xxCfg", &Config16F6xx},
    {0x1C, TypeAtLeast<128>, "TCfg16F152xxForm", &Config16F152xx},
    {0x1C, nullptr, "TCfg16F153xxForm", &Config16F153xx},
    {0x34, TypeBelow<64>, "TCfg16F188xxForm", &Config16F188xxx},
    {0x34, nullptr, "TCfg16F184xForm", &Config16F184xx},
    {0x7D, nullptr, "TMCPxCfgForm", &ConfigMCP1x2x},
    {0x1D, nullptr, "TCfg16F180XForm", &Config16F180Xx},
    {kAnyFamily, nullptr, "TConfig16FxForm", &Config16Fxxxx},
};

}  // namespace

std::span<const DispatchRow> DispatchRows16() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
