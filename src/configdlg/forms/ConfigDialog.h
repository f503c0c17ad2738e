// The one Qt dialog that shows any configuration dialog table: tabs, group boxes, a label and a
// combo box, spin box or edit per field, named as the table names them, bound to the engine.
// Nothing here knows a chip.
#pragma once

#include <QDialog>
#include <QMargins>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "configdlg/ConfigModel.h"
#include "configdlg/ShowConfigDialog.h"
#include "platform/Dialogs.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace kalmen::cfgdlg {

// What fitting the dialog to the screen measures and chooses (ConfigDialog.cpp).
namespace fit {
struct BodyFit;
struct Room;
struct Choice;
}  // namespace fit

class TConfigDialog final : public QDialog {
    Q_OBJECT

  public:
    // `box` shows what OK refuses. The dialog is laid out for the screen it opens on: it lies
    // inside the screen's available area with room for its title bar, its group boxes flow into
    // as many columns as the width allows, and the fields scroll above OK and Cancel where they
    // still do not fit, the boxes with protection settings first then. It opens with its first
    // setting in hand.
    TConfigDialog(ConfigModel& model, IMessageBox& box, QWidget* parent = nullptr);
    // Drops the pixmaps the style cached to paint the dialog's lists and boxes: one per size and
    // state, megabytes over many dialogs, kept to the end of the run otherwise.
    ~TConfigDialog() override;
    TConfigDialog(const TConfigDialog&) = delete;
    TConfigDialog& operator=(const TConfigDialog&) = delete;

    // Shows the engine's state on the widgets, without firing their change handlers.
    void Sync();
    void OkClick();

  private:
    struct Row {
        QLabel* label = nullptr;
        std::vector<std::string> controls;
        size_t group = 0;
    };
    // The form, or one tab sheet: a place whose group boxes flow into columns.
    struct Sheet {
        QWidget* host = nullptr;
        QTabWidget* pages = nullptr;  // its page control; none for the form itself
        int tab = -1;                 // its tab in the table; -1 for the form itself
        bool nested = false;          // its page control lies inside a group box
        std::vector<size_t> groups;   // in table order
        std::vector<size_t> placed;   // in the order they stand: table order or protection first
        std::vector<size_t> starts;   // where each column begins, counting shown boxes
    };
    void Build();
    void BuildGroups(const DialogTable& t);
    // The tab widgets, each on the form or inside its group box, and a sheet per tab.
    void BuildPageControls(const DialogTable& t, QBoxLayout* bodyLayout);
    // Each group box onto its sheet.
    void PlaceGroups(const DialogTable& t);
    void AddField(const Field& f);
    QGridLayout* BuildDisplays(const DialogTable& t);
    QHBoxLayout* BuildButtons(const DialogTable& t);
    QWidget* MakeControl(const Field& f, QWidget* parent);
    // The control changes with the wheel only while it has the keyboard focus; otherwise the
    // wheel scrolls the form.
    void TakeWheelOnlyWithFocus(QWidget* w);
    void SyncControl(const std::string& name, QWidget* w, const ControlState& c);
    void SyncLabels();
    // Whether group box g has something to show: a shown row, or a tab of its page control.
    bool GroupHasContent(size_t g) const;
    // Puts a sheet's group boxes into columns, in its placed order; column k begins with its
    // starts[k]-th shown box.
    void Arrange(Sheet& sheet, const std::vector<size_t>& starts);
    // Makes the layouts take their widgets' sizes anew after boxes moved.
    void Remeasure();
    // The frame the window manager puts around the dialog.
    QMargins WindowFrame(const QWidget* owner) const;
    void FitToScreen();
    // The shown sheets' boxes as they stand in one column; `sheetOf` gets each one's sheet.
    fit::BodyFit MeasureBody(std::vector<size_t>& sheetOf) const;
    // Per group box: whether it shows a protection setting.
    std::vector<bool> GroupGuards() const;
    fit::Room MeasureRoom(const QRect& avail, const QMargins& frame) const;
    // The chosen columns and list widths onto the sheets.
    void ApplyColumns(const fit::BodyFit& body, const fit::Choice& best,
                      const std::vector<size_t>& sheetOf);
    void PlaceWindow(const QRect& avail, const QMargins& frame, const fit::Room& room,
                     const fit::Choice& best);
    // Tab follows the layout; the first setting has the focus.
    void OrderTabs();

    ConfigModel& model_;
    IMessageBox& box_;
    QScrollArea* scroll_ = nullptr;
    QObject* wheel_ = nullptr;  // passes a wheel turn over an unfocused control to the form
    QWidget* body_ = nullptr;
    std::vector<QWidget*> tabPages_;
    std::vector<std::pair<QTabWidget*, int>> tabWidgets_;  // per tab: its widget and index
    std::vector<QGroupBox*> groups_;
    std::vector<QTabWidget*> groupPages_;  // per group box: the page control inside it, if any
    std::vector<std::vector<const Row*>> groupRows_;
    std::vector<Sheet> sheets_;
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, Row> rows_;  // by label name, or by control name when unnamed
    std::vector<QLineEdit*> displays_;
    std::vector<QLabel*> displayLabels_;
    std::vector<bool> guards_;  // per group box, as GroupGuards found when the form was fitted
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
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
