// Reply check, identity check and identity query of a channel.
#include "channels/CommDivo.h"

#include <gtest/gtest.h>

#include <string>

#include "ChannelTestUtil.h"

namespace kalmen {
namespace {

using chantest::Bench;
using chantest::Bytes;

// A reply packet with the given payload, closed by its check word.
Bytes Reply(uint8_t code, const Bytes& payload) {
    const auto n = static_cast<uint16_t>(payload.size());
    Bytes p(8 + payload.size() + 2);
    p[0] = code;
    p[3] = 9;
    p[6] = static_cast<uint8_t>(n);
    p[7] = static_cast<uint8_t>(n >> 8);
    std::copy(payload.begin(), payload.end(), p.begin() + 8);
    const uint16_t crc = PktCrc16(p, 0, static_cast<uint32_t>(7 + n));
    p[8 + n] = static_cast<uint8_t>(crc);
    p[9 + n] = static_cast<uint8_t>(crc >> 8);
    return p;
}

TEST(CheckRxPkt, StatusAndCheckWord) {
    struct Case {
        const char* name;
        Bytes pkt;
        uint8_t status;
    } cases[] = {
        {"status byte", Reply(0x93, {0x15}), 0x15},
        {"success", Reply(0x95, {0x00}), 0x00},
        {"two-byte payload", Reply(0x93, {0x15, 0x16}), 0},
        {"data block", Reply(0x9B, Bytes(4096, 0x15)), 0},
        {"no payload", Reply(0x8A, {}), 0},
    };
    Bytes bad = Reply(0x93, {0x00});
    bad.back() ^= 1;
    for (Case& c : cases) {
        Bench b;
        std::copy(c.pkt.begin(), c.pkt.end(), b.s.Dev[1].TxPkt.begin());
        EXPECT_EQ(CheckRxPkt(b.s, 2, static_cast<uint16_t>(c.pkt.size())), c.status) << c.name;
    }
    Bench b;
    std::copy(bad.begin(), bad.end(), b.s.Dev[1].TxPkt.begin());
    EXPECT_EQ(CheckRxPkt(b.s, 2, static_cast<uint16_t>(bad.size())), kStatusPacketError);
    EXPECT_EQ(CheckRxPkt(b.s, 2, 2), kStatusPacketError);  // too short to hold a check word
}

// An identity reply: echo, length byte, 22 unread bytes, then the name bytes.
Bytes Ident(uint8_t lengthByte, const std::string& name) {
    Bytes p(26 + name.size(), 0x11);
    p[0] = 0xA3;
    p[1] = 0xA5;
    p[2] = 0x35;
    p[3] = lengthByte;
    std::copy(name.begin(), name.end(), p.begin() + 26);
    return p;
}

TEST(CheckDevIdentity, PrefixRuleAndNameBounds) {
    const std::string version = "Kalmen200Pic V3.25 2025";
    const std::string longName = "Kalmen200Pic" + std::string(244, 'x');  // 256 characters
    struct Case {
        const char* name;
        Bytes pkt;
        bool match;
        std::string result;  // the name handed back on a match
    } const cases[] = {
        {"exact", Ident(11, "Kalmen200Pic"), true, "Kalmen200Pic"},
        {"with version", Ident(static_cast<uint8_t>(version.size() - 1), version), true, version},
        {"length byte cuts the name", Ident(13, version), true, "Kalmen200Pic V"},
        {"control byte ends it", Ident(30, "Kalmen200Pic\x01V3"), true, "Kalmen200Pic"},
        {"non-ASCII byte ends it", Ident(30, "Kalmen200Pic\x80V3"), true, "Kalmen200Pic"},
        {"ends after ten characters", Ident(9, "Kalmen200Pic"), false, ""},
        {"other model", Ident(11, "Kalmen200STM"), false, ""},
        {"empty name", Ident(0, "Kalmen200Pic"), false, ""},
        {"not an echo",
         [] {
             Bytes p = Ident(11, "Kalmen200Pic");
             p[2] = 0x36;
             return p;
         }(),
         false, ""},
        // 256 name characters: the whole name, with nothing written beyond it.
        {"longest name", Ident(255, longName), true, longName},
        // The reply ends before its announced length: the name stops with the reply.
        {"name beyond the reply", Ident(255, "Kalmen200Pic V3"), true, "Kalmen200Pic V3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = kDeviceModelName;
        const int r = CheckDevIdentity(c.pkt, name);
        EXPECT_EQ(r == 0, c.match);
        EXPECT_EQ(name, c.match ? c.result : std::string(kDeviceModelName));
    }
    std::string name = kDeviceModelName;
    EXPECT_EQ(CheckDevIdentity(Ident(0, "x"), name), kIdentNotIdentity);
    EXPECT_EQ(CheckDevIdentity(Bytes{0xA3, 0xA5}, name), kIdentNotIdentity);
}

TEST(SendIdentQuery, RawEightByteFrameOnItsOwnPort) {
    Bench b;
    for (int n = 1; n <= kDeviceCount; ++n) {
        ASSERT_TRUE(SendIdentQuery(b.s, n));
        for (int m = 1; m <= kDeviceCount; ++m) {
            const Bytes sent = b.Sent(m);
            if (m == n)
                EXPECT_EQ(sent, (Bytes{0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF}));
            else
                EXPECT_TRUE(sent.empty());
        }
    }
    b.s.Dev[0].ChanComm = nullptr;
    EXPECT_FALSE(SendIdentQuery(b.s, 1));
}

}  // namespace
}  // namespace kalmen
