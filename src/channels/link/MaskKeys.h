// The two byte constants that mask a download's settings packet. The programmer firmware
// unmasks with the same pair, so both sides read them from here: the defaults below, or the
// environment variable KALMEN_MASK_KEYS ("K0,K1" in hexadecimal, e.g. "5A,C3") when a unit's
// firmware uses another pair.
#pragma once

#include <cstdint>
#include <string_view>

namespace kalmen {

struct MaskKeys {
    uint8_t k0 = 0x4B;
    uint8_t k1 = 0x6D;
};

// Parses "K0,K1" (hexadecimal bytes); the defaults when the text is not such a pair.
MaskKeys ParseMaskKeys(std::string_view text);
// The keys in effect: KALMEN_MASK_KEYS when set and valid, else the defaults.
MaskKeys CurrentMaskKeys();

// Mask bytes for a settings packet with the given 16-bit parameter; bit 7 is always set.
constexpr uint8_t MaskByte0(uint16_t param, MaskKeys k) {
    return static_cast<uint8_t>(((param & 0xFF) ^ k.k0) | 0x80);
}
constexpr uint8_t MaskByte1(uint16_t param, MaskKeys k) {
    return static_cast<uint8_t>(((param >> 8) ^ k.k1) | 0x80);
}

}  // namespace kalmen
