// Object-file readers and the Load command.
#include "app/KlxParsFilePIC.h"

#include <array>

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

// Results of DecodeHex/DecodeS19 beyond the parser result codes.
constexpr int kData = -1;
constexpr int kSegment = -2;
constexpr int kExtended = -3;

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
    len_ = Pair(line, 1);
    addr_ = static_cast<uint32_t>(Pair(line, 3) << 8 | Pair(line, 5));
    const uint8_t type = Pair(line, 7);
    if (len_ == 0) return 0;
    if (type == 1 || type == 3 || type == 5) return 0;
    if (type >= 6) return 5;
    if ((type == 2 || type == 4) && addr_ != 0) return 3;
    // A line shorter than its length byte says holds no record to take data from.
    if (line.size() < 11 + 2 * size_t{len_}) return 4;
    uint32_t sum = len_ + Pair(line, 3) + Pair(line, 5) + type;
    for (uint32_t i = 0; i < len_; ++i) {
        data_[i] = Pair(line, 9 + 2 * i);
        sum += data_[i];
    }
    sum += Pair(line, 9 + 2 * size_t{len_});
    ok_ = (sum & 0xFF) == 0;
    if (type == 0) return kData;
    if (len_ < 2) return 4;
    value_ = static_cast<uint32_t>(data_[0] << 8 | data_[1]);
    return type == 2 ? kSegment : kExtended;
}

int ObjLineParser::DecodeS19(std::string_view line) {
    if (line.empty() || line[0] != 'S') return 1;
    const char t = line.size() > 1 ? line[1] : '\0';
    // S6 is the record count of files with more than 65,535 records, as S5 is of smaller ones.
    if (t == '0' || t == '5' || t == '6' || t == '7' || t == '8' || t == '9') return 0;
    if (t != '1' && t != '2' && t != '3') return 2;
    const uint32_t alen = static_cast<uint32_t>(t - '1') + 2;
    if (line.size() < 4) return 4;
    const uint32_t count = Pair(line, 2);
    if (count < alen + 1 || line.size() < 4 + 2 * size_t{count}) return 4;
    uint32_t sum = count;
    addr_ = 0;
    for (uint32_t i = 0; i < alen; ++i) {
        const uint8_t b = Pair(line, 4 + 2 * i);
        addr_ = addr_ << 8 | b;
        sum += b;
    }
    len_ = count - alen - 1;
    const size_t at = 4 + 2 * size_t{alen};
    for (uint32_t i = 0; i < len_; ++i) {
        data_[i] = Pair(line, at + 2 * i);
        sum += data_[i];
    }
    sum += Pair(line, at + 2 * size_t{len_});
    ok_ = (sum & 0xFF) == 0xFF;
    return kData;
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
        Range(tally.hexBaseRaw + segment_ + addr_, len_);
        s_.MainImage.write(extended_ + segment_ + addr_, data_, len_);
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
        Range(tally.hexBaseRaw + segment_ + addr_, len_);
        const uint64_t index = extended_ + segment_ + addr_;
        if (index < 0x1000000)
            s_.MainImage.write(index, data_, len_);
        else
            s_.BootImage.write(index & 0xFFF, data_, len_);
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
        if (a < base0_ || a - base0_ >= 0x400000) return 0;
        Range(a, len_);
        target_.write(a - base0_, data_, len_);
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
        const uint64_t a0 = base_ + addr_;
        Range(a0, len_);
        const uint64_t ib = s_.ImageBase, eb = s_.EepBaseAddr;
        for (uint32_t i = 0; i < len_; ++i) {
            const uint64_t a = a0 + i;
            const uint8_t b = data_[i];
            tally.sum += b;
            if (a >= ib && a < 0x200000) {
                s_.MainImage.set(a - ib, b);
            } else if (a >= 0x200000 && a < 0x300000) {
                s_.MainImage.set(a, b);  // user IDs
            } else if (a >= 0x300000 && a < 0x300100) {
                s_.MainImage.set(a - 0xF0000, b);  // configuration at 0x210000
            } else if (a >= eb && a < eb + 0xFFFF) {
                s_.EEPImage.set(a - eb, b);
                tally.eepSum += b;
            }
        }
    }
    return Result();
}

