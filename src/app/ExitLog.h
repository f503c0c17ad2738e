// The message memo written to a log file as the log settings say: an automatically named file in
// `Log/` under the program folder, or the operator's own file; kept up to date while the program
// runs and written a last time when it ends.
#pragma once

#include <string>
#include <vector>

#include "app/AppFileIO.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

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
// the line "Tobrel Log File!". Throws EFileError.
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
    // Brings the file up to date: new memo lines are added at its end; a memo that lost lines
    // (its `generation` changed) is written anew, or, to the operator's file in append mode,
    // appended from its first line on. Throws EFileError; a failed write is tried again in full
    // by the next call.
    ExitLogResult Write(const LogSettings& cfg, const std::vector<std::string>& lines,
                        uint64_t generation, const std::string& appPath, const IClock& clock);

  private:
    std::string autoPath_;  // the automatic name, once taken
    std::string path_;      // the file written last
    bool append_ = false;   // how it was written
    size_t written_ = 0;    // memo lines in it
    uint64_t generation_ = 0;
};

// Writes the memo lines at program end, to the file the run's live log has kept (a fresh one
// when `live` wrote none). A failure with the automatic name is shown in a box and ends here; a
// failure with the operator's file throws EFileError for the caller's error box.
ExitLogResult WriteExitLog(LiveLog& live, const LogSettings& cfg,
                           const std::vector<std::string>& lines, uint64_t generation,
                           const std::string& appPath, const IClock& clock, IMessageBox& box);
// The same for a run that kept no live log.
ExitLogResult WriteExitLog(const LogSettings& cfg, const std::vector<std::string>& lines,
                           const std::string& appPath, const IClock& clock, IMessageBox& box);

}  // namespace kalmen
