// Message boxes of the utility as Qt message boxes.
#pragma once

#include <QWidget>

#include "platform/Dialogs.h"

namespace kalmen::fwup {

class QtMessageBox final : public IMessageBox {
  public:
    explicit QtMessageBox(QWidget* parent) : parent_(parent) {}
    MsgResult MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         const std::string& caption = {}) override;
    void ShowMessage(const std::string& text) override;

  private:
    QWidget* parent_;
};

}  // namespace kalmen::fwup
