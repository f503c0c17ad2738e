// The exit log: automatic name and the six-line rule, the operator's file in its three modes,
// and failures; the log kept while the program runs, with a memo that lets go of its oldest
// lines, writes cut short, and how a failure and the recovery are said.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ExitLog.h"
#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Memo(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("> 10:00:0" + std::to_string(i % 10) + " line " + std::to_string(i));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

class ExitLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("exitlog_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Log");
        appPath = root.string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    std::vector<fs::path> LogFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(root / "Log"))
            out.push_back(e.path());
        return out;
    }

    fs::path root;
    std::string appPath;
    FixedClock clock{MakeLocalTime(2024, 3, 9, 14, 5, 7)};
    ScriptedMessageBox box;
};

TEST_F(ExitLogTest, AutomaticNameUnderTheProgramFolder) {
    EXPECT_EQ(AutoLogPath("/opt/kalmen/", clock.Now()),
              "/opt/kalmen/Log/PIC_2024_03_09_14_05_07.log");
    EXPECT_EQ(AutoLogPath("/opt/kalmen", clock.Now()),
              "/opt/kalmen/Log/PIC_2024_03_09_14_05_07.log");
}

TEST_F(ExitLogTest, SixLinesWriteNothingSevenWriteTheFile) {
    LogSettings cfg;
    EXPECT_EQ(WriteExitLog(cfg, Memo(6), appPath, clock, box), ExitLogResult::TooShort);
    EXPECT_TRUE(LogFiles().empty());

    EXPECT_EQ(WriteExitLog(cfg, Memo(7), appPath, clock, box), ExitLogResult::Written);
    const auto files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "PIC_2024_03_09_14_05_07.log");
    EXPECT_EQ(ReadAll(files[0]), Joined(Memo(7)));
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(ExitLogTest, LoggingOffWritesNothing) {
    LogSettings cfg;
    cfg.enabled = false;
    EXPECT_EQ(WriteExitLog(cfg, Memo(20), appPath, clock, box), ExitLogResult::Off);
    cfg.autoName = false;
    cfg.fileName = (root / "own.log").string();
    EXPECT_EQ(WriteExitLog(cfg, Memo(20), appPath, clock, box), ExitLogResult::Off);
    EXPECT_TRUE(LogFiles().empty());
    EXPECT_FALSE(fs::exists(root / "own.log"));
}

TEST_F(ExitLogTest, AutomaticNameFailureIsShownAndEndsThere) {
    fs::remove_all(root / "Log");
    LogSettings cfg;
    EXPECT_EQ(WriteExitLog(cfg, Memo(7), appPath, clock, box), ExitLogResult::Failed);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Write Log File error!");
}

TEST_F(ExitLogTest, OwnFileCreatedOrReplacedWithoutTheLineRule) {
    for (const LogWriteMode mode : {LogWriteMode::CreateNew, LogWriteMode::Overwrite}) {
        LogSettings cfg;
        cfg.autoName = false;
        cfg.mode = mode;
        cfg.fileName = (root / "own.log").string();
        std::ofstream(cfg.fileName) << "old contents that must go\n";
        EXPECT_EQ(WriteExitLog(cfg, Memo(2), appPath, clock, box), ExitLogResult::Written);
        EXPECT_EQ(ReadAll(cfg.fileName), Joined(Memo(2)));
    }
}

TEST_F(ExitLogTest, AppendWritesTheHeaderOnlyIntoANewFile) {
    LogSettings cfg;
    cfg.autoName = false;
    cfg.mode = LogWriteMode::Append;
    cfg.fileName = (root / "append.txt").string();
    WriteExitLog(cfg, Memo(2), appPath, clock, box);
    EXPECT_EQ(ReadAll(cfg.fileName), "Tobrel Log File!\r\n" + Joined(Memo(2)));
    WriteExitLog(cfg, Memo(3), appPath, clock, box);
    EXPECT_EQ(ReadAll(cfg.fileName), "Tobrel Log File!\r\n" + Joined(Memo(2)) + Joined(Memo(3)));

    // An empty memo adds nothing to an existing file, and only the header to a new one.
    WriteExitLog(cfg, {}, appPath, clock, box);
    EXPECT_EQ(ReadAll(cfg.fileName), "Tobrel Log File!\r\n" + Joined(Memo(2)) + Joined(Memo(3)));
    cfg.fileName = (root / "fresh.txt").string();
    WriteExitLog(cfg, {}, appPath, clock, box);
    EXPECT_EQ(ReadAll(cfg.fileName), "Tobrel Log File!\r\n");
}

