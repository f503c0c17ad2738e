// Project file writer and reader, settings-block restore, and the Project menu commands.
#include "app/HdlPrjRdWtRT.h"

#include <cstring>

#include "app/HdlImageRT.h"
#include "app/KlxParsFilePIC.h"
#include "app/RunGuard.h"
#include "channels/SettingsBlock.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/HdlChipSetRT.h"
#include "core/PicComRout.h"
#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

// Masking constants of the format. The string constant is a byte that never occurs in UTF-8
// text, so no character of a name can turn into the terminating zero.
constexpr uint8_t kStrKey = 0xF8;
constexpr uint8_t kCfgTagKey = 0x5A;
constexpr uint8_t kMainTagKey = 0x3C;
constexpr uint8_t kEepTagKey = 0x69;  // "EEP" and "BTF"

constexpr size_t kPadSize = 2049;
constexpr size_t kPadPeriod = 1024;
constexpr size_t kSettingsArea = 1024;
constexpr uint32_t kBootCount = 0x40000;
constexpr uint32_t kAuxImage = 0xE8000;

constexpr const char* kSaveFilter = "All Tobrel Project Files(*.TBP)|*.TBP";
constexpr const char* kOpenFilter = "All Tobrel Project Files (*.TBP)|*.TBP";

const char* ProductName(uint8_t code) {
    return code == kProjectProductCode ? "Kalmen200PIC" : "";
}

// Families whose auxiliary flash lies in the main image: their EEP section carries it.
bool AuxFamily(uint8_t family) {
    return IsPic24E(family);
}

// Bytes of main flash a project stores: the chip's whole main range, as the views show it.
// Parts below 1 K words and the PIC24 parts with a further half K hold more than
// FlashSizeK x 2,048 bytes; PIC32 sizes count in KB and keep FlashSizeK x 2,048. The reader
// takes FlashSizeK as N / 2,048 and the settings block restores both sizes, so files stay
// readable either way.
uint32_t MainSectionBytes(const State& s) {
    const uint32_t n = static_cast<uint32_t>(s.FlashSizeK) * 2048;
    if (IsPic32(s.ChipFamily)) return n;
    if (IsPic24(s.ChipFamily)) return n + (s.FlashSize256 ? 0x400 : 0);
    return n + s.FlashSize256 * 512u;
}

class Writer {
  public:
    explicit Writer(IRandom& rng) : rng_(rng) {}
    FileBytes out;

    void u8(uint8_t v) { out.push_back(v); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void zeros(size_t n) { out.insert(out.end(), n, 0); }
    uint8_t random() { return static_cast<uint8_t>(rng_.Next(255)); }
    void str(const std::string& text, size_t width) {
        for (size_t i = 0; i < width; ++i)
            u8(i < text.size() ? static_cast<uint8_t>(text[i]) ^ kStrKey : 0);
    }
    void tag(const char* t, uint8_t key) {
        for (int i = 0; i < 3; ++i)
            u8(static_cast<uint8_t>(t[i]) ^ key);
    }
    // Data stream: a key byte, then the data masked with the pad and the key, a fresh key after
    // every 1,024th byte.
    template <typename ByteAt>
    void stream(uint64_t count, ByteAt at) {
        uint8_t key = random();
        u8(key);
        for (uint64_t k = 0; k < count; ++k) {
            u8(at(k) ^ pad[k % kPadPeriod] ^ key);
            if ((k + 1) % kPadPeriod == 0) {
                key = random();
                u8(key);
            }
        }
    }

    std::array<uint8_t, kPadSize> pad{};

  private:
    IRandom& rng_;
};

class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t u8() {
        if (pos_ >= size_) {
            short_ = true;
            return 0;
        }
        const uint8_t b = data_[pos_++];
        sum_ += b;
        return b;
    }
    uint16_t u16() {
        const uint16_t lo = u8();
        return static_cast<uint16_t>(lo | u8() << 8);
    }
    uint32_t u32() {
        const uint32_t lo = u16();
        return lo | static_cast<uint32_t>(u16()) << 16;
    }
    void skip(size_t n) {
        for (size_t i = 0; i < n && !short_; ++i)
            u8();
    }
    std::string str(size_t width) {
        std::string text;
        bool ended = false;
        for (size_t i = 0; i < width; ++i) {
            const uint8_t b = u8();
            if (b == 0) ended = true;
            if (!ended) text += static_cast<char>(b ^ kStrKey);
        }
        return text;
    }
    bool tag(const char* t, uint8_t key) {
        bool same = true;
        for (int i = 0; i < 3; ++i)
            same = (static_cast<uint8_t>(u8() ^ key) == static_cast<uint8_t>(t[i])) && same;
        return same && !short_;
    }
    // Reads a data stream of `count` bytes; keeps the first `keep` of them.
    void stream(uint64_t count, size_t keep, std::vector<uint8_t>& dst) {
        dst.assign(static_cast<size_t>(std::min<uint64_t>(count, keep)), 0xFF);
        uint8_t key = u8();
        for (uint64_t k = 0; k < count && !short_; ++k) {
            const uint8_t b = u8() ^ pad[k % kPadPeriod] ^ key;
            if (k < dst.size()) dst[static_cast<size_t>(k)] = b;
            if ((k + 1) % kPadPeriod == 0) key = u8();
        }
    }

