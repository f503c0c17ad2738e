// The utility's About box: who made the program.
#pragma once

#include <QDialog>

namespace kalmen::fwup {

class TAboutBox final : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace kalmen::fwup
