// The message memo written to a log file when the program ends, as the log settings say: an
// automatically named file in `Log/` under the program folder, or the operator's own file.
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

// Writes the memo lines at program end. A failure with the automatic name is shown in a box and
// ends here; a failure with the operator's file throws EFileError for the caller's error box.
ExitLogResult WriteExitLog(const LogSettings& cfg, const std::vector<std::string>& lines,
                           const std::string& appPath, const IClock& clock, IMessageBox& box);

}  // namespace kalmen
