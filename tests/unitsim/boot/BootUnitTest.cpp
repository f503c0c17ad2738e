// The simulated unit in boot mode: identity, program blocks, verify sums and fault switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/link/SlipLink.h"
#include "unitsim/boot/BootUnit.h"

namespace kalmen::unitsim {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes HostFrame(const Bytes& packet) {
    Bytes f(SlipFrameMax(packet.size(), 4));
    f.resize(EncodeSlipFrame(packet, f, 4));
    return f;
}

void CloseWithCheckWord(Bytes& p) {
    const uint16_t crc = PktCrc16(p, 0, static_cast<uint32_t>(p.size() - 1));
    p.push_back(static_cast<uint8_t>(crc));
    p.push_back(static_cast<uint8_t>(crc >> 8));
}

// The program packet of block k as the utility sends the release.
Bytes ProgramPacket(size_t k) {
    static const Bytes program = ReleaseProgram();
    const auto addr = static_cast<uint16_t>(kFwFirstWord + kFwBlockWords * k);
    Bytes p{0xB7,
            static_cast<uint8_t>(addr),
            static_cast<uint8_t>(addr >> 8),
            static_cast<uint8_t>(k),
            18,
            0x0F,
            0x00,
            0x08};
    for (size_t i = 0; i < kFwBlockBytes; ++i) {
        const size_t at = k * kFwBlockBytes + i;
        p.push_back(program[at] ^ CarryMask(at) ^ WireMask(k, i));
    }
    CloseWithCheckWord(p);
    return p;
}

Bytes VerifyCommand() {
    Bytes p{0xBA, 0xFF, 0x67, 0, 0, 0, 0, 0};
    CloseWithCheckWord(p);
    return p;
}

class BootUnitTest : public ::testing::Test {
  protected:
    BootUnitTest() {
        unit.Attach(
            [this](std::span<const uint8_t> b) { wire.insert(wire.end(), b.begin(), b.end()); });
    }
    // Sends a packet and returns the one reply it got (empty when none).
    Bytes Exchange(const Bytes& packet) {
        wire.clear();
        unit.Receive(HostFrame(packet));
        Bytes frame = wire;
        size_t len = frame.size();
        Bytes out(4096);
        size_t n = 0;
        if (len == 0 || DecodeSlipFrame(frame, len, out, n) != kDecodeOk) return {};
        EXPECT_EQ(len, 0u) << "one reply per packet";
        out.resize(n);
        return out;
    }
    static uint16_t W(const Bytes& r, size_t at) {
        return static_cast<uint16_t>(r[at] | (r[at + 1] << 8));
    }
    static bool CheckWordOk(const Bytes& r) {
        return PktCrc16(r, 0, static_cast<uint32_t>(r.size() - 3)) == W(r, r.size() - 2);
    }

