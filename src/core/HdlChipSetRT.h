// Reset of every chip and run-time value, and the chip set-up that follows a catalogue choice.
#pragma once

#include <string>

#include "core/ChipPanelView.h"
#include "core/DefDIVo4In1.h"
#include "platform/Random.h"

namespace kalmen {

// Puts every chip and run-time value back to its default; leaves no chip selected and no data
// loaded. `CfgArea` gets fresh random bytes from 0 to 254.
void InitChipDefaults(State& s, IRandom& rng);

// Clears the configuration data of the chip just chosen, marks it selected and sets the family's
// interface controls and the chip-ID label.
void ApplyChipSelection(State& s, ChipPanelView& v);

// Runs the default-configuration routine of the chip's family; nothing for a family without one.
void SelectConfigDefaults(State& s);

// The chip shown: its image address range and image map (SetMemoryRange), then its memory-size
// labels and interface level (ShowMemoryLabels).
void ShowMemoryInfo(State& s, ChipPanelView& v);
void SetMemoryRange(State& s);
void ShowMemoryLabels(const State& s, ChipPanelView& v);

// True for a low-voltage "LF" part name: the two letters right after the series digits
// ("PIC16LF1847", "PIC18LF46K22", and the catalogue's "PC16LF1613").
bool IsLowVoltageName(const std::string& name);

}  // namespace kalmen
