// Serial-number placement and the per-device numbers of a gang.
#include "core/SerialNumber.h"

#include <algorithm>

#include "core/ChipFamilies.h"
#include "core/P2xxIniCfgRT.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

int SlotOf(const State& s, int n) {
    if (n < 1 || n > kDeviceCount) return -1;
    return s.Device(n).ChanSnSlot;
}

}  // namespace

uint64_t ProgramByteIndex(uint8_t family, uint64_t first, uint64_t i) {
    if (!IsPic24(family)) return first + i;
    // Three stored bytes in every four image bytes: count them, then place the count again. A
    // run starting on a phantom byte counts it as the next word's first, where it lands.
    const uint64_t ordinal = (first >> 2) * 3 + (first & 3) + i;
    return (ordinal / 3) * 4 + ordinal % 3;
}

ChipImageRange ChipMemoryRange(const State& s, bool eep) {
    ChipImageRange r;
    r.eep = eep;
    if (eep) {
        if (s.EepDataSize == 0)
            r.lo = 1;
        else
            r.hi = s.EepDataSize - 1u;
        return r;
    }
    r.lo = s.ImageStart - s.ImageBase;
    r.hi = std::min<uint64_t>(s.ImageEnd - s.ImageBase, 0xFFFFF);
    if (const auto cfg = FlashCfgFirstByte(s)) {
        r.ownFirst = std::max<uint64_t>(*cfg, r.lo);
        r.ownWhat = TextId::CfgWordsWhat;
    } else if (HasCalibrationWord(s) && r.hi >= r.lo + 1) {
        r.ownFirst = r.hi - 1;
        r.ownWhat = TextId::CalWordWhat;
    }
    return r;
}

bool HasCalibrationWord(const State& s) {
    return IsPic1x(s.ChipFamily) && (s.CalWordMode == 1 || s.CalWordMode == 4);
}

std::string OutsideChipText(Edition ed, TextId what, uint64_t first, uint64_t last,
                            const ChipImageRange& r) {
    const char* memory = r.eep ? "EEP Data" : "Main Flash";
    if (r.lo > r.hi)
        return Format(EditionText(TextId::NoChipMemory, ed), EditionText(what, ed), first, last,
                      memory);
    if (r.HasOwnWords() && first >= r.lo && last <= r.hi)
        return Format(EditionText(TextId::OnChipOwnWords, ed), EditionText(what, ed), first, last,
                      EditionText(r.ownWhat, ed), r.ownFirst, r.hi, memory, r.lo, r.DataHi());
    return Format(EditionText(TextId::OutsideChipMemory, ed), EditionText(what, ed), first, last,
                  memory, r.lo, r.DataHi());
}

std::optional<std::string> SerialNumberOutsideChip(const State& s, Edition ed) {
    const auto place = SerialNumberPlacement(s);
    if (!place) return std::nullopt;
    const ChipImageRange r = ChipMemoryRange(s, place->eep);
    // The placement wraps round; the number fits only where it needs no wrapping.
    const uint8_t fam = s.ChipFamily;
    uint64_t first = s.SnAddr, last = first + 3;
    if (!place->eep && Is8Bit(fam)) {
        last = first + 6;
    } else if (!place->eep) {
        first = ProgramByteIndex(fam, s.SnAddr, 0);
        last = ProgramByteIndex(fam, s.SnAddr, 3);
    }
    if (r.Holds(first, last)) return std::nullopt;
    return OutsideChipText(ed, TextId::SnWhat, first, last, r);
}

SnPlacement SerialNumberPlacement(const State& s, bool snInEep) {
    const uint8_t fam = s.ChipFamily;
    SnPlacement p;
    // Every family whose data EEPROM the EEP image holds takes the number there; the address
    // runs round within the part's EEPROM (256 bytes when it has none).
    p.eep = snInEep && (Is8Bit(fam) || (IsPic24(fam) && !IsPic24E(fam) && s.EepDataSize != 0));
    const uint64_t span = s.EepDataSize ? s.EepDataSize : 256;
    for (uint32_t i = 0; i < 4; ++i) {
        if (p.eep)
            p.index[i] = static_cast<uint32_t>((uint64_t{s.SnAddr} + i) % span);
        else if (Is8Bit(fam))  // the low bytes of four consecutive words
            p.index[i] = (s.SnAddr + 2 * i) & 0xFFFFF;
        else
            p.index[i] = static_cast<uint32_t>(ProgramByteIndex(fam, s.SnAddr, i) & 0xFFFFF);
    }
    return p;
}

std::optional<SnPlacement> SerialNumberPlacement(const State& s) {
    if (s.SnMode == 0) return std::nullopt;
    return SerialNumberPlacement(s, s.SnMode == 31);
}

void AssignSerialSlots(State& s, std::span<const int> devices) {
    for (DeviceRecord& d : s.Dev)
        d.ChanSnSlot = -1;
    s.SnGangBase = s.SnValue;
    s.SnGangCount = 0;
    for (int n : devices) {
        if (n < 1 || n > kDeviceCount) continue;
        s.Device(n).ChanSnSlot = static_cast<int8_t>(s.SnGangCount++);
    }
}

uint32_t DeviceSerialNumber(const State& s, int n) {
    const int slot = SlotOf(s, n);
    if (slot < 0) return s.SnValue;
    return s.SnGangBase + static_cast<uint32_t>(slot) * s.SnStep;
}

std::optional<uint16_t> DeviceSerialStep(const State& s, int n) {
    if (SlotOf(s, n) < 0 || s.SnGangCount <= 1) return s.SnStep;
    const uint32_t step = uint32_t{s.SnStep} * s.SnGangCount;
    if (step > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(step);
}

uint8_t DeviceImageByte(const State& s, int n, bool eep, uint64_t index) {
    const ImageBuf& image = eep ? s.EEPImage : s.MainImage;
    const auto place = SerialNumberPlacement(s);
    if (place && place->eep == eep && SlotOf(s, n) >= 0) {
        const uint32_t value = DeviceSerialNumber(s, n);
        for (int i = 0; i < 4; ++i)
            if (place->index[i] == index) return static_cast<uint8_t>(value >> (8 * i));
    }
    return image.get(index);
}

void OverlayDeviceSerial(const State& s, int n, bool eep, uint64_t start,
                         std::span<uint8_t> bytes) {
    const auto place = SerialNumberPlacement(s);
    if (!place || place->eep != eep || SlotOf(s, n) < 0) return;
    const uint32_t value = DeviceSerialNumber(s, n);
    for (int i = 0; i < 4; ++i) {
        const uint64_t at = place->index[i];
        if (at >= start && at - start < bytes.size())
            bytes[at - start] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void AdvanceSerialNumber(State& s, int n) {
    const int slot = SlotOf(s, n);
    if (slot < 0) {
        s.SnValue += s.SnStep;
        return;
    }
    // Distances from the gang's first number, so the comparison survives the 32-bit wrap.
    const uint32_t reached = static_cast<uint32_t>(slot + 1) * s.SnStep;
    if (reached > s.SnValue - s.SnGangBase) s.SnValue = s.SnGangBase + reached;
}

}  // namespace kalmen
