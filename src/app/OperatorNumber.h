// Reading the number texts the operator types: decimal, or hexadecimal after "0x" or "$".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalmen {

// A text that is not a number; its message is the one the operator sees in the error box.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Leading blanks, an optional sign, then decimal digits or "0x"/"$" and hexadecimal digits, and
// nothing after them. Decimal values must fit the signed 32-bit range; hexadecimal ones may use
// all 32 bits ("0xFFFFFFFF" reads as -1). Throws EConvertError.
int32_t StrToInt(std::string_view text);

// The same rules over 64 bits.
int64_t StrToInt64(std::string_view text);

// "'<text>' is not a valid integer value".
std::string NotAnIntegerText(std::string_view text);

}  // namespace kalmen
