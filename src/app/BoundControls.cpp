// Named controls bound to the chip panel and image view state.
#include "app/BoundControls.h"

namespace kalmen {

BoundControls::BoundControls(IFormControls& controls, ImageViewControls& view, ChipPanelView& panel)
    : controls_(controls) {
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

BoundControls::Binding* BoundControls::Find(std::string_view name) {
    for (Binding& b : bindings_)
        if (name == b.name) return &b;
    return nullptr;
}

const BoundControls::Binding* BoundControls::Find(std::string_view name) const {
    for (const Binding& b : bindings_)
        if (name == b.name) return &b;
    return nullptr;
}

void BoundControls::Adopt() {
    for (Binding& b : bindings_) {
        if (b.text) b.shownText = *b.text = controls_.Text(b.name);
        if (!b.state) continue;
        ControlState& st = *b.state;
        if (b.fields & kVisible) st.Visible = controls_.Visible(b.name);
        if (b.fields & kEnabled) st.Enabled = controls_.Enabled(b.name);
        if (b.fields & kChecked) st.Checked = controls_.Checked(b.name);
        if (b.fields & kIndex) st.ItemIndex = controls_.ItemIndex(b.name);
        if (b.fields & kCaption) st.Caption = controls_.Text(b.name);
        b.shownState = st;
    }
}

std::vector<std::string_view> BoundControls::ClickableNames() const {
    std::vector<std::string_view> names;
    for (const Binding& b : bindings_)
        if (b.state && (b.fields & (kChecked | kIndex))) names.emplace_back(b.name);
    return names;
}

void BoundControls::Clicked(std::string_view name) {
    Binding* b = Find(name);
    if (!b || !b->state) return;
    if (b->fields & kChecked)
        b->state->Checked = b->shownState.Checked = controls_.Checked(b->name);
    if (b->fields & kIndex)
        b->state->ItemIndex = b->shownState.ItemIndex = controls_.ItemIndex(b->name);
}

void BoundControls::Show(Binding& b) {
    if (b.text && *b.text != b.shownText) {
        controls_.SetText(b.name, *b.text);
        b.shownText = *b.text;
    }
    if (!b.state) return;
    const ControlState& st = *b.state;
    ControlState& shown = b.shownState;
    if ((b.fields & kVisible) && st.Visible != shown.Visible)
        controls_.SetVisible(b.name, shown.Visible = st.Visible);
    if ((b.fields & kEnabled) && st.Enabled != shown.Enabled)
        controls_.SetEnabled(b.name, shown.Enabled = st.Enabled);
    if ((b.fields & kChecked) && st.Checked != shown.Checked)
        controls_.SetChecked(b.name, shown.Checked = st.Checked);
    if ((b.fields & kIndex) && st.ItemIndex != shown.ItemIndex)
        controls_.SetItemIndex(b.name, shown.ItemIndex = st.ItemIndex);
    if ((b.fields & kCaption) && st.Caption != shown.Caption) {
        shown.Caption = st.Caption;
        controls_.SetText(b.name, st.Caption);
    }
}

void BoundControls::Publish() {
    for (Binding& b : bindings_)
        Show(b);
}

void BoundControls::SetText(std::string_view name, const std::string& text) {
    if (Binding* b = Find(name)) {
        if (b->text) *b->text = b->shownText = text;
        if (b->state && (b->fields & kCaption)) b->state->Caption = b->shownState.Caption = text;
    }
    controls_.SetText(name, text);
}

std::string BoundControls::Text(std::string_view name) const {
    if (const Binding* b = Find(name)) {
        if (b->text) return *b->text;
        if (b->state && (b->fields & kCaption)) return b->state->Caption;
    }
    return controls_.Text(name);
}

void BoundControls::SetVisible(std::string_view name, bool on) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kVisible))
        b->state->Visible = b->shownState.Visible = on;
    controls_.SetVisible(name, on);
}

bool BoundControls::Visible(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kVisible))
        return b->state->Visible;
    return controls_.Visible(name);
}

void BoundControls::SetEnabled(std::string_view name, bool on) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kEnabled))
        b->state->Enabled = b->shownState.Enabled = on;
    controls_.SetEnabled(name, on);
}

bool BoundControls::Enabled(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kEnabled))
        return b->state->Enabled;
    return controls_.Enabled(name);
}

void BoundControls::SetChecked(std::string_view name, bool on) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kChecked))
        b->state->Checked = b->shownState.Checked = on;
    controls_.SetChecked(name, on);
}

bool BoundControls::Checked(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kChecked))
        return b->state->Checked;
    return controls_.Checked(name);
}

void BoundControls::SetItemIndex(std::string_view name, int index) {
    if (Binding* b = Find(name); b && b->state && (b->fields & kIndex))
        b->state->ItemIndex = b->shownState.ItemIndex = index;
    controls_.SetItemIndex(name, index);
}

int BoundControls::ItemIndex(std::string_view name) const {
    if (const Binding* b = Find(name); b && b->state && (b->fields & kIndex))
        return b->state->ItemIndex;
    return controls_.ItemIndex(name);
}

}  // namespace kalmen
