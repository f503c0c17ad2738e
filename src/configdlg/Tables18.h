// The PIC18 configuration dialogs, one table per dialog unit.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {

extern const DialogTable Config18Fxx23;

}  // namespace kalmen::cfgdlg
