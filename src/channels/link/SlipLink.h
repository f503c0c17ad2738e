// The link layer every peer of the programmer units shares: the 16-bit packet check word, the
// negated byte sum, and SLIP framing. The application, the simulated unit and the firmware
// upgrade utility all link this piece and nothing else of each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kalmen {

constexpr uint8_t kSlipEnd = 0xC0;
constexpr uint8_t kSlipEsc = 0xDB;
constexpr uint8_t kSlipEscEnd = 0xDC;
constexpr uint8_t kSlipEscEsc = 0xDD;

// Result codes of DecodeSlipFrame.
constexpr uint8_t kDecodeOk = 0;
constexpr uint8_t kDecodeNoEnd = 0x20;
constexpr uint8_t kDecodeBad = 0x2A;

// Check word over buf[first..last] (inclusive). 0 when an index exceeds 0xFFFFFF or lies outside
// the buffer, or when last < first.
uint16_t PktCrc16(std::span<const uint8_t> buf, uint32_t first, uint32_t last);

// Two's complement of the 16-bit byte sum over buf[first..last]; 0 when an index exceeds
// 0xFFFFFF or lies outside the buffer; the sum of an empty range is 0.
uint16_t PktSumNeg(std::span<const uint8_t> buf, uint32_t first, uint32_t last);

// Bytes a frame of `packetLen` bytes takes at most with `filler` filler bytes.
constexpr size_t SlipFrameMax(size_t packetLen, size_t filler) {
    return 2 * packetLen + 2 + filler;
}

// Writes 0xC0, the escaped packet, 0xC0 and `filler` bytes 0xFF into `frame`. Returns the
// frame length, or 0 when `frame` is too small (nothing is then sent).
size_t EncodeSlipFrame(std::span<const uint8_t> packet, std::span<uint8_t> frame,
                       size_t filler = 5);

// Decodes the first frame in frame[0..frameLen) into `packet`. On a complete frame or a bad
// escape the bytes behind it move to the front of `frame` and `frameLen` becomes their number.
// Returns kDecodeOk (at least 8 bytes decoded), kDecodeNoEnd (no closing 0xC0; nothing changed)
// or kDecodeBad (bad escape, fewer than 8 bytes, or more than `packet` holds).
uint8_t DecodeSlipFrame(std::span<uint8_t> frame, size_t& frameLen, std::span<uint8_t> packet,
                        size_t& decodedLen);

}  // namespace kalmen
