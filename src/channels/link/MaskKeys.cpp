// Reading the settings-packet mask keys.
#include "channels/link/MaskKeys.h"

#include <cstdlib>
#include <string>

namespace kalmen {

namespace {

bool ParseHexByte(std::string_view t, uint8_t& out) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t.remove_prefix(2);
    if (t.empty() || t.size() > 2) return false;
    unsigned v = 0;
    for (char c : t) {
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
    }
    out = static_cast<uint8_t>(v);
    return true;
}

}  // namespace

MaskKeys ParseMaskKeys(std::string_view text) {
    const size_t comma = text.find(',');
    MaskKeys k;
    if (comma == std::string_view::npos) return MaskKeys{};
    if (!ParseHexByte(text.substr(0, comma), k.k0) || !ParseHexByte(text.substr(comma + 1), k.k1))
        return MaskKeys{};
    return k;
}

MaskKeys CurrentMaskKeys() {
    const char* env = std::getenv("KALMEN_MASK_KEYS");
    return env ? ParseMaskKeys(env) : MaskKeys{};
}

}  // namespace kalmen
