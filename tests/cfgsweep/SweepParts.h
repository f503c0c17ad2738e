// The 8-bit catalogue parts the gputils tests walk, and where a register of the assembler's
// listing sits among the product's configuration words.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DialogProbe.h"
#include "Gputils.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"

namespace kalmen::sweep {

struct CatalogPart {
    size_t entry;
    std::string name;
};

// The 8-bit catalogue parts by family code, first occurrence of each name, in menu order.
inline const std::map<uint8_t, std::vector<CatalogPart>>& Pic8Parts() {
    static const auto parts = [] {
        std::map<uint8_t, std::vector<CatalogPart>> byFamily;
        std::set<std::string> seen;
        State s;
        for (size_t i = 0; i < catalog::EntryCount(); ++i) {
            ClearForCatalog(s);
            SelectCatalogEntry(s, i);
            if (!Is8Bit(s.ChipFamily) || !seen.insert(s.ChipName).second) continue;
            byFamily[s.ChipFamily].push_back({i, s.ChipName});
        }
        return byFamily;
    }();
    return parts;
}

// The families whose parts the dispatcher and the assembler both know.
inline std::vector<uint8_t> CheckedFamilies() {
    const std::set<std::string> known = KnownProcessors();
    std::vector<uint8_t> families;
    for (const auto& [family, list] : Pic8Parts())
        if (std::any_of(list.begin(), list.end(),
                        [&](const CatalogPart& cp) { return ProcessorOf(cp.name, known); }))
            families.push_back(family);
    return families;
}

struct WordSlot {
    int index;  // CfgWords entry
    int shift;  // 0, or 8 for the high byte of a PIC18 word
};

inline WordSlot SlotOf(const AsmPart& part, const CfgRegister& reg) {
    const uint32_t first = part.registers.front().address;
    if (!part.byteRegisters) return {static_cast<int>(reg.address - first), 0};
    // PIC18: CONFIGnL/H pairs from 0x300000, or from the flash end where the words live in flash.
    const uint32_t base = reg.address >= 0x300000 ? 0x300000 : (first & ~7u);
    const uint32_t off = reg.address - base;
    return {static_cast<int>(off / 2), static_cast<int>(8 * (off & 1))};
}

// The register's value in a file, when the file holds it.
inline std::optional<uint32_t> FileValue(const AsmPart& part, const CfgRegister& reg,
                                         const std::map<uint32_t, uint8_t>& bytes) {
    if (part.byteRegisters) {
        const auto it = bytes.find(reg.address);
        if (it == bytes.end()) return std::nullopt;
        return it->second;
    }
    const auto lo = bytes.find(2 * reg.address), hi = bytes.find(2 * reg.address + 1);
    if (lo == bytes.end() || hi == bytes.end()) return std::nullopt;
    return static_cast<uint32_t>(lo->second | hi->second << 8);
}

// The register's value as the state keeps it after a load or a dialog's OK.
inline std::optional<uint32_t> StateValue(const State& s, const AsmPart& part,
                                          const CfgRegister& reg) {
    const WordSlot slot = SlotOf(part, reg);
    if (slot.index < 0 || static_cast<size_t>(slot.index) >= s.CfgWords.size()) return std::nullopt;
    const uint32_t w = s.CfgWords[static_cast<size_t>(slot.index)];
    return part.byteRegisters ? (w >> slot.shift) & 0xFFu : w;
}

inline std::map<uint32_t, uint32_t> StateValues(const State& s, const AsmPart& part) {
    std::map<uint32_t, uint32_t> v;
    for (const CfgRegister& reg : part.registers)
        if (const auto x = StateValue(s, part, reg)) v[reg.address] = *x;
    return v;
}

// What a probe reads of the state: the part's registers, and under kOutside the configuration
// bytes that no register of the part holds.
inline RegValues ProbeValues(const State& s, const AsmPart& part) {
    RegValues v = StateValues(s, part);
    std::vector<Cell> cells;
    for (const CfgRegister& reg : part.registers) {
        const WordSlot slot = SlotOf(part, reg);
        if (slot.index < 0 || static_cast<size_t>(slot.index) >= s.CfgWords.size()) continue;
        const size_t at = 2 * static_cast<size_t>(slot.index);
        cells.push_back(part.byteRegisters ? Cell{at + static_cast<size_t>(slot.shift / 8), 1}
                                           : Cell{at, 2});
    }
    v[kOutside] = FoldOutside(CfgSnapshot(s), cells);
    return v;
}

}  // namespace kalmen::sweep
