// The receive path of a device (chunks, frames, held bytes), the identity handler, the
// watchdog's arming and the Find and Connect reset.
#include <gtest/gtest.h>

#include "SimRig.h"

namespace kalmen::chantest {
namespace {

Bytes IdentityFrame(const std::string& name) {
    Bytes p(26, 0);
    p[0] = 0xA3;
    p[1] = 0xA5;
    p[2] = 0x35;
    p[3] = static_cast<uint8_t>(name.size() - 1);
    p.insert(p.end(), name.begin(), name.end());
    p.push_back(0);
    return RawFrame(p);
}

const Bytes kEraseAck = ReplyFrame(0x93, 3, Bytes{6});

TEST(ReceivePath, FrameSplitOverChunksIsHandledOnceWhenItCloses) {
    SimRig rig;
    rig.s.Dev[0].ChanDevFound = 1;
    rig.Chan(1).StartErase();
    Feed(rig.Chan(1), Bytes(kEraseAck.begin(), kEraseAck.begin() + 4));
    Feed(rig.Chan(1), Bytes(kEraseAck.begin() + 4, kEraseAck.end() - 1));
    EXPECT_EQ(rig.s.Dev[0].ChanBusy, 1);
    Feed(rig.Chan(1), Bytes{kEraseAck.back()});
    EXPECT_EQ(rig.DevTexts(1), std::vector<std::string>{"Erase Chip Success!"});
    EXPECT_EQ(rig.s.Dev[0].ChanRxCount, 0);
}

TEST(ReceivePath, FramesOfOneChunkInOrderWithNoiseAndRepeatedStarts) {
    SimRig rig;
    rig.Chan(2).StartErase();
    Bytes chunk = {0x01, 0x02, 0xC0};  // noise, and an extra frame start
    const Bytes id = IdentityFrame("Kalmen200Pic V3.1");
    chunk.insert(chunk.end(), id.begin(), id.end());
    chunk.insert(chunk.end(), kEraseAck.begin(), kEraseAck.end());
    chunk.push_back(0xC0);  // a lone frame start waits for the next chunk
    Feed(rig.Chan(2), chunk);
    EXPECT_EQ(rig.DevTexts(2), (std::vector<std::string>{"Found Device: Kalmen200Pic V3.1!",
                                                         "Erase Chip Success!"}));
    EXPECT_EQ(rig.s.Dev[1].ChanRxCount, 1);
    EXPECT_EQ(rig.s.FoundDevCount, 1);
}

TEST(ReceivePath, HeldBytesGiveWayToAChunkThatDoesNotFit) {
    SimRig rig;
    const size_t cap = rig.s.Dev[0].ChanRxBuf.size();
    const Bytes junk(2048, 0x11);
    size_t held = 0;
    while (held + junk.size() <= cap) {
        Feed(rig.Chan(1), junk);
        held += junk.size();
        ASSERT_EQ(rig.s.Dev[0].ChanRxCount, held);
    }
    Feed(rig.Chan(1), junk);
    EXPECT_EQ(rig.s.Dev[0].ChanRxCount, junk.size());
    rig.Chan(1).OnReceiveError();
    EXPECT_EQ(rig.s.Dev[0].ChanRxCount, 0);
}

// A block of 0xC0 bytes doubles on the wire; the receive buffer holds the whole frame.
TEST(ReceivePath, FullyEscapedBlockIsReadBack) {
    SimRig rig;
    ChooseChip(rig.s, "PIC16F1847");
    rig.Connect(1);
    rig.s.MainImage.fill(0, MainBytes(rig.s), 0xC0);
    rig.s.MainImage.set(5, 0xDB);
    rig.Chan(1).StartProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    rig.s.MainImage.fill(0, MainBytes(rig.s), 0x00);
    rig.Chan(1).StartReadProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Read Main Flash Memory Success!");
    EXPECT_EQ(rig.s.MainImage.get(4), 0xC0);
    EXPECT_EQ(rig.s.MainImage.get(5), 0xDB);
    EXPECT_EQ(rig.s.MainImage.get(MainBytes(rig.s) - 1), 0xC0);
}

TEST(Identity, OnlyTheModelsNameConnects) {
    SimRig rig;
    Feed(rig.Chan(3), IdentityFrame("Kalmen200P"));
    Feed(rig.Chan(3), IdentityFrame("Other200Pic"));
    Feed(rig.Chan(3), RawFrame({0xA3, 0xA5, 0x35, 0x00, 0, 0, 0, 0}));
    EXPECT_TRUE(rig.host.memo.empty());
    EXPECT_EQ(rig.s.Dev[2].ChanDevFound, 0);
    Feed(rig.Chan(3), IdentityFrame("Kalmen200Pic"));
    EXPECT_EQ(rig.host.memo,
              std::vector<std::string>{"> 10:15:30 Device 3 : Found Device: Kalmen200Pic!"});
    EXPECT_EQ(rig.s.Dev[2].ChanDevFound, 1);
    EXPECT_TRUE(rig.host.gauges[2].Enabled);
    EXPECT_EQ(rig.host.infoPanel, "Kalmen200Pic");
}

TEST(Watchdog, ArmedByChannelAndChipSize) {
    SimRig rig;
    // Up to 128 K the channel's own time, whatever the size.
    for (const uint16_t k : {uint16_t{64}, uint16_t{128}}) {
        rig.s.FlashSizeK = k;
        for (int n = 1; n <= 4; ++n)
            rig.Chan(n).StartErase();
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(rig.s.Device(n).ChanWatchdog, n == 1 ? 1000 : 500) << k << " K, " << n;
    }
    rig.s.FlashSizeK = 256;
    for (int n = 1; n <= 4; ++n)
        rig.Chan(n).StartErase();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(rig.s.Device(n).ChanWatchdog, 1512) << n;
    Feed(rig.Chan(4), Bytes{0x00});
    EXPECT_EQ(rig.s.Dev[3].ChanWatchdog, 1000);
    EXPECT_EQ(rig.host.gauges[3].Progress, 3);
    EXPECT_EQ(rig.host.gauges[3].MaxValue, 500);
}

// The 10 ms timer runs only while a device is busy, so every start must say so, and the last
// end leaves nothing busy.
TEST(Watchdog, EveryStartWakesTheTimerAndEveryEndLetsItSleep) {
    using Start = void (KalmenCmdChk::*)();
    const std::vector<std::pair<const char*, Start>> starts = {
        {"download", &KalmenCmdChk::StartDownload},
        {"auto", &KalmenCmdChk::StartAutoProgram},
        {"blank check", &KalmenCmdChk::StartBlankCheck},
        {"erase", &KalmenCmdChk::StartErase},
        {"program", &KalmenCmdChk::StartProgram},
        {"verify", &KalmenCmdChk::StartVerify},
        {"write configuration", &KalmenCmdChk::StartWriteConfig},
        {"write EEP", &KalmenCmdChk::StartWriteEep},
        {"read EEP", &KalmenCmdChk::StartReadEep},
        {"read program", &KalmenCmdChk::StartReadProgram},
        {"read configuration", &KalmenCmdChk::StartReadConfig},
    };
    SimRig rig;
    rig.Connect(2);
    ChooseChip(rig.s, "PIC16F877");
    rig.s.EepDataCount = 16;
    EXPECT_FALSE(rig.chans.AnyBusy());
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        rig.host.started.clear();
        (rig.Chan(2).*start)();
        EXPECT_EQ(rig.host.started, std::vector<int>{2});
        EXPECT_TRUE(rig.chans.AnyBusy());
        EXPECT_TRUE(rig.RunUntilIdle());
        EXPECT_FALSE(rig.chans.AnyBusy());
    }
    // A device that falls silent is busy until its time-out ends the run.
    rig.Unit(1).Config().faults.noReply.push_back({-1, -1});
    rig.Chan(1).StartErase();
    for (int t = 0; t < 999; ++t)
        rig.Tick();
    EXPECT_TRUE(rig.chans.AnyBusy());
    rig.Tick();
    EXPECT_FALSE(rig.chans.AnyBusy());
}

TEST(FindAndConnect, ResetClearsTheDeviceAndItsGauge) {
    SimRig rig;
    rig.Chan(2).StartErase();
    rig.s.Dev[1].ChanDevFound = 1;
    Feed(rig.Chan(2), Bytes{0xC0, 0x01});
    rig.Chan(2).ResetForFind();
    EXPECT_EQ(rig.s.Dev[1].ChanBusy, 0);
    EXPECT_EQ(rig.s.Dev[1].ChanDevFound, 0);
    EXPECT_EQ(rig.s.Dev[1].ChanRxCount, 0);
    const GaugeState& g = rig.host.gauges[1];
    EXPECT_FALSE(g.Enabled);
    EXPECT_EQ(g.Progress, 0);
    EXPECT_EQ(g.ForeColor, GaugeColor::Blue);
}

}  // namespace
}  // namespace kalmen::chantest
