// Command-line batch download: the wait for the listed units, the project load and downloads,
// the result file with the close, and the boxes of an unattended run.
#include "app/BatchDownload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "AppTestSupport.h"
#include "app/AppFileIO.h"

namespace kalmen {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempDir;
using test::WriteText;

class FakeWindow final : public IBatchWindow {
  public:
    explicit FakeWindow(const IClock& clock) : clock_(clock) {}

    MemoryInfoMemo memo;
    ScriptedMessageBox box;
    std::vector<std::string> loads;
    std::vector<int> started;
    int loadResult = 0;
    std::optional<std::string> loadThrows;
    bool timerStopped = false;
    int closes = 0;
    BatchDownload* batch = nullptr;
    const State* s = nullptr;
    // ChanRxCount of each device as its download was started.
    std::vector<uint16_t> rxAtStart;

    void AddInfoLine(const std::string& text) override { kalmen::AddInfoLine(memo, clock_, text); }
    IMessageBox& MessageBox() override { return box; }
    int LoadProject(const std::string& path) override {
        loads.push_back(path);
        if (loadThrows) throw EFileError(*loadThrows);
        // As the project load does in batch mode when the file cannot be read.
        if (loadResult != 0) batch->ReportBatchError(kBatchOpenError);
        return loadResult;
    }
    void StartDownload(int device) override {
        started.push_back(device);
        rxAtStart.push_back(s->Device(device).ChanRxCount);
    }
    void StopBatchTimer() override { timerStopped = true; }
    void CloseMainWindow() override { ++closes; }

