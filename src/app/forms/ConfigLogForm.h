// The log-settings dialog: whether the memo is written to a log file at exit, under an automatic
// name or to the operator's own file, and how that file is written.
#pragma once

#include <QDialog>
#include <string>

#include "app/ExitLog.h"
#include "platform/Dialogs.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmen {

// Lives for the whole run; the settings stay in its controls between showings. The dialog does
// not close, by OK or otherwise, while logging to the operator's own file is chosen without a
// name.
class TLogCfgForm : public QDialog {
    Q_OBJECT

  public:
    TLogCfgForm(IMessageBox& box, IFileDialog& files, QWidget* parent = nullptr);

    bool LogEnabled() const;
    bool LogAutoName() const;
    int LogWriteMode() const;
    std::string GetLogName() const;
    // The four answers together, for the exit log.
    LogSettings Settings() const;

    void CheckBoxLogClick();
    void RadioGrpCreatClick();
    void SpeedButtonOPClick();
    void OKClick();

    void done(int result) override;

  private:
    // Shows the box and moves the focus to the name field when the log would go to the
    // operator's own file and no name was given; true when the dialog may close.
    bool CheckName();

    IMessageBox& box_;
    IFileDialog& files_;
    QCheckBox* checkBoxLog_;
    QGroupBox* radioGrpCreat_;
    QButtonGroup* creatButtons_;
    QGroupBox* radioGrpMod_;
    QButtonGroup* modButtons_;
    QLabel* label1_;
    QLineEdit* editLogName_;
    QPushButton* speedButtonOP_;
    QPushButton* ok_;
};

}  // namespace kalmen
