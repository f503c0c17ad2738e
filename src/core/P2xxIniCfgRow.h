// How a PIC24/dsPIC family's defaults are written as one row: the count, the class, the
// calibration mode, the masks and words, and where the words live. The default module and the
// family records that carry their defaults as a row share these.
#pragma once

#include <cstdint>

#include "core/ChipFamilies.h"
#include "core/P16xIniCfgRow.h"

namespace kalmen::famrow::pic24 {

// Count, class (`ChipOptions3`) and calibration mode, with the rest of a row; every row starts
// with the family class of the PIC24F/H and dsPIC30F/33F parts (Row) or of the PIC24E ones (RowE).
constexpr DefaultRow RowOfClass(uint8_t familyClass, int32_t count, uint8_t cls, int32_t cal,
                                Entries masks, Entries words, OptionList more) {
    return DefaultRow{}.Count(count).Masks(masks).Words(words).Cal(cal).Options(
        OptionList{Set(Opt::FamilyClass, familyClass), Set(Opt::ChipOptions3, cls)} + more);
}
constexpr DefaultRow Row(int32_t count, uint8_t cls, int32_t cal, Entries masks, Entries words,
                         OptionList more = {}) {
    return RowOfClass(FamilyClassOf(0xA0), count, cls, cal, masks, words, more);
}
constexpr DefaultRow RowE(int32_t count, uint8_t cls, int32_t cal, Entries masks, Entries words,
                          OptionList more = {}) {
    return RowOfClass(FamilyClassOf(0xE0), count, cls, cal, masks, words, more);
}

// The words live in the last flash page, or in registers of their own.
constexpr OptionList kInFlash{Or(Opt::ChipOptions, chipopt::CfgInFlash)};
constexpr OptionList kNotInFlash{Clear(Opt::ChipOptions, chipopt::CfgInFlash)};
constexpr Entries kAllFFFF = E(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);

}  // namespace kalmen::famrow::pic24
