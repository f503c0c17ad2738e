// Progress packets of stand-alone programming: channel lines, gauges, result counts, the memo
// saved every 2,000 results.
#include <gtest/gtest.h>

#include "SimRig.h"
#include "platform/Format.h"

namespace kalmen::chantest {
namespace {

// A progress packet with its balance byte.
Bytes Progress(uint8_t phase, uint8_t result = 0, uint16_t value = 0, uint16_t max = 0) {
    Bytes p = {0xFD,
               phase,
               result,
               static_cast<uint8_t>(value),
               static_cast<uint8_t>(value >> 8),
               static_cast<uint8_t>(max),
               static_cast<uint8_t>(max >> 8),
               0};
    uint8_t sum = 0;
    for (size_t k = 0; k < 7; ++k)
        sum = static_cast<uint8_t>(sum + p[k]);
    p[7] = static_cast<uint8_t>(-sum);
    return RawFrame(p);
}

struct Watch : SimRig {
    Watch() {
        for (DeviceRecord& d : s.Dev)
            d.ChanDevFound = 1;
    }
};

TEST(ProgressPacket, MainFlashPhaseMovesTheGaugeAndNamesTheStepOnce) {
    Watch w;
    Feed(w.Chan(1), RawFrame({0xFD, 0x40, 0x00, 0x00, 0x00, 0x00, 0x08, 0xBB}));
    EXPECT_EQ(w.host.memo,
              std::vector<std::string>{"> 10:15:30 Channel 1: Do Main Flash Programming...."});
    EXPECT_EQ(w.host.gauges[0].Progress, 2);
    EXPECT_EQ(w.host.gauges[0].MaxValue, 2048);
    Feed(w.Chan(1), RawFrame({0xFD, 0x40, 0x00, 0x64, 0x00, 0x00, 0x08, 0x57}));
    EXPECT_EQ(w.host.memo.size(), 1u);
    EXPECT_EQ(w.host.gauges[0].Progress, 102);
}

TEST(ProgressPacket, PhasesByChannel) {
    struct Case {
        uint8_t phase;
        int n;
        const char* text;
        int progress;
    };
    const Case cases[] = {
        {0x10, 1, "Initial Programming Interface ....", 5},
        {0x10, 2, "Start Auto-Programming....", 5},
        {0x20, 3, "Chip Blank Checking....", 50},
        {0x30, 4, "Do Chip Erasing....", 50},
        {0x50, 1, "Do EEP Data Programming....", 50},
        {0x70, 2, "Do Main Flash Verification....", 50},
        {0x80, 3, "Do EEP Data Verification....", 80},
        {0xA0, 4, "Do Chip Configuration Byte Programming....", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.phase));
        Watch w;
        Feed(w.Chan(c.n), Progress(c.phase));
        EXPECT_EQ(w.host.memo,
                  std::vector<std::string>{Format("> 10:15:30 Channel %d: %s", c.n, c.text)});
        const GaugeState& g = w.host.gauges[static_cast<size_t>(c.n - 1)];
        EXPECT_EQ(g.Progress, c.progress);
        EXPECT_EQ(g.MaxValue, 100);
    }

