// Command-line batch download and its result file.
#include "app/BatchDownload.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/AppFileIO.h"
#include "app/ExitLog.h"
#include "channels/SettingsBlock.h"
#include "core/SerialNumber.h"
#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace fs = std::filesystem;

std::string BatchResultPath(const State& s) {
    std::string dir = s.AppPath;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + kBatchResultFile;
}

bool UnattendedRun(const std::vector<std::string>& args) {
    return args.size() > 1 && UpperCase(args[1]) == "OFF";
}

bool ReadBatchCommandLine(State& s, const std::vector<std::string>& args, IInfoMemo& memo,
                          const IClock& clock) {
    if (args.empty()) {
        s.BatchMode = 0;
        return false;
    }
    s.DownloadDoneCount = 0;
    s.BatchMode = 1;
    s.BatchPrjFile = args[0];
    s.BatchAutoClose = UnattendedRun(args) ? 1 : 0;
    // A result left by an earlier run must not be read as this run's: a run that hangs or
    // fails leaves no file at all.
    const std::string result = BatchResultPath(s);
    if (::unlink(result.c_str()) != 0 && errno != ENOENT)
        AddInfoLine(memo, clock,
                    Format("Cannot remove file \"%s\". %s", result, std::strerror(errno)));
    return true;
}

void BatchDownload::Timer2Timer() {
    if (s_.FoundDevCount < s_.ComPortCount) return;
    w_.StopBatchTimer();
    if (s_.BatchMode == 0) return;

    const std::string path = s_.BatchPrjFile;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        const std::string text = Format(kBatchFileNotFound, path);
        w_.AddInfoLine(text);
        // Nobody answers a box in an unattended run: the caller gets the result file instead.
        if (s_.BatchAutoClose)
            ReportBatchError(text);
        else
            w_.MessageBox().ShowMessage(text);
        return;
    }

    s_.DownloadDoneCount = 0;
    int code = 0;
    try {
        code = w_.LoadProject(path);
    } catch (const EFileError& e) {
        if (!s_.BatchAutoClose) throw;
        // A file refused unread has had its line from the load.
        if (dynamic_cast<const EFileRefused*>(&e) == nullptr) w_.AddInfoLine(e.what());
        ReportBatchError(kBatchOpenError);
        return;
    }
    // An unreadable project was reported by the load.
    if (code != 0) return;
    std::vector<int> devices;
    for (int n = 1; n <= s_.ComPortCount && n <= kDeviceCount; ++n)
        devices.push_back(n);
    if (const auto outside = SerialNumberOutsideChip(s_, s_.AppEdition)) {
        w_.AddInfoLine(*outside);
        ReportBatchError(*outside);
        return;
    }
    // Each unit counts its own stand-alone serial numbers, in turn with the others.
    if (s_.SnMode != 0 && !devices.empty()) {
        AssignSerialSlots(s_, devices);
        if (!DeviceSerialStep(s_, devices.front())) {
            const std::string text = Format(EditionText(TextId::GangStepTooLarge, s_.AppEdition),
                                            s_.SnStep, devices.size());
            w_.AddInfoLine(text);
            ReportBatchError(text);
            return;
        }
    }
    if (const auto left = EepBeyondDownload(s_, s_.AppEdition)) w_.AddInfoLine(*left);
    for (int n : devices) {
        s_.Device(n).ChanRxCount = 0;
        w_.StartDownload(n);
    }
}

void BatchDownload::SuccessTest() {
    if (!s_.BatchAutoClose || finished_) return;
    if (s_.DownloadDoneCount != 0 && s_.DownloadDoneCount == s_.ComPortCount) Finish(kBatchSuccess);
}

void BatchDownload::ReportBatchError(const std::string& text) {
    if (!s_.BatchAutoClose || finished_) return;
    Finish("Error: " + text);
}

void BatchDownload::Finish(const std::string& line) {
    finished_ = true;
    // A result that cannot be written leaves no file, which a caller never reads as success;
    // the run still ends.
    try {
        SaveLinesToFile(BatchResultPath(s_), {line});
    } catch (const EFileError& e) {
        w_.AddInfoLine(e.what());
    }
    w_.CloseMainWindow();
}

MsgResult BatchMessageBox::UnattendedAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel:
            return MsgResult::Cancel;
        case MsgButtons::YesNo:
            return MsgResult::No;
        case MsgButtons::YesAbort:
        case MsgButtons::AbortRetryIgnore:
        case MsgButtons::AbortIgnore:
        case MsgButtons::OkAbort:
            return MsgResult::Abort;
    }
    return MsgResult::None;
}

void BatchMessageBox::ToMemo(const std::string& text) {
    if (!memo_ || !clock_) return;
    // Many boxes follow a memo line of their own text ("> HH:mm:ss text"): the log holds it once.
    const std::vector<std::string> lines = memo_->Lines();
    constexpr size_t kPrefix = 11;
    if (!lines.empty() && lines.back().size() == kPrefix + text.size() &&
        lines.back().rfind("> ", 0) == 0 && lines.back().compare(kPrefix, text.size(), text) == 0)
        return;
    AddInfoLine(*memo_, *clock_, text);
}

MsgResult BatchMessageBox::MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                                      const std::string& caption) {
    if (!unattended_) return shown_.MessageDlg(text, type, buttons, caption);
    ToMemo(text);
    return UnattendedAnswer(buttons);
}

void BatchMessageBox::ShowMessage(const std::string& text) {
    if (!unattended_) return shown_.ShowMessage(text);
    ToMemo(text);
}

}  // namespace kalmen
