// PIC32 readers and address map.
#include "app/P32xLdFileRT.h"

#include "app/KlxParsFilePIC.h"

namespace kalmen {

// The boot panels from 0x1FC40000 (PIC32MZ, PIC32MK) appear again 256 KB lower, at the boot
// aliases from 0x1FC00000, where compilers place the start-up code and configuration.
constexpr uint64_t kBootAliasBelow = 0x40000;
constexpr uint64_t kFirstAliasedPanel = 0x1FC40000;

P32Place Pic32Place(const State& s, uint64_t addr) {
    uint64_t before = 0;
    for (size_t k = 0; k < s.Pic32BootLen.size(); ++k) {
        const uint64_t base = s.Pic32BootBase[k], len = s.Pic32BootLen[k];
        if (len && addr >= base && addr < base + len)
            return {P32Dest::Boot, before + (addr - base)};
        const uint64_t alias = base - kBootAliasBelow;
        if (len && base >= kFirstAliasedPanel && addr >= alias && addr < alias + len)
            return {P32Dest::Boot, before + (addr - alias)};
        before += len;
    }
    const uint64_t window = s.CfgBaseAddr & 0xFFFF0000u;
    const uint64_t boot = s.Pic32BootBase[0] ? s.Pic32BootBase[0] : (window ? window : UINT64_MAX);
    if (addr >= boot) return {P32Dest::Boot, addr - boot};
    if (window && window < boot && addr >= window) return {P32Dest::Boot, addr - window};
    if (addr >= s.ImageBase) return {P32Dest::Main, addr - s.ImageBase};
    return {P32Dest::Drop, 0};
}

namespace {

void Apply(State& s, const ReadTally& t) {
    s.FileChecksum = t.sum;
    s.EepFileSum = t.eepSum;
    s.BootFileSum = t.bootSum;
    s.FileStartAddr = t.start;
    s.FileEndAddr = t.end;
}

}  // namespace

ReadTally LoadHexFile32(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::Hex32, text);
    Apply(s, t);
    return t;
}

ReadTally LoadS19File32(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::S19_32, text);
    Apply(s, t);
    return t;
}

}  // namespace kalmen
