// A serial port wired in memory to an IWireDevice (the simulated unit in tests). Nothing moves
// until the test pumps: written bytes reach the device and the device's bytes come back as
// receive events then, never inside WritePortData, as a real port's events arrive later on the
// GUI thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/TComm.h"
#include "platform/WireDevice.h"

namespace kalmen {

class WireComm final : public TComm {
  public:
    // The most bytes one receive event carries, as a real port's reader delivers them.
    static constexpr size_t kMaxChunk = 2048;

    explicit WireComm(IWireDevice* device = nullptr);
    ~WireComm() override;
    WireComm(const WireComm&) = delete;
    WireComm& operator=(const WireComm&) = delete;

    // The device at the far end; nullptr unplugs it (OpenPort then fails). A device must stay
    // alive while it is plugged in.
    void SetDevice(IWireDevice* device);
    // Makes OpenPort fail as for a port held by another program.
    void SetOpenRefused(bool refused) { openRefused_ = refused; }

    void OpenPort() override;
    void ClosePort() override;
    bool WritePortData(const uint8_t* data, size_t len) override;
    intptr_t PortHandle() const override { return open_ ? reinterpret_cast<intptr_t>(this) : 0; }

    // One round: queued writes go to the device, then every event waiting when the round began
    // is delivered. Safe to call from inside an event handler. Returns the events delivered.
    size_t Pump();
    // Pumps until nothing is waiting, at most `maxRounds` rounds; returns the events delivered.
    size_t PumpAll(size_t maxRounds = 1000);
    // A line error or a hang-up, delivered by the next Pump.
    void InjectReceiveError(uint32_t mask);
    void InjectHangup();

    bool Idle() const { return outbox_.empty() && events_.empty(); }

  private:
    enum class Kind { Data, Error, Hangup };
    struct Event {
        Kind kind;
        std::vector<uint8_t> bytes;
        uint32_t mask = 0;
    };
    void FromDevice(const uint8_t* data, size_t len);

    IWireDevice* device_ = nullptr;
    bool open_ = false;
    bool openRefused_ = false;
    std::deque<std::vector<uint8_t>> outbox_;
    std::deque<Event> events_;
    // Cleared when the device is replaced, so a stale sink call of the old device is dropped.
    std::shared_ptr<WireComm*> self_;
};

}  // namespace kalmen
