// Which dialog the PIC18 families open (family codes in decimal); the first matching row wins.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables18.h"

namespace kalmen::cfgdlg {

namespace {

constexpr DispatchRow kRows[] = {
    {128, nullptr, "TCfgFrm18xx31", &Config18Fxx31},
    {129, nullptr, "TCfgFrm18FxxK80", &Config18FxxK80},
    {130, nullptr, "TCfgFrm18Fxx23", &Config18Fxx23},
    {131, nullptr, "TCfgFrm18F2x4xK22", &Config18F2x4xK22},
    {132, nullptr, "TCfgFrm18F6x8xKxx", &Config18F6x8xKxx},
    {133, nullptr, "TCfgFrm18Fxx2xx8", &Config18Fxx2xx8},
    {134, nullptr, "TCfgFrm18F2xx4xx", &Config18F2xx4xx},
    {135, nullptr, "TCfgFrm18x6J6x", &Config18Fx6J6x},
    {138, Not<JSeriesIs<0>>, "TCfgFrm18F2x4xJxx", &Config18F2x4xJxx},
    {138, nullptr, "TCfgFrm18F6x8xJxx", &Config18F6x8xJxx},
    {136, nullptr, "TCfgFrm18F1xK50", &Config18F1xK50},
    {137, nullptr, "TCfgFrm18F2xK20", &Config18F2xK20},
    {139, nullptr, "TCfgFrm18F2xK40", &Config18F2xK40},
    {140, nullptr, "TCfgFrm18F2xK83", &Config18F2xK83},
    {141, TypeBelow<64>, "TCfgFrm18F2xK42", &Config18F2xK42},
    {141, nullptr, "TCfgFrm18FxxQ10", &Config18FxxQ10},
    {144, nullptr, "TCfgFrm18F2xQxx", &Config18F2xQxx},
    {kAnyFamily, nullptr, "TCfgFrm18xxxx", &Config18Fxxxx},
};

}  // namespace

std::span<const DispatchRow> DispatchRows18() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
