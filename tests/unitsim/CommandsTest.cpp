// The unit's answers to the identity query and to every command, and its chip model.
#include <gtest/gtest.h>

#include <random>

#include "HostSide.h"
#include "platform/Format.h"

namespace kalmen::unitsim::test {
namespace {

Bytes RandomBlock(uint32_t seed, size_t n = 4096) {
    std::mt19937 g(seed);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<uint8_t>(g());
    return b;
}

Bytes Data(const Bytes& reply) {
    return Bytes(reply.begin() + 8, reply.end() - 2);
}

TEST(UnitIdentity, AnswersTheQueryWithItsName) {
    Line line;
    line.SendIdentityQuery();
    const Bytes r = line.One();
    ASSERT_GE(r.size(), 27u);
    EXPECT_EQ(r[0], 0xA3);
    EXPECT_EQ(r[1], 0xA5);
    EXPECT_EQ(r[2], 0x35);
    const std::string name(r.begin() + 26, r.begin() + 26 + r[3] + 1);
    EXPECT_EQ(name, "Kalmen200Pic V3.0");

    UnitConfig cfg;
    cfg.name = "Other";
    cfg.version = "";
    Line other(cfg);
    // Split into single bytes, behind noise and a run of frame starts.
    for (uint8_t b : Bytes{0x11, 0xFF, 0xC0, 0xC0, 0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF})
        other.unit.Receive(Bytes{b});
    const Bytes r2 = other.One();
    ASSERT_GE(r2.size(), 27u);
    EXPECT_EQ(r2[3], 4);
    EXPECT_EQ(std::string(r2.begin() + 26, r2.begin() + 31), "Other");
}

// Every command gets exactly one reply that echoes its header and closes with a valid check
// word, in the length the host reads.
TEST(UnitCommands, EveryCommandAnswersInItsLayout) {
    TestChip pic16;
    pic16.eepDataCount = 128;
    TestChip pic24 = pic16;
    pic24.family = 0xA5;
    pic24.flashSizeK = 22;
    TestChip e8 = pic16;
    e8.family = 0xE8;
    e8.flashSizeK = 64;
    TestChip pic32 = pic16;
    pic32.family = 0xF2;
    pic32.flashSizeK = 16;
    pic32.chipOptions4 = 0xF0;  // 0xBF0 bytes of boot flash
    pic32.idField = {0x80, 0, 0x0B, 0, 0, 0, 0xC0, 0x1F};
    const Bytes block = RandomBlock(1);
    const Bytes area(256 + 32, 0x5A);
    struct Case {
        const char* name;
        Bytes packet;
        size_t n;    // payload length of the reply
        int status;  // -1: a data reply
    } const cases[] = {
        {"erase", ChipCmd(0x93, 3, pic16), 1, 6},
        {"blank check PIC16", ChipCmd(0x93, 5, pic16), 32, -1},
        {"blank check PIC24", ChipCmd(0x93, 5, pic24), 1, 6},
        {"read config", ChipCmd(0x93, 0x33, pic16, Bytes(32)), 264, -1},
        {"write config", ChipCmd(0x93, 0x35, pic16, Bytes(192, 0x00)), 1, 6},
        {"write config PIC32", ChipCmd(0x93, 0x35, pic32, area), 1, 6},
        {"unknown chip operation", ChipCmd(0x93, 0x44, pic16), 1, 37},
        {"PIC32 programming start", ChipCmd(0x94, 0, pic32, Bytes(100)), 1, 6},
        {"program block", ChipCmd(0x95, 4, pic16, block), 1, 6},
        {"boot block", ChipCmd(0x96, 0, pic32, block), 1, 6},
        {"EEP data", ChipCmd(0x99, 0x8000, pic16, block), 1, 6},
        {"auxiliary block", ChipCmd(0x99, 4, e8, block), 1, 6},
        {"read main block", ChipCmd(0x9B, 0, pic16, Bytes(32)), 4096, -1},
        {"read boot block", ChipCmd(0x9C, 0, pic32, Bytes(32)), 4096, -1},
        {"read EEP data", ChipCmd(0x9D, 0, pic16, Bytes(32)), 128, -1},
        {"read auxiliary block", ChipCmd(0x9D, 8, e8, Bytes(32)), 4096, -1},
        {"download executive", Packet(0xAD, 0, 0xF2, 0, Bytes(1702)), 1, 6},
        {"download block", Packet(0x55, 8, 0x20, 0, block), 1, 6},
        {"control", Packet(0x8A, 0x4C51, 0x46, 0xA8, Bytes{1, 2}), 1, 6},
        {"unknown command", Packet(0x77, 0, 0x20, 0, Bytes(4)), 1, 37},
    };
    Line line;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line.Send(c.packet);
        const auto replies = line.Take();
        ASSERT_EQ(replies.size(), 1u);
        ASSERT_EQ(replies[0].result, kDecodeOk);
        const Bytes& r = replies[0].packet;
        EXPECT_TRUE(CheckWordOk(r));
        EXPECT_TRUE(std::equal(r.begin(), r.begin() + 6, c.packet.begin()));
        EXPECT_EQ(Get16(r, 6), c.n);
        EXPECT_EQ(r.size(), 10 + c.n);
        if (c.status >= 0) {
            EXPECT_EQ(StatusOf(r), c.status);
        }
    }
}

TEST(UnitCommands, DamagedPacketsGetErrorStatus) {
    TestChip c;
    Bytes badCheck = ChipCmd(0x93, 3, c);
    badCheck.back() ^= 1;
    Bytes badLength = ChipCmd(0x93, 3, c);
    Put16(badLength, 6, 70);
    Put16(badLength, badLength.size() - 2,
          PktCrc16(badLength, 0, static_cast<uint32_t>(badLength.size() - 3)));
    struct Case {
        const char* name;
        Bytes frame;
        int status;
    } const cases[] = {
        {"check word", Frame(badCheck), 0x23},
        {"length", Frame(badLength), 0x2A},
        {"bad escape", {0xC0, 0x93, 0xDB, 0x01, 3, 0, 9, 0, 0, 0, 0, 0xC0}, 0x2A},
        {"short", {0xC0, 0x93, 0x03, 0x00, 0xC0}, 0x2A},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Line line;
        line.unit.Receive(k.frame);
        const Bytes r = line.One();
        EXPECT_EQ(StatusOf(r), k.status);
        EXPECT_TRUE(CheckWordOk(r));
        EXPECT_EQ(r[0], 0x93);
    }
    // A damaged packet changes nothing: the chip was never erased or sized.
    Line line;
    line.unit.Receive(Frame(badCheck));
    EXPECT_FALSE(line.unit.Chip().Configured());
}

TEST(UnitChip, ProgramVerifyAndReadBackRoundTrip) {
    TestChip c;
    c.flashSizeK = 4;  // 8 KB of image: blocks 0 and 4
    Line line;
    const Bytes b0 = RandomBlock(10), b1 = RandomBlock(11);
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x93, 3, c))), 6);
    Bytes blank = line.Exchange(ChipCmd(0x93, 5, c));
    EXPECT_EQ(blank[10], 6);
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x95, 0, c, b0))), 6);
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x95, 4, c, b1))), 6);
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9B, 0, c, Bytes(32)))), b0);
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9B, 4, c, Bytes(32)))), b1);
    // Beyond the chip reads erased; a block there is not stored.
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x95, 8, c, b0))), 6);
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9B, 8, c, Bytes(32)))), Bytes(4096, 0xFF));
    EXPECT_EQ(line.unit.Chip().Main().size(), 8192u);
    blank = line.Exchange(ChipCmd(0x93, 5, c));
    EXPECT_EQ(blank[10], 21);
    EXPECT_EQ(blank[11], 6);
    line.Exchange(ChipCmd(0x93, 3, c));
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9B, 4, c, Bytes(32)))), Bytes(4096, 0xFF));

    // Another chip in the socket starts erased.
    line.Exchange(ChipCmd(0x95, 0, c, b0));
    TestChip other = c;
    other.flashSizeK = 8;
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9B, 0, other, Bytes(32)))), Bytes(4096, 0xFF));
}

