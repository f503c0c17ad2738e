// The file, image and project routines' view of the main window.
#include "app/MainAppView.h"

#include "app/HdlCurCfgDP.h"
#include "app/HdlOpCmdRT.h"
#include "app/HdlUIDxxRT.h"

namespace kalmen {

void MainAppView::AddInfoLine(const std::string& text) {
    kalmen::AddInfoLine(memo_, clock_, text);
}

void MainAppView::AddMemoLine(const std::string& text) {
    memo_.AddLine(text);
}

void MainAppView::ShowConfigWords() {
    kalmen::ShowConfigWords(s_, ui_);
}

void MainAppView::ShowCfgAfterLoad() {
    kalmen::ShowCfgAfterLoad(s_, ui_, memo_);
}

void MainAppView::ShowCfgPic18() {
    kalmen::ShowCfgPic18(s_, ui_);
}

void MainAppView::ShowCfgPic18Area() {
    kalmen::ShowCfgPic18Area(s_, ui_, memo_);
}

void MainAppView::ShowUserIdArea() {
    kalmen::ShowUserIdArea(s_, ui_, memo_);
}

bool MainAppView::ShowChipName(const std::string& name) {
    ChipPanelCtx c = ChipCtx();
    return kalmen::ShowChipName(c, name);
}

void MainAppView::CollectSettings() {
    kalmen::CollectSettings(s_, ui_, *this, memo_, clock_);
}

void MainAppView::ApplySettingsToUI() {
    kalmen::ApplySettingsToUI(s_, ui_);
}

bool MainAppView::SnDecimalDisplay() const {
    return ui_.Checked("ChkBoxSNDP");
}

void MainAppView::ReportBatchError(const std::string& text) {
    if (reportBatchError) reportBatchError(text);
}

void MainAppView::ClearHexViews() {
    view_.HexViewer.CutToHeader();
    view_.EEPDataView.CutToHeader();
}

}  // namespace kalmen
