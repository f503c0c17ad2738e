// Packets of the upgrade utility: identity query, command and program packets, and the carried
// release against the simulated unit's.
#include <gtest/gtest.h>

#include "FwTestSupport.h"
#include "channels/link/SlipLink.h"
#include "fwupgrade/CommFwUpPic.h"
#include "fwupgrade/FTDI2xxFwUpPic.h"
#include "fwupgrade/KalmenPIC_FmWrV3_250617.h"
#include "unitsim/boot/BootFirmware.h"

namespace kalmen::fwup::test {
namespace {

class PacketsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<d2xx::WireBackend>();
        b->Add("KLM00001", dev);
        backend = b.get();
        scope = std::make_unique<BackendScope>(std::move(b));
        ASSERT_EQ(OpenLink(s, "KLM00001"), kResOk);
    }
    void TearDown() override { CloseLink(s); }

    ScriptedDevice dev;
    d2xx::WireBackend* backend = nullptr;
    std::unique_ptr<BackendScope> scope;
    FwUgState s;
};

TEST_F(PacketsTest, LinkRunsAtOneMegabaudWithTwoStopBits) {
    EXPECT_EQ(backend->Baud(), 1000000u);
    EXPECT_EQ(backend->StopBits(), TWOSTOPBITS);
}

TEST_F(PacketsTest, IdentityQueryIsNineBytesWithFourFillers) {
    ASSERT_TRUE(SendIdentQuery(s));
    EXPECT_EQ(dev.received, (Bytes{0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(PacketsTest, CommandPacketCarriesAddressAndCheckWord) {
    ASSERT_TRUE(SendCommand(s, kCmdVerify, 0x67FF));
    const Bytes body{0xBA, 0xFF, 0x67, 0, 0, 0, 0, 0};
    const Bytes expected = Frame(WithCheckWord(body));
    ASSERT_EQ(dev.received.size(), expected.size() + 4);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), dev.received.begin()));
    EXPECT_EQ(Bytes(dev.received.end() - 4, dev.received.end()), Bytes(4, 0xFF));
}

TEST_F(PacketsTest, ProgramPacketsCarryTheReleaseBlockByBlock) {
    const Bytes program = unitsim::ReleaseProgram();
    size_t escapedTotal = 0;
    for (uint16_t k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        const auto addr = static_cast<uint16_t>(0x2000 + 1024 * k);
        dev.received.clear();
        ASSERT_TRUE(SendProgramBlock(s, kCmdProgramBlock, addr, 18));
        const auto& p = s.PacketBuf;
        EXPECT_EQ(p[0], 0xB7);
        EXPECT_EQ(p[1] | (p[2] << 8), addr);
        EXPECT_EQ(p[3], k);
        EXPECT_EQ(p[4], 18);
        EXPECT_EQ(p[5], 0x0F);
        EXPECT_EQ(p[6] | (p[7] << 8), 0x0800);
        EXPECT_EQ(p[2056] | (p[2057] << 8), PktCrc16(p, 0, 2055));
        // The unit's way back from the wire gives the release program.
        for (size_t i = 0; i < 2048; ++i) {
            const size_t at = 2048 * k + i;
            ASSERT_EQ(p[8 + i] ^ unitsim::WireMask(k, i) ^ unitsim::CarryMask(at), program[at])
                << "byte " << i;
        }
        // On the wire every 0xC0 and 0xDB takes one byte more; the frame ends with four fillers.
        size_t specials = 0;
        for (size_t i = 0; i < 2058; ++i)
            specials += (p[i] == 0xC0 || p[i] == 0xDB);
        escapedTotal += specials;
        EXPECT_EQ(dev.received.size(), 2 + 2058 + specials + 4);
        EXPECT_EQ(Bytes(dev.received.end() - 5, dev.received.end()),
                  (Bytes{0xC0, 0xFF, 0xFF, 0xFF, 0xFF}));
    }
    EXPECT_GT(escapedTotal, 0u);
}

TEST_F(PacketsTest, BlocksTwoMAndTwoMPlusOneShareTheirKeyPair) {
    // The mask a block puts on the carried bytes, position by position.
    auto maskOf = [&](uint16_t k) {
        EXPECT_TRUE(
            BuildProgramBlock(s, kCmdProgramBlock, static_cast<uint16_t>(0x2000 + 1024 * k), 18));
        return std::pair<uint8_t, uint8_t>(s.PacketBuf[8] ^ FwImage[2048 * k],
                                           s.PacketBuf[9] ^ FwImage[2048 * k + 1]);
    };
    for (uint16_t m = 0; m < 9; ++m) {
        SCOPED_TRACE(m);
        const auto even = maskOf(static_cast<uint16_t>(2 * m));
        EXPECT_EQ(maskOf(static_cast<uint16_t>(2 * m + 1)), even);
        EXPECT_EQ(even.first, FwKeyTable[2 * m] ^ FwFixedPair[0]);
        EXPECT_EQ(even.second, FwKeyTable[2 * m + 1] ^ FwFixedPair[1]);
        // Every byte of the block gets the mask of its position's parity.
        for (size_t i = 0; i < 2048; ++i)
            ASSERT_EQ(s.PacketBuf[8 + i] ^ FwImage[2048 * (2 * m + 1) + i],
                      i & 1 ? even.second : even.first);
    }
}

TEST_F(PacketsTest, AddressesOutsideTheImageBuildNoPacket) {
    for (uint16_t addr :
         std::initializer_list<uint16_t>{0x0000, 0x1FFF, 0x2001, 0x23FF, 0x6800, 0xFFFF}) {
        dev.received.clear();
        EXPECT_FALSE(SendProgramBlock(s, kCmdProgramBlock, addr, 18)) << addr;
        EXPECT_TRUE(dev.received.empty());
    }
}

TEST(CarriedRelease, IsTheSimulatedUnitsFirmwareInItsCarriedForm) {
    const Bytes program = unitsim::ReleaseProgram();
    ASSERT_EQ(FwImage.size(), program.size());
    size_t same = 0;
    for (size_t i = 0; i < program.size(); ++i) {
        ASSERT_EQ(FwImage[i] ^ unitsim::CarryMask(i), program[i]);
        same += FwImage[i] == program[i];
    }
    EXPECT_LT(same, program.size() / 64);  // not in the clear
    const auto sums = unitsim::FirmwareSums(program);
    EXPECT_EQ(FwExpectedSum1, sums.sum1);
    EXPECT_EQ(FwExpectedSum2, sums.sum2);
    const auto keys = unitsim::ReleaseKeyTable();
    EXPECT_TRUE(std::equal(keys.begin(), keys.end(), FwKeyTable.begin()));
}

}  // namespace
}  // namespace kalmen::fwup::test
