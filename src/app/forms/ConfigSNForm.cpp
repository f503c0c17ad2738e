// The fixed-data dialog.
#include "app/forms/ConfigSNForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ConfigSN.h"
#include "app/OperatorNumber.h"
#include "platform/EditionTexts.h"
#include "platform/qt/QtText.h"

namespace kalmen {

namespace {

// An edition's text of `id`.
QString QText(TextId id, Edition ed) {
    return Q(EditionText(id, ed));
}

}  // namespace

TConfigSNForm::TConfigSNForm(State& s, IMessageBox& box, QWidget* parent)
    : QDialog(parent),
      s_(s),
      box_(box),
      label6_(new QLabel(Q("数据存储首地址(Word Address)：   "), this)),
      label1_(new QLabel(Q("数据内容(16进制格式，以空格分隔）：   "), this)),
      addrEditSN_(new QLineEdit(QStringLiteral("0x0000"), this)),
      editDataSN_(new QLineEdit(this)),
      radioGrpSN_(new QGroupBox(this)),
      radioButtons_(new QButtonGroup(this)),
      chkBoxSNEndin_(new QCheckBox(this)),
      bitBtnOK_(new QPushButton(QStringLiteral("OK"), this)),
      bitBtnCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("ConfigSNForm"));
    setWindowTitle(QStringLiteral("Config S/N Constant"));

    label6_->setObjectName(QStringLiteral("Label6"));
    label1_->setObjectName(QStringLiteral("Label1"));
    addrEditSN_->setObjectName(QStringLiteral("AddrEditSN"));
    addrEditSN_->setMaxLength(10);
    editDataSN_->setObjectName(QStringLiteral("EditDataSN"));
    editDataSN_->setMaxLength(255);
    // The data field keeps what is typed in upper case.
    connect(editDataSN_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text) return;
        const int cursor = editDataSN_->cursorPosition();
        editDataSN_->setText(upper);
        editDataSN_->setCursorPosition(cursor);
    });

    radioGrpSN_->setObjectName(QStringLiteral("RadioGrpSN"));
    auto* radioLayout = new QGridLayout(radioGrpSN_);
    const char* items[2] = {"主数据地址区", "EEP数据地址区"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(Q(items[i]), radioGrpSN_);
        radioButtons_->addButton(button, i);
        radioLayout->addWidget(button, 0, i);  // two columns
    }
    radioButtons_->button(0)->setChecked(true);

    chkBoxSNEndin_->setObjectName(QStringLiteral("ChkBoxSNEndin"));
    chkBoxSNEndin_->setVisible(false);

    bitBtnOK_->setObjectName(QStringLiteral("BitBtnOK"));
    bitBtnOK_->setDefault(true);
    bitBtnCancel_->setObjectName(QStringLiteral("BitBtnCancel"));
    connect(bitBtnOK_, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
    connect(bitBtnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label6_);
    layout->addWidget(addrEditSN_);
    layout->addWidget(label1_);
    layout->addWidget(editDataSN_);
    layout->addWidget(radioGrpSN_);
    layout->addWidget(chkBoxSNEndin_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bitBtnOK_);
    buttons->addWidget(bitBtnCancel_);
    layout->addLayout(buttons);
}

int TConfigSNForm::RadioIndex() const {
    return radioButtons_->checkedId();
}

void TConfigSNForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TConfigSNForm::FormShow() {
    const Edition ed = s_.AppEdition;
    label1_->setText(QText(TextId::FixedDataLabel, ed));
    label6_->setText(QText(TextId::FixedDataAddrLabel, ed));
    radioGrpSN_->setTitle(QText(TextId::FixedDataScope, ed));
    chkBoxSNEndin_->setText(QText(TextId::FixedDataBigEndian, ed));
    radioButtons_->button(0)->setText(QText(TextId::FixedDataMainArea, ed));
    radioButtons_->button(1)->setText(QText(TextId::FixedDataEepArea, ed));
    radioButtons_->button(0)->setChecked(true);
    radioGrpSN_->setEnabled(s_.EepDataSize != 0);
    s_.SnFormShown = 0;
}

// Typing errors and data that would not reach the chip are refused with the dialog kept open,
// and nothing is stored.
void TConfigSNForm::BitBtnOKClick() {
    const Edition ed = s_.AppEdition;
    const FixedData fixed = ParseFixedData(editDataSN_->text().toStdString());
    if (!fixed.badToken.empty()) {
        box_.MessageDlg(BadFixedDataText(ed, fixed.badToken), MsgType::Error, MsgButtons::Ok);
        editDataSN_->setFocus();
        return;
    }
    if (fixed.bytes.empty()) {
        box_.ShowMessage(EditionText(TextId::FixedDataNone, ed));
        editDataSN_->setFocus();
        return;
    }
    const int index = RadioIndex();
    int32_t addr = 0;
    try {
        addr = StrToInt(addrEditSN_->text().toStdString());
    } catch (const EConvertError& e) {
        box_.MessageDlg(e.what(), MsgType::Error, MsgButtons::Ok);
        return;
    }
    if (const auto outside = FixedDataOutsideChip(s_, index == 1, addr, fixed.bytes.size(), ed)) {
        box_.MessageDlg(*outside, MsgType::Error, MsgButtons::Ok);
        addrEditSN_->setFocus();
        return;
    }
    s_.SnFormShown = index > 0 ? 1 : 0;
    fixedDataBuf_ = fixed.bytes;
    if (index == 1)
        StoreFixedDataEep(s_, addr, fixedDataBuf_);
    else
        StoreFixedDataFlash(s_, addr, fixedDataBuf_);
    accept();
}

}  // namespace kalmen
