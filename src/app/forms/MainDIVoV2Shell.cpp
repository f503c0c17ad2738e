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

void TPicProgrammer::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void TPicProgrammer::FormShow() {
    svc_.rnd->Randomize();

    const fs::path program = fs::absolute(fs::path(svc_.programFile));
    s_.AppPath = program.parent_path().string();
    if (s_.AppPath.empty() || s_.AppPath.back() != '/') s_.AppPath += '/';

    SetupGrids();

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

    FillComPortList(s_, *portCombo_, *svc_.scanner);
    LayoutGauges(s_.ComPortCount);

    findChild<QTabWidget*>(QStringLiteral("ViewPageCtrl"))
        ->setCurrentWidget(findChild<QWidget*>(QStringLiteral("TabSheetChipSet")));

    const WallTime now = svc_.clock->Now();
    AddLine(std::string(EditionText(TextId::Greeting, s_.AppEdition)) + DateText(now) + "," +
            TimeText(now));

    SetEditionCaptions();

    ReadCommandLine();

    BitBtnFindDevClick(*connect_);
}

void TPicProgrammer::ReadCommandLine() {
    if (ReadBatchCommandLine(s_, svc_.args, *infoMemo_, *svc_.clock)) timer2_->start();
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

void TPicProgrammer::FlushLog() {
    if (!forms_.logCfg || infoMemo_->Changes() == loggedChanges_) return;
    try {
        liveLog_.Write(forms_.logCfg->Settings(), infoMemo_->LineList(), infoMemo_->Generation(),
                       s_.AppPath, *svc_.clock);
        loggedChanges_ = infoMemo_->Changes();
    } catch (const EFileError&) {
        // Tried again at the next flush; the exit reports a file that cannot be written.
    }
}

bool TPicProgrammer::FormClose() {
    ClosePorts();
    if (!forms_.logCfg) return true;
    // A failure with the operator's own file raises its error box and keeps the window open, so
    // the settings can be changed and the window closed again.
    WriteExitLog(liveLog_, forms_.logCfg->Settings(), infoMemo_->LineList(),
                 infoMemo_->Generation(), s_.AppPath, *svc_.clock, *svc_.msg);
    return true;
}

}  // namespace kalmen
