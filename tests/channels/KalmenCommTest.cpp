// Command packets: the chip parameter block and every builder's layout, byte for byte.
#include "channels/KalmenComm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ChannelTestUtil.h"
#include "channels/P32xProgExcut.h"

namespace kalmen {
namespace {

using chantest::Bench;
using chantest::Bytes;
using chantest::Le16;
using chantest::ScriptedRandom;
using chantest::Unframe;

// Distinct values in every field the chip parameter block carries.
void SetParamFields(State& s, uint8_t family) {
    s.PartitionOpt = 0x0F;
    s.FlashSize256 = 0x02;
    s.ChipOptions3 = 0x33;
    s.ChipFamily = family;
    s.ChipType = 0x05;
    s.AutoDetect = 15;
    s.LatchSize = 0x20;
    s.CalWordMode = 0x01;
    s.RowWords = 0x0180;
    s.ChipParamB = 0xA6;
    s.ChipParamA = 0xA8;
    s.FlashSizeK = 0x1234;
    s.EepDataCount = 0x0100;
    s.CfgWords = {0x3FE4, 0x3EFF, 0x1122, 0x3344, 0x5566, 0x7788, 0x99AA, 0xBBCC};
    s.UserId = {0x01, 0x02, 0x03, 0x04};
    s.UserIdHi = {0x81, 0x82, 0x83, 0x84};
    s.CfgWordsExt = {0xA1A2, 0xB1B2, 0xC1C2, 0xD1D2};
    for (size_t i = 0; i < s.IdBytes.size(); ++i)
        s.IdBytes[i] = static_cast<uint8_t>(0xF0 + i);
    s.FamilyClass = 0x00;
    s.ChipOptions2 = 0x04;
    s.ChipOptions = 0x09;
    s.CfgWordCount = 2;
    s.MainCrc = 0xC1C2;
    s.MainSum = 0xD1D2;
    s.EepCrc = 0xE1E2;
    s.EepSum = 0xF1F2;
    s.ChipInTime = 16;
    s.PowerUpTime = 5;
    s.ChipOffTime = 17;
    s.ChipOptions5 = 0x55;
    s.ChipID = 0x2A60;
    s.ChipOptions4 = 8;
    s.ChipOptions6 = 0x66;
    for (size_t i = 0; i < 8; ++i) {
        s.CfgWords2[i] = static_cast<uint16_t>(0x2000 + i);
        s.CfgMask[i] = static_cast<uint16_t>(0x4000 + i);
    }
    for (size_t i = 0; i < s.CfgArea.size(); ++i)
        s.CfgArea[i] = static_cast<uint8_t>(i ^ 0x5A);
}

uint8_t MainPattern(uint64_t a) {
    return static_cast<uint8_t>(a * 7 + (a >> 8));
}
uint8_t BootPattern(uint64_t a) {
    return static_cast<uint8_t>(a * 13 + 1);
}
uint8_t EepPattern(uint64_t a) {
    return static_cast<uint8_t>(a * 3 + 0x40);
}

void FillImages(State& s) {
    for (uint64_t a = 0; a < s.MainImage.size(); ++a)
        s.MainImage.set(a, MainPattern(a));
    for (uint64_t a = 0; a < s.BootImage.size(); ++a)
        s.BootImage.set(a, BootPattern(a));
    for (uint64_t a = 0; a < s.EEPImage.size(); ++a)
        s.EEPImage.set(a, EepPattern(a));
}

Bytes Slice(const Bytes& b, size_t from, size_t len) {
    return Bytes(b.begin() + from, b.begin() + from + len);
}

TEST(ChipParamBlock, LayoutByteForByte) {
    Bench b;
    SetParamFields(b.s, 0x00);
    ScriptedRandom rnd({0x10, 0x20, 0x30, 0x40});
    FillChipParamBlock(b.s, rnd, 2);
    const Bytes expected = {
        0x0F, 0x02, 0x33, 0x09, 0x00, 0x05, 0x10, 0x0F,  // 0..7
        0x20, 0x01, 0x20, 0x00, 0x30, 0x40, 0xA6, 0xA8,  // 8..15
        0x34, 0x12, 0x00, 0x01, 0xAA, 0x99, 0xCC, 0xBB,  // 16..23
        0x01, 0x81, 0x02, 0x82, 0x03, 0x83, 0x04, 0x84,  // 24..31 identity field
        0x00, 0x04, 0x09, 0x02,                          // 32..35
        0xE4, 0x3F, 0xFF, 0x3E, 0x22, 0x11, 0x44, 0x33, 0x66, 0x55, 0x88, 0x77,  // 36..47
        0xC2, 0xC1, 0xD2, 0xD1, 0xE2, 0xE1, 0xF2, 0xF1,                          // 48..55
        0x10, 0x05, 0x11, 0x55, 0x60, 0x2A, 0x08, 0x66,                          // 56..63
    };
    EXPECT_EQ(Slice(b.s.Dev[1].TxPkt, 8, 64), expected);
    EXPECT_EQ(b.s.Dev[0].TxPkt, Bytes(kPktBufSize, 0));  // other channels untouched
}

TEST(ChipParamBlock, IdentityFieldAndRowBytesByFamily) {
    struct Case {
        uint8_t family;
        Bytes id;  // block bytes 24..31
        uint8_t b8, b9;
    } const cases[] = {
        {0x00, {0x01, 0x81, 0x02, 0x82, 0x03, 0x83, 0x04, 0x84}, 0x20, 0x01},
        {0x3A, {0x81, 0x3F, 0x82, 0x3F, 0x83, 0x3F, 0x84, 0x3F}, 0x20, 0x01},
        {0x10, {0x01, 0x0F, 0x02, 0x0F, 0x03, 0x0F, 0x04, 0x0F}, 0x20, 0x01},
        {0x18, {0x01, 0x0F, 0x02, 0x0F, 0x03, 0x0F, 0x04, 0x0F}, 0x20, 0x01},
        {0x80, {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7}, 0x20, 0x01},
        {0x8F, {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7}, 0x20, 0x01},
        {0x90, {0x01, 0x81, 0x02, 0x82, 0x03, 0x83, 0x04, 0x84}, 0x20, 0x01},
        {0xE4, {0xA2, 0xA1, 0xB2, 0xB1, 0xC2, 0xC1, 0xD2, 0xD1}, 0x20, 0x01},
        {0xF2, {0x01, 0x81, 0x02, 0x82, 0x03, 0x83, 0x04, 0x84}, 0x80, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << int{c.family});
        Bench b;
        SetParamFields(b.s, c.family);
        ScriptedRandom rnd({7});
        FillChipParamBlock(b.s, rnd, 1);
        const Bytes& p = b.s.Dev[0].TxPkt;
        EXPECT_EQ(Slice(p, 8 + 24, 8), c.id);
        EXPECT_EQ(p[8 + 8], c.b8);
        EXPECT_EQ(p[8 + 9], c.b9);
        EXPECT_EQ(p[8 + 4], c.family);
    }
}

TEST(ChipParamBlock, RandomBytesStayInTheirRanges) {
    Bench b;
    SetParamFields(b.s, 0);
    ScriptedRandom rnd({0xFF});
    FillChipParamBlock(b.s, rnd, 1);
    const Bytes& p = b.s.Dev[0].TxPkt;
    EXPECT_EQ(p[8 + 6], 0);      // 0..254: 255 wraps to 0
    EXPECT_EQ(p[8 + 10], 0xFF);  // 0..255
    EXPECT_EQ(p[8 + 12], 0);
    EXPECT_EQ(p[8 + 13], 0);
}

// A builder run and what its packet must hold beyond the common frame checks.
struct PacketCase {
    const char* name;
    uint8_t family;
    uint16_t rowWords;
    std::function<void(State&)> setup;
    std::function<bool(State&, IRandom&, int)> send;
    uint8_t code;
    uint16_t param;
    size_t payloadLen;
    std::function<void(const State&, const Bytes&)> check;
};

size_t Exec(ProgExecKind k) {
    return ProgExecFieldLen(ProgExec(k).count);
}

// The executive field at `at`: W, then the table's data.
void ExpectExec(const Bytes& p, size_t at, ProgExecKind k) {
    const ProgExecTable& t = ProgExec(k);
    EXPECT_EQ(Le16(p, at), t.count);
    EXPECT_EQ(Slice(p, at + 2, t.data.size()), Bytes(t.data.begin(), t.data.end()));
}

void ExpectCfgWordArea(const Bytes& p, size_t at) {
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Le16(p, at + 2 * i), 0x2000 + i);
        EXPECT_EQ(Le16(p, at + 16 + 2 * i), 0x4000 + i);
    }
}

