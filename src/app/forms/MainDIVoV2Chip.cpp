// The chip panel, the serial-number page and the dialogs the window opens: chip choice through
// the catalogue, chip-name handling and configuration display, the S/N controls, fixed data, log
// settings, About, and the configuration button.
#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/ConfigSN.h"
#include "app/MainWindowTexts.h"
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

void TPicProgrammer::BindChipPanel() {
    const auto onClick = [this](const char* name, const std::function<void()>& handler) {
        auto* b = findChild<QAbstractButton*>(QString::fromLatin1(name));
        connect(b, &QAbstractButton::clicked, this, [this, handler] { Guarded(handler); });
    };
    onClick("DevButton", [this] { DevButtonClick(); });
    onClick("CheckBoxSN", [this] { CheckBoxSNClick(controls_); });
    onClick("ChkBoxEndian", [this] { CheckBoxSNClick(controls_); });
    onClick("ChkBoxSNEP", [this] { ChkBoxSNEPClick(controls_); });
    onClick("ChkBoxSNDP", [this] { ChkBoxSNDPClick(controls_); });
    onClick("BtnSetFixSn", [this] { BtnSetFixSnClick(); });
    onClick("ChkBoxAuto", [this] { ChkBoxAutoClick(controls_); });
    onClick("CheckBoxCtrl", [this] { CheckBoxCtrlClick(s_, controls_); });
    auto* filter = new TSnEditFilter(this);
    for (const char* e : {"SNEdit", "AddrEdit"})
        findChild<QLineEdit*>(QString::fromLatin1(e))->installEventFilter(filter);
}

void TPicProgrammer::DevButtonClick() {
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
    if (!s_.ChipSelected) return;
    if (ShowConfigDialogHook) ShowConfigDialogHook();
}

void TPicProgrammer::BtnSetFixSnClick() {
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
