// The main window as the channels see it: memo, gauges, device panel, views and checksum lines,
// configuration boxes, serial numbers, the batch error report and modal boxes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace kalmen {

enum class GaugeColor : uint8_t { Blue, Red };

// What a device's gauge shows. Progress stays within 0..MaxValue, as the gauge component keeps
// it: a maximum below the progress pulls the progress down with it.
struct GaugeState {
    int32_t Progress = 0;
    int32_t MaxValue = 100;
    GaugeColor ForeColor = GaugeColor::Blue;
    bool Enabled = false;

    bool operator==(const GaugeState&) const = default;
};

class ChannelHost {
  public:
    virtual ~ChannelHost() = default;

    // A memo line made of "> ", the time of day, a blank and the text.
    virtual void AddInfoLine(const std::string& text) = 0;
    // A memo line as it stands.
    virtual void AddMemoLine(const std::string& line) = 0;
    // Writes every memo line to `path`, creating or replacing the file; throws std::exception
    // when the file cannot be written.
    virtual void SaveMemo(const std::string& path) = 0;

    // Gauge n (1 to 4) is to show `g`.
    virtual void ShowGauge(int n, const GaugeState& g) = 0;
    virtual void SetInfoPanelCaption(const std::string& caption) = 0;

    // Views and checksum lines, refreshed after a read-back.
    virtual void UpdateHexView(uint32_t start, uint32_t end) = 0;
    virtual void ShowImageChecksums(uint32_t start, uint32_t end) = 0;
    virtual void ShowEEPChecksums() = 0;
    virtual void ShowEEPView() = 0;
    virtual void ShowBootFlashChecksums() = 0;
    virtual void ShowBootFlashView() = 0;

    // Configuration display: the boxes of the chip's family show the words in the state, after a
    // read put the chip's words there.
    virtual void ShowCfgAfterRead() = 0;

    // Serial numbers: whether `CheckBoxSN` is ticked, and the step after device n programmed a
    // chip.
    virtual bool SerialNumbersOn() const = 0;
    virtual void IncrementSN(int device) = 0;

    // Batch mode: an undecodable reply of device 1 during a download.
    virtual void ReportBatchError(const std::string& text) = 0;

    // Modal boxes (the verify mismatch box; the default error box of a failed file write).
    virtual IMessageBox& MessageBox() = 0;

    // Device n started an operation: from now on its time-out is counted by the 10 ms ticks.
    virtual void OperationStarted(int /*n*/) {}
};

// What all four channels share.
struct ChanEnv {
    State& s;
    ChannelHost& host;
    IRandom& rnd;
    const IClock& clock;
};

// Gauge n as the channel drives it; every change is shown at once.
class ChanGauge {
  public:
    ChanGauge(ChannelHost& host, int n) : host_(host), n_(n) {}

    const GaugeState& Get() const { return g_; }

    void SetProgress(int32_t v) {
        g_.Progress = std::clamp(v, 0, g_.MaxValue);
        Show();
    }
    void SetMaxValue(int32_t v) {
        g_.MaxValue = std::max(v, 0);
        g_.Progress = std::min(g_.Progress, g_.MaxValue);
        Show();
    }
    // Maximum first, so the progress is not cut by the previous maximum.
    void Set(int32_t progress, int32_t max) {
        g_.MaxValue = std::max(max, 0);
        g_.Progress = std::clamp(progress, 0, g_.MaxValue);
        Show();
    }
    void Fill() { SetProgress(g_.MaxValue); }
    void SetColor(GaugeColor c) {
        g_.ForeColor = c;
        Show();
    }
    void SetEnabled(bool on) {
        g_.Enabled = on;
        Show();
    }

  private:
    void Show() { host_.ShowGauge(n_, g_); }

    ChannelHost& host_;
    int n_;
    GaugeState g_;
};

}  // namespace kalmen
