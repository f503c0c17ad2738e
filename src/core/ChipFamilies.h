// The family-code ranges and the bits of the option bytes by name, so that family tests and
// option bits read as words instead of bare numbers.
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

// Bits of `OpOptions`: what the operator asks of every operation. The window's controls make
// the whole byte.
namespace opopt {
// Stop when the chip is not blank.
constexpr uint8_t StopIfNotBlank = 0x01;
// Release MCLR after programming.
constexpr uint8_t ReleaseMclr = 0x02;
// Keep VDD on after programming (set when VDD is not to be shut).
constexpr uint8_t KeepVdd = 0x04;
// Match the chip ID.
constexpr uint8_t MatchChipId = 0x08;
// Reset the chip after an erase.
constexpr uint8_t ResetAfterErase = 0x80;
}  // namespace opopt

// Bits of `ChipOptions`. Bits 1, 4, 5 and 7 are constants of the family that only the programmer
// reads; they go by their bit numbers.
namespace chipopt {
// Interface level 5.0 V (clear: 3.3 V).
constexpr uint8_t Volt5 = 0x01;
constexpr uint8_t Family1 = 0x02;
// Low-voltage programming.
constexpr uint8_t LowVoltProg = 0x04;
// A newer family with the extended configuration map: the five-word display below family 0x80;
// for PIC18 the read-back reply carries the words two bytes further on.
constexpr uint8_t ExtCfgMap = 0x08;
constexpr uint8_t Family4 = 0x10;
constexpr uint8_t Family5 = 0x20;
// The configuration words live in the last flash page and are written with the image.
constexpr uint8_t CfgInFlash = 0x40;
constexpr uint8_t Family7 = 0x80;
// The bits the operator chooses in the window; a chip choice keeps them.
constexpr uint8_t OperatorBits = Volt5 | LowVoltProg;
}  // namespace chipopt

// Bits of `ChipOptions2`. Bits 0, 1, 5, 6 and 7 are constants of the family; the MCV08A part
// sets bit 1 beside the constants of its family.
namespace chipopt2 {
constexpr uint8_t Family0 = 0x01;
constexpr uint8_t Family1 = 0x02;
// The serial number is stored big-endian.
constexpr uint8_t SnBigEndian = 0x04;
// Lower ICSPCLK speed.
constexpr uint8_t SlowClock = 0x08;
// User IDs are to be written.
constexpr uint8_t UserIds = 0x10;
constexpr uint8_t Family5 = 0x20;
constexpr uint8_t Family6 = 0x40;
constexpr uint8_t Family7 = 0x80;
}  // namespace chipopt2

// Bits of `ChipOptions3` on PIC32 parts (below PIC32 the byte is a constant of the family). The
// part bits 0, 1 and 6 go by their bit numbers.
namespace chipopt3 {
constexpr uint8_t Part0 = 0x01;
constexpr uint8_t Part1 = 0x02;
// 2-wire ICSP interface (clear: 4-wire JTAG).
constexpr uint8_t TwoWire = 0x10;
// Set for PIC32MX parts, clear for the others.
constexpr uint8_t Mx = 0x20;
constexpr uint8_t Part6 = 0x40;
// Use the programming executive.
constexpr uint8_t UseProgExec = 0x80;
}  // namespace chipopt3

// `ChipOptions4` on the PIC24E/dsPIC33E families: the variant bits set before every operation.
namespace chipopt4 {
constexpr uint8_t Pic24EVariant = 0x17;
}  // namespace chipopt4

// `PartitionOpt`: the low nibble marks a family below PIC32, the high one the partition mode.
namespace partopt {
constexpr uint8_t NotPic32 = 0x0F;
constexpr uint8_t Mode = 0xF0;
constexpr uint8_t Mode1 = 0x10;
constexpr uint8_t Mode2 = 0x30;
}  // namespace partopt

// Bits of `ProjectFlags`, the flags a project file keeps.
namespace prjflag {
// The serial number shows in decimal.
constexpr uint8_t SnDecimal = 0x01;
constexpr uint8_t UidMode = 0x08;
constexpr uint8_t BootPresent = 0x10;
constexpr uint8_t DualBootChip = 0x20;
constexpr uint8_t FbootLoaded = 0x40;
}  // namespace prjflag

}  // namespace kalmen
