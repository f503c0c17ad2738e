// The simulated target chip.
#include "unitsim/ChipModel.h"

#include <algorithm>

#include "unitsim/WireDefs.h"

namespace kalmen::unitsim {

namespace {
bool AllErased(std::span<const uint8_t> m) {
    return std::all_of(m.begin(), m.end(), [](uint8_t b) { return b == kErased; });
}
}  // namespace

ChipModel::ChipModel() {
    Erase();
}

bool ChipModel::Configure(const ChipParams& p) {
    Geometry g;
    g.family = p.family;
    g.type = p.type;
    g.flashSizeK = p.flashSizeK;
    g.flashSize256 = p.flashSize256;
    g.calWordMode = p.CalWordMode();
    g.bootBytes = p.BootBytes();
    g.chipId = p.chipId;
    if (configured_ && g == geo_) return false;
    geo_ = g;
    configured_ = true;
    main_.assign(p.MainBytes(), kErased);
    eep_.assign(kEepCapacity, kErased);
    aux_.assign(p.HasAux() ? kAuxBytes : 0, kErased);
    boot_.assign(g.bootBytes, kErased);
    eepKnown_ = 0;
    // A factory calibration value: RETLW 0x80 on mid-range parts, MOVLW 0x70 on baseline parts.
    calibration_ = g.calWordMode == 1 ? 0x3480 : 0x0C70;
    Erase();
    return true;
}

void ChipModel::NoteEepCount(uint32_t count) {
    eepKnown_ = std::max(eepKnown_, std::min<uint32_t>(count, kEepCapacity));
}

void ChipModel::SetCalibration(uint16_t value) {
    calibration_ = value;
    if (HasCalibration() && main_.size() >= 2) {
        main_[CalibrationOffset()] = static_cast<uint8_t>(value);
        main_[CalibrationOffset() + 1] = static_cast<uint8_t>(value >> 8);
    }
}

uint16_t ChipModel::ErasedWord() const {
    switch (FamilyLayoutOf(geo_.family).word) {
        case ProgramWord::Wide:
            return 0xFFFF;
        case ProgramWord::Baseline:
            return 0x0FFF;
        case ProgramWord::MidRange:
            return geo_.calWordMode == 4 ? 0x0FFF : 0x3FFF;
    }
    return 0xFFFF;
}

void ChipModel::Erase() {
    std::fill(main_.begin(), main_.end(), kErased);
    std::fill(eep_.begin(), eep_.end(), kErased);
    std::fill(aux_.begin(), aux_.end(), kErased);
    std::fill(boot_.begin(), boot_.end(), kErased);
    words_.fill(ErasedWord());
    ids_.fill(kErased);
    cfgArea_.fill(kErased);
    fboot_ = 0xFFFF;
    SetCalibration(calibration_);
}

void ChipModel::Write(std::vector<uint8_t>& mem, uint32_t offset, std::span<const uint8_t> data) {
    if (offset >= mem.size()) return;
    const size_t n = std::min(data.size(), mem.size() - offset);
    std::copy_n(data.begin(), n, mem.begin() + offset);
}

void ChipModel::WriteMain(uint32_t offset, std::span<const uint8_t> data) {
    Write(main_, offset, data);
    SetCalibration(calibration_);
}

void ChipModel::Read(const std::vector<uint8_t>& mem, uint32_t offset, std::span<uint8_t> out) {
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t at = size_t{offset} + i;
        out[i] = at < mem.size() ? mem[at] : kErased;
    }
}

uint16_t ChipModel::ConfigWord(const ChipParams& p, int k) const {
    if (p.CfgInFlash()) {
        if (auto at = CfgFlashOffset(p, k); at && *at + 1 < main_.size())
            return static_cast<uint16_t>(main_[*at] | (main_[*at + 1] << 8));
    }
    return (k >= 0 && k < static_cast<int>(words_.size())) ? words_[k] : ErasedWord();
}

void ChipModel::SetConfigWord(const ChipParams& p, int k, uint16_t value) {
    if (p.CfgInFlash()) {
        if (auto at = CfgFlashOffset(p, k); at && *at + 1 < main_.size()) {
            main_[*at] = static_cast<uint8_t>(value);
            main_[*at + 1] = static_cast<uint8_t>(value >> 8);
            return;
        }
    }
    if (k >= 0 && k < static_cast<int>(words_.size())) words_[k] = value;
}

bool ChipModel::MainBlank() const {
    if (!HasCalibration() || main_.size() < 2) return AllErased(main_);
    const uint32_t cal = CalibrationOffset();
    return AllErased(std::span(main_).first(cal)) && AllErased(std::span(main_).subspan(cal + 2));
}

bool ChipModel::EepBlank() const {
    return AllErased(eep_);
}

bool ChipModel::ConfigBlank() const {
    const uint16_t erased = ErasedWord();
    return std::all_of(words_.begin(), words_.end(), [&](uint16_t w) { return w == erased; }) &&
           AllErased(ids_) && AllErased(cfgArea_) && fboot_ == 0xFFFF;
}

bool ChipModel::AllBlank() const {
    return MainBlank() && EepBlank() && AllErased(aux_) && AllErased(boot_) && ConfigBlank();
}

}  // namespace kalmen::unitsim
