// The simulated programmer unit: a byte-fed state machine at the far end of one serial line.
// It answers the identity query and every command of the link, keeps a chip model and the last
// download, runs stand-alone programming with progress packets, and misbehaves on purpose when
// its fault switches say so. Time is virtual: delays, pacing and stand-alone runs advance only
// through Advance().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "channels/link/MaskKeys.h"
#include "platform/WireDevice.h"
#include "unitsim/ChipModel.h"
#include "unitsim/Download.h"
#include "unitsim/Recorder.h"
#include "unitsim/UnitConfig.h"

namespace kalmen::unitsim {

// What the unit's firmware is running; decides how packets are understood and which identity
// the unit reports.
enum class UnitMode : uint8_t {
    Application,
};

class SimUnit final : public IWireDevice {
  public:
    explicit SimUnit(UnitConfig config = {}, MaskKeys keys = CurrentMaskKeys());

    void Attach(Sink toHost) override;
    void Receive(std::span<const uint8_t> bytes) override;
    void Advance(uint32_t milliseconds) override;

    // Switches may be changed at any time; they apply from the next packet on.
    UnitConfig& Config() { return config_; }
    UnitMode Mode() const { return mode_; }
    std::string IdentityText() const { return config_.IdentityText(); }

    ChipModel& Chip() { return chip_; }
    const ChipModel& Chip() const { return chip_; }
    const DownloadStore& Download() const { return download_; }

    // Starts `runs` stand-alone programming runs from the stored download (queued behind a run
    // in progress). False when the unit holds no download.
    bool StartStandAlone(uint32_t runs = 1);
    bool StandAloneRunning() const { return run_.step != Step::Idle; }
    int32_t RunsOk() const { return runsOk_; }
    int32_t RunsNg() const { return runsNg_; }

    // After a hang-up the unit is gone: it reads and sends nothing more.
    bool HungUp() const { return hungUp_; }
    void OnHangup(std::function<void()> fn) { onHangup_ = std::move(fn); }

    // Keeps record files of the chip and the download in step (see Recorder).
    void SetRecorder(std::unique_ptr<Recorder> recorder);

    uint64_t NowUs() const { return now_; }
    // Virtual time of the next thing the unit will do on its own, if any.
    std::optional<uint64_t> NextEventUs() const;
    uint32_t PacketsReceived() const { return packets_; }

  private:
    enum class EvKind : uint8_t { Output, Input, RunStep, Hangup };
    struct Event {
        uint64_t due;
        uint64_t seq;
        EvKind kind;
        uint32_t gen;
        std::vector<uint8_t> bytes;
        bool operator>(const Event& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Request {
        uint8_t cmd = 0;
        uint16_t param = 0;
        uint8_t family = 0;
        uint8_t type = 0;
        uint16_t n = 0;
        std::span<const uint8_t> packet;
        std::span<const uint8_t> payload;
    };
    enum class Step : uint8_t {
        Idle,
        Start,
        Blank,
        Erase,
        ProgramStart,
        ProgramBlock,
        Eep,
        Verify,
        VerifyEep,
        Config,
        Done
    };
    enum class Mem : uint8_t { Main, Boot, Aux };
    struct Run {
        Step step = Step::Idle;
        ChipParams params;
        std::vector<uint8_t> main, boot, aux, eep;
        std::vector<std::pair<Mem, uint32_t>> blocks;
        size_t nextBlock = 0;
        uint8_t result = 0;
    };

    // Event loop.
    void Pump();
    void Push(uint64_t due, EvKind kind, std::vector<uint8_t> bytes = {}, uint32_t gen = 0);
    void Dispatch(Event& ev);

    // Receive side.
    void Feed(std::span<const uint8_t> bytes);
    void OnFrame(std::vector<uint8_t>& pkt, bool damaged);
    void Execute(const Request& rq);

    // Send side.
    std::vector<uint8_t> MakeReply(const Request& rq, std::span<const uint8_t> payload) const;
    void Reply(const Request& rq, std::span<const uint8_t> payload, uint64_t workUs = 0);
    void ReplyStatus(const Request& rq, uint8_t code, uint64_t workUs = 0);
    void Send(std::vector<uint8_t> packet, bool hasCheck, uint8_t cmd, uint16_t param,
              uint64_t readyUs);
    void SendIdentity();
    void SendProgress(uint8_t phase, uint8_t result, uint16_t value, uint16_t max);

    // Commands.
    bool TakeParams(const Request& rq, ChipParams& p);
    void DoChip(const Request& rq, const ChipParams& p);
    void DoSettings(const Request& rq);
    void DoDownloadBlock(const Request& rq);
    void DoControl(const Request& rq);
    void BlankCheckReply(const Request& rq, const ChipParams& p);
    void ReadConfigReply(const Request& rq, const ChipParams& p);
    bool WriteConfig(const ChipParams& p, std::span<const uint8_t> payload);
    void ApplyConfig(const ChipParams& p, std::span<const uint8_t> idBytes,
                     std::span<const uint8_t> cfgArea);

    // Stand-alone runs.
    void RunStep();
    void NextStep(Step step, uint64_t afterUs);
    void GoOnIf(bool ok, uint8_t failure, Step next);
    void FailRun(uint8_t result);
    void BeginRun();
    void StartRun();
    void ProgramNextBlock();
    bool FlashMatchesRun() const;
    void FinishRun();
    uint16_t ProgressMax() const;
    uint64_t RunStepUs() const;
    uint64_t RunBlockUs() const;

    // Records.
    void RecordChip();
    void RecordRegion(Mem mem, uint32_t offset, uint32_t length);
    void RecordEep();
    void RecordConfig();
    void RecordDownload(uint32_t offset, uint32_t length);
    void RecordRuns();

    uint64_t BlockWorkUs() const;

    UnitConfig config_;
    MaskKeys keys_;
    UnitMode mode_ = UnitMode::Application;
    Sink sink_;
    std::function<void()> onHangup_;
    std::unique_ptr<Recorder> recorder_;

    ChipModel chip_;
    ChipParams lastParams_;
    DownloadStore download_;

    // Receive framing.
    bool inFrame_ = false;
    bool rxEscape_ = false;
    bool rxBad_ = false;
    std::vector<uint8_t> rxPkt_;

    // Time and events.
    uint64_t now_ = 0;
    uint64_t target_ = 0;
    uint64_t seq_ = 0;
    uint64_t outTail_ = 0;
    uint64_t inTail_ = 0;
    bool busy_ = false;
    bool hungUp_ = false;
    std::vector<uint8_t> inbox_;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> queue_;
    uint32_t packets_ = 0;
    std::minstd_rand noise_{12345};

    Run run_;
    uint32_t runGen_ = 0;
    uint32_t runsLeft_ = 0;
    int32_t runsOk_ = 0;
    int32_t runsNg_ = 0;
};

}  // namespace kalmen::unitsim
