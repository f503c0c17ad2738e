// Serial-number settings, insertion and increment, and the fixed data of the S/N page.
#include "app/ConfigSN.h"

#include "app/HdlImageRT.h"
#include "app/OperatorNumber.h"
#include "core/ChipFamilies.h"
#include "core/SerialNumber.h"
#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

// The display toggle keeps the low 32 bits of whatever the edit holds.
uint32_t ReadSnValue(const IFormControls& ui) {
    return static_cast<uint32_t>(StrToInt64(ui.Text("SNEdit")));
}

bool IsHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

char32_t NumberKey(char32_t key) {
    if (key < 32 || IsHexDigit(key) || key == 'x' || key == 'X') return key;
    return kRejectedKey;
}

}  // namespace

std::string SerialNumberText(uint32_t value, bool decimal) {
    return decimal ? Format("%u", value) : Format("0x%0.8x", value);
}

void ApplySNSettings(State& s, IFormControls& ui, IInfoMemo& memo, const IClock& clock) {
    const Edition ed = s.AppEdition;
    const std::string stepText = ui.Text("GainEdit");
    const int64_t step = StrToInt64(stepText);
    // The step travels in 16 bits and a step of 0 gives every chip the same number.
    const bool stepFits = step >= 1 && step <= 0xFFFF;
    if (!ui.Checked("CheckBoxSN")) {
        s.SnSize = 4;
        // Unused while numbers are off; a step that does not fit keeps the one stored.
        if (stepFits) s.SnStep = static_cast<uint16_t>(step);
        s.SnMode = 0;
        s.SnValue = 0;
        s.SnAddr = 0xFFFFFFFF;
        AddInfoLine(memo, clock, "Serial No function is not used!");
        return;
    }
    if (!stepFits) throw ESnRangeError(Format(EditionText(TextId::SnStepOutOfRange, ed), stepText));
    const std::string valueText = ui.Text("SNEdit");
    // Decimal texts of 2^31 or more are read too: the decimal display writes them.
    const int64_t value = StrToInt64(valueText);
    if (value < 0 || value > 0xFFFFFFFF)
        throw ESnRangeError(Format(EditionText(TextId::SnValueOutOfRange, ed), valueText));
    const auto addr = static_cast<uint32_t>(StrToInt(ui.Text("AddrEdit")));

    s.SnSize = 4;
    s.SnStep = static_cast<uint16_t>(step);
    s.SnValue = static_cast<uint32_t>(value);
    if (ui.Checked("ChkBoxSNEP")) {
        s.SnMode = 31;
        s.EepDataCount = s.EepDataSize;
        s.SnAddr = addr;
        ui.SetChecked("EnWrtEep", true);
    } else {
        s.SnMode = 15;
        s.SnAddr = 2 * addr;  // word address to image byte address
    }
    AddInfoLine(memo, clock, "Serial No. function is used : ");
    AddInfoLine(memo, clock,
                Format("SN Address is 0x%0.6x,Current SN is 0x%0.8x.", s.SnAddr, s.SnValue));
}

void IncrementSN(State& s, IFormControls& ui, int device) {
    if (!ui.Checked("CheckBoxSN")) return;
    AdvanceSerialNumber(s, device);
    ui.SetText("SNEdit", SerialNumberText(s.SnValue, ui.Checked("ChkBoxSNDP")));
}

void InsertSNIntoImage(State& s, const IFormControls& ui, IAppView& v) {
    const auto place = SerialNumberPlacement(s, ui.Checked("ChkBoxSNEP"));
    ImageViewControls& views = v.Controls();
    if (place.eep) {
        for (uint32_t i = 0; i < 4; ++i) {
            s.EEPImage.set(place.index[i], static_cast<uint8_t>(s.SnValue >> (8 * i)));
            views.EEPDataView.RefreshImageRows(s.EEPImage, place.index[i] / 16, 1);
        }
        return;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        s.MainImage.set(place.index[i], static_cast<uint8_t>(s.SnValue >> (8 * i)));
        views.HexViewer.RefreshImageRows(s.MainImage, place.index[i] / 16, 1);
    }
    // The sums of the shown range, kept together as everywhere else.
    const uint32_t lo = s.ImageStart - s.ImageBase, hi = s.ImageEnd - s.ImageBase;
    s.MainSum32 = ByteSum32(s.MainImage, lo, hi);
    s.MainSum = static_cast<uint16_t>(s.MainSum32);
    s.MainCrc = ImageCrc16(s.MainImage, lo, hi);
    UpdateHexViewRows(s, v, place.index[0] & ~0xFu);
    v.AddInfoLine(Format(EditionText(TextId::SnMainChecksum, s.AppEdition), s.MainSum));
    views.StatusBarX[1] = Format(EditionText(TextId::SnChipChecksum, s.AppEdition), s.MainSum);
}

