// Integer reading of operator texts.
#include "app/OperatorNumber.h"

#include <optional>

#include "platform/Format.h"

namespace kalmen {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The value as a sign and a magnitude; empty when the text is not a number or the magnitude
// passes the limits (decimal: decLimit, hexadecimal: hexDigits digits).
std::optional<int64_t> Parse(std::string_view t, uint64_t decLimitPos, uint64_t decLimitNeg,
                             int hexDigits, int bits) {
    size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        neg = t[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < t.size() && t[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= t.size()) return std::nullopt;
    uint64_t mag = 0;
    if (hex) {
        int significant = 0;
        for (; i < t.size(); ++i) {
            const int d = HexDigit(t[i]);
            if (d < 0) return std::nullopt;
            if (mag != 0 || d != 0) ++significant;
            if (significant > hexDigits) return std::nullopt;
            mag = mag * 16 + static_cast<uint64_t>(d);
        }
        // Hexadecimal texts fill the whole width: the top bit is the sign.
        uint64_t v = neg ? (~mag + 1) : mag;
        if (bits == 32) return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(v)));
        return static_cast<int64_t>(v);
    }
    const uint64_t limit = neg ? decLimitNeg : decLimitPos;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        const auto d = static_cast<uint64_t>(t[i] - '0');
        if (mag > (limit - d) / 10) return std::nullopt;
        mag = mag * 10 + d;
    }
    if (!neg) return static_cast<int64_t>(mag);
    return mag == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(mag);
}

}  // namespace

std::string NotAnIntegerText(std::string_view text) {
    return Format("'%s' is not a valid integer value", text);
}

int32_t StrToInt(std::string_view text) {
    const auto v = Parse(text, INT32_MAX, uint64_t{1} << 31, 8, 32);
    if (!v) throw EConvertError(NotAnIntegerText(text));
    return static_cast<int32_t>(*v);
}

int64_t StrToInt64(std::string_view text) {
    const auto v = Parse(text, INT64_MAX, uint64_t{1} << 63, 16, 64);
    if (!v) throw EConvertError(NotAnIntegerText(text));
    return *v;
}

}  // namespace kalmen
