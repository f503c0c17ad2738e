// How one simulated unit behaves: its identity, pacing, and the fault switches that make it
// misbehave on purpose.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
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

// What a fault switch sets: a list of packet matches (`name[=MATCH]`), a list of matches with a
// value (`name=[MATCH/]VALUE`), a number or a text (`name=VALUE`).
using SwitchTarget =
    std::variant<std::vector<PacketMatch> FaultSet::*, std::vector<MatchValue> FaultSet::*,
                 uint32_t FaultSet::*, uint32_t UnitConfig::*, std::string UnitConfig::*>;

// One fault switch of a unit, as the parser, the usage text, the boot-mode check and the README
// know it.
struct FaultSwitch {
    const char* name;
    const char* valueName;  // what VALUE is called in the syntax; unused for a match list
    const char* help;
    bool inBoot;  // a unit in boot mode obeys it too
    SwitchTarget target;
    uint32_t maxValue = UINT32_MAX;
};

// Every fault switch, in the order the usage text lists them.
std::span<const FaultSwitch> FaultSwitches();

// How the switch is written: "noreply[=MATCH]", "status=[MATCH/]CODE", "chunk=N".
std::string SwitchSyntax(const FaultSwitch& sw);

// Applies comma-separated switches ("noreply=0x95", "status=0x93:5/21", "chunk=3",
// "hangup=4", "name=Foo", ...) to `cfg`. Numbers are decimal, or hexadecimal with "0x".
// Returns false with a message in `error` on a switch it does not understand. Each switch it
// applied is added to `applied` when that is given.
bool ApplyUnitSwitches(std::string_view switches, UnitConfig& cfg, std::string& error,
                       std::vector<const FaultSwitch*>* applied = nullptr);

// Splits "unitK:switches" into K (1-based) and the switch list.
bool SplitUnitArg(std::string_view arg, int& unit, std::string_view& switches, std::string& error);

}  // namespace kalmen::unitsim
