// The chip catalogue dialog: a small form whose popup menu holds every catalogue part; choosing a
// part writes the selected-chip descriptor and closes the form.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/ChipSelPIC.h"

class QLabel;
class QMenu;

namespace kalmen {

// Shown modally with exec(), it returns Accepted when a part was chosen (the descriptor holds it)
// and Rejected when the form was closed without a choice; the descriptor is then back as the
// showing found it. A caller that changes the descriptor before showing saves it first
// (SaveChipDescriptor) and puts it back on Rejected.
class TChipSelForm : public QDialog {
    Q_OBJECT

  public:
    explicit TChipSelForm(State& s, QWidget* parent = nullptr);

    // The screen point where the catalogue menu opens; the caller sets it before every showing.
    void SetPopupPos(int x, int y);

    // A part was chosen during the last showing.
    bool Chosen() const { return chosen_; }

    // The catalogue menu, built the first time it is asked for (the chip button's first press):
    // its 1,400 items would hold up the main window's start-up.
    QMenu* PopupMenuPIC();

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
    bool menuBuilt_ = false;
    int popupX_ = 0;
    int popupY_ = 0;
    bool chosen_ = false;
    std::optional<ChipDescriptor> shown_;  // the descriptor as the current showing found it
};

}  // namespace kalmen
