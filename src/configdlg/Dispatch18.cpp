// Which dialog the PIC18 families open (family codes in decimal); the first matching row wins.
// Every row refreshes the PIC18 configuration boxes afterwards.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ShowConfigDialog.h"
#include "configdlg/Tables18.h"

namespace kalmen::cfgdlg {

namespace {

constexpr Refresh R = Refresh::Pic18;

// A null table marks a dialog that is not built yet: the row only refreshes.
constexpr DispatchRow kRows[] = {
    {128, nullptr, "TCfgFrm18xx31", nullptr, R},
    {129, nullptr, "TCfgFrm18FxxK80", nullptr, R},
    {130, nullptr, "TCfgFrm18Fxx23", &Config18Fxx23, R},
    {131, nullptr, "TCfgFrm18F2x4xK22", nullptr, R},
    {132, nullptr, "TCfgFrm18F6x8xKxx", nullptr, R},
    {133, nullptr, "TCfgFrm18Fxx2xx8", nullptr, R},
    {134, nullptr, "TCfgFrm18F2xx4xx", nullptr, R},
    {135, nullptr, "TCfgFrm18x6J6x", nullptr, R},
    {138, Not<JSeriesIs<0>>, "TCfgFrm18F2x4xJxx", nullptr, R},
    {138, nullptr, "TCfgFrm18F6x8xJxx", nullptr, R},
    {136, nullptr, "TCfgFrm18F1xK50", nullptr, R},
    {137, nullptr, "TCfgFrm18F2xK20", nullptr, R},
    {139, nullptr, "TCfgFrm18F2xK40", nullptr, R},
    {140, nullptr, "TCfgFrm18F2xK83", nullptr, R},
    {141, TypeBelow<64>, "TCfgFrm18F2xK42", nullptr, R},
    {141, nullptr, "TCfgFrm18FxxQ10", nullptr, R},
    {144, nullptr, "TCfgFrm18F2xQxx", nullptr, R},
    {kAnyFamily, nullptr, "TCfgFrm18xxxx", nullptr, R},
};

}  // namespace

std::span<const DispatchRow> DispatchRows18() {
    return kRows;
}

}  // namespace kalmen::cfgdlg
