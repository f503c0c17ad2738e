// The chip's memory in the images and the tally of an object-file read.
#include "app/ObjImageMap.h"

#include <algorithm>
#include <iterator>

#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"

namespace kalmen {

ObjImageMap::ObjImageMap(State& s) : s_(s) {
    const uint8_t fam = s.ChipFamily;
    AddRegion(Img::Main, uint64_t{s.ImageStart} - s.ImageBase,
              uint64_t{s.ImageEnd} - s.ImageBase + 1);
    if (!IsPic24E(fam)) AddRegion(Img::Eep, 0, s.EepDataSize);
    const uint64_t eepRow = s.EepBaseAddr & ~0xFull;
    if (IsPic1x(fam)) {
        // IDs, device ID and configuration words; the baseline word sits at the top of the
        // 4K-word page, where the configuration is read from.
        AddRegion(Img::Main, s.IdImageAddr, uint64_t{s.IdImageAddr} + 0x20);
        AddRegion(Img::Main, s.CfgImageAddr,
                  uint64_t{s.CfgImageAddr} + 2 * std::max<uint64_t>(s.CfgWordCount, 1));
        if (FamilyOf(s).core12) AddRegion(Img::Main, 0x1FFE, 0x2000);
        if (s.EepDataSize) AddRegion(Img::Main, eepRow, eepRow + 2 * uint64_t{s.EepDataSize});
    } else if (IsPic18Classic(fam) && !s.UidMode) {
        AddRegion(Img::Main, 0x20000, 0x20010);
        AddRegion(Img::Main, 0x30000, 0x30010);
        if (s.EepDataSize) AddRegion(Img::Main, eepRow, eepRow + s.EepDataSize);
    } else if (IsPic18(fam)) {
        // The Q-series parts have 64 ID bytes; the packets carry the first 32.
        const uint64_t sentIds = FamilyOf(s).wideIdArea ? 0x20 : 0x40;
        AddRegion(Img::Main, 0x200000, 0x200000 + sentIds);
        AddRegion(Img::Main, 0x200000 + sentIds, 0x200040, false);
        AddRegion(Img::Main, 0x210000, 0x210100);
    } else if (IsPic24(fam)) {
        AddRegion(Img::Main, 0xF0000, 0xF0100);
        AddRegion(Img::Boot, 0, 0x1000);  // the 0x800000 words: FBOOT, user IDs
        if (IsPic24E(fam)) {
            AddRegion(Img::Main, 0xE8000, 0xE8000 + uint64_t{s.EepDataSize});
        } else if (s.EepDataSize && 2 * uint64_t{s.EepBaseAddr} >= 0xF10000) {
            const uint64_t eep = 2 * uint64_t{s.EepBaseAddr} - 0xF10000;
            AddRegion(Img::Main, eep, eep + 2 * uint64_t{s.EepDataSize});
        }
    } else {
        uint64_t boot = 0;
        for (uint32_t len : s.Pic32BootLen)
            boot += len;
        AddRegion(Img::Boot, 0, boot);
        const uint64_t page = s.CfgBaseAddr & 0xFF00;
        AddRegion(Img::Boot, page, page + 0x100);
    }
}

ReadTally ObjImageMap::Read(RecordFormat format, std::string_view text, IMessageBox& box) {
    format_ = format;
    const WalkResult w = WalkRecords(format, text, box, *this);
    tally.count = w.count;
    tally.endRecord = w.endRecord;
    tally.aborted = w.aborted;
    return tally;
}

ObjImageMap::Img ObjImageMap::ImgOf(const ImageBuf& buf) const {
    if (&buf == &s_.MainImage) return Img::Main;
    if (&buf == &s_.EEPImage) return Img::Eep;
    if (&buf == &s_.BootImage) return Img::Boot;
    return Img::None;
}

void ObjImageMap::AddRegion(Img img, uint64_t lo, uint64_t hi, bool sent) {
    const ImageBuf& buf = img == Img::Main  ? s_.MainImage
                          : img == Img::Eep ? s_.EEPImage
                                            : s_.BootImage;
    hi = std::min<uint64_t>(hi, buf.size());
    if (lo < hi && regionCount_ < std::size(regions_))
        regions_[regionCount_++] = {img, lo, hi, sent};
}

void ObjImageMap::BootFlashOnly() {
    uint64_t boot = 0;
    for (uint32_t len : s_.Pic32BootLen)
        boot += len;
    size_t kept = 0;
    for (size_t i = 0; i < regionCount_; ++i)
        if (regions_[i].img != Img::Boot) regions_[kept++] = regions_[i];
    regionCount_ = kept;
    lastRegion_ = 0;
    AddRegion(Img::Boot, 0, boot);
}

const ObjImageMap::Region* ObjImageMap::RegionOf(Img img, uint64_t index) {
    const Region& last = regions_[lastRegion_];
    if (last.img == img && index >= last.lo && index < last.hi) return &last;
    for (size_t i = 0; i < regionCount_; ++i) {
        const Region& r = regions_[i];
        if (r.img == img && index >= r.lo && index < r.hi) {
            lastRegion_ = i;
            return &r;
        }
    }
    return nullptr;
}

bool ObjImageMap::InChip(Img img, uint64_t index) {
    const Region* r = RegionOf(img, index);
    return r && r->sent;
}

namespace {

void Count(uint64_t raw, uint32_t& count, uint32_t& first, uint32_t& last) {
    const uint32_t a = static_cast<uint32_t>(std::min<uint64_t>(raw, 0xFFFFFFFF));
    ++count;
    first = std::min(first, a);
    last = std::max(last, a);
}

}  // namespace

void ObjImageMap::Outside(uint64_t raw, uint8_t b) {
    if (b == 0xFF) return;  // erased filler carries nothing
    Count(raw, tally.outCount, tally.outFirst, tally.outLast);
}

void ObjImageMap::Tally(Img img, uint64_t index, uint64_t raw, uint8_t b) {
    const Region* r = RegionOf(img, index);
    if (!r)
        Outside(raw, b);
    else if (!r->sent && b != 0xFF)
        Count(raw, tally.unsentCount, tally.unsentFirst, tally.unsentLast);
}

void ObjImageMap::Placed(Img img, uint64_t index, uint64_t raw, const uint8_t* data, size_t n) {
    if (n == 0 ||
        (InChip(img, index) && InChip(img, index + n - 1) && regions_[lastRegion_].lo <= index))
        return;
    for (size_t i = 0; i < n; ++i)
        if (!InChip(img, index + i)) Tally(img, index + i, raw + i, data[i]);
}

void ObjImageMap::Lost(uint64_t raw, const uint8_t* data, size_t n) {
    for (size_t i = 0; i < n; ++i)
        Outside(raw + i, data[i]);
}

void ObjImageMap::Range(uint64_t first, uint32_t n) {
    if (n == 0) return;
    const auto a = static_cast<uint32_t>(first);
    const auto last = static_cast<uint32_t>(first + n - 1);
    if (a < tally.start) tally.start = a;
    if (last > tally.end) tally.end = last;
}

uint32_t ObjImageMap::Sum(const ObjRecord& rec) {
    uint32_t sum = 0;
    for (uint32_t i = 0; i < rec.len; ++i)
        sum += rec.data[i];
    return sum;
}

bool OneBaseMap::Take(const ObjRecord& r) {
    if (r.kind == ObjRecord::Kind::Segment) {
        base_ = uint64_t{r.value} * 16;
    } else if (r.kind == ObjRecord::Kind::Extended) {
        base_ = uint64_t{r.value} * 65536;
    } else {
        Range(base_ + r.addr, r.len);
        Store(base_ + r.addr, r);
    }
    return true;
}

RelativeMap::RelativeMap(State& s, ImageBuf& target, uint32_t base, uint64_t window)
    : ObjImageMap(s), target_(target), targetImg_(ImgOf(target)), base_(base), window_(window) {
    if (targetImg_ == Img::Boot && IsPic32(s.ChipFamily)) BootFlashOnly();
}

bool RelativeMap::Take(const ObjRecord& r) {
    if (r.kind == ObjRecord::Kind::Segment) {
        segment_ = uint64_t{r.value} * 16;
    } else if (r.kind == ObjRecord::Kind::Extended) {
        extended_ = uint64_t{r.value} * 65536;
    } else {
        const uint64_t a = extended_ + segment_ + r.addr;
        if (a < base_ || a - base_ >= window_) {
            Lost(a, r.data, r.len);
            return false;
        }
        Range(a, r.len);
        target_.write(a - base_, r.data, r.len);
        Placed(targetImg_, a - base_, a, r.data, r.len);
        tally.sum += Sum(r);
    }
    return true;
}

ReadTally ReadRelativeText(State& s, IMessageBox& box, RecordFormat format, std::string_view text,
                           ImageBuf& target, uint32_t base) {
    const uint64_t window =
        format == RecordFormat::IntelHex ? RelativeMap::kHexWindow : RelativeMap::kSRecWindow;
    return RelativeMap(s, target, base, window).Read(format, text, box);
}

size_t BinLoadLimit(const ImageBuf& target) {
    return std::min<size_t>(0x100000, target.size());
}

void LoadBinFile(const FileBytes& data, ImageBuf& target, uint32_t& last, uint32_t& sum) {
    const size_t n = std::min(data.size(), BinLoadLimit(target));
    if (n) target.write(0, data.data(), n);
    sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += data[i];
    last = static_cast<uint32_t>(n - 1);
}

}  // namespace kalmen
