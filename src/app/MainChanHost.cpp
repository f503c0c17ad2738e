// The channels' view of the main window.
#include "app/MainChanHost.h"

#include "app/ConfigSN.h"
#include "app/ExitLog.h"
#include "app/HdlCurCfgDP.h"
#include "app/HdlImageRT.h"

namespace kalmen {

void MainChanHost::Changed() {
    if (viewsChanged) viewsChanged();
}

void MainChanHost::AddInfoLine(const std::string& text) {
    kalmen::AddInfoLine(memo_, clock_, text);
}

void MainChanHost::AddMemoLine(const std::string& line) {
    memo_.AddLine(line);
}

void MainChanHost::SaveMemo(const std::string& path) {
    SaveLinesToFile(path, memo_.Lines());
}

void MainChanHost::ShowGauge(int n, const GaugeState& g) {
    gauges_.at(static_cast<size_t>(n - 1)) = g;
    if (paintGauge) paintGauge(n, g);
}

void MainChanHost::SetInfoPanelCaption(const std::string& caption) {
    ui_.SetText("InfoPanel", caption);
}

void MainChanHost::UpdateHexView(uint32_t start, uint32_t end) {
    kalmen::UpdateHexView(s_, view_, start, end);
    Changed();
}

void MainChanHost::ShowImageChecksums(uint32_t start, uint32_t end) {
    kalmen::ShowImageChecksums(s_, view_, start, end);
    Changed();
}

void MainChanHost::ShowEEPChecksums() {
    kalmen::ShowEEPChecksums(s_, view_);
    Changed();
}

void MainChanHost::ShowEEPView() {
    kalmen::ShowEEPView(s_, view_);
    Changed();
}

void MainChanHost::ShowBootFlashChecksums() {
    kalmen::ShowBootFlashChecksums(s_, view_);
    Changed();
}

void MainChanHost::ShowBootFlashView() {
    kalmen::ShowBootFlashView(s_, view_);
    Changed();
}

void MainChanHost::ShowCfgAfterRead() {
    ShowCfgAfterLoad(s_, ui_, memo_);
}

bool MainChanHost::SerialNumbersOn() const {
    return ui_.Checked("CheckBoxSN");
}

void MainChanHost::IncrementSN(int device) {
    kalmen::IncrementSN(s_, ui_, device);
}

void MainChanHost::ReportBatchError(const std::string& text) {
    if (reportBatchError) reportBatchError(text);
}

}  // namespace kalmen
