// The utility's whole sequence against the simulated unit in boot mode: identity polling, the
// upgrade in 18 blocks, verify, and what each fault ends with.
#include <gtest/gtest.h>

#include <numeric>

#include "FwTestSupport.h"
#include "fwupgrade/CommFwUpPic.h"
#include "fwupgrade/KalmenPIC_FmWrV3_250617.h"
#include "platform/Format.h"
#include "unitsim/boot/BootUnit.h"

namespace kalmen::fwup::test {
namespace {

constexpr char kSerial[] = "KLM00001";

class SequenceTest : public ::testing::Test {
  protected:
    SequenceTest() {
        auto b = std::make_unique<d2xx::WireBackend>();
        b->Add(kSerial, unit);
        scope = std::make_unique<BackendScope>(std::move(b));
        view.runProgress = [this] {
            seq.FormShow();
            for (int ms = 0; seq.Running() && ms < 60000; ++ms)
                clock.Advance(1);
            EXPECT_FALSE(seq.Running()) << "the run never ended";
        };
    }
    ~SequenceTest() override { main.FormClose(); }

    // Shows the window and lets the identity polling run its course.
    void ShowAndIdentify() {
        main.FormShow();
        clock.Advance(400);
    }
    // The boxes shown so far, as texts.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> t;
        for (const auto& b : box.shown)
            t.push_back(b.text);
        return t;
    }
    std::vector<int> Blocks(int count) const {
        std::vector<int> v(static_cast<size_t>(count));
        std::iota(v.begin(), v.end(), 0);
        return v;
    }

    unitsim::BootUnit unit;
    std::unique_ptr<BackendScope> scope;
    FwUgState s;
    ManualClock clock;
    RecordingMainView view;
    RecordingProgressView progressView;
    ScriptedMessageBox box;
    FirmWareUG main{s, view, box, clock.MakeTimer()};
    ProgressSequence seq{s, progressView, clock.MakeTimer(), clock.MakeTimer()};
};

TEST_F(SequenceTest, ShowListsOpensAndIdentifiesTheUnit) {
    main.FormShow();
    EXPECT_EQ(view.devices.items, std::vector<std::string>{kSerial});
    EXPECT_EQ(view.devices.text, kSerial);
    EXPECT_EQ(s.SelectedDevice, kSerial);
    EXPECT_EQ(view.caption, "Kalmen200Pic Firmware Upgrade Wizard - New RV55");
    ASSERT_EQ(view.memo.size(), 8u);
    EXPECT_EQ(view.memo[1], " *   Kalmen200PIC Firmware Upgrade, 2025-06-19   *");
    EXPECT_EQ(view.memo[4],
              Format(" *        Firmware CheckSum 1 = 0x%0.4x           *", FwExpectedSum1));
    EXPECT_EQ(view.memo[5],
              Format(" *        Firmware CheckSum 2 = 0x%0.4x           *", FwExpectedSum2));
    EXPECT_FALSE(view.opsEnabled);
    clock.Advance(40);  // query, then its reply one tick later
    EXPECT_EQ(view.devLabel, "Kalmen200STM8 BL V3.0");
    EXPECT_EQ(s.DeviceName, "Kalmen200STM8 BL V3.0");
    EXPECT_TRUE(view.opsEnabled);
    EXPECT_EQ(s.DeviceReady, 1);
    EXPECT_FALSE(main.PollingActive());
}

TEST_F(SequenceTest, UpgradeSendsEighteenBlocksAndVerifyThenMatches) {
    ShowAndIdentify();
    main.Upgrade();
    EXPECT_EQ(unit.BlocksReceived(), Blocks(18));
    EXPECT_EQ(unit.Program(), unitsim::ReleaseProgram());
    EXPECT_EQ(progressView.caption, "Firmware Program Dialog");
    EXPECT_EQ(progressView.label, "Programming the Block...");
    EXPECT_EQ(progressView.max, 18);
    EXPECT_EQ(s.BlockAddr, 0x6800);
    EXPECT_EQ(s.OpResult, 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "操作成功！");
    EXPECT_EQ(box.shown[0].type, MsgType::Information);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(view.memo.back(), "操作成功！");

    main.Verify();
    EXPECT_EQ(unit.VerifyCommands(), 1);
    EXPECT_EQ(progressView.caption, "Firmware Verification Dialog");
    EXPECT_EQ(progressView.label, "Verify the Program Block...");
    EXPECT_EQ(progressView.position, 100);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"操作成功！", "操作成功！"}));
    EXPECT_EQ(view.beeps, 2);
}

