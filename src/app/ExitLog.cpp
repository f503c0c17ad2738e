// Exit log files and the log file kept while the program runs.
#include "app/ExitLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

constexpr const char* kAppendHeader = "Tobrel Log File!";

// Appends `text` (whole lines) to the end of `path` and has it reach the disk. A failure cuts
// the file back to its size before, so it never ends in part of a line (a full disk takes part
// of a write); when even that fails, `cutAt` keeps the size for the next append to cut back to
// first. Throws EFileError.
void AppendText(const std::string& path, const std::string& text, std::optional<off_t>& cutAt) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) ThrowFileError("Cannot open file", path, errno);
    struct stat st {};
    int err = 0;
    if ((cutAt && ::ftruncate(fd, *cutAt) != 0) || ::fstat(fd, &st) != 0) err = errno;
    if (err != 0) {
        ::close(fd);
        ThrowFileError("Cannot write file", path, err);
    }
    cutAt.reset();
    const off_t before = st.st_size;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // A special file that cannot be synchronised (EINVAL) has taken the bytes all the same.
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
    if (err != 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, before) != 0) cutAt = before;
    if (::close(fd) != 0 && err == 0) {
        err = errno;
        if (S_ISREG(st.st_mode) && ::truncate(path.c_str(), before) != 0) cutAt = before;
    }
    if (err != 0) ThrowFileError("Cannot write file", path, err);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace

std::string AutoLogPath(const std::string& appPath, WallTime now) {
    std::string name = "PIC_" + DateText(now) + "_" + TimeText(now);
    for (char& c : name)
        if (c == '-' || c == '/' || c == ':') c = '_';
    std::string dir = appPath;
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir + "Log/" + name + ".log";
}

void SaveLinesToFile(const std::string& path, const std::vector<std::string>& lines) {
    const std::string text = JoinLines(lines);
    WriteFileReplace(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void AppendLinesToFile(const std::string& path, const std::vector<std::string>& lines) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) SaveLinesToFile(path, {kAppendHeader});
    std::optional<off_t> cutAt;
    AppendText(path, JoinLines(lines), cutAt);
}

void LiveLog::Append(const MemoLines& memo, size_t from) {
    std::string text;
    for (size_t k = std::max(from, memo.First()); k < memo.Total(); ++k)
        text += memo.Line(k) + "\r\n";
    if (!text.empty()) AppendText(path_, text, cutAt_);
}

ExitLogResult LiveLog::Write(const LogSettings& cfg, const MemoLines& memo,
                             const std::string& appPath, const IClock& clock) {
    if (!cfg.enabled) return ExitLogResult::Off;
    std::string path = cfg.fileName;
    if (cfg.autoName) {
        // A run that only greeted and connected leaves no file.
        if (autoPath_.empty() && memo.Total() <= 6) return ExitLogResult::TooShort;
        if (autoPath_.empty()) autoPath_ = AutoLogPath(appPath, clock.Now());
        path = autoPath_;
    }
    const bool append = !cfg.autoName && cfg.mode == LogWriteMode::Append;
    const bool sameFile = !path_.empty() && path == path_ && append == append_;
    if (sameFile && written_ == memo.Total()) return ExitLogResult::Written;
    if (sameFile) {
        Append(memo, written_);
    } else {
        // A file taken up anew holds the lines the memo holds; a failed write leaves it as it
        // was and the next call tries it anew.
        std::vector<std::string> held;
        for (size_t k = memo.First(); k < memo.Total(); ++k)
            held.push_back(memo.Line(k));
        if (append)
            AppendLinesToFile(path, held);
        else
            SaveLinesToFile(path, held);
        path_ = path;
        append_ = append;
        cutAt_.reset();
    }
    written_ = memo.Total();
    return ExitLogResult::Written;
}

size_t LiveLog::Needed(const LogSettings& cfg, const MemoLines& memo) const {
    if (!cfg.enabled) return memo.Total();
    const std::string& target = cfg.autoName ? autoPath_ : cfg.fileName;
    const bool append = !cfg.autoName && cfg.mode == LogWriteMode::Append;
    if (!path_.empty() && target == path_ && append == append_) return written_;
    return memo.First();
}

bool LogKeeper::Flush(const LogSettings& cfg, const MemoLines& memo, IInfoMemo& out,
                      IMessageBox& box, const std::string& appPath, const IClock& clock,
                      Edition edition) {
    try {
        live_.Write(cfg, memo, appPath, clock);
    } catch (const EFileError& e) {
        if (failing_) return false;
        // Said before the box, which lets the timers run: a flush inside it says nothing more.
        failing_ = true;
        const std::string text = Format(EditionText(TextId::LogWriteFailed, edition), e.what());
        AddInfoLine(out, clock, text);
        box.MessageDlg(text, MsgType::Warning, MsgButtons::Ok);
        return false;
    }
    if (failing_) {
        failing_ = false;
        AddInfoLine(out, clock,
                    Format(EditionText(TextId::LogWriteResumed, edition), live_.Path()));
    }
    return true;
}

ExitLogResult WriteExitLog(LiveLog& live, const LogSettings& cfg, const MemoLines& memo,
                           const std::string& appPath, const IClock& clock, IMessageBox& box) {
    if (!cfg.autoName) return live.Write(cfg, memo, appPath, clock);
    try {
        return live.Write(cfg, memo, appPath, clock);
    } catch (const EFileError&) {
        box.ShowMessage("Write Log File error!");
        return ExitLogResult::Failed;
    }
}

ExitLogResult WriteExitLog(const LogSettings& cfg, const std::vector<std::string>& lines,
                           const std::string& appPath, const IClock& clock, IMessageBox& box) {
    LiveLog fresh;
    return WriteExitLog(fresh, cfg, MemoLines(lines), appPath, clock, box);
}

}  // namespace kalmen
