// Scripted answers for modal boxes and file dialogs.
#include "platform/Dialogs.h"

namespace kalmen {

namespace {

MsgResult FirstButton(MsgButtons b) {
    switch (b) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
        case MsgButtons::OkAbort:
            return MsgResult::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
        case MsgButtons::YesAbort:
            return MsgResult::Yes;
        case MsgButtons::AbortRetryIgnore:
        case MsgButtons::AbortIgnore:
            return MsgResult::Abort;
    }
    return MsgResult::Ok;
}

}  // namespace

MsgResult ScriptedMessageBox::MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                                         const std::string& caption) {
    shown.push_back({text, type, buttons, caption});
    if (whileOpen) whileOpen();
    if (answers.empty()) return FirstButton(buttons);
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

void ScriptedMessageBox::ShowMessage(const std::string& text) {
    MessageDlg(text, MsgType::Information, MsgButtons::Ok);
}

std::optional<std::string> ScriptedFileDialog::OpenFile(const std::string&,
                                                        const std::string& filter,
                                                        const std::string&, int selectedFilter) {
    asked.push_back({filter, selectedFilter});
    if (answers.empty()) return std::nullopt;
    auto r = answers.front();
    answers.pop_front();
    return r;
}

std::optional<std::string> ScriptedFileDialog::SaveFile(const std::string& t, const std::string& f,
                                                        const std::string& d, const std::string&) {
    return OpenFile(t, f, d);
}

}  // namespace kalmen
