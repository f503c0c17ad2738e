// Checksums, masking, hexadecimal views and image files.
#include "app/HdlImageRT.h"

#include <algorithm>

#include "app/AppFileIO.h"
#include "channels/link/SlipLink.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/P2xxIniCfgRT.h"
#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

constexpr const char* kDots = "...........................................";

constexpr const char* kSaveFilter = "All Binary Files(*.BIN)|*.BIN";

constexpr uint32_t kAuxImage = 0xE8000;

bool RangeOk(const ImageBuf& buf, uint32_t first, uint32_t last) {
    return first <= 0xFFFFFF && last <= 0xFFFFFF && last >= first && last < buf.size();
}

uint16_t Lo16(uint32_t v) {
    return static_cast<uint16_t>(v);
}

bool AnyNotErased(const ImageBuf& img, uint64_t from, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i)
        if (img.get(from + i) != 0xFF) return true;
    return false;
}

void ClearPhantomBytes(ImageBuf& img, uint64_t from, uint64_t to) {
    for (uint64_t a = (from & ~uint64_t{3}) + 3; a < to; a += 4)
        img.set(a, 0);
}

}  // namespace

uint32_t ByteSum32(const ImageBuf& buf, uint32_t first, uint32_t last) {
    if (!RangeOk(buf, first, last)) return 0;
    const uint8_t* p = buf.data();
    uint32_t sum = 0;
    for (uint32_t i = first; i <= last; ++i)
        sum += p[i];
    return sum;
}

uint16_t ImageCrc16(const ImageBuf& buf, uint32_t first, uint32_t last) {
    if (!RangeOk(buf, first, last)) return 0;
    return PktCrc16(std::span<const uint8_t>(buf.data(), buf.size()), first, last);
}

void MaskPhantomBits(State& s, uint32_t start, uint32_t end) {
    const uint64_t firstRow = start / 16, lastRow = end / 16;
    if (lastRow < firstRow) return;
    ImageBuf& img = s.MainImage;
    const uint64_t from = firstRow * 16;
    const uint64_t to = std::min<uint64_t>((lastRow + 1) * 16, img.size());
    const uint8_t fam = s.ChipFamily;
    if (Is8Bit(fam)) {
        uint8_t mask = 0x3F;
        if (FamilyOf(s).core12)
            mask = 0x0F;
        else if (IsPic18(fam))
            mask = 0xFF;
        if (mask != 0xFF)
            for (uint64_t a = from + 1; a < to; a += 2)
                img.set(a, img.get(a) & mask);
        if (s.CalWordMode == 4) img.set(lastRow * 16 + 15, 0x0C);
    } else {
        ClearPhantomBytes(img, from, to);
    }
}

void ShowImageChecksums(State& s, IAppView& v, uint32_t start, uint32_t end) {
    const Edition ed = s.AppEdition;
    const uint32_t first = start - s.ImageBase, last = end - s.ImageBase;
    s.MainCrc = ImageCrc16(s.MainImage, first, last);
    s.MainSum32 = ByteSum32(s.MainImage, first, last);
    s.MainSum = Lo16(s.MainSum32);
    v.AddMemoLine(kDots);
    if (s.ImageBase < s.Pic24CfgPageAddr) {
        v.AddInfoLine(Format(EditionText(TextId::FlashStartAddr, ed), s.ImageBase));
        v.AddInfoLine(Format(EditionText(TextId::FlashEndAddr, ed), s.Pic24CfgPageAddr));
    }
    if (s.DataLoaded && s.FileInfoValid) {
        v.AddMemoLine(kDots);
        v.AddInfoLine(Format(EditionText(TextId::FileStartAddr, ed), s.FileStartAddr));
        v.AddInfoLine(Format(EditionText(TextId::FileEndAddr, ed), s.FileEndAddr));
        // The editions word this line alike; the Chinese one shows the whole 32-bit sum.
        if (ed == Edition::Chinese)
            v.AddInfoLine(Format("File CheckSum = 0x%0.8x", s.FileChecksum));
        else
            v.AddInfoLine(Format("File CheckSum = 0x%0.4x", Lo16(s.FileChecksum)));
        v.Controls().StatusBarX[0] =
            Format(EditionText(TextId::FileChecksumStatus, ed), Lo16(s.FileChecksum));
    }
    if (s.DualBootChip == 1 && s.FbootLoaded == 1) {
        v.AddMemoLine("");
        v.AddInfoLine(s.PartitionMode ? "Use Dual Partition mode!" : "Use Single Partition mode!");
        v.AddMemoLine("");
    }
    v.AddInfoLine(Format("Chip CheckSum = 0x%0.8x", s.MainSum32));
    v.Controls().StatusBarX[1] = Format(EditionText(TextId::ChipChecksumStatus, ed), s.MainSum);
    v.AddMemoLine("");
    v.AddInfoLine(Format("Main Flash CRC/ACC CheckSum = 0x%0.4x/0x%0.4x", s.MainCrc, s.MainSum));
}

