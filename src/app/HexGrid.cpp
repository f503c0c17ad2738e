// Hexadecimal grid model.
#include "app/HexGrid.h"

#include "platform/Format.h"

namespace kalmen {

void HexGrid::CutToHeader() {
    rows_ = 0;
    segs_.clear();
    bytes_.clear();
    ++revision_;
}

void HexGrid::AppendRows(const ImageBuf& img, uint64_t offset, uint32_t firstAddr, uint32_t rows,
                         AddrFormat fmt) {
    if (rows == 0) return;
    const size_t at = bytes_.size();
    bytes_.resize(at + static_cast<size_t>(rows) * 16);
    img.read(offset, bytes_.data() + at, static_cast<size_t>(rows) * 16);
    segs_.push_back({rows_, rows, false, firstAddr, fmt, at, &img, offset});
    rows_ += rows;
    ++revision_;
}

void HexGrid::AppendEmptyRow() {
    segs_.push_back({rows_, 1, true, 0, AddrFormat::Hex4, 0, nullptr, 0});
    rows_ += 1;
    ++revision_;
}

void HexGrid::RefreshImageRows(const ImageBuf& img, uint64_t imgRow, uint32_t count) {
    const uint64_t lo = imgRow * 16, hi = (imgRow + count) * 16;
    for (const Segment& sg : segs_) {
        if (sg.empty || sg.src != &img) continue;
        const uint64_t sLo = sg.srcOffset, sHi = sg.srcOffset + uint64_t{sg.rows} * 16;
        const uint64_t a = std::max(lo, sLo), b = std::min(hi, sHi);
        if (a >= b) continue;
        img.read(a, bytes_.data() + sg.bytesAt + (a - sLo), static_cast<size_t>(b - a));
    }
    ++revision_;
}

const HexGrid::Segment* HexGrid::Find(int row, uint32_t& r) const {
    if (row < 1 || row >= RowCount()) return nullptr;
    const auto idx = static_cast<uint32_t>(row - 1);
    for (const Segment& sg : segs_)
        if (idx >= sg.firstRow && idx < sg.firstRow + sg.rows) {
            r = idx - sg.firstRow;
            return &sg;
        }
    return nullptr;
}

std::string HexGrid::Cell(int row, int col) const {
    if (col < 0 || col >= kColumns) return {};
    if (row == 0) return digitHeader_ && col >= 1 && col <= 16 ? Format("  %x", col - 1) : "";
    uint32_t r = 0;
    const Segment* sg = Find(row, r);
    if (!sg || sg->empty) return {};
    if (col == 0)
        return Format(sg->fmt == AddrFormat::Hex4 ? "0x%0.4x" : "0x%0.6x",
                      static_cast<uint32_t>(sg->addr + 16 * r));
    const uint8_t* p = bytes_.data() + sg->bytesAt + size_t{r} * 16;
    if (col <= 16) return Format("%0.2x", p[col - 1]);
    std::string text(16, '.');
    for (int i = 0; i < 16; ++i)
        if (p[i] >= 32 && p[i] < 128) text[i] = static_cast<char>(p[i]);
    return text;
}

}  // namespace kalmen
