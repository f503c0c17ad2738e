// The About box: program name, version and the edition that runs.
#pragma once

#include <QDialog>

#include "platform/Edition.h"

namespace kalmen {

constexpr const char* kProgramVersion = "2.0";

// Created when asked for, shown modally and freed.
class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutForm(Edition edition, QWidget* parent = nullptr);
};

}  // namespace kalmen
