// Start-up, the end of the run and the memo commands of the main window.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <filesystem>

#include "app/BatchDownload.h"
#include "app/ExitLog.h"
#include "app/MainWindowTexts.h"
#include "app/forms/ConfigLogForm.h"
#include "app/forms/MainDIVoV2.h"
#include "core/HdlChipSetRT.h"
#include "platform/Format.h"
#include "platform/qt/Gauge.h"

namespace kalmen {

namespace fs = std::filesystem;

void TPicProgrammer::AddInfoLine(const std::string& text) {
    kalmen::AddInfoLine(*infoMemo_, *svc_.clock, text);
}

namespace {
// A window that is never painted (shown minimised, say) still searches.
constexpr int kSearchFallbackMs = 500;
constexpr int kLogFollowMs = 250;
constexpr int kLogRetryMs = 1000;
}  // namespace

void TPicProgrammer::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    Guarded([this] { FormShow(); });
    QTimer::singleShot(kSearchFallbackMs, this, [this] { StartupSearch(); });
}

void TPicProgrammer::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The search opens the ports (with their lock files) and waits on nothing: it runs once the
    // window is on the screen, so the operator sees it at once.
    if (shown_ && !startedUp_) QTimer::singleShot(0, this, [this] { StartupSearch(); });
}

void TPicProgrammer::FormShow() {
    svc_.rnd->Randomize();

    const fs::path program = fs::absolute(fs::path(svc_.programFile));
    s_.AppPath = program.parent_path().string();
    if (s_.AppPath.empty() || s_.AppPath.back() != '/') s_.AppPath += '/';

    std::error_code ec;
    fs::create_directory(fs::path(s_.AppPath) / "Log", ec);

    InitChipDefaults(s_, *svc_.rnd);
    // Every device idle, unconnected and without progress; the ports and gauges stay bound to
    // their devices for the whole run (constructor).
    for (DeviceRecord& d : s_.Dev)
        d.Reset();

    controls_.SetVisible("TabSheetEEP", false);
    controls_.SetVisible("TabSheetBTF", false);
    findChild<QTabWidget*>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(findChild<QWidget*>(QStringLiteral("TabSheetSig")));

    try {
        FillComPortList(s_, *portCombo_, *svc_.scanner);
    } catch (const EFileError&) {
        // The start-up goes on without ports; the search after the first paint reads the list
        // again and says what is wrong with it.
        s_.ComPortCount = 0;
    }
    LayoutGauges(s_.ComPortCount);

    findChild<QTabWidget*>(QStringLiteral("ViewPageCtrl"))
        ->setCurrentWidget(findChild<QWidget*>(QStringLiteral("TabSheetChipSet")));

    const WallTime now = svc_.clock->Now();
    AddLine(std::string(EditionText(TextId::Greeting, s_.AppEdition)) + DateText(now) + "," +
            TimeText(now));

    SetEditionCaptions();

    batchTimer_ = ReadBatchCommandLine(s_, svc_.args, *infoMemo_, *svc_.clock);
    // Find and Connect follows once the window has painted (StartupSearch).
}

void TPicProgrammer::StartupSearch() {
    if (startedUp_ || !shown_) return;
    startedUp_ = true;
    if (CreateFormsHook) CreateFormsHook();
    Guarded([this] { BitBtnFindDevClick(*connect_); });
    // The batch run waits for the units this search finds.
    if (batchTimer_) timer2_->start();
    OnMemoLine();
}

void TPicProgrammer::Timer2Timer() {
    if (BatchTimerHook) Guarded(BatchTimerHook);
}

void TPicProgrammer::ClosePorts() {
    for (auto& c : comms_)
        if (c->PortHandle() != 0) c->ClosePort();
}

void TPicProgrammer::SpdBtnExitClick() {
    ClosePorts();
    close();
}

void TPicProgrammer::closeEvent(QCloseEvent* event) {
    bool done = false;
    Guarded([&] { done = FormClose(); });
    if (done)
        event->accept();
    else
        event->ignore();
}

void TPicProgrammer::ClearInformation1Click() {
    infoMemo_->Clear();
}

void TPicProgrammer::CopyInformation1Click() {
    infoMemo_->selectAll();
    infoMemo_->copy();
}

void TPicProgrammer::SaveInformationtoFile1Click() {
    const auto name =
        svc_.files->SaveFile("Save Information to File", "All Log Files(*.Log)|*.log");
    if (!name) return;
    SaveLinesToFile(*name, infoMemo_->Lines());
}

void TPicProgrammer::OnMemoLine() {
    if (!forms_.logCfg) return;
    // Lines the log file holds need not stay in memory once the window no longer shows them.
    const LogSettings cfg = forms_.logCfg->Settings();
    infoMemo_->Trim(log_.Live().Needed(cfg, infoMemo_->Store()));
    // Nothing reaches the disk before the window is up; a pending retry keeps its time.
    if (startedUp_ && !logTimer_->isActive()) logTimer_->start(kLogFollowMs);
}

void TPicProgrammer::LogTimerTimer() {
    logTimer_->stop();
    FlushLog();
}

void TPicProgrammer::FlushLog() {
    if (!forms_.logCfg) return;
    const bool ok = log_.Flush(forms_.logCfg->Settings(), infoMemo_->Store(), *infoMemo_, *svc_.msg,
                               s_.AppPath, *svc_.clock, s_.AppEdition);
    // The lines stay in the memo until the file takes them.
    if (!ok) logTimer_->start(kLogRetryMs);
}

bool TPicProgrammer::FormClose() {
    ClosePorts();
    if (!forms_.logCfg) return true;
    // A failure with the operator's own file raises its error box and keeps the window open, so
    // the settings can be changed and the window closed again.
    WriteExitLog(log_.Live(), forms_.logCfg->Settings(), infoMemo_->Store(), s_.AppPath,
                 *svc_.clock, *svc_.msg);
    return true;
}

}  // namespace kalmen