TEST(UnitChip, Pic32MainAndBootFlash) {
    TestChip c;
    c.family = 0xF2;
    c.flashSizeK = 16;
    c.chipOptions4 = 0xF0;
    c.idField = {0x80, 0, 0x0B, 0, 0, 0, 0xC0, 0x1F};  // 0xBF0 boot bytes, base 0x1FC00000
    Line line;
    const Bytes m = RandomBlock(20), b = RandomBlock(21);
    line.Exchange(ChipCmd(0x93, 3, c, Bytes(32 + 1702)));
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x94, 0, c, Bytes(1702)))), 6);
    line.Exchange(ChipCmd(0x95, 12, c, m));
    line.Exchange(ChipCmd(0x96, 0, c, b));
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x93, 5, c, Bytes(32)))), 21);
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9B, 12, c, Bytes(32)))), m);
    Bytes boot = Data(line.Exchange(ChipCmd(0x9C, 0, c, Bytes(32))));
    EXPECT_TRUE(std::equal(b.begin(), b.begin() + 0xBF0, boot.begin()));
    EXPECT_EQ(Bytes(boot.begin() + 0xBF0, boot.end()), Bytes(4096 - 0xBF0, 0xFF));
    EXPECT_EQ(line.unit.Chip().Boot().size(), 0xBF0u);
    line.Exchange(ChipCmd(0x93, 3, c));
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x93, 5, c))), 6);
}