void ObjLineParser::StorePic32(uint64_t a0) {
    if (len_ == 0) return;
    const P32Place first = Pic32Place(s_, a0);
    const P32Place last = Pic32Place(s_, a0 + len_ - 1);
    if (first.dest == last.dest && last.offset - first.offset == len_ - 1) {
        if (first.dest == P32Dest::Drop) return;
        const uint32_t sum = Sum();
        tally.sum += sum;
        if (first.dest == P32Dest::Main) {
            s_.MainImage.write(first.offset, data_, len_);
        } else {
            s_.BootImage.write(first.offset, data_, len_);
            tally.bootSum += sum;
        }
        return;
    }
    for (uint32_t i = 0; i < len_; ++i) {
        const P32Place p = Pic32Place(s_, a0 + i);
        const uint8_t b = data_[i];
        if (p.dest == P32Dest::Drop) continue;
        tally.sum += b;
        if (p.dest == P32Dest::Main) {
            s_.MainImage.set(p.offset, b);
        } else {
            s_.BootImage.set(p.offset, b);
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
    if (addr_ < base0_ || addr_ - base0_ >= 0x1000000) return 0;
    Range(addr_, len_);
    target_.write(addr_ - base0_, data_, len_);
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

// ---- the line loop and the readers ----

ReadTally ReadObjectText(State& s, IMessageBox& box, ObjReader kind, std::string_view text,
                         ImageBuf* target, uint32_t base) {
    ObjLineParser p(s, target ? *target : s.MainImage, base);
    const bool hex = kind != ObjReader::S19 && kind != ObjReader::S19_32;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNo;
        if (line.size() < 3) continue;
        if (hex && (line == ":00000001FF" || line == ":00FFFF0101")) break;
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

void ApplyRange(State& s, const ReadTally& t) {
    s.FileChecksum = t.sum;
    s.FileStartAddr = t.start;
    s.FileEndAddr = t.end;
}

std::string_view Text(const FileBytes& data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

bool UsesAltReader(const State& s) {
    return (IsPic18Classic(s.ChipFamily) && s.UidMode == 1) || IsPic18Area(s.ChipFamily);
}

void LoadBinIntoMain(State& s, const FileBytes& data) {
    uint32_t last = 0, sum = 0;
    LoadBinFile(data, s.MainImage, last, sum);
    s.FileChecksum = sum;
    s.FileEndAddr = last;
    s.FileStartAddr = 0;
}

}  // namespace

void LoadHexFile18(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::Hex18, text);
    ApplyRange(s, t);
    s.HexBaseRaw = t.hexBaseRaw;
}

void LoadHexFile24(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::Hex24, text);
    ApplyRange(s, t);
    s.HexBaseRaw = t.hexBaseRaw;
    if (t.fboot) s.FbootLoaded = 1;
}

void LoadHexFileRel(State& s, IMessageBox& box, std::string_view text, uint32_t base) {
    ApplyRange(s, ReadObjectText(s, box, ObjReader::HexRel, text, &s.MainImage, base));
}

void LoadHexFile18Ext(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::Hex18Ext, text);
    ApplyRange(s, t);
    s.EepFileSum = t.eepSum;
}

void LoadS19File(State& s, IMessageBox& box, std::string_view text, uint32_t base) {
    ApplyRange(s, ReadObjectText(s, box, ObjReader::S19, text, &s.MainImage, base));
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
    const std::string ext = UpperCase(ExtractFileExt(path));
    const bool alt = UsesAltReader(s);
    const bool bin = alt ? ext != ".HEX" : (ext != ".HEX" && ext != ".S19");
    // Read before anything changes: a file that cannot be read leaves the loaded data as it was.
    const FileBytes data = ReadFileBytes(path, bin ? BinLoadLimit(s.MainImage) : SIZE_MAX);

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

    c.view.AddInfoLine(Format("Load object file of \"%s\".", path));
    c.view.Controls().StatusBarX[2] = path;
    s.DataFileName = ExtractFileName(path);

    if (alt)
        LoadObjectFileAlt(c, path, data);
    else
        LoadObjectFile(c, path, data);

    const uint8_t fam = s.ChipFamily;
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
}

void LoadObjectFile(AppCtx& c, const std::string& path, const FileBytes& data) {
    State& s = c.s;
    const std::string ext = UpperCase(ExtractFileExt(path));
    const uint8_t fam = s.ChipFamily;
    if (ext == ".HEX") {
        if (IsPic32(fam)) {
            LoadHexFile32(s, c.box, Text(data));
        } else if (IsPic18Classic(fam)) {
            LoadHexFile18(s, c.box, Text(data));
        } else if (IsPic24(fam)) {
            LoadHexFile24(s, c.box, Text(data));
            s.HighImage = s.FileEndAddr >= 0xF0000;
        } else if (IsPic1x(fam)) {
            LoadHexFileRel(s, c.box, Text(data), 0);
        }
    } else if (ext == ".S19") {
        if (!IsPic32(fam))
            LoadS19File(s, c.box, Text(data), 0);
        else
            LoadS19File32(s, c.box, Text(data));
    } else {
        LoadBinIntoMain(s, data);
    }

    if (!IsPic32(fam) && s.DualBootChip == 1 && s.FbootLoaded == 1) {
        static constexpr uint8_t kMode[4] = {0, 2, 1, 0};  // FBOOT low bits 0..3
        s.PartitionMode = kMode[s.BootImage.get(0) & 3];
        s.FlashSizeK = s.PartitionMode ? s.CatalogFlashSizeK / 2 : s.CatalogFlashSizeK;
        s.Pic24CfgPageAddr = static_cast<uint32_t>(s.FlashSizeK) * 1024 - 1;
        s.ImageEnd = 2 * s.Pic24CfgPageAddr + 1;
    }
    c.view.ShowConfigWords();
}

void LoadObjectFileAlt(AppCtx& c, const std::string& path, const FileBytes& data) {
    State& s = c.s;
    if (UpperCase(ExtractFileExt(path)) == ".HEX")
        LoadHexFile18Ext(s, c.box, Text(data));
    else
        LoadBinIntoMain(s, data);
    CopyIdAreaFromImage(s);
    if (IsPic18Area(s.ChipFamily))
        c.view.ShowCfgPic18Area();
    else
        c.view.ShowCfgPic18();
}

}  // namespace kalmen
