// Object-file readers and the Load command.
#include "app/KlxParsFilePIC.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/HdlImageRT.h"
#include "app/P32xLdFileRT.h"
#include "core/ChipFamilies.h"
#include "core/PicComRout.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

// Character values of HexPairToByte.
constexpr std::array<int16_t, 256> kCharValue = [] {
    std::array<int16_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if (c >= 'A' && c <= 'Z')
            t[c] = static_cast<int16_t>(c - 55);
        else if (c >= 'a' && c <= 'z')
            t[c] = static_cast<int16_t>(c - 87);
        else
            t[c] = static_cast<int16_t>(c - 48);
    }
    return t;
}();

inline uint8_t Pair(std::string_view line, size_t at) {
    return static_cast<uint8_t>(kCharValue[static_cast<uint8_t>(line[at])] * 16 +
                                kCharValue[static_cast<uint8_t>(line[at + 1])]);
}

// Hexadecimal digit values for the records; 0xF0 marks a character that is not a digit.
constexpr std::array<uint8_t, 256> kDigit = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = c >= '0' && c <= '9'   ? static_cast<uint8_t>(c - '0')
               : c >= 'A' && c <= 'F' ? static_cast<uint8_t>(c - 'A' + 10)
               : c >= 'a' && c <= 'f' ? static_cast<uint8_t>(c - 'a' + 10)
                                      : 0xF0;
    return t;
}();

// The n bytes written as digit pairs from `at` (the line holds them); false when a character
// is not a hexadecimal digit.
bool DigitPairs(std::string_view line, size_t at, uint8_t* out, size_t n) {
    uint8_t bad = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t hi = kDigit[static_cast<uint8_t>(line[at + 2 * i])];
        const uint8_t lo = kDigit[static_cast<uint8_t>(line[at + 2 * i + 1])];
        bad |= hi | lo;
        out[i] = static_cast<uint8_t>(hi << 4 | (lo & 0x0F));
    }
    return (bad & 0xF0) == 0;
}

// Results of DecodeHex/DecodeS19 beyond the parser result codes.
constexpr int kData = -1;
constexpr int kSegment = -2;
constexpr int kExtended = -3;
// A character that is not a hexadecimal digit.
constexpr int kBadDigit = 6;

// PIC24 program and configuration space ends at word 0xFFFFFF: a HEX address beyond it belongs
// to another kind of chip, and folding it like the configuration base would put it over flash.
constexpr uint64_t kPic24HexEnd = 0x2000000;

constexpr EdText kSelectChipFirst{"Please select Chip and Load Data first!",
                                  "请选择芯片型号在加载数据文件！"};
constexpr const char* kLoadFilter =
    "All Files (*.*)|*.*|All Binary Files (*.Bin)|*.Bin|All Intel Hex Files (*.Hex)|*.Hex|"
    "All Motorola Format Files (*.S19)|*.S19|All Hex/Binary Files (*.Hex,*.Bin)|*.Hex;*.Bin";
// The dialog opens on the Intel HEX files.
constexpr int kLoadFilterHex = 2;

}  // namespace

uint8_t HexPairToByte(char hi, char lo) {
    const char s[2] = {hi, lo};
    return Pair(std::string_view(s, 2), 0);
}

void FillRows16(ImageBuf& buf, uint32_t lastRow, uint8_t value) {
    buf.fill(0, (uint64_t{lastRow} + 1) * 16, value);
}

// ---- record decoding ----

int ObjLineParser::DecodeHex(std::string_view line) {
    if (line.empty() || line[0] != ':') return 1;
    if (line.size() < 9) return 4;
    uint8_t head[4];
    if (!DigitPairs(line, 1, head, 4)) return kBadDigit;
    len_ = head[0];
    addr_ = static_cast<uint32_t>(head[1] << 8 | head[2]);
    const uint8_t type = head[3];
    if (type == 1) tally.endRecord = true;
    if (len_ == 0) return 0;
    if (type == 1 || type == 3 || type == 5) return 0;
    if (type >= 6) return 5;
    if ((type == 2 || type == 4) && addr_ != 0) return 3;
    // A line shorter than its length byte says holds no record to take data from.
    if (line.size() < 11 + 2 * size_t{len_}) return 4;
    // The data and the checksum byte after it.
    if (!DigitPairs(line, 9, data_, len_ + 1)) return kBadDigit;
    if (type == 0) tally.count += len_;
    uint32_t sum = len_ + head[1] + head[2] + type;
    for (uint32_t i = 0; i <= len_; ++i)
        sum += data_[i];
    ok_ = (sum & 0xFF) == 0;
    if (type == 0) return kData;
    if (len_ < 2) return 4;
    value_ = static_cast<uint32_t>(data_[0] << 8 | data_[1]);
    return type == 2 ? kSegment : kExtended;
}

