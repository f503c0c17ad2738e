// Project files against a layout composed here field by field: what a save writes for known
// states, and what an open makes of files composed the same way (as another installation
// would have written them).
#include <gtest/gtest.h>

#include <memory>

#include "AppTestSupport.h"
#include "app/HdlPrjRdWtRT.h"
#include "core/ChipFamilies.h"

namespace kalmen {
namespace {

using test::ExpectSameFields;
using test::StateField;

// The format's masking constants: every project file ever saved depends on them.
constexpr uint8_t kNameKey = 0xF8;
constexpr uint8_t kCfgKey = 0x5A;
constexpr uint8_t kMfmKey = 0x3C;
constexpr uint8_t kEepKey = 0x69;  // also "BTF"

constexpr size_t kPadAt = 354;
constexpr size_t kPadLen = 2049;
constexpr size_t kCfgTagAt = 2403;
constexpr size_t kAreaAt = 2407;
constexpr size_t kPlainCfgAt = 3431;
constexpr size_t kMfmTagAt = 3687;
constexpr size_t kMainAt = 3690;  // its first key byte

uint16_t CheckWord(const uint8_t* p, size_t n) {
    uint16_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t carry = (crc & 1) ? 0x4A12 : 0;
        crc = static_cast<uint16_t>((crc >> 1) ^ p[i] ^ carry);
    }
    return crc;
}

void Le16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Le32(uint8_t* p, uint32_t v) {
    Le16(p, v);
    Le16(p + 2, v >> 16);
}

// Bytes of a file that carry no value of the state: drawn at random on every save, or taken
// over from the packet buffer the settings block was built in.
struct FreeBytes {
    std::array<uint8_t, kPadLen> pad{};
    uint8_t cfgKey = 0;
    std::array<uint8_t, 4> filler{};  // chip parameter block bytes 6, 10, 12, 13
    std::array<uint8_t, 4> unused{};  // settings block bytes 140..143
    std::array<uint8_t, 512> tail{};  // settings area bytes 512..1023
    std::vector<uint8_t> mainKeys, eepKeys, bootKeys;
    std::array<uint8_t, 256> trailer{};
};

// Sizes of the three data sections.
struct Counts {
    uint32_t n = 0;
    uint16_t e = 0;
    uint32_t b = 0;
};

size_t KeyCount(uint64_t count) {
    return static_cast<size_t>(count / 1024 + 1);
}
size_t StreamLen(uint64_t count) {
    return static_cast<size_t>(1 + count + count / 1024);
}

// The 512-byte settings block of a state, composed from the field tables.
std::array<uint8_t, 512> SettingsBlockOf(const State& s, const FreeBytes& f) {
    std::array<uint8_t, 512> b{};
    b[0] = 'C', b[1] = 'Q', b[2] = 'R', b[3] = 'V';
    uint8_t* p = b.data() + 4;
    const bool pic32 = s.ChipFamily >= 0xF0;
    p[0] = s.PartitionOpt;
    p[1] = s.FlashSize256;
    p[2] = s.ChipOptions3;
    p[3] = 9;
    p[4] = s.ChipFamily;
    p[5] = s.ChipType;
    p[6] = f.filler[0];
    p[7] = s.AutoDetect;
    p[8] = pic32 ? static_cast<uint8_t>(s.RowWords) : s.LatchSize;
    p[9] = pic32 ? static_cast<uint8_t>(s.RowWords >> 8) : s.CalWordMode;
    p[10] = f.filler[1];
    p[11] = 0;
    p[12] = f.filler[2];
    p[13] = f.filler[3];
    p[14] = s.ChipParamB;
    p[15] = s.ChipParamA;
    Le16(p + 16, s.FlashSizeK);
    Le16(p + 18, s.EepDataCount);
    Le16(p + 20, s.CfgWords[6]);
    Le16(p + 22, s.CfgWords[7]);
    for (size_t i = 0; i < 4; ++i) {
        uint8_t* id = p + 24 + 2 * i;
        if (s.ChipFamily == 0xE4) {
            Le16(id, s.CfgWordsExt[i]);
        } else if (s.ChipFamily >= 0x80 && s.ChipFamily <= 0x8F) {
            id[0] = s.IdBytes[2 * i];
            id[1] = s.IdBytes[2 * i + 1];
        } else if (s.ChipFamily == 0x3A) {
            id[0] = static_cast<uint8_t>(s.UserId[i] | 0x80);
            id[1] = 0x3F;
        } else {
            id[0] = s.UserId[i];
            id[1] = s.UserIdHi[i];
        }
        if (s.ChipFamily == 0x10 || s.ChipFamily == 0x18) id[1] = 0x0F;
    }
    p[32] = s.FamilyClass;
    p[33] = s.ChipOptions2;
    p[34] = s.ChipOptions;
    p[35] = s.CfgWordCount;
    for (size_t i = 0; i < 6; ++i)
        Le16(p + 36 + 2 * i, s.CfgWords[i]);
    Le16(p + 48, s.MainCrc);
    Le16(p + 50, s.MainSum);
    Le16(p + 52, s.EepCrc);
    Le16(p + 54, s.EepSum);
    p[56] = s.ChipInTime;
    p[57] = s.PowerUpTime;
    p[58] = s.ChipOffTime;
    p[59] = s.ChipOptions5;
    Le16(p + 60, s.ChipID);
    p[62] = s.ChipOptions4;
    p[63] = s.ChipOptions6;

    b[68] = s.SnMode;
    b[69] = s.SnSize;
    Le16(&b[70], s.SnStep);
    Le32(&b[72], s.SnAddr);
    Le32(&b[76], s.SnValue);
    Le16(&b[80], s.MainSum32);
    Le16(&b[82], s.FileChecksum);
    b[84] = s.CountLimitOn;
    b[85] = s.OpOptions;
    Le32(&b[86], static_cast<uint32_t>(s.CountLimit));
    Le16(&b[90], s.ShutTime);
    for (size_t i = 0; i < 8; ++i) {
        Le16(&b[92 + 2 * i], s.CfgWords2[i]);
        Le16(&b[108 + 2 * i], s.CfgMask[i]);
    }
    for (size_t i = 0; i < 16; ++i)
        b[124 + i] = s.IdBytes[i];
    for (size_t i = 0; i < 4; ++i)
        b[140 + i] = f.unused[i];
    for (size_t i = 0; i < 96; ++i)
        b[144 + i] = s.CfgArea[i];
    auto text = [&](const std::string& t, size_t at, size_t width) {
        const std::string v = t.empty() ? "?" : t;
        for (size_t i = 0; i < width; ++i)
            b[at + i] = i < v.size() ? static_cast<uint8_t>(v[i]) : 0;
    };
    text(s.ChipName, 240, 16);
    text(s.DataFileName, 256, 48);
    if (s.ChipFamily == 0x90) {
        for (size_t i = 0; i < 32; ++i)
            b[304 + i] = s.IdBytes[i];
        for (size_t i = 0; i < 172; ++i)
            b[336 + i] = s.CfgArea[i];
    } else {
        for (size_t i = 0; i < 204; ++i)
            b[304 + i] = s.CfgArea[52 + i];
    }
    Le16(&b[508], CheckWord(b.data(), 508));
    uint16_t sum = 0;
    for (size_t i = 0; i < 510; ++i)
        sum = static_cast<uint16_t>(sum + b[i]);
    Le16(&b[510], sum);
    return b;
}

// Header values, as the file carries them.
struct Header {
    std::string chipName, dataFileName;
    uint32_t mainSum32 = 0, fileChecksum = 0, eepFileSum = 0, countLimit = 0;
    uint32_t fileStart = 0, fileEnd = 0;
    uint8_t flags = 0;
    uint32_t imageBase = 0, eepBase = 0, cfgBase = 0;
    std::array<uint32_t, 6> addrs{};
    uint8_t chipOptions = 0;
    std::array<uint32_t, 6> sums{};  // MainSum, MainCrc, EepSum, EepCrc, BootSum, BootCrc
};

Header HeaderOf(const State& s, uint8_t flags) {
    Header h;
    h.chipName = s.ChipName;
    h.dataFileName = s.DataFileName;
    h.mainSum32 = s.MainSum32;
    h.fileChecksum = s.FileChecksum;
    h.eepFileSum = s.EepFileSum;
    h.countLimit = static_cast<uint32_t>(s.CountLimit);
    h.fileStart = s.FileStartAddr;
    h.fileEnd = s.FileEndAddr;
    h.flags = flags;
    h.imageBase = s.ImageBase;
    h.eepBase = s.EepBaseAddr;
    h.cfgBase = s.CfgBaseAddr;
    h.addrs = s.Pic32CfgAddrs;
    h.chipOptions = s.ChipOptions;
    h.sums = {s.MainSum, s.MainCrc, s.EepSum, s.EepCrc, s.BootSum, s.BootCrc};
    return h;
}

// A whole project file composed from the layout.
struct Composer {
    FileBytes out;
    void u8(uint8_t v) { out.push_back(v); }
    void u16(uint32_t v) {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(v);
        u16(v >> 16);
    }
    void zeros(size_t n) { out.insert(out.end(), n, 0); }
    void name(const std::string& t, size_t width) {
        for (size_t i = 0; i < width; ++i)
            u8(i < t.size() ? static_cast<uint8_t>(t[i] ^ kNameKey) : 0);
    }
    void tag(const char* t, uint8_t key) {
        for (int i = 0; i < 3; ++i)
            u8(static_cast<uint8_t>(t[i] ^ key));
    }
    void stream(const std::vector<uint8_t>& data, const std::vector<uint8_t>& keys,
                const std::array<uint8_t, kPadLen>& pad) {
        size_t key = 0;
        u8(keys[key]);
        for (size_t k = 0; k < data.size(); ++k) {
            u8(data[k] ^ pad[k % 1024] ^ keys[key]);
            if ((k + 1) % 1024 == 0) u8(keys[++key]);
        }
    }
};

FileBytes Compose(const Header& h, const std::array<uint8_t, 512>& block, const Counts& c,
                  const std::vector<uint8_t>& main, const std::vector<uint8_t>& eep,
                  const std::vector<uint8_t>& boot, const std::array<uint8_t, 256>& cfgArea,
                  const FreeBytes& f) {
    Composer w;
    for (char ch : std::string("Tobrel"))
        w.u8(static_cast<uint8_t>(ch));
    w.u8(2);
    w.u8(9);
    w.name("Kalmen200PIC", 16);
    w.name(h.chipName, 20);
    w.name(h.dataFileName, 48);
    w.zeros(32);
    w.u32(h.mainSum32);
    w.u32(h.fileChecksum);
    w.u32(h.eepFileSum);
    w.zeros(20);
    w.u32(h.countLimit);
    w.u32(h.fileStart);
    w.u32(h.fileEnd);
    w.zeros(88);
    EXPECT_EQ(w.out.size(), 256u);
    w.u8(h.flags);
    w.u8(0);
    w.u32(c.n);
    w.u16(c.e);
    w.zeros(16);
    w.u32(h.imageBase);
    w.u32(h.eepBase);
    w.u32(h.cfgBase);
    w.u32(h.addrs[0]);
    w.u32(h.addrs[1]);
    w.zeros(4);
    w.u8(0);
    w.u8(h.chipOptions);
    for (uint32_t v : h.sums)
        w.u32(v);
    for (int i : {2, 3, 2, 4, 5})
        w.u32(h.addrs[static_cast<size_t>(i)]);
    w.zeros(4);
    EXPECT_EQ(w.out.size(), kPadAt);
    w.out.insert(w.out.end(), f.pad.begin(), f.pad.end());
    EXPECT_EQ(w.out.size(), kCfgTagAt);
    w.tag("CFG", kCfgKey);
    w.u8(f.cfgKey);
    for (size_t k = 0; k < 1024; ++k) {
        const uint8_t v = k < 512 ? block[k] : f.tail[k - 512];
        w.u8(v ^ f.pad[k] ^ f.cfgKey);
    }
    EXPECT_EQ(w.out.size(), kPlainCfgAt);
    w.out.insert(w.out.end(), cfgArea.begin(), cfgArea.end());
    EXPECT_EQ(w.out.size(), kMfmTagAt);
    w.tag("MFM", kMfmKey);
    w.stream(main, f.mainKeys, f.pad);
    w.tag("EEP", kEepKey);
    w.u16(c.e);
    if (c.e > 0) w.stream(eep, f.eepKeys, f.pad);
    w.tag("BTF", kEepKey);
    w.u32(c.b);
    if (c.b > 0) w.stream(boot, f.bootKeys, f.pad);
    uint32_t sum = 0;
    for (uint8_t v : w.out)
        sum += v;
    w.u32(sum);
    w.out.insert(w.out.end(), f.trailer.begin(), f.trailer.end());
    return std::move(w.out);
}

// The free bytes of a saved file, found where the layout puts them.
FreeBytes FreeBytesOf(const FileBytes& file, const Counts& c) {
    FreeBytes f;
    std::copy_n(file.begin() + kPadAt, kPadLen, f.pad.begin());
    f.cfgKey = file[kAreaAt - 1];
    std::array<uint8_t, 1024> area{};
    for (size_t k = 0; k < 1024; ++k)
        area[k] = file[kAreaAt + k] ^ f.pad[k] ^ f.cfgKey;
    f.filler = {area[4 + 6], area[4 + 10], area[4 + 12], area[4 + 13]};
    std::copy_n(area.begin() + 140, 4, f.unused.begin());
    std::copy_n(area.begin() + 512, 512, f.tail.begin());
    auto keys = [&](size_t at, uint64_t count) {
        std::vector<uint8_t> k;
        for (size_t j = 0; j < KeyCount(count); ++j)
            k.push_back(file.at(at + j * 1025));
        return k;
    };
    size_t at = kMainAt;
    f.mainKeys = keys(at, c.n);
    at += StreamLen(c.n) + 3 + 2;
    if (c.e > 0) {
        f.eepKeys = keys(at, c.e);
        at += StreamLen(c.e);
    }
    at += 3 + 4;
    if (c.b > 0) f.bootKeys = keys(at, c.b);
    std::copy_n(file.end() - 256, 256, f.trailer.begin());
    return f;
}

// Random bytes lie from 0 to 254 (filler byte 10 of the parameter block up to 255).
void ExpectDrawRanges(const FreeBytes& f) {
    auto below255 = [](auto begin, auto end) {
        return std::all_of(begin, end, [](uint8_t v) { return v != 0xFF; });
    };
    EXPECT_TRUE(below255(f.pad.begin(), f.pad.end()));
    EXPECT_NE(f.cfgKey, 0xFF);
    EXPECT_NE(f.filler[0], 0xFF);
    EXPECT_NE(f.filler[2], 0xFF);
    EXPECT_NE(f.filler[3], 0xFF);
    EXPECT_TRUE(below255(f.mainKeys.begin(), f.mainKeys.end()));
    EXPECT_TRUE(below255(f.eepKeys.begin(), f.eepKeys.end()));
    EXPECT_TRUE(below255(f.bootKeys.begin(), f.bootKeys.end()));
    EXPECT_TRUE(below255(f.trailer.begin(), f.trailer.end()));
}

std::vector<uint8_t> Bytes(const ImageBuf& img, uint64_t from, uint64_t count) {
    std::vector<uint8_t> v(static_cast<size_t>(count));
    for (uint64_t k = 0; k < count; ++k)
        v[static_cast<size_t>(k)] = img.get(from + k);
    return v;
}

// Offset of the first differing byte, or the shorter size when one is a prefix of the other.
size_t FirstDifference(const FileBytes& a, const FileBytes& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? SIZE_MAX : n;
}

// A chip from the catalogue with images, options and sums set to values that differ from one
// another, so that a field put in the wrong place shows.
struct Bench {
    State s;
    test::RecordingView v;
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng{23};
    AppCtx c{s, v, box, files, rng};

