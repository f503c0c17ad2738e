// The main window as the channels see it, over its named controls, views and memo: the window
// adds only the painting of its gauges and the showing of views that changed.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/AppView.h"
#include "channels/ChannelHost.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen {

class MainChanHost final : public ChannelHost {
  public:
    MainChanHost(State& s, IFormControls& ui, IAppView& view, IInfoMemo& memo, const IClock& clock,
                 IMessageBox& box)
        : s_(s), ui_(ui), view_(view), memo_(memo), clock_(clock), box_(box) {}

    // Gauge n is to show what it was given.
    std::function<void(int n, const GaugeState& g)> paintGauge;
    // A view or checksum line changed and is to be shown at once.
    std::function<void()> viewsChanged;
    // Batch mode: an undecodable reply of device 1.
    std::function<void(const std::string&)> reportBatchError;
    // Device n started an operation.
    std::function<void(int n)> operationStarted;

    // What gauge n (1 to 4) was last given.
    const GaugeState& Gauge(int n) const { return gauges_.at(static_cast<size_t>(n - 1)); }

    void AddInfoLine(const std::string& text) override;
    void AddMemoLine(const std::string& line) override;
    void SaveMemo(const std::string& path) override;
    void ShowGauge(int n, const GaugeState& g) override;
    void SetInfoPanelCaption(const std::string& caption) override;
    void UpdateHexView(uint32_t start, uint32_t end) override;
    void ShowImageChecksums(uint32_t start, uint32_t end) override;
    void ShowEEPChecksums() override;
    void ShowEEPView() override;
    void ShowBootFlashChecksums() override;
    void ShowBootFlashView() override;
    void ShowCfgAfterRead() override;
    bool SerialNumbersOn() const override;
    void IncrementSN(int device) override;
    void ReportBatchError(const std::string& text) override;
    IMessageBox& MessageBox() override { return box_; }
    void OperationStarted(int n) override {
        if (operationStarted) operationStarted(n);
    }

  private:
    void Changed();

    State& s_;
    IFormControls& ui_;
    IAppView& view_;
    IInfoMemo& memo_;
    const IClock& clock_;
    IMessageBox& box_;
    std::array<GaugeState, kDeviceCount> gauges_{};
};

}  // namespace kalmen