int ObjLineParser::DecodeS19(std::string_view line) {
    if (line.empty() || line[0] != 'S') return 1;
    const char t = line.size() > 1 ? line[1] : '\0';
    // The count (S5, S6) or termination record (S7 to S9) closes a file; srec_cat writes only
    // the count when no start address is given.
    if (t >= '5' && t <= '9') tally.endRecord = true;
    // S6 is the record count of files with more than 65,535 records, as S5 is of smaller ones.
    if (t == '0' || t == '5' || t == '6' || t == '7' || t == '8' || t == '9') return 0;
    if (t != '1' && t != '2' && t != '3') return 2;
    const uint32_t alen = static_cast<uint32_t>(t - '1') + 2;
    if (line.size() < 4) return 4;
    uint8_t count = 0;
    if (!DigitPairs(line, 2, &count, 1)) return kBadDigit;
    if (count < alen + 1 || line.size() < 4 + 2 * size_t{count}) return 4;
    // The address, the data and the checksum byte.
    uint8_t rec[256];
    if (!DigitPairs(line, 4, rec, count)) return kBadDigit;
    len_ = count - alen - 1;
    tally.count += len_;
    uint32_t sum = count;
    addr_ = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (i < alen) addr_ = addr_ << 8 | rec[i];
        sum += rec[i];
    }
    std::memcpy(data_, rec + alen, len_);
    ok_ = (sum & 0xFF) == 0xFF;
    return kData;
}

// ---- where the chip's memory lies in the images ----

