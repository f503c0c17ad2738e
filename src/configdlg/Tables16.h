// The PIC10/12/16 and MCP configuration dialogs, one table per dialog unit.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {

extern const DialogTable Config16F180Xx;
extern const DialogTable ConfigMCP1x2x;

}  // namespace kalmen::cfgdlg
