// The controls of a form as the GUI-free code sees them: found by their names, with the few
// properties the logic sets and reads. The Qt window implements it over its widgets; tests use
// the in-memory form below.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace kalmen {

// A control named that the form does not have is a fault of the caller. By default it is
// reported on standard error; the tests make it a failure.
using MissingControlHandler = void (*)(std::string_view name);
void SetMissingControlHandler(MissingControlHandler handler);
void ReportMissingControl(std::string_view name);

class IFormControls {
  public:
    virtual ~IFormControls() = default;
    // Caption of a label, button, check box, group box or tab; the text of an edit or combo box.
    virtual void SetText(std::string_view name, const std::string& text) = 0;
    virtual std::string Text(std::string_view name) const = 0;
    virtual void SetVisible(std::string_view name, bool on) = 0;
    virtual bool Visible(std::string_view name) const = 0;
    virtual void SetEnabled(std::string_view name, bool on) = 0;
    virtual bool Enabled(std::string_view name) const = 0;
    // Check boxes and checkable menu items.
    virtual void SetChecked(std::string_view name, bool on) = 0;
    virtual bool Checked(std::string_view name) const = 0;
    // Radio groups and combo boxes: the chosen item, -1 for none.
    virtual void SetItemIndex(std::string_view name, int index) = 0;
    virtual int ItemIndex(std::string_view name) const = 0;
};

// Controls held in memory; a control not set yet is visible, enabled, unchecked, empty, index -1.
// Given the names of a form's controls it stands for that form: any other name is reported as
// missing.
class MemoryFormControls final : public IFormControls {
  public:
    MemoryFormControls() = default;
    explicit MemoryFormControls(std::span<const std::string_view> names)
        : known_(names.begin(), names.end()), strict_(true) {}

    struct Control {
        std::string text;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
        int itemIndex = -1;
    };

    void SetText(std::string_view n, const std::string& t) override { At(n).text = t; }
    std::string Text(std::string_view n) const override { return Get(n).text; }
    void SetVisible(std::string_view n, bool on) override { At(n).visible = on; }
    bool Visible(std::string_view n) const override { return Get(n).visible; }
    void SetEnabled(std::string_view n, bool on) override { At(n).enabled = on; }
    bool Enabled(std::string_view n) const override { return Get(n).enabled; }
    void SetChecked(std::string_view n, bool on) override { At(n).checked = on; }
    bool Checked(std::string_view n) const override { return Get(n).checked; }
    void SetItemIndex(std::string_view n, int i) override { At(n).itemIndex = i; }
    int ItemIndex(std::string_view n) const override { return Get(n).itemIndex; }

    bool Has(std::string_view n) const { return controls_.count(std::string(n)) != 0; }

  private:
    void Check(std::string_view n) const {
        if (strict_ && !known_.count(n)) ReportMissingControl(n);
    }
    Control& At(std::string_view n) {
        Check(n);
        return controls_[std::string(n)];
    }
    Control Get(std::string_view n) const {
        Check(n);
        const auto it = controls_.find(std::string(n));
        return it == controls_.end() ? Control{} : it->second;
    }
    std::map<std::string, Control> controls_;
    std::set<std::string_view, std::less<>> known_;
    bool strict_ = false;
};

}  // namespace kalmen
