// The one Qt dialog that shows any configuration dialog table: tabs, group boxes, a label and a
// combo box, spin box or edit per field, named as the table names them, bound to the engine.
// Nothing here knows a chip.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "platform/Dialogs.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace kalmen::cfgdlg {

class TConfigDialog final : public QDialog {
    Q_OBJECT

  public:
    // `box` shows what OK refuses.
    TConfigDialog(ConfigModel& model, IMessageBox& box, QWidget* parent = nullptr);

    // Shows the engine's state on the widgets, without firing their change handlers.
    void Sync();
    void OkClick();

  private:
    struct Row {
        QLabel* label = nullptr;
        std::vector<std::string> controls;
    };
    void Build();
    QWidget* MakeControl(const Field& f, QWidget* parent);
    QWidget* Container(const Field& f);

    ConfigModel& model_;
    IMessageBox& box_;
    std::vector<QWidget*> tabPages_;
    std::vector<std::pair<QTabWidget*, int>> tabWidgets_;  // per tab: its widget and index
    std::vector<QGroupBox*> groups_;
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, Row> rows_;  // by label name, or by control name when unnamed
    std::map<std::string, std::string> rowOf_;
    std::vector<QLineEdit*> displays_;
    std::vector<QLabel*> displayLabels_;
    bool syncing_ = false;
};

// Shows each dialog modally with the Qt dialog.
class QtConfigDialogRunner final : public IConfigDialogRunner {
  public:
    QtConfigDialogRunner(IMessageBox& box, QWidget* parent) : box_(box), parent_(parent) {}
    void Run(ConfigModel& model) override;

  private:
    IMessageBox& box_;
    QWidget* parent_;
};

}  // namespace kalmen::cfgdlg
