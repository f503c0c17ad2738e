// The PIC18 configuration dialogs, one table per dialog unit.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {

extern const DialogTable Config18Fxx31;
extern const DialogTable Config18FxxK80;
extern const DialogTable Config18Fxx23;
extern const DialogTable Config18F2x4xK22;
extern const DialogTable Config18F6x8xKxx;
extern const DialogTable Config18Fxx2xx8;
extern const DialogTable Config18F2xx4xx;
extern const DialogTable Config18Fx6J6x;
extern const DialogTable Config18F2x4xJxx;
extern const DialogTable Config18F6x8xJxx;
extern const DialogTable Config18F1xK50;
extern const DialogTable Config18F2xK20;
extern const DialogTable Config18F2xK40;
extern const DialogTable Config18F2xK83;
extern const DialogTable Config18F2xK42;
extern const DialogTable Config18FxxQ10;
extern const DialogTable Config18F2xQxx;
extern const DialogTable Config18Fxxxx;

}  // namespace kalmen::cfgdlg
