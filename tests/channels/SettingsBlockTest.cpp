// Settings block and the masked settings packet of a download.
#include "channels/SettingsBlock.h"

#include <gtest/gtest.h>

#include <string>

#include "ChannelTestUtil.h"

namespace kalmen {
namespace {

using chantest::Bench;
using chantest::Bytes;
using chantest::Le16;
using chantest::ScriptedRandom;
using chantest::Unframe;

uint32_t Le32(const Bytes& b, size_t at) {
    return Le16(b, at) | (uint32_t{Le16(b, at + 2)} << 16);
}

void SetSettings(State& s, uint8_t family) {
    s.ChipFamily = family;
    s.ChipType = 3;
    s.ChipOptions = 0x09;
    s.SnMode = 15;
    s.SnSize = 4;
    s.SnStep = 0x0102;
    s.SnAddr = 0x00001FF0;
    s.SnValue = 0xA1B2C3D4;
    s.MainSum32 = 0x12345678;
    s.FileChecksum = 0x9ABCDEF0;
    s.CountLimitOn = 15;
    s.OpOptions = 0x8B;
    s.CountLimit = -1;
    s.ShutTime = 0x0203;
    for (size_t i = 0; i < 8; ++i) {
        s.CfgWords2[i] = static_cast<uint16_t>(0x2100 + i);
        s.CfgMask[i] = static_cast<uint16_t>(0x4200 + i);
    }
    for (size_t i = 0; i < s.IdBytes.size(); ++i)
        s.IdBytes[i] = static_cast<uint8_t>(0x60 + i);
    for (size_t i = 0; i < s.CfgArea.size(); ++i)
        s.CfgArea[i] = static_cast<uint8_t>(255 - i);
    s.ChipName = "PIC16F1516";
    s.DataFileName = "blink.hex";
    for (uint64_t a = 0; a < 2048; ++a)
        s.EEPImage.set(a, static_cast<uint8_t>(a * 5 + 1));
}

Bytes Block(const State& s, int n = 1) {
    return Bytes(s.Device(n).TxPkt.begin() + 8, s.Device(n).TxPkt.begin() + 8 + 512);
}

TEST(SettingsBlock, Layout) {
    Bench b;
    SetSettings(b.s, 0x00);
    std::fill(b.s.Dev[0].TxPkt.begin(), b.s.Dev[0].TxPkt.end(), 0xEE);
    ScriptedRandom rnd({0x10, 0x20, 0x30, 0x40});
    BuildSettingsBlock(b.s, rnd);
    const Bytes k = Block(b.s);
    EXPECT_EQ(Bytes(k.begin(), k.begin() + 4), (Bytes{'C', 'Q', 'R', 'V'}));
    EXPECT_EQ(k[4 + 3], 9);  // chip parameter block from 4
    EXPECT_EQ(k[4 + 5], 3);
    EXPECT_EQ(k[4 + 6], 0x10);
    EXPECT_EQ(k[4 + 34], 0x09);
    EXPECT_EQ(k[68], 15);
    EXPECT_EQ(k[69], 4);
    EXPECT_EQ(Le16(k, 70), 0x0102);
    EXPECT_EQ(Le32(k, 72), 0x00001FF0u);
    EXPECT_EQ(Le32(k, 76), 0xA1B2C3D4u);
    EXPECT_EQ(Le16(k, 80), 0x5678);
    EXPECT_EQ(Le16(k, 82), 0xDEF0);
    EXPECT_EQ(k[84], 15);
    EXPECT_EQ(k[85], 0x8B);
    EXPECT_EQ(Le32(k, 86), 0xFFFFFFFFu);
    EXPECT_EQ(Le16(k, 90), 0x0203);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Le16(k, 92 + 2 * i), 0x2100 + i);
        EXPECT_EQ(Le16(k, 108 + 2 * i), 0x4200 + i);
    }
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(k[124 + i], 0x60 + i);
    EXPECT_EQ(Bytes(k.begin() + 140, k.begin() + 144), Bytes(4, 0xEE));  // not written
    for (size_t i = 0; i < 96; ++i)
        EXPECT_EQ(k[144 + i], 255 - i);
    EXPECT_EQ(std::string(k.begin() + 240, k.begin() + 256),
              std::string("PIC16F1516\0\0\0\0\0\0", 16));
    EXPECT_EQ(std::string(k.begin() + 256, k.begin() + 265), "blink.hex");
    EXPECT_EQ(Bytes(k.begin() + 265, k.begin() + 304), Bytes(39, 0));
    for (size_t i = 0; i < 204; ++i)  // CfgArea 52..255: 52..95 appear twice
        EXPECT_EQ(k[304 + i], 255 - (52 + i));
    EXPECT_EQ(Le16(k, 508), PktCrc16(k, 0, 507));
    uint16_t sum = 0;
    for (size_t i = 0; i < 510; ++i)
        sum = static_cast<uint16_t>(sum + k[i]);
    EXPECT_EQ(Le16(k, 510), sum);
    EXPECT_EQ(Le16(k, 510), static_cast<uint16_t>(0x10000 - PktSumNeg(k, 0, 509)));
}

TEST(SettingsBlock, FamilyAreaOf0x90) {
    Bench b;
    SetSettings(b.s, 0x90);
    ScriptedRandom rnd({1});
    BuildSettingsBlock(b.s, rnd);
    const Bytes k = Block(b.s);
    for (size_t i = 0; i < 32; ++i)
        EXPECT_EQ(k[304 + i], 0x60 + i);
    for (size_t i = 0; i < 172; ++i)
        EXPECT_EQ(k[336 + i], 255 - i);
}

