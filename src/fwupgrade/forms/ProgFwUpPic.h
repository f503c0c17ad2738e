// The progress dialog `TProgressForm`: step text, progress bar and the two timers of a run.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "fwupgrade/ProgFwUpPic.h"

namespace kalmen::fwup {

class TProgressForm final : public QDialog, public IProgressView {
    Q_OBJECT
  public:
    TProgressForm(FwUgState& s, QWidget* parent = nullptr);

    ProgressSequence& Sequence() { return seq_; }

    void SetCaption(const std::string& text) override;
    void SetLabel(const std::string& text) override;
    void SetProgressMax(int max) override;
    void SetProgress(int position) override;
    void CloseDialog() override;

  public slots:
    // Escape and the window's close do nothing: only the sequence ends a run.
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QLabel* Label1;
    QProgressBar* ProgressBar;
    QPushButton* BitBtnOK;
    ProgressSequence seq_;
};

}  // namespace kalmen::fwup
