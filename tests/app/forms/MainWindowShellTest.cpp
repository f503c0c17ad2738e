// The end of the run and the memo: the memo commands, the log settings and the exit log, and
// the About box.
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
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

// The log file follows the memo while the program runs (a quarter of a second behind), so a
// program that never reaches its exit still leaves it; "Clear Information" clears the window
// and the file keeps every line; the exit writes the same file. With nothing new in the memo,
// nothing is pending.
TEST_F(ExitLogTest, LogFileFollowsTheMemoWhileRunning) {
    MakeUnits(2);
    Start();
    while (Memo().size() < 7)
        Main().AddInfoLine("line");
    EXPECT_FALSE(fs::exists(AutoLog()));
    ASSERT_TRUE(Main().LogTimer()->isActive());
    EXPECT_EQ(Main().LogTimer()->interval(), 250);
    Main().LogTimerTimer();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(Memo()));
    EXPECT_FALSE(Main().LogTimer()->isActive());

    clock.Set(MakeLocalTime(2024, 5, 17, 17, 0, 0));
    Main().AddInfoLine("one more");
    EXPECT_TRUE(Main().LogTimer()->isActive());
    Main().LogTimerTimer();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(Memo()));
    const std::vector<std::string> beforeClearing = Memo();
    Click("ClearInformation1");
    EXPECT_TRUE(Memo().empty());
    Main().AddInfoLine("after clearing");
    Main().LogTimerTimer();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(beforeClearing) + Joined(Memo()));

    Main().AddInfoLine("at the end");
    Main().close();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(beforeClearing) + Joined(Memo()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Log"), fs::directory_iterator()), 1);
}

// A shift's memo: the window holds the latest lines only, the log file every one. While the file
// cannot be written ("Log" a plain file), one memo line and one box say so, and the memo keeps
// every line it has yet to take; once it can be written again the memo says so and the file
// holds every line.
TEST_F(ExitLogTest, TheMemoHoldsTheLatestLinesAndTheLogAll) {
    MakeUnits(1);
    Start();
    // The window shows the latest 1,000 lines.
    const size_t kShown = 1000;
    std::vector<std::string> all = Memo();
    // Lines as a run adds them, the log timer firing every `flushEvery` lines (0: never).
    const auto add = [&](int n, size_t flushEvery) {
        for (int i = 0; i < n; ++i) {
            const std::string line = "> 09:30:15 line " + std::to_string(all.size());
            Main().AddLine(line);
            all.push_back(line);
            if (flushEvery != 0 && all.size() % flushEvery == 0) Main().LogTimerTimer();
        }
    };
    add(2 * static_cast<int>(kShown), 100);
    Main().LogTimerTimer();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(all));
    EXPECT_LE(Memo().size(), kShown + 100);
    EXPECT_EQ(Main().InfoMemo().blockCount(), static_cast<int>(kShown));
    EXPECT_EQ(Main().InfoMemo().document()->firstBlock().text().toStdString(),
              all[all.size() - kShown]);
    EXPECT_EQ(Memo().back(), all.back());

    fs::rename(AutoLog(), dir / "kept.log");
    fs::remove_all(dir / "Log");
    std::ofstream(dir / "Log") << "a plain file";
    add(150, 0);
    Main().LogTimerTimer();
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_NE(msg.shown[0].text.find((dir / "Log").string()), std::string::npos);
    EXPECT_TRUE(MemoHas(msg.shown[0].text));
    all.push_back(Memo().back());
    EXPECT_EQ(Main().LogTimer()->interval(), 1000);
    add(2 * static_cast<int>(kShown), 0);
    Main().LogTimerTimer();
    EXPECT_EQ(msg.shown.size(), 1u);
    // Every line the file has not taken is still there.
    EXPECT_GE(Memo().size(), 2 * kShown + 150);
    EXPECT_EQ(Main().InfoMemo().blockCount(), static_cast<int>(kShown));

    fs::remove(dir / "Log");
    fs::create_directory(dir / "Log");
    fs::rename(dir / "kept.log", AutoLog());
    Main().LogTimerTimer();
    EXPECT_TRUE(MemoHas("The log file is written again: " + AutoLog().string()));
    all.push_back(Memo().back());
    Main().LogTimerTimer();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(all));
    Main().AddLine("one more");
    all.emplace_back("one more");
    EXPECT_EQ(Memo().size(), kShown);
    Main().close();
    EXPECT_EQ(ReadAll(AutoLog()), Joined(all));
    EXPECT_EQ(msg.shown.size(), 1u);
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

// The memo shows each new line as it comes, also after a line wider than the memo has brought
// its horizontal scroll bar (a refusal naming four busy devices is one); an operator who has
// scrolled back to read stays where they are.
TEST_F(MainWindowTest, MemoFollowsTheLatestLine) {
    MakeUnits(1);
    Start();
    QPlainTextEdit& memo = Main().InfoMemo();
    QScrollBar* bar = memo.verticalScrollBar();
    const auto add = [&](const std::string& text) {
        Main().AddInfoLine(text);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    for (int i = 0; i < 60; ++i)
        add("line " + std::to_string(i));
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    ASSERT_FALSE(memo.horizontalScrollBar()->isVisible());

    add("a line wider than the memo " + std::string(400, '.'));
    EXPECT_TRUE(memo.horizontalScrollBar()->isVisible());
    for (int i = 0; i < 3; ++i) {
        add("after it " + std::to_string(i));
        EXPECT_EQ(bar->value(), bar->maximum()) << i;
    }

    bar->setValue(0);
    add("while the operator reads the start");
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    add("back at the end");
    EXPECT_EQ(bar->value(), bar->maximum());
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