void CheckBoxSNClick(IFormControls& ui) {
    const bool on = ui.Checked("CheckBoxSN");
    for (const char* name :
         {"AddrEdit", "SNEdit", "GainEdit", "ChkBoxEndian", "ChkBoxSNDP", "ChkBoxSNEP"})
        ui.SetEnabled(name, on);
}

void ChkBoxSNEPClick(IFormControls& ui) {
    if (ui.Checked("ChkBoxSNEP")) ui.SetChecked("EnWrtEep", true);
}

void ChkBoxSNDPClick(IFormControls& ui) {
    ui.SetText("SNEdit", SerialNumberText(ReadSnValue(ui), ui.Checked("ChkBoxSNDP")));
}

char32_t SNEditKeyPress(char32_t key) {
    return NumberKey(key);
}

char32_t EditKey1KeyPress(char32_t key) {
    return NumberKey(key);
}

bool NextHexToken(std::string_view text, size_t& pos, std::string_view& token) {
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const size_t from = pos;
    while (pos < text.size() && text[pos] != ' ')
        ++pos;
    token = text.substr(from, pos - from);
    return !token.empty();
}

FixedData ParseFixedData(std::string_view text) {
    FixedData out;
    size_t pos = 0;
    std::string_view token;
    while (out.bytes.size() < kFixedDataMax && NextHexToken(text, pos, token)) {
        uint8_t b = 0;
        bool ok = token.size() <= 2;
        for (const char c : token) {
            ok = ok && IsHexDigit(static_cast<unsigned char>(c));
            b = static_cast<uint8_t>(b << 4 | (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10));
        }
        if (!ok) return {{}, std::string(token)};
        out.bytes.push_back(b);
    }
    return out;
}

std::string BadFixedDataText(Edition ed, const std::string& token) {
    return Format(EditionText(TextId::BadFixedData, ed), token);
}

std::optional<std::string> FixedDataOutsideChip(const State& s, bool eep, int64_t addr,
                                                size_t count, Edition ed) {
    if (count == 0) return std::nullopt;
    const ChipImageRange r = ChipMemoryRange(s, eep);
    const uint8_t fam = s.ChipFamily;
    const int64_t start = eep ? addr : 2 * addr;
    int64_t first = start, last = start + static_cast<int64_t>(count) - 1;
    if (!eep && IsPic1x(fam)) {
        last = start + 2 * (static_cast<int64_t>(count) - 1);
    } else if (!eep && start >= 0) {
        first = static_cast<int64_t>(ProgramByteIndex(fam, static_cast<uint64_t>(start), 0));
        last = static_cast<int64_t>(ProgramByteIndex(fam, static_cast<uint64_t>(start), count - 1));
    }
    if (first >= 0 && r.Holds(static_cast<uint64_t>(first), static_cast<uint64_t>(last)))
        return std::nullopt;
    return OutsideChipText(ed, TextId::FixedDataWhat, static_cast<uint32_t>(first),
                           static_cast<uint32_t>(last), r);
}

void StoreFixedDataFlash(State& s, int32_t wordAddr, std::span<const uint8_t> data) {
    const uint32_t base = 2 * static_cast<uint32_t>(wordAddr);
    const uint8_t fam = s.ChipFamily;
    for (uint32_t i = 0; i < data.size(); ++i) {
        const uint64_t at = IsPic1x(fam) ? base + 2 * i : ProgramByteIndex(fam, base, i);
        s.MainImage.set(at & 0xFFFFF, data[i]);
    }
}

void StoreFixedDataEep(State& s, int32_t addr, std::span<const uint8_t> data) {
    const uint32_t base = static_cast<uint16_t>(addr);
    for (uint32_t i = 0; i < data.size(); ++i)
        s.EEPImage.set(base + i, data[i]);
}

void RefreshAfterFixedData(State& s, IAppView& v) {
    if (s.SnFormShown) {
        ShowEEPChecksums(s, v);
        ShowEEPView(s, v);
    } else {
        ShowImageChecksums(s, v, s.ImageStart, s.ImageEnd);
        UpdateHexView(s, v, s.ImageStart, s.ImageEnd);
    }
}

}  // namespace kalmen