// A chip with a factory calibration word keeps it through erase and programming; the blank
// check does not count it.
TEST(UnitChip, CalibrationWordSurvives) {
    TestChip c;
    c.family = 0x00;
    c.flashSizeK = 1;
    c.calWordMode = 1;
    Line line;
    line.Exchange(ChipCmd(0x93, 3, c));
    EXPECT_EQ(line.Exchange(ChipCmd(0x93, 5, c))[10], 6);
    line.Exchange(ChipCmd(0x95, 0, c, Bytes(4096, 0x00)));
    const Bytes back = Data(line.Exchange(ChipCmd(0x9B, 0, c, Bytes(32))));
    EXPECT_EQ(back[2045], 0x00);
    EXPECT_EQ(Get16(back, 2046), 0x3480);
    EXPECT_EQ(back[2048], 0xFF);
    line.Exchange(ChipCmd(0x93, 3, c));
    EXPECT_EQ(Get16(Data(line.Exchange(ChipCmd(0x9B, 0, c, Bytes(32)))), 2046), 0x3480);
    EXPECT_EQ(line.Exchange(ChipCmd(0x93, 5, c))[10], 6);
}

// Only baseline and mid-range chips keep a calibration word: the PIC18 families whose block
// carries calibration mode 1 (0x81, 0x86) store their last program word as programmed, and
// the blank check counts it.
TEST(UnitChip, CalibrationWordOnlyBelowPic18) {
    const struct {
        uint8_t family;
        uint8_t mode;
        int calibration;  // the last word after programming zeros; -1: the chip has none
    } cases[] = {
        {0x00, 1, 0x3480}, {0x16, 4, 0x0C70}, {0x18, 4, 0x0C70}, {0x00, 0, -1},
        {0x86, 1, -1},     {0x81, 1, -1},     {0x86, 4, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(Format("family 0x%0.2x mode %d", k.family, k.mode));
        TestChip c;
        c.family = k.family;
        c.flashSizeK = 1;
        c.calWordMode = k.mode;
        Line line;
        line.Exchange(ChipCmd(0x93, 3, c));
        EXPECT_EQ(line.unit.Chip().HasCalibration(), k.calibration >= 0);
        line.Exchange(ChipCmd(0x95, 0, c, Bytes(4096, 0x00)));
        const Bytes back = Data(line.Exchange(ChipCmd(0x9B, 0, c, Bytes(32))));
        EXPECT_EQ(Get16(back, 2046), k.calibration >= 0 ? k.calibration : 0);
        line.Exchange(ChipCmd(0x93, 3, c));
        // Erased, a chip without a calibration word is blank throughout.
        EXPECT_EQ(Get16(Data(line.Exchange(ChipCmd(0x9B, 0, c, Bytes(32)))), 2046),
                  k.calibration >= 0 ? k.calibration : 0xFFFF);
        EXPECT_EQ(line.Exchange(ChipCmd(0x93, 5, c))[10], 6);
    }
}

TEST(UnitChip, EepDataWriteAndRead) {
    TestChip c;
    c.eepDataCount = 256;
    Line line;
    const Bytes data = RandomBlock(30);
    line.Exchange(ChipCmd(0x99, 0x8000, c, data));
    Bytes r = Data(line.Exchange(ChipCmd(0x9D, 0, c, Bytes(32))));
    EXPECT_EQ(r, Bytes(data.begin(), data.begin() + 256));
    EXPECT_EQ(line.Exchange(ChipCmd(0x93, 5, c))[11], 21);
    // Only the named count is written.
    EXPECT_EQ(line.unit.Chip().Eep()[256], 0xFF);

    TestChip wide = c;  // one EEP byte in every second reply byte
    wide.family = 0x16;
    Line l2;
    l2.Exchange(ChipCmd(0x99, 0x8000, wide, data));
    r = Data(l2.Exchange(ChipCmd(0x9D, 0, wide, Bytes(32))));
    ASSERT_EQ(r.size(), 512u);
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(r[2 * k], data[k]) << k;

    // A single EEP byte still comes back as data, not as a one-byte status reply.
    TestChip one = c;
    one.eepDataCount = 1;
    const Bytes single = l2.Exchange(ChipCmd(0x9D, 0, one, Bytes(32)));
    EXPECT_EQ(Get16(single, 6), 2);
}

TEST(UnitChip, AuxiliaryFlashBlocks) {
    TestChip c;
    c.family = 0xE8;
    c.flashSizeK = 64;
    c.chipOptions = 0x01;
    Line line;
    const Bytes a = RandomBlock(40);
    line.Exchange(ChipCmd(0x99, 28, c, a));
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9D, 28, c, Bytes(32)))), a);
    EXPECT_EQ(line.unit.Chip().Aux().size(), 0x8000u);
    EXPECT_EQ(StatusOf(line.Exchange(ChipCmd(0x93, 5, c))), 21);
    // The main flash is untouched by auxiliary writes.
    EXPECT_EQ(Data(line.Exchange(ChipCmd(0x9B, 28, c, Bytes(32)))), Bytes(4096, 0xFF));
}

