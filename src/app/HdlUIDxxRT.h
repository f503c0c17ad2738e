// The user-ID boxes of the chip panel: the ID masks of a family, showing the IDs and reading the
// boxes back before an operation.
#pragma once

#include "core/DefDIVo4In1.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen {

// `IdMask` and `IdMaskHi` of the chip's family and type.
void SetUserIdMask(State& s);

// `PanelUID` and `EditUID1`..`EditUID4` from the ID state; the Q-series IDs go to the memo.
void ShowUserIdArea(State& s, IFormControls& ui, IInfoMemo& memo);

// The four boxes into the ID state and the user-ID bit of `ChipOptions2`. Throws EConvertError
// (nothing changed) when a box does not hold a number.
void ReadUserIdEdits(State& s, const IFormControls& ui);

}  // namespace kalmen