TEST_F(ExitLogTest, OwnFileFailuresRaiseForTheErrorBox) {
    LogSettings cfg;
    cfg.autoName = false;
    for (const LogWriteMode mode :
         {LogWriteMode::CreateNew, LogWriteMode::Overwrite, LogWriteMode::Append}) {
        cfg.mode = mode;
        cfg.fileName = (root / "missing" / "x.log").string();
        try {
            WriteExitLog(cfg, Memo(1), appPath, clock, box);
            ADD_FAILURE() << "no error";
        } catch (const EFileError& e) {
            EXPECT_NE(std::string(e.what()).find(cfg.fileName), std::string::npos) << e.what();
        }
        cfg.fileName.clear();
        EXPECT_THROW(WriteExitLog(cfg, Memo(1), appPath, clock, box), EFileError);
    }
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(ExitLogTest, WriteErrorsAreNotReportedAsSuccess) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_THROW(AppendLinesToFile("/dev/full", Memo(2000)), EFileError);
}

// The log of a run kept while it runs: the automatic file appears once the run has passed six
// lines, takes its name then and keeps it, and grows with the memo; clearing the memo clears the
// window, not the file, before the file is named as after; the exit then writes that same file.
TEST_F(ExitLogTest, LiveLogFollowsTheMemoUnderOneName) {
    LiveLog live;
    LogSettings cfg;
    MemoLines memo(Memo(4));
    std::vector<std::string> all = Memo(4);
    const auto add = [&](const std::string& line) {
        memo.AddLine(line);
        all.push_back(line);
    };
    memo.Clear();
    add("> 10:00:05 fifth");
    add("> 10:00:06 sixth");
    EXPECT_EQ(live.Write(cfg, memo, appPath, clock), ExitLogResult::TooShort);
    EXPECT_TRUE(LogFiles().empty());

    add("> 10:00:07 seventh");
    EXPECT_EQ(live.Write(cfg, memo, appPath, clock), ExitLogResult::Written);
    const fs::path file = root / "Log" / "PIC_2024_03_09_14_05_07.log";
    EXPECT_EQ(ReadAll(file), Joined(all));

    // Later lines are added to the same file, whatever the time.
    FixedClock later{MakeLocalTime(2024, 3, 9, 18, 0, 0)};
    add("> 18:00:00 eighth");
    live.Write(cfg, memo, appPath, later);
    EXPECT_EQ(ReadAll(file), Joined(all));
    // What is already there is not written again.
    std::ofstream(file) << "untouched";
    EXPECT_EQ(live.Write(cfg, memo, appPath, later), ExitLogResult::Written);
    EXPECT_EQ(ReadAll(file), "untouched");
    std::ofstream(file, std::ios::binary) << Joined(all);

    // A cleared memo: the window starts again, the file keeps every line and takes the new ones.
    memo.Clear();
    EXPECT_TRUE(memo.Lines().empty());
    EXPECT_EQ(live.Write(cfg, memo, appPath, later), ExitLogResult::Written);
    EXPECT_EQ(ReadAll(file), Joined(all));
    add("> 18:00:01 after clearing");
    live.Write(cfg, memo, appPath, later);
    EXPECT_EQ(ReadAll(file), Joined(all));
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{"> 18:00:01 after clearing"});

    // The exit writes the same file, not one named at the exit time.
    add("> 18:00:02 last");
    EXPECT_EQ(WriteExitLog(live, cfg, memo, appPath, later, box), ExitLogResult::Written);
    ASSERT_EQ(LogFiles().size(), 1u);
    EXPECT_EQ(ReadAll(file), Joined(all));
}

