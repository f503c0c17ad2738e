// How one simulated unit behaves: its identity, pacing, and the fault switches that make it
// misbehave on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalmen::unitsim {

// Which packets a switch applies to: a command code (the identity query counts as 0xA3) and
// optionally its parameter; both -1 means every packet.
struct PacketMatch {
    int command = -1;
    int param = -1;
    bool Hits(uint8_t cmd, uint16_t prm) const {
        return (command < 0 || command == cmd) && (param < 0 || param == prm);
    }
};

struct MatchValue {
    PacketMatch match;
    uint32_t value = 0;
};

struct FaultSet {
    std::vector<PacketMatch> noReply;     // neither carried out nor answered
    std::vector<MatchValue> status;       // answered with this status instead of carried out;
                                          // command 0xFD: stand-alone runs end with it
    std::vector<PacketMatch> badCheck;    // reply's check word is wrong
    std::vector<PacketMatch> badEscape;   // reply frame holds 0xDB followed by a wrong byte
    std::vector<PacketMatch> shortFrame;  // reply frame cut to fewer than 8 bytes
    std::vector<MatchValue> garbage;      // so many noise bytes (never 0xC0/0xDB) before a reply
    std::vector<MatchValue> delayMs;      // reply held back so many milliseconds
    uint32_t chunk = 0;        // every output split into pieces of at most this many bytes
    uint32_t hangupAfter = 0;  // hang up after answering this many packets (0: never)
};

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
bool SplitUnitArg(std::string_view arg, int& unit, std::string_view& switches,
                   std::string& error);

}  // namespace kalmen::unitsim
