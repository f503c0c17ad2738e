// The batch download's view of the main window.
#include "app/forms/MainDIVoV2Batch.h"

#include <QTimer>

#include "app/HdlPrjRdWtRT.h"
#include "app/forms/MainDIVoV2.h"

namespace kalmen {

TBatchBinding::TBatchBinding(TPicProgrammer& w, IMessageBox& box)
    : w_(w), box_(box), batch_(w.S(), *this) {
    w_.BatchTimerHook = [this] { batch_.Timer2Timer(); };
    w_.BatchTickHook = [this] { batch_.SuccessTest(); };
    w_.ReportBatchErrorHook = [this](const std::string& text) { batch_.ReportBatchError(text); };
}

TBatchBinding::~TBatchBinding() {
    w_.BatchTimerHook = nullptr;
    w_.BatchTickHook = nullptr;
    w_.ReportBatchErrorHook = nullptr;
}

void TBatchBinding::AddInfoLine(const std::string& text) {
    w_.AddInfoLine(text);
}

int TBatchBinding::LoadProject(const std::string& path) {
    return kalmen::LoadProject(w_.Ctx(), path);
}

void TBatchBinding::StartDownload(int device) {
    kalmen::StartDownload(w_.Ops(), device);
}

void TBatchBinding::StopBatchTimer() {
    w_.Timer2()->stop();
}

void TBatchBinding::CloseMainWindow() {
    w_.close();
}

}  // namespace kalmen