TEST_F(ExitLogTest, LiveLogToTheOperatorsFile) {
    LiveLog live;
    LogSettings cfg;
    cfg.autoName = false;
    cfg.mode = LogWriteMode::Append;
    cfg.fileName = (root / "shift.txt").string();
    std::ofstream(cfg.fileName, std::ios::binary) << "yesterday\r\n";
    MemoLines shift(Memo(2));
    live.Write(cfg, shift, appPath, clock);
    shift.AddLine("> 10:00:03 third");
    live.Write(cfg, shift, appPath, clock);
    std::vector<std::string> memo = Memo(2);
    memo.emplace_back("> 10:00:03 third");
    EXPECT_EQ(ReadAll(cfg.fileName), "yesterday\r\n" + Joined(memo));
    // Appending goes on after a cleared memo with its new lines.
    shift.Clear();
    shift.AddLine("> 11:00:00 new");
    live.Write(cfg, shift, appPath, clock);
    EXPECT_EQ(ReadAll(cfg.fileName), "yesterday\r\n" + Joined(memo) + "> 11:00:00 new\r\n");

    // Switched to a file that is replaced: it holds the memo, and then grows with it.
    cfg.mode = LogWriteMode::Overwrite;
    cfg.fileName = (root / "own.log").string();
    std::ofstream(cfg.fileName) << "old";
    memo = Memo(3);
    live.Write(cfg, memo, appPath, clock);
    EXPECT_EQ(ReadAll(cfg.fileName), Joined(memo));
    memo.emplace_back("> 10:00:04 more");
    live.Write(cfg, memo, appPath, clock);
    EXPECT_EQ(ReadAll(cfg.fileName), Joined(memo));

    // A file that cannot be written raises; once it can, it is written in full.
    cfg.fileName = (root / "later" / "own.log").string();
    EXPECT_THROW(live.Write(cfg, memo, appPath, clock), EFileError);
    fs::create_directories(root / "later");
    live.Write(cfg, memo, appPath, clock);
    EXPECT_EQ(ReadAll(cfg.fileName), Joined(memo));
    EXPECT_TRUE(LogFiles().empty());
}

// The memo's numbered lines: the oldest go once more than `keep` are held, but never one a log
// file has yet to take.
TEST(MemoLines, TrimKeepsTheLatestAndWhatTheLogNeeds) {
    MemoLines m;
    const std::vector<std::string> ten = Memo(10);
    for (const std::string& l : ten)
        m.AddLine(l);
    m.Trim(4, 3);
    EXPECT_EQ(m.First(), 3u);
    EXPECT_EQ(m.Total(), 10u);
    EXPECT_EQ(m.Line(3), ten[3]);
    m.Trim(4, 100);
    EXPECT_EQ(m.First(), 6u);
    EXPECT_EQ(m.Lines(), std::vector<std::string>(ten.begin() + 6, ten.end()));
    m.Trim(4, 100);
    EXPECT_EQ(m.First(), 6u);
    // Clearing empties the window; the lines before it stay, under their numbers, until the log
    // has them, and then go whatever `keep` allows.
    m.Clear();
    EXPECT_EQ(m.Total(), 10u);
    EXPECT_EQ(m.ShownFrom(), 10u);
    EXPECT_TRUE(m.Lines().empty());
    m.Trim(4, 8);
    EXPECT_EQ(m.First(), 8u);
    EXPECT_EQ(m.Line(9), ten[9]);
    m.AddLine("> 11:00:00 new");
    EXPECT_EQ(m.Lines(), std::vector<std::string>{"> 11:00:00 new"});
    m.Trim(4, 100);
    EXPECT_EQ(m.First(), 10u);
    EXPECT_EQ(m.Total(), 11u);
    EXPECT_EQ(m.Lines(), std::vector<std::string>{"> 11:00:00 new"});
}

// The memo lets go of lines once the file holds them; the file still gets every line.
TEST_F(ExitLogTest, LiveLogTakesLinesTheMemoNoLongerHolds) {
    LiveLog live;
    LogSettings cfg;
    MemoLines memo;
    const std::vector<std::string> all = Memo(40);
    for (size_t i = 0; i < all.size(); ++i) {
        memo.AddLine(all[i]);
        EXPECT_EQ(memo.Total(), i + 1);
        if (i % 5 == 4) live.Write(cfg, memo, appPath, clock);
        // The window holds five lines; the older ones stay until the file has them.
        const size_t needed = live.Needed(cfg, memo);
        memo.Trim(5, needed);
        EXPECT_EQ(memo.First(), std::min(i + 1 > 5 ? i + 1 - 5 : 0, needed)) << i;
    }
    EXPECT_EQ(memo.First(), 35u);
    live.Write(cfg, memo, appPath, clock);
    ASSERT_EQ(LogFiles().size(), 1u);
    EXPECT_EQ(ReadAll(LogFiles()[0]), Joined(all));

    // Without logging nothing is needed; for a file still to be written, every held line is.
    LogSettings off = cfg;
    off.enabled = false;
    EXPECT_EQ(live.Needed(off, memo), 40u);
    LogSettings own = cfg;
    own.autoName = false;
    own.fileName = (root / "own.log").string();
    EXPECT_EQ(live.Needed(own, memo), 35u);
}

