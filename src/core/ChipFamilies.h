// The family-code ranges and the bits of `ChipOptions` by name, so that family tests read as
// words instead of bare numbers.
#pragma once

#include <cstdint>

namespace kalmen {

// PIC10/12/16 and the MCP19xxx parts (0x7D).
constexpr bool IsPic1x(uint8_t family) {
    return family < 0x80;
}
// Every PIC18 family, the classic ones and the Q series.
constexpr bool IsPic18(uint8_t family) {
    return family >= 0x80 && family < 0xA0;
}
// PIC18 parts whose configuration is kept in `CfgWords`.
constexpr bool IsPic18Classic(uint8_t family) {
    return family >= 0x80 && family < 0x90;
}
// PIC18 Q-series parts whose configuration bytes are kept in `CfgArea`.
constexpr bool IsPic18Area(uint8_t family) {
    return family >= 0x90 && family < 0xA0;
}
// The 8-bit parts: PIC10/12/16, MCP and PIC18.
constexpr bool Is8Bit(uint8_t family) {
    return family < 0xA0;
}
// PIC24F/H/E, dsPIC30F and dsPIC33F/E/EV.
constexpr bool IsPic24(uint8_t family) {
    return family >= 0xA0 && family < 0xF0;
}
// PIC24E, dsPIC33E and dsPIC33EV: the families with an auxiliary flash in `MainImage`.
constexpr bool IsPic24E(uint8_t family) {
    return family >= 0xE0 && family < 0xF0;
}
// PIC32MK, MM, MX and MZ.
constexpr bool IsPic32(uint8_t family) {
    return family >= 0xF0;
}

// The class of the family that travels to the programmer (`FamilyClass`).
constexpr uint8_t FamilyClassOf(uint8_t family) {
    return IsPic32(family)    ? 0x80
           : IsPic24E(family) ? 0x40
           : IsPic24(family)  ? 0x10
           : IsPic18(family)  ? 0x20
                              : 0;
}

// Bits of `ChipOptions`.
namespace chipopt {
// Interface level 5.0 V (clear: 3.3 V).
constexpr uint8_t Volt5 = 0x01;
// Low-voltage programming.
constexpr uint8_t LowVoltProg = 0x04;
// A newer family with the extended configuration map: the five-word display below family 0x80;
// for PIC18 the read-back reply carries the words two bytes further on.
constexpr uint8_t ExtCfgMap = 0x08;
// The configuration words live in the last flash page and are written with the image.
constexpr uint8_t CfgInFlash = 0x40;
}  // namespace chipopt

}  // namespace kalmen
