// The readers of the unit's replies and their result codes, and how received bytes are taken
// off the link.
#include <gtest/gtest.h>

#include "FwTestSupport.h"
#include "fwupgrade/CommFwUpPic.h"
#include "fwupgrade/FTDI2xxFwUpPic.h"

namespace kalmen::fwup::test {
namespace {

class ReadersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<d2xx::WireBackend>();
        b->Add("KLM00001", dev);
        scope = std::make_unique<BackendScope>(std::move(b));
        ASSERT_EQ(OpenLink(s, "KLM00001"), kResOk);
    }
    void TearDown() override { CloseLink(s); }

    uint32_t Waiting() {
        uint32_t errors = 0;
        FTCOMSTAT stat;
        FT_W32_ClearCommError(s.FtHandle, &errors, &stat);
        return stat.cbInQue;
    }

    ScriptedDevice dev;
    std::unique_ptr<BackendScope> scope;
    FwUgState s;
};

Bytes Ack(uint8_t status, uint16_t lengthField = 1) {
    return WithCheckWord({0xB7, 0x00, 0x20, 0, 0, 0, static_cast<uint8_t>(lengthField),
                          static_cast<uint8_t>(lengthField >> 8), status});
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct AckCase {
    const char* name;
    Bytes raw;
    uint8_t code;
};

TEST_F(ReadersTest, BlockAcknowledgementCodes) {
    Bytes badCheck = Ack(0);
    badCheck.back() ^= 0x01;
    Bytes tenBytes = Ack(0);
    tenBytes.pop_back();
    const AckCase cases[] = {
        {"success", Frame(Ack(0)), 0},
        {"unit status", Frame(Ack(73)), 73},
        {"zero length field", Frame(Ack(0, 0)), 43},
        {"check word", Frame(badCheck), 35},
        {"too short", Frame(tenBytes), 37},
        {"bad escape", {0xC0, 0xB7, 0xDB, 0x01, 0, 0x20, 0, 0, 0, 1, 0, 0, 0, 0, 0xC0}, 39},
        {"noise before the frame", Concat({0x11, 0xFF, 0x22}, Frame(Ack(0))), 0},
        {"run of frame starts", Concat({0xC0, 0xC0, 0xC0}, Frame(Ack(75))), 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dev.Send(c.raw);
        bool received = false;
        EXPECT_EQ(ReadBlockAck(s, &received), c.code);
        EXPECT_TRUE(received);
        EXPECT_EQ(Waiting() + s.RxRawLen, 0u);
    }
}

TEST_F(ReadersTest, NothingWaitingIsNoReply) {
    bool received = true;
    EXPECT_EQ(ReadBlockAck(s, &received), kResNoReply);
    EXPECT_FALSE(received);
    EXPECT_EQ(ReadVerifyReply(s, 28, &received), kResNoReply);
    EXPECT_FALSE(received);
    EXPECT_EQ(ReadIdentReply(s), kResNoIdent);
    EXPECT_EQ(CheckBootIdentity(s, &received), kResNoReply);
    EXPECT_FALSE(received);
}

TEST_F(ReadersTest, FewerBytesThanTheMinimumStayWaiting) {
    dev.Send(Bytes(9, 0x55));
    EXPECT_EQ(ReadAvailable(s, 10), 0u);
    EXPECT_EQ(Waiting(), 9u);
}

TEST_F(ReadersTest, AReplyCaughtHalfWayCompletesWithTheNextRead) {
    const Bytes frame = Frame(Ack(0));
    dev.Send(Bytes(frame.begin(), frame.begin() + 10));
    bool received = true;
    EXPECT_EQ(ReadBlockAck(s, &received), kResNoReply);
    EXPECT_FALSE(received);
    dev.Send(Bytes(frame.begin() + 10, frame.end()));
    EXPECT_EQ(ReadBlockAck(s, &received), kResOk);
    EXPECT_TRUE(received);
}

TEST_F(ReadersTest, ASecondFrameWaitsForTheNextRead) {
    dev.Send(Concat(Frame(Ack(0)), Frame(Ack(73))));
    EXPECT_EQ(ReadBlockAck(s), 0);
    EXPECT_EQ(ReadBlockAck(s), 73);
    EXPECT_EQ(ReadBlockAck(s), kResNoReply);
}

TEST_F(ReadersTest, SendingDropsWhatAnEarlierExchangeLeft) {
    dev.Send(Frame(Ack(73)));
    ASSERT_GT(Waiting(), 0u);
    SendIdentQuery(s);
    EXPECT_EQ(ReadBlockAck(s), kResNoReply);
}

struct VerifyCase {
    const char* name;
    Bytes packet;
    uint8_t code;
};

TEST_F(ReadersTest, VerifyReplyCodes) {
    Bytes full(28, 0);
    full[0] = 0xBA;
    full[6] = 20;
    Bytes status = full;
    status[6] = 1;
    status[8] = 69;
    const VerifyCase cases[] = {
        {"sums", WithCheckWord(full), 0},
        {"status", WithCheckWord(status), 69},
        {"too short", Bytes(full.begin(), full.begin() + 27), 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dev.Send(Frame(c.packet));
        EXPECT_EQ(ReadVerifyReply(s, 28), c.code);
    }
}

TEST(DecodeSlipReply, FrameStartEscapesAndOpenEnd) {
    FwUgState s;
    const Bytes noStart{0x01, 0x02, 0x03};
    EXPECT_EQ(DecodeSlipReply(s, noStart.data(), noStart.size()), kResShort);
    EXPECT_EQ(s.PacketLen, 0u);

    // No closing 0xC0: decoded to the end of the data.
    const Bytes open{0x7F, 0xC0, 0x01, 0xDB, 0xDC, 0xDB, 0xDD, 0x02};
    EXPECT_EQ(DecodeSlipReply(s, open.data(), open.size()), kResOk);
    EXPECT_EQ(Bytes(s.PacketBuf.begin(), s.PacketBuf.begin() + s.PacketLen),
              (Bytes{0x01, 0xC0, 0xDB, 0x02}));

    // A bad escape keeps the byte and reports 39.
    const Bytes bad{0xC0, 0x01, 0xDB, 0x33, 0x02, 0xC0};
    EXPECT_EQ(DecodeSlipReply(s, bad.data(), bad.size()), kResFormat);
    EXPECT_EQ(Bytes(s.PacketBuf.begin(), s.PacketBuf.begin() + s.PacketLen),
              (Bytes{0x01, 0x33, 0x02}));
}

struct IdentCase {
    const char* name;
    Bytes packet;
    Identity kind;
    const char* text;
};

TEST(IdentityChecks, NamesAtTheirOffsetsWithinTheDecodedReply) {
    Bytes zeroN = IdentityReply("Kalmen200Pic V3", 26);
    zeroN[3] = 0;
    Bytes shortBoot = IdentityReply("Kalmen200STM8", 22);
    shortBoot.resize(34);
    const IdentCase cases[] = {
        {"boot", IdentityReply("Kalmen200STM8 BL V3.0", 22), Identity::Boot,
         "Kalmen200STM8 BL V3.0"},
        {"application", IdentityReply("Kalmen200Pic V3.20", 26), Identity::Application,
         "Kalmen200Pic V3.20"},
        {"other model", IdentityReply("Kalmen100STM8 BL", 22), Identity::None, "Kalmen100STM8 BL"},
        {"name cut short", IdentityReply("Kalmen200P", 26), Identity::None, "Kalmen200P"},
        {"empty name", zeroN, Identity::None, ""},
        {"boot name past the reply", shortBoot, Identity::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FwUgState s;
        // What an earlier, longer reply left behind must not count.
        const Bytes stale = IdentityReply("Kalmen200STM8 BL V3.0", 22);
        std::copy(stale.begin(), stale.end(), s.PacketBuf.begin());
        std::copy(c.packet.begin(), c.packet.end(), s.PacketBuf.begin());
        s.PacketLen = c.packet.size();
        EXPECT_EQ(MatchIdentity(s), c.kind);
        if (c.kind != Identity::None) {
            EXPECT_EQ(IdentityText(s, c.kind), c.text);
        }
        EXPECT_EQ(MatchBootName(s) == 0, c.kind == Identity::Boot);
    }
    FwUgState s;
    std::copy(zeroN.begin(), zeroN.end(), s.PacketBuf.begin());
    s.PacketLen = zeroN.size();
    EXPECT_EQ(MatchBootName(s), kResNoReply);
}

}  // namespace
}  // namespace kalmen::fwup::test
