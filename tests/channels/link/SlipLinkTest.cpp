// Check word, negated sum and SLIP framing.
#include "channels/link/SlipLink.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kalmen {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(SlipLink, CheckWordAndNegatedSum) {
    const Bytes abc{0x61, 0x62, 0x63};
    EXPECT_EQ(PktCrc16(abc, 0, 2), 0x2543);
    EXPECT_EQ(PktSumNeg(abc, 0, 2), 0xFEDA);
    EXPECT_EQ(PktCrc16(abc, 2, 1), 0);          // empty range
    EXPECT_EQ(PktSumNeg(abc, 2, 1), 0);         // sum 0, negated 0
    EXPECT_EQ(PktCrc16(abc, 0, 3), 0);          // past the buffer
    EXPECT_EQ(PktCrc16(abc, 0, 0x1000000), 0);  // above the index limit
    EXPECT_EQ(PktCrc16(abc, 1, 1), 0x62);
}

TEST(SlipLink, EncodeEscapesAndAddsFiller) {
    const Bytes pkt{0x01, 0xC0, 0xDB, 0x02};
    Bytes frame(64);
    const size_t n = EncodeSlipFrame(pkt, frame);
    frame.resize(n);
    EXPECT_EQ(frame, (Bytes{0xC0, 0x01, 0xDB, 0xDC, 0xDB, 0xDD, 0x02, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF}));
    Bytes four(64);
    four.resize(EncodeSlipFrame(Bytes{0x05}, four, 4));
    EXPECT_EQ(four, (Bytes{0xC0, 0x05, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF}));
    Bytes tiny(4);
    EXPECT_EQ(EncodeSlipFrame(pkt, tiny), 0u);
}

struct DecodeCase {
    const char* name;
    Bytes frame;
    uint8_t result;
    Bytes packet;  // expected decoded bytes when the result is kDecodeOk
    Bytes left;    // bytes left in the frame buffer afterwards
};

TEST(SlipLink, DecodeCases) {
    const Bytes eight{1, 2, 3, 4, 5, 6, 7, 8};
    const DecodeCase cases[] = {
        {"plain", {0xC0, 1, 2, 3, 4, 5, 6, 7, 8, 0xC0}, kDecodeOk, eight, {}},
        {"double start", {0xC0, 0xC0, 1, 2, 3, 4, 5, 6, 7, 8, 0xC0}, kDecodeOk, eight, {}},
        {"escapes",
         {0xC0, 0xDB, 0xDC, 0xDB, 0xDD, 3, 4, 5, 6, 7, 8, 0xC0},
         kDecodeOk,
         {0xC0, 0xDB, 3, 4, 5, 6, 7, 8},
         {}},
        {"tail kept",
         {0xC0, 1, 2, 3, 4, 5, 6, 7, 8, 0xC0, 0xFF, 0xFF},
         kDecodeOk,
         eight,
         {0xFF, 0xFF}},
        {"seven bytes", {0xC0, 1, 2, 3, 4, 5, 6, 7, 0xC0}, kDecodeBad, {}, {}},
        {"bad escape", {0xC0, 1, 0xDB, 0x05, 9, 0xC0}, kDecodeBad, {}, {9, 0xC0}},
        {"no end", {0xC0, 1, 2, 3}, kDecodeNoEnd, {}, {0xC0, 1, 2, 3}},
        {"noise before", {7, 7, 0xC0, 1, 2, 3, 4, 5, 6, 7, 8, 0xC0}, kDecodeOk, eight, {}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes frame = c.frame;
        size_t len = frame.size();
        Bytes pkt(64, 0xEE);
        size_t got = 99;
        EXPECT_EQ(DecodeSlipFrame(frame, len, pkt, got), c.result);
        if (c.result == kDecodeOk) {
            ASSERT_EQ(got, c.packet.size());
            EXPECT_EQ(Bytes(pkt.begin(), pkt.begin() + got), c.packet);
        }
        EXPECT_EQ(Bytes(frame.begin(), frame.begin() + len), c.left);
    }
}

TEST(SlipLink, DecodeNeverWritesPastThePacketBuffer) {
    Bytes frame{0xC0};
    for (int i = 0; i < 40; ++i)
        frame.push_back(0x11);
    frame.push_back(0xC0);
    size_t len = frame.size(), got = 0;
    Bytes pkt(16);
    EXPECT_EQ(DecodeSlipFrame(frame, len, pkt, got), kDecodeBad);
    EXPECT_EQ(got, 0u);
}

TEST(SlipLink, RandomRoundTrip) {
    std::mt19937 gen(1234);
    for (int round = 0; round < 300; ++round) {
        Bytes pkt(8 + gen() % 600);
        for (auto& b : pkt) {
            const uint32_t r = gen() % 4;
            b = r == 0 ? 0xC0 : r == 1 ? 0xDB : static_cast<uint8_t>(gen());
        }
        Bytes frame(SlipFrameMax(pkt.size(), 5));
        size_t len = EncodeSlipFrame(pkt, frame);
        ASSERT_GT(len, 0u);
        Bytes out(pkt.size() + 8);
        size_t got = 0;
        ASSERT_EQ(DecodeSlipFrame(frame, len, out, got), kDecodeOk);
        out.resize(got);
        ASSERT_EQ(out, pkt);
        EXPECT_EQ(len, 5u);  // the filler stays behind
    }
}

}  // namespace
}  // namespace kalmen
