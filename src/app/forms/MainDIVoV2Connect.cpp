// Connecting the programmer units, the receive path of the four ports, hang-ups and the 10 ms
// timer's progress ticks and time-outs.
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "app/ExitLog.h"
#include "app/HdlCurCfgDP.h"
#include "app/HdlImageRT.h"
#include "app/forms/MainDIVoV2.h"
#include "app/forms/MainDIVoV2Texts.h"
#include "channels/CommDivo.h"
#include "channels/KalmenCmdChk.h"
#include "channels/PortDiscovery.h"
#include "platform/Format.h"
#include "platform/qt/Gauge.h"

namespace kalmen {

void TPicProgrammer::BitBtnFindDevClick() {
    s_.FoundDevCount = 0;
    comboBoxCOM_->clear();
    for (int n = 1; n <= kDeviceCount; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        channels_->Chan(n).ResetForFind();
        if (comms_[i]->PortHandle() != 0) comms_[i]->ClosePort();
    }

    FillComPortList(s_, *portCombo_, *svc_.scanner);
    // Nothing to search: say where the port list belongs.
    if (comboBoxCOM_->count() == 0)
        AddInfoLine(Format(mainwin::kNoPortFound(s_.AppEdition), s_.AppPath + kPortListFile));

    const int count = std::min(comboBoxCOM_->count(), kDeviceCount);
    for (int i = 0; i < count; ++i) {
        const int n = i + 1;
        const size_t k = static_cast<size_t>(i);
        s_.ChanDevFound[k] = 0;
        s_.ChanPortName[k] = comboBoxCOM_->itemText(i).toStdString();
        TComm& comm = *comms_[k];
        comm.CommName = s_.ChanPortName[k];
        // A port that cannot be opened ends the search here, with the error box.
        comm.OpenPort();
        if (s_.AppEdition == Edition::English)
            AddLine(Format(mainwin::kFindDevice.en, n, s_.ChanPortName[k]));
        else
            AddInfoLine(Format(mainwin::kFindDevice.cn, n, s_.ChanPortName[k]));
        // The port queues the query at once; nothing needs to wait for its writer here.
        if (comm.PortHandle() != 0) SendIdentQuery(s_, n);
    }
}

void TPicProgrammer::CommRequestHangup(int device) {
    const size_t i = static_cast<size_t>(device - 1);
    const bool wasConnected = s_.ChanDevFound[i] != 0;
    comms_[i]->ClosePort();
    channels_->Chan(device).OnHangup();
    // Greyed gauges alone are easily missed when the last unit goes.
    const bool anyConnected = std::any_of(s_.ChanDevFound.begin(), s_.ChanDevFound.end(),
                                          [](uint8_t found) { return found != 0; });
    if (wasConnected && !anyConnected) AddInfoLine(mainwin::kAllDevicesLost(s_.AppEdition));
    // The entry of the port that went away leaves the list, so it keeps naming the ports still
    // attached.
    const int entry = comboBoxCOM_->findText(QString::fromStdString(s_.ChanPortName[i]),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) comboBoxCOM_->removeItem(entry);
    if (comboBoxCOM_->count() == 0) {
        comboBoxCOM_->setEditText(QString::fromUtf8(mainwin::kConnectDevice(s_.AppEdition)));
        controls_.SetText("InfoPanel", mainwin::kNoDevicePanel);
    }
}

}  // namespace kalmen

namespace kalmen {

namespace {
constexpr int kLogFlushTicks = 25;
}  // namespace

void TPicProgrammer::Timer1Timer() {
    channels_->Timer1Timer();
    // Outside an unattended batch run the success test has nothing to do.
    if (BatchTickHook && s_.BatchAutoClose) Guarded(BatchTickHook);
    // The log file follows the memo a quarter of a second behind at most.
    if (++logTicks_ >= kLogFlushTicks) {
        logTicks_ = 0;
        FlushLog();
    }
}

// The channels' view of the window.
class TPicProgrammer::TChanHost final : public ChannelHost {
  public:
    explicit TChanHost(TPicProgrammer& w) : w_(w) {}

    void AddInfoLine(const std::string& text) override { w_.AddInfoLine(text); }
    void AddMemoLine(const std::string& line) override { w_.AddLine(line); }
    void SaveMemo(const std::string& path) override {
        SaveLinesToFile(path, w_.infoMemo_->Lines());
    }
    void ShowGauge(int n, const GaugeState& g) override {
        TGauge& gauge = w_.Gauge(n);
        gauge.SetMaxValue(g.MaxValue);
        gauge.SetProgress(g.Progress);
        gauge.SetForeColor(g.ForeColor == GaugeColor::Red ? TGauge::kRed : TGauge::kBlue);
        gauge.setEnabled(g.Enabled);
    }
    void SetInfoPanelCaption(const std::string& caption) override {
        w_.controls_.SetText("InfoPanel", caption);
    }
    void UpdateHexView(uint32_t start, uint32_t end) override {
        kalmen::UpdateHexView(w_.s_, *w_.appView_, start, end);
        w_.Publish();
    }
    void ShowImageChecksums(uint32_t start, uint32_t end) override {
        kalmen::ShowImageChecksums(w_.s_, *w_.appView_, start, end);
        w_.Publish();
    }
    void ShowEEPChecksums() override {
        kalmen::ShowEEPChecksums(w_.s_, *w_.appView_);
        w_.Publish();
    }
    void ShowEEPView() override {
        kalmen::ShowEEPView(w_.s_, *w_.appView_);
        w_.Publish();
    }
    void ShowBootFlashChecksums() override {
        kalmen::ShowBootFlashChecksums(w_.s_, *w_.appView_);
        w_.Publish();
    }
    void ShowBootFlashView() override {
        kalmen::ShowBootFlashView(w_.s_, *w_.appView_);
        w_.Publish();
    }
    void SetConfigBox(std::string_view editName, const std::string& text) override {
        w_.controls_.SetText(editName, text);
    }
    void ShowCfgPic24E() override { kalmen::ShowCfgPic24E(w_.s_, w_.controls_); }
    void ShowCfgPic24EP81x() override { kalmen::ShowCfgPic24EP81x(w_.s_, w_.controls_); }
    bool SerialNumbersOn() const override { return w_.controls_.Checked("CheckBoxSN"); }
    void IncrementSN(int device) override { w_.IncrementSN(device); }
    void ReportBatchError(const std::string& text) override {
        if (w_.ReportBatchErrorHook) w_.ReportBatchErrorHook(text);
    }
    IMessageBox& MessageBox() override { return *w_.svc_.msg; }

  private:
    TPicProgrammer& w_;
};

void TPicProgrammer::BindChannels() {
    chanHost_ = std::make_unique<TChanHost>(*this);
    channels_ = std::make_unique<KalmenChannels>(ChanEnv{s_, *chanHost_, *svc_.rnd, *svc_.clock});
    for (int n = 1; n <= kDeviceCount; ++n) {
        TComm* comm = comms_[static_cast<size_t>(n - 1)].get();
        // Received data and line errors go to the device's channel; a hang-up comes here.
        channels_->Chan(n).AttachPort(comm);
        comm->OnRequestHangup = [this, n] { Guarded([this, n] { CommRequestHangup(n); }); };
    }
}

}  // namespace kalmen
