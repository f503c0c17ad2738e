// Intel HEX records with their checksums.
#include "app/IntelHexText.h"

#include <algorithm>
#include <cstdio>

namespace kalmen {

std::string IntelHexRecord(uint8_t type, uint16_t addr, std::span<const uint8_t> data,
                           std::string_view eol) {
    auto sum = static_cast<uint8_t>(data.size() + (addr >> 8) + (addr & 0xFF) + type);
    char buf[16];
    std::snprintf(buf, sizeof buf, ":%02X%04X%02X", static_cast<unsigned>(data.size()), addr, type);
    std::string line = buf;
    for (uint8_t b : data) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        line += buf;
        sum = static_cast<uint8_t>(sum + b);
    }
    std::snprintf(buf, sizeof buf, "%02X", static_cast<uint8_t>(-sum) & 0xFF);
    line += buf;
    line += eol;
    return line;
}

std::string IntelHexText(std::span<const HexBlock> blocks, std::string_view eol) {
    std::string text;
    uint32_t upper = 0;
    for (const auto& [start, bytes] : blocks) {
        for (size_t off = 0; off < bytes.size(); off += 16) {
            const uint32_t a = start + static_cast<uint32_t>(off);
            if ((a >> 16) != upper) {
                upper = a >> 16;
                const uint8_t ext[2] = {static_cast<uint8_t>(upper >> 8),
                                        static_cast<uint8_t>(upper)};
                text += IntelHexRecord(4, 0, ext, eol);
            }
            const size_t n = std::min<size_t>(16, bytes.size() - off);
            text += IntelHexRecord(0, static_cast<uint16_t>(a),
                                   std::span<const uint8_t>(bytes.data() + off, n), eol);
        }
    }
    text += ":00000001FF";
    text += eol;
    return text;
}

}  // namespace kalmen
