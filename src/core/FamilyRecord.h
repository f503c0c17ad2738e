// What a chip family is, in one record per family code: its routines of this layer by function
// pointer, the behaviours that live above this layer by enums that those layers map once. The
// records themselves are the table in FamilyTable.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/DefDIVo4In1.h"

namespace kalmen {

namespace famrow {
struct FamilyRow;
}

using FamilyRoutine = void (*)(State&);

// Where the chip set-up puts IDs, configuration and EEP data in the images.
enum class ImageMap : uint8_t {
    None,
    Pic1x,          // IDs 0x4000, configuration 0x400E, EEP 0x4200
    BaselineAtEnd,  // IDs after the last program word, configuration before them, EEP base 0x0FFF
    Pic10F32x,      // IDs 0x4000, configuration 0x400E, EEP base 0x0FFF
    BaselineEep,    // IDs 0x0880, configuration 0x1FFE, EEP 0x0800
    Baseline,       // IDs 0x0800, configuration 0x1FFE
    Baseline2K,     // IDs 0x1000, configuration 0x1FFE
    Pic1xExtended,  // IDs 0x10000, configuration 0x1000E, EEP 0x1E000
    Mcp,            // IDs 0x4000, configuration 0x400E, no EEPROM
    Pic18,          // by the Q series and the UID mode
    Pic24,
    Pic24EepAtTop,  // the EEPROM ends at 0x800000
    Pic32,
};

// The object-file reader's address map.
enum class ObjectMap : uint8_t {
    None,
    Relative,  // byte addresses are image addresses
    Pic18,     // the extended map instead in UID mode
    Pic18Ext,  // IDs 0x200000, configuration 0x300000
    Pic24,
    Pic32,
};

// How the PIC10/12/16 and PIC18 readers take the configuration words from a loaded image; the
// PIC24 and PIC32 families read theirs in their own load routine.
enum class ImageWords : uint8_t {
    Own,
    Baseline,           // word 0 at 0x1FFE, 12 bits, ORed with its mask
    BaselineFixed,      // word 0 at 0x1FFE, 12 bits, bits 4 to 11 set
    Word400E,           // the one word at 0x400E, ORed with its mask
    Five,               // five words at the configuration address as they are
    FiveUnimplemented,  // five words, the bits outside the masks set
    FourMasked,         // four words ORed with their masks
    Words,              // word 0 as it is, the further words ORed with their masks
    WordsMasked,        // every word ORed with its mask
    Pic18Masked,  // seven words at 0x30000 ANDed with their masks (six as they are in UID mode)
    Pic18MaskedByType,  // the same, bit 5 of word 1 by bit 3 of the variant code below 0x40
    Pic18Plain,         // six words at 0x30000 as they are
    Pic18FlashEnd,      // four words at the end of flash, masked, top nibble set
    Pic18FlashEndJ,     // four words at the end of flash, top nibble set, FCMEN of the J parts
};

// The configuration boxes of the chip panel that show the words (the window maps each to its
// display routine).
enum class CfgDisplay : uint8_t {
    None,
    Pic1x,  // four PIC10/12/16 boxes, or the word panel with the extended map
    Pic18,
    Pic18Area,
    Pic24,
    Pic24FJGx1,
    Pic24FJGx2,      // CW4 .. CW2
    Pic24FJGx2Four,  // CW4 .. CW1
    Pic24FJ66,
    Pic24FJGPU,
    Pic24FKA,
    DsPic30,
    Pic24HJ,
    Pic24E,
    Pic24EP81x,
    DsPic33EPGS,
    DsPic33EV,
    Pic32,
};

// The decoder of the read-configuration reply (the channels map each to its routine).
enum class ReadBack : uint8_t {
    None,
    UserIds,      // words, then the user IDs or UID bytes (PIC10/12/16, classic PIC18)
    Crc,          // UID bytes, configuration bytes and CRC values (PIC18 Q series)
    WordsCw1Cw2,  // two words shown high first
    WordsCw3,     // three words with their fixed bits
    WordsCw4,     // four words shown high first
    WordsKA,      // word 0, then seven words from offset 16
    WordsDsPic30,
    WordsAll8,  // eight words whatever the count
    Words,      // as many words as the count
    FourWords,  // four words stored by channel 1
    Fboot,
    Words10To14,
    BytesPic24E,  // byte words, then the PIC24E display
    BytesEP81x,   // byte words, then the EP81x display
    Fdevopt,
    Fdmt,
    Pic32,
};

// Which dispatch table of the configuration dialogs serves the family.
enum class CfgDialogs : uint8_t { None, Pic16, Pic18, Pic24, Pic32 };

// What the chip parameter block and the settings block carry in their eight ID bytes.
enum class IdField : uint8_t {
    UserIds,        // the four user IDs, low and high bytes
    UserIds7Bit,    // the low seven bits of each, bit 7 set, high bytes 0x3F
    IdBytes,        // the first eight ID bytes
    ExtendedWords,  // the four further configuration words
};

// How the blank check judges the configuration reply.
enum class BlankCfg : uint8_t { AlwaysBlank, Words, Baseline12 };

// When the interface level is locked at 3.3 V.
enum class LowVolt : uint8_t { ByName, Always, JSeries };

// The PIC32 programming executive the family's packets carry.
enum class Pic32Exec : uint8_t { None, MxByRow, Mk, Mm, Mz };

struct UserIdMask {
    uint16_t lo = 0x7F;
    uint16_t hi = 0x3F80;
};

// Each builder bears the name of the field it sets, which for some fields is the name of the
// field's type too: inside the record those types are written with their namespace.
struct FamilyRecord {
    uint8_t code = 0;

