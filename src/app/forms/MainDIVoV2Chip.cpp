// The chip panel, the serial-number page and the dialogs the window opens: chip choice through
// the catalogue, chip-name handling and configuration display, the S/N controls, fixed data, log
// settings, About, and the configuration button.
#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/ConfigSN.h"
#include "app/MainWindowTexts.h"
#include "app/RunGuard.h"
#include "app/forms/AboutDIVo4In1.h"
#include "app/forms/ConfigLogForm.h"
#include "app/forms/ConfigSNForm.h"
#include "app/forms/MainDIVoV2.h"
#include "core/ChipSelPIC.h"
#include "core/forms/ChipSelForm.h"

namespace kalmen {

// Filters the keys of the S/N edits and selects their whole text on a click.
class TPicProgrammer::TSnEditFilter final : public QObject {
  public:
    explicit TSnEditFilter(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit) return false;
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.isEmpty()) return false;  // navigation and editing keys
            const char32_t key = text.toUcs4().value(0);
            const char32_t passed = edit->objectName() == QLatin1String("SNEdit")
                                        ? SNEditKeyPress(key)
                                        : EditKey1KeyPress(key);
            return passed == kRejectedKey;
        }
        if (event->type() == QEvent::MouseButtonRelease) edit->selectAll();
        return false;
    }
};

// While a run goes on, refuses what would change the text of an S/N edit: a key that edits, input
// from an input method, the context menu (paste, cut, delete), a drop and the middle button's
// paste. Reading, selecting and copying go on.
class TPicProgrammer::TSnGuardFilter final : public QObject {
  public:
    TSnGuardFilter(QObject* parent, std::function<bool()> refused)
        : QObject(parent), refused_(std::move(refused)) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return ChangesText(event) && refused_();
    }

  private:
    static bool ChangesText(QEvent* event) {
        switch (event->type()) {
            case QEvent::KeyPress:
                return EditingKey(static_cast<QKeyEvent*>(event));
            case QEvent::ContextMenu:
            case QEvent::Drop:
                return true;
            case QEvent::InputMethod: {
                const auto* im = static_cast<QInputMethodEvent*>(event);
                return !im->commitString().isEmpty() || !im->preeditString().isEmpty();
            }
            case QEvent::MouseButtonRelease:
                return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
            default:
                return false;
        }
    }
    static bool EditingKey(const QKeyEvent* k) {
        if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll)) return false;
        switch (k->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
                return false;
            default:
                return true;
        }
    }

    std::function<bool()> refused_;
};

bool TPicProgrammer::RefusedWhileRunning(const std::string& command) {
    return RefusedWhileBusy(s_, command, *svc_.msg, *infoMemo_, *svc_.clock);
}

void TPicProgrammer::BindChipPanel() {
    const auto onClick = [this](const char* name, const std::function<void()>& handler) {
        auto* b = findChild<QAbstractButton*>(QString::fromLatin1(name));
        connect(b, &QAbstractButton::clicked, this, [this, handler] { Guarded(handler); });
    };
    // The running operations count the serial numbers by these settings (IncrementSN): a click
    // while they run is taken back before anything can read it, and refused.
    const auto onSnClick = [this, &onClick](const char* name,
                                            const std::function<void()>& handler) {
        onClick(name, [this, name, handler] {
            if (!BusyDevices(s_).empty()) {
                controls_.SetChecked(name, !controls_.Checked(name));
                RefusedWhileRunning(mainwin::kSnSettingCommand);
                return;
            }
            handler();
        });
    };
    onClick("DevButton", [this] { DevButtonClick(); });
    onSnClick("CheckBoxSN", [this] { CheckBoxSNClick(controls_); });
    onSnClick("ChkBoxEndian", [this] { CheckBoxSNClick(controls_); });
    onSnClick("ChkBoxSNEP", [this] { ChkBoxSNEPClick(controls_); });
    onClick("ChkBoxSNDP", [this] { ChkBoxSNDPClick(controls_); });
    onClick("BtnSetFixSn", [this] { BtnSetFixSnClick(); });
    onClick("ChkBoxAuto", [this] { ChkBoxAutoClick(controls_); });
    onClick("CheckBoxCtrl", [this] { CheckBoxCtrlClick(s_, controls_); });
    auto* filter = new TSnEditFilter(this);
    for (const char* e : {"SNEdit", "AddrEdit"})
        findChild<QLineEdit*>(QString::fromLatin1(e))->installEventFilter(filter);
    // Installed last, so it sees the events first.
    auto* guard = new TSnGuardFilter(
        this, [this] { return RefusedWhileRunning(mainwin::kSnSettingCommand); });
    for (const char* e : {"SNEdit", "GainEdit", "AddrEdit"})
        findChild<QLineEdit*>(QString::fromLatin1(e))->installEventFilter(guard);
}

void TPicProgrammer::DevButtonClick() {
    if (RefusedWhileRunning(EditionText(TextId::CmdChipChoice, s_.AppEdition))) return;
    TChipSelForm* catalogue = forms_.chipSel;
    if (!catalogue) return;
    // A close without a choice leaves the earlier chip exactly as it was: nothing of the chip
    // set-up runs again on a descriptor the showing had half cleared.
    const ChipDescriptor before = SaveChipDescriptor(s_);
    catalogue->SetPopupPos(x() + 290, y() + 120);
    PrepareChipChoice(s_);
    catalogue->exec();
    if (!catalogue->Chosen()) {
        RestoreChipDescriptor(s_, before);
        return;
    }
    ChipPanelCtx c = appView_->ChipCtx();
    if (ChipChosen(c)) ShowNoFileStatus();
}

void TPicProgrammer::ShowNoFileStatus() {
    for (const auto& c : mainwin::kEditionCaptions)
        if (c.panel >= 0) SetStatusPanel(c.panel, EditionText(c.text, s_.AppEdition));
    SetStatusPanel(2, {});
}

void TPicProgrammer::BitBtnCFGClick() {
    if (RefusedWhileRunning("Configuration Setting") || !s_.ChipSelected) return;
    if (ShowConfigDialogHook) ShowConfigDialogHook();
}

void TPicProgrammer::BtnSetFixSnClick() {
    if (RefusedWhileRunning(EditionText(TextId::CaptionBtnSetFixSn, s_.AppEdition))) return;
    if (!forms_.configSN) return;
    if (forms_.configSN->exec() == QDialog::Accepted) RefreshAfterFixedData(s_, *appView_);
}

void TPicProgrammer::SystemConfig1Click() {
    if (!forms_.logCfg) return;
    forms_.logCfg->exec();
    // Another file, or logging switched on or off: the log follows the settings at once.
    OnMemoLine();
}

void TPicProgrammer::About1Click() {
    TAboutForm about(s_.AppEdition, this);
    about.exec();
}

}  // namespace kalmen