    std::array<uint8_t, kPadSize> pad{};
    size_t pos() const { return pos_; }
    uint32_t sum() const { return sum_; }
    bool cut() const { return short_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    uint32_t sum_ = 0;
    bool short_ = false;
};

}  // namespace

const char* ProjectResultText(int code) {
    switch (code) {
        case prj::Ok:
            return "Project File Open Success!";
        case prj::NotProject:
            return "Not Valid Tobrel Project File!";
        default:
            return "Project File Data Has Been Corrupted!";
    }
}

// ---- writer ----

FileBytes BuildProjectBytes(const State& s, IRandom& rng, uint8_t productCode,
                            const uint8_t* settingsArea) {
    Writer w(rng);
    for (uint8_t& b : w.pad)
        b = w.random();
    const uint32_t n = MainSectionBytes(s);
    w.out.reserve(3700 + n + n / 1024 + s.EepDataSize + kBootCount + kBootCount / 1024 + 300);

    for (char ch : std::string("Tobrel"))
        w.u8(static_cast<uint8_t>(ch));
    w.u8(2);
    w.u8(productCode);
    w.str(ProductName(productCode), 16);
    w.str(s.ChipName, 20);
    w.str(s.DataFileName, 48);
    w.zeros(32);
    w.u32(s.MainSum32);
    w.u32(s.FileChecksum);
    w.u32(s.EepFileSum);
    w.zeros(20);
    w.u32(static_cast<uint32_t>(s.CountLimit));
    w.u32(s.FileStartAddr);
    w.u32(s.FileEndAddr);
    w.zeros(88);
    w.u8(s.ProjectFlags);
    w.u8(0);
    w.u32(n);
    w.u16(s.EepDataSize);
    w.zeros(16);
    w.u32(s.ImageBase);
    w.u32(s.EepBaseAddr);
    w.u32(s.CfgBaseAddr);
    w.u32(s.Pic32CfgAddrs[0]);
    w.u32(s.Pic32CfgAddrs[1]);
    w.zeros(4);
    w.u8(0);
    w.u8(s.ChipOptions);
    for (uint32_t v :
         {uint32_t{s.MainSum}, uint32_t{s.MainCrc}, uint32_t{s.EepSum}, uint32_t{s.EepCrc},
          uint32_t{s.BootSum}, uint32_t{s.BootCrc}, s.Pic32CfgAddrs[2], s.Pic32CfgAddrs[3],
          s.Pic32CfgAddrs[2], s.Pic32CfgAddrs[4], s.Pic32CfgAddrs[5]})
        w.u32(v);
    w.zeros(4);
    w.out.insert(w.out.end(), w.pad.begin(), w.pad.end());

    w.tag("CFG", kCfgTagKey);
    const uint8_t key = w.random();
    w.u8(key);
    for (size_t k = 0; k < kSettingsArea; ++k)
        w.u8(settingsArea[k] ^ w.pad[k] ^ key);
    w.out.insert(w.out.end(), s.CfgArea.begin(), s.CfgArea.end());

    // Main flash; a part larger than the image (2 MB PIC32) stores erased bytes beyond it.
    w.tag("MFM", kMainTagKey);
    w.stream(n, [&](uint64_t k) { return s.MainImage.get(k); });

    w.tag("EEP", kEepTagKey);
    const uint16_t e = s.EepDataSize;
    w.u16(e);
    if (e > 0) {
        const bool aux = AuxFamily(s.ChipFamily);
        w.stream(e, [&](uint64_t k) {
            return aux ? s.MainImage.get(kAuxImage + k) : s.EEPImage.get(k);
        });
    }

    w.tag("BTF", kEepTagKey);
    const uint32_t b = s.BootPresent ? kBootCount : 0;
    w.u32(b);
    if (b > 0) w.stream(b, [&](uint64_t k) { return s.BootImage.get(k); });

    uint32_t sum = 0;
    for (uint8_t v : w.out)
        sum += v;
    w.u32(sum);
    for (int i = 0; i < 256; ++i)
        w.u8(w.random());
    return std::move(w.out);
}

