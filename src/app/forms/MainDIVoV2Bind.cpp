// Named controls bound to the chip panel and image view state.
#include "app/forms/MainDIVoV2Bind.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>

namespace kalmen {

TBoundControls::TBoundControls(QWidget* root, ImageViewControls& view, ChipPanelView& panel)
    : widgets_(root) {
    bindings_ = {
        {"MCUNameEdit", nullptr, 0, &panel.MCUNameEdit},
        {"PanelUID", &panel.PanelUID, kVisible, nullptr},
        {"RadioGpVolt", &panel.RadioGpVolt, kEnabled | kIndex, nullptr},
        {"ChkBoxVolPrg", &panel.ChkBoxVolPrg, kVisible | kEnabled | kChecked, nullptr},
        {"SpdBtnWrtCfgByte", &panel.SpdBtnWrtCfgByte, kEnabled, nullptr},
        {"WriteConfigByte1", &panel.WriteConfigByte1, kEnabled, nullptr},
        {"RadioGrpPIF", &panel.RadioGrpPIF, kVisible | kEnabled | kIndex, nullptr},
        {"LabelCID", &panel.LabelCID, kVisible | kCaption, nullptr},
        {"lbFlashSize", &panel.lbFlashSize, kCaption, nullptr},
        {"lbEEPSize", &panel.lbEEPSize, kCaption, nullptr},
        {"TabSheetEEP", &panel.TabSheetEEP, kVisible | kCaption, nullptr},
        {"TabSheetBTF", &panel.TabSheetBTF, kVisible, nullptr},
        {"EnWrtEep", &view.EnWrtEep, kVisible | kEnabled | kChecked | kCaption, nullptr},
        {"FileLabel", nullptr, 0, &view.FileLabel},
        {"StatusBarXPanel0", nullptr, 0, &view.StatusBarX[0]},
        {"StatusBarXPanel1", nullptr, 0, &view.StatusBarX[1]},
        {"StatusBarXPanel2", nullptr, 0, &view.StatusBarX[2]},
    };
}

TBoundControls::Binding* TBoundControls::Find(std::string_view name) {
    for (Binding& b : bindings_)
        if (name == b.name) return &b;
    return nullptr;
}

const TBoundControls::Binding* TBoundControls::Find(std::string_view name) const {
    for (const Binding& b : bindings_)
        if (name == b.name) return &b;
    return nullptr;
}

void TBoundControls::Adopt() {
    for (Binding& b : bindings_) {
        if (b.text) b.shownText = *b.text = widgets_.Text(b.name);
        if (!b.state) continue;
        ControlState& st = *b.state;
        if (b.fields & kVisible) st.Visible = widgets_.Visible(b.name);
        if (b.fields & kEnabled) st.Enabled = widgets_.Enabled(b.name);
        if (b.fields & kChecked) st.Checked = widgets_.Checked(b.name);
        if (b.fields & kIndex) st.ItemIndex = widgets_.ItemIndex(b.name);
        if (b.fields & kCaption) st.Caption = widgets_.Text(b.name);
        b.shownState = st;
    }
    FollowClicks();
}

// The operator's own changes of bound check boxes and radio groups reach their structs.
void TBoundControls::FollowClicks() {
    for (Binding& b : bindings_) {
        if (!b.state || !(b.fields & (kChecked | kIndex))) continue;
        QObject* o = widgets_.Find(b.name);
        ControlState* st = b.state;
        ControlState* shown = &b.shownState;
        const std::string name = b.name;
        if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            QObject::connect(button, &QAbstractButton::toggled, button,
                             [st, shown](bool on) { st->Checked = shown->Checked = on; });
        } else if (auto* group = qobject_cast<QGroupBox*>(o)) {
            for (QRadioButton* r : group->findChildren<QRadioButton*>())
                QObject::connect(r, &QAbstractButton::toggled, group,
                                 [this, st, shown, name](bool) {
                                     st->ItemIndex = shown->ItemIndex = widgets_.ItemIndex(name);
                                 });
        }
    }
}

void TBoundControls::Show(Binding& b) {
    if (b.text && *b.text != b.shownText) {
        widgets_.SetText(b.name, *b.text);
        b.shownText = *b.text;
    }
    if (!b.state) return;
    const ControlState& st = *b.state;
    ControlState& shown = b.shownState;
    if ((b.fields & kVisible) && st.Visible != shown.Visible)
        widgets_.SetVisible(b.name, shown.Visible = st.Visible);
    if ((b.fields & kEnabled) && st.Enabled != shown.Enabled)
        widgets_.SetEnabled(b.name, shown.Enabled = st.Enabled);
    if ((b.fields & kChecked) && st.Checked != shown.Checked)
        widgets_.SetChecked(b.name, shown.Checked = st.Checked);
    if ((b.fields & kIndex) && st.ItemIndex != shown.ItemIndex)
        widgets_.SetItemIndex(b.name, shown.ItemIndex = st.ItemIndex);
    if ((b.fields & kCaption) && st.Caption != shown.Caption) {
        shown.Caption = st.Caption;
        widgets_.SetText(b.name, st.Caption);
    }
}

void TBoundControls::Publish() {
    for (Binding& b : bindings_)
        Show(b);
}

void TBoundControls::SetText(std::string_view name, const std::string& text) {
    if (Binding* b = Find(name)) {
        if (b->text) *b->text = b->shownText = text;
        if (b->state && (b->fields & kCaption)) b->state->Caption = b->shownState.Caption = text;
    }
    widgets_.SetText(name, text);
}

std::string TBoundControls::Text(std::string_view name) const {
    if (const Binding* b = Find(name)) {
        if (b->text) return *b->text;
        if (b->state && (b->fields & kCaption)) return b->state->Caption;
    }
    return widgets_.Text(name);
}

void TBoundControls::SetVisible(std::string_view name, bool on) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kVisible))
        b->state->Visible = b->shownState.Visible = on;
    widgets_.SetVisible(name, on);
}

bool TBoundControls::Visible(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kVisible))
        return b->state->Visible;
    return widgets_.Visible(name);
}

void TBoundControls::SetEnabled(std::string_view name, bool on) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kEnabled))
        b->state->Enabled = b->shownState.Enabled = on;
    widgets_.SetEnabled(name, on);
}

bool TBoundControls::Enabled(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kEnabled))
        return b->state->Enabled;
    return widgets_.Enabled(name);
}

void TBoundControls::SetChecked(std::string_view name, bool on) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kChecked))
        b->state->Checked = b->shownState.Checked = on;
    widgets_.SetChecked(name, on);
}

bool TBoundControls::Checked(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kChecked))
        return b->state->Checked;
    return widgets_.Checked(name);
}

void TBoundControls::SetItemIndex(std::string_view name, int index) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kIndex))
        b->state->ItemIndex = b->shownState.ItemIndex = index;
    widgets_.SetItemIndex(name, index);
}

int TBoundControls::ItemIndex(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kIndex))
        return b->state->ItemIndex;
    return widgets_.ItemIndex(name);
}

}  // namespace kalmen
