// Qt message boxes for the utility's results.
#include "fwupgrade/forms/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace kalmen::fwup {

MsgResult QtMessageBox::MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                                   const std::string& caption) {
    QMessageBox box(parent_);
    box.setText(QString::fromStdString(text));
    switch (type) {
        case MsgType::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgType::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgType::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgType::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgType::Custom:
            break;
    }
    static const char* const kCaptions[] = {"Warning", "Error", "Information", "Confirm", ""};
    box.setWindowTitle(caption.empty() ? QString::fromLatin1(kCaptions[static_cast<int>(type)])
                                       : QString::fromStdString(caption));
    using B = QMessageBox::StandardButton;
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(B::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(B::Ok | B::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(B::Yes | B::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(B::Yes | B::No | B::Cancel);
            break;
        case MsgButtons::YesAbort:
            box.setStandardButtons(B::Yes | B::Abort);
            break;
        case MsgButtons::OkAbort:
            box.setStandardButtons(B::Ok | B::Abort);
            break;
        case MsgButtons::AbortRetryIgnore:
            box.setStandardButtons(B::Abort | B::Retry | B::Ignore);
            break;
        case MsgButtons::AbortIgnore:
            box.setStandardButtons(B::Abort | B::Ignore);
            break;
    }
    switch (box.exec()) {
        case B::Ok:
            return MsgResult::Ok;
        case B::Cancel:
            return MsgResult::Cancel;
        case B::Yes:
            return MsgResult::Yes;
        case B::No:
            return MsgResult::No;
        case B::Abort:
            return MsgResult::Abort;
        case B::Retry:
            return MsgResult::Retry;
        case B::Ignore:
            return MsgResult::Ignore;
        default:
            return MsgResult::None;
    }
}

void QtMessageBox::ShowMessage(const std::string& text) {
    MessageDlg(text, MsgType::Custom, MsgButtons::Ok,
               QApplication::applicationName().toStdString());
}

}  // namespace kalmen::fwup
