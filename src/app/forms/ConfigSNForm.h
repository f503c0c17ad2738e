// The fixed-data dialog of the S/N page: bytes typed in hexadecimal stored at an address of the
// flash or EEP image.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "core/DefDIVo4In1.h"
#include "platform/Dialogs.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmen {

// Lives for the whole run and is shown modally (exec()); Accepted when the bytes were stored.
// `SnFormShown` then tells which image took them (1 EEP, 0 flash). A bad address text shows the
// conversion error in the error box and keeps the dialog open.
class TConfigSNForm : public QDialog {
    Q_OBJECT

  public:
    TConfigSNForm(State& s, IMessageBox& box, QWidget* parent = nullptr);

    void FormShow();
    void BitBtnOKClick();

    // The bytes of the last OK.
    const std::vector<uint8_t>& FixedDataBuf() const { return fixedDataBuf_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int RadioIndex() const;

    State& s_;
    IMessageBox& box_;
    QLabel* label6_;
    QLabel* label1_;
    QLineEdit* addrEditSN_;
    QLineEdit* editDataSN_;
    QGroupBox* radioGrpSN_;
    QButtonGroup* radioButtons_;
    QCheckBox* chkBoxSNEndin_;
    QPushButton* bitBtnOK_;
    QPushButton* bitBtnCancel_;
    std::vector<uint8_t> fixedDataBuf_;
};

}  // namespace kalmen
