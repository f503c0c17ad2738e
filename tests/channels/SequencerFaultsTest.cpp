// Failure paths through the units' fault switches (status codes, time-outs, damaged replies,
// hang-ups), and the replies that must not move an operation on: short, late, stale, noise.
#include <gtest/gtest.h>

#include "SimRig.h"
#include "platform/Format.h"

namespace kalmen::chantest {
namespace {

using unitsim::MatchValue;
using unitsim::PacketMatch;
using unitsim::UnitConfig;

UnitConfig Switched(const char* switches) {
    UnitConfig cfg;
    std::string err;
    EXPECT_TRUE(unitsim::ApplyUnitSwitches(switches, cfg, err)) << err;
    return cfg;
}

// One PIC16 device (or `devices`) connected and ready, its image filled.
void Prepare(SimRig& rig, int devices = 1, const char* chip = "PIC16F1847") {
    ChooseChip(rig.s, chip);
    FillPattern(rig.s.MainImage, 0, MainBytes(rig.s), 11);
    rig.Connect(devices);
}

void ExpectFailedEnd(const SimRig& rig, int n) {
    const auto i = static_cast<size_t>(n - 1);
    EXPECT_EQ(rig.s.Dev[i].ChanBusy, 0);
    EXPECT_EQ(rig.s.Dev[i].ChanState, op::Idle);
    EXPECT_EQ(rig.host.gauges[i].ForeColor, GaugeColor::Red);
    EXPECT_EQ(rig.host.gauges[i].Progress, rig.host.gauges[i].MaxValue);
}

enum class Op { Download, Erase, Blank, Program, Verify, WriteConfig };

void Start(KalmenCmdChk& c, Op op) {
    switch (op) {
        case Op::Download:
            return c.StartDownload();
        case Op::Erase:
            return c.StartErase();
        case Op::Blank:
            return c.StartBlankCheck();
        case Op::Program:
            return c.StartProgram();
        case Op::Verify:
            return c.StartVerify();
        case Op::WriteConfig:
            return c.StartWriteConfig();
    }
}

TEST(StatusReplies, EndTheOperationWithTheStatusText) {
    struct Case {
        const char* fault;
        Op op;
        const char* text;
    };
    const Case cases[] = {
        {"status=0x93:3/4", Op::Erase, "Chip not erased!"},
        {"status=0x95/16", Op::Program, "Chip write protected!"},
        {"status=0x9B/19", Op::Verify, "Chip read protected!"},
        {"status=0x93:3/37", Op::Erase, "Unknow Command!"},
        {"status=0x95/44", Op::Program, "Flash Memory Error!"},
        {"status=0x9B/49", Op::Verify, "Data verify error!"},
        {"status=0x53/52", Op::Download, "Check sum error!"},
        {"status=0x93:3/54", Op::Erase, "Chip unmatched!"},
        {"status=0x93:3/56", Op::Erase, "Manufacturer unmatched!"},
        {"status=0x93:0x35/69", Op::WriteConfig, "Command error!"},
        {"status=0x95/71", Op::Program, "Write S/N Error!"},
        {"status=0x93:0x35/79", Op::WriteConfig, "Write Option Byte Error!"},
        {"status=0x95/81", Op::Program, "Flash Out of chip space!"},
        {"status=0x55/85", Op::Download, "Address out of chip!"},
        {"status=0x93:5/96", Op::Blank, "Initialize interface error!"},
        {"status=0x93:3/121", Op::Erase, "Chip Calibrate Data Fault!"},
        {"status=0x93:3/224", Op::Erase, "Communication error!"},
        {"status=0x93:3/230", Op::Erase, "Receive Time Out!"},
        {"status=0x95/32", Op::Program, "Operation Failed,Error Code: 032/0x20"},
        {"status=0x95/200", Op::Program, "Operation Failed,Error Code: 0200/0xC8"},
        // Not blank outside a blank check is a failure like any other.
        {"status=0x95/21", Op::Program, "Operation Failed,Error Code: 021/0x15"},
        {"status=0x93:5/21", Op::Blank, "Chip is not Blank!"},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.fault);
        const int n = static_cast<int>(k % 4) + 1;
        std::array<UnitConfig, kDeviceCount> cfg{};
        cfg[static_cast<size_t>(n - 1)] = Switched(c.fault);
        SimRig rig(cfg);
        Prepare(rig, n);
        Start(rig.Chan(n), c.op);
        ASSERT_TRUE(rig.RunUntilIdle());
        EXPECT_EQ(rig.DevTexts(n).back(), c.text);
        ExpectFailedEnd(rig, n);
    }
}

TEST(TimeOut, ChannelOneWaitsTwiceAsLongAndLargeChipsLonger) {
    std::array<UnitConfig, kDeviceCount> cfg;
    cfg.fill(Switched("noreply=0x93"));
    SimRig rig(cfg);
    Prepare(rig, 4);
    for (int n = 1; n <= 4; ++n)
        rig.Chan(n).StartErase();
    std::array<int, kDeviceCount> endedAt{};
    for (int t = 1; t <= 1100; ++t) {
        rig.Tick();
        for (size_t i = 0; i < kDeviceCount; ++i)
            if (!endedAt[i] && !rig.s.Dev[i].ChanBusy) endedAt[i] = t;
        if (t == 100) {
            EXPECT_EQ(rig.host.gauges[0].Progress, 103);  // erase: a timer-driven gauge
        }
    }
    EXPECT_EQ(endedAt, (std::array<int, kDeviceCount>{1000, 500, 500, 500}));
    EXPECT_EQ(rig.host.Lines("> Device 1 : Operation Time Out!").size(), 1u);
    EXPECT_EQ(rig.host.Lines("> Device 3 : Operation Time Out!"),
              std::vector<std::string>{"> Device 3 : Operation Time Out!"});
    for (int n = 1; n <= 4; ++n)
        ExpectFailedEnd(rig, n);

    // Above 128 K the watchdog grows with the chip, on every channel alike.
    SimRig big(cfg);
    Prepare(big, 2, "PIC32MX795F512L");
    big.Chan(2).StartErase();
    EXPECT_EQ(big.s.Dev[1].ChanWatchdog, 2 * 512 + 1000);
}

TEST(TimeOut, EveryChunkReloadsTheWatchdogAndChineseLineHasTheTime) {
    std::array<UnitConfig, kDeviceCount> cfg;
    cfg[1] = Switched("noreply=0x93");
    SimRig rig(cfg);
    rig.s.AppEdition = Edition::Chinese;
    Prepare(rig, 2);
    rig.Chan(2).StartErase();
    int t = 0;
    for (; t < 400; ++t)
        rig.Tick();
    Feed(rig.Chan(2), Bytes{0x11, 0x22});  // noise: no frame, but bytes
    for (; rig.s.Dev[1].ChanBusy && t < 3000; ++t)
        rig.Tick();
    EXPECT_EQ(t, 1400);
    EXPECT_EQ(rig.host.Lines("操作超时"),
              std::vector<std::string>{"> 10:15:30 Device 2 : 操作超时！"});
}

TEST(DamagedReplies, CheckWordEscapeAndShortFrame) {
    struct Case {
        const char* fault;
        const char* text;
    };
    for (const Case& c :
         {Case{"badcrc=0x95", "Packet error!"}, Case{"badescape=0x95", "Packet Data error"},
          Case{"short=0x95", "Packet Data error"}}) {
        SCOPED_TRACE(c.fault);
        SimRig rig({UnitConfig{}, Switched(c.fault)});
        Prepare(rig, 2);
        rig.Chan(2).StartProgram();
        ASSERT_TRUE(rig.RunUntilIdle());
        EXPECT_EQ(rig.DevTexts(2).back(), c.text);
        ExpectFailedEnd(rig, 2);
    }
}

TEST(DamagedReplies, NoiseAndSplitFramesStillCarryTheOperation) {
    SimRig rig({Switched("garbage=23,chunk=7")});
    Prepare(rig);
    rig.Chan(1).StartProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Program Success!");
    EXPECT_EQ(rig.host.gauges[0].ForeColor, GaugeColor::Blue);
}

TEST(HangUp, DeviceIsDisconnectedAndItsOperationTimesOut) {
    // Identity query, then two program blocks answered; the line then goes away.
    SimRig rig({UnitConfig{}, UnitConfig{}, Switched("hangup=3")});
    Prepare(rig, 3);
    rig.Chan(3).StartProgram();
    rig.Chan(1).StartProgram();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.s.Dev[2].ChanDevFound, 0);
    EXPECT_FALSE(rig.host.gauges[2].Enabled);
    EXPECT_EQ(rig.DevTexts(1).back(), "Main Flash Program Success!");
    EXPECT_EQ(rig.host.Lines("> Device 3 : Operation Time Out!").size(), 1u);
    ExpectFailedEnd(rig, 3);
}

