// Text formatting with the rules the operator's texts were written for: "%x" prints upper-case
// digits, a precision gives the minimum digit count ("%0.4x" -> "00AB"), "%s", "%d", "%u", "%%".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kalmen {

// One argument of Format: an integer or a text.
class FmtArg {
  public:
    FmtArg(int v) : int_(v), isInt_(true), is32_(true) {}
    FmtArg(unsigned v) : int_(v), isInt_(true), is32_(true) {}
    FmtArg(long v) : int_(v), isInt_(true) {}
    FmtArg(unsigned long v) : int_(static_cast<int64_t>(v)), isInt_(true) {}
    FmtArg(long long v) : int_(v), isInt_(true) {}
    FmtArg(unsigned long long v) : int_(static_cast<int64_t>(v)), isInt_(true) {}
    FmtArg(uint8_t v) : FmtArg(static_cast<int>(v)) {}
    FmtArg(uint16_t v) : FmtArg(static_cast<int>(v)) {}
    FmtArg(int16_t v) : FmtArg(static_cast<int>(v)) {}
    FmtArg(const char* s) : str_(s ? s : "") {}
    FmtArg(std::string_view s) : str_(s) {}
    FmtArg(std::string s) : str_(std::move(s)) {}

    bool isInt() const { return isInt_; }
    int64_t intValue() const { return int_; }
    // A 32-bit argument prints in hexadecimal as its 32-bit pattern (-1 is FFFFFFFF), as the
    // operator texts were written for.
    bool is32() const { return is32_; }
    const std::string& str() const { return str_; }

  private:
    int64_t int_ = 0;
    std::string str_;
    bool isInt_ = false;
    bool is32_ = false;
};

// Formats `fmt` with `args`. Specifiers: %[-][width][.precision](d|u|x|X|s|%). A missing argument
// or one of the wrong kind prints as nothing rather than failing, since texts are fixed at
// build time and tested.
std::string FormatArgs(std::string_view fmt, std::initializer_list<FmtArg> args);

template <typename... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    return FormatArgs(fmt, {FmtArg(args)...});
}

}  // namespace kalmen