void ShowEEPChecksums(State& s, IAppView& v) {
    const uint32_t n = s.EepDataSize;
    if (n == 0) return;
    v.AddMemoLine(kDots);
    const uint8_t fam = s.ChipFamily;
    if (!IsPic24E(fam)) {
        s.EepCrc = ImageCrc16(s.EEPImage, 0, n - 1);
        s.EepSum = Lo16(ByteSum32(s.EEPImage, 0, n - 1));
        if (IsPic32(fam)) {
            v.AddInfoLine(Format("Boot Flash ACC CheckSum = 0x%0.4x", s.EepSum));
            v.AddInfoLine(Format("Boot Flash CRC CheckSum = 0x%0.4x", s.EepCrc));
        } else {
            v.AddInfoLine(Format("EEP Data ACC CheckSum  = 0x%0.4x", s.EepSum));
            v.AddInfoLine(Format("EEP Data CRC CheckSum  = 0x%0.4x", s.EepCrc));
        }
    } else {
        const uint64_t rowsEnd = (uint64_t{kAuxImage} + n + 15) / 16 * 16;
        ClearPhantomBytes(s.MainImage, kAuxImage, std::min<uint64_t>(rowsEnd, s.MainImage.size()));
        s.EepCrc = ImageCrc16(s.MainImage, kAuxImage, kAuxImage + n - 1);
        s.EepSum = Lo16(ByteSum32(s.MainImage, kAuxImage, kAuxImage + n - 1));
        v.AddInfoLine(Format("Auxiliary Flash ACC CheckSum = 0x%0.4x", s.EepSum));
        v.AddInfoLine(Format("Auxiliary Flash CRC CheckSum = 0x%0.4x", s.EepCrc));
    }
    v.AddMemoLine(kDots);
}

void ShowBootFlashChecksums(State& s, IAppView& v) {
    s.BootSum = 0;
    s.BootCrc = 0;
    if (s.BootFlashSize == 0 || !IsPic32(s.ChipFamily)) return;
    s.BootSum = Lo16(ByteSum32(s.BootImage, 0, s.BootFlashSize - 1));
    s.BootCrc = ImageCrc16(s.BootImage, 0, s.BootFlashSize - 1);
    v.AddInfoLine(Format("Boot Flash ACC CheckSum = 0x%0.4x", s.BootSum));
    v.AddInfoLine(Format("Boot Flash CRC CheckSum = 0x%0.4x", s.BootCrc));
    v.AddMemoLine(kDots);
}

void ShowPIC18Checksum(State& s, IAppView& v) {
    uint16_t sum = s.MainSum;
    const size_t words = std::clamp<size_t>(s.CfgWordCount, 1, s.CfgWords.size());
    for (size_t n = 0; n < words; ++n) {
        const uint16_t w = s.CfgWords[n] & s.CfgMask[n];
        sum = static_cast<uint16_t>(sum + (w & 0xFF) + (w >> 8));
    }
    s.Pic18Checksum = sum;
    v.AddInfoLine(Format("PIC Chip CheckSum(Main Flash+Config): 0x%0.4x.", sum));
}