    Watch w;
    Feed(w.Chan(1), Progress(0x60));  // no such phase
    Bytes bad = Progress(0x30);
    bad[8] ^= 1;  // the balance no longer holds
    Feed(w.Chan(1), bad);
    EXPECT_TRUE(w.host.memo.empty());
    EXPECT_EQ(w.host.gauges[0], GaugeState{});
}

TEST(ProgressPacket, CompletionCountsPerDeviceAndInTotal) {
    Watch w;
    Feed(w.Chan(2), Progress(0xF0, 6));
    EXPECT_EQ(w.host.memo,
              (std::vector<std::string>{"> 10:15:30 Channel 2: Progrmming Completed : Successed!",
                                        "> 10:15:30 Channel 2: OK=1, NG=0.",
                                        ">---------- Total OK Number is : 1, NG is 0 ----------"}));
    EXPECT_EQ(w.host.gauges[1].ForeColor, GaugeColor::Blue);
    EXPECT_EQ(w.host.gauges[1].Progress, w.host.gauges[1].MaxValue);

    w.host.memo.clear();
    Feed(w.Chan(1), Progress(0xF1, 6));
    Feed(w.Chan(3), Progress(0xF0, 0x3C));
    EXPECT_EQ(w.host.memo, (std::vector<std::string>{
                               "> 10:15:30 Channel 1: Progrmming Completed : Successed !",
                               "> 10:15:30 Channel 1: OK=1, NG=0.",
                               ">---------- Total OK Number is : 2, NG is 0 ----------",
                               "> 10:15:30 Channel 3: Progrmming Completed : Failed : Error=0x3C!",
                               "> 10:15:30 Channel 3: OK=0, NG=1.",
                               ">---------- Total OK Number is : 2, NG is 1 ----------"}));
    EXPECT_EQ(w.host.gauges[2].ForeColor, GaugeColor::Red);
    EXPECT_EQ(w.s.Dev[2].ChanNgCount, 1);
    EXPECT_EQ(w.s.ResultsSinceSave, 3);
}

TEST(ProgressPacket, LeavesTheDevicesOperationAlone) {
    Watch w;
    w.Chan(1).StartErase();
    Feed(w.Chan(1), Progress(0x30));
    Feed(w.Chan(1), Progress(0xF0, 6));
    EXPECT_EQ(w.s.Dev[0].ChanState, op::Erase);
    EXPECT_EQ(w.s.Dev[0].ChanBusy, 1);
}

TEST(ProgressPacket, MemoIsSavedEveryTwoThousandResults) {
    Watch w;
    w.s.ResultsSinceSave = 1998;
    Feed(w.Chan(4), Progress(0xF0, 6));
    EXPECT_TRUE(w.host.saves.empty());
    Feed(w.Chan(4), Progress(0xF0, 6));
    ASSERT_EQ(w.host.saves.size(), 1u);
    EXPECT_EQ(w.host.saves[0].path, "/tmp/kalmen-test/DIVo_2024_03_05_10_15_30.log");
    EXPECT_EQ(w.host.saves[0].lines.back(),
              ">---------- Total OK Number is : 2, NG is 0 ----------");
    EXPECT_EQ(w.s.ResultsSinceSave, 0);
}

TEST(ProgressPacket, FailedSaveShowsTheErrorBoxAndTheNextFrameIsHandled) {
    Watch w;
    w.host.failSave = true;
    w.s.ResultsSinceSave = 1999;
    Bytes chunk = Progress(0xF0, 6);
    const Bytes next = Progress(0x30);
    chunk.insert(chunk.end(), next.begin(), next.end());
    Feed(w.Chan(1), chunk);
    ASSERT_EQ(w.host.box.shown.size(), 1u);
    EXPECT_EQ(w.host.box.shown[0].type, MsgType::Error);
    EXPECT_NE(w.host.box.shown[0].text.find("DIVo_2024_03_05_10_15_30.log"), std::string::npos);
    EXPECT_EQ(w.s.ResultsSinceSave, 0);
    EXPECT_EQ(w.s.TotalOk, 1);
    EXPECT_EQ(w.host.gauges[0].Progress, 50);  // the erase phase that followed
    EXPECT_EQ(w.host.memo.back(), "> 10:15:30 Channel 1: Do Chip Erasing....");
}

// A unit that programs a chip on its own after a download reports every phase.
TEST(ProgressPacket, StandAloneRunOfTheSimulatedUnit) {
    SimRig rig;
    ChooseChip(rig.s, "PIC16F1847");
    FillPattern(rig.s.MainImage, 0, MainBytes(rig.s), 8);
    rig.Connect(2);
    rig.Chan(2).StartDownload();
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_TRUE(rig.Unit(2).StartStandAlone(2));
    for (int t = 0; t < 2000 && rig.Unit(2).StandAloneRunning(); ++t)
        rig.Tick();
    rig.Tick();
    EXPECT_EQ(rig.host.Lines("Channel 2: Start Auto-Programming....").size(), 2u);
    EXPECT_EQ(rig.host.Lines("Channel 2: Do Main Flash Programming....").size(), 2u);
    EXPECT_EQ(rig.host.Lines("Channel 2: Progrmming Completed : Successed!").size(), 2u);
    EXPECT_EQ(rig.host.Lines("Channel 2: OK=2, NG=0.").size(), 1u);
    EXPECT_EQ(rig.s.TotalOk, 2);
    EXPECT_EQ(rig.s.Dev[1].ChanState, op::Control);
}

}  // namespace
}  // namespace kalmen::chantest
