// Object-file readers and the Load command.
#include "app/KlxParsFilePIC.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/HdlImageRT.h"
#include "app/P32xLdFileRT.h"
#include "app/RunGuard.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/PicComRout.h"
#include "platform/EditionTexts.h"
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

// PIC24 program and configuration space ends at word 0xFFFFFF: a HEX address beyond it belongs
// to another kind of chip, and folding it like the configuration base would put it over flash.
constexpr uint64_t kPic24HexEnd = 0x2000000;

constexpr const char* kLoadFilter =
    "All Files (*.*)|*.*|All Binary Files (*.Bin)|*.Bin|All Intel Hex Files (*.Hex)|*.Hex|"
    "All Motorola Format Files (*.S19)|*.S19|All Hex/Binary Files (*.Hex,*.Bin)|*.Hex;*.Bin";
// The dialog opens on the Intel HEX files.
constexpr int kLoadFilterHex = 2;

}  // namespace

uint8_t HexPairToByte(char hi, char lo) {
    return static_cast<uint8_t>(kCharValue[static_cast<uint8_t>(hi)] * 16 +
                                kCharValue[static_cast<uint8_t>(lo)]);
}

void FillRows16(ImageBuf& buf, uint32_t lastRow, uint8_t value) {
    buf.fill(0, (uint64_t{lastRow} + 1) * 16, value);
}

// ---- the family maps ----

namespace {

// The classic PIC18 and PIC24 maps: a segment (type 02) and an extended base (type 04) kept
// apart. File addresses count from the extended base as written, image indices from the base as
// the family folds it. An S-record carries its whole address: each 64 KB of it folds as the HEX
// file's extended base for that address would.
class FoldedHexMap : public ObjImageMap {
  public:
    using ObjImageMap::ObjImageMap;

    bool Take(const ObjRecord& r) final {
        if (r.kind == ObjRecord::Kind::Segment) {
            segment_ = uint64_t{r.value} * 16;
        } else if (r.kind == ObjRecord::Kind::Extended) {
            tally.hexBaseRaw = r.value << 16;
            extended_ = Fold(tally.hexBaseRaw);
        } else if (TextFormat() == RecordFormat::SRecord) {
            for (uint32_t done = 0; done < r.len;) {
                const uint64_t at = r.addr + done;
                const uint64_t window = at & ~uint64_t{0xFFFF};
                const auto n =
                    static_cast<uint32_t>(std::min<uint64_t>(r.len - done, window + 0x10000 - at));
                ObjRecord part = r;
                part.addr = at;
                part.data = r.data + done;
                part.len = n;
                Range(at, n);
                Place(Fold(window) + (at - window), at, part);
                done += n;
            }
            tally.sum += Sum(r);
        } else {
            const uint64_t raw = tally.hexBaseRaw + segment_ + r.addr;
            Range(raw, r.len);
            Place(extended_ + segment_ + r.addr, raw, r);
            tally.sum += Sum(r);
        }
        return true;
    }

  protected:
    ~FoldedHexMap() = default;
    // The image base of an extended base as the file writes it.
    virtual uint64_t Fold(uint64_t base) = 0;
    // Stores the data of a record at image index `index`, file address `raw`.
    virtual void Place(uint64_t index, uint64_t raw, const ObjRecord& r) = 0;

  private:
    uint64_t segment_ = 0;
    uint64_t extended_ = 0;
};

// PIC18 without the extended map: IDs, configuration and EEPROM come down into the main image.
class Pic18Map final : public FoldedHexMap {
  public:
    using FoldedHexMap::FoldedHexMap;

  private:
    uint64_t Fold(uint64_t base) override {
        return base > 0x100000 ? base / 16 : base;  // 0x300000 -> 0x30000
    }
    void Place(uint64_t index, uint64_t raw, const ObjRecord& r) override {
        s_.MainImage.write(index, r.data, r.len);
        Placed(Img::Main, index, raw, r.data, r.len);
    }
};

// PIC24/dsPIC: configuration words, auxiliary flash and EEPROM folded into the main image, the
// 0x800000 words into the boot image.
class Pic24Map final : public FoldedHexMap {
  public:
    using FoldedHexMap::FoldedHexMap;