    // Chip set-up.
    FamilyRoutine defaults = nullptr;               // a routine with branches, or
    const famrow::FamilyRow* defaultRow = nullptr;  // one row of data
    FamilyRoutine setUpCfgArea = nullptr;           // PIC32: what CfgArea starts as
    kalmen::ImageMap imageMap = kalmen::ImageMap::None;
    bool core12 = false;  // 12-bit instruction words
    UserIdMask idMask;
    kalmen::LowVolt lowVolt = kalmen::LowVolt::ByName;
    bool uidPanel = false;       // PIC24/dsPIC: the user-ID boxes stay shown
    bool rstErsChecked = false;  // "Reset Chip After Erased" checked on selection

    // Object files and the configuration in the images.
    kalmen::ObjectMap objectMap = kalmen::ObjectMap::None;
    FamilyRoutine loadCfg = nullptr;  // after a load: configuration, IDs and EEP data
    kalmen::ImageWords imageWords = kalmen::ImageWords::Own;
    FamilyRoutine writeFlashCfg = nullptr;  // the words back into flash before sending or saving
    // Image bytes at the end of program flash that the configuration words take (their reader
    // and writer stay inside them); 0 for a family that keeps its words elsewhere.
    uint16_t cfgTailBytes = 0;
    bool keepsBootCfgPage = false;  // PIC32: the configuration page stays in BootImage

    // Display and dialogs.
    CfgDisplay display = CfgDisplay::None;     // after a load
    std::optional<CfgDisplay> afterDialog;     // after a dialog, where it is not `display`
    FamilyRoutine mergeAfterDialog = nullptr;  // after a dialog: the words into the image
    CfgDialogs dialogs = CfgDialogs::None;

    // Packets and replies.
    kalmen::ReadBack readBack = kalmen::ReadBack::None;
    kalmen::IdField idField = kalmen::IdField::UserIds;
    bool idHighNibble = false;  // the high ID bytes go out as 0x0F
    bool wideIdArea = false;    // 32 ID bytes and the whole CfgArea in the settings
    bool eepPerWord = false;    // one EEP byte in every reply word
    bool auxAsBoot = false;     // the auxiliary flash is written and verified as boot flash
    uint8_t cfgRowsAtEnd = 4;   // rows the verify leaves to the configuration write
    kalmen::BlankCfg blankCfg = kalmen::BlankCfg::AlwaysBlank;
    Pic32Exec exec = Pic32Exec::None;
    // PIC24E: the variant bits of ChipOptions4 and whether the words stay out of the flash
    // image, as the settings of an operation set them.
    uint8_t options4Variant = 1;
    bool cfgNotInFlash = false;

  private:
    // Defined ahead of the builders: clang evaluates the constant records only then.
    template <class T>
    constexpr FamilyRecord With(T FamilyRecord::*field, const T& v) const {
        FamilyRecord r = *this;
        r.*field = v;
        return r;
    }