void UpdateHexView(State& s, IAppView& v, uint32_t start, uint32_t end) {
    HexGrid& g = v.Controls().HexViewer;
    g.CutToHeader();
    if (end < start || start < s.ImageBase) return;
    // Every row that holds a byte of the range, within the image.
    const uint64_t index = uint64_t{(start - s.ImageBase) / 16} * 16;
    if (index >= s.MainImage.size()) return;
    const uint64_t rows =
        std::min<uint64_t>(uint64_t{end / 16} - start / 16 + 1, (s.MainImage.size() - index) / 16);
    g.AppendRows(s.MainImage, index, start & ~0xFu, static_cast<uint32_t>(rows),
                 HexGrid::AddrFormat::Hex6);
}

void UpdateHexViewRows(State& s, IAppView& v, uint32_t address) {
    v.Controls().HexViewer.RefreshImageRows(s.MainImage, address / 16, 2);
}

void ShowEEPView(State& s, IAppView& v) {
    if (s.EepDataSize == 0) return;
    v.Controls().EnWrtEep.Checked = false;
    v.Panel().TabSheetEEP.Visible = true;
    const uint8_t fam = s.ChipFamily;
    if (IsPic32(fam))
        ShowDataView32(s, v);
    else if (FamilyOf(s).imageMap == ImageMap::Pic24EepAtTop)
        ShowEEPDataViewAt(s, v);
    else if (!IsPic24E(fam))
        ShowEEPDataView(s, v);
    else
        ShowAuxFlashView(s, v);
}

namespace {

void ShowEepRows(State& s, IAppView& v, uint32_t firstAddr, HexGrid::AddrFormat fmt) {
    HexGrid& g = v.Controls().EEPDataView;
    const uint32_t rows = s.EepDataSize / 16;
    g.CutToHeader();
    g.AppendRows(s.EEPImage, 0, firstAddr, rows, fmt);
}

void EepWriteBox(State& s, IAppView& v) {
    ControlState& w = v.Controls().EnWrtEep;
    w.Enabled = true;
    w.Caption = EditionText(TextId::WriteEepCaption, s.AppEdition);
    v.Panel().TabSheetEEP.Caption = "EEP Data";
    w.Checked = AnyNotErased(s.EEPImage, 0, uint64_t{s.EepDataSize / 16u} * 16);
}

}  // namespace

void ShowDataView32(State& s, IAppView& v) {
    ShowEepRows(s, v, s.EepBaseAddr, HexGrid::AddrFormat::Hex6);
    ControlState& w = v.Controls().EnWrtEep;
    w.Checked = AnyNotErased(s.EEPImage, 0, uint64_t{s.EepDataSize / 16u} * 16);
    w.Visible = s.EepDataSize != 0;
}

void ShowEEPDataViewAt(State& s, IAppView& v) {
    ShowEepRows(s, v, s.EepBaseAddr, HexGrid::AddrFormat::Hex4);
    EepWriteBox(s, v);
}

void ShowEEPDataView(State& s, IAppView& v) {
    ShowEepRows(s, v, s.UidMode ? s.EepBaseAddr : 0, HexGrid::AddrFormat::Hex4);
    EepWriteBox(s, v);
}

void ShowAuxFlashView(State& s, IAppView& v) {
    HexGrid& g = v.Controls().EEPDataView;
    const uint32_t rows = s.EepDataSize / 16;
    g.CutToHeader();
    g.AppendRows(s.MainImage, kAuxImage, 0xFF8000, rows, HexGrid::AddrFormat::Hex6);
    ControlState& w = v.Controls().EnWrtEep;
    ControlState& tab = v.Panel().TabSheetEEP;
    tab.Caption = "Auxiliary Flash";
    w.Caption = EditionText(TextId::WriteAuxCaption, s.AppEdition);
    bool data = false;
    for (uint64_t i = 0; i < uint64_t{rows} * 16 && !data; ++i)
        data = (i % 4) != 3 && s.MainImage.get(kAuxImage + i) != 0xFF;
    // A blank area is neither shown nor written, but the part keeps its size: a later file may
    // bring auxiliary data.
    w.Enabled = data;
    w.Checked = data;
    tab.Visible = data;
}

