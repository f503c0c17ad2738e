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

TEST_F(DriverTest, ALineItCannotCarryOutFailsTheRun) {
    for (const char* line :
         {"press SpdBtnProg", "trigger NoSuchButton", "trigger", "answer Maybe",
          "pick NoSuchList 1", "pick RadioGpVolt 5", "spin SpinEditPow 999999",
          "edit RadioGpVolt text", "gauge 9 red 100%", "wait 1 a line nobody writes"}) {
        SCOPED_TRACE(line);
        MakeUnits(0);
        Start();
        EXPECT_FALSE(RunScript({line}));
        program.reset();
    }
}

}  // namespace
}  // namespace kalmen::test
