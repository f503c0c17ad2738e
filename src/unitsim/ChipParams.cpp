// Reading the chip parameter block.
#include "unitsim/ChipParams.h"

#include <algorithm>

namespace kalmen::unitsim {

namespace {
uint16_t Le16(std::span<const uint8_t> b, size_t o) {
    return static_cast<uint16_t>(b[o] | (b[o + 1] << 8));
}
}  // namespace

ChipParams ParseChipParams(std::span<const uint8_t> b) {
    ChipParams p;
    if (b.size() < 64) return p;
    p.partitionOpt = b[0];
    p.flashSize256 = b[1];
    p.chipOptions3 = b[2];
    p.productCode = b[3];
    p.family = b[4];
    p.type = b[5];
    p.autoDetect = b[7];
    p.byte8 = b[8];
    p.byte9 = b[9];
    p.chipParamB = b[14];
    p.chipParamA = b[15];
    p.flashSizeK = Le16(b, 16);
    p.eepDataCount = Le16(b, 18);
    p.cfgWords[6] = Le16(b, 20);
    p.cfgWords[7] = Le16(b, 22);
    std::copy_n(b.begin() + 24, 8, p.idField.begin());
    p.familyClass = b[32];
    p.chipOptions2 = b[33];
    p.chipOptions = b[34];
    p.cfgWordCount = b[35];
    for (int k = 0; k < 6; ++k)
        p.cfgWords[k] = Le16(b, 36 + 2 * k);
    p.mainCrc = Le16(b, 48);
    p.mainSum = Le16(b, 50);
    p.eepCrc = Le16(b, 52);
    p.eepSum = Le16(b, 54);
    p.chipInTime = b[56];
    p.powerUpTime = b[57];
    p.chipOffTime = b[58];
    p.chipOptions5 = b[59];
    p.chipId = Le16(b, 60);
    p.chipOptions4 = b[62];
    p.chipOptions6 = b[63];
    return p;
}

uint32_t ChipParams::MainBytes() const {
    const uint32_t bytes = Layout().flash == FlashCount::Bytes
                               ? uint32_t{flashSizeK} * 1024
                               : uint32_t{flashSizeK} * 2048 + uint32_t{flashSize256} * 512;
    return std::min(bytes, kMainCapacity);
}

uint32_t ChipParams::BootBytes() const {
    if (!Layout().boot) return 0;
    // Low byte in the options byte, the next two in the second identity pair.
    const uint32_t bytes =
        chipOptions4 | (uint32_t{idField[2]} << 8) | (uint32_t{idField[3]} << 16);
    return std::min(bytes, kBootCapacity);
}

std::optional<uint32_t> CfgFlashOffset(const ChipParams& p, int k) {
    const CfgInFlash& at = p.Layout().cfgFlash;
    if (k < 0 || k >= at.count) return std::nullopt;
    const uint32_t f = p.MainBytes();
    // A page-based layout: word 0 at the base, word 1 32 bytes on, then every 8 bytes.
    auto page = [&](uint32_t base) -> std::optional<uint32_t> {
        if (base + 32 + 8 * uint32_t{at.count} > f + 8) return std::nullopt;
        return k == 0 ? base : base + 32 + 8 * static_cast<uint32_t>(k - 1);
    };
    switch (at.place) {
        case CfgFlashPlace::None:
            return std::nullopt;
        case CfgFlashPlace::Tail:
            if (f < at.back) return std::nullopt;
            return f - at.back + at.step * static_cast<uint32_t>(k);
        case CfgFlashPlace::TailPairs: {
            const uint32_t below = at.back + at.step * static_cast<uint32_t>(k / 2);
            if (f < below) return std::nullopt;
            return f - below + 2 * static_cast<uint32_t>(k % 2);
        }
        case CfgFlashPlace::LastRowPage: {
            if (p.flashSizeK == 0) return std::nullopt;
            const uint32_t lastWord = uint32_t{p.flashSizeK} * 1024 - 1;
            return page(2 * (lastWord & 0xFFF00));
        }
        case CfgFlashPlace::LastPage:
            if (f < 256) return std::nullopt;
            return page(f - 256);
    }
    return std::nullopt;
}

}  // namespace kalmen::unitsim