    void Setup(const std::string& chip) {
        InitChipDefaults(s, rng);
        test::ChooseChip(s, v, chip);
        s.MainImage.fillAll(0xFF);
        s.EEPImage.fillAll(0xFF);
        s.BootImage.fillAll(0xFF);
        const uint64_t flash = s.ChipFamily >= 0xF0
                                   ? uint64_t{s.FlashSizeK} * 1024
                                   : uint64_t{s.FlashSizeK} * 2048 + s.FlashSize256 * 512u;
        for (uint64_t i = 0; i < std::min<uint64_t>(flash, s.MainImage.size()); ++i)
            s.MainImage.set(i, static_cast<uint8_t>(i * 31 + (i >> 10)));
        for (uint32_t i = 0; i < s.EepDataSize; ++i)
            s.EEPImage.set(i, static_cast<uint8_t>(0xA0 ^ (i * 3 + (i >> 10))));
        if (s.ChipFamily >= 0xE0 && s.ChipFamily <= 0xEF)
            for (uint32_t i = 0; i < s.EepDataSize; ++i)
                s.MainImage.set(0xE8000 + i, static_cast<uint8_t>(i * 7 + (i >> 10)));
        if (s.ChipFamily >= 0xF0) {
            for (uint64_t i = 0; i < s.BootImage.size(); ++i)
                s.BootImage.set(i, static_cast<uint8_t>(i * 5 + (i >> 10) + 1));
            s.BootPresent = 1;
        }
        for (size_t i = 0; i < s.CfgArea.size(); ++i)
            s.CfgArea[i] = static_cast<uint8_t>(i * 9 + 4);
        for (size_t i = 0; i < 32; ++i)
            s.IdBytes[i] = static_cast<uint8_t>(0x40 + i);
        s.UserId = {0x11, 0x12, 0x13, 0x14};
        s.UserIdHi = {0x21, 0x22, 0x23, 0x24};
        for (size_t i = 0; i < 8; ++i) {
            s.CfgWords[i] = static_cast<uint16_t>(0x1000 + 0x111 * i);
            s.CfgWords2[i] = static_cast<uint16_t>(0x2A00 + i);
            s.CfgMask[i] = static_cast<uint16_t>(0x3F00 | (i + 0x30));
        }
        s.CfgWordsExt = {0x5101, 0x5202, 0x5303, 0x5404};
        s.DataFileName = "firmware_v2.hex";
        s.MainSum32 = 0x00C0FFEE;
        s.MainSum = 0xFFEE;
        s.MainCrc = 0xBEEF;
        s.EepSum = 0x1357;
        s.EepCrc = 0x2468;
        s.BootSum = 0x3579;
        s.BootCrc = 0x468A;
        s.FileChecksum = 0x89ABCDEF;
        s.EepFileSum = 0x00012345;
        s.FileStartAddr = 0x20;
        s.FileEndAddr = 0x7FFE;
        s.SnMode = 15;
        s.SnSize = 4;
        s.SnStep = 0x0107;
        s.SnAddr = 0x1F0;
        s.SnValue = 0x0001E240;
        s.CountLimitOn = 15;
        s.CountLimit = -1;
        s.ShutTime = 0x0123;
        s.OpOptions = 0x8D;
        s.AutoDetect = 15;
        s.ChipInTime = 17;
        s.PowerUpTime = 9;
        s.ChipOffTime = 21;
        s.ChipOptions5 = 0x5C;
        s.ChipOptions6 = 0x6C;
        s.ChipOptions2 = static_cast<uint8_t>(s.ChipOptions2 | chipopt2::UserIds);
        s.EepDataCount = s.EepDataSize;
        s.ChipSelected = 1;
        s.DataLoaded = 1;
    }