void WriteProject(AppCtx& c, const std::string& path, uint8_t productCode) {
    BuildSettingsBlock(c.s, c.rng, 1);
    const FileBytes bytes =
        BuildProjectBytes(c.s, c.rng, productCode, c.s.Dev[0].TxPkt.data() + kSettingsBlockOffset);
    WriteFileReplace(path, bytes);
    const std::string text = "Created Project File : " + path;
    c.view.AddInfoLine(text);
    c.box.ShowMessage(text);
}

// ---- reader ----

int ParseProject(const uint8_t* data, size_t size, ProjectContent& p) {
    Reader r(data, size);
    char magic[6];
    for (char& c : magic)
        c = static_cast<char>(r.u8());
    if (r.cut() || std::memcmp(magic, "Tobrel", 6) != 0) return prj::NotProject;

    p.version = r.u8();
    p.productCode = r.u8();
    p.productName = r.str(16);
    p.chipName = r.str(20);
    p.dataFileName = r.str(48);
    r.skip(32);
    p.mainSum32 = r.u32();
    p.fileChecksum = r.u32();
    p.eepFileSum = r.u32();
    r.skip(24);
    p.fileStartAddr = r.u32();
    p.fileEndAddr = r.u32();
    r.skip(88);
    p.projectFlags = r.u8();
    r.u8();
    p.mainCount = r.u32();
    p.eepDataSize = r.u16();
    r.skip(16);
    p.imageBase = r.u32();
    p.eepBaseAddr = r.u32();
    p.cfgBaseAddr = r.u32();
    p.pic32CfgAddrs[0] = r.u32();
    p.pic32CfgAddrs[1] = r.u32();
    r.skip(4);
    r.u8();
    p.chipOptions = r.u8();
    for (uint32_t& v : p.sums)
        v = r.u32();
    p.pic32CfgAddrs[2] = r.u32();
    p.pic32CfgAddrs[3] = r.u32();
    p.pic32CfgAddrs[2] = r.u32();
    p.pic32CfgAddrs[4] = r.u32();
    p.pic32CfgAddrs[5] = r.u32();
    r.skip(4);
    for (uint8_t& b : r.pad)
        b = r.u8();

    int code = prj::Ok;
    if (r.tag("CFG", kCfgTagKey)) {
        const uint8_t key = r.u8();
        for (size_t k = 0; k < kSettingsArea; ++k)
            p.settings[k] = r.u8() ^ r.pad[k] ^ key;
    } else {
        code = prj::NoCfgTag;
    }
    for (uint8_t& b : p.cfgArea)
        b = r.u8();

    if (r.tag("MFM", kMainTagKey))
        r.stream(p.mainCount, kMainImageSize, p.main);
    else
        code = prj::NoMainTag;

    if (r.tag("EEP", kEepTagKey)) {
        const uint16_t e = r.u16();
        if (e > 0) r.stream(e, e, p.eep);
    } else {
        code = prj::NoEepTag;
    }

    if (r.tag("BTF", kEepTagKey)) {
        const uint32_t b = r.u32();
        if (b > 0) r.stream(b, kBootCount, p.boot);
    } else {
        code = prj::NoEepTag;
    }

    p.runningSum = r.sum();
    p.sumOffset = r.pos();
    const uint32_t stored = r.u32();
    if (code != prj::Ok) return code;
    return (r.cut() || stored != p.runningSum) ? prj::BadSum : prj::Ok;
}

// ---- settings block ----

