// The PIC10/12/16 and MCP configuration dialogs, one table per dialog unit.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {

extern const DialogTable Config10Fxx;
extern const DialogTable Config12Fxxx;
extern const DialogTable Config16F50x;
extern const DialogTable Config16F6xx;
extern const DialogTable Config16FxCfg1W;
extern const DialogTable Config16FxCfg2W;
extern const DialogTable Config16Fxxxx;
extern const DialogTable Config16F151xx;
extern const DialogTable Config12F18xxx;
extern const DialogTable Config16F157x;
extern const DialogTable Config16F171xx;
extern const DialogTable Config16F161xx;
extern const DialogTable Config16F153xx;
extern const DialogTable Config16F152xx;
extern const DialogTable Config16F188xxx;
extern const DialogTable Config16F184xx;
extern const DialogTable Config16F180Xx;
extern const DialogTable ConfigMCP1x2x;

// Hook step of the dialogs whose shown tab sheet is captioned with the part's name.
void CaptionShownTabsWithChipName(ConfigModel& m);

}  // namespace kalmen::cfgdlg
