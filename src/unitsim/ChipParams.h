// The 64-byte chip parameter block as the unit reads it, and the chip geometry derived from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "unitsim/FamilyLayout.h"

namespace kalmen::unitsim {

struct ChipParams {
    uint8_t partitionOpt = 0;
    uint8_t flashSize256 = 0;
    uint8_t chipOptions3 = 0;
    uint8_t productCode = 0;
    uint8_t family = 0;
    uint8_t type = 0;
    uint8_t autoDetect = 0;
    uint8_t byte8 = 0;  // latch size; PIC32: low byte of the row size
    uint8_t byte9 = 0;  // calibration-word mode; PIC32: high byte of the row size
    uint8_t chipParamB = 0;
    uint8_t chipParamA = 0;
    uint16_t flashSizeK = 0;
    uint16_t eepDataCount = 0;
    std::array<uint8_t, 8> idField{};
    uint8_t familyClass = 0;
    uint8_t chipOptions2 = 0;
    uint8_t chipOptions = 0;
    uint8_t cfgWordCount = 0;
    std::array<uint16_t, 8> cfgWords{};
    uint16_t mainCrc = 0, mainSum = 0, eepCrc = 0, eepSum = 0;
    uint8_t chipInTime = 0, powerUpTime = 0, chipOffTime = 0;
    uint8_t chipOptions5 = 0;
    uint16_t chipId = 0;
    uint8_t chipOptions4 = 0;
    uint8_t chipOptions6 = 0;

    const FamilyLayout& Layout() const { return FamilyLayoutOf(family); }
    bool HasAux() const { return Layout().aux; }
    // The configuration words live in the last flash page; no separate configuration memory.
    bool CfgInFlash() const { return (chipOptions & 0x40) != 0; }
    // The chip uses the extended configuration map.
    bool ExtCfgMap() const { return (chipOptions & 0x08) != 0; }
    uint8_t CalWordMode() const {
        return Layout().bytes89 == ParamBytes89::LatchAndCalMode ? byte9 : 0;
    }
    // Bytes of program flash in the image address space (capped to what the unit can hold).
    uint32_t MainBytes() const;
    // Boot-flash bytes (0 for the families without one).
    uint32_t BootBytes() const;
    // Configuration words this chip uses (at most 8 travel in the block).
    uint8_t WordCount() const { return cfgWordCount < 8 ? cfgWordCount : 8; }
};

ChipParams ParseChipParams(std::span<const uint8_t> block64);

// Where configuration word k lies in the program flash of a chip that keeps its words there;
// nothing when its family keeps word k elsewhere.
std::optional<uint32_t> CfgFlashOffset(const ChipParams& p, int k);

// The largest main flash the unit models (the host's whole main image).
constexpr uint32_t kMainCapacity = 0x220000;
constexpr uint32_t kBootCapacity = 0x40000;
constexpr uint32_t kAuxBytes = 0x8000;
constexpr uint32_t kEepCapacity = 4096;
// The raw configuration memory of the families that keep one.
constexpr size_t kCfgAreaBytes = 256;

}  // namespace kalmen::unitsim