void ShowBootFlashView(State& s, IAppView& v) {
    s.BootPresent = 0;
    HexGrid& g = v.Controls().BTFlashView;
    g.CutToHeader();
    const size_t regions = std::min<size_t>(s.Pic32BootRegions, s.Pic32BootLen.size());
    uint64_t offset = 0;
    for (size_t k = 0; k < regions; ++k) {
        if (k > 0) g.AppendEmptyRow();
        const uint64_t len = (uint64_t{s.Pic32BootLen[k]} + 255) / 256 * 256;
        g.AppendRows(s.BootImage, offset, s.Pic32BootBase[k], static_cast<uint32_t>(len / 16),
                     HexGrid::AddrFormat::Hex6);
        if (AnyNotErased(s.BootImage, offset, len)) s.BootPresent = 1;
        offset += s.Pic32BootLen[k];
    }
    g.headerFixed = regions > 0;
}

void ApplyConfigToImage(State& s, IAppView& v) {
    WriteFlashCfg(s);
    UpdateHexView(s, v, s.ImageStart, s.ImageEnd);
    const uint32_t first = s.ImageStart - s.ImageBase, last = s.ImageEnd - s.ImageBase;
    s.MainCrc = ImageCrc16(s.MainImage, first, last);
    s.MainSum = Lo16(ByteSum32(s.MainImage, first, last));
    v.AddMemoLine(kDots);
    v.AddInfoLine(Format(EditionText(TextId::MainAccChecksum, s.AppEdition), s.MainSum));
    v.AddInfoLine(Format(EditionText(TextId::MainCrcChecksum, s.AppEdition), s.MainCrc));
    v.AddMemoLine(kDots);
}

void SaveBinFile(const std::string& path, const ImageBuf& buf, int64_t first, int64_t last) {
    const int64_t end = std::min<int64_t>(last, static_cast<int64_t>(buf.size()) - 1);
    if (first < 0 || end < first) {
        WriteFileReplace(path, nullptr, 0);
        return;
    }
    WriteFileReplace(path, buf.data() + first, static_cast<size_t>(end - first + 1));
}

int64_t MainImageSaveLast(const State& s) {
    const int64_t span = int64_t{s.Pic24CfgPageAddr} - int64_t{s.ImageBase};
    // PIC32 addresses count bytes; the others count program words of two image bytes.
    const int64_t last = IsPic32(s.ChipFamily) ? span : 2 * span + 1;
    return std::min<int64_t>(last, static_cast<int64_t>(s.MainImage.size()) - 1);
}

void FileSaveBtnClick(AppCtx& c) {
    if (!c.s.DataLoaded) return;
    const auto path = c.files.SaveFile({}, DialogFilter(kSaveFilter));
    if (!path) return;
    SaveBinFile(*path, c.s.MainImage, 0, MainImageSaveLast(c.s));
}

void SaveEEDatatoFile1Click(AppCtx& c) {
    const auto path = c.files.SaveFile({}, DialogFilter(kSaveFilter));
    if (!path) return;
    SaveBinFile(*path, c.s.EEPImage, 0, int64_t{c.s.EepDataSize} - 1);
}

void SaveBootFlashtoFile1Click(AppCtx& c) {
    if (c.s.BootFlashSize == 0) return;
    const auto path = c.files.SaveFile({}, DialogFilter(kSaveFilter));
    if (!path) return;
    SaveBinFile(*path, c.s.BootImage, 0, int64_t{c.s.BootFlashSize} - 1);
}

}  // namespace kalmen