void UnpackSettingsBlock(State& s) {
    const auto& b = s.SettingsBlockIn;
    auto w16 = [&](size_t o) { return static_cast<uint16_t>(b[o] | b[o + 1] << 8); };
    auto w32 = [&](size_t o) { return uint32_t{w16(o)} | uint32_t{w16(o + 2)} << 16; };

    s.PartitionOpt = b[4];
    s.FlashSize256 = b[5];
    s.ChipOptions3 = b[6];
    s.ProjProductCode = b[7];
    s.ChipFamily = b[8];
    s.ChipType = b[9];
    s.AutoDetect = b[11];
    const uint8_t fam = s.ChipFamily;
    if (!IsPic32(fam)) {
        s.LatchSize = b[12];
        s.CalWordMode = b[13];
    } else {
        s.RowWords = w16(12);
    }
    s.ChipParamB = b[18];
    s.ChipParamA = b[19];
    s.FlashSizeK = w16(20);
    s.EepDataCount = w16(22);
    s.CfgWords[6] = w16(24);
    s.CfgWords[7] = w16(26);
    switch (FamilyOf(s).idField) {
        case IdField::IdBytes:
            for (size_t i = 0; i < 8; ++i)
                s.IdBytes[i] = b[28 + i];
            break;
        case IdField::ExtendedWords:
            // These parts carry their four further configuration words here, and nowhere else.
            for (size_t i = 0; i < 4; ++i)
                s.CfgWordsExt[i] = w16(28 + 2 * i);
            break;
        case IdField::UserIds7Bit:
            for (size_t n = 0; n < 4; ++n)
                s.UserId[n] = b[28 + 2 * n] & 0x7F;
            break;
        case IdField::UserIds:
            for (size_t n = 0; n < 4; ++n) {
                s.UserId[n] = b[28 + 2 * n];
                s.UserIdHi[n] = b[29 + 2 * n];
            }
            break;
    }
    s.FamilyClass = b[36];
    s.ChipOptions2 = b[37];
    s.ChipOptions = b[38];
    s.CfgWordCount = b[39];
    for (size_t i = 0; i < 6; ++i)
        s.CfgWords[i] = w16(40 + 2 * i);
    s.MainCrc = w16(52);
    s.MainSum = w16(54);
    s.EepCrc = w16(56);
    s.EepSum = w16(58);
    s.ChipInTime = b[60];
    s.PowerUpTime = b[61];
    s.ChipOffTime = b[62];
    s.ChipOptions5 = b[63];
    s.ChipID = w16(64);
    s.ChipOptions4 = b[66];
    s.ChipOptions6 = b[67];
    s.SnMode = b[68];
    s.SnSize = b[69];
    s.SnStep = w16(70);
    s.SnAddr = w32(72);
    s.SnValue = w32(76);
    s.CountLimitOn = b[84];
    s.OpOptions = b[85];
    s.CountLimit = static_cast<int32_t>(w32(86));
    // The batch download sends the options as restored, without the window's: the shut time
    // saved with the project must travel too.
    s.ShutTime = w16(90);
    for (size_t i = 0; i < 8; ++i) {
        s.CfgWords2[i] = w16(92 + 2 * i);
        s.CfgMask[i] = w16(108 + 2 * i);
    }
    for (size_t i = 0; i < 16; ++i)
        s.IdBytes[i] = b[124 + i];
    if (IsPic18Area(fam)) {
        for (size_t i = 0; i < 32; ++i)
            s.IdBytes[i] = b[304 + i];
        for (size_t i = 0; i < 172; ++i)
            s.CfgArea[i] = b[336 + i];
    } else {
        for (size_t i = 0; i < 96; ++i)
            s.CfgArea[i] = b[144 + i];
        for (size_t i = 52; i < 256; ++i)
            s.CfgArea[i] = b[304 + (i - 52)];
    }
    if (s.DualBootChip == 1 && s.FbootLoaded == 1) {
        const uint8_t mode = s.PartitionOpt & partopt::Mode;
        s.PartitionMode = mode == partopt::Mode1 ? 1 : mode == partopt::Mode2 ? 2 : 0;
    }
}

// ---- open ----

