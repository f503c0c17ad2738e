// Qt backends of the message box and file dialog interfaces.
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace kalmen {

namespace {

QMessageBox::StandardButtons ButtonsOf(MsgButtons b) {
    switch (b) {
        case MsgButtons::Ok:
            return QMessageBox::Ok;
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case MsgButtons::AbortIgnore:
            return QMessageBox::Abort | QMessageBox::Ignore;
        case MsgButtons::YesAbort:
            return QMessageBox::Yes | QMessageBox::Abort;
        case MsgButtons::OkAbort:
            return QMessageBox::Ok | QMessageBox::Abort;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MsgType t) {
    switch (t) {
        case MsgType::Warning:
            return QMessageBox::Warning;
        case MsgType::Error:
            return QMessageBox::Critical;
        case MsgType::Information:
            return QMessageBox::Information;
        case MsgType::Confirmation:
            return QMessageBox::Question;
        case MsgType::Custom:
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// The box's title when the caller gives none: the kind of box, or the program's name for a plain
// message.
QString TitleOf(MsgType t) {
    switch (t) {
        case MsgType::Warning:
            return QStringLiteral("Warning");
        case MsgType::Error:
            return QStringLiteral("Error");
        case MsgType::Information:
            return QStringLiteral("Information");
        case MsgType::Confirmation:
            return QStringLiteral("Confirm");
        case MsgType::Custom:
            break;
    }
    return QApplication::applicationName();
}

MsgResult ResultOf(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return MsgResult::Ok;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Abort:
            return MsgResult::Abort;
        case QMessageBox::Retry:
            return MsgResult::Retry;
        case QMessageBox::Ignore:
            return MsgResult::Ignore;
        default:
            return MsgResult::Cancel;
    }
}

// "Intel Hex (*.Hex)|*.Hex|All (*.*)|*.*" and "Text (*.txt);;All (*)" both become Qt filters;
// the pattern half of each pair is what filters, the label half what is shown.
QString QtFilter(const std::string& filter) {
    QString f = QString::fromStdString(filter);
    if (!f.contains(QLatin1Char('|'))) return f;
    const QStringList parts = f.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString label = parts[i];
        const qsizetype open = label.indexOf(QLatin1Char('('));
        if (open >= 0) label = label.left(open).trimmed();
        out << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return out.join(QStringLiteral(";;"));
}

// A name typed without extension gets the first pattern's one ("*.log" -> "log"), as a save
// dialog with a default extension does.
QString DefaultSuffix(const std::string& filter) {
    const QString f = QString::fromStdString(filter);
    const qsizetype bar = f.indexOf(QLatin1Char('|'));
    QString pattern = bar >= 0 ? f.mid(bar + 1).section(QLatin1Char('|'), 0, 0)
                               : f.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
    pattern = pattern.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(' '), 0, 0).trimmed();
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.indexOf(QLatin1Char('*'), 2) >= 0 ||
        pattern.length() < 3)
        return {};
    return pattern.mid(2);
}

}  // namespace

MsgResult QtMessageBox::MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                                   const std::string& caption) {
    QMessageBox box(IconOf(type), caption.empty() ? TitleOf(type) : QString::fromStdString(caption),
                    QString::fromStdString(text), ButtonsOf(buttons), parent_.data());
    return ResultOf(box.exec());
}

void QtMessageBox::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, parent_.data());
    box.exec();
}

std::optional<std::string> QtFileDialog::OpenFile(const std::string& title,
                                                  const std::string& filter, const std::string& dir,
                                                  int selectedFilter) {
    QFileDialog dialog(parent_.data(), QString::fromStdString(title), QString::fromStdString(dir),
                       QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = dialog.nameFilters();
    if (selectedFilter >= 0 && selectedFilter < filters.size())
        dialog.selectNameFilter(filters[selectedFilter]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtFileDialog::SaveFile(const std::string& title,
                                                  const std::string& filter, const std::string& dir,
                                                  const std::string& defaultName) {
    QString start = QString::fromStdString(dir);
    if (!defaultName.empty())
        start = start.isEmpty() ? QString::fromStdString(defaultName)
                                : start + QLatin1Char('/') + QString::fromStdString(defaultName);
    QFileDialog dialog(parent_.data(), QString::fromStdString(title), start, QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace kalmen
