// Order of the PIC24/dsPIC configuration registers in the configuration word banks, per family,
// for the configuration dialogs and displays.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/DefDIVo4In1.h"

namespace kalmen {

enum class CfgBank : uint8_t { Words, Ext, Ext2 };

// Which part of the register an entry holds (family 0xA1 splits its 24-bit words in two).
enum class CfgPart : uint8_t { Whole, Low16, UpperByte };

struct CfgRegister {
    std::string_view name;
    CfgBank bank;
    uint8_t index;
    CfgPart part = CfgPart::Whole;
};

// The registers of `family` in bank order (entries that hold no register are left out); empty
// for a family whose registers are not named.
std::span<const CfgRegister> CfgRegisterOrder(uint8_t family);

// The word that holds a register, and its mask (extension words pair crosswise with their
// masks).
uint16_t& CfgWordOf(State& s, const CfgRegister& r);
uint16_t& CfgMaskOf(State& s, const CfgRegister& r);

}  // namespace kalmen
