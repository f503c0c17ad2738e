// What the test folders share: a part chosen through the product's own chip-button routines,
// the main window's controls in memory (strict about names), a view that records nothing, and
// the simulated units as a process.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "app/AppView.h"
#include "core/DefDIVo4In1.h"
#include "platform/FormControls.h"

namespace kalmen::kit {

// The chip button's choice of the catalogue part `name`, followed by the chip set-up and the
// chip-name handling, as the main window runs them. Throws when the catalogue has no such part.
void ChooseChip(State& s, std::string_view name);
// The same, into the given window controls.
void ChooseChip(State& s, std::string_view name, IFormControls& ui);
// The catalogue's part entry `index` (menu order), chosen the same way.
void ChooseEntry(State& s, size_t index, IFormControls& ui);

// The main window's named controls held in memory; a name the window does not have fails the
// test.
MemoryFormControls MainWindowControls();

// A control the operation commands read, as the main window's form builds it (a window test
// holds the window to these).
struct FormDefault {
    std::string_view name;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    int index = -1;           // radio groups; -1 for other controls
    std::string_view text{};  // spin boxes and edits; empty for other controls
};
std::span<const FormDefault> MainWindowDefaults();
// The main window's named controls in memory, the option, S/N and user-ID controls as the form
// builds them.
MemoryFormControls MainWindowAsBuilt();

// A view of the main window that keeps what it is given and shows nothing.
class NullAppView : public IAppView {
  public:
    void AddInfoLine(const std::string&) override {}
    void AddMemoLine(const std::string&) override {}
    ImageViewControls& Controls() override { return controls_; }
    ChipPanelView& Panel() override { return panel_; }
    void ShowConfigWords() override {}
    void ShowCfgAfterLoad() override {}
    void ShowCfgPic18() override {}
    void ShowCfgPic18Area() override {}
    void ShowUserIdArea() override {}
    bool ShowChipName(const std::string&) override { return false; }
    void CollectSettings() override {}
    void ApplySettingsToUI() override {}
    bool SnDecimalDisplay() const override { return false; }
    void ReportBatchError(const std::string&) override {}

  private:
    ImageViewControls controls_;
    ChipPanelView panel_;
};

}  // namespace kalmen::kit