// After a configuration write, the configuration read answers with the words, IDs and device
// ID where the host's reader of each family takes them from.
TEST(UnitConfigMemory, ReadBackLayoutsByFamily) {
    struct Case {
        const char* name;
        uint8_t family;
        uint8_t chipOptions;
        size_t idAt;                                // where the ID bytes appear (0: not shown)
        std::vector<std::pair<size_t, int>> words;  // reply offset, word index
        size_t devIdAt;                             // 0: not shown
    };
    auto seq = [](size_t from, size_t step, int first, int count) {
        std::vector<std::pair<size_t, int>> v;
        v.reserve(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k)
            v.emplace_back(from + step * k, first + k);
        return v;
    };
    std::vector<std::pair<size_t, int>> b0 = seq(12, 2, 0, 7);
    b0.emplace_back(28, 7);
    std::vector<std::pair<size_t, int>> a8 = {{12, 0}};
    for (auto w : seq(16, 2, 1, 7))
        a8.push_back(w);
    const Case cases[] = {
        {"PIC16", 0x20, 0x01, 8, seq(22, 2, 0, 8), 20},
        {"PIC18", 0x83, 0x01, 8, seq(22, 2, 0, 8), 20},
        {"PIC18 extended map", 0x83, 0x09, 8, seq(24, 2, 0, 8), 0},
        {"PIC24FJ", 0xA5, 0x01, 0, seq(12, 2, 0, 8), 8},
        {"PIC24 0xA4", 0xA4, 0x01, 0, seq(12, 2, 0, 4), 0},
        {"PIC24 0xA8", 0xA8, 0x01, 0, a8, 8},
        {"dsPIC30F", 0xB0, 0x01, 0, b0, 8},
        {"PIC24H", 0xC0, 0x01, 0, seq(12, 2, 0, 8), 8},
        {"PIC24E", 0xE0, 0x01, 0, seq(12, 2, 0, 8), 8},
        {"dsPIC33EP GS", 0xE4, 0x01, 0, seq(12, 2, 0, 12), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestChip c;
        c.family = k.family;
        c.chipOptions = k.chipOptions;
        c.flashSizeK = 16;
        c.cfgWordCount = 8;
        for (int i = 0; i < 8; ++i)
            c.cfgWords[i] = static_cast<uint16_t>(0x1100 * (i + 1) + i);
        c.idField = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
        Bytes extra(192, 0);
        for (int i = 0; i < 16; ++i)
            extra[32 + i] = static_cast<uint8_t>(0xA0 + i);  // ID bytes 0..15
        Line line;
        ASSERT_EQ(StatusOf(line.Exchange(ChipCmd(0x93, 0x35, c, extra))), 6);
        const Bytes r = line.Exchange(ChipCmd(0x93, 0x33, c, Bytes(32)));
        ASSERT_EQ(r.size(), 274u);
        for (auto [at, idx] : k.words) {
            const uint16_t want = idx < 8 ? c.cfgWords[idx]
                                          : Get16(Bytes(c.idField.begin(), c.idField.end()),
                                                  2 * static_cast<size_t>(idx - 8));
            EXPECT_EQ(Get16(r, at), want) << "offset " << at;
        }
        if (k.devIdAt) {
            EXPECT_EQ(Get16(r, k.devIdAt), 0x1234);
        }
        if (k.idAt) {
            const bool pic18 = k.family >= 0x80;
            const size_t n = k.chipOptions & 0x08 ? 16 : 8;
            for (size_t i = 0; i < n; ++i)
                EXPECT_EQ(r[k.idAt + i], pic18 ? 0xA0 + i : c.idField[i]) << i;
        }
    }
}

TEST(UnitConfigMemory, RawAreaFamilies) {
    Bytes area(256);
    for (int i = 0; i < 256; ++i)
        area[i] = static_cast<uint8_t>(255 - i);
    // PIC32: configuration byte x at reply byte 16 + x, device ID at 8.
    TestChip p32;
    p32.family = 0xF2;
    p32.flashSizeK = 16;
    p32.chipId = 0x0B22;
    Line l1;
    l1.Exchange(ChipCmd(0x93, 0x35, p32, area));
    Bytes r = l1.Exchange(ChipCmd(0x93, 0x33, p32, Bytes(32)));
    EXPECT_EQ(Get16(r, 8), 0x0B22);
    EXPECT_EQ(Bytes(r.begin() + 16, r.begin() + 272), area);

    // PIC18 Q-series: 32 ID bytes, then CONFIG1..11.
    TestChip q;
    q.family = 0x90;
    Bytes ids(32);
    for (int i = 0; i < 32; ++i)
        ids[i] = static_cast<uint8_t>(i + 1);
    Bytes payload = ids;
    payload.insert(payload.end(), area.begin(), area.end());
    Line l2;
    EXPECT_EQ(StatusOf(l2.Exchange(ChipCmd(0x93, 0x35, q, payload))), 6);
    r = l2.Exchange(ChipCmd(0x93, 0x33, q, Bytes(32)));
    EXPECT_EQ(Bytes(r.begin() + 8, r.begin() + 40), ids);
    EXPECT_EQ(Bytes(r.begin() + 40, r.begin() + 51), Bytes(area.begin(), area.begin() + 11));
    // A configured chip is no longer blank.
    EXPECT_EQ(StatusOf(l1.Exchange(ChipCmd(0x93, 5, p32))), 21);
    l1.Exchange(ChipCmd(0x93, 3, p32));
    EXPECT_EQ(StatusOf(l1.Exchange(ChipCmd(0x93, 5, p32))), 6);
}

// Chips that keep their configuration words in the last flash page show, on a configuration
// read, what programming put there.
TEST(UnitConfigMemory, WordsInFlashComeFromTheProgrammedImage) {
    TestChip c;
    c.family = 0xA6;
    c.flashSizeK = 64;  // last page from image byte 2 * 0xFF00
    c.chipOptions = 0x41;
    Line line;
    const uint32_t base = 2 * 0xFF00;
    Bytes img(4096, 0xFF);
    const uint32_t blockStart = base & ~0xFFFu;
    const uint32_t at[9] = {0, 32, 40, 48, 56, 64, 72, 80, 88};
    for (int k = 0; k < 9; ++k)
        Put16(img, base - blockStart + at[k], static_cast<uint16_t>(0xA000 + k));
    line.Exchange(ChipCmd(0x95, static_cast<uint16_t>(blockStart / 1024), c, img));
    const Bytes r = line.Exchange(ChipCmd(0x93, 0x33, c, Bytes(32)));
    EXPECT_EQ(Get16(r, 12), 0xA000);
    for (int k = 1; k < 9; ++k)
        EXPECT_EQ(Get16(r, 28 + 4 * (k - 1)), 0xA000 + k) << k;
    EXPECT_EQ(Get16(r, 264), 0xFFFF);

    // Family 0xE1: the last 256 bytes of flash, word for word.
    TestChip e1;
    e1.family = 0xE1;
    e1.flashSizeK = 16;
    e1.chipOptions = 0x41;
    e1.cfgWordCount = 8;
    for (int i = 0; i < 8; ++i)
        e1.cfgWords[i] = static_cast<uint16_t>(0xB000 + i);
    Line l2;
    l2.Exchange(ChipCmd(0x93, 0x35, e1, Bytes(192)));
    const Bytes r2 = l2.Exchange(ChipCmd(0x93, 0x33, e1, Bytes(32)));
    EXPECT_EQ(Get16(r2, 8), 0xB000);
    EXPECT_EQ(Get16(r2, 40), 0xB001);
    EXPECT_EQ(Get16(r2, 48), 0xB002);
    EXPECT_EQ(Get16(r2, 88), 0xB007);
    const Bytes tail = Data(l2.Exchange(ChipCmd(0x9B, 28, e1, Bytes(32))));
    EXPECT_EQ(Get16(tail, 4096 - 256), 0xB000);
    EXPECT_EQ(Get16(tail, 4096 - 256 + 32), 0xB001);
}

// The blank-check reply of the PIC10/12/16/18 families carries the IDs and the first two
// configuration words, erased or not.
TEST(UnitConfigMemory, BlankCheckShowsIdsAndWords) {
    TestChip c;
    c.family = 0x38;
    c.cfgWordCount = 1;
    Line line;
    Bytes r = line.Exchange(ChipCmd(0x93, 5, c));
    for (size_t at : {12, 14, 16, 18})
        EXPECT_EQ(r[at], 0xFF);
    EXPECT_EQ(Get16(r, 26), 0x0FFF);
    c.cfgWords[0] = 0x0FEA;
    c.idField = {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00};
    line.Exchange(ChipCmd(0x93, 0x35, c, Bytes(192)));
    r = line.Exchange(ChipCmd(0x93, 5, c));
    EXPECT_EQ(r[10], 6);
    EXPECT_EQ(r[12], 0x01);
    EXPECT_EQ(r[18], 0x04);
    EXPECT_EQ(Get16(r, 26), 0x0FEA);
    TestChip mid;
    mid.family = 0x20;
    Line l2;
    r = l2.Exchange(ChipCmd(0x93, 5, mid));
    EXPECT_EQ(Get16(r, 26), 0x3FFF);
    EXPECT_EQ(Get16(r, 28), 0x3FFF);
}

}  // namespace
}  // namespace kalmen::unitsim::test