namespace {

int ReadProjectBytes(AppCtx& c, const FileBytes& data, ProjectContent& out) {
    const int code = ParseProject(data.data(), data.size(), out);
    const char* text = ProjectResultText(code);
    if (c.s.BatchMode == 1)
        c.view.AddInfoLine(text);
    else
        c.box.ShowMessage(text);
    return code;
}

void Put(ImageBuf& img, uint64_t at, const std::vector<uint8_t>& bytes) {
    if (!bytes.empty()) img.write(at, bytes.data(), bytes.size());
}

void CommitProject(State& s, IRandom& rng, const ProjectContent& p, bool reset) {
    if (reset) InitChipDefaults(s, rng);
    s.MainImage.fillAll(0xFF);
    FillRows16(s.EEPImage, 0x81FE, 0xFF);
    s.BootImage.fillAll(0xFF);

    s.ProjProductName = p.productName;
    s.ProjProductCode = p.productCode;
    s.ChipName = p.chipName;
    s.DataFileName = p.dataFileName;
    s.MainSum32 = p.mainSum32;
    s.FileChecksum = p.fileChecksum;
    s.EepFileSum = p.eepFileSum;
    s.FileStartAddr = p.fileStartAddr;
    s.FileEndAddr = p.fileEndAddr;
    s.ProjectFlags = p.projectFlags;
    s.UidMode = (p.projectFlags & prjflag::UidMode) ? 1 : 0;
    s.BootPresent = (p.projectFlags & prjflag::BootPresent) ? 1 : 0;
    s.DualBootChip = (p.projectFlags & prjflag::DualBootChip) ? 1 : 0;
    s.FbootLoaded = (p.projectFlags & prjflag::FbootLoaded) ? 1 : 0;
    s.FlashSizeK = static_cast<uint16_t>(p.mainCount / 2048);
    s.EepDataSize = p.eepDataSize;
    s.ImageBase = p.imageBase;
    s.EepBaseAddr = p.eepBaseAddr;
    s.CfgBaseAddr = p.cfgBaseAddr;
    s.Pic32CfgAddrs = p.pic32CfgAddrs;
    s.ChipOptions = p.chipOptions;
    s.MainSum = static_cast<uint16_t>(p.sums[0]);
    s.MainCrc = static_cast<uint16_t>(p.sums[1]);
    s.EepSum = static_cast<uint16_t>(p.sums[2]);
    s.EepCrc = static_cast<uint16_t>(p.sums[3]);
    s.BootSum = static_cast<uint16_t>(p.sums[4]);
    s.BootCrc = static_cast<uint16_t>(p.sums[5]);
    std::copy(p.settings.begin(), p.settings.end(), s.SettingsBlockIn.begin());
    s.CfgArea = p.cfgArea;
    Put(s.MainImage, 0, p.main);
    if (AuxFamily(p.settings[8]))
        Put(s.MainImage, kAuxImage, p.eep);
    else
        Put(s.EEPImage, 0, p.eep);
    Put(s.BootImage, 0, p.boot);
    // A new chip: no partition mode until the project's settings say so. A configuration edit
    // flagged for the chip shown before is not the project's: merging it would overwrite the
    // words its image holds (the further words of some PIC24 families travel nowhere else).
    s.PartitionMode = 0;
    s.CfgUpdated = 0;
}

// What a catalogue choice of the project's chip would have set and the project does not carry.
void RestoreChipLayout(State& s) {
    s.CatalogFlashSizeK = static_cast<uint16_t>(s.PartitionMode ? s.FlashSizeK * 2 : s.FlashSizeK);
    if (!IsPic32(s.ChipFamily) || !HasFamilyDefaults(FamilyOf(s))) return;
    ApplyFamilyDefaults(s);
    s.ImageBase = 0x1D000000;
    s.Pic24CfgPageAddr = s.ImageBase + static_cast<uint32_t>(s.FlashSizeK) * 1024 - 1;
    s.ImageStart = s.ImageBase;
    s.ImageEnd = s.Pic24CfgPageAddr;
    s.BootFlashSize = 0;
    for (uint32_t len : s.Pic32BootLen)
        s.BootFlashSize += len;
}

int LoadProjectPath(AppCtx& c, const std::string& path, bool reset) {
    c.view.AddInfoLine(Format("Load Tobrel Project file of \"%s\" at ", path));
    return LoadProjectBytes(c, ReadLoadFile(c, path), reset);
}

}  // namespace

