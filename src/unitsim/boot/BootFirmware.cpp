// The simulated unit's firmware release, generated from its fixed rules.
#include "unitsim/boot/BootFirmware.h"

#include <cstring>

#include "channels/link/SlipLink.h"

namespace kalmen::unitsim {

namespace {
constexpr char kHeader[] = "Kalmen200STM8 unitsim firmware V3 250617";
constexpr size_t kHeaderBytes = 64;
constexpr uint32_t kProgramSeed = 0x20250617;

uint32_t XorShift(uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}
}  // namespace

std::vector<uint8_t> ReleaseProgram() {
    std::vector<uint8_t> p(kFwBytes, 0xFF);
    std::memcpy(p.data(), kHeader, sizeof(kHeader) - 1);
    uint32_t x = kProgramSeed;
    for (size_t i = kHeaderBytes; i < p.size(); ++i)
        p[i] = static_cast<uint8_t>(XorShift(x));
    return p;
}

std::array<uint8_t, kFwKeyTableSize> ReleaseKeyTable() {
    std::array<uint8_t, kFwKeyTableSize> keys{};
    uint32_t x = 0x4B414C4D;  // "KALM"
    for (auto& k : keys)
        k = static_cast<uint8_t>(XorShift(x) >> 8);
    return keys;
}

std::array<uint8_t, 2> ReleaseFixedPair() {
    return {0x5A, 0xA7};
}

uint8_t CarryMask(size_t offset) {
    // Knuth's multiplicative hash: every offset gets its own, evenly spread mask byte.
    return static_cast<uint8_t>((static_cast<uint32_t>(offset) * 2654435761u) >> 24);
}

uint8_t WireMask(size_t block, size_t pos) {
    static const auto keys = ReleaseKeyTable();
    static const auto fixed = ReleaseFixedPair();
    const size_t pair = (block & ~size_t{1}) % keys.size();
    const size_t odd = pos & 1;
    return static_cast<uint8_t>(keys[pair + odd] ^ fixed[odd]);
}

FwSums FirmwareSums(std::span<const uint8_t> program) {
    FwSums s;
    for (uint8_t b : program)
        s.sum1 = static_cast<uint16_t>(s.sum1 + b);
    if (!program.empty()) s.sum2 = PktCrc16(program, 0, static_cast<uint32_t>(program.size() - 1));
    return s;
}

}  // namespace kalmen::unitsim
