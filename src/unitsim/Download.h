// What a download leaves in the unit: the settings block of the 0x53 packet, unmasked and
// checked, its EEP bytes, and the 0x55 blocks in the download address space.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "channels/link/MaskKeys.h"
#include "unitsim/ChipParams.h"

namespace kalmen::unitsim {

struct DownloadSettings {
    ChipParams params;
    uint8_t snMode = 0;
    uint8_t snSize = 0;
    uint16_t snStep = 0;
    uint32_t snAddr = 0;
    uint32_t snValue = 0;
    uint16_t mainSum = 0;
    uint16_t fileChecksum = 0;
    uint8_t countLimitOn = 0;
    uint8_t opOptions = 0;
    int32_t countLimit = 0;
    uint16_t shutTime = 0;
    std::array<uint16_t, 8> cfgWords2{};
    std::array<uint16_t, 8> cfgMask{};
    std::array<uint8_t, 32> idBytes{};  // 16 carried for most families, 32 with the area
    std::array<uint8_t, kCfgAreaBytes> cfgArea{};
    std::string chipName;
    std::string dataFileName;
};

// Unmasks and checks a settings packet (the whole decoded packet, header included). Returns 0
// and fills the outputs when both copies agree and the block's check word and sum hold; else the
// status to answer with.
uint8_t DecodeSettingsPacket(std::span<const uint8_t> packet, MaskKeys keys,
                             std::array<uint8_t, 512>& block, std::array<uint8_t, 1024>& eep,
                             DownloadSettings& out);

// The settings block's fields, one "name = value" line each, for the record.
std::string SettingsText(const DownloadSettings& s);

// The download address space: block parameter k is byte k * 1024. Main flash from 0, the
// PIC32 boot flash right behind the main flash, auxiliary flash from kAuxBase.
constexpr uint32_t kAuxBase = 0xE8000;
constexpr uint32_t kDownloadCapacity = 0x400000;

struct DownloadStore {
    bool valid = false;
    bool fresh = false;  // set by a download, cleared by the reset that ends it
    std::array<uint8_t, 512> block{};
    std::array<uint8_t, 1024> eep{};
    DownloadSettings settings;
    std::vector<uint8_t> image;  // grows as blocks arrive; erased value elsewhere

    // Stores a block; false when it lies beyond the capacity.
    bool Put(uint32_t offset, std::span<const uint8_t> data);
    // Copies `out.size()` bytes from `offset` (erased value where nothing was stored).
    void Get(uint32_t offset, std::span<uint8_t> out) const;
};

}  // namespace kalmen::unitsim
