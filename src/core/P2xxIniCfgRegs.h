// Order of the PIC24/dsPIC configuration registers in the configuration word banks, per family,
// for the configuration dialogs and displays.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/CfgWordRef.h"

namespace kalmen {

// Which part of the register an entry holds (family 0xA1 splits its 24-bit words in two).
enum class CfgPart : uint8_t { Whole, Low16, UpperByte };

struct CfgRegister {
    std::string_view name;
    CfgRef ref;
    CfgPart part = CfgPart::Whole;
};

// The registers of `family` in bank order (entries that hold no register are left out); empty
// for a family whose registers are not named.
std::span<const CfgRegister> CfgRegisterOrder(uint8_t family);

}  // namespace kalmen