    FileBytes Save() {
        test::TempDir dir;
        files.answers = {dir / "p.TBP"};
        SaveTobrelPrj1Click(c);
        return ReadFileBytes(dir / "p.TBP");
    }
};

uint8_t FlagsOf(const State& s, bool snDecimal) {
    return static_cast<uint8_t>((snDecimal ? 1 : 0) | (s.UidMode ? 8 : 0) |
                                (s.BootPresent ? 0x10 : 0) | (s.DualBootChip ? 0x20 : 0) |
                                (s.FbootLoaded ? 0x40 : 0));
}

// One chip per branch of the layout: a PIC16 with EEP data, a PIC18 whose ID bytes travel in
// the parameter block, a PIC18 with byte-wise configuration in the family area, and a PIC32
// with boot flash.
struct Chip {
    const char* name;
    uint8_t family;
};
constexpr Chip kChips[] = {
    {"PIC16F877A", 0x50}, {"PIC18F4520", 0x86}, {"PIC18F47Q43", 0x90}, {"PIC32MX795F512L", 0xF2}};

// ---- what a save writes ----

TEST(ProjectLayoutReview, SavedFilesAreTheLayoutByteForByte) {
    for (const Chip& k : kChips) {
        SCOPED_TRACE(k.name);
        auto b = std::make_unique<Bench>();
        b->Setup(k.name);
        ASSERT_EQ(b->s.ChipFamily, k.family);
        b->v.snDecimal = true;
        if (b->s.ChipFamily >= 0xF0)
            b->s.Pic32CfgAddrs = {0x1FC00A00, 0x1FC00B00, 0x1FC00C00,
                                  0x1FC00D00, 0x1FC00E00, 0x1FC00F00};
        const State& s = b->s;
        const FileBytes file = b->Save();

        const Counts c{uint32_t{s.FlashSizeK} * 2048, s.EepDataSize, s.BootPresent ? 0x40000u : 0u};
        const FreeBytes f = FreeBytesOf(file, c);
        ExpectDrawRanges(f);
        const FileBytes want = Compose(HeaderOf(s, FlagsOf(s, true)), SettingsBlockOf(s, f), c,
                                       Bytes(s.MainImage, 0, c.n), Bytes(s.EEPImage, 0, c.e),
                                       Bytes(s.BootImage, 0, c.b), s.CfgArea, f);
        EXPECT_EQ(file.size(), want.size());
        EXPECT_EQ(FirstDifference(file, want), SIZE_MAX);
    }
}

// Where the plain rules lose data the file keeps its layout: parts whose main range the
// FlashSizeK x 2,048 count leaves short store the whole range (N / 2,048 is still FlashSizeK);
// the auxiliary flash of families 0xE0-0xEF travels in the EEP section; a 2 MB PIC32 keeps its
// full count, erased beyond the image.
TEST(ProjectLayoutReview, WiderSectionsKeepTheLayout) {
    struct Case {
        const char* chip;
        uint32_t extra;  // main bytes beyond FlashSizeK x 2,048
    } cases[] = {{"PIC12F508", 1024},
                 {"PIC24F08KA101", 0x400},
                 {"PIC24EP512GU810", 0},
                 {"PIC32MZ2048EFH144", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.chip);
        auto b = std::make_unique<Bench>();
        b->Setup(k.chip);
        const State& s = b->s;
        const FileBytes file = b->Save();
        const uint32_t n = uint32_t{s.FlashSizeK} * 2048 + k.extra;
        EXPECT_EQ(n / 2048, s.FlashSizeK);
        const bool aux = s.ChipFamily >= 0xE0 && s.ChipFamily <= 0xEF;
        const Counts c{n, s.EepDataSize, s.BootPresent ? 0x40000u : 0u};
        const FreeBytes f = FreeBytesOf(file, c);
        const FileBytes want = Compose(
            HeaderOf(s, FlagsOf(s, false)), SettingsBlockOf(s, f), c, Bytes(s.MainImage, 0, n),
            aux ? Bytes(s.MainImage, 0xE8000, c.e) : Bytes(s.EEPImage, 0, c.e),
            Bytes(s.BootImage, 0, c.b), s.CfgArea, f);
        EXPECT_EQ(FirstDifference(file, want), SIZE_MAX);
    }
}

// ---- what an open makes of a composed file ----

FreeBytes MadeUpFreeBytes(const Counts& c) {
    FreeBytes f;
    uint32_t x = 0x2545F491;
    auto next = [&] {
        x = x * 1103515245u + 12345u;
        return static_cast<uint8_t>((x >> 16) % 255);
    };
    for (uint8_t& v : f.pad)
        v = next();
    f.cfgKey = next();
    f.filler = {next(), next(), next(), next()};
    f.unused = {next(), next(), next(), next()};
    for (uint8_t& v : f.tail)
        v = next();
    for (size_t i = 0; i < KeyCount(c.n); ++i)
        f.mainKeys.push_back(next());
    for (size_t i = 0; i < KeyCount(c.e); ++i)
        f.eepKeys.push_back(next());
    for (size_t i = 0; i < KeyCount(c.b); ++i)
        f.bootKeys.push_back(next());
    for (uint8_t& v : f.trailer)
        v = next();
    return f;
}

void ExpectStateFromFile(const State& want, const State& got) {
    EXPECT_EQ(got.ProjProductName, "Kalmen200PIC");
    EXPECT_EQ(got.ProjProductCode, 9);
    // From the header.
    ExpectSameFields(
        want, got, StateField{"ChipName", &State::ChipName},
        StateField{"DataFileName", &State::DataFileName},
        StateField{"FileChecksum", &State::FileChecksum},
        StateField{"EepFileSum", &State::EepFileSum},
        StateField{"FileStartAddr", &State::FileStartAddr},
        StateField{"FileEndAddr", &State::FileEndAddr}, StateField{"UidMode", &State::UidMode},
        StateField{"BootPresent", &State::BootPresent},
        StateField{"DualBootChip", &State::DualBootChip},
        StateField{"FbootLoaded", &State::FbootLoaded},
        StateField{"EepDataSize", &State::EepDataSize}, StateField{"ImageBase", &State::ImageBase},
        StateField{"CfgBaseAddr", &State::CfgBaseAddr},
        StateField{"Pic32CfgAddrs", &State::Pic32CfgAddrs}, StateField{"BootSum", &State::BootSum},
        StateField{"BootCrc", &State::BootCrc});
    // From the settings block.
    ExpectSameFields(
        want, got, StateField{"PartitionOpt", &State::PartitionOpt},
        StateField{"FlashSize256", &State::FlashSize256},
        StateField{"ChipOptions3", &State::ChipOptions3},
        StateField{"ChipFamily", &State::ChipFamily}, StateField{"ChipType", &State::ChipType},
        StateField{"AutoDetect", &State::AutoDetect}, StateField{"ChipParamB", &State::ChipParamB},
        StateField{"ChipParamA", &State::ChipParamA}, StateField{"FlashSizeK", &State::FlashSizeK},
        StateField{"EepDataCount", &State::EepDataCount}, StateField{"CfgWords", &State::CfgWords},
        StateField{"FamilyClass", &State::FamilyClass},
        StateField{"ChipOptions2", &State::ChipOptions2},
        StateField{"ChipOptions", &State::ChipOptions},
        StateField{"CfgWordCount", &State::CfgWordCount},
        StateField{"ChipInTime", &State::ChipInTime},
        StateField{"PowerUpTime", &State::PowerUpTime},
        StateField{"ChipOffTime", &State::ChipOffTime},
        StateField{"ChipOptions5", &State::ChipOptions5}, StateField{"ChipID", &State::ChipID},
        StateField{"ChipOptions4", &State::ChipOptions4},
        StateField{"ChipOptions6", &State::ChipOptions6}, StateField{"SnMode", &State::SnMode},
        StateField{"SnSize", &State::SnSize}, StateField{"SnStep", &State::SnStep},
        StateField{"SnAddr", &State::SnAddr}, StateField{"SnValue", &State::SnValue},
        StateField{"CountLimitOn", &State::CountLimitOn},
        StateField{"OpOptions", &State::OpOptions}, StateField{"CountLimit", &State::CountLimit},
        StateField{"CfgWords2", &State::CfgWords2}, StateField{"CfgMask", &State::CfgMask});
    if (want.ChipFamily >= 0xF0) {
        EXPECT_EQ(got.RowWords, want.RowWords);
    } else {
        EXPECT_EQ(got.LatchSize, want.LatchSize);
        EXPECT_EQ(got.CalWordMode, want.CalWordMode);
    }
    const uint8_t fam = want.ChipFamily;
    if (fam < 0x80 && fam != 0x3A && fam != 0x10 && fam != 0x18) {
        EXPECT_EQ(got.UserId, want.UserId);
        EXPECT_EQ(got.UserIdHi, want.UserIdHi);
    }
    const size_t ids = want.ChipFamily == 0x90 ? 32 : 16;
    EXPECT_TRUE(std::equal(want.IdBytes.begin(), want.IdBytes.begin() + ids, got.IdBytes.begin()));
}

// Files as another installation writes them, with the header's copies of values that the
// settings block also carries made different: the block's values win, as its restore comes
// last. The plain configuration area only fills what the block does not carry.
TEST(ProjectLayoutReview, ComposedFilesOpenToTheirState) {
    for (const Chip& k : kChips) {
        SCOPED_TRACE(k.name);
        auto src = std::make_unique<Bench>();
        src->Setup(k.name);
        State& s = src->s;
        ASSERT_EQ(s.ChipFamily, k.family);
        const bool q = s.ChipFamily == 0x90;
        const Counts c{uint32_t{s.FlashSizeK} * 2048, s.EepDataSize, s.BootPresent ? 0x40000u : 0u};
        const FreeBytes f = MadeUpFreeBytes(c);

        // The block's two copies of configuration bytes 52..95 differ: the second is the one.
        std::array<uint8_t, 512> block = SettingsBlockOf(s, f);
        if (!q) {
            for (size_t i = 52; i < 96; ++i)
                block[144 + i] ^= 0x5A;
        }
        Le16(&block[508], CheckWord(block.data(), 508));
        uint16_t sum = 0;
        for (size_t i = 0; i < 510; ++i)
            sum = static_cast<uint16_t>(sum + block[i]);
        Le16(&block[510], sum);

        Header h = HeaderOf(s, FlagsOf(s, false));
        h.chipOptions = static_cast<uint8_t>(~s.ChipOptions);
        for (size_t i = 0; i < 4; ++i)
            h.sums[i] ^= 0x0F0F;
        std::array<uint8_t, 256> plain{};
        for (size_t i = 0; i < 256; ++i)
            plain[i] = static_cast<uint8_t>(~s.CfgArea[i]);
        const FileBytes file =
            Compose(h, block, c, Bytes(s.MainImage, 0, c.n), Bytes(s.EEPImage, 0, c.e),
                    Bytes(s.BootImage, 0, c.b), plain, f);

        auto b = std::make_unique<Bench>();
        b->Setup("PIC16F1947");
        b->s.MainImage.fillAll(0x00);
        b->s.EEPImage.fillAll(0x00);
        b->s.BootImage.fillAll(0x00);
        ASSERT_EQ(LoadProjectBytes(b->c, file, true), prj::Ok);
        EXPECT_EQ(b->box.shown.back().text, "Project File Open Success!");
        const State& got = b->s;
        ExpectStateFromFile(s, got);
        for (size_t i = 0; i < 256; ++i) {
            const uint8_t want = (q && i >= 172) ? plain[i] : s.CfgArea[i];
            ASSERT_EQ(got.CfgArea[i], want) << i;
        }
        // Images: the sections' data, erased beyond them.
        EXPECT_EQ(Bytes(got.MainImage, 0, c.n), Bytes(s.MainImage, 0, c.n));
        EXPECT_EQ(got.MainImage.get(c.n), 0xFF);
        EXPECT_EQ(Bytes(got.EEPImage, 0, c.e), Bytes(s.EEPImage, 0, c.e));
        EXPECT_EQ(got.EEPImage.get(c.e), 0xFF);
        EXPECT_EQ(Bytes(got.BootImage, 0, c.b), Bytes(s.BootImage, 0, c.b));
        if (c.b == 0) {
            EXPECT_EQ(got.BootImage.get(0), 0xFF);
        }

        // The open shows the sums of the images it loaded; as read, they are the file's: the
        // header's 32-bit sum, and the block's 16-bit sums over the header's copies.
        ProjectContent p;
        ASSERT_EQ(ParseProject(file.data(), file.size(), p), prj::Ok);
        EXPECT_EQ(p.mainSum32, s.MainSum32);
        EXPECT_EQ(p.sums, h.sums);
        State t;
        std::copy(p.settings.begin(), p.settings.end(), t.SettingsBlockIn.begin());
        UnpackSettingsBlock(t);
        EXPECT_EQ(t.MainCrc, s.MainCrc);
        EXPECT_EQ(t.MainSum, s.MainSum);
        EXPECT_EQ(t.EepCrc, s.EepCrc);
        EXPECT_EQ(t.EepSum, s.EepSum);
    }
}

// Files of parts below 1 K words from an installation that stored FlashSizeK x 2,048 main
// bytes (none at all for such a part) still open, with the sizes from the settings block.
TEST(ProjectLayoutReview, ShortMainSectionsStillOpen) {
    for (const char* chip : {"PIC12F508", "PIC24F08KA101"}) {
        SCOPED_TRACE(chip);
        auto src = std::make_unique<Bench>();
        src->Setup(chip);
        const State& s = src->s;
        const Counts c{uint32_t{s.FlashSizeK} * 2048, s.EepDataSize, 0};
        const FreeBytes f = MadeUpFreeBytes(c);
        const FileBytes file =
            Compose(HeaderOf(s, 0), SettingsBlockOf(s, f), c, Bytes(s.MainImage, 0, c.n),
                    Bytes(s.EEPImage, 0, c.e), {}, s.CfgArea, f);
        auto b = std::make_unique<Bench>();
        ASSERT_EQ(LoadProjectBytes(b->c, file, true), prj::Ok);
        EXPECT_EQ(b->s.FlashSizeK, s.FlashSizeK);
        EXPECT_EQ(b->s.FlashSize256, s.FlashSize256);
        EXPECT_EQ(b->s.ImageEnd, s.ImageEnd);
        EXPECT_EQ(Bytes(b->s.MainImage, 0, c.n), Bytes(s.MainImage, 0, c.n));
    }
}

// Families that keep further configuration words only in the image's last page: an open
// followed by a save (or a program run) must not merge an edit flagged for the chip shown
// before, which would write default further words over the project's.
TEST(ProjectLayoutReview, AnOpenKeepsTheImagesConfiguration) {
    for (const char* chip : {"PIC24FJ32GP202", "dsPIC33EV32GM0xx"}) {
        SCOPED_TRACE(chip);
        auto a = std::make_unique<Bench>();
        a->Setup(chip);
        ASSERT_TRUE(a->s.ChipOptions & chipopt::CfgInFlash);
        const auto defaults = a->s.CfgWordsExt;
        a->s.CfgWordsExt = {0x1234, 0x2345, 0x3456, 0x4567};
        a->s.CfgWordsExt2 = {0x0A0B, 0x0C0D, 0x0E0F, 0x0102};
        a->s.CfgUpdated = 1;  // as a load's configuration reader leaves it
        const FileBytes first = a->Save();

        auto b = std::make_unique<Bench>();
        b->Setup("PIC16F877A");
        b->s.CfgUpdated = 1;
        ASSERT_EQ(LoadProjectBytes(b->c, first, true), prj::Ok);
        // The words are the project's as the family reads them out of its image, not defaults.
        EXPECT_NE(b->s.CfgWordsExt, defaults);
        const FileBytes second = b->Save();

        // Opened and saved again, the image stays as it is.
        auto c = std::make_unique<Bench>();
        c->Setup("PIC16F877A");
        c->s.CfgUpdated = 1;
        ASSERT_EQ(LoadProjectBytes(c->c, second, true), prj::Ok);
        const FileBytes third = c->Save();
        ProjectContent p2, p3;
        ASSERT_EQ(ParseProject(second.data(), second.size(), p2), prj::Ok);
        ASSERT_EQ(ParseProject(third.data(), third.size(), p3), prj::Ok);
        EXPECT_EQ(FirstDifference(p3.main, p2.main), SIZE_MAX);
    }
}

}  // namespace
}  // namespace kalmen
