// A main window for tests: keeps the memo, the gauges, the panel caption, the configuration
// boxes and every call the channels make, answers boxes from a script, and can be told to fail
// a memo save.
#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "channels/ChannelHost.h"

namespace kalmen {

class RecordingHost final : public ChannelHost {
  public:
    explicit RecordingHost(const IClock& clock) : clock_(clock) {}

    std::vector<std::string> memo;
    std::array<GaugeState, kDeviceCount> gauges{};
    std::string infoPanel;
    // View and checksum refreshes and display routines, in call order ("UpdateHexView", ...).
    std::vector<std::string> calls;
    bool snOn = false;
    int snIncrements = 0;
    std::vector<int> snDevices;
    std::vector<std::string> batchErrors;
    struct Save {
        std::string path;
        std::vector<std::string> lines;
    };
    std::vector<Save> saves;
    bool failSave = false;
    ScriptedMessageBox box;
    // Devices that said they started an operation, in order.
    std::vector<int> started;

    void AddInfoLine(const std::string& text) override {
        memo.push_back("> " + TimeText(clock_.Now()) + " " + text);
    }
    void AddMemoLine(const std::string& line) override { memo.push_back(line); }
    void SaveMemo(const std::string& path) override {
        if (failSave) throw std::runtime_error("Cannot create file \"" + path + "\".");
        saves.push_back({path, memo});
    }
    void ShowGauge(int n, const GaugeState& g) override {
        gauges.at(static_cast<size_t>(n - 1)) = g;
    }
    void SetInfoPanelCaption(const std::string& caption) override { infoPanel = caption; }
    void UpdateHexView(uint32_t, uint32_t) override { calls.emplace_back("UpdateHexView"); }
    void ShowImageChecksums(uint32_t, uint32_t) override {
        calls.emplace_back("ShowImageChecksums");
    }
    void ShowEEPChecksums() override { calls.emplace_back("ShowEEPChecksums"); }
    void ShowEEPView() override { calls.emplace_back("ShowEEPView"); }
    void ShowBootFlashChecksums() override { calls.emplace_back("ShowBootFlashChecksums"); }
    void ShowBootFlashView() override { calls.emplace_back("ShowBootFlashView"); }
    void ShowCfgAfterRead() override { calls.emplace_back("ShowCfgAfterRead"); }
    bool SerialNumbersOn() const override { return snOn; }
    void IncrementSN(int device) override {
        ++snIncrements;
        snDevices.push_back(device);
    }
    void ReportBatchError(const std::string& text) override { batchErrors.push_back(text); }
    IMessageBox& MessageBox() override { return box; }
    void OperationStarted(int n) override { started.push_back(n); }

    // Memo lines that contain `part`.
    std::vector<std::string> Lines(std::string_view part) const {
        std::vector<std::string> out;
        for (const std::string& l : memo)
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }

  private:
    const IClock& clock_;
};

}  // namespace kalmen
