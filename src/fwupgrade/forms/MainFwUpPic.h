// The utility's main window `TFirmWareUG`: device choice, identity, Upgrade and Verify buttons,
// message memo and menus.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "fwupgrade/MainFwUpPic.h"

namespace kalmen::fwup {

class TProgressForm;

class TFirmWareUG final : public QMainWindow, public IMainView {
    Q_OBJECT
  public:
    TFirmWareUG(FwUgState& s, IMessageBox& box, QWidget* parent = nullptr);
    // The About box and the progress dialog, created after the window.
    void SetForms(QDialog* about, TProgressForm* progress);

    void SetCaption(const std::string& text) override;
    void AddMemoLine(const std::string& text) override;
    void SetDevLabel(const std::string& text) override;
    void SetOperationsEnabled(bool enabled) override;
    void SetDeviceList(const DeviceList& list) override;
    void RunProgress() override;
    void Beep() override;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void BitBtnFindClick();

    QPlainTextEdit* InfoMemo;
    QToolButton* SpdBtnDownLoad = nullptr;
    QToolButton* SpdBtnVerify = nullptr;
    QToolButton* SpdBtnExit = nullptr;
    QLabel* DevLabel;
    QComboBox* ComboBoxCOM;
    QPushButton* BitBtnFind;
    QPushButton* BitBtnFresh;
    QMenu* MenuExecute = nullptr;
    FirmWareUG logic_;
    QDialog* about_ = nullptr;
    TProgressForm* progress_ = nullptr;
    bool shown_ = false;
};

}  // namespace kalmen::fwup
