// Intel HEX text from image blocks, for the sample files the demo ships and for test fixtures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalmen {

// Bytes from a start address.
using HexBlock = std::pair<uint32_t, std::vector<uint8_t>>;

// One record (length, 16-bit address, type, data, checksum) ended by `eol`.
std::string IntelHexRecord(uint8_t type, uint16_t addr, std::span<const uint8_t> data,
                           std::string_view eol = "\n");

// Data records of at most 16 bytes from each block's start, a type 04 record wherever the upper
// address changes, then the end record.
std::string IntelHexText(std::span<const HexBlock> blocks, std::string_view eol = "\n");

}  // namespace kalmen
