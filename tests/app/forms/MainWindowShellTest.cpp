// The end of the run and the memo: the memo commands, the log settings and the exit log, and
// the About box.
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <sstream>

#include "MainWindowFixture.h"

namespace kalmen::test {
namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

class ExitLogTest : public MainWindowTest {
  protected:
    // The log settings as the operator sets them in the dialog.
    void SetOwnLogFile(const std::string& name, int mode) {
        WhileModal([this, name, mode] {
            TLogCfgForm& f = program->LogCfgForm();
            f.findChild<QGroupBox*>("RadioGrpCreat")->findChildren<QRadioButton*>()[1]->click();
            f.findChild<QGroupBox*>("RadioGrpMod")->findChildren<QRadioButton*>()[mode]->click();
            f.findChild<QLineEdit*>("EditLogName")->setText(QString::fromStdString(name));
            f.OKClick();
        });
        Click("SystemConfig1");
    }
    fs::path AutoLog() const { return dir / "Log" / "PIC_2024_05_17_09_30_15.log"; }
};

TEST_F(ExitLogTest, AutomaticLogNeedsMoreThanSixLines) {
    MakeUnits(1);
    Start();
    // Greeted, searched one port and connected its unit.
    ASSERT_EQ(Memo().size(), 3u);
    EXPECT_TRUE(MemoHas("Found Device 1: Kalmen200Pic"));
    for (int i = 0; i < 3; ++i)
        Main().AddInfoLine("line");
    Click("Exit1");
    EXPECT_FALSE(Main().isVisible());
    EXPECT_FALSE(fs::exists(AutoLog()));
}

TEST_F(ExitLogTest, AutomaticLogWithSevenLines) {
    MakeUnits(2);
    Start();
    while (Memo().size() < 7)
        Main().AddInfoLine("line");
    Main().close();
    EXPECT_FALSE(Main().isVisible());
    // The ports were closed first.
    EXPECT_EQ(ports[0]->PortHandle(), 0);
    EXPECT_EQ(ports[1]->PortHandle(), 0);
    EXPECT_EQ(ReadAll(AutoLog()), Joined(Memo()));
}

// The log file follows the memo while the program runs (a quarter of a second of ticks behind),
// so a program that never reaches its exit still leaves it; the exit writes the same file.
TEST_F(ExitLogTest, LogFileFollowsTheMemoWhileRunning) {
    MakeUnits(2);
    Start();
    while (Memo().size() < 7)
        Main().AddInfoLine("line");
    Tick(24);
    EXPECT_FALSE(fs::exists(AutoLog()));
    Tick(1);
    EXPECT_EQ(ReadAll(AutoLog()), Joined(Memo()));

    clock.Set(MakeLocalTime(2024, 5, 17, 17, 0, 0));
    Main().AddInfoLine("one more");
    Tick(25);
    EXPECT_EQ(ReadAll(AutoLog()), Joined(Memo()));
    Click("ClearInformation1");
    Main().AddInfoLine("after clearing");
    Tick(25);
    EXPECT_EQ(ReadAll(AutoLog()), Joined(Memo()));

    Main().AddInfoLine("at the end");
    Main().close();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(Memo()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Log"), fs::directory_iterator()), 1);
}

TEST_F(ExitLogTest, AppendToTheOperatorsFile) {
    Start();
    const fs::path own = dir / "own.log";
    SetOwnLogFile(own.string(), 2);
    Main().AddInfoLine("first run");
    Main().close();
    EXPECT_EQ(ReadAll(own), "Tobrel Log File!\r\n" + Joined(Memo()));
    EXPECT_FALSE(fs::exists(AutoLog()));
}

TEST_F(ExitLogTest, FailedOwnFileKeepsTheWindowOpen) {
    Start();
    Main().AddInfoLine("keep me");
    SetOwnLogFile((dir / "no-such-folder" / "x.log").string(), 0);
    EXPECT_FALSE(Main().close());
    EXPECT_TRUE(Main().isVisible());
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].type, MsgType::Error);

    // With a usable name the window closes.
    SetOwnLogFile((dir / "x.log").string(), 0);
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(ReadAll(dir / "x.log"), Joined(Memo()));
}

TEST_F(ExitLogTest, LoggingSwitchedOffWritesNothing) {
    Start();
    for (int i = 0; i < 8; ++i)
        Main().AddInfoLine("line");
    WhileModal([this] {
        TLogCfgForm& f = program->LogCfgForm();
        f.findChild<QCheckBox*>("CheckBoxLog")->click();
        f.OKClick();
    });
    Click("SystemConfig1");
    EXPECT_FALSE(program->LogCfgForm().LogEnabled());
    Main().close();
    EXPECT_FALSE(fs::exists(AutoLog()));
}

TEST_F(MainWindowTest, MemoCommands) {
    MakeUnits(1);
    Start();
    Main().AddInfoLine("a line");
    const auto lines = Memo();
    EXPECT_EQ(lines.back(), "> 09:30:15 a line");

    Click("CopyInformation1");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              Main().InfoMemo().toPlainText().toStdString());

    const fs::path saved = dir / "memo.log";
    files.answers.emplace_back(saved.string());
    Click("SaveInformationtoFile1");
    EXPECT_EQ(ReadAll(saved), Joined(lines));

    // The File menu's item saves the same way.
    const fs::path saved2 = dir / "memo2.log";
    files.answers.emplace_back(saved2.string());
    Click("SaveInformationToFile2");
    EXPECT_EQ(ReadAll(saved2), Joined(lines));

    // A cancelled dialog writes nothing; an unwritable file shows the error box.
    files.answers.emplace_back(std::nullopt);
    Click("SaveInformationtoFile1");
    files.answers.emplace_back((dir / "none" / "memo.log").string());
    Click("SaveInformationtoFile1");
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].type, MsgType::Error);

    Click("ClearInformation1");
    EXPECT_TRUE(Memo().empty());
    EXPECT_TRUE(Main().InfoMemo().toPlainText().isEmpty());
}

TEST_F(MainWindowTest, AboutBoxIsShownAndFreed) {
    Start();
    bool shown = false;
    WhileModal([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "AboutForm" && w->isVisible()) {
                shown = true;
                static_cast<QDialog*>(w)->accept();
            }
    });
    Click("About1");
    EXPECT_TRUE(shown);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "AboutForm");
}

}  // namespace
}  // namespace kalmen::test