void ExpectImage(const Bytes& p, size_t at, size_t len, uint8_t (*pattern)(uint64_t),
                 uint64_t from) {
    for (size_t i = 0; i < len; ++i)
        ASSERT_EQ(p[at + i], pattern(from + i)) << "packet offset " << at + i;
}

void ExpectUntouched(const Bytes& p, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        ASSERT_EQ(p[i], 0xEE) << "offset " << i;
}

TEST(CommandPackets, EveryLayout) {
    using K = ProgExecKind;
    const PacketCase cases[] = {
        {"PIC16 blank check", 0x00, 0, nullptr,
         [](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x93, 5); }, 0x93, 5, 96,
         [](const State&, const Bytes& p) {
             EXPECT_EQ(p.size(), 106u);
             ExpectCfgWordArea(p, 72);
         }},
        {"PIC18 erase", 0x85, 0, nullptr,
         [](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x93, 3); }, 0x93, 3, 96,
         nullptr},
        {"PIC32MX small rows blank check", 0xF2, 32, nullptr,
         [](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x93, 5); }, 0x93, 5,
         96 + 1702,
         [](const State&, const Bytes& p) {
             ExpectCfgWordArea(p, 72);
             ExpectExec(p, 104, K::MxSmallRow);
         }},
        {"PIC32MX large rows verify block 0", 0xF2, 128, nullptr,
         [](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x9B, 0); }, 0x9B, 0,
         96 + Exec(K::MxLargeRow),
         [](const State&, const Bytes& p) { ExpectExec(p, 104, K::MxLargeRow); }},
        {"PIC32MZ verify later block", 0xF4, 0, [](State& s) { s.Dev[0].ChanBlockKB = 4; },
         [](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x9B, 4); }, 0x9B, 4, 96,
         nullptr},
        {"PIC32MK boot read later block", 0xF0, 0, [](State& s) { s.Dev[0].ChanBlockKB = 8; },
         [](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x9C, 8); }, 0x9C, 8,
         96 + Exec(K::Mk), [](const State&, const Bytes& p) { ExpectExec(p, 104, K::Mk); }},
        {"PIC32MM EEP read", 0xF1, 0, [](State& s) { s.Dev[0].ChanBlockKB = 4; },
         [](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x9D, 4); }, 0x9D, 4,
         96 + Exec(K::Mm), [](const State&, const Bytes& p) { ExpectExec(p, 104, K::Mm); }},
        {"program block 8", 0x00, 0, [](State& s) { s.Dev[0].ChanP32Start = 1; },
         [](State& s, IRandom& r, int n) { return SendProgBlock(s, r, n, 0x95, 8); }, 0x95, 8, 4160,
         [](const State& s, const Bytes& p) {
             EXPECT_EQ(p.size(), 4170u);
             ExpectImage(p, 72, 4096, MainPattern, 8192);
             EXPECT_EQ(s.Dev[0].ChanP32Start, 0);
         }},
        {"EEP data, 256 bytes", 0x00, 0, [](State& s) { s.EepDataCount = 256; },
         [](State& s, IRandom& r, int n) { return SendEepBlock(s, r, n); }, 0x99, 0x8000, 4160,
         [](const State&, const Bytes& p) {
             ExpectImage(p, 72, 256, EepPattern, 0);
             ExpectUntouched(p, 72 + 256, 72 + 4096);
         }},
        {"EEP data, none", 0x00, 0, [](State& s) { s.EepDataCount = 0; },
         [](State& s, IRandom& r, int n) { return SendEepBlock(s, r, n); }, 0x99, 0x8000, 4160,
         [](const State&, const Bytes& p) { ExpectUntouched(p, 72, 72 + 4096); }},
        {"EEP data, more than a block", 0x00, 0, [](State& s) { s.EepDataCount = 6000; },
         [](State& s, IRandom& r, int n) { return SendEepBlock(s, r, n); }, 0x99, 0x8000, 4160,
         [](const State&, const Bytes& p) { ExpectImage(p, 72, 4096, EepPattern, 0); }},
        {"auxiliary flash block", 0xE8, 0,
         [](State& s) {
             s.EepBaseAddr = 0xE8005;
             s.Dev[0].ChanBlockKB = 4;
         },
         [](State& s, IRandom& r, int n) { return SendAuxBootBlock(s, r, n); }, 0x99, 4, 4160,
         [](const State&, const Bytes& p) {
             ExpectImage(p, 72, 4096, MainPattern, 0xE8000 + 4096);
         }},
        {"PIC32 boot flash block", 0xF2, 64, [](State& s) { s.Dev[0].ChanBlockKB = 12; },
         [](State& s, IRandom& r, int n) { return SendAuxBootBlock(s, r, n); }, 0x96, 12, 4160,
         [](const State&, const Bytes& p) { ExpectImage(p, 72, 4096, BootPattern, 12 * 1024); }},
        {"write configuration, family 0x90", 0x90, 0, nullptr,
         [](State& s, IRandom& r, int n) { return SendWriteConfig(s, r, n); }, 0x93, 0x35, 352,
         [](const State& s, const Bytes& p) {
             EXPECT_EQ(Slice(p, 72, 32), Bytes(s.IdBytes.begin(), s.IdBytes.begin() + 32));
             EXPECT_EQ(Slice(p, 104, 256), Bytes(s.CfgArea.begin(), s.CfgArea.end()));
         }},
        {"write configuration, PIC32MZ", 0xF4, 0, nullptr,
         [](State& s, IRandom& r, int n) { return SendWriteConfig(s, r, n); }, 0x93, 0x35,
         320 + Exec(K::Mz),
         [](const State& s, const Bytes& p) {
             EXPECT_EQ(Slice(p, 72, 256), Bytes(s.CfgArea.begin(), s.CfgArea.end()));
             ExpectExec(p, 328, K::Mz);
         }},
        {"write configuration, PIC16", 0x00, 0, nullptr,
         [](State& s, IRandom& r, int n) { return SendWriteConfig(s, r, n); }, 0x93, 0x35, 256,
         [](const State& s, const Bytes& p) {
             ExpectCfgWordArea(p, 72);
             EXPECT_EQ(Slice(p, 104, 16), Bytes(s.IdBytes.begin(), s.IdBytes.begin() + 16));
             ExpectUntouched(p, 120, 264);
         }},
        {"read configuration, PIC18", 0x88, 0, nullptr,
         [](State& s, IRandom& r, int n) { return SendReadConfig(s, r, n); }, 0x93, 0x33, 96,
         [](const State&, const Bytes& p) { ExpectUntouched(p, 72, 104); }},
        {"read configuration, PIC32MX", 0xF2, 16, nullptr,
         [](State& s, IRandom& r, int n) { return SendReadConfig(s, r, n); }, 0x93, 0x33,
         96 + Exec(K::MxSmallRow),
         [](const State&, const Bytes& p) {
             ExpectUntouched(p, 72, 104);
             ExpectExec(p, 104, K::MxSmallRow);
         }},
        {"download block", 0x00, 0, nullptr,
         [](State& s, IRandom&, int n) { return SendDownloadBlock(s, n, 0x55, 12); }, 0x55, 12,
         4096,
         [](const State&, const Bytes& p) {
             EXPECT_EQ(p.size(), 4106u);
             ExpectImage(p, 8, 4096, MainPattern, 12 * 1024);
         }},
        {"download auxiliary block", 0xE8, 0, nullptr,
         [](State& s, IRandom&, int n) { return SendDownloadAuxBlock(s, n, 0x55, 8, 0xE8003); },
         0x55, 8 + (0xE8003 >> 10), 4096,
         [](const State&, const Bytes& p) {
             ExpectImage(p, 8, 4096, MainPattern, 0xE8000 + 8192);
         }},
        {"download boot block", 0xF2, 64, [](State& s) { s.MainFlashKB = 512; },
         [](State& s, IRandom&, int n) { return SendDownloadBootBlock(s, n, 4); }, 0x55, 516, 4096,
         [](const State&, const Bytes& p) { ExpectImage(p, 8, 4096, BootPattern, 4096); }},
        {"executive, PIC32MK", 0xF0, 0, nullptr,
         [](State& s, IRandom&, int n) { return SendProgExec(s, n); }, 0xAD, 0, Exec(K::Mk),
         [](const State&, const Bytes& p) { ExpectExec(p, 8, K::Mk); }},
        {"executive, unlisted PIC32 family", 0xF3, 0, nullptr,
         [](State& s, IRandom&, int n) { return SendProgExec(s, n); }, 0xAD, 0, Exec(K::Mz),
         [](const State&, const Bytes& p) { ExpectExec(p, 8, K::Mz); }},
        {"PIC32 programming start", 0xF1, 0, nullptr,
         [](State& s, IRandom& r, int n) { return SendP32ProgStart(s, r, n); }, 0x94, 0,
         64 + Exec(K::Mm), [](const State&, const Bytes& p) { ExpectExec(p, 72, K::Mm); }},
    };
    for (const PacketCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        SetParamFields(b.s, c.family);
        b.s.RowWords = c.rowWords;
        FillImages(b.s);
        std::fill(b.s.Dev[0].TxPkt.begin(), b.s.Dev[0].TxPkt.end(), 0xEE);
        if (c.setup) c.setup(b.s);
        ScriptedRandom rnd({0x10, 0x20, 0x30, 0x40});
        ASSERT_TRUE(c.send(b.s, rnd, 1));
        const Bytes p = Unframe(b.Sent(1));
        ASSERT_EQ(p.size(), 10 + c.payloadLen);
        EXPECT_EQ(p[0], c.code);
        EXPECT_EQ(Le16(p, 1), c.param);
        EXPECT_EQ(p[3], 9);
        EXPECT_EQ(p[4], c.family);
        EXPECT_EQ(p[5], 0x05);
        EXPECT_EQ(Le16(p, 6), c.payloadLen);
        EXPECT_EQ(Le16(p, 8 + c.payloadLen),
                  PktCrc16(p, 0, static_cast<uint32_t>(7 + c.payloadLen)));
        // What went over the line is the packet the channel built.
        EXPECT_EQ(p, Slice(b.s.Dev[0].TxPkt, 0, p.size()));
        if (c.code != 0x55 && c.code != 0xAD) {  // these carry no chip parameter block
            EXPECT_EQ(p[8 + 3], 9);
            EXPECT_EQ(p[8 + 4], c.family);
            EXPECT_EQ(p[8 + 6], 0x10);
        }
        if (c.check) c.check(b.s, p);
    }
}

