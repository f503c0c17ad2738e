// The progress dialog of an upgrade or verify run.
#include "fwupgrade/forms/ProgFwUpPic.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "fwupgrade/forms/QtTimer.h"

namespace kalmen::fwup {

TProgressForm::TProgressForm(FwUgState& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(this)),
      ProgressBar(new QProgressBar(this)),
      BitBtnOK(new QPushButton(QStringLiteral("OK"), this)),
      seq_(s, *this, std::make_unique<QtTimer>(this, "TimerTx"),
           std::make_unique<QtTimer>(this, "TimerRx")) {
    setObjectName("ProgressForm");
    setModal(true);
    setCursor(Qt::WaitCursor);
    Label1->setObjectName("Label1");
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setTextVisible(false);
    BitBtnOK->setObjectName("BitBtnOK");
    BitBtnOK->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(BitBtnOK);
    layout->addLayout(row);
    setMinimumWidth(360);
}

void TProgressForm::SetCaption(const std::string& text) {
    setWindowTitle(QString::fromStdString(text));
}
void TProgressForm::SetLabel(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
}
void TProgressForm::SetProgressMax(int max) {
    ProgressBar->setMaximum(max);
}
void TProgressForm::SetProgress(int position) {
    ProgressBar->setValue(position);
}

void TProgressForm::CloseDialog() {
    // Queued, so a run that ends while the dialog is still being shown closes it from its own
    // event loop.
    QMetaObject::invokeMethod(
        this, [this] { done(QDialog::Accepted); }, Qt::QueuedConnection);
}

void TProgressForm::reject() {
    if (!seq_.Running()) QDialog::reject();
}

void TProgressForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) seq_.FormShow();
}

void TProgressForm::closeEvent(QCloseEvent* e) {
    if (seq_.Running())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

}  // namespace kalmen::fwup
