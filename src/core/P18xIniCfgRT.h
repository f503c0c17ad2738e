// Default configuration of the PIC18 families: entry n-1 of the configuration words holds
// CONFIGnL in its low and CONFIGnH in its high byte.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/DefDIVo4In1.h"

namespace kalmen {

namespace famrow {
struct FamilyRow;
}

// The family whose defaults are one row.
extern const famrow::FamilyRow DefaultCfgFam8C;

void DefaultCfgFam80(State& s);
void DefaultCfgFam81(State& s);
// Clears low-voltage programming, then one of the three routines below by variant code.
void DefaultCfgFam82(State& s);
void DefaultCfgFam82Low(State& s);
void DefaultCfgFam82Mid(State& s);
void DefaultCfgFam82High(State& s);
void DefaultCfgFam83(State& s);
void DefaultCfgFam84(State& s);
void DefaultCfgFam85(State& s);
void DefaultCfgFam86(State& s);
void DefaultCfgFam87(State& s);
void DefaultCfgFam88(State& s);
void DefaultCfgFam89(State& s);
// By `JSeries`: DefaultCfgJ6x8x when 0, else DefaultCfgJ2x4x.
void DefaultCfgFam8A(State& s);
void DefaultCfgJ6x8x(State& s);
void DefaultCfgJ2x4x(State& s);
void DefaultCfgFam8B(State& s);
void DefaultCfgFam8D(State& s);
// Configuration bytes in `CfgArea`: defaults at 0..10, implemented-bit masks at 0x50..0x5A.
void DefaultCfgFam90(State& s);

// Latch size of a family-0x86 part, by its name as looked up (seventh character '4').
uint8_t LatchSizeByName(std::string_view name);

}  // namespace kalmen