TEST(CommandPackets, ResetProgrammerPacket) {
    Bench b;
    SetParamFields(b.s, 0x00);
    b.s.Dev[2].ChanState = op::Idle;
    ScriptedRandom rnd({0x31, 0x32});
    ASSERT_TRUE(SendCtrlCmd(b.s, rnd, 3, 0x8A));
    const Bytes p = Unframe(b.Sent(3));
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(Slice(p, 0, 10), (Bytes{0x8A, 0x52, 0x45, 0x53, 0x54, 0xA8, 0x02, 0x00, 0x31, 0x32}));
    EXPECT_EQ(Le16(p, 10), PktCrc16(p, 0, 9));
    EXPECT_EQ(b.s.Dev[2].ChanState, op::Control);
    EXPECT_TRUE(b.Sent(1).empty());
}

TEST(CommandPackets, EscapeHeavyBlocksTravelWhole) {
    // A block of 0xC0 and 0xDB bytes doubles in the frame, beyond 8 KB.
    Bench b;
    SetParamFields(b.s, 0xF4);
    for (uint64_t a = 0; a < 0x10000; ++a)
        b.s.MainImage.set(a, (a & 1) ? 0xC0 : 0xDB);
    b.s.CfgArea.fill(0xC0);
    ScriptedRandom rnd({0xC0});
    ASSERT_TRUE(SendProgBlock(b.s, rnd, 4, 0x95, 0));
    Bytes wire = b.Sent(4);
    EXPECT_GT(wire.size(), 8192u);
    Bytes p = Unframe(wire);
    ASSERT_EQ(p.size(), 4170u);
    EXPECT_EQ(p, Slice(b.s.Dev[3].TxPkt, 0, 4170));

    ASSERT_TRUE(SendWriteConfig(b.s, rnd, 4));  // the longest packet of all
    p = Unframe(b.Sent(4));
    ASSERT_EQ(p.size(), 10 + 320 + Exec(ProgExecKind::Mz));
}