ObjLineParser::ObjLineParser(State& s, ImageBuf& target, uint32_t base)
    : s_(s), target_(target), base0_(base), targetImg_(ImgOf(target)) {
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
        if ((fam == 0x10 && s.ChipType < 16) || fam == 0x16 || fam == 0x18 || fam == 0x38)
            AddRegion(Img::Main, 0x1FFE, 0x2000);
        if (s.EepDataSize) AddRegion(Img::Main, eepRow, eepRow + 2 * uint64_t{s.EepDataSize});
    } else if (IsPic18Classic(fam) && !s.UidMode) {
        AddRegion(Img::Main, 0x20000, 0x20010);
        AddRegion(Img::Main, 0x30000, 0x30010);
        if (s.EepDataSize) AddRegion(Img::Main, eepRow, eepRow + s.EepDataSize);
    } else if (IsPic18(fam)) {
        AddRegion(Img::Main, 0x200000, 0x200040);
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

ObjLineParser::Img ObjLineParser::ImgOf(const ImageBuf& buf) const {
    if (&buf == &s_.MainImage) return Img::Main;
    if (&buf == &s_.EEPImage) return Img::Eep;
    if (&buf == &s_.BootImage) return Img::Boot;
    return Img::None;
}

void ObjLineParser::AddRegion(Img img, uint64_t lo, uint64_t hi) {
    const ImageBuf& buf = img == Img::Main  ? s_.MainImage
                          : img == Img::Eep ? s_.EEPImage
                                            : s_.BootImage;
    hi = std::min<uint64_t>(hi, buf.size());
    if (lo < hi && regionCount_ < std::size(regions_)) regions_[regionCount_++] = {img, lo, hi};
}

bool ObjLineParser::InChip(Img img, uint64_t index) {
    const Region& last = regions_[lastRegion_];
    if (last.img == img && index >= last.lo && index < last.hi) return true;
    for (size_t i = 0; i < regionCount_; ++i) {
        const Region& r = regions_[i];
        if (r.img == img && index >= r.lo && index < r.hi) {
            lastRegion_ = i;
            return true;
        }
    }
    return false;
}

void ObjLineParser::Outside(uint64_t raw, uint8_t b) {
    if (b == 0xFF) return;  // erased filler carries nothing
    const uint32_t a = static_cast<uint32_t>(std::min<uint64_t>(raw, 0xFFFFFFFF));
    ++tally.outCount;
    tally.outFirst = std::min(tally.outFirst, a);
    tally.outLast = std::max(tally.outLast, a);
}

void ObjLineParser::Placed(Img img, uint64_t index, uint64_t raw, const uint8_t* data, size_t n) {
    if (n == 0 ||
        (InChip(img, index) && InChip(img, index + n - 1) && regions_[lastRegion_].lo <= index))
        return;
    for (size_t i = 0; i < n; ++i)
        if (!InChip(img, index + i)) Outside(raw + i, data[i]);
}

void ObjLineParser::Lost(uint64_t raw, const uint8_t* data, size_t n) {
    for (size_t i = 0; i < n; ++i)
        Outside(raw + i, data[i]);
}

void ObjLineParser::Range(uint64_t first, uint32_t n) {
    if (n == 0) return;
    const uint32_t a = static_cast<uint32_t>(first);
    const uint32_t last = static_cast<uint32_t>(first + n - 1);
    if (a < tally.start) tally.start = a;
    if (last > tally.end) tally.end = last;
}

uint32_t ObjLineParser::Sum() const {
    uint32_t sum = 0;
    for (uint32_t i = 0; i < len_; ++i)
        sum += data_[i];
    return sum;
}

// ---- the parsers ----

int ObjLineParser::Parse(ObjReader kind, std::string_view line) {
    switch (kind) {
        case ObjReader::Hex18:
            return ParseHexLine18(line);
        case ObjReader::Hex24:
            return ParseHexLine24(line);
        case ObjReader::HexRel:
            return ParseHexLineRel(line);
        case ObjReader::Hex18Ext:
            return ParseHexLine18Ext(line);
        case ObjReader::Hex32:
            return ParseHexLine32(line);
        case ObjReader::S19:
            return ParseS19Line(line);
        case ObjReader::S19_32:
            return ParseS19Line32(line);
        case ObjReader::S19_18Ext:
            return ParseS19Line18Ext(line);
    }
    return 0;
}

int ObjLineParser::ParseHexLine18(std::string_view line) {
    const int r = DecodeHex(line);
    if (r >= 0) return r;
    if (r == kSegment) {
        segment_ = uint64_t{value_} * 16;
    } else if (r == kExtended) {
        extended_ = uint64_t{value_} * 65536;
        tally.hexBaseRaw = static_cast<uint32_t>(extended_);
        // IDs, configuration and EEPROM come down into the image: 0x300000 -> 0x30000.
        if (extended_ > 0x100000) extended_ /= 16;
    } else {
        const uint64_t raw = tally.hexBaseRaw + segment_ + addr_;
        Range(raw, len_);
        s_.MainImage.write(extended_ + segment_ + addr_, data_, len_);
        Placed(Img::Main, extended_ + segment_ + addr_, raw, data_, len_);
        tally.sum += Sum();
    }
    return Result();
}

int ObjLineParser::ParseHexLine24(std::string_view line) {
    const int r = DecodeHex(line);
    if (r >= 0) return r;
    if (r == kSegment) {
        segment_ = uint64_t{value_} * 16;
    } else if (r == kExtended) {
        extended_ = uint64_t{value_} * 65536;
        tally.hexBaseRaw = static_cast<uint32_t>(extended_);
        if (extended_ >= 0x1F00000) {
            extended_ = (extended_ / 16) & 0xFFFFF;  // configuration words from 0xF0000
        } else if (extended_ == 0x1000000) {
            tally.fboot = true;
        } else if (extended_ >= 0xFF0000) {
            extended_ -= 0xF10000;  // auxiliary flash and dsPIC30F EEPROM
        }
    } else {
        const uint64_t raw = tally.hexBaseRaw + segment_ + addr_;
        Range(raw, len_);
        const uint64_t index = extended_ + segment_ + addr_;
        if (raw >= kPic24HexEnd) {
            Lost(raw, data_, len_);
        } else if (index < 0x1000000) {
            s_.MainImage.write(index, data_, len_);
            Placed(Img::Main, index, raw, data_, len_);
        } else {
            s_.BootImage.write(index & 0xFFF, data_, len_);
            Placed(Img::Boot, index & 0xFFF, raw, data_, len_);
        }
        tally.sum += Sum();
    }
    return Result();
}

int ObjLineParser::ParseHexLineRel(std::string_view line) {
    const int r = DecodeHex(line);
    if (r >= 0) return r;
    if (r == kSegment) {
        segment_ = uint64_t{value_} * 16;
    } else if (r == kExtended) {
        extended_ = uint64_t{value_} * 65536;
    } else {
        const uint64_t a = extended_ + segment_ + addr_;
        if (a < base0_ || a - base0_ >= 0x400000) {
            Lost(a, data_, len_);
            return 0;
        }
        Range(a, len_);
        target_.write(a - base0_, data_, len_);
        Placed(targetImg_, a - base0_, a, data_, len_);
        tally.sum += Sum();
    }
    return Result();
}

int ObjLineParser::ParseHexLine18Ext(std::string_view line) {
    const int r = DecodeHex(line);
    if (r >= 0) return r;
    if (r == kSegment) {
        base_ = uint64_t{value_} * 16;
    } else if (r == kExtended) {
        base_ = uint64_t{value_} * 65536;
    } else {
        StoreExt(base_ + addr_);
    }
    return Result();
}

void ObjLineParser::StoreExt(uint64_t a0) {
    Range(a0, len_);
    const uint64_t ib = s_.ImageBase, eb = s_.EepBaseAddr;
    for (uint32_t i = 0; i < len_; ++i) {
        const uint64_t a = a0 + i;
        const uint8_t b = data_[i];
        tally.sum += b;
        Img img = Img::Main;
        uint64_t index = a;  // user IDs stay at their address
        if (a >= ib && a < 0x200000) {
            index = a - ib;
        } else if (a >= 0x300000 && a < 0x300100) {
            index = a - 0xF0000;  // configuration at 0x210000
        } else if (a >= eb && a < eb + 0xFFFF) {
            img = Img::Eep;
            index = a - eb;
            tally.eepSum += b;
        } else if (a < 0x200000 || a >= 0x300000) {
            Outside(a, b);
            continue;
        }
        (img == Img::Eep ? s_.EEPImage : s_.MainImage).set(index, b);
        if (!InChip(img, index)) Outside(a, b);
    }
}

void ObjLineParser::StorePic32(uint64_t a0) {
    if (len_ == 0) return;
    const P32Place first = Pic32Place(s_, a0);
    const P32Place last = Pic32Place(s_, a0 + len_ - 1);
    if (first.dest == last.dest && last.offset - first.offset == len_ - 1) {
        if (first.dest == P32Dest::Drop) return Lost(a0, data_, len_);
        const uint32_t sum = Sum();
        tally.sum += sum;
        if (first.dest == P32Dest::Main) {
            s_.MainImage.write(first.offset, data_, len_);
            Placed(Img::Main, first.offset, a0, data_, len_);
        } else {
            s_.BootImage.write(first.offset, data_, len_);
            Placed(Img::Boot, first.offset, a0, data_, len_);
            tally.bootSum += sum;
        }
        return;
    }
    for (uint32_t i = 0; i < len_; ++i) {
        const P32Place p = Pic32Place(s_, a0 + i);
        const uint8_t b = data_[i];
        if (p.dest == P32Dest::Drop) {
            Outside(a0 + i, b);
            continue;
        }
        tally.sum += b;
        if (p.dest == P32Dest::Main) {
            s_.MainImage.set(p.offset, b);
            if (!InChip(Img::Main, p.offset)) Outside(a0 + i, b);
        } else {
            s_.BootImage.set(p.offset, b);
            if (!InChip(Img::Boot, p.offset)) Outside(a0 + i, b);
            tally.bootSum += b;
        }
    }
}

int ObjLineParser::ParseHexLine32(std::string_view line) {
    const int r = DecodeHex(line);
    if (r >= 0) return r;
    if (r == kSegment) {
        base_ = uint64_t{value_} * 16;
    } else if (r == kExtended) {
        base_ = uint64_t{value_} * 65536;
    } else {
        Range(base_ + addr_, len_);
        StorePic32(base_ + addr_);
    }
    return Result();
}

int ObjLineParser::ParseS19Line(std::string_view line) {
    const int r = DecodeS19(line);
    if (r >= 0) return r;
    if (addr_ < base0_ || addr_ - base0_ >= 0x1000000) {
        Lost(addr_, data_, len_);
        return 0;
    }
    Range(addr_, len_);
    target_.write(addr_ - base0_, data_, len_);
    Placed(targetImg_, addr_ - base0_, addr_, data_, len_);
    tally.sum += Sum();
    return Result();
}

int ObjLineParser::ParseS19Line32(std::string_view line) {
    const int r = DecodeS19(line);
    if (r >= 0) return r;
    Range(addr_, len_);
    StorePic32(addr_);
    return Result();
}

// The extended PIC18 map over S-records, as for the HEX files of these parts.
int ObjLineParser::ParseS19Line18Ext(std::string_view line) {
    const int r = DecodeS19(line);
    if (r >= 0) return r;
    StoreExt(addr_);
    return Result();
}

// ---- the line loop and the readers ----

ReadTally ReadObjectText(State& s, IMessageBox& box, ObjReader kind, std::string_view text,
                         ImageBuf* target, uint32_t base) {
    ObjLineParser p(s, target ? *target : s.MainImage, base);
    const bool hex =
        kind != ObjReader::S19 && kind != ObjReader::S19_32 && kind != ObjReader::S19_18Ext;
    const size_t size = text.size();
    int lineNo = 0;
    size_t pos = 0;
    // The next LF at or after pos (size when none), searched for once per LF, so that a file
    // whose lines end in CR alone is not searched to its end for every line.
    const auto findLf = [&](size_t from) { return std::min(text.find('\n', from), size); };
    size_t nextLf = findLf(0);
    while (pos < size) {
        if (nextLf < pos) nextLf = findLf(pos);
        const void* cr = std::memchr(text.data() + pos, '\r', nextLf - pos);
        const size_t end =
            cr ? static_cast<size_t>(static_cast<const char*>(cr) - text.data()) : nextLf;
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        if (pos < size) pos += text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n' ? 2 : 1;
        ++lineNo;
        if (line.size() < 3) continue;
        if (hex && (line == ":00000001FF" || line == ":00FFFF0101")) {
            p.tally.endRecord = true;
            break;
        }
        const int r = p.Parse(kind, line);
        if (r == 0) continue;
        if (box.MessageDlg(Format("Line %d Data Error : %d.", lineNo, r), MsgType::Error,
                           MsgButtons::OkAbort) == MsgResult::Abort) {
            p.tally.aborted = true;
            break;
        }
    }
    return p.tally;
}

namespace {

constexpr EdText kNoEndRecord{
    "The file has no end record and may be cut short: %u data bytes read, address "
    "0x%0.8x-0x%0.8x.",
    "文件没有结束记录，可能不完整：读取%u个数据字节，地址0x%0.8x-0x%0.8x。"};
constexpr EdText kOutsideChip{
    "%u data bytes at file address 0x%0.8x-0x%0.8x lie outside the chip's memory and were not "
    "loaded!",
    "%u个数据字节（文件地址0x%0.8x-0x%0.8x）超出芯片的存储器，没有加载！"};

ReadTally Applied(State& s, const ReadTally& t) {
    s.FileChecksum = t.sum;
    s.FileStartAddr = t.start;
    s.FileEndAddr = t.end;
    return t;
}

std::string_view Text(const FileBytes& data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

bool UsesAltReader(const State& s) {
    return (IsPic18Classic(s.ChipFamily) && s.UidMode == 1) || IsPic18Area(s.ChipFamily);
}

// A binary file from offset 0 of the main image; what lies beyond the chip's memory, or beyond
// what a binary load takes, is tallied as outside.
ReadTally LoadBinIntoMain(State& s, const FileBytes& data) {
    ObjLineParser p(s, s.MainImage, 0);
    uint32_t last = 0, sum = 0;
    LoadBinFile(data, s.MainImage, last, sum);
    const size_t n = std::min(data.size(), BinLoadLimit(s.MainImage));
    p.Placed(ObjLineParser::Img::Main, 0, 0, data.data(), n);
    p.Lost(n, data.data() + n, data.size() - n);
    ReadTally t = p.tally;
    t.sum = sum;
    t.start = 0;
    t.end = last;
    t.count = static_cast<uint32_t>(std::min<size_t>(data.size(), UINT32_MAX));
    t.endRecord = true;  // a binary file has none to miss
    return Applied(s, t);
}

// What a load changes before its data is known to be complete, kept to undo an aborted one.
struct LoadUndo {
    explicit LoadUndo(const State& s)
        : main(s.MainImage),
          eep(s.EEPImage),
          boot(s.BootImage),
          fileInfoValid(s.FileInfoValid),
          fbootLoaded(s.FbootLoaded),
          highImage(s.HighImage),
          dataLoaded(s.DataLoaded),
          partitionMode(s.PartitionMode),
          fileChecksum(s.FileChecksum),
          eepFileSum(s.EepFileSum),
          bootFileSum(s.BootFileSum),
          fileStartAddr(s.FileStartAddr),
          fileEndAddr(s.FileEndAddr),
          hexBaseRaw(s.HexBaseRaw) {}

    void Restore(State& s) const {
        s.MainImage = main;
        s.EEPImage = eep;
        s.BootImage = boot;
        s.FileInfoValid = fileInfoValid;
        s.FbootLoaded = fbootLoaded;
        s.HighImage = highImage;
        s.DataLoaded = dataLoaded;
        s.PartitionMode = partitionMode;
        s.FileChecksum = fileChecksum;
        s.EepFileSum = eepFileSum;
        s.BootFileSum = bootFileSum;
        s.FileStartAddr = fileStartAddr;
        s.FileEndAddr = fileEndAddr;
        s.HexBaseRaw = hexBaseRaw;
    }

    ImageBuf main, eep, boot;
    uint8_t fileInfoValid, fbootLoaded, highImage, dataLoaded, partitionMode;
    uint32_t fileChecksum, eepFileSum, bootFileSum, fileStartAddr, fileEndAddr, hexBaseRaw;
};

// After a load: one box and one memo line for each thing the operator must know of the file.
void WarnAfterLoad(AppCtx& c, const ReadTally& t) {
    const Edition ed = c.s.AppEdition;
    std::vector<std::string> warnings;
    if (!t.endRecord) warnings.push_back(Format(kNoEndRecord(ed), t.count, t.start, t.end));
    if (t.outCount) warnings.push_back(Format(kOutsideChip(ed), t.outCount, t.outFirst, t.outLast));
    for (const std::string& w : warnings) {
        c.view.AddInfoLine(w);
        c.box.MessageDlg(w, MsgType::Warning, MsgButtons::Ok);
    }
}

}  // namespace

ObjFormat ObjectFormat(const std::string& upperExt, const FileBytes& data) {
    if (upperExt == ".HEX") return ObjFormat::Hex;
    if (upperExt == ".S19") return ObjFormat::SRec;
    if (upperExt == ".BIN") return ObjFormat::Bin;
    // No format in the name: the first line that is not blank tells.
    size_t i = 0;
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    if (i < data.size() && data[i] == ':') return ObjFormat::Hex;
    if (i + 1 < data.size() && data[i] == 'S' && data[i + 1] >= '0' && data[i + 1] <= '9')
        return ObjFormat::SRec;
    return ObjFormat::Bin;
}

ReadTally LoadHexFile18(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::Hex18, text);
    s.HexBaseRaw = t.hexBaseRaw;
    return Applied(s, t);
}

ReadTally LoadHexFile24(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::Hex24, text);
    s.HexBaseRaw = t.hexBaseRaw;
    if (t.fboot) s.FbootLoaded = 1;
    return Applied(s, t);
}

