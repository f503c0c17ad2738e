// Default configuration of the PIC10/12/16 families and the MCP19xxx parts: word count, masks,
// default words, latch size, calibration mode, dialog layout and the family's option bytes.
#pragma once

#include "core/DefDIVo4In1.h"

namespace kalmen {

namespace famrow {
struct FamilyRow;
}

// The families whose defaults are one row.
extern const famrow::FamilyRow DefaultCfgFam1D;
extern const famrow::FamilyRow DefaultCfgFam23;
extern const famrow::FamilyRow DefaultCfgFam25;

// The routines of the others.
void DefaultCfgFam00(State& s);
void DefaultCfgFam10(State& s);
void DefaultCfgFam16(State& s);
void DefaultCfgFam18(State& s);
void DefaultCfgFam1A(State& s);
void DefaultCfgFam1C(State& s);
void DefaultCfgFam20(State& s);
void DefaultCfgFam30(State& s);
void DefaultCfgFam33(State& s);
void DefaultCfgFam34(State& s);
void DefaultCfgFam35(State& s);
void DefaultCfgFam38(State& s);
void DefaultCfgFam3A(State& s);
void DefaultCfgFam40(State& s);
void DefaultCfgFam41(State& s);
void DefaultCfgFam43(State& s);
void DefaultCfgFam50(State& s);
void DefaultCfgFam51(State& s);
void DefaultCfgFam52(State& s);
void DefaultCfgFam7D(State& s);

}  // namespace kalmen
