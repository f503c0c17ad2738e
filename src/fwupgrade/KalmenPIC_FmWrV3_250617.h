// The firmware release the utility carries: the image in its carried form, the key table, the
// fixed pair and the check sums a unit holding it reports. Generated at build time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalmen::fwup {

constexpr size_t kFwImageSize = 36864;
constexpr size_t kFwKeyTableSize = 18;

extern const std::array<uint8_t, kFwImageSize> FwImage;
extern const std::array<uint8_t, kFwKeyTableSize> FwKeyTable;
extern const std::array<uint8_t, 2> FwFixedPair;
extern const uint16_t FwExpectedSum1;
extern const uint16_t FwExpectedSum2;

}  // namespace kalmen::fwup
