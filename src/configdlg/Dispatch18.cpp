// Which dialog the PIC18 families open; the first matching row wins.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables18.h"

namespace kalmen::cfgdlg {

namespace {

constexpr DispatchRow kRows[] = {
    {0x80, nullptr, "TCfgFrm18xx31", &Config18Fxx31},
    {0x81, nullptr, "TCfgFrm18FxxK80", &Config18FxxK80},
    {0x82, nullptr, "TCfgFrm18Fxx23", &Config18Fxx23},
    {0x83, nullptr, "TCfgFrm18F2x4xK22", &Config18F2x4xK22},
    {0x84, nullptr, "TCfgFrm18F6x8xKxx", &Config18F6x8xKxx},
    {0x85, nullptr, "TCfgFrm18Fxx2xx8", &Config18Fxx2xx8},
    {0x86, nullptr, "TCfgFrm18F2xx4xx", &Config18F2xx4xx},
    {0x87, nullptr, "TCfgFrm18x6J6x", &Config18Fx6J6x},
    {0x8A, Not<JSeriesIs<0>>, "TCfgFrm18F2x4xJxx", &Config18F2x4xJxx},
    {0x8A, nullptr, "TCfgFrm18F6x8xJxx", &Config18F6x8xJxx},
    {0x88, nullptr, "TCfgFrm18F1xK50", &Config18F1xK50},
    {0x89, nullptr, "TCfgFrm18F2xK20", &Config18F2xK20},
    {0x8B, nullptr, "TCfgFrm18F2xK40", &Config18F2xK40},
    {0x8C, nullptr, "TCfgFrm18F2xK83", &Config18F2xK83},
    {0x8D, TypeBelow<64>, "TCfgFrm18F2xK42", &Config18F2xK42},
    {0x8D, nullptr, "TCfgFrm18FxxQ10", &Config18FxxQ10},
    {0x90, nullptr, "TCfgFrm18F2xQxx", &Config18F2xQxx},
    {kAnyFamily, nullptr, "TCfgFrm18xxxx", &Config18Fxxxx},
};

}  // namespace

std::span<const DispatchRow> DispatchRows18() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
