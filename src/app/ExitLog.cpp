// Exit log files.
#include "app/ExitLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Format.h"

namespace kalmen {

namespace {

constexpr const char* kAppendHeader = "Tobrel Log File!";

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
    throw EFileError(Format("%s \"%s\". %s", what, path, std::strerror(err)));
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Appends lines [from, end) to the end of `path` and has them reach the disk; any failure
// throws.
void AppendLines(const std::string& path, const std::vector<std::string>& lines, size_t from = 0) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) Fail("Cannot open file", path, errno);
    bool ok = true;
    for (size_t i = from; i < lines.size() && ok; ++i) {
        const std::string& line = lines[i];
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
             std::fwrite("\r\n", 1, 2, f) == 2;
    }
    // A special file that cannot be synchronised (EINVAL) has taken the bytes all the same.
    ok = ok && std::fflush(f) == 0 && (::fsync(::fileno(f)) == 0 || errno == EINVAL);
    const int err = errno;
    if (std::fclose(f) != 0 && ok) Fail("Cannot write file", path, errno);
    if (!ok) Fail("Cannot write file", path, err);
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
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    WriteFileReplace(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void AppendLinesToFile(const std::string& path, const std::vector<std::string>& lines) {
    if (!FileExists(path)) SaveLinesToFile(path, {kAppendHeader});
    AppendLines(path, lines);
}

ExitLogResult LiveLog::Write(const LogSettings& cfg, const std::vector<std::string>& lines,
                             uint64_t generation, const std::string& appPath, const IClock& clock) {
    if (!cfg.enabled) return ExitLogResult::Off;
    std::string path = cfg.fileName;
    if (cfg.autoName) {
        // A run that only greeted and connected leaves no file.
        if (autoPath_.empty() && lines.size() <= 6) return ExitLogResult::TooShort;
        if (autoPath_.empty()) autoPath_ = AutoLogPath(appPath, clock.Now());
        path = autoPath_;
    }
    const bool append = !cfg.autoName && cfg.mode == LogWriteMode::Append;
    const bool sameFile = path == path_ && append == append_;
    const bool sameMemo = generation == generation_ && written_ <= lines.size();
    if (sameFile && sameMemo && written_ == lines.size()) return ExitLogResult::Written;
    const size_t from = sameFile && (sameMemo || append) ? (sameMemo ? written_ : 0) : 0;
    // Until it is known what reached the file, the next call writes it in full.
    path_.clear();
    if (append)
        AppendLinesToFile(path, std::vector<std::string>(lines.begin() + from, lines.end()));
    else if (from == 0)
        SaveLinesToFile(path, lines);
    else
        AppendLines(path, lines, from);
    path_ = path;
    append_ = append;
    written_ = lines.size();
    generation_ = generation;
    return ExitLogResult::Written;
}

ExitLogResult WriteExitLog(LiveLog& live, const LogSettings& cfg,
                           const std::vector<std::string>& lines, uint64_t generation,
                           const std::string& appPath, const IClock& clock, IMessageBox& box) {
    if (!cfg.autoName) return live.Write(cfg, lines, generation, appPath, clock);
    try {
        return live.Write(cfg, lines, generation, appPath, clock);
    } catch (const EFileError&) {
        box.ShowMessage("Write Log File error!");
        return ExitLogResult::Failed;
    }
}

ExitLogResult WriteExitLog(const LogSettings& cfg, const std::vector<std::string>& lines,
                           const std::string& appPath, const IClock& clock, IMessageBox& box) {
    LiveLog fresh;
    return WriteExitLog(fresh, cfg, lines, 0, appPath, clock, box);
}

}  // namespace kalmen
