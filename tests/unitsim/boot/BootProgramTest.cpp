// The unitsim program with a unit in boot mode, upgraded and verified by the utility's sequence
// over the unit's pty, reached through KALMEN_FTDI_SIM.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fwupgrade/D2xx.h"
#include "fwupgrade/MainFwUpPic.h"
#include "fwupgrade/ProgFwUpPic.h"
#include "kit/Process.h"

namespace kalmen::unitsim {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using kit::Unitsim;

// Bounds for a loaded machine; they only stop a hung test.
constexpr auto kPatience = std::chrono::seconds(30);

class NoBoxes final : public IMessageBox {
  public:
    MsgResult MessageDlg(const std::string& text, MsgType, MsgButtons,
                         const std::string& = {}) override {
        shown.push_back(text);
        return MsgResult::Ok;
    }
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The main window and the progress dialog without a display; virtual time runs with real time
// so the unit's replies arrive between ticks.
class Views final : public fwup::IMainView, public fwup::IProgressView {
  public:
    void SetCaption(const std::string&) override {}
    void AddMemoLine(const std::string&) override {}
    void SetDevLabel(const std::string& t) override { devLabel = t; }
    void SetOperationsEnabled(bool) override {}
    void SetDeviceList(const fwup::DeviceList& l) override { devices = l; }
    void RunProgress() override { runProgress(); }
    void Beep() override {}
    void SetLabel(const std::string&) override {}
    void SetProgressMax(int) override {}
    void SetProgress(int) override {}
    void CloseDialog() override {}
    std::string devLabel;
    fwup::DeviceList devices;
    std::function<void()> runProgress;
};

void RunFor(fwup::ManualClock& clock, const std::function<bool()>& done) {
    const auto end = Clock::now() + kPatience;
    while (!done() && Clock::now() < end) {
        clock.Advance(1);
        usleep(1000);
    }
}

// The utility, its windows without a display, reaching the units that `map` names
// (KALMEN_FTDI_SIM), for as long as it lives.
struct Utility {
    explicit Utility(const std::string& map) {
        EXPECT_EQ(setenv("KALMEN_FTDI_SIM", map.c_str(), 1), 0);
        d2xx::SetBackend(nullptr);
        views.runProgress = [this] {
            seq.FormShow();
            RunFor(clock, [this] { return !seq.Running(); });
        };
    }
    ~Utility() {
        main.FormClose();
        unsetenv("KALMEN_FTDI_SIM");
        d2xx::SetBackend(nullptr);
    }
    void AwaitIdentity() {
        RunFor(clock, [this] { return !main.PollingActive(); });
    }

    fwup::FwUgState s;
    fwup::ManualClock clock;
    Views views;
    NoBoxes box;
    fwup::FirmWareUG main{s, views, box, clock.MakeTimer()};
    fwup::ProgressSequence seq{s, views, clock.MakeTimer(), clock.MakeTimer()};
};

TEST(BootProgram, AUnitInBootModeTakesAndVerifiesTheFirmware) {
    const fs::path dir = fs::temp_directory_path() / ("unitsim-boot-" + std::to_string(getpid()));
    Unitsim sim(UNITSIM_EXE, 2, dir, {}, {"--boot", "2"});
    ASSERT_TRUE(sim.Running());
    {
        Utility u("KLM0001=" + (dir / "unit1").string() + ",KLM0002=" + (dir / "unit2").string());

        // The first unit runs its programmer firmware, the second its boot mode.
        u.main.FormShow();
        EXPECT_EQ(u.views.devices.items, (std::vector<std::string>{"KLM0001", "KLM0002"}));
        u.AwaitIdentity();
        EXPECT_EQ(u.views.devLabel.rfind("Kalmen200Pic", 0), 0u) << u.views.devLabel;

        u.main.Connect("KLM0002");
        u.AwaitIdentity();
        EXPECT_EQ(u.views.devLabel, "Kalmen200STM8 BL V3.0");
        ASSERT_EQ(u.s.DeviceReady, 1);

        u.main.Verify();  // it holds no firmware yet
        u.main.Upgrade();
        u.main.Verify();
        EXPECT_EQ(u.box.shown,
                  (std::vector<std::string>{"总数据校验和不一致！", "操作成功！", "操作成功！"}));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The fault switches act on a unit in boot mode: the utility's upgrade ends with its own
// failure for each, where the unit would otherwise take all 18 blocks.
TEST(BootProgram, FaultSwitchesActOnAUnitInBootMode) {
    struct Case {
        const char* name;
        const char* switches;
        uint8_t code;
        const char* box;
        uint16_t stoppedAt;  // the block address the run stopped at; 0: any before the end
    };
    const Case cases[] = {
        {"silence", "noreply=0xB7", fwup::kResNoReply, "串口接收超时！", 0x2000},
        {"refused block", "status=0xB7:0x2800/73", 73, "编程过程出错，数据无法写入！", 0x2800},
        {"bad check word", "badcrc=0xB7", fwup::kResCheckWord, "数据包校验和不正确！", 0x2000},
        // Identity queries and a few blocks are answered, then the line goes.
        {"hang-up", "hangup=12", fwup::kResNoReply, "串口接收超时！", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir =
            fs::temp_directory_path() / ("unitsim-bootfault-" + std::to_string(getpid()));
        Unitsim sim(UNITSIM_EXE, 1, dir, {},
                    {"--boot", "1", "--fault", std::string("unit1:") + c.switches});
        ASSERT_TRUE(sim.Running());
        {
            Utility u("KLM0001=" + (dir / "unit1").string());
            u.main.FormShow();
            u.AwaitIdentity();
            ASSERT_EQ(u.s.DeviceReady, 1) << u.views.devLabel;

            u.main.Upgrade();
            EXPECT_FALSE(u.seq.Running());
            EXPECT_EQ(u.s.OpResult, c.code);
            EXPECT_EQ(u.box.shown, std::vector<std::string>{c.box});
            if (c.stoppedAt != 0)
                EXPECT_EQ(u.s.BlockAddr, c.stoppedAt);
            else
                EXPECT_TRUE(u.s.BlockAddr > 0x2000 && u.s.BlockAddr < 0x6800) << u.s.BlockAddr;
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
}

TEST(BootProgram, BootUnitsMustExist) {
    Unitsim sim(UNITSIM_EXE, 1, "/tmp/unused", {}, {"--boot", "3"});
    ASSERT_TRUE(sim.Proc().Running());
    EXPECT_FALSE(sim.Running());
}

}  // namespace
}  // namespace kalmen::unitsim