    bool MemoHas(const std::string& text) const {
        for (const auto& l : memo.Lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

  private:
    const IClock& clock_;
};

class BatchTest : public ::testing::Test {
  protected:
    BatchTest() {
        s.AppPath = dir.path() + "/";
        s.BatchMode = 1;
        s.BatchPrjFile = dir / "job.TBP";
        WriteText(s.BatchPrjFile, "project");
        w.batch = &batch;
        w.s = &s;
    }

    std::optional<std::string> Result() const {
        const std::string path = dir / kBatchResultFile;
        if (!fs::exists(path)) return std::nullopt;
        return ReadText(path);
    }

    TempDir dir;
    FixedClock clock{MakeLocalTime(2024, 5, 17, 9, 30, 15)};
    State s;
    FakeWindow w{clock};
    BatchDownload batch{s, w};
};

TEST_F(BatchTest, WaitsUntilEveryListedPortHasAnswered) {
    s.ComPortCount = 3;
    s.DownloadDoneCount = 7;
    for (int n = 1; n <= 4; ++n)
        s.Device(n).ChanRxCount = static_cast<uint16_t>(10 + n);
    for (uint8_t found = 0; found < 3; ++found) {
        s.FoundDevCount = found;
        batch.Timer2Timer();
        EXPECT_FALSE(w.timerStopped) << int(found);
        EXPECT_TRUE(w.loads.empty()) << int(found);
    }
    s.FoundDevCount = 3;
    batch.Timer2Timer();
    EXPECT_TRUE(w.timerStopped);
    EXPECT_EQ(w.loads, std::vector<std::string>{s.BatchPrjFile});
    EXPECT_EQ(s.DownloadDoneCount, 0);
    // Every listed device, in order, each with its receive buffer emptied first; device 4 was
    // not listed and keeps its bytes.
    EXPECT_EQ(w.started, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w.rxAtStart, (std::vector<uint16_t>{0, 0, 0}));
    EXPECT_EQ(s.Dev[3].ChanRxCount, 14);
    EXPECT_TRUE(w.box.shown.empty());
    EXPECT_EQ(w.closes, 0);
}

TEST_F(BatchTest, NoListedPortLoadsAtOnceAndDownloadsNothing) {
    batch.Timer2Timer();
    EXPECT_TRUE(w.timerStopped);
    EXPECT_EQ(w.loads.size(), 1u);
    EXPECT_TRUE(w.started.empty());
}

TEST_F(BatchTest, ProjectFileMissing) {
    s.BatchPrjFile = dir / "nowhere.TBP";
    const std::string text = "File of " + s.BatchPrjFile + " is not found!";
    for (const uint8_t autoClose : std::initializer_list<uint8_t>{0, 1}) {
        SCOPED_TRACE(int(autoClose));
        FakeWindow win{clock};
        BatchDownload b{s, win};
        s.BatchAutoClose = autoClose;
        b.Timer2Timer();
        EXPECT_TRUE(win.loads.empty());
        EXPECT_TRUE(win.started.empty());
        EXPECT_TRUE(win.MemoHas("> 09:30:15 " + text));
        if (autoClose) {
            // Unattended: the caller reads the error instead of a box waiting for an answer.
            EXPECT_TRUE(win.box.shown.empty());
            EXPECT_EQ(Result(), "Error: " + text + "\r\n");
            EXPECT_EQ(win.closes, 1);
        } else {
            ASSERT_EQ(win.box.shown.size(), 1u);
            EXPECT_EQ(win.box.shown[0].text, text);
            EXPECT_EQ(Result(), std::nullopt);
            EXPECT_EQ(win.closes, 0);
        }
    }
}

// The project's serial numbers: each unit starts one step after the one before it; a step the
// units cannot count in turn stops the batch with a result instead of downloading duplicates.
TEST_F(BatchTest, SerialNumbersCountInTurnOverTheListedUnits) {
    s.ComPortCount = 3;
    s.FoundDevCount = 3;
    s.ImageEnd = 0x3FFF;  // a PIC16 part of 8K words
    s.SnMode = 15;
    s.SnAddr = 0x200;
    s.SnValue = 50;
    s.SnStep = 10;
    batch.Timer2Timer();
    EXPECT_EQ(w.started, (std::vector<int>{1, 2, 3}));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(s.Device(n).ChanSnSlot, n < 4 ? n - 1 : -1) << n;
    EXPECT_EQ(s.SnGangBase, 50u);

    FakeWindow win{clock};
    BatchDownload b{s, win};
    win.batch = &b;
    win.s = &s;
    s.BatchAutoClose = 1;
    s.SnStep = 30000;
    b.Timer2Timer();
    EXPECT_TRUE(win.started.empty());
    EXPECT_EQ(Result(),
              std::optional<std::string>(
                  "Error: S/N step 30000 is too large for 3 devices counting in turn!\r\n"));
    EXPECT_EQ(win.closes, 1);
}

// A project whose serial number lies beyond the chip's flash downloads to no unit: each would
// program chips without a number.
TEST_F(BatchTest, SerialNumberOutsideTheChipStartsNothing) {
    s.ComPortCount = 2;
    s.FoundDevCount = 2;
    s.BatchAutoClose = 1;
    s.ImageEnd = 0x7FFF;  // a PIC18 part of 16K words
    s.ChipFamily = 0x80;
    s.SnMode = 15;
    s.SnAddr = 0x1FFE0;
    batch.Timer2Timer();
    EXPECT_TRUE(w.started.empty());
    const std::string text =
        "S/N at 0x01FFE0-0x01FFE6 lies outside the chip's Main Flash 0x000000-0x007FFF!";
    EXPECT_TRUE(w.MemoHas(text));
    EXPECT_EQ(Result(), "Error: " + text + "\r\n");
}

// EEP data beyond what a download carries is told in the log; the downloads still start.
TEST_F(BatchTest, EepDataBeyondTheDownloadIsTold) {
    s.ComPortCount = 1;
    s.FoundDevCount = 1;
    s.ChipFamily = 0xF0;  // PIC32MK: 4 KB of EEP data
    s.EepDataCount = 4096;
    s.EEPImage.fillAll(0xFF);
    s.EEPImage.set(0xFFF, 0x00);
    batch.Timer2Timer();
    EXPECT_EQ(w.started, (std::vector<int>{1}));
    EXPECT_TRUE(w.MemoHas("EEP data at 0x0400-0x0FFF is not part of the download"));
    EXPECT_TRUE(w.box.shown.empty());
}

TEST_F(BatchTest, UnreadableProjectStartsNothing) {
    s.ComPortCount = 2;
    s.FoundDevCount = 2;
    w.loadResult = 5;
    for (const uint8_t autoClose : std::initializer_list<uint8_t>{0, 1}) {
        SCOPED_TRACE(int(autoClose));
        s.BatchAutoClose = autoClose;
        w.started.clear();
        w.closes = 0;
        BatchDownload b{s, w};
        w.batch = &b;
        b.Timer2Timer();
        EXPECT_TRUE(w.started.empty());
        EXPECT_EQ(Result(), autoClose
                                ? std::optional<std::string>("Error: Open Project File Error!\r\n")
                                : std::nullopt);
        EXPECT_EQ(w.closes, autoClose);
    }
}

TEST_F(BatchTest, ProjectThatCannotBeOpened) {
    w.loadThrows = "Cannot open file \"job.TBP\". Permission denied";
    s.BatchAutoClose = 0;
    EXPECT_THROW(batch.Timer2Timer(), EFileError);
    EXPECT_EQ(Result(), std::nullopt);

    BatchDownload unattended{s, w};
    s.BatchAutoClose = 1;
    unattended.Timer2Timer();
    EXPECT_TRUE(w.MemoHas("Permission denied"));
    EXPECT_EQ(Result(), "Error: Open Project File Error!\r\n");
    EXPECT_EQ(w.closes, 1);
    EXPECT_TRUE(w.started.empty());
}

TEST_F(BatchTest, SuccessOnceEveryListedDeviceCompleted) {
    struct Case {
        uint8_t autoClose, done, ports;
        bool success;
    } const cases[] = {
        {1, 0, 0, false},  // nothing listed: nothing ever completes
        {1, 1, 2, false},  // the second device still runs
        {1, 2, 2, true},  {1, 1, 1, true},
        {0, 2, 2, false},  // without "OFF" the program stays open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << int(c.autoClose) << " " << int(c.done) << "/" << int(c.ports));
        fs::remove(dir / kBatchResultFile);
        FakeWindow win{clock};
        BatchDownload b{s, win};
        s.BatchAutoClose = c.autoClose;
        s.DownloadDoneCount = c.done;
        s.ComPortCount = c.ports;
        b.SuccessTest();
        EXPECT_EQ(Result(),
                  c.success ? std::optional<std::string>("Download Success\r\n") : std::nullopt);
        EXPECT_EQ(win.closes, c.success ? 1 : 0);
    }
}

TEST_F(BatchTest, TheFirstResultStands) {
    s.BatchAutoClose = 1;
    s.DownloadDoneCount = s.ComPortCount = 2;
    // An older result of another run is replaced.
    WriteText(dir / kBatchResultFile, "Error: old\r\n");
    batch.SuccessTest();
    batch.SuccessTest();
    batch.ReportBatchError("Download Data Error!");
    EXPECT_EQ(Result(), "Download Success\r\n");
    EXPECT_EQ(w.closes, 1);
}

TEST_F(BatchTest, ErrorReportNeedsAutoClose) {
    batch.ReportBatchError("Download Data Error!");
    EXPECT_EQ(Result(), std::nullopt);
    EXPECT_EQ(w.closes, 0);
    s.BatchAutoClose = 1;
    batch.ReportBatchError("Download Data Error!");
    EXPECT_EQ(Result(), "Error: Download Data Error!\r\n");
    EXPECT_EQ(w.closes, 1);
}

TEST_F(BatchTest, ResultThatCannotBeWrittenStillEndsTheRun) {
    s.AppPath = dir / "gone/";
    s.BatchAutoClose = 1;
    s.DownloadDoneCount = s.ComPortCount = 1;
    batch.SuccessTest();
    EXPECT_TRUE(w.MemoHas("ResDW.Txt"));
    EXPECT_EQ(w.closes, 1);
}

TEST(ReadBatchCommandLine, ArgumentsAndTheEarlierResult) {
    struct Case {
        std::vector<std::string> args;
        bool timer;
        uint8_t autoClose;
        bool resultKept;
    } const cases[] = {
        {{}, false, 0, true},  // no batch: nothing of an earlier run is touched
        {{"/p/a.TBP"}, true, 0, false},
        {{"/p/a.TBP", "OFF"}, true, 1, false},
        {{"/p/a.TBP", "oFf"}, true, 1, false},
        {{"/p/a.TBP", "ON"}, true, 0, false},
        {{"/p/a.TBP", "OFF "}, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size() > 1 ? "'" + c.args[1] + "'" : std::to_string(c.args.size()));
        TempDir dir;
        WriteText(dir / kBatchResultFile, "Download Success\r\n");
        State s;
        s.AppPath = dir.path() + "/";
        s.DownloadDoneCount = 3;
        MemoryInfoMemo memo;
        FixedClock clock{MakeLocalTime(2024, 5, 17, 9, 30, 15)};
        EXPECT_EQ(ReadBatchCommandLine(s, c.args, memo, clock), c.timer);
        EXPECT_EQ(s.BatchMode, c.timer ? 1 : 0);
        EXPECT_EQ(s.BatchAutoClose, c.autoClose);
        EXPECT_EQ(fs::exists(dir / kBatchResultFile), c.resultKept);
        if (c.timer) {
            EXPECT_EQ(s.BatchPrjFile, "/p/a.TBP");
            EXPECT_EQ(s.DownloadDoneCount, 0);
        }
        EXPECT_TRUE(memo.Lines().empty());
    }
}

TEST(BatchMessageBox, UnattendedBoxesGoToTheMemo) {
    ScriptedMessageBox shown;
    shown.answers = {MsgResult::Yes};
    MemoryInfoMemo memo;
    FixedClock clock{MakeLocalTime(2024, 5, 17, 9, 30, 15)};
    BatchMessageBox attended(UnattendedRun({"/p/a.TBP", "ON"}), shown);
    attended.SetMemo(&memo, &clock);
    EXPECT_EQ(attended.MessageDlg("Shown?", MsgType::Confirmation, MsgButtons::YesNo),
              MsgResult::Yes);
    attended.ShowMessage("Shown too");
    ASSERT_EQ(shown.shown.size(), 2u);
    EXPECT_TRUE(memo.Lines().empty());

    BatchMessageBox box(UnattendedRun({"/p/a.TBP", "off"}), shown);
    box.SetMemo(&memo, &clock);
    EXPECT_EQ(box.MessageDlg("Cannot open port", MsgType::Error, MsgButtons::Ok), MsgResult::Ok);
    box.ShowMessage("Write Log File error!");
    EXPECT_EQ(shown.shown.size(), 2u);
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"> 09:30:15 Cannot open port",
                                                      "> 09:30:15 Write Log File error!"}));
    // A box that repeats the memo line its caller just wrote adds no second one; one that only
    // ends like it does.
    AddInfoLine(memo, clock, "The log file cannot be written: x");
    box.ShowMessage("The log file cannot be written: x");
    box.ShowMessage("written: x");
    EXPECT_EQ(memo.Lines().size(), 4u);
    EXPECT_EQ(memo.Lines().back(), "> 09:30:15 written: x");

    // Nobody is there to agree: every set answers with the choice that stops.
    const std::pair<MsgButtons, MsgResult> answers[] = {
        {MsgButtons::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::Cancel},
        {MsgButtons::YesAbort, MsgResult::Abort},
        {MsgButtons::AbortRetryIgnore, MsgResult::Abort},
        {MsgButtons::AbortIgnore, MsgResult::Abort},
        {MsgButtons::OkAbort, MsgResult::Abort},
    };
    for (const auto& [buttons, answer] : answers)
        EXPECT_EQ(box.MessageDlg("?", MsgType::Confirmation, buttons), answer);
}

}  // namespace
}  // namespace kalmen
