// Simulated units wired in memory to the ports the program opens by name, listed in a port-list
// file as the program reads it, and pumped until every line is quiet. Header only: a test
// folder that uses it links the simulated unit's library.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DefDIVo4In1.h"
#include "platform/SerialPortScan.h"
#include "platform/WireComm.h"
#include "unitsim/SimUnit.h"

namespace kalmen::kit {

// No FTDI ports on this machine: the port list comes from the program folder's file.
class NoPorts final : public IPortScanner {
  public:
    std::vector<std::string> FtdiPorts() override { return {}; }
    bool TestOpen(const std::string&) override { return false; }
};

// The serial port of one device: a line in memory to the unit the port's name is wired to; a
// name wired to nothing cannot be opened.
class SimPort final : public TComm {
  public:
    explicit SimPort(const std::map<std::string, unitsim::SimUnit*>& wiring) : wiring_(wiring) {
        wire_.OnReceiveData = [this](const uint8_t* d, size_t n) {
            if (OnReceiveData) OnReceiveData(d, n);
        };
        wire_.OnReceiveError = [this](uint32_t m) {
            if (OnReceiveError) OnReceiveError(m);
        };
        wire_.OnRequestHangup = [this] {
            if (OnRequestHangup) OnRequestHangup();
        };
    }
    void OpenPort() override {
        if (wire_.PortHandle() != 0) return;
        const auto it = wiring_.find(CommName);
        wire_.SetDevice(it == wiring_.end() ? nullptr : it->second);
        wire_.CommName = CommName;
        wire_.OpenPort();
    }
    void ClosePort() override { wire_.ClosePort(); }
    bool WritePortData(const uint8_t* data, size_t len) override {
        written_.emplace_back(data, data + len);
        return wire_.WritePortData(data, len);
    }
    intptr_t PortHandle() const override { return wire_.PortHandle(); }

    WireComm& Wire() { return wire_; }
    // Every packet frame the host wrote, in order.
    const std::vector<std::vector<uint8_t>>& Written() const { return written_; }

  private:
    const std::map<std::string, unitsim::SimUnit*>& wiring_;
    WireComm wire_;
    std::vector<std::vector<uint8_t>> written_;
};

struct SimGang {
    std::vector<std::unique_ptr<unitsim::SimUnit>> units;
    std::map<std::string, unitsim::SimUnit*> wiring;
    // The port each device was given, once made.
    std::array<SimPort*, kDeviceCount> ports{};

    // Units named /sim/unit1 .. /sim/unitN, listed in `dir`/ConfigKlg.ini in that order (plus
    // `extra` names that are listed but wired to nothing).
    void MakeUnits(const std::filesystem::path& dir, int count,
                   const std::vector<std::string>& extra = {}) {
        std::ofstream ini(dir / "ConfigKlg.ini");
        ini << "; ports\n[Connection]\nTOTDEV=" << count << "\n";
        for (int k = 1; k <= count; ++k) {
            const std::string name = "/sim/unit" + std::to_string(k);
            units.push_back(std::make_unique<unitsim::SimUnit>());
            wiring[name] = units.back().get();
            ini << "DEV" << k << "=" << name << "\n";
        }
        int k = count;
        for (const auto& e : extra)
            ini << "DEV" << ++k << "=" << e << "\n";
    }

    // The serial port of device n.
    std::unique_ptr<SimPort> MakePort(int n) {
        auto p = std::make_unique<SimPort>(wiring);
        ports[static_cast<size_t>(n - 1)] = p.get();
        return p;
    }

    // Delivers everything waiting on every line, the units' own later output included (their
    // time moves on to it), until all are quiet.
    void Pump() {
        for (int round = 0; round < 100000; ++round) {
            size_t moved = 0;
            for (SimPort* p : ports)
                if (p) moved += p->Wire().Pump();
            if (moved != 0) continue;
            bool idle = true;
            for (SimPort* p : ports)
                if (p && !p->Wire().Idle() && p->PortHandle() != 0) idle = false;
            if (!idle) continue;
            bool later = false;
            for (auto& u : units) {
                const auto next = u->NextEventUs();
                if (!next) continue;
                later = true;
                u->Advance(
                    static_cast<uint32_t>((*next - std::min(*next, u->NowUs()) + 999) / 1000) + 1);
            }
            if (!later) return;
        }
    }
};

}  // namespace kalmen::kit