// A write the disk takes only part of (here the file-size limit a full disk acts like) is taken
// back whole: the file ends with the last whole line, and the next write goes on from there.
TEST_F(ExitLogTest, AShortWriteLeavesNoCutLine) {
    LiveLog live;
    LogSettings cfg;
    std::vector<std::string> memo = Memo(7);
    live.Write(cfg, memo, appPath, clock);
    const fs::path file = LogFiles().at(0);
    const std::string before = ReadAll(file);

    struct sigaction ignore {};
    struct sigaction old {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &old);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = before.size() + 30;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    for (int i = 0; i < 3; ++i)
        memo.push_back("> 11:00:0" + std::to_string(i) + " a line longer than the room left");
    EXPECT_THROW(live.Write(cfg, memo, appPath, clock), EFileError);
    const std::string cut = ReadAll(file);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_EQ(cut, before);

    live.Write(cfg, memo, appPath, clock);
    EXPECT_EQ(ReadAll(file), Joined(memo));
}

// A log that cannot be written is said at once, once, in a memo line and a box; the lines are
// written when the file can be written again, which the memo says too.
TEST_F(ExitLogTest, KeeperSaysAFailureOnceAndTheRecovery) {
    for (const Edition e : {Edition::English, Edition::Chinese}) {
        SCOPED_TRACE(e == Edition::English ? "English" : "Chinese");
        fs::remove_all(root / "Log");
        std::ofstream(root / "Log") << "a plain file where the folder belongs";
        box.shown.clear();
        LogKeeper keeper;
        LogSettings cfg;
        MemoLines memo;
        for (const std::string& l : Memo(7))
            memo.AddLine(l);
        EXPECT_FALSE(keeper.Flush(cfg, memo, memo, box, appPath, clock, e));
        EXPECT_TRUE(keeper.Failing());
        ASSERT_EQ(memo.Total(), 8u);
        const std::string said = memo.Line(7);
        const std::string failed = EditionText(TextId::LogWriteFailed, e);
        EXPECT_EQ(said.rfind("> 14:05:07 " + failed.substr(0, failed.find('%')), 0), 0u) << said;
        EXPECT_NE(said.find((root / "Log").string()), std::string::npos) << said;
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ("> 14:05:07 " + box.shown[0].text, said);
        EXPECT_EQ(box.shown[0].type, MsgType::Warning);

        // Tried again, silently, while the memo keeps every line.
        memo.AddLine("> 14:05:08 more");
        EXPECT_FALSE(keeper.Flush(cfg, memo, memo, box, appPath, clock, e));
        EXPECT_EQ(memo.Total(), 9u);
        EXPECT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(keeper.Live().Needed(cfg, memo), 0u);

        fs::remove(root / "Log");
        fs::create_directory(root / "Log");
        EXPECT_TRUE(keeper.Flush(cfg, memo, memo, box, appPath, clock, e));
        EXPECT_FALSE(keeper.Failing());
        ASSERT_EQ(memo.Total(), 10u);
        const fs::path file = root / "Log" / "PIC_2024_03_09_14_05_07.log";
        EXPECT_EQ(memo.Line(9),
                  "> 14:05:07 " + Format(EditionText(TextId::LogWriteResumed, e), file.string()));
        EXPECT_TRUE(keeper.Flush(cfg, memo, memo, box, appPath, clock, e));
        EXPECT_EQ(ReadAll(file), Joined(memo.Lines()));
        EXPECT_EQ(box.shown.size(), 1u);
    }
}

}  // namespace
}  // namespace kalmen
