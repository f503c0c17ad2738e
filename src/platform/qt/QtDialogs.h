// Message boxes and file dialogs shown with Qt: the backends of IMessageBox and IFileDialog.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace kalmen {

class QtMessageBox final : public IMessageBox {
  public:
    // Boxes are modal over `parent` (or over the application when it is null); a box runs its own
    // event loop, so timers and serial events go on while it is open.
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    MsgResult MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         const std::string& caption = {}) override;
    void ShowMessage(const std::string& text) override;

  private:
    QPointer<QWidget> parent_;
};

class QtFileDialog final : public IFileDialog {
  public:
    explicit QtFileDialog(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                        const std::string& dir = {},
                                        int selectedFilter = 0) override;
    std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                        const std::string& dir = {},
                                        const std::string& defaultName = {}) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace kalmen
