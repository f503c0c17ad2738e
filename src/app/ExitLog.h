// The message memo written to a log file as the log settings say: an automatically named file in
// `Log/` under the program folder, or the operator's own file; kept up to date while the program
// runs and written a last time when it ends.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppFileIO.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Edition.h"
#include "platform/InfoMemo.h"

namespace kalmen {

// How the operator's own log file is written.
enum class LogWriteMode { CreateNew = 0, Overwrite = 1, Append = 2 };

struct LogSettings {
    bool enabled = true;
    bool autoName = true;
    LogWriteMode mode = LogWriteMode::CreateNew;
    std::string fileName;
};

// `appPath` (the program folder, with or without its trailing '/') + "Log/PIC_<date>_<time>.log",
// every '-' and ':' of the date and time turned into '_'.
std::string AutoLogPath(const std::string& appPath, WallTime now);

// Creates or replaces `path` with the lines, each ended by CR LF; a failed write leaves an
// earlier file as it was. Throws EFileError.
void SaveLinesToFile(const std::string& path, const std::vector<std::string>& lines);

// Appends the lines, each ended by CR LF; a file that does not exist yet is first created with
// the line "Tobrel Log File!". A failed write takes back what it added, so the file never ends
// in a cut line. Throws EFileError.
void AppendLinesToFile(const std::string& path, const std::vector<std::string>& lines);

enum class ExitLogResult {
    Off,       // logging switched off
    TooShort,  // automatic name, six lines or fewer: no file
    Written,
    Failed,  // automatic name: "Write Log File error!" was shown
};

// The log file of one run, brought up to date with the memo while the program runs, so that a
// crash or a power cut leaves the log of the run behind: the file the exit log writes, by the
// same rules, in the same format. The automatic name is taken when that file is first written
// and kept for the run.
class LiveLog {
  public:
    // Brings the file up to date: the run's new memo lines are added at its end, also after the
    // memo was cleared (the file keeps every line). Another file (the settings changed) is
    // taken up anew with the lines the memo still holds. Throws EFileError; the file then holds
    // whole lines only and the next call goes on from what it holds.
    ExitLogResult Write(const LogSettings& cfg, const MemoLines& memo, const std::string& appPath,
                        const IClock& clock);
    ExitLogResult Write(const LogSettings& cfg, const std::vector<std::string>& lines,
                        const std::string& appPath, const IClock& clock) {
        return Write(cfg, MemoLines(lines), appPath, clock);
    }

    // The number of the first memo line the log has yet to take: the lines before it may leave
    // the memo. With logging off, none is needed.
    size_t Needed(const LogSettings& cfg, const MemoLines& memo) const;
    // The file written last; empty before the first write.
    const std::string& Path() const { return path_; }

  private:
    // Appends memo lines [from, Total) to path_, or takes them back when that fails.
    void Append(const MemoLines& memo, size_t from);

    std::string autoPath_;  // the automatic name, once taken
    std::string path_;      // the file written last
    bool append_ = false;   // how it was written
    size_t written_ = 0;    // memo lines it holds
    // The size path_ had before an append that failed and could not be taken back.
    std::optional<off_t> cutAt_;
};

// The live log as the window keeps it: a failed write is said once, in a memo line and a box,
// and tried again at every flush while the memo keeps the lines; once the file takes lines
// again the memo says so.
class LogKeeper {
  public:
    // Brings the log file up to date with `memo`, saying what changed through `out` (the memo's
    // own writer) and `box`. False while the file cannot be written.
    bool Flush(const LogSettings& cfg, const MemoLines& memo, IInfoMemo& out, IMessageBox& box,
               const std::string& appPath, const IClock& clock, Edition edition);
    bool Failing() const { return failing_; }
    LiveLog& Live() { return live_; }
    const LiveLog& Live() const { return live_; }

  private:
    LiveLog live_;
    bool failing_ = false;
};

// Writes the memo lines at program end, to the file the run's live log has kept (a fresh one
// when `live` wrote none). A failure with the automatic name is shown in a box and ends here; a
// failure with the operator's file throws EFileError for the caller's error box.
ExitLogResult WriteExitLog(LiveLog& live, const LogSettings& cfg, const MemoLines& memo,
                           const std::string& appPath, const IClock& clock, IMessageBox& box);
inline ExitLogResult WriteExitLog(LiveLog& live, const LogSettings& cfg,
                                  const std::vector<std::string>& lines, const std::string& appPath,
                                  const IClock& clock, IMessageBox& box) {
    return WriteExitLog(live, cfg, MemoLines(lines), appPath, clock, box);
}
// The same for a run that kept no live log.
ExitLogResult WriteExitLog(const LogSettings& cfg, const std::vector<std::string>& lines,
                           const std::string& appPath, const IClock& clock, IMessageBox& box);

}  // namespace kalmen
