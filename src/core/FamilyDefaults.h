// Lookup of the default-configuration routine of a PIC10/12/16, PIC18 or PIC24/dsPIC family.
// PIC32 families are set up by their own routines (HdlPIC32xxChipS).
#pragma once

#include <cstdint>

#include "core/DefDIVo4In1.h"

namespace kalmen {

using FamilyDefaultRoutine = void (*)(State&);

// The routine of `family`, or nullptr when the family has none (its words then stay as the chip
// set-up cleared them).
FamilyDefaultRoutine FindFamilyDefault(uint8_t family);

}  // namespace kalmen
