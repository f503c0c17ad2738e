// The PIC24 and dsPIC configuration dialogs, one table per dialog unit.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg {

extern const DialogTable Config24FJxGx0x;
extern const DialogTable Config24FJxGx1;
extern const DialogTable Config24FJxGx2x;
extern const DialogTable Config24FJxxMCxx;
extern const DialogTable Config24FJxDx;
extern const DialogTable Config24FJxGPUx;
extern const DialogTable Config24FxxKAxx;
extern const DialogTable Config30Fxxxx;
extern const DialogTable Config24Hx32x;
extern const DialogTable Config24Exx33Exx;
extern const DialogTable Config24EPxx81x;
extern const DialogTable Config33EPxxGMxx;
extern const DialogTable Config33EPxxGSxx;
extern const DialogTable Config33EVxx;

}  // namespace kalmen::cfgdlg
