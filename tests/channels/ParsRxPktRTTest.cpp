// Cutting frames out of a channel's receive buffer.
#include "channels/ParsRxPktRT.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ChannelTestUtil.h"
#include "channels/CommDivo.h"

namespace kalmen {
namespace {

using chantest::Bytes;

// The receive event's side of the calling order: append a chunk, cut every complete frame,
// keep the unread tail at the front of the buffer.
std::vector<Bytes> Feed(State& s, int n, const Bytes& chunk) {
    const auto i = static_cast<size_t>(n - 1);
    std::vector<uint8_t>& buf = s.Dev[i].ChanRxBuf;
    uint16_t& count = s.Dev[i].ChanRxCount;
    if (count + chunk.size() > buf.size()) count = 0;
    if (!chunk.empty()) std::memcpy(buf.data() + count, chunk.data(), chunk.size());
    count = static_cast<uint16_t>(count + chunk.size());
    std::vector<Bytes> frames;
    uint16_t pos = 0, len = 0, start = 0;
    while (ExtractRxFrame(s, n, pos, len) == 1) {
        frames.emplace_back(s.Dev[i].RxFrame.begin(), s.Dev[i].RxFrame.begin() + len);
        start = pos;
    }
    std::memmove(buf.data(), buf.data() + start, count - start);
    count = static_cast<uint16_t>(count - start);
    return frames;
}

TEST(ExtractRxFrame, Cases) {
    const Bytes f{0xC0, 1, 2, 0xC0};
    struct Case {
        const char* name;
        Bytes chunk;
        std::vector<Bytes> frames;
        uint16_t held;  // bytes left in the buffer afterwards
    } const cases[] = {
        {"one frame", f, {f}, 0},
        {"two frames", {0xC0, 1, 0xC0, 0xC0, 2, 0xC0}, {{0xC0, 1, 0xC0}, {0xC0, 2, 0xC0}}, 0},
        {"noise first", {7, 8, 0xC0, 1, 2, 0xC0}, {f}, 0},
        {"two starts", {0xC0, 0xC0, 1, 2, 0xC0}, {f}, 0},
        {"three starts", {0xC0, 0xC0, 0xC0, 1, 2, 0xC0}, {f}, 0},
        {"lone start at the end", {0xC0, 1, 2, 0xC0, 9, 0xC0}, {f}, 2},
        {"open frame", {0xC0, 1, 2}, {}, 3},
        {"filler only", {0xFF, 0xFF, 0xFF}, {}, 3},
    };
    for (int n = 1; n <= kDeviceCount; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << " on channel " << n);
            State s;
            EXPECT_EQ(Feed(s, n, c.chunk), c.frames);
            EXPECT_EQ(s.Device(n).ChanRxCount, c.held);
            for (int m = 1; m <= kDeviceCount; ++m)
                if (m != n) {
                    EXPECT_EQ(s.Device(m).ChanRxCount, 0);
                }
        }
    }
}

TEST(ExtractRxFrame, FrameSplitAtEveryPointIsCutOnceWhenComplete) {
    const Bytes wire{0xFF, 0xC0, 0xC0, 0x93, 0xDB, 0xDC, 0,    9,   0,
                     0,    1,    0,    0x15, 0x42, 0x17, 0xC0, 0xFF};
    const Bytes frame(wire.begin() + 2, wire.end() - 1);
    for (size_t a = 1; a < wire.size(); ++a) {
        for (size_t b = a; b < wire.size(); ++b) {
            State s;
            std::vector<Bytes> got = Feed(s, 2, Bytes(wire.begin(), wire.begin() + a));
            for (const Bytes& x : Feed(s, 2, Bytes(wire.begin() + a, wire.begin() + b)))
                got.push_back(x);
            const bool completeBefore = b >= wire.size() - 1;
            EXPECT_EQ(got.size(), completeBefore ? 1u : 0u) << a << "," << b;
            for (const Bytes& x : Feed(s, 2, Bytes(wire.begin() + b, wire.end())))
                got.push_back(x);
            ASSERT_EQ(got.size(), 1u) << a << "," << b;
            EXPECT_EQ(got[0], frame) << a << "," << b;
        }
    }
}

TEST(ExtractRxFrame, EscapeHeavyReadReplyFitsAndDecodes) {
    // A 4,096-byte read reply of 0xC0 bytes takes more than 8 KB on the wire.
    Bytes pkt{0x9B, 0, 0, 9, 0xF2, 0, 0x00, 0x10};
    pkt.resize(8 + 4096, 0xC0);
    const uint16_t crc = PktCrc16(pkt, 0, static_cast<uint32_t>(pkt.size() - 1));
    pkt.push_back(static_cast<uint8_t>(crc));
    pkt.push_back(static_cast<uint8_t>(crc >> 8));
    Bytes wire(SlipFrameMax(pkt.size(), 0));
    wire.resize(EncodeSlipFrame(pkt, wire, 0));
    ASSERT_GT(wire.size(), 8192u);

    State s;
    std::vector<Bytes> frames;
    for (size_t off = 0; off < wire.size(); off += 2048) {
        const size_t n = std::min<size_t>(2048, wire.size() - off);
        for (const Bytes& x : Feed(s, 1, Bytes(wire.begin() + off, wire.begin() + off + n)))
            frames.push_back(x);
    }
    ASSERT_EQ(frames.size(), 1u);
    size_t len = frames[0].size(), got = 0;
    Bytes frame = frames[0];
    ASSERT_EQ(DecodeSlipFrame(frame, len, s.Dev[0].TxPkt, got), kDecodeOk);
    ASSERT_EQ(got, pkt.size());
    EXPECT_EQ(CheckRxPkt(s, 1, static_cast<uint16_t>(got)), 0);
}

TEST(ExtractRxFrame, ReturnsPositionAndLength) {
    State s;
    const Bytes b{5, 0xC0, 1, 0xC0, 0xC0, 2};
    std::copy(b.begin(), b.end(), s.Dev[3].ChanRxBuf.begin());
    s.Dev[3].ChanRxCount = static_cast<uint16_t>(b.size());
    uint16_t pos = 0, len = 99;
    EXPECT_EQ(ExtractRxFrame(s, 4, pos, len), 1);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(ExtractRxFrame(s, 4, pos, len), 0);
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(len, 2);  // the open frame so far
}

}  // namespace
}  // namespace kalmen
