// What the unit knows of each chip family: the size of its memories, where it keeps its
// configuration, how it answers a configuration read and where a serial number goes. One row per
// family code or range of codes; the narrowest row that holds a code speaks for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kalmen::unitsim {

// The width of a program word, which an erased word shows.
enum class ProgramWord : uint8_t {
    MidRange,  // 14 bits; a chip of calibration mode 4 has baseline words after all
    Baseline,  // 12 bits
    Wide,      // 16 bits and more
};

// What the parameter block's flash size counts.
enum class FlashCount : uint8_t {
    Words,  // K words of two image bytes, plus 256-word pages in the flashSize256 byte
    Bytes,  // K bytes; the flashSize256 byte is not used
};

// What bytes 8 and 9 of the parameter block carry.
enum class ParamBytes89 : uint8_t {
    LatchAndCalMode,  // latch size, calibration-word mode
    RowSize,          // the flash row size, low byte first
};

// What makes up the configuration, as a configuration write carries it and a stand-alone run
// applies it.
enum class CfgStore : uint8_t {
    Words,       // the words of the parameter block, the ID bytes of its identity field
    WordsIds16,  // the words, and the write's 16 ID bytes when it carries them
    WordsExt,    // the words, and words 8..11 from the identity field; no ID bytes
    IdsAndArea,  // 32 ID bytes and the raw configuration area; no words
    Area,        // the raw configuration area only
};

// Where the configuration words lie in program flash for a chip that keeps them there.
enum class CfgFlashPlace : uint8_t {
    None,         // the family keeps them elsewhere
    Tail,         // word k at the flash end less `back`, plus `step` * k
    TailPairs,    // two words per 24-bit register, the registers down from the flash end less
                  // `back`, `step` apart: word 2r its low 16 bits, word 2r + 1 its upper byte
    LastRowPage,  // in the page of the last 256-word row: word 0 at its start, word k (k >= 1)
                  // 32 + 8 * (k - 1) bytes on
    LastPage,     // the same layout in the last 256 bytes of flash
};

struct CfgInFlash {
    CfgFlashPlace place = CfgFlashPlace::None;
    uint8_t back = 0;
    uint8_t step = 0;
    uint8_t count = 0;  // words the family has a place for
};

// Where a configuration-read reply puts what the chip holds, as offsets from the start of the
// packet; 0 where the family's reply does not carry the item. The rest of the reply reads erased.
struct CfgReply {
    uint16_t idsAt = 0;
    uint8_t idCount = 0;
    uint16_t deviceIdAt = 0;
    uint16_t zeroAt = 0;  // a word that always reads 0
    uint16_t areaAt = 0;
    uint16_t areaCount = 0;
    uint16_t wordsAt = 0;  // words 0 .. headWords - 1, two bytes apart
    uint8_t headWords = 0;
    uint16_t restAt = 0;  // words headWords .. wordCount - 1, restStride bytes apart
    uint8_t restStride = 0;
    uint8_t wordCount = 0;
    uint16_t fbootAt = 0;  // the boot-segment register

    size_t WordAt(int k) const {
        return k < headWords ? wordsAt + 2 * static_cast<size_t>(k)
                             : restAt + size_t{restStride} * static_cast<size_t>(k - headWords);
    }
};

// How the blank check answers.
enum class BlankReply : uint8_t {
    Detailed,  // program and EEP results, the IDs, device ID and first two words
    Status,    // one status byte for the whole chip
};

// Where a stand-alone run may put the serial number in EEP data (serial mode 31).
enum class SerialEep : uint8_t {
    Always,
    WhenEep,  // only for chips with EEP data
    Never,
};

// How the serial number's bytes lie in program flash.
enum class SerialFlash : uint8_t {
    WordLowBytes,  // the low byte of consecutive words
    SkipPhantom,   // consecutive stored bytes, passing over each instruction's phantom fourth byte
    Bytes,         // consecutive bytes
};

struct FamilyLayout {
    uint8_t first = 0;  // the family codes the row speaks for
    uint8_t last = 0;
    ProgramWord word = ProgramWord::Wide;
    bool calibration = false;  // a chip of calibration mode 1 or 4 keeps a calibration word
    FlashCount flash = FlashCount::Words;
    ParamBytes89 bytes89 = ParamBytes89::LatchAndCalMode;
    bool aux = false;   // an auxiliary flash
    bool boot = false;  // a boot flash, sized by the parameter block
    CfgStore store = CfgStore::Words;
    CfgInFlash cfgFlash{};
    CfgReply reply{};
    std::optional<CfgReply> replyExtMap{};  // the reply of a chip with the extended map
    BlankReply blank = BlankReply::Status;
    uint8_t eepReadStride = 1;  // reply bytes per EEP byte
    SerialEep serialEep = SerialEep::Never;
    SerialFlash serialFlash = SerialFlash::Bytes;
};

// The row that speaks for `family`.
const FamilyLayout& FamilyLayoutOf(uint8_t family);

// Every row of the table.
std::span<const FamilyLayout> FamilyLayouts();

}  // namespace kalmen::unitsim
