// The model of one hexadecimal grid: a header row, then rows of 16 bytes with their address and
// their text. It keeps a copy of the bytes it was last filled with, so it shows an image as it
// was at the last refresh; a table view reads its cells on demand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ImageBuf.h"

namespace kalmen {

class HexGrid {
  public:
    static constexpr int kColumns = 18;    // address, 16 bytes, text
    enum class AddrFormat { Hex4, Hex6 };  // "0x%0.4x", "0x%0.6x"

    // `digitHeader`: header cells 1 to 16 read "  0" to "  F".
    explicit HexGrid(bool digitHeader) : digitHeader_(digitHeader) {}

    // Leaves the header row only.
    void CutToHeader();
    // Appends `rows` rows showing `img` from `offset`, the first at address `firstAddr`.
    void AppendRows(const ImageBuf& img, uint64_t offset, uint32_t firstAddr, uint32_t rows,
                    AddrFormat fmt);
    void AppendEmptyRow();
    // Copies again the bytes of the rows that show image bytes [imgRow * 16, (imgRow + count) * 16)
    // of `img`.
    void RefreshImageRows(const ImageBuf& img, uint64_t imgRow, uint32_t count);

    // Rows including the header row 0.
    int RowCount() const { return 1 + static_cast<int>(rows_); }
    std::string Cell(int row, int col) const;

    bool headerFixed = true;
    // Grows by one with every change, so a view knows when to reload.
    uint64_t Revision() const { return revision_; }

  private:
    struct Segment {
        uint32_t firstRow;  // grid row index of the first row, header excluded
        uint32_t rows;
        bool empty;
        uint32_t addr;
        AddrFormat fmt;
        size_t bytesAt;  // in bytes_
        const ImageBuf* src;
        uint64_t srcOffset;
    };
    const Segment* Find(int row, uint32_t& r) const;

    bool digitHeader_;
    uint32_t rows_ = 0;
    std::vector<Segment> segs_;
    std::vector<uint8_t> bytes_;
    uint64_t revision_ = 0;
};

}  // namespace kalmen
