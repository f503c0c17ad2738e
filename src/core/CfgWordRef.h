// One way to reach a configuration word wherever the state keeps it: an entry of `CfgWords` or
// of the two extension banks, a byte of `CfgArea`, or a little-endian 32-bit word of `CfgArea`,
// each with the mask that belongs to it.
#pragma once

#include <cstdint>

#include "core/DefDIVo4In1.h"

namespace kalmen {

enum class CfgSrc : uint8_t {
    Words,       // CfgWords[i] with CfgMask[i]
    Ext,         // CfgWordsExt[i] with CfgMaskExt[i ^ 1]
    Ext2,        // CfgWordsExt2[i] with CfgMaskExt2[i]
    AreaByte,    // CfgArea[i] with CfgArea[i + 80] (the PIC18 Q-series bytes)
    AreaWord32,  // CfgArea[i .. i + 3], little-endian, no mask
};

struct CfgRef {
    CfgSrc src = CfgSrc::Words;
    uint8_t index = 0;  // the entry, or the CfgArea offset
    constexpr bool operator==(const CfgRef&) const = default;
};

constexpr CfgRef CfgWord(uint8_t i) {
    return {CfgSrc::Words, i};
}
constexpr CfgRef CfgExt(uint8_t i) {
    return {CfgSrc::Ext, i};
}
constexpr CfgRef CfgExt2(uint8_t i) {
    return {CfgSrc::Ext2, i};
}
constexpr CfgRef CfgAreaByte(uint8_t offset) {
    return {CfgSrc::AreaByte, offset};
}
constexpr CfgRef CfgAreaWord32(uint8_t offset) {
    return {CfgSrc::AreaWord32, offset};
}

// The extension words pair crosswise with their masks: word 0 with mask 1, 1 with 0, 2 with 3,
// 3 with 2 (the second extension bank pairs straight).
constexpr uint8_t CfgMaskExtIndex(uint8_t wordIndex) {
    return wordIndex ^ 1;
}

// Where the Q-series keeps the mask of configuration byte i in `CfgArea`.
constexpr uint8_t kCfgAreaMaskOffset = 80;

// Bits in the word: 16, 8 or 32.
constexpr unsigned CfgBits(CfgRef r) {
    return r.src == CfgSrc::AreaByte ? 8 : r.src == CfgSrc::AreaWord32 ? 32 : 16;
}
constexpr uint32_t CfgAllOnes(CfgRef r) {
    return CfgBits(r) == 32 ? 0xFFFFFFFFu : (1u << CfgBits(r)) - 1;
}

// Whether the reference names a slot the state has (entries 0-7 of CfgWords, 0-3 of the banks,
// any CfgArea offset).
bool CfgRefValid(CfgRef r);

uint32_t CfgRead(const State& s, CfgRef r);
// Writes the value cut to the word's width.
void CfgWrite(State& s, CfgRef r, uint32_t value);
// The word's mask; a 32-bit CfgArea word has none and reads all ones.
uint32_t CfgMaskRead(const State& s, CfgRef r);
void CfgMaskWrite(State& s, CfgRef r, uint32_t value);

}  // namespace kalmen
