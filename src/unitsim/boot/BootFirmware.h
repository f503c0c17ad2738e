// The firmware release of the simulated unit: its program bytes, the form in which the upgrade
// utility carries them, the per-block wire keys, and the two check sums a unit holding it reports.
//
// The release is generated, not stored: every byte follows from the rules below, so the unit and
// the utility's build step derive the same data.
//  - Program bytes (36,864, word addresses 0x2000..0x67FF, two bytes per word): a 64-byte header
//    holding the text "Kalmen200STM8 unitsim firmware V3 250617" padded with 0xFF, then the bytes
//    of a 32-bit xorshift generator (x ^= x << 13; x ^= x >> 17; x ^= x << 5) seeded with
//    0x20250617, one low byte per step.
//  - Carried form: each program byte at offset i XOR CarryMask(i) (the unit undoes it when it
//  stores
//    a block), so the utility never holds the program in the clear.
//  - Wire keys: block k travels with every even data byte XOR key[k & ~1] XOR fixed[0] and every
//  odd
//    one XOR key[(k & ~1) + 1] XOR fixed[1]; blocks 2m and 2m + 1 share one key pair.
//  - Check sums: sum 1 is the 16-bit sum of the program bytes, sum 2 their packet check word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kalmen::unitsim {

constexpr uint16_t kFwFirstWord = 0x2000;
constexpr uint16_t kFwLastWord = 0x67FF;
constexpr size_t kFwBlockBytes = 2048;
constexpr size_t kFwBlockWords = 1024;
constexpr size_t kFwBlocks = 18;
constexpr size_t kFwBytes = kFwBlocks * kFwBlockBytes;
constexpr size_t kFwKeyTableSize = kFwBlocks;  // one pair per pair of blocks

struct FwSums {
    uint16_t sum1 = 0;
    uint16_t sum2 = 0;
    bool operator==(const FwSums&) const = default;
};

// The program bytes of the release.
std::vector<uint8_t> ReleaseProgram();
// The key table and the fixed pair of the release.
std::array<uint8_t, kFwKeyTableSize> ReleaseKeyTable();
std::array<uint8_t, 2> ReleaseFixedPair();
// Mask that turns the program byte at image offset i into its carried form and back.
uint8_t CarryMask(size_t offset);
// Mask of data byte `pos` (0..2047) of block k on the wire, on top of the carried form.
uint8_t WireMask(size_t block, size_t pos);
// The two check sums of a firmware image.
FwSums FirmwareSums(std::span<const uint8_t> program);

}  // namespace kalmen::unitsim
