// The chip panel's chip choice and chip-name handling: what follows a catalogue choice and what
// the window shows for the chip whose name it now displays.
#pragma once

#include <string>

#include "core/ChipPanelView.h"
#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen {

// What the chip-name handling needs of the main window besides its named controls.
class IChipPanelHost {
  public:
    virtual ~IChipPanelHost() = default;
    // `HexViewer` and `EEPDataView` cut to their header rows.
    virtual void ClearHexViews() = 0;
};

struct ChipPanelCtx {
    State& s;
    IFormControls& ui;
    IInfoMemo& memo;
    const IClock& clock;
    IChipPanelHost& host;
};

// The controls that the chip set-up routines set, read from the window and written back, so those
// routines reach the window through the same named controls as everything else.
ChipPanelView ReadChipPanelView(const IFormControls& ui);
void WriteChipPanelView(const ChipPanelView& v, IFormControls& ui);

// What the chip button clears before it shows the catalogue. The caller saves the descriptor
// first (SaveChipDescriptor) and puts it back when the catalogue is closed without a choice.
void PrepareChipChoice(State& s);

// After the catalogue returned with a part: per-chip option bytes cleared, the chip set-up, and
// the part's name shown with its handling. False (nothing done) when no part is named.
bool ChipChosen(ChipPanelCtx& c);

// The chip-name handling for the name `MCUNameEdit` shows.
void MCUNameEditChange(ChipPanelCtx& c);

// `MCUNameEdit` := name, running the chip-name handling when the text changes. True when it ran.
bool ShowChipName(ChipPanelCtx& c, const std::string& name);

}  // namespace kalmen
