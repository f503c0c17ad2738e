// The target chip in a unit's socket: program flash, EEP data, auxiliary or boot flash,
// configuration words, ID bytes and raw configuration area, sized from the chip parameter block.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "unitsim/ChipParams.h"

namespace kalmen::unitsim {

class ChipModel {
  public:
    // What makes one chip differ from another; a command for another geometry means another
    // chip was put in the socket, which starts erased.
    struct Geometry {
        uint8_t family = 0;
        uint8_t type = 0;
        uint16_t flashSizeK = 0;
        uint8_t flashSize256 = 0;
        uint8_t calWordMode = 0;
        uint32_t bootBytes = 0;
        uint16_t chipId = 0;
        bool operator==(const Geometry&) const = default;
    };

    ChipModel();

    // Sizes the chip for `p`. Returns true when it became a new (erased) chip.
    bool Configure(const ChipParams& p);
    bool Configured() const { return configured_; }
    const Geometry& geometry() const { return geo_; }

    // Memories in the host's image layout (main flash: image byte k is chip byte k).
    std::vector<uint8_t>& Main() { return main_; }
    const std::vector<uint8_t>& Main() const { return main_; }
    std::vector<uint8_t>& Eep() { return eep_; }
    const std::vector<uint8_t>& Eep() const { return eep_; }
    std::vector<uint8_t>& Aux() { return aux_; }
    const std::vector<uint8_t>& Aux() const { return aux_; }
    std::vector<uint8_t>& Boot() { return boot_; }
    const std::vector<uint8_t>& Boot() const { return boot_; }

    // Configuration registers for chips that do not keep their words in flash; index 8..11
    // holds the extension words that travel in the identity field (CfgStore::WordsExt).
    std::array<uint16_t, 16>& Words() { return words_; }
    const std::array<uint16_t, 16>& Words() const { return words_; }
    // ID bytes: PIC10/12/16 ID words as low/high pairs, PIC18 user-ID bytes (up to 32).
    std::array<uint8_t, 32>& Ids() { return ids_; }
    const std::array<uint8_t, 32>& Ids() const { return ids_; }
    // Raw configuration memory by the low byte of its address (PIC18 Q-series, PIC32).
    std::array<uint8_t, kCfgAreaBytes>& CfgArea() { return cfgArea_; }
    const std::array<uint8_t, kCfgAreaBytes>& CfgArea() const { return cfgArea_; }
    uint16_t Fboot() const { return fboot_; }
    uint16_t DeviceId() const { return geo_.chipId; }
    // EEP bytes the host has named so far (the EEP size as far as the unit knows it).
    uint32_t EepKnown() const { return eepKnown_; }
    void NoteEepCount(uint32_t count);

    // The oscillator calibration word that chips of a family with one and a calibration mode of
    // 1 or 4 keep in their last program word; erase and programming leave it alone. The PIC18
    // families that carry mode 1 have none.
    bool HasCalibration() const {
        return FamilyLayoutOf(geo_.family).calibration &&
               (geo_.calWordMode == 1 || geo_.calWordMode == 4);
    }
    uint32_t CalibrationOffset() const { return static_cast<uint32_t>(main_.size()) - 2; }
    uint16_t Calibration() const { return calibration_; }
    void SetCalibration(uint16_t value);

    uint16_t ErasedWord() const;
    void Erase();

    // Writes bytes at `offset` of the memory; bytes beyond its size are dropped.
    void WriteMain(uint32_t offset, std::span<const uint8_t> data);
    static void Write(std::vector<uint8_t>& mem, uint32_t offset, std::span<const uint8_t> data);
    // Reads `out.size()` bytes from `offset`; beyond the memory the erased value.
    static void Read(const std::vector<uint8_t>& mem, uint32_t offset, std::span<uint8_t> out);

    // Configuration word k as the chip reads it: from flash when `p` says the words live
    // there and the family has a place for word k, else from the registers.
    uint16_t ConfigWord(const ChipParams& p, int k) const;
    void SetConfigWord(const ChipParams& p, int k, uint16_t value);

    bool MainBlank() const;
    bool EepBlank() const;
    bool ConfigBlank() const;  // registers, ID bytes and configuration area
    bool AllBlank() const;

  private:
    Geometry geo_;
    bool configured_ = false;
    std::vector<uint8_t> main_, eep_, aux_, boot_;
    std::array<uint16_t, 16> words_{};
    std::array<uint8_t, 32> ids_{};
    std::array<uint8_t, kCfgAreaBytes> cfgArea_{};
    uint16_t fboot_ = 0xFFFF;
    uint16_t calibration_ = 0;
    uint32_t eepKnown_ = 0;
};

}  // namespace kalmen::unitsim
