// Table of the family default routines, by family code.
#include "core/FamilyDefaults.h"

#include <array>
#include <utility>

#include "core/P16xIniCfgRT.h"
#include "core/P18xIniCfgRT.h"
#include "core/P2xxIniCfgRT.h"

namespace kalmen {

namespace {

struct Entry {
    uint8_t family;
    FamilyDefaultRoutine routine;
};

// A code not listed has no defaults.
constexpr std::array kTable{
    // PIC10/12/16 and MCP19xxx.
    Entry{0x00, DefaultCfgFam00},
    Entry{0x10, DefaultCfgFam10},
    Entry{0x16, DefaultCfgFam16},
    Entry{0x18, DefaultCfgFam16},
    Entry{0x1A, DefaultCfgFam1A},
    Entry{0x1C, DefaultCfgFam1C},
    Entry{0x1D, DefaultCfgFam1D},
    Entry{0x20, DefaultCfgFam20},
    Entry{0x23, DefaultCfgFam23},
    Entry{0x25, DefaultCfgFam25},
    Entry{0x30, DefaultCfgFam30},
    Entry{0x33, DefaultCfgFam33},
    Entry{0x34, DefaultCfgFam34},
    Entry{0x35, DefaultCfgFam35},
    Entry{0x38, DefaultCfgFam38},
    Entry{0x3A, DefaultCfgFam3A},
    Entry{0x40, DefaultCfgFam40},
    Entry{0x41, DefaultCfgFam41},
    Entry{0x43, DefaultCfgFam43},
    Entry{0x50, DefaultCfgFam50},
    Entry{0x51, DefaultCfgFam51},
    Entry{0x52, DefaultCfgFam52},
    Entry{0x7D, DefaultCfgFam7D},
    // PIC18.
    Entry{0x80, DefaultCfgFam80},
    Entry{0x81, DefaultCfgFam81},
    Entry{0x82, DefaultCfgFam82},
    Entry{0x83, DefaultCfgFam83},
    Entry{0x84, DefaultCfgFam84},
    Entry{0x85, DefaultCfgFam85},
    Entry{0x86, DefaultCfgFam86},
    Entry{0x87, DefaultCfgFam87},
    Entry{0x88, DefaultCfgFam88},
    Entry{0x89, DefaultCfgFam89},
    Entry{0x8A, DefaultCfgFam8A},
    Entry{0x8B, DefaultCfgFam8B},
    Entry{0x8C, DefaultCfgFam8C},
    Entry{0x8D, DefaultCfgFam8D},
    Entry{0x90, DefaultCfgFam90},
    // PIC24/dsPIC.
    Entry{0xA0, DefaultCfgFamA0},
    Entry{0xA1, DefaultCfgFamA1},
    Entry{0xA3, DefaultCfgFamA3},
    Entry{0xA4, DefaultCfgFamA4},
    Entry{0xA5, DefaultCfgFamA5},
    Entry{0xA6, DefaultCfgFamA6},
    Entry{0xA7, DefaultCfgFamA7},
    Entry{0xA8, DefaultCfgFamA8},
    Entry{0xAC, DefaultCfgFamAC},
    Entry{0xB0, DefaultCfgFamB0},
    Entry{0xC0, DefaultCfgFamC0},
    Entry{0xD0, DefaultCfgFamD0},
    Entry{0xE0, DefaultCfgFamE0},
    Entry{0xE1, DefaultCfgFamE1},
    Entry{0xE2, DefaultCfgFamE2},
    Entry{0xE4, DefaultCfgFamE4},
    Entry{0xE8, DefaultCfgFamE8},
};

}  // namespace

FamilyDefaultRoutine FindFamilyDefault(uint8_t family) {
    for (const Entry& e : kTable)
        if (e.family == family) return e.routine;
    return nullptr;
}

}  // namespace kalmen
