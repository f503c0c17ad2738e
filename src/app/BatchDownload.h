// Command-line batch download: the arguments, the wait for the listed units, the project load
// and the downloads it starts, and the result file ResDW.Txt with the window's own close.
#pragma once

#include <string>
#include <vector>

#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/InfoMemo.h"

namespace kalmen {

constexpr const char* kBatchResultFile = "ResDW.Txt";
constexpr const char* kBatchSuccess = "Download Success";
constexpr const char* kBatchFileNotFound = "File of %s is not found!";
constexpr const char* kBatchOpenError = "Open Project File Error!";

// What the batch needs of the main window.
class IBatchWindow {
  public:
    virtual ~IBatchWindow() = default;
    virtual void AddInfoLine(const std::string& text) = 0;
    virtual IMessageBox& MessageBox() = 0;
    // Loads the project as the Project menu's routine does (its messages go to the memo in batch
    // mode); returns the reader's result code. A file that cannot be opened raises EFileError.
    virtual int LoadProject(const std::string& path) = 0;
    // The download on one device with its start line, as the Download command starts it.
    virtual void StartDownload(int device) = 0;
    virtual void StopBatchTimer() = 0;
    // Closes the main window (ports, exit log, end of the run).
    virtual void CloseMainWindow() = 0;
};

// AppPath + "ResDW.Txt".
std::string BatchResultPath(const State& s);

// True when the command line asks for an unattended run: a second argument "OFF" in any letter
// case.
bool UnattendedRun(const std::vector<std::string>& args);

// Reads the command-line arguments (after the program name) into the batch values. In batch
// mode an earlier result file is removed first, so that only this run can leave one. Returns
// true when the batch timer must run.
bool ReadBatchCommandLine(State& s, const std::vector<std::string>& args, IInfoMemo& memo,
                          const IClock& clock);

class BatchDownload {
  public:
    BatchDownload(State& s, IBatchWindow& w) : s_(s), w_(w) {}

    // The 100 ms batch timer: waits until as many units answered as ports were listed, then
    // loads the project and starts the downloads, once.
    void Timer2Timer();
    // The end of every 10 ms tick: with auto-close, the success file and the close once every
    // listed device has completed its download.
    void SuccessTest();
    // With auto-close: "Error: " and the text into the result file, and the close.
    void ReportBatchError(const std::string& text);

  private:
    void Finish(const std::string& line);

    State& s_;
    IBatchWindow& w_;
    bool finished_ = false;
};

// The boxes of an unattended run: nobody is there to answer them, so the text goes to the memo
// (unless the memo's last line already says it) and the box answers at once, with the choice
// that stops rather than goes on. Otherwise every box is shown as usual. Known from the command
// line, so it holds from the start of the run.
class BatchMessageBox final : public IMessageBox {
  public:
    BatchMessageBox(bool unattended, IMessageBox& shown) : unattended_(unattended), shown_(shown) {}
    void SetMemo(IInfoMemo* memo, const IClock* clock) {
        memo_ = memo;
        clock_ = clock;
    }

    MsgResult MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         const std::string& caption = {}) override;
    void ShowMessage(const std::string& text) override;

    // The answer an unattended box gives for a set of buttons.
    static MsgResult UnattendedAnswer(MsgButtons buttons);

  private:
    void ToMemo(const std::string& text);

    bool unattended_;
    IMessageBox& shown_;
    IInfoMemo* memo_ = nullptr;
    const IClock* clock_ = nullptr;
};

}  // namespace kalmen
