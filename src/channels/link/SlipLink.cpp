// Check word, negated sum and SLIP framing of the programmer link.
#include "channels/link/SlipLink.h"

#include <cstring>

namespace kalmen {

namespace {
constexpr uint32_t kIndexLimit = 0xFFFFFF;
}

uint16_t PktCrc16(std::span<const uint8_t> buf, uint32_t first, uint32_t last) {
    if (first > kIndexLimit || last > kIndexLimit || last < first || last >= buf.size()) return 0;
    uint16_t crc = 0;
    for (uint32_t i = first; i <= last; ++i) {
        const bool lsb = crc & 1;
        crc = static_cast<uint16_t>((crc >> 1) ^ buf[i] ^ (lsb ? 0x4A12 : 0));
    }
    return crc;
}

uint16_t PktSumNeg(std::span<const uint8_t> buf, uint32_t first, uint32_t last) {
    if (first > kIndexLimit || last > kIndexLimit) return 0;
    uint16_t sum = 0;
    if (last >= first) {
        if (last >= buf.size()) return 0;
        for (uint32_t i = first; i <= last; ++i)
            sum = static_cast<uint16_t>(sum + buf[i]);
    }
    return static_cast<uint16_t>(~sum + 1);
}

size_t EncodeSlipFrame(std::span<const uint8_t> packet, std::span<uint8_t> frame, size_t filler) {
    size_t need = 2 + filler;
    for (uint8_t b : packet)
        need += (b == kSlipEnd || b == kSlipEsc) ? 2 : 1;
    if (need > frame.size()) return 0;
    size_t o = 0;
    frame[o++] = kSlipEnd;
    for (uint8_t b : packet) {
        if (b == kSlipEnd) {
            frame[o++] = kSlipEsc;
            frame[o++] = kSlipEscEnd;
        } else if (b == kSlipEsc) {
            frame[o++] = kSlipEsc;
            frame[o++] = kSlipEscEsc;
        } else {
            frame[o++] = b;
        }
    }
    frame[o++] = kSlipEnd;
    for (size_t k = 0; k < filler; ++k)
        frame[o++] = 0xFF;
    return o;
}

uint8_t DecodeSlipFrame(std::span<uint8_t> frame, size_t& frameLen, std::span<uint8_t> packet,
                        size_t& decodedLen) {
    const size_t len = frameLen < frame.size() ? frameLen : frame.size();
    size_t i = 0;
    while (i < len && frame[i] != kSlipEnd)
        ++i;
    if (i < len) {
        ++i;
        if (i < len && frame[i] == kSlipEnd) ++i;
    }
    size_t count = 0;
    bool escape = false;
    uint8_t result = kDecodeNoEnd;
    for (; i < len; ++i) {
        const uint8_t b = frame[i];
        if (b == kSlipEnd) {  // ends the frame even right after an escape byte
            result = kDecodeOk;
            break;
        }
        uint8_t out;
        if (escape) {
            if (b == kSlipEscEnd) {
                out = kSlipEnd;
            } else if (b == kSlipEscEsc) {
                out = kSlipEsc;
            } else {
                result = kDecodeBad;
                break;
            }
            escape = false;
        } else if (b == kSlipEsc) {
            escape = true;
            continue;
        } else {
            out = b;
        }
        if (count >= packet.size()) {  // longer than any packet: treat as a damaged frame
            result = kDecodeBad;
            break;
        }
        packet[count++] = out;
    }
    if (result == kDecodeNoEnd) return kDecodeNoEnd;

    ++i;  // past the closing 0xC0 or the offending byte
    const size_t rest = i < len ? len - i : 0;
    if (rest > 0) std::memmove(frame.data(), frame.data() + i, rest);
    frameLen = rest;
    if (result == kDecodeOk) {
        decodedLen = count;
        return count >= 8 ? kDecodeOk : kDecodeBad;
    }
    decodedLen = 0;
    return kDecodeBad;
}

}  // namespace kalmen