int ReadProject(AppCtx& c, const std::string& path, ProjectContent& out) {
    return ReadProjectBytes(c, ReadLoadFile(c, path), out);
}

int LoadProjectBytes(AppCtx& c, const FileBytes& data, bool reset) {
    State& s = c.s;
    ProjectContent p;
    const int code = ReadProjectBytes(c, data, p);
    if (code != prj::Ok) {
        if (s.BatchMode == 1) c.view.ReportBatchError("Open Project File Error!");
        return code;
    }
    CommitProject(s, c.rng, p, reset);
    s.FileInfoValid = 0;
    s.ImageStart = s.ImageBase;
    s.ImageEnd = s.Pic24CfgPageAddr;
    UnpackSettingsBlock(s);
    RestoreChipLayout(s);
    SetMemoryRange(s);
    if (!c.view.ShowChipName(s.ChipName)) ShowMemoryLabels(s, c.view.Panel());
    c.view.Controls().StatusBarX[2] = s.DataFileName;
    UnpackSettingsBlock(s);
    // Only the catalogue's choice shows the chip ID; without this the panel kept the ID of the
    // chip shown before, not the one the project's units are given.
    c.view.Panel().LabelCID.Caption = Format("Chip ID:0x%0.3x", s.ChipID);
    c.view.Panel().LabelCID.Visible = s.ChipID != 0;
    // Words kept in flash: the chip gets what the project's image holds, so the boxes show that.
    if (s.ChipOptions & chipopt::CfgInFlash) {
        s.DataLoaded = 1;
        TakeCfgFromImages(s);
    }
    c.view.ShowCfgAfterLoad();
    c.view.ShowUserIdArea();
    c.view.ApplySettingsToUI();
    s.FileInfoValid = 1;
    s.DataLoaded = 1;
    s.ChipSelected = 1;
    ShowImageChecksums(s, c.view, s.ImageStart, s.ImageEnd);
    UpdateHexView(s, c.view, s.ImageStart, s.ImageEnd);
    ShowEEPChecksums(s, c.view);
    ShowEEPView(s, c.view);
    c.view.ShowCfgAfterLoad();
    if (s.PartitionMode != 0)
        c.view.Panel().lbFlashSize.Caption = Format("Flash Memory: %d KW.", 2 * s.FlashSizeK);
    return prj::Ok;
}

int LoadProject(AppCtx& c, const std::string& path) {
    return LoadProjectPath(c, path, false);
}

void OpenTobrelPrj1Click(AppCtx& c) {
    if (RefusedWhileBusy(c, EditionText(TextId::CaptionOpenTobrelPrj1, c.s.AppEdition))) return;
    const auto path = c.files.OpenFile({}, DialogFilter(kOpenFilter));
    if (!path) return;
    LoadProjectPath(c, *path, true);
}

// ---- save ----

void SaveTobrelPrj1Click(AppCtx& c) {
    State& s = c.s;
    // The save collects the options and writes the configuration into the image, both of which
    // a running operation reads.
    if (RefusedWhileBusy(c, EditionText(TextId::CaptionSaveTobrelPrj1, s.AppEdition))) return;
    if (!s.ChipSelected) {
        c.box.MessageDlg(EditionText(TextId::SelectChip, s.AppEdition), MsgType::Information,
                         MsgButtons::Ok);
        return;
    }
    if (!s.DataLoaded) {
        c.box.MessageDlg(EditionText(TextId::LoadData, s.AppEdition), MsgType::Information,
                         MsgButtons::Ok);
        return;
    }
    const auto path = c.files.SaveFile({}, DialogFilter(kSaveFilter));
    if (!path) return;
    s.ProjectFlags = static_cast<uint8_t>(
        (c.view.SnDecimalDisplay() ? prjflag::SnDecimal : 0) |
        (s.BootPresent ? prjflag::BootPresent : 0) | (s.UidMode ? prjflag::UidMode : 0) |
        (s.DualBootChip ? prjflag::DualBootChip : 0) | (s.FbootLoaded ? prjflag::FbootLoaded : 0));
    c.view.CollectSettings();
    if ((s.ChipOptions & chipopt::CfgInFlash) && s.CfgUpdated == 1) ApplyConfigToImage(s, c.view);
    WriteProject(c, *path, kProjectProductCode);
}

}  // namespace kalmen