// A data step takes only a reply that carries its data; an acknowledgement alone would leave
// the bytes of the command just sent to be taken for chip data.
TEST(ReplyLength, StatusOnlyReplyWhereDataIsExpectedFails) {
    struct Case {
        const char* fault;
        std::function<void(KalmenCmdChk&)> start;
    };
    const Case cases[] = {
        {"status=0x9B/6", [](KalmenCmdChk& c) { c.StartReadProgram(); }},
        {"status=0x9B/0", [](KalmenCmdChk& c) { c.StartVerify(); }},
        {"status=0x9D/6", [](KalmenCmdChk& c) { c.StartReadEep(); }},
        {"status=0x93:5/6", [](KalmenCmdChk& c) { c.StartBlankCheck(); }},
        {"status=0x93:0x33/6", [](KalmenCmdChk& c) { c.StartReadConfig(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        SimRig rig({Switched(c.fault)});
        Prepare(rig);
        rig.s.EepDataCount = rig.s.EepDataSize;
        const uint8_t before = rig.s.MainImage.get(0x100);
        c.start(rig.Chan(1));
        ASSERT_TRUE(rig.RunUntilIdle());
        EXPECT_EQ(rig.DevTexts(1).back(), "Packet Data error");
        EXPECT_EQ(rig.s.MainImage.get(0x100), before);
        EXPECT_EQ(rig.s.DataLoaded, 0);
        ExpectFailedEnd(rig, 1);
    }

    // A read reply cut short of its block is refused the same way.
    SimRig rig;
    Prepare(rig);
    const uint8_t first = rig.s.MainImage.get(0);
    rig.Chan(1).StartReadProgram();
    rig.Comm(1).ClosePort();  // the unit's answer is replaced by the one below
    Feed(rig.Chan(1), ReplyFrame(0x9B, 0, Bytes(4000, static_cast<uint8_t>(first + 1))));
    EXPECT_EQ(rig.DevTexts(1).back(), "Packet Data error");
    EXPECT_EQ(rig.s.MainImage.get(0), first);
}

// A reply to an earlier command never completes the step of another command.
TEST(LateReply, DoesNotCompleteTheNextOperation) {
    SimRig rig({Switched("delay=0x9B/15000,noreply=0x93:3")});
    Prepare(rig);
    rig.Chan(1).StartVerify();
    ASSERT_TRUE(rig.RunUntilIdle());  // times out after 10 s; the reply is still on its way
    EXPECT_EQ(rig.host.Lines("Operation Time Out!").size(), 1u);
    rig.Chan(1).StartErase();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_FALSE(rig.HasDevText(1, "Erase Chip Success!"));
    EXPECT_EQ(rig.host.Lines("Operation Time Out!").size(), 2u);
}

TEST(StaleBytes, AreDroppedWhenAnOperationStarts) {
    SimRig rig;
    Prepare(rig);
    // The beginning of a frame whose end never came.
    Feed(rig.Chan(1), Bytes{0xC0, 0x93, 0x05, 0x00, 0x09});
    EXPECT_EQ(rig.s.Dev[0].ChanRxCount, 5);
    rig.Chan(1).StartErase();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Erase Chip Success!");
}

TEST(Pic32Download, EepDataWithoutBootDataSendsNoAuxiliaryBlocks) {
    SimRig rig;
    Prepare(rig, 1, "PIC32MX110F016B");
    rig.s.EepDataCount = 4096;
    rig.s.BootPresent = 0;
    const uint32_t before = rig.Unit(1).PacketsReceived();
    rig.Chan(1).StartDownload();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.DevTexts(1).back(), "Data Download Success!");
    EXPECT_FALSE(rig.HasDevText(1, "Download Auxiliary Flash Data......"));
    // Settings, executive, the main blocks and the reset.
    EXPECT_EQ(rig.Unit(1).PacketsReceived() - before, 1u + 1u + rig.s.MainFlashKB / 4u + 1u);
}

TEST(BootBlocks, DownloadProgramAndReadCoverTheBootFlashAlike) {
    for (uint32_t bootBytes : {8192u, 3056u}) {
        SCOPED_TRACE(bootBytes);
        SimRig rig;
        Prepare(rig, 1, "PIC32MX110F016B");
        State& s = rig.s;
        s.BootFlashSize = bootBytes;
        s.BootPresent = 1;
        Pic32CfgToWords(s);
        FillPattern(s.BootImage, 0, bootBytes, 5);
        const uint32_t blocks = (bootBytes + 4095) / 4096;
        const uint32_t mainBlocks = s.MainFlashKB / 4u;

        uint32_t before = rig.Unit(1).PacketsReceived();
        rig.Chan(1).StartDownload();
        ASSERT_TRUE(rig.RunUntilIdle());
        EXPECT_EQ(rig.Unit(1).PacketsReceived() - before, 3u + mainBlocks + blocks);

        before = rig.Unit(1).PacketsReceived();
        rig.Chan(1).StartProgram();
        ASSERT_TRUE(rig.RunUntilIdle());
        EXPECT_EQ(rig.Unit(1).PacketsReceived() - before, 1u + mainBlocks + blocks);

        before = rig.Unit(1).PacketsReceived();
        ASSERT_TRUE(rig.Chan(1).StartReadBoot());
        ASSERT_TRUE(rig.RunUntilIdle());
        EXPECT_EQ(rig.Unit(1).PacketsReceived() - before, blocks);
        EXPECT_EQ(rig.DevTexts(1).back(), "Read Chip Boot Flash Memory Success!");
    }
}

TEST(Batch, OnlyAnUndecodableReplyDuringChannelOnesOperationIsReported) {
    SimRig rig({Switched("badescape=0x55:4"), Switched("badescape=0x55:4")});
    rig.s.BatchMode = 1;
    Prepare(rig, 2);
    rig.Chan(1).StartDownload();
    rig.Chan(2).StartDownload();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.host.batchErrors, std::vector<std::string>{"Download Data Error!"});
    EXPECT_EQ(rig.DevTexts(2).back(), "Packet Data error");

    // Noise after a finished download: the status line stays, the batch is not failed.
    SimRig ok;
    ok.s.BatchMode = 1;
    Prepare(ok);
    ok.Chan(1).StartDownload();
    ASSERT_TRUE(ok.RunUntilIdle());
    ASSERT_EQ(ok.DevTexts(1).back(), "Data Download Success!");
    Feed(ok.Chan(1), Bytes{0xC0, 0x01, 0xDB, 0x07, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xC0});
    EXPECT_EQ(ok.DevTexts(1).back(), "Packet Data error");
    EXPECT_TRUE(ok.host.batchErrors.empty());
    EXPECT_EQ(ok.s.DownloadDoneCount, 1);
}

TEST(IdleDevice, IgnoresErrorStatusButReportsNotBlankAndUndecodableFrames) {
    SimRig rig;
    Prepare(rig);
    rig.Chan(1).StartErase();
    ASSERT_TRUE(rig.RunUntilIdle());
    ASSERT_EQ(rig.s.Dev[0].ChanState, op::Idle);
    const size_t lines = rig.host.memo.size();
    Feed(rig.Chan(1), ReplyFrame(0x93, 3, Bytes{49}));
    Feed(rig.Chan(1), ReplyFrame(0x93, 3, Bytes{6}));
    EXPECT_EQ(rig.host.memo.size(), lines);
    Feed(rig.Chan(1), ReplyFrame(0x93, 3, Bytes{21}));
    EXPECT_EQ(rig.DevTexts(1).back(), "Operation Failed,Error Code: 021/0x15");
    Feed(rig.Chan(1), Bytes{0xC0, 1, 2, 3, 0xC0});
    EXPECT_EQ(rig.DevTexts(1).back(), "Packet Data error");
    ExpectFailedEnd(rig, 1);
}

TEST(ResetProgrammer, ItsReplyIsIgnored) {
    SimRig rig;
    Prepare(rig, 3);
    for (int n : {1, 3})
        rig.Chan(n).SendReset();
    const size_t lines = rig.host.memo.size();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(rig.host.memo.size(), lines);
    EXPECT_EQ(rig.s.Dev[0].ChanState, op::Control);
    EXPECT_EQ(rig.s.Dev[2].ChanState, op::Control);
    EXPECT_EQ(rig.Unit(2).PacketsReceived(), 1u);  // the identity query only
}

}  // namespace
}  // namespace kalmen::chantest
