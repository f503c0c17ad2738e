// The four serial ports and gauges bound to the channels, the operation commands and Find and
// Connect bound to their controls, and the 10 ms timer, which runs while a device is busy.
#include <QTimer>

#include "app/forms/MainDIVoV2.h"
#include "platform/qt/Gauge.h"

namespace kalmen {

void TPicProgrammer::Timer1Timer() {
    channels_->Timer1Timer();
    // Outside an unattended batch run the success test has nothing to do.
    if (BatchTickHook && s_.BatchAutoClose) Guarded(BatchTickHook);
    // The last run has ended (and the success test has seen it): the timer sleeps until the next
    // operation starts.
    if (!channels_->AnyBusy()) timer1_->stop();
}

void TPicProgrammer::PaintGauge(int n, const GaugeState& g) {
    TGauge& gauge = Gauge(n);
    gauge.SetMaxValue(g.MaxValue);
    gauge.SetProgress(g.Progress);
    gauge.SetForeColor(g.ForeColor == GaugeColor::Red ? TGauge::kRed : TGauge::kBlue);
    gauge.setEnabled(g.Enabled);
}

void TPicProgrammer::BindChannels() {
    chanHost_ = std::make_unique<MainChanHost>(s_, controls_, *appView_, *infoMemo_, *svc_.clock,
                                               *svc_.msg);
    chanHost_->paintGauge = [this](int n, const GaugeState& g) { PaintGauge(n, g); };
    chanHost_->viewsChanged = [this] { Publish(); };
    chanHost_->reportBatchError = [this](const std::string& text) {
        if (ReportBatchErrorHook) ReportBatchErrorHook(text);
    };
    chanHost_->operationStarted = [this](int) {
        if (!timer1_->isActive()) timer1_->start();
    };
    channels_ = std::make_unique<KalmenChannels>(ChanEnv{s_, *chanHost_, *svc_.rnd, *svc_.clock});
    ops_ = std::make_unique<OpCtx>(
        OpCtx{s_, controls_, *appView_, *infoMemo_, *svc_.clock, *svc_.msg, *channels_});
    connect_ = std::make_unique<ConnectCtx>(ConnectCtx{
        s_, *portCombo_, controls_, *infoMemo_, *svc_.msg, *svc_.clock, *svc_.scanner, *channels_});
    for (int n = 1; n <= kDeviceCount; ++n) {
        TComm* comm = comms_[static_cast<size_t>(n - 1)].get();
        // Received data and line errors go to the device's channel; a hang-up comes here.
        channels_->Chan(n).AttachPort(comm);
        comm->OnRequestHangup = [this, n] {
            Guarded([this, n] { CommRequestHangup(*connect_, n); });
        };
    }
    for (const OpCommand& command : OpCommands())
        BindControl(command.control, [this, run = command.run] { run(*ops_); });
}

}  // namespace kalmen
