// Exit log files.
#include "app/ExitLog.h"

#include <sys/stat.h>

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

// Appends the lines to the end of `path`; any failure throws.
void AppendLines(const std::string& path, const std::vector<std::string>& lines) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) Fail("Cannot open file", path, errno);
    bool ok = true;
    for (const std::string& line : lines) {
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
             std::fwrite("\r\n", 1, 2, f) == 2;
        if (!ok) break;
    }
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

ExitLogResult WriteExitLog(const LogSettings& cfg, const std::vector<std::string>& lines,
                           const std::string& appPath, const IClock& clock, IMessageBox& box) {
    if (!cfg.enabled) return ExitLogResult::Off;
    if (cfg.autoName) {
        // A run that only greeted and connected leaves no file.
        if (lines.size() <= 6) return ExitLogResult::TooShort;
        try {
            SaveLinesToFile(AutoLogPath(appPath, clock.Now()), lines);
        } catch (const EFileError&) {
            box.ShowMessage("Write Log File error!");
            return ExitLogResult::Failed;
        }
        return ExitLogResult::Written;
    }
    if (cfg.mode == LogWriteMode::Append)
        AppendLinesToFile(cfg.fileName, lines);
    else
        SaveLinesToFile(cfg.fileName, lines);
    return ExitLogResult::Written;
}

}  // namespace kalmen