  public:
    // Builders for the tables: a copy with one field set; a builder without a value sets a flag.
    constexpr FamilyRecord Code(uint8_t v) const { return With(&FamilyRecord::code, v); }
    constexpr FamilyRecord Defaults(FamilyRoutine v) const {
        return With(&FamilyRecord::defaults, v);
    }
    constexpr FamilyRecord DefaultRow(const famrow::FamilyRow& row) const {
        return With(&FamilyRecord::defaultRow, &row);
    }
    constexpr FamilyRecord SetUpCfgArea(FamilyRoutine v) const {
        return With(&FamilyRecord::setUpCfgArea, v);
    }
    constexpr FamilyRecord ImageMap(kalmen::ImageMap v) const {
        return With(&FamilyRecord::imageMap, v);
    }
    constexpr FamilyRecord Core12() const { return With(&FamilyRecord::core12, true); }
    constexpr FamilyRecord IdMask(uint16_t lo, uint16_t hi) const {
        return With(&FamilyRecord::idMask, UserIdMask{lo, hi});
    }
    constexpr FamilyRecord LowVolt(kalmen::LowVolt v) const {
        return With(&FamilyRecord::lowVolt, v);
    }
    constexpr FamilyRecord UidPanel() const { return With(&FamilyRecord::uidPanel, true); }
    constexpr FamilyRecord RstErsChecked() const {
        return With(&FamilyRecord::rstErsChecked, true);
    }
    constexpr FamilyRecord ObjectMap(kalmen::ObjectMap v) const {
        return With(&FamilyRecord::objectMap, v);
    }
    constexpr FamilyRecord LoadCfg(FamilyRoutine v) const {
        return With(&FamilyRecord::loadCfg, v);
    }
    constexpr FamilyRecord ImageWords(kalmen::ImageWords v) const {
        return With(&FamilyRecord::imageWords, v);
    }
    constexpr FamilyRecord WriteFlashCfg(FamilyRoutine v) const {
        return With(&FamilyRecord::writeFlashCfg, v);
    }
    constexpr FamilyRecord CfgTailBytes(uint16_t v) const {
        return With(&FamilyRecord::cfgTailBytes, v);
    }
    constexpr FamilyRecord KeepsBootCfgPage() const {
        return With(&FamilyRecord::keepsBootCfgPage, true);
    }
    constexpr FamilyRecord Display(CfgDisplay v) const { return With(&FamilyRecord::display, v); }
    constexpr FamilyRecord AfterDialog(CfgDisplay v) const {
        return With(&FamilyRecord::afterDialog, std::optional<CfgDisplay>(v));
    }
    constexpr FamilyRecord MergeAfterDialog(FamilyRoutine v) const {
        return With(&FamilyRecord::mergeAfterDialog, v);
    }
    constexpr FamilyRecord Dialogs(CfgDialogs v) const { return With(&FamilyRecord::dialogs, v); }
    constexpr FamilyRecord ReadBack(kalmen::ReadBack v) const {
        return With(&FamilyRecord::readBack, v);
    }
    constexpr FamilyRecord IdField(kalmen::IdField v) const {
        return With(&FamilyRecord::idField, v);
    }
    constexpr FamilyRecord IdHighNibble() const { return With(&FamilyRecord::idHighNibble, true); }
    constexpr FamilyRecord WideIdArea() const { return With(&FamilyRecord::wideIdArea, true); }
    constexpr FamilyRecord EepPerWord() const { return With(&FamilyRecord::eepPerWord, true); }
    constexpr FamilyRecord AuxAsBoot() const { return With(&FamilyRecord::auxAsBoot, true); }
    constexpr FamilyRecord CfgRowsAtEnd(uint8_t v) const {
        return With(&FamilyRecord::cfgRowsAtEnd, v);
    }
    constexpr FamilyRecord BlankCfg(kalmen::BlankCfg v) const {
        return With(&FamilyRecord::blankCfg, v);
    }
    constexpr FamilyRecord Exec(Pic32Exec v) const { return With(&FamilyRecord::exec, v); }
    constexpr FamilyRecord Options4Variant(uint8_t v) const {
        return With(&FamilyRecord::options4Variant, v);
    }
    constexpr FamilyRecord CfgNotInFlash() const {
        return With(&FamilyRecord::cfgNotInFlash, true);
    }

    // The display after a dialog.
    constexpr CfgDisplay DisplayAfterDialog() const { return afterDialog.value_or(display); }
};

// The record of a family code: its own, or the record of its range for a code without one.
// With the variant code, the record of the family's parts of that variant where they differ.
const FamilyRecord& FamilyOf(uint8_t family, uint8_t type = 0);
// Whether `f` is a family's own record (or one of its variants'), not that of a range.
bool IsOwnRecord(const FamilyRecord& f);
inline const FamilyRecord& FamilyOf(const State& s) {
    return FamilyOf(s.ChipFamily, s.ChipType);
}

// Every family's own record, by code.
std::span<const FamilyRecord> FamilyRecords();

// The family's default words, masks and options; nothing for a family without defaults.
void ApplyFamilyDefaults(State& s);
bool HasFamilyDefaults(const FamilyRecord& f);

}  // namespace kalmen