TEST(CommandPackets, NoPortMeansNotSent) {
    State s;
    ScriptedRandom rnd({1});
    EXPECT_FALSE(SendChipCmd(s, rnd, 1, 0x93, 3));
    EXPECT_EQ(s.Dev[0].TxPkt[0], 0x93);  // still built
}

TEST(PutPktText, FieldRules) {
    struct Case {
        const char* text;
        size_t width;
        Bytes field;
    } const cases[] = {
        {"", 4, {'?', 0, 0, 0}},
        {"AB", 4, {'A', 'B', 0, 0}},
        {"ABCDEF", 4, {'A', 'B', 'C', 'D'}},
    };
    for (const Case& c : cases) {
        State s;
        std::fill(s.Dev[0].TxPkt.begin(), s.Dev[0].TxPkt.end(), 0xEE);
        PutPktText(s, 1, c.text, 10, c.width);
        EXPECT_EQ(Slice(s.Dev[0].TxPkt, 10, c.width), c.field) << c.text;
        EXPECT_EQ(s.Dev[0].TxPkt[10 + c.width], 0xEE) << c.text;
    }
    State s;
    PutPktText(s, 1, "ABCDEF", kPktBufSize - 2, 16);  // clipped at the buffer's end
    EXPECT_EQ(s.Dev[0].TxPkt[kPktBufSize - 1], 'B');
}

}  // namespace
}  // namespace kalmen
