// How one simulated unit behaves: its identity, pacing, and the fault switches that make it
// misbehave on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "unitsim/faults/WireFaults.h"

namespace kalmen::unitsim {

struct PaceSettings {
    bool enabled = false;
    uint32_t byteUs = 11;   // 1,000,000 baud, 8 data bits, 2 stop bits
    uint32_t blockMs = 10;  // flash write (or erase) time per block
};

struct UnitConfig {
    std::string name = "Kalmen200Pic";
    std::string version = "V3.0";
    FaultSet faults;
    PaceSettings pace;
    uint32_t autorun = 0;  // stand-alone runs started when a download completes

    // The identity text the unit reports: the name, a blank and the version.
    std::string IdentityText() const { return version.empty() ? name : name + " " + version; }
};

// Applies comma-separated switches ("noreply=0x95", "status=0x93:5/21", "chunk=3",
// "hangup=4", "name=Foo", ...) to `cfg`. Numbers are decimal, or hexadecimal with "0x".
// Returns false with a message in `error` on a switch it does not understand.
bool ApplyUnitSwitches(std::string_view switches, UnitConfig& cfg, std::string& error);

// Splits "unitK:switches" into K (1-based) and the switch list.
bool SplitUnitArg(std::string_view arg, int& unit, std::string_view& switches, std::string& error);

}  // namespace kalmen::unitsim