    BootUnit unit;
    Bytes wire;
};

TEST_F(BootUnitTest, IdentityNamesTheBootModeAtBytes22To34) {
    const Bytes r = Exchange({0xA3, 0xA5, 0x35});
    ASSERT_GE(r.size(), 35u);
    EXPECT_EQ(Bytes(r.begin(), r.begin() + 3), (Bytes{0xA3, 0xA5, 0x35}));
    EXPECT_EQ(std::string(r.begin() + 22, r.begin() + 35), "Kalmen200STM8");
    EXPECT_EQ(26u + r[3] + 1, r.size());  // the name field reaches the end of the reply
    EXPECT_EQ(unit.IdentityQueries(), 1);
    EXPECT_GE(wire.size(), 40u);  // enough for the utility's minimum

    unit.faults.wrongIdentity = true;
    const Bytes other = Exchange({0xA3, 0xA5, 0x35});
    EXPECT_EQ(std::string(other.begin() + 22, other.begin() + 35), "Kalmen100STM8");
}

TEST_F(BootUnitTest, StoresEveryBlockAndRecordsTheSumsAtTheLast) {
    const FwSums erased = unit.RecordedSums();
    for (size_t k = 0; k < kFwBlocks; ++k) {
        const Bytes ack = Exchange(ProgramPacket(k));
        ASSERT_EQ(ack.size(), 11u);
        EXPECT_EQ(ack[0], 0xB7);
        EXPECT_EQ(W(ack, 6), 1);
        EXPECT_EQ(ack[8], kBootOk);
        EXPECT_TRUE(CheckWordOk(ack));
        if (k + 1 < kFwBlocks) {
            EXPECT_EQ(unit.RecordedSums(), erased);
        }
    }
    EXPECT_EQ(unit.Program(), ReleaseProgram());
    const FwSums release = FirmwareSums(ReleaseProgram());
    EXPECT_EQ(unit.RecordedSums(), release);

    const Bytes r = Exchange(VerifyCommand());
    ASSERT_EQ(r.size(), 30u);
    EXPECT_EQ(r[0], 0xBA);
    EXPECT_NE(W(r, 6), 1);
    EXPECT_TRUE(CheckWordOk(r));
    EXPECT_EQ(W(r, 8), release.sum2);
    EXPECT_EQ(W(r, 10), release.sum1);
    EXPECT_EQ(W(r, 24), release.sum1);
    EXPECT_EQ(W(r, 26), release.sum2);
}

TEST_F(BootUnitTest, AHalfWrittenFirmwareShowsInTheVerifySums) {
    for (size_t k = 0; k < kFwBlocks; ++k)
        Exchange(ProgramPacket(k));
    Bytes changed = ProgramPacket(1);
    changed[8] ^= 0x01;
    changed.resize(changed.size() - 2);
    CloseWithCheckWord(changed);
    Exchange(changed);
    const Bytes r = Exchange(VerifyCommand());
    EXPECT_NE(W(r, 8), W(r, 26));  // computed now against recorded at the last block
    EXPECT_EQ(W(r, 24), FirmwareSums(ReleaseProgram()).sum1);
}

struct RefusalCase {
    const char* name;
    Bytes packet;
    uint8_t status;
};

TEST_F(BootUnitTest, RefusedPacketsStoreNothing) {
    Bytes badCheck = ProgramPacket(2);
    badCheck.back() ^= 0x40;
    Bytes shortBlock = ProgramPacket(2);
    shortBlock.resize(1000);
    CloseWithCheckWord(shortBlock);
    Bytes badAddr = ProgramPacket(2);
    badAddr[1] = 0x01;
    badAddr.resize(badAddr.size() - 2);
    CloseWithCheckWord(badAddr);
    Bytes unknown{0x99, 0, 0, 0, 0, 0, 0, 0};
    CloseWithCheckWord(unknown);
    Bytes badVerify = VerifyCommand();
    badVerify[9] ^= 0x01;
    const RefusalCase cases[] = {
        {"check word", badCheck, kBootBadCheckWord},
        {"length", shortBlock, kBootBadLength},
        {"address", badAddr, kBootBadCommand},
        {"unknown command", unknown, kBootBadCommand},
        {"verify check word", badVerify, kBootBadCheckWord},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes r = Exchange(c.packet);
        ASSERT_GE(r.size(), 11u);
        EXPECT_EQ(W(r, 6), 1);
        EXPECT_EQ(r[8], c.status);
        EXPECT_TRUE(CheckWordOk(r));
        EXPECT_EQ(unit.Program(), Bytes(kFwBytes, 0xFF));
    }
    // A verify refusal is as long as any verify reply.
    EXPECT_EQ(Exchange(badVerify).size(), 30u);

    unit.faults.status.push_back({{0xB7, 0x2000 + 4 * 0x400}, 75});
    const Bytes r = Exchange(ProgramPacket(4));
    EXPECT_EQ(r[8], 75);
    EXPECT_EQ(unit.Program(), Bytes(kFwBytes, 0xFF));
}

TEST_F(BootUnitTest, FramesSplitIntoBytesAndNoiseBetweenThem) {
    Bytes stream{0xFF, 0xFF, 0x12, 0xC0, 0xC0};  // filler, noise, a run of frame starts
    const Bytes frame = HostFrame(ProgramPacket(5));
    stream.insert(stream.end(), frame.begin() + 1, frame.end());
    for (uint8_t b : stream)
        unit.Receive({&b, 1});
    EXPECT_EQ(unit.BlocksReceived(), std::vector<int>{5});
    const Bytes program = ReleaseProgram();
    EXPECT_TRUE(std::equal(program.begin() + 5 * 2048, program.begin() + 6 * 2048,
                           unit.Program().begin() + 5 * 2048));
    EXPECT_FALSE(wire.empty());
}

TEST_F(BootUnitTest, SilentAndBadCheckWordSwitches) {
    unit.faults.badCheck.push_back({});
    const Bytes ack = Exchange(ProgramPacket(0));
    ASSERT_EQ(ack.size(), 11u);
    EXPECT_FALSE(CheckWordOk(ack));

    unit.faults.noReply.push_back({});
    EXPECT_TRUE(Exchange({0xA3, 0xA5, 0x35}).empty());
    EXPECT_TRUE(Exchange(ProgramPacket(1)).empty());
    EXPECT_TRUE(Exchange(VerifyCommand()).empty());
    EXPECT_TRUE(wire.empty());
}

// The switches match on the command and the word address: one block goes unanswered, another
// is refused, the verify gets a status of its own; the rest is carried out.
TEST_F(BootUnitTest, SwitchesHitTheBlocksTheyName) {
    unit.faults.noReply.push_back({0xB7, 0x2400});
    unit.faults.status.push_back({{0xB7, 0x2800}, 64});
    unit.faults.status.push_back({{0xBA, -1}, 96});
    EXPECT_EQ(Exchange(ProgramPacket(0))[8], kBootOk);
    EXPECT_TRUE(Exchange(ProgramPacket(1)).empty());
    EXPECT_EQ(Exchange(ProgramPacket(2))[8], 64);
    EXPECT_EQ(Exchange(ProgramPacket(3))[8], kBootOk);
    const Bytes verify = Exchange(VerifyCommand());
    ASSERT_EQ(verify.size(), 30u);
    EXPECT_EQ(W(verify, 6), 1);
    EXPECT_EQ(verify[8], 96);
    EXPECT_EQ(unit.BlocksReceived(), (std::vector<int>{0, 1, 2, 3}));
    const Bytes program = ReleaseProgram();
    EXPECT_TRUE(std::equal(program.begin(), program.begin() + 2048, unit.Program().begin()));
    EXPECT_EQ(unit.Program()[2048], 0xFF);
    EXPECT_EQ(unit.Program()[2 * 2048], 0xFF);
}

// Replies leave in pieces of the chunk size; after its count of packets the unit is gone.
TEST_F(BootUnitTest, ChunksAndHangUp) {
    std::vector<size_t> writes;
    unit.Attach([&](std::span<const uint8_t> b) {
        writes.push_back(b.size());
        wire.insert(wire.end(), b.begin(), b.end());
    });
    unit.faults.chunk = 4;
    unit.faults.hangupAfter = 2;
    EXPECT_FALSE(Exchange({0xA3, 0xA5, 0x35}).empty());
    EXPECT_GT(writes.size(), 1u);
    for (size_t n : writes)
        EXPECT_LE(n, 4u);
    EXPECT_EQ(Exchange(ProgramPacket(0))[8], kBootOk);
    EXPECT_TRUE(unit.HungUp());
    EXPECT_TRUE(Exchange(ProgramPacket(1)).empty());
    EXPECT_EQ(unit.BlocksReceived(), std::vector<int>{0});
}

}  // namespace
}  // namespace kalmen::unitsim
