// PIC32 readers and address map.
#include "app/P32xLdFileRT.h"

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

// Main flash into the main image, boot flash and the configuration page into the boot image.
class Pic32Map final : public OneBaseMap {
  public:
    using OneBaseMap::OneBaseMap;

  private:
    void Store(uint64_t a0, const ObjRecord& r) override {
        const uint32_t len = r.len;
        const uint8_t* data = r.data;
        if (len == 0) return;
        const P32Place first = Pic32Place(s_, a0);
        const P32Place last = Pic32Place(s_, a0 + len - 1);
        if (first.dest == last.dest && last.offset - first.offset == len - 1) {
            if (first.dest == P32Dest::Drop) return Lost(a0, data, len);
            const uint32_t sum = Sum(r);
            tally.sum += sum;
            if (first.dest == P32Dest::Main) {
                s_.MainImage.write(first.offset, data, len);
                Placed(Img::Main, first.offset, a0, data, len);
            } else {
                s_.BootImage.write(first.offset, data, len);
                Placed(Img::Boot, first.offset, a0, data, len);
                tally.bootSum += sum;
            }
            return;
        }
        for (uint32_t i = 0; i < len; ++i) {
            const P32Place p = Pic32Place(s_, a0 + i);
            const uint8_t b = data[i];
            if (p.dest == P32Dest::Drop) {
                Outside(a0 + i, b);
                continue;
            }
            tally.sum += b;
            if (p.dest == P32Dest::Main) {
                s_.MainImage.set(p.offset, b);
                if (!InChip(Img::Main, p.offset)) Tally(Img::Main, p.offset, a0 + i, b);
            } else {
                s_.BootImage.set(p.offset, b);
                if (!InChip(Img::Boot, p.offset)) Tally(Img::Boot, p.offset, a0 + i, b);
                tally.bootSum += b;
            }
        }
    }
};

ReadTally Applied(State& s, const ReadTally& t) {
    s.FileChecksum = t.sum;
    s.EepFileSum = t.eepSum;
    s.BootFileSum = t.bootSum;
    s.FileStartAddr = t.start;
    s.FileEndAddr = t.end;
    return t;
}

}  // namespace

ReadTally ReadPic32Text(State& s, IMessageBox& box, RecordFormat format, std::string_view text) {
    Pic32Map map(s);
    return map.Read(format, text, box);
}

ReadTally LoadHexFile32(State& s, IMessageBox& box, std::string_view text) {
    return Applied(s, ReadPic32Text(s, box, RecordFormat::IntelHex, text));
}

ReadTally LoadS19File32(State& s, IMessageBox& box, std::string_view text) {
    return Applied(s, ReadPic32Text(s, box, RecordFormat::SRecord, text));
}

}  // namespace kalmen