  private:
    uint64_t Fold(uint64_t base) override {
        if (base >= 0x1F00000) return (base / 16) & 0xFFFFF;  // configuration words from 0xF0000
        if (base == 0x1000000) {
            tally.fboot = true;
            return base;
        }
        if (base >= 0xFF0000) return base - 0xF10000;  // auxiliary flash and dsPIC30F EEPROM
        return base;
    }
    void Place(uint64_t index, uint64_t raw, const ObjRecord& r) override {
        if (raw >= kPic24HexEnd) {
            Lost(raw, r.data, r.len);
        } else if (index < 0x1000000) {
            s_.MainImage.write(index, r.data, r.len);
            Placed(Img::Main, index, raw, r.data, r.len);
        } else {
            s_.BootImage.write(index & 0xFFF, r.data, r.len);
            Placed(Img::Boot, index & 0xFFF, raw, r.data, r.len);
        }
    }
};

// PIC18 with the extended map: flash, user IDs, configuration and EEPROM each in its own place.
class Pic18ExtMap final : public OneBaseMap {
  public:
    using OneBaseMap::OneBaseMap;

  private:
    void Store(uint64_t a0, const ObjRecord& r) override {
        const uint64_t ib = s_.ImageBase, eb = s_.EepBaseAddr;
        for (uint32_t i = 0; i < r.len; ++i) {
            const uint64_t a = a0 + i;
            const uint8_t b = r.data[i];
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
            if (!InChip(img, index)) Tally(img, index, a, b);
        }
    }
};

}  // namespace

// ---- the readers ----

ReadTally ReadObjectText(State& s, IMessageBox& box, ObjReader kind, std::string_view text,
                         ImageBuf* target, uint32_t base) {
    constexpr RecordFormat hex = RecordFormat::IntelHex, srec = RecordFormat::SRecord;
    ImageBuf& relTarget = target ? *target : s.MainImage;
    switch (kind) {
        case ObjReader::Hex18:
            return Pic18Map(s).Read(hex, text, box);
        case ObjReader::Hex24:
            return Pic24Map(s).Read(hex, text, box);
        case ObjReader::HexRel:
            return ReadRelativeText(s, box, hex, text, relTarget, base);
        case ObjReader::Hex18Ext:
            return Pic18ExtMap(s).Read(hex, text, box);
        case ObjReader::Hex32:
            return ReadPic32Text(s, box, hex, text);
        case ObjReader::S19:
            return ReadRelativeText(s, box, srec, text, relTarget, base);
        case ObjReader::S19_32:
            return ReadPic32Text(s, box, srec, text);
        case ObjReader::S19_18Ext:
            return Pic18ExtMap(s).Read(srec, text, box);
        case ObjReader::S19_18:
            return Pic18Map(s).Read(srec, text, box);
        case ObjReader::S19_24:
            return Pic24Map(s).Read(srec, text, box);
    }
    return {};
}

namespace {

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
    const ObjectMap map = FamilyOf(s).objectMap;
    return map == ObjectMap::Pic18Ext || (map == ObjectMap::Pic18 && s.UidMode == 1);
}

ReadTally LoadBinIntoMain(State& s, const FileBytes& data) {
    return Applied(s, ReadBinFile(s, data, s.MainImage));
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

}  // namespace

ReadTally ReadBinFile(State& s, const FileBytes& data, ImageBuf& target) {
    RelativeMap p(s, target, 0, BinLoadLimit(target));
    uint32_t last = 0, sum = 0;
    LoadBinFile(data, target, last, sum);
    const size_t n = std::min(data.size(), BinLoadLimit(target));
    const ObjImageMap::Img img = &target == &s.MainImage  ? ObjImageMap::Img::Main
                                 : &target == &s.EEPImage ? ObjImageMap::Img::Eep
                                                          : ObjImageMap::Img::Boot;
    p.Placed(img, 0, 0, data.data(), n);
    p.Lost(n, data.data() + n, data.size() - n);
    ReadTally t = p.tally;
    t.sum = sum;
    t.start = 0;
    t.end = last;
    t.count = static_cast<uint32_t>(std::min<size_t>(data.size(), UINT32_MAX));
    t.endRecord = true;  // a binary file has none to miss
    return t;
}

