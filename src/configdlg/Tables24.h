// The PIC24 and dsPIC configuration dialogs, one table per dialog unit.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {}  // namespace kalmen::cfgdlg