TEST_F(SequenceTest, VerifyOfOtherFirmwareGives77) {
    ShowAndIdentify();
    main.Verify();
    EXPECT_EQ(s.OpResult, kResSumMismatch);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "总数据校验和不一致！");
    EXPECT_EQ(box.shown[0].type, MsgType::Error);
    EXPECT_EQ(view.memo.back(), "总数据校验和不一致！");
    EXPECT_EQ(view.beeps, 0);
}

TEST_F(SequenceTest, AUnitThatStopsAnsweringGives15AfterAHundredPolls) {
    ShowAndIdentify();
    // It still names itself at the start of the run, then falls silent.
    clock.onMillisecond = [this](uint32_t) {
        if (unit.IdentityQueries() >= 2 && unit.faults.noReply.empty())
            unit.faults.noReply.push_back({});
    };
    const uint64_t start = clock.Now();
    main.Upgrade();
    EXPECT_EQ(unit.BlocksReceived(), Blocks(1));
    EXPECT_EQ(s.PollCount, 100);
    EXPECT_EQ(s.OpResult, kResNoReply);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"串口接收超时！"});
    // Identity wait, pause, one block and 100 polls of 20 ms.
    EXPECT_GE(clock.Now() - start, 100u * 20u);
}

TEST_F(SequenceTest, ARefusedBlockEndsTheRunWithItsStatus) {
    for (int k : {0, 7, 17}) {
        SCOPED_TRACE(k);
        unitsim::BootUnit u;
        auto* b = new d2xx::WireBackend;
        b->Add(kSerial, u);
        BackendScope local{std::unique_ptr<d2xx::Backend>(b)};
        u.faults.status.push_back({{0xB7, 0x2000 + 0x400 * k}, unitsim::kBootWriteFailed});
        box.shown.clear();
        main.FormClose();
        ShowAndIdentify();
        ASSERT_EQ(s.DeviceReady, 1);
        main.Upgrade();
        EXPECT_EQ(u.BlocksReceived(), Blocks(k + 1));
        EXPECT_EQ(Boxes(), std::vector<std::string>{"编程过程出错，数据无法写入！"});
        // Nothing runs on after the stop.
        clock.Advance(2000);
        EXPECT_EQ(u.BlocksReceived(), Blocks(k + 1));
        main.FormClose();
    }
}

TEST_F(SequenceTest, AWrongCheckWordOnTheAcknowledgementGives35) {
    ShowAndIdentify();
    unit.faults.badCheck.push_back({});
    main.Upgrade();
    EXPECT_EQ(unit.BlocksReceived(), Blocks(1));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"数据包校验和不正确！"});
}

TEST_F(SequenceTest, AnotherModelIsNotAccepted) {
    unit.faults.wrongIdentity = true;
    ShowAndIdentify();
    EXPECT_EQ(view.devLabel, "设备不匹配，请检查并确认");
    EXPECT_FALSE(view.opsEnabled);
    EXPECT_EQ(s.DeviceReady, 0);
    main.Upgrade();
    EXPECT_EQ(view.progressRuns, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"初始化串口错误！"});
}

TEST_F(SequenceTest, AFailedIdentityCheckAtTheStartSendsNothingMore) {
    ShowAndIdentify();
    ASSERT_EQ(s.DeviceReady, 1);
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        unit.faults.wrongIdentity = !silent;
        unit.faults.noReply.clear();
        if (silent) unit.faults.noReply.push_back({});
        box.shown.clear();
        const int queries = unit.IdentityQueries();
        main.Upgrade();
        main.Verify();
        EXPECT_EQ(s.OpResult, silent ? kResNoReply : kResIdentMismatch);
        EXPECT_EQ(Boxes(), silent ? (std::vector<std::string>{"串口接收超时！", "串口接收超时！"})
                                  : (std::vector<std::string>{"操作失败！", "操作失败！"}));
        EXPECT_EQ(unit.IdentityQueries(), silent ? queries : queries + 2);
        clock.Advance(2000);
        EXPECT_TRUE(unit.BlocksReceived().empty());
        EXPECT_EQ(unit.VerifyCommands(), 0);
        EXPECT_EQ(progressView.closes, silent ? 4 : 2);
    }
}

TEST_F(SequenceTest, ASilentUnitIsReportedAfterEightRounds) {
    unit.faults.noReply.push_back({});
    main.FormShow();
    clock.Advance(339);
    EXPECT_TRUE(main.PollingActive());
    clock.Advance(1);
    EXPECT_FALSE(main.PollingActive());
    EXPECT_EQ(view.memo.back(), "未发现设备!，请检查连接！");
    EXPECT_EQ(s.DeviceReady, 0);
    main.Upgrade();
    EXPECT_EQ(view.progressRuns, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"初始化串口错误！"});
}

