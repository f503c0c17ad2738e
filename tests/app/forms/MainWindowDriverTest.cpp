// The script driver of end-to-end runs on the main window: each command reaches the window, the
// boxes or the file dialogs, and a line it cannot carry out ends the run as failed.
#include <QElapsedTimer>

#include "MainWindowFixture.h"
#include "app/forms/MainDIVoV2Driver.h"

namespace kalmen::test {
namespace {

class DriverTest : public MainWindowTest {
  protected:
    // Runs `script` until it fails or 600 ms are gone (a script of lines that are met runs
    // through in one step of 20 ms); true when it did not fail.
    bool RunScript(const std::vector<std::string>& script) {
        TWindowDriver driver(Main(), msg, files, script, std::chrono::seconds(0));
        driver.Start();
        QElapsedTimer t;
        t.start();
        while (!driver.Failed() && t.elapsed() < 600)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return !driver.Failed();
    }
};

TEST_F(DriverTest, CommandsReachTheWindowTheBoxesAndTheFileDialogs) {
    MakeUnits(0);
    Start();
    ASSERT_FALSE(Memo().empty());
    ASSERT_TRUE(RunScript({"pick RadioGpVolt 0", "spin SpinEditPow 200", "edit GainEdit 7",
                           "file /tmp/none.hex", "answer No", "answer Retry", "mark here",
                           "wait 1 " + Memo().back(), "gauge 1 blue 0%", "pause 50"}));
    EXPECT_EQ(C().ItemIndex("RadioGpVolt"), 0);
    EXPECT_EQ(C().Text("SpinEditPow"), "200");
    EXPECT_EQ(C().Text("GainEdit"), "7");
    ASSERT_EQ(files.answers.size(), 1u);
    EXPECT_EQ(files.answers[0], "/tmp/none.hex");
    EXPECT_EQ(msg.answers, (std::deque<MsgResult>{MsgResult::No, MsgResult::Retry}));
}

// `show` writes what a control shows as the window itself reads it, and says when it is hidden.
TEST_F(DriverTest, ShowWritesAControlsText) {
    MakeUnits(0);
    Start();
    C().SetText("P2xEditCFG2", "0x1234");
    C().SetVisible("P2xEditCFG2", false);
    testing::internal::CaptureStderr();
    const bool ran = RunScript(
        {"edit GainEdit 0x0007", "show GainEdit", "show P2xEditCFG2", "show BitBtnFindDev"});
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ran) << err;
    EXPECT_NE(err.find("show: GainEdit = 0x0007\n"), std::string::npos) << err;
    EXPECT_NE(err.find("show: P2xEditCFG2 = 0x1234 (hidden)\n"), std::string::npos) << err;
    EXPECT_NE(err.find("show: BitBtnFindDev = " + C().Text("BitBtnFindDev") + "\n"),
              std::string::npos)
        << err;
}

TEST_F(DriverTest, ALineItCannotCarryOutFailsTheRun) {
    for (const char* line : {"press SpdBtnProg", "trigger NoSuchButton", "trigger", "answer Maybe",
                             "pick NoSuchList 1", "pick RadioGpVolt 5", "spin SpinEditPow 999999",
                             "edit RadioGpVolt text", "gauge 9 red 100%", "show NoSuchBox", "show",
                             "wait 1 a line nobody writes"}) {
        SCOPED_TRACE(line);
        MakeUnits(0);
        Start();
        EXPECT_FALSE(RunScript({line}));
        program.reset();
    }
}

// A run on two units of a PIC16F877 with a few words loaded, driven with a time limit that never
// comes into play and an idle limit of 200 ms, the lines to the units pumped as it goes.
class FailFastTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MakeUnits(2);
        Start();
        ChooseChip("PIC16F877");
        files.answers.emplace_back(
            WriteHex("a.hex", {{0x0000, {0x8A, 0x01, 0xFF, 0x3F}}}).string());
        Click("SpdBtnOpen");
        ASSERT_EQ(S().FoundDevCount, 2);
    }
    // Why the script failed within `ms` milliseconds; "" when it did not.
    std::string Drive(const std::vector<std::string>& script, int ms = 1500) {
        TWindowDriver driver(Main(), msg, files, script, std::chrono::seconds(120),
                             std::chrono::milliseconds(200));
        driver.Start();
        QElapsedTimer t;
        t.start();
        while (!driver.Failed() && !driver.Finished() && t.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            Pump();
        }
        return driver.Reason();
    }
};

struct FailedRunCase {
    const char* name;
    std::vector<std::string> then;  // after the run of both units is started
    const char* reason;             // "": the script runs through
};

void PrintTo(const FailedRunCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedRunTest : public FailFastTest, public ::testing::WithParamInterface<FailedRunCase> {};

// Unit 2 refuses the programming with a status: the run has failed, and the script ends at once
// unless it waits for that failure or expects the red gauge.
TEST_P(FailedRunTest, EndsTheScriptUnlessTheScriptExpectsIt) {
    units[1]->Config().faults.status = {{{-1, -1}, 49}};
    std::vector<std::string> script = {"trigger SpdBtnProg"};
    script.insert(script.end(), GetParam().then.begin(), GetParam().then.end());
    EXPECT_EQ(Drive(script), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FailedRunTest,
    ::testing::Values(FailedRunCase{"NothingSaidOfIt",
                                    {"wait 2 Main Flash Program Success!"},
                                    "the run failed: > 09:30:15 Device 2 : Data verify error!"},
                      FailedRunCase{"ItsLineWaitedFor", {"wait 1 Data verify error!"}, ""},
                      FailedRunCase{"ItsRedGaugeExpected", {"gauge 2 red 100%"}, ""},
                      FailedRunCase{"AnotherRedGaugeExpected",
                                    {"gauge 1 red 100%"},
                                    "the run failed: > 09:30:15 Device 2 : Data verify error!"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A wait that nothing going on can meet ends the script once the program has been idle for the
// idle limit; a busy device (its unit silent, its time-out not come) keeps the wait alive.
TEST_F(FailFastTest, AWaitNothingCanMeetEndsTheScript) {
    EXPECT_EQ(Drive({"wait 1 a line nobody writes"}),
              "waiting for 1 x \"a line nobody writes\", which nothing going on can bring");
    EXPECT_EQ(Drive({"end"}),
              "waiting for the program to end by itself, which nothing going on "
              "can bring");
    units[1]->Config().faults.noReply = {{-1, -1}};
    EXPECT_EQ(Drive({"trigger SpdBtnProg", "wait 2 Main Flash Program Success!"}), "");
    EXPECT_EQ(S().Dev[1].ChanBusy, 1);
}

}  // namespace
}  // namespace kalmen::test
