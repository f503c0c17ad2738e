// Four simulated units on four in-memory lines, the four sequencers, a recording host, and the
// virtual 10 ms timer that drives them; plus a chip choice as the main window makes it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "channels/CommDivo.h"
#include "channels/KalmenCmdChk.h"
#include "channels/RecordingHost.h"
#include "channels/link/SlipLink.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"
#include "core/HdlChipSetRT.h"
#include "core/HdlPIC32xxChipS.h"
#include "kit/TestKit.h"
#include "platform/WireComm.h"
#include "unitsim/SimUnit.h"

namespace kalmen::chantest {

// What the chip button, the chip-name handling and the option collection of the main window do
// for the catalogue entry at `index` (with the window's options at their defaults).
inline void ChooseEntry(State& s, size_t index) {
    MemoryFormControls ui = kit::MainWindowControls();
    kit::ChooseEntry(s, index, ui);
    const uint8_t f = s.ChipFamily;
    s.FamilyClass = FamilyClassOf(f);
    if (IsPic32(f)) Pic32CfgToWords(s);
}

// The same for a part of the catalogue by name.
inline void ChooseChip(State& s, const std::string& name) {
    const auto index = catalog::FindEntry(name);
    ASSERT_TRUE(index.has_value()) << name;
    ChooseEntry(s, *index);
}

// Image bytes of the chip's program flash (PIC32: from the image base).
inline uint32_t MainBytes(const State& s) {
    return s.ChipFamily >= 0xF0 ? uint32_t{s.FlashSizeK} * 1024
                                : uint32_t{s.FlashSizeK} * 2048 + uint32_t{s.FlashSize256} * 512;
}

struct SimRig {
    State s;
    FixedClock clock{MakeLocalTime(2024, 3, 5, 10, 15, 30)};
    SeededRandom rnd{7};
    RecordingHost host{clock};
    std::array<std::unique_ptr<unitsim::SimUnit>, kDeviceCount> units;
    std::array<std::unique_ptr<WireComm>, kDeviceCount> comms;
    KalmenChannels chans{ChanEnv{s, host, rnd, clock}};
    int ticks = 0;

    explicit SimRig(std::array<unitsim::UnitConfig, kDeviceCount> cfg = {}) {
        InitChipDefaults(s, rnd);
        s.AppPath = "/tmp/kalmen-test/";
        for (size_t i = 0; i < kDeviceCount; ++i) {
            units[i] = std::make_unique<unitsim::SimUnit>(cfg[i]);
            comms[i] = std::make_unique<WireComm>(units[i].get());
            comms[i]->CommName = "unit" + std::to_string(i + 1);
            const int n = static_cast<int>(i) + 1;
            comms[i]->OnRequestHangup = [this, n] { Hangup(n); };
            units[i]->OnHangup([this, i] { comms[i]->InjectHangup(); });
        }
    }

    KalmenCmdChk& Chan(int n) { return chans.Chan(n); }
    unitsim::SimUnit& Unit(int n) { return *units.at(static_cast<size_t>(n - 1)); }
    WireComm& Comm(int n) { return *comms.at(static_cast<size_t>(n - 1)); }

    // What the window's hang-up handler does for the channel.
    void Hangup(int n) {
        Comm(n).ClosePort();
        Chan(n).OnHangup();
    }

    // Opens the ports of devices 1..count and asks each unit for its identity.
    void Connect(int count = kDeviceCount) {
        for (int n = 1; n <= count; ++n) {
            Chan(n).ResetForFind();
            Comm(n).OpenPort();
            Chan(n).AttachPort(&Comm(n));
            SendIdentQuery(s, n);
        }
        Pump();
        for (int t = 0; t < 100 && s.FoundDevCount < count; ++t)
            Tick();
    }

    // Moves every byte waiting on the lines, without time passing.
    void Pump() {
        for (bool moved = true; moved;) {
            moved = false;
            for (auto& c : comms)
                if (c->PumpAll() != 0) moved = true;
        }
    }

    // One 10 ms tick: the units' time, the window's timer, then the lines.
    void Tick() {
        for (auto& u : units)
            u->Advance(10);
        chans.Timer1Timer();
        ++ticks;
        Pump();
    }

    bool AnyBusy() const {
        for (const DeviceRecord& d : s.Dev)
            if (d.ChanBusy) return true;
        return false;
    }

    // Runs until no device is busy; false when `maxTicks` passed first.
    bool RunUntilIdle(int maxTicks = 20000) {
        Pump();
        for (int t = 0; t < maxTicks && AnyBusy(); ++t)
            Tick();
        // Replies still on their way (a reset's) reach their channel too.
        for (int t = 0; t < 5; ++t)
            Tick();
        return !AnyBusy();
    }

    // The texts device n wrote through its device part, in order.
    std::vector<std::string> DevTexts(int n) const {
        const std::string part = " Device " + std::to_string(n) + " : ";
        std::vector<std::string> out;
        for (const std::string& l : host.memo) {
            const size_t at = l.find(part);
            if (l.rfind("> ", 0) == 0 && at != std::string::npos && at <= 11)
                out.push_back(l.substr(at + part.size()));
        }
        return out;
    }
    bool HasDevText(int n, const std::string& text) const {
        for (const std::string& t : DevTexts(n))
            if (t == text) return true;
        return false;
    }
};

using Bytes = std::vector<uint8_t>;

// A reply frame as a unit sends it: header, payload, check word (spoilt on request), framing.
inline Bytes ReplyFrame(uint8_t cmd, uint16_t param, const Bytes& payload, bool goodCheck = true) {
    Bytes p(10 + payload.size(), 0);
    p[0] = cmd;
    p[1] = static_cast<uint8_t>(param);
    p[2] = static_cast<uint8_t>(param >> 8);
    p[3] = 9;
    p[6] = static_cast<uint8_t>(payload.size());
    p[7] = static_cast<uint8_t>(payload.size() >> 8);
    std::copy(payload.begin(), payload.end(), p.begin() + 8);
    uint16_t crc = PktCrc16(p, 0, static_cast<uint32_t>(p.size() - 3));
    if (!goodCheck) crc ^= 0x5A5A;
    p[p.size() - 2] = static_cast<uint8_t>(crc);
    p[p.size() - 1] = static_cast<uint8_t>(crc >> 8);
    Bytes f(SlipFrameMax(p.size(), 0));
    f.resize(EncodeSlipFrame(p, f, 0));
    return f;
}

// A frame of raw packet bytes (progress packets carry no check word).
inline Bytes RawFrame(const Bytes& packet) {
    Bytes f(SlipFrameMax(packet.size(), 0));
    f.resize(EncodeSlipFrame(packet, f, 0));
    return f;
}

inline void Feed(KalmenCmdChk& c, const Bytes& bytes) {
    c.OnReceiveData(bytes.data(), bytes.size());
}

// Fills `count` bytes of `image` from `at` with a pattern that differs per seed.
inline void FillPattern(ImageBuf& image, uint64_t at, uint64_t count, uint32_t seed) {
    uint32_t x = seed * 2654435761u + 1;
    for (uint64_t k = 0; k < count; ++k) {
        x = x * 1103515245u + 12345u;
        image.set(at + k, static_cast<uint8_t>(x >> 16));
    }
}

}  // namespace kalmen::chantest