TEST(SettingsBlock, TextFields) {
    struct Case {
        std::string chip, file;
        std::string chipField;  // 16 bytes
        std::string fileField;  // 48 bytes
    } const cases[] = {
        {"", "", std::string("?") + std::string(15, '\0'),
         std::string("?") + std::string(47, '\0')},
        {"PIC18F26K42-ABCD", "x.hex", "PIC18F26K42-ABCD", "x.hex" + std::string(43, '\0')},
        {"PIC18F26K42-ABCDE", std::string(60, 'f'), "PIC18F26K42-ABCD", std::string(48, 'f')},
    };
    for (const Case& c : cases) {
        Bench b;
        SetSettings(b.s, 0x00);
        b.s.ChipName = c.chip;
        b.s.DataFileName = c.file;
        ScriptedRandom rnd({1});
        BuildSettingsBlock(b.s, rnd);
        const Bytes k = Block(b.s);
        EXPECT_EQ(std::string(k.begin() + 240, k.begin() + 256), c.chipField) << c.chip;
        EXPECT_EQ(std::string(k.begin() + 256, k.begin() + 304), c.fileField) << c.file;
        EXPECT_EQ(k[304], 255 - 52);  // the family area is not disturbed by a long name
    }
}

// Undoes the mask of a settings packet in place.
void Unmask(Bytes& p, MaskKeys keys) {
    const uint16_t param = Le16(p, 1);
    const uint8_t m0 = MaskByte0(param, keys), m1 = MaskByte1(param, keys);
    for (size_t i = 8; i <= 2055; ++i)
        p[i] ^= (i % 2 == 0) ? m0 : m1;
}

TEST(SettingsPacket, MaskedLayoutUnmasksToTheBlock) {
    const MaskKeys keys{0x3C, 0xA5};
    Bench b;
    SetSettings(b.s, 0x00);
    ScriptedRandom rnd({0x10, 0x20, 0x30, 0x40});
    ASSERT_TRUE(SendSettingsBlock(b.s, rnd, 2, 0x53, 0x1234, keys));
    Bytes p = Unframe(b.Sent(2));
    ASSERT_EQ(p.size(), 2058u);
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 8), (Bytes{0x53, 0x34, 0x12, 9, 0x00, 3, 0x00, 0x08}));
    EXPECT_EQ(Le16(p, 2056), PktCrc16(p, 0, 2055));  // over the masked bytes
    // Masked with m0 = (0x34 ^ 0x3C) | 0x80 = 0x88 at even and m1 = (0x12 ^ 0xA5) | 0x80 = 0xB7
    // at odd offsets.
    EXPECT_EQ(p[8], 'C' ^ 0x88);
    EXPECT_EQ(p[9], 'Q' ^ 0xB7);
    Unmask(p, keys);

    Bench ref;
    SetSettings(ref.s, 0x00);
    ScriptedRandom rnd2({0x10, 0x20, 0x30, 0x40});
    BuildSettingsBlock(ref.s, rnd2);
    const Bytes block = Block(ref.s);
    const Bytes first(p.begin() + 8, p.begin() + 520), second(p.begin() + 520, p.begin() + 1032);
    EXPECT_EQ(first, block);
    EXPECT_EQ(second, block);
    EXPECT_EQ(Le16(second, 508), PktCrc16(second, 0, 507));
    for (size_t i = 0; i < 1024; ++i)
        ASSERT_EQ(p[1032 + i], static_cast<uint8_t>(i * 5 + 1)) << i;
}

TEST(SettingsPacket, TwoDownloadsDifferButCarryTheSameSettings) {
    const MaskKeys keys = CurrentMaskKeys();
    Bench b;
    SetSettings(b.s, 0x00);
    ScriptedRandom r1({0x11, 0x22, 0x33, 0x44}), r2({0x55, 0x66, 0x77, 0x88});
    SendSettingsBlock(b.s, r1, 1, 0x53, 0x0001);
    Bytes a = Unframe(b.Sent(1));
    SendSettingsBlock(b.s, r2, 1, 0x53, 0xFFFE);
    Bytes c = Unframe(b.Sent(1));
    ASSERT_EQ(a.size(), 2058u);
    ASSERT_EQ(c.size(), 2058u);
    EXPECT_NE(a, c);
    Unmask(a, keys);
    Unmask(c, keys);
    // Only the random filler bytes of the chip parameter blocks, the unwritten bytes 140..143
    // and the check words differ.
    for (size_t i = 8; i < 2056; ++i) {
        const size_t k = (i - 8) % 512;
        const bool filler = i < 1032 && (k == 10 || k == 14 || k == 16 || k == 17 ||
                                         (k >= 140 && k < 144) || k >= 508);
        if (!filler) {
            ASSERT_EQ(a[i], c[i]) << i;
        }
    }
}

TEST(SettingsPacket, MaskBytesAlwaysCarryBit7) {
    for (uint32_t param : {0x0000u, 0x7F7Fu, 0xFFFEu}) {
        for (MaskKeys keys : {MaskKeys{0, 0}, MaskKeys{0x7F, 0x7F}, MaskKeys{}}) {
            Bench b;
            SetSettings(b.s, 0x00);
            b.s.EEPImage.fill(0, 1024, 0x00);
            ScriptedRandom rnd({1});
            SendSettingsBlock(b.s, rnd, 1, 0x53, static_cast<uint16_t>(param), keys);
            const Bytes p = Unframe(b.Sent(1));
            ASSERT_EQ(p.size(), 2058u);
            // Erased-to-zero EEP bytes show the mask bytes themselves.
            EXPECT_TRUE(p[1032] & 0x80);
            EXPECT_TRUE(p[1033] & 0x80);
        }
    }
}

}  // namespace
}  // namespace kalmen
