// Reset of every chip and run-time value, and the chip set-up that follows a catalogue choice.
#pragma once

#include "core/DefDIVo4In1.h"
#include "platform/Random.h"

namespace kalmen {

// Puts every chip and run-time value back to its default; leaves no chip selected and no data
// loaded. `CfgArea` gets fresh random bytes from 0 to 254.
void InitChipDefaults(State& s, IRandom& rng);

}  // namespace kalmen
