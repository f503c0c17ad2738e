// PIC32 parts: what the catalogue entry derives from the part name, the family defaults of the
// configuration addresses and boot-flash regions, and the packing of those into the words the
// chip parameter block carries.
#pragma once

#include <string>

#include "core/DefDIVo4In1.h"

namespace kalmen {

void SelectPic32MX(State& s, const std::string& name);
void SelectPic32MM(State& s, const std::string& name);
void SelectPic32MK(State& s, const std::string& name);
void SelectPic32MZ(State& s, const std::string& name);

void SetPic32MKDefaultCfg(State& s);
void SetPic32MMDefaultCfg(State& s);
void SetPic32MXDefaultCfg(State& s);
void SetPic32MZDefaultCfg(State& s);

// All 0xFF, but the top byte of DEVCFG0 (0x7F).
void InitCfgAreaPic32MX(State& s);
void ClearCfgArea(State& s);

// Before every operation: addresses and boot-flash sizes into CfgWords, CfgWords2, CfgMask and the
// ID bytes; the family parameter bytes into ChipParamA/B.
void Pic32CfgToWords(State& s);

}  // namespace kalmen
