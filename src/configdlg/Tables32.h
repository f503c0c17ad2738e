// The PIC32 configuration dialog.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {

extern const DialogTable ConfigP32MXxx;

}  // namespace kalmen::cfgdlg