ReadTally LoadHexFileRel(State& s, IMessageBox& box, std::string_view text, uint32_t base) {
    return Applied(s, ReadObjectText(s, box, ObjReader::HexRel, text, &s.MainImage, base));
}

ReadTally LoadHexFile18Ext(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::Hex18Ext, text);
    s.EepFileSum = t.eepSum;
    return Applied(s, t);
}

ReadTally LoadS19File(State& s, IMessageBox& box, std::string_view text, uint32_t base) {
    return Applied(s, ReadObjectText(s, box, ObjReader::S19, text, &s.MainImage, base));
}

ReadTally LoadS19File18Ext(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::S19_18Ext, text);
    s.EepFileSum = t.eepSum;
    return Applied(s, t);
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

// ---- the Load command ----

void FileOpenBtnClick(AppCtx& c) {
    if (!c.s.ChipSelected) {
        c.box.ShowMessage(kSelectChipFirst(c.s.AppEdition));
        return;
    }
    const auto path = c.files.OpenFile({}, DialogFilter(kLoadFilter), {}, kLoadFilterHex);
    if (!path) return;
    LoadObjectPath(c, *path);
}

void LoadObjectPath(AppCtx& c, const std::string& path) {
    State& s = c.s;
    // Read before anything changes: a file that cannot be read leaves the loaded data as it was.
    // A binary file is read whole too, so that what lies beyond the chip is known.
    const FileBytes data = ReadFileBytes(path);
    const ObjFormat format = ObjectFormat(UpperCase(ExtractFileExt(path)), data);
    const bool alt = UsesAltReader(s);
    const LoadUndo undo(s);

    s.FileInfoValid = 1;
    s.FbootLoaded = 0;
    s.HighImage = 0;
    s.DataLoaded = 1;
    s.FileChecksum = 0;
    s.EepFileSum = 0;
    s.BootFileSum = 0;
    s.MainImage.fillAll(0xFF);
    FillRows16(s.EEPImage, 0x81FE, 0xFF);
    s.BootImage.fillAll(0xFF);

    const ReadTally t = alt ? LoadObjectFileAlt(c, format, data) : LoadObjectFile(c, format, data);
    if (t.aborted) {
        undo.Restore(s);
        return;
    }

    c.view.AddInfoLine(Format("Load object file of \"%s\".", path));
    c.view.Controls().StatusBarX[2] = path;
    s.DataFileName = ExtractFileName(path);

    const uint8_t fam = s.ChipFamily;
    if (alt) {
        CopyIdAreaFromImage(s);
        if (IsPic18Area(fam))
            c.view.ShowCfgPic18Area();
        else
            c.view.ShowCfgPic18();
    } else {
        c.view.ShowConfigWords();
    }

    if (!IsPic32(fam)) MaskPhantomBits(s, s.ImageStart, s.ImageEnd);
    ShowImageChecksums(s, c.view, s.ImageStart, s.ImageEnd);
    UpdateHexView(s, c.view, s.ImageStart, s.ImageEnd);
    ShowEEPChecksums(s, c.view);
    ShowEEPView(s, c.view);
    if (IsPic32(fam)) {
        ShowBootFlashChecksums(s, c.view);
        ShowBootFlashView(s, c.view);
    }
    if (IsPic18Classic(fam)) ShowPIC18Checksum(s, c.view);
    c.view.ShowCfgAfterLoad();
    c.view.ShowUserIdArea();
    WarnAfterLoad(c, t);
}

