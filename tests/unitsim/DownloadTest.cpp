// Downloads into the unit and the stand-alone runs that program from them.
#include <gtest/gtest.h>

#include <numeric>

#include "HostSide.h"

namespace kalmen::unitsim::test {
namespace {

Bytes Pattern(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    return b;
}

struct Progress {
    uint8_t phase, result;
    uint16_t value, max;
};

// The progress packets among what the unit sent; every one must balance to zero.
std::vector<Progress> ProgressOf(Line& line) {
    std::vector<Progress> out;
    for (const auto& d : line.Take()) {
        EXPECT_EQ(d.result, kDecodeOk);
        const Bytes& p = d.packet;
        if (p.empty() || p[0] != 0xFD) continue;
        EXPECT_EQ(p.size(), 8u);
        EXPECT_EQ(std::accumulate(p.begin(), p.begin() + 8, 0) % 256, 0);
        out.push_back({p[1], p[2], Get16(p, 3), Get16(p, 5)});
    }
    return out;
}

std::vector<uint8_t> Phases(const std::vector<Progress>& ps) {
    std::vector<uint8_t> v;
    v.reserve(ps.size());
    for (const Progress& p : ps)
        v.push_back(p.phase);
    return v;
}

TEST(UnitSettings, DecodesAHandBuiltSettingsPacket) {
    TestSettings s;
    s.chip.family = 0x2C;
    s.chip.type = 3;
    s.chip.flashSizeK = 8;
    s.chip.eepDataCount = 256;
    s.chip.cfgWordCount = 2;
    s.chip.cfgWords[0] = 0x3FE4;
    s.snMode = 15;
    s.snStep = 2;
    s.snAddr = 0x1FE0;
    s.snValue = 0x12345678;
    s.countLimitOn = 15;
    s.countLimit = 500;
    s.opOptions = 0x0B;
    for (int i = 0; i < 16; ++i)
        s.idBytes[i] = static_cast<uint8_t>(0x30 + i);
    for (int i = 0; i < 256; ++i)
        s.cfgArea[i] = static_cast<uint8_t>(i ^ 0x55);
    s.chipName = "PIC16F1516";
    s.fileName = "firmware_release_candidate.hex";
    const Bytes eep = Pattern(1024, 3);

    for (uint16_t param : std::initializer_list<uint16_t>{0x0000, 0x1234, 0xFFFE}) {
        SCOPED_TRACE(param);
        Line line;
        EXPECT_EQ(StatusOf(line.Exchange(s.Packet(param, eep))), 6);
        const DownloadStore& d = line.unit.Download();
        ASSERT_TRUE(d.valid);
        const Bytes block = s.Block();
        EXPECT_TRUE(std::equal(block.begin(), block.end(), d.block.begin()));
        EXPECT_TRUE(std::equal(eep.begin(), eep.end(), d.eep.begin()));
        const DownloadSettings& got = d.settings;
        EXPECT_EQ(got.params.family, 0x2C);
        EXPECT_EQ(got.params.type, 3);
        EXPECT_EQ(got.params.flashSizeK, 8);
        EXPECT_EQ(got.params.eepDataCount, 256);
        EXPECT_EQ(got.params.cfgWords[0], 0x3FE4);
        EXPECT_EQ(got.params.chipId, 0x1234);
        EXPECT_EQ(got.snMode, 15);
        EXPECT_EQ(got.snSize, 4);
        EXPECT_EQ(got.snStep, 2);
        EXPECT_EQ(got.snAddr, 0x1FE0u);
        EXPECT_EQ(got.snValue, 0x12345678u);
        EXPECT_EQ(got.mainSum, 0x1111);
        EXPECT_EQ(got.fileChecksum, 0x2222);
        EXPECT_EQ(got.countLimitOn, 15);
        EXPECT_EQ(got.countLimit, 500);
        EXPECT_EQ(got.opOptions, 0x0B);
        EXPECT_EQ(got.shutTime, 66);
        EXPECT_EQ(got.cfgWords2[7], 0x107);
        EXPECT_EQ(got.cfgMask[0], 0x200);
        EXPECT_EQ(got.chipName, "PIC16F1516");
        EXPECT_EQ(got.dataFileName, "firmware_release_candidate.hex");
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(got.idBytes[i], 0x30 + i);
        // Bytes 0..95 come from their own field, 52..255 from the family area.
        for (int i = 0; i < 256; ++i)
            EXPECT_EQ(got.cfgArea[i], i ^ 0x55) << i;
    }
}

TEST(UnitSettings, QSeriesCarriesThirtyTwoIdBytes) {
    TestSettings s;
    s.chip.family = 0x90;
    for (int i = 0; i < 32; ++i)
        s.idBytes[i] = static_cast<uint8_t>(0x80 + i);
    for (int i = 0; i < 256; ++i)
        s.cfgArea[i] = static_cast<uint8_t>(i < 172 ? i : 0);
    Line line;
    EXPECT_EQ(StatusOf(line.Exchange(s.Packet(77, {}))), 6);
    const DownloadSettings& got = line.unit.Download().settings;
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(got.idBytes[i], 0x80 + i);
    for (int i = 0; i < 172; ++i)
        EXPECT_EQ(got.cfgArea[i], i);
}

TEST(UnitSettings, RejectsPacketsThatDoNotCheck) {
    TestSettings s;
    const Bytes plain = s.Plain(0x4321, {});
    auto tampered = [&](size_t at) {
        Bytes p = plain;
        p[at] ^= 0x01;
        return Mask(p);
    };
    // The same block in both copies, so that only the check it fails can refuse it.
    auto inBothCopies = [&](const Bytes& block) {
        Bytes p = plain;
        std::copy(block.begin(), block.end(), p.begin() + 8);
        std::copy(block.begin(), block.end(), p.begin() + 520);
        return Mask(p);
    };
    auto sum = [](const Bytes& b) {
        return static_cast<uint16_t>(std::accumulate(b.begin(), b.begin() + 510, 0));
    };
    Bytes badCheckWord = s.Block();
    badCheckWord[508] ^= 0x01;
    Put16(badCheckWord, 510, sum(badCheckWord));
    Bytes badSum = s.Block();
    badSum[511] ^= 0x01;
    Bytes badTag = s.Block();
    badTag[0] = 'X';
    Put16(badTag, 508, PktCrc16(badTag, 0, 507));
    Put16(badTag, 510, sum(badTag));
    Bytes shortPkt = Packet(0x53, 0x4321, 0x20, 0, Bytes(1024));
    struct Case {
        const char* name;
        Bytes packet;
        int status;
    } const cases[] = {
        {"other mask keys", s.Packet(0x4321, {}, MaskKeys{0x12, 0x34}), 52},
        {"copies differ", tampered(520 + 100), 52},
        {"block check word", inBothCopies(badCheckWord), 52},
        {"block sum", inBothCopies(badSum), 52},
        {"tag", inBothCopies(badTag), 52},
        {"length", shortPkt, 0x2A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line line;
        EXPECT_EQ(StatusOf(line.Exchange(c.packet)), c.status);
        EXPECT_FALSE(line.unit.Download().valid);
    }
}

// A download as the host sends it: settings, main blocks, the reset that ends it.
void Download(Line& line, const TestSettings& s, const Bytes& image, const Bytes& eep,
              uint16_t firstBlockKB = 0) {
    ASSERT_EQ(StatusOf(line.Exchange(s.Packet(0x2468, eep))), 6);
    for (size_t o = 0; o < image.size(); o += 4096) {
        const Bytes block(image.begin() + o, image.begin() + o + 4096);
        const auto param = static_cast<uint16_t>(firstBlockKB + o / 1024);
        ASSERT_EQ(StatusOf(line.Exchange(Packet(0x55, param, s.chip.family, 0, block))), 6);
    }
}

TEST(UnitStandAlone, ProgramsTheChipFromTheDownload) {
    TestSettings s;
    s.chip.flashSizeK = 4;  // 8 KB: two blocks
    s.chip.eepDataCount = 16;
    s.chip.cfgWordCount = 2;
    s.chip.cfgWords[0] = 0x3F84;
    s.chip.cfgWords[1] = 0x1EFF;
    s.snMode = 15;
    s.snAddr = 0x100;
    s.snValue = 0x12345678;
    s.snStep = 1;
    const Bytes image = Pattern(8192, 9), eep = Pattern(1024, 1);
    Line line;
    Download(line, s, image, eep);
    EXPECT_EQ(StatusOf(line.Exchange(Packet(0x8A, 0x4C51, 0x57, 0xA8, Bytes{3, 4}))), 6);
    EXPECT_TRUE(line.unit.Download().valid);

    ASSERT_TRUE(line.unit.StartStandAlone(2));
    line.unit.Advance(1000);
    const auto ps = ProgressOf(line);
    const std::vector<uint8_t> one = {0x10, 0x30, 0x40, 0x40, 0x40, 0x50, 0x70, 0x80, 0xA0, 0xF0};
    std::vector<uint8_t> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(Phases(ps), two);
    EXPECT_EQ(ps[2].value, 0);
    EXPECT_EQ(ps[2].max, 8);
    EXPECT_EQ(ps[3].value, 4);
    EXPECT_EQ(ps[4].value, 8);
    EXPECT_EQ(ps[9].result, 6);
    EXPECT_EQ(ps[19].result, 6);
    EXPECT_EQ(line.unit.RunsOk(), 2);
    EXPECT_FALSE(line.unit.StandAloneRunning());

    // The second chip carries the next serial number in the low bytes of four words.
    Bytes want = image;
    const uint8_t sn[4] = {0x79, 0x56, 0x34, 0x12};
    for (int i = 0; i < 4; ++i)
        want[0x100 + 2 * i] = sn[i];
    EXPECT_EQ(line.unit.Chip().Main(), want);
    EXPECT_TRUE(std::equal(eep.begin(), eep.begin() + 16, line.unit.Chip().Eep().begin()));
    EXPECT_EQ(line.unit.Chip().Eep()[16], 0xFF);
    EXPECT_EQ(line.unit.Chip().Words()[0], 0x3F84);
    EXPECT_EQ(line.unit.Chip().Words()[1], 0x1EFF);
    EXPECT_EQ(line.unit.Download().settings.snValue, 0x1234567Au);

    // Read back through the link, the programmed chip is the downloaded image.
    TestChip c = s.chip;
    const Bytes r = line.Exchange(ChipCmd(0x9B, 4, c, Bytes(32)));
    EXPECT_TRUE(std::equal(r.begin() + 8, r.end() - 2, want.begin() + 4096));
}

// PIC24/dsPIC: a stand-alone run puts the number where the host does, into the program bytes
// a chip stores, past the phantom fourth byte of each instruction word.
TEST(UnitStandAlone, Pic24SerialNumberPassesOverThePhantomByte) {
    TestSettings s;
    s.chip.family = 0xA5;
    s.chip.flashSizeK = 4;  // 8 KB: two blocks
    s.snMode = 15;
    s.snAddr = 0x102;  // the upper byte of an instruction word
    s.snValue = 0x12345678;
    s.snStep = 1;
    const Bytes image = Pattern(8192, 4);
    Line line;
    Download(line, s, image, {});
    ASSERT_TRUE(line.unit.StartStandAlone(2));
    line.unit.Advance(1000);
    EXPECT_EQ(line.unit.RunsOk(), 2);
    Bytes want = image;
    want[0x102] = 0x79;
    want[0x104] = 0x56;
    want[0x105] = 0x34;
    want[0x106] = 0x12;
    EXPECT_EQ(line.unit.Chip().Main(), want);
}

TEST(UnitStandAlone, Pic32BootFlashFollowsTheMainBlocks) {
    TestSettings s;
    s.chip.family = 0xF2;
    s.chip.flashSizeK = 16;
    s.chip.chipOptions4 = 0xF0;
    s.chip.idField = {0x80, 0, 0x0B, 0, 0, 0, 0xC0, 0x1F};
    s.chip.chipOptions = 0x41;
    const Bytes image = Pattern(16384 + 4096, 5);
    Line line;
    Download(line, s, image, {});
    line.unit.StartStandAlone();
    line.unit.Advance(100);
    const auto ps = ProgressOf(line);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(ps.back().phase, 0xF0);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 16384, line.unit.Chip().Main().begin()));
    EXPECT_TRUE(std::equal(line.unit.Chip().Boot().begin(), line.unit.Chip().Boot().end(),
                           image.begin() + 16384));
}

TEST(UnitStandAlone, RunsThatFail) {
    TestSettings base;
    base.chip.flashSizeK = 1;
    const Bytes image = Pattern(4096, 2);
    struct Case {
        const char* name;
        TestSettings s;
        const char* switches;
        bool dirtyChip;
        std::vector<uint8_t> phases;  // of the last run
        uint8_t result;
    };
    TestSettings limited = base;
    limited.countLimitOn = 15;
    limited.countLimit = 1;
    TestSettings blankFirst = base;
    blankFirst.opOptions = 0x01;
    const Case cases[] = {
        {"count limit reached", limited, "", false, {0x10, 0xF1}, 0x3C},
        {"not blank", blankFirst, "", true, {0x10, 0x20, 0xF1}, 21},
        {"forced result", base, "status=0xFD/0x31", false, {0x10, 0xF1}, 0x31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitConfig cfg;
        std::string err;
        ASSERT_TRUE(ApplyUnitSwitches(c.switches, cfg, err)) << err;
        Line line(cfg);
        Download(line, c.s, image, {});
        if (c.dirtyChip) line.Exchange(ChipCmd(0x95, 0, c.s.chip, Bytes(4096, 0)));
        const uint32_t runs = c.s.countLimitOn ? 2 : 1;
        line.unit.StartStandAlone(runs);
        line.unit.Advance(1000);
        auto ps = ProgressOf(line);
        ASSERT_GE(ps.size(), c.phases.size());
        ps.erase(ps.begin(), ps.end() - static_cast<long>(c.phases.size()));
        EXPECT_EQ(Phases(ps), c.phases);
        EXPECT_EQ(ps.back().result, c.result);
        EXPECT_EQ(line.unit.RunsNg(), 1);
    }
    Line empty;
    EXPECT_FALSE(empty.unit.StartStandAlone());
}

TEST(UnitStandAlone, AutorunAfterDownloadAndResetStopsARun) {
    TestSettings s;
    s.chip.flashSizeK = 32;  // 16 blocks
    const Bytes image = Pattern(65536, 4);
    UnitConfig cfg;
    cfg.autorun = 1;
    Line line(cfg);
    Download(line, s, image, {});
    line.unit.Advance(100);
    EXPECT_TRUE(ProgressOf(line).empty());  // not before the download is closed
    line.Exchange(Packet(0x8A, 0, 0x57, 0xA8, Bytes{0, 0}));
    line.unit.Advance(5);
    EXPECT_TRUE(line.unit.StandAloneRunning());
    EXPECT_FALSE(ProgressOf(line).empty());
    // The reset ends the run half way; nothing more comes.
    EXPECT_EQ(StatusOf(line.Exchange(Packet(0x8A, 0, 0x57, 0xA8, Bytes{0, 0}))), 6);
    line.unit.Advance(1000);
    EXPECT_TRUE(ProgressOf(line).empty());
    EXPECT_FALSE(line.unit.StandAloneRunning());
    EXPECT_EQ(line.unit.RunsOk() + line.unit.RunsNg(), 0);
    // The download is still there for the next run.
    EXPECT_TRUE(line.unit.StartStandAlone());
    line.unit.Advance(1000);
    EXPECT_EQ(line.unit.RunsOk(), 1);
    EXPECT_EQ(line.unit.Chip().Main(), image);
}

}  // namespace
}  // namespace kalmen::unitsim::test