ReadTally ReadImageFile(State& s, IMessageBox& box, ObjFormat format, const FileBytes& data,
                        ImageBuf& target) {
    if (format == ObjFormat::Bin) return ReadBinFile(s, data, target);
    const RecordFormat records =
        format == ObjFormat::Hex ? RecordFormat::IntelHex : RecordFormat::SRecord;
    return ReadRelativeText(s, box, records, Text(data), target, 0);
}

void NoteIdWordsCut(const State& s, ReadTally& t) {
    if (!IsPic1x(s.ChipFamily) || s.UidMode) return;
    const uint16_t width = FamilyOf(s).core12 ? 0x0FFF : 0x3FFF;
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t a = s.IdImageAddr + 2 * i;
        const uint16_t filed = s.MainImage.get16(a);
        if (filed == 0xFFFF) continue;  // not in the file
        const auto sent = static_cast<uint16_t>(Pic1xIdWordSent(s, filed) & width);
        if (sent == (filed & width)) continue;
        if (t.idCutCount++ == 0) {
            t.idCutFiled = filed;
            t.idCutSent = sent;
        }
        t.idCutFirst = std::min(t.idCutFirst, a);
        t.idCutLast = std::max(t.idCutLast, a + 1);
    }
}

void WarnAfterLoad(AppCtx& c, const ReadTally& t) {
    const Edition ed = c.s.AppEdition;
    std::vector<std::string> warnings;
    if (!t.endRecord)
        warnings.push_back(Format(EditionText(TextId::NoEndRecord, ed), t.count, t.start, t.end));
    if (t.outCount)
        warnings.push_back(
            Format(EditionText(TextId::DataOutsideChip, ed), t.outCount, t.outFirst, t.outLast));
    if (t.unsentCount)
        warnings.push_back(Format(EditionText(TextId::DataNotSent, ed), t.unsentCount,
                                  t.unsentFirst, t.unsentLast));
    if (t.idCutCount)
        warnings.push_back(Format(EditionText(TextId::IdBitsCut, ed), t.idCutCount, t.idCutFirst,
                                  t.idCutLast, t.idCutFiled, t.idCutSent));
    for (const std::string& w : warnings) {
        c.view.AddInfoLine(w);
        c.box.MessageDlg(w, MsgType::Warning, MsgButtons::Ok);
    }
}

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

ReadTally LoadS19File18(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::S19_18, text);
    s.HexBaseRaw = t.hexBaseRaw;
    return Applied(s, t);
}

ReadTally LoadS19File24(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::S19_24, text);
    s.HexBaseRaw = t.hexBaseRaw;
    if (t.fboot) s.FbootLoaded = 1;
    return Applied(s, t);
}

ReadTally LoadS19File18Ext(State& s, IMessageBox& box, std::string_view text) {
    const ReadTally t = ReadObjectText(s, box, ObjReader::S19_18Ext, text);
    s.EepFileSum = t.eepSum;
    return Applied(s, t);
}

// ---- the Load command ----

FileBytes ReadLoadFile(AppCtx& c, const std::string& path) {
    try {
        return ReadFileBytes(path, c.s.AppEdition);
    } catch (const EFileRefused& e) {
        c.view.AddInfoLine(e.what());
        throw;
    }
}

