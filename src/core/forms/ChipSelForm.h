// The chip catalogue dialog: a small form whose popup menu holds every catalogue part; choosing a
// part writes the selected-chip descriptor and closes the form.
#pragma once

#include <QDialog>
#include <vector>

#include "core/ChipSelPIC.h"

class QLabel;
class QMenu;

namespace kalmen {

// Show it modally with exec(): the result is Accepted when a part was chosen, Rejected when the
// form was closed without a choice; then the descriptor is back as it was when the form was shown.
class TChipSelForm : public QDialog {
    Q_OBJECT

  public:
    explicit TChipSelForm(State& s, QWidget* parent = nullptr);

    // The screen point where the catalogue menu opens; the caller sets it before every showing.
    void SetPopupPos(int x, int y);

    // A part was chosen during the last showing.
    bool Chosen() const { return chosen_; }

    QMenu* PopupMenuPIC() const { return popupMenuPIC_; }

    void FormShow();
    void FormClick();

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenu();
    void MenuItemClick(size_t entryIndex);

    State& s_;
    QLabel* label1_;
    QMenu* popupMenuPIC_;
    std::vector<QAction*> pic32Menus_;
    int popupX_ = 0;
    int popupY_ = 0;
    bool chosen_ = false;
    ChipDescriptor shown_{};
};

}  // namespace kalmen
