// The main window's named controls as GUI-free code sees them. The controls that the chip set-up
// and the image routines keep in state structs (the chip panel, the EEP check box, the file
// label and the status bar) are bound to those structs: a write through this interface updates
// both the struct and the control, and Publish() shows what the routines changed in the structs
// since the controls last showed them, and nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/AppView.h"
#include "platform/FormControls.h"

namespace kalmen {

class BoundControls : public IFormControls {
  public:
    // `controls` are the form's own, which stay alive as long as this.
    BoundControls(IFormControls& controls, ImageViewControls& view, ChipPanelView& panel);

    // Takes the controls' present state into the structs (once, after the form is built).
    void Adopt();
    // Shows the structs' state on the controls.
    void Publish();
    // The operator changed the bound check box or radio group `name` on the control itself.
    void Clicked(std::string_view name);
    // The bound controls whose operator changes reach their structs through Clicked.
    std::vector<std::string_view> ClickableNames() const;

    void SetText(std::string_view name, const std::string& text) override;
    std::string Text(std::string_view name) const override;
    void SetVisible(std::string_view name, bool on) override;
    bool Visible(std::string_view name) const override;
    void SetEnabled(std::string_view name, bool on) override;
    bool Enabled(std::string_view name) const override;
    void SetChecked(std::string_view name, bool on) override;
    bool Checked(std::string_view name) const override;
    void SetItemIndex(std::string_view name, int index) override;
    int ItemIndex(std::string_view name) const override;

  private:
    enum Field : unsigned { kVisible = 1, kEnabled = 2, kChecked = 4, kIndex = 8, kCaption = 16 };
    struct Binding {
        const char* name;
        ControlState* state;  // nullptr: `text` alone
        unsigned fields;
        std::string* text;  // a text-only control (edit, label, status panel)
        // What the control shows, as last set; Publish touches only the controls that differ.
        ControlState shownState{};
        std::string shownText{};
    };
    Binding* Find(std::string_view name);
    const Binding* Find(std::string_view name) const;
    void Show(Binding& b);

    IFormControls& controls_;
    std::vector<Binding> bindings_;
};

}  // namespace kalmen