void FileOpenBtnClick(AppCtx& c) {
    if (RefusedWhileBusy(c, "Load File")) return;
    if (!c.s.ChipSelected) {
        c.box.ShowMessage(EditionText(TextId::SelectChipLoadFirst, c.s.AppEdition));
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
    const FileBytes data = ReadLoadFile(c, path);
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
        TakeCfgFromImages(s);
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
    ReadTally found = t;
    NoteIdWordsCut(s, found);
    WarnAfterLoad(c, found);
}

ReadTally LoadObjectFile(AppCtx& c, ObjFormat format, const FileBytes& data) {
    State& s = c.s;
    const uint8_t fam = s.ChipFamily;
    ReadTally t;
    const bool hex = format == ObjFormat::Hex;
    // S-records take the address map of the family's HEX files.
    if (format == ObjFormat::Bin) {
        t = LoadBinIntoMain(s, data);
    } else {
        switch (FamilyOf(s).objectMap) {
            case ObjectMap::Pic32:
                t = hex ? LoadHexFile32(s, c.box, Text(data)) : LoadS19File32(s, c.box, Text(data));
                break;
            case ObjectMap::Pic18:
                t = hex ? LoadHexFile18(s, c.box, Text(data)) : LoadS19File18(s, c.box, Text(data));
                break;
            case ObjectMap::Pic24:
                t = hex ? LoadHexFile24(s, c.box, Text(data)) : LoadS19File24(s, c.box, Text(data));
                s.HighImage = s.FileEndAddr >= 0xF0000;
                break;
            case ObjectMap::None:
            case ObjectMap::Relative:
            case ObjectMap::Pic18Ext:  // through LoadObjectFileAlt
                t = hex ? LoadHexFileRel(s, c.box, Text(data), 0)
                        : LoadS19File(s, c.box, Text(data), 0);
                break;
        }
    }
    if (t.aborted) return t;

    if (!IsPic32(fam) && s.DualBootChip == 1 && s.FbootLoaded == 1) {
        static constexpr uint8_t kMode[4] = {0, 2, 1, 0};  // FBOOT low bits 0..3
        s.PartitionMode = kMode[s.BootImage.get(0) & 3];
        s.FlashSizeK =
            s.PartitionMode ? static_cast<uint16_t>(s.CatalogFlashSizeK / 2) : s.CatalogFlashSizeK;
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

// ---- the EEP and boot images from a file ----

void LoadEEPData1Click(AppCtx& c) {
    if (RefusedWhileBusy(c, "Load EEP Data from File")) return;
    const auto path = c.files.OpenFile({}, DialogFilter(kLoadFilter));
    if (!path) return;
    LoadEEPDataPath(c, *path);
}

namespace {

// An EEP or boot image file read into `target` by its format, erased first or not. A read the
// operator aborts is a failed load: `target` stays as it was, and nothing is returned.
std::optional<ReadTally> LoadIntoImage(AppCtx& c, const std::string& path, ImageBuf& target,
                                       bool eraseFirst) {
    const FileBytes data = ReadLoadFile(c, path);
    const ObjFormat format = ObjectFormat(UpperCase(ExtractFileExt(path)), data);
    const ImageBuf before(target);
    if (eraseFirst) target.fillAll(0xFF);
    const ReadTally t = ReadImageFile(c.s, c.box, format, data, target);
    if (!t.aborted) return t;
    target = before;
    return std::nullopt;
}

}  // namespace

void LoadEEPDataPath(AppCtx& c, const std::string& path) {
    State& s = c.s;
    // The EEP image is not erased first.
    const auto t = LoadIntoImage(c, path, s.EEPImage, false);
    if (!t) return;
    s.EepFileSum = t->sum;
    ShowEEPChecksums(s, c.view);
    ShowEEPView(s, c.view);
    WarnAfterLoad(c, *t);
}

void LoadBootFlashFromFile1Click(AppCtx& c) {
    if (RefusedWhileBusy(c, "Load Boot Flash From File")) return;
    const auto path = c.files.OpenFile({}, DialogFilter(kLoadFilter));
    if (!path) return;
    LoadBootFlashPath(c, *path);
}

void LoadBootFlashPath(AppCtx& c, const std::string& path) {
    State& s = c.s;
    const auto t = LoadIntoImage(c, path, s.BootImage, true);
    if (!t) return;
    s.BootFileSum = t->sum;
    ShowBootFlashChecksums(s, c.view);
    ShowBootFlashView(s, c.view);
    WarnAfterLoad(c, *t);
}

}  // namespace kalmen
