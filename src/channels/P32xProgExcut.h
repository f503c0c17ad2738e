// The PIC32 programming-executive tables that PIC32 command packets carry.
//
// Each table is a 16-bit count W and 2W + 4 bytes of data: the executive image of its family (a
// 4-byte header, then the code). The chip maker's images cannot ship with this program, so each
// table holds a placeholder of 0xFF bytes (erased flash) of the right size unless the build was
// given the real images: configure with -DKALMEN_PIC32_EXEC_DIR=<folder>, the folder holding the
// raw binary files exec_mx_large.bin, exec_mx_small.bin, exec_mz.bin, exec_mk.bin and
// exec_mm.bin, each exactly 2W + 4 bytes long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kalmen {

enum class ProgExecKind : uint8_t { MxLargeRow, MxSmallRow, Mz, Mk, Mm };

struct ProgExecTable {
    ProgExecKind kind;
    const char* fileName;           // the file the build embeds it from
    uint16_t count;                 // W
    std::span<const uint8_t> data;  // 2W + 4 bytes
    bool placeholder;               // no real image was supplied
};

// PIC32MX with rows of at least this many words use the large-row executive.
constexpr uint16_t kMxLargeRowWords = 64;

// Length of the executive field in a packet: W, then the first 2W + 4 data bytes.
constexpr size_t ProgExecFieldLen(uint16_t count) {
    return 2u * count + 6u;
}

const ProgExecTable& ProgExec(ProgExecKind kind);
// The table a PIC32 family uses, as its family record names it; the MZ one where it names none.
ProgExecKind ProgExecKindFor(uint8_t family, uint16_t rowWords);

}  // namespace kalmen
