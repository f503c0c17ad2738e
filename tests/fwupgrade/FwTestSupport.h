// Shared pieces of the upgrade utility's tests: a scripted far end, recording views and an
// in-process link set-up.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fwupgrade/D2xxWire.h"
#include "fwupgrade/MainFwUpPic.h"
#include "fwupgrade/ProgFwUpPic.h"
#include "platform/WireDevice.h"

namespace kalmen::fwup::test {

using Bytes = std::vector<uint8_t>;

// A far end that records what the host wrote and sends what the test gives it; `onReceive` may
// answer at once.
class ScriptedDevice final : public IWireDevice {
  public:
    void Attach(Sink toHost) override { sink_ = std::move(toHost); }
    void Receive(std::span<const uint8_t> bytes) override {
        received.insert(received.end(), bytes.begin(), bytes.end());
        if (onReceive) onReceive(bytes);
    }
    void Advance(uint32_t) override {}
    void Send(const Bytes& bytes) {
        if (sink_) sink_(bytes);
    }
    Bytes received;
    std::function<void(std::span<const uint8_t>)> onReceive;

  private:
    Sink sink_;
};

// Installs a backend for one test and restores the environment's choice afterwards.
class BackendScope {
  public:
    explicit BackendScope(std::unique_ptr<d2xx::Backend> b) { d2xx::SetBackend(std::move(b)); }
    ~BackendScope() { d2xx::SetBackend(nullptr); }
};

class RecordingProgressView final : public IProgressView {
  public:
    void SetCaption(const std::string& t) override { caption = t; }
    void SetLabel(const std::string& t) override { label = t; }
    void SetProgressMax(int m) override { max = m; }
    void SetProgress(int p) override { position = p; }
    void CloseDialog() override { ++closes; }
    std::string caption, label;
    int max = 0, position = 0, closes = 0;
};

class RecordingMainView final : public IMainView {
  public:
    void SetCaption(const std::string& t) override { caption = t; }
    void AddMemoLine(const std::string& t) override { memo.push_back(t); }
    void SetDevLabel(const std::string& t) override { devLabel = t; }
    void SetOperationsEnabled(bool e) override { opsEnabled = e; }
    void SetDeviceList(const DeviceList& l) override { devices = l; }
    void RunProgress() override {
        ++progressRuns;
        if (runProgress) runProgress();
    }
    void Beep() override { ++beeps; }
    std::string caption, devLabel;
    std::vector<std::string> memo;
    bool opsEnabled = false;
    DeviceList devices;
    int progressRuns = 0, beeps = 0;
    std::function<void()> runProgress;
};

// A frame as a unit sends it: 0xC0, the escaped packet, 0xC0.
Bytes Frame(const Bytes& packet);
// A packet closed with the check word of all bytes before it.
Bytes WithCheckWord(Bytes packet);
// The identity reply with `name` at byte `at` and the name field reaching to its end.
Bytes IdentityReply(const std::string& name, size_t at);

}  // namespace kalmen::fwup::test
