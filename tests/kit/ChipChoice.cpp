// A part chosen as the chip button chooses it.
#include <stdexcept>
#include <string>

#include "app/ChipPanel.h"
#include "app/MainWindowNames.h"
#include "core/ChipCatalog.h"
#include "core/ChipSelPIC.h"
#include "kit/TestKit.h"
#include "platform/Clock.h"
#include "platform/InfoMemo.h"

namespace kalmen::kit {

namespace {

class NoHexViews final : public IChipPanelHost {
  public:
    void ClearHexViews() override {}
};

}  // namespace

MemoryFormControls MainWindowControls() {
    return MemoryFormControls(MainWindowControlNames());
}

void ChooseChip(State& s, std::string_view name, IFormControls& ui) {
    const auto index = catalog::FindEntry(std::string(name));
    if (!index) throw std::runtime_error("no catalogue part " + std::string(name));
    ChooseEntry(s, *index, ui);
}

void ChooseEntry(State& s, size_t index, IFormControls& ui) {
    PrepareChipChoice(s);
    ClearForCatalog(s);
    SelectCatalogEntry(s, index);
    MemoryInfoMemo memo;
    const FixedClock clock(MakeLocalTime(2024, 5, 17, 9, 30, 15));
    NoHexViews host;
    ChipPanelCtx c{s, ui, memo, clock, host};
    ChipChosen(c);
}

void ChooseChip(State& s, std::string_view name) {
    MemoryFormControls ui = MainWindowControls();
    ChooseChip(s, name, ui);
}

}  // namespace kalmen::kit