ReadTally LoadObjectFile(AppCtx& c, ObjFormat format, const FileBytes& data) {
    State& s = c.s;
    const uint8_t fam = s.ChipFamily;
    ReadTally t;
    if (format == ObjFormat::Hex) {
        if (IsPic32(fam)) {
            t = LoadHexFile32(s, c.box, Text(data));
        } else if (IsPic18Classic(fam)) {
            t = LoadHexFile18(s, c.box, Text(data));
        } else if (IsPic24(fam)) {
            t = LoadHexFile24(s, c.box, Text(data));
            s.HighImage = s.FileEndAddr >= 0xF0000;
        } else {
            t = LoadHexFileRel(s, c.box, Text(data), 0);
        }
    } else if (format == ObjFormat::SRec) {
        t = IsPic32(fam) ? LoadS19File32(s, c.box, Text(data))
                         : LoadS19File(s, c.box, Text(data), 0);
    } else {
        t = LoadBinIntoMain(s, data);
    }
    if (t.aborted) return t;

    if (!IsPic32(fam) && s.DualBootChip == 1 && s.FbootLoaded == 1) {
        static constexpr uint8_t kMode[4] = {0, 2, 1, 0};  // FBOOT low bits 0..3
        s.PartitionMode = kMode[s.BootImage.get(0) & 3];
        s.FlashSizeK = s.PartitionMode ? s.CatalogFlashSizeK / 2 : s.CatalogFlashSizeK;
        s.Pic24CfgPageAddr = static_cast<uint32_t>(s.FlashSizeK) * 1024 - 1;
        s.ImageEnd = 2 * s.Pic24CfgPageAddr + 1;
    }
    return t;
}

ReadTally LoadObjectFileAlt(AppCtx& c, ObjFormat format, const FileBytes& data) {
    State& s = c.s;
    if (format == ObjFormat::Hex) return LoadHexFile18Ext(s, c.box, Text(data));
    if (format == ObjFormat::SRec) return LoadS19File18Ext(s, c.box, Text(data));
    return LoadBinIntoMain(s, data);
}

}  // namespace kalmen
