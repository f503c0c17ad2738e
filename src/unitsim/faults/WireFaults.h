// The fault switches a simulated unit obeys, in either of its modes: which packets go
// unanswered or are refused, and how its replies are spoiled on the line.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace kalmen::unitsim {

// Which packets a switch applies to: a command code (the identity query counts as 0xA3) and
// optionally its parameter (bytes 1-2 of the packet: in boot mode the word address); both -1
// means every packet.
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

bool AnyHit(const std::vector<PacketMatch>& list, uint8_t cmd, uint16_t param);
const MatchValue* FirstHit(const std::vector<MatchValue>& list, uint8_t cmd, uint16_t param);

// The SLIP frame of a reply to (cmd, param) as the faults put it on the line: check word
// spoiled (when the packet ends with one), packet cut short, a bad escape, noise before the
// frame; then split into pieces of at most `chunk` bytes, which leave as separate writes.
std::vector<std::vector<uint8_t>> FaultyFrame(const FaultSet& f, std::vector<uint8_t> packet,
                                              bool hasCheck, uint8_t cmd, uint16_t param,
                                              std::minstd_rand& noise);

}  // namespace kalmen::unitsim