TEST_F(SequenceTest, ConnectIdentifiesAgainBeforeAnythingIsSent) {
    ShowAndIdentify();
    ASSERT_TRUE(view.opsEnabled);
    main.Connect(kSerial);
    EXPECT_FALSE(view.opsEnabled);
    EXPECT_EQ(s.DeviceReady, 0);
    main.Upgrade();  // refused while the unit has not answered
    EXPECT_EQ(Boxes(), std::vector<std::string>{"初始化串口错误！"});
    clock.Advance(40);
    EXPECT_TRUE(view.opsEnabled);
    EXPECT_EQ(s.DeviceReady, 1);

    main.Connect("NOSUCHUNIT");
    EXPECT_EQ(view.memo.back(), "串口错误/COM Port Error!");
    EXPECT_FALSE(main.PollingActive());
}

TEST_F(SequenceTest, FreshListsAgainWithoutPolling) {
    ShowAndIdentify();
    main.Fresh();
    EXPECT_FALSE(view.opsEnabled);
    EXPECT_EQ(s.DeviceReady, 0);
    EXPECT_NE(s.FtHandle, nullptr);
    EXPECT_FALSE(main.PollingActive());
    EXPECT_EQ(view.devices.items, std::vector<std::string>{kSerial});
}

TEST(SequenceNoDevice, NothingAttached) {
    BackendScope scope{std::make_unique<d2xx::WireBackend>()};
    FwUgState s;
    ManualClock clock;
    RecordingMainView view;
    ScriptedMessageBox box;
    FirmWareUG main{s, view, box, clock.MakeTimer()};
    main.FormShow();
    EXPECT_TRUE(view.devices.items.empty());
    EXPECT_EQ(view.devices.text, "无可用的USB设备");
    EXPECT_EQ(s.SelectedDevice, "");
    EXPECT_EQ(s.FtHandle, nullptr);
    EXPECT_FALSE(main.PollingActive());
    DeviceList list;
    EXPECT_EQ(ListAndOpenDevice(s, list), kResOpen);
}

// A unit that answers verify with chosen check sums.
struct SumsCase {
    const char* name;
    uint16_t w8, w10, w24, w26;
    uint8_t code;
};

TEST(VerifySums, BothPairsMustMatchTheRelease) {
    const uint16_t e1 = FwExpectedSum1, e2 = FwExpectedSum2;
    const auto other = [](uint16_t v) { return static_cast<uint16_t>(v ^ 0x0101); };
    const SumsCase cases[] = {
        {"all match", e2, e1, e1, e2, 0},
        {"computed differ", other(e2), other(e1), e1, e2, 77},
        {"recorded differ", e2, e1, other(e1), other(e2), 77},
        {"sum 1 only at 24", e2, other(e1), e1, e2, 77},
        {"sums swapped", e1, e2, e2, e1, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDevice dev;
        dev.onReceive = [&](std::span<const uint8_t> bytes) {
            if (bytes.size() > 2 && bytes[1] == 0xA3)
                dev.Send(Frame(IdentityReply("Kalmen200STM8 BL", 22)));
            if (bytes.size() > 2 && bytes[1] == 0xBA) {
                Bytes r(28, 0);
                r[0] = 0xBA;
                r[6] = 20;
                for (auto [at, v] : {std::pair{8, c.w8}, {10, c.w10}, {24, c.w24}, {26, c.w26}}) {
                    r[static_cast<size_t>(at)] = static_cast<uint8_t>(v);
                    r[static_cast<size_t>(at) + 1] = static_cast<uint8_t>(v >> 8);
                }
                dev.Send(Frame(WithCheckWord(r)));
            }
        };
        auto b = std::make_unique<d2xx::WireBackend>();
        b->Add(kSerial, dev);
        BackendScope scope{std::move(b)};
        FwUgState s;
        s.ExpectedSum1 = e1;
        s.ExpectedSum2 = e2;
        s.OpKind = kOpVerify;
        ASSERT_EQ(OpenLink(s, kSerial), kResOk);
        ManualClock clock;
        RecordingProgressView pv;
        ProgressSequence seq{s, pv, clock.MakeTimer(), clock.MakeTimer()};
        seq.FormShow();
        clock.Advance(1000);
        EXPECT_FALSE(seq.Running());
        EXPECT_EQ(s.OpResult, c.code);
        CloseLink(s);
    }
}

}  // namespace
}  // namespace kalmen::fwup::test
