// Test doubles for the channel tests: a random source that plays a script, a unit that records
// what reaches it, and the decoding of what a channel sent.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "channels/link/SlipLink.h"
#include "core/DefDIVo4In1.h"
#include "platform/Random.h"
#include "platform/WireComm.h"
#include "platform/WireDevice.h"

namespace kalmen::chantest {

using Bytes = std::vector<uint8_t>;

// Returns the scripted values in turn (modulo the range), round and round.
class ScriptedRandom final : public IRandom {
  public:
    explicit ScriptedRandom(Bytes values) : values_(std::move(values)) {}
    void Randomize() override {}
    uint32_t Next(uint32_t range) override {
        if (range == 0) return 0;
        return values_[i_++ % values_.size()] % range;
    }

  private:
    Bytes values_;
    size_t i_ = 0;
};

// The far end of a line: keeps every byte it was sent.
class RecordingUnit final : public IWireDevice {
  public:
    Bytes received;
    Sink toHost;
    void Attach(Sink sink) override { toHost = std::move(sink); }
    void Receive(std::span<const uint8_t> bytes) override {
        received.insert(received.end(), bytes.begin(), bytes.end());
    }
    void Advance(uint32_t) override {}
};

// A state whose channel n talks to a recording unit.
struct Bench {
    State s;
    RecordingUnit unit[kDeviceCount];
    WireComm comm[kDeviceCount];
    Bench() {
        for (int i = 0; i < kDeviceCount; ++i) {
            comm[i].SetDevice(&unit[i]);
            comm[i].OpenPort();
            s.Dev[i].ChanComm = &comm[i];
        }
    }
    // Everything channel n sent since the last call, as it reached the unit.
    Bytes Sent(int n) {
        comm[n - 1].Pump();
        Bytes out;
        out.swap(unit[n - 1].received);
        return out;
    }
};

// The packet inside a frame as it went over the line, or an empty vector when it is no frame
// with five filler bytes.
inline Bytes Unframe(const Bytes& wire) {
    if (wire.size() < 7) return {};
    for (size_t k = wire.size() - 5; k < wire.size(); ++k)
        if (wire[k] != 0xFF) return {};
    Bytes frame(wire.begin(), wire.end() - 5);
    size_t len = frame.size();
    Bytes pkt(2 * frame.size() + 8);
    size_t got = 0;
    if (DecodeSlipFrame(frame, len, pkt, got) != kDecodeOk || len != 0) return {};
    pkt.resize(got);
    return pkt;
}

inline uint16_t Le16(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

}  // namespace kalmen::chantest
