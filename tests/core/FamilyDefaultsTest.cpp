// Every family code of the catalogue below the PIC32 range has its default routine.
#include <gtest/gtest.h>

#include "core/FamilyDefaults.h"

namespace kalmen {
namespace {

TEST(FamilyDefaults, EveryCatalogueFamilyHasARoutine) {
    const uint8_t catalogueFamilies[] = {
        0,   16,  22,  24,  26,  28,  29,  32,  35,  37,  48,  51,  52,  53,
        56,  58,  64,  65,  67,  80,  81,  82,  125, 128, 129, 130, 131, 132,
        133, 134, 135, 136, 137, 138, 139, 140, 141, 144, 160, 161, 163, 164,
        165, 166, 167, 168, 172, 176, 192, 208, 224, 225, 226, 228, 232,
    };
    for (const uint8_t f : catalogueFamilies)
        EXPECT_NE(FindFamilyDefault(f), nullptr) << int{f};
}

TEST(FamilyDefaults, OtherCodesHaveNone) {
    for (const uint8_t f : std::initializer_list<uint8_t>{0x01, 0x11, 0x8E, 0x91, 0xA2, 0xE3, 0xF0,
                                                          0xF1, 0xF2, 0xF4, 0xFF})
        EXPECT_EQ(FindFamilyDefault(f), nullptr) << int{f};
    // Families 0x16 and 0x18 share one routine.
    EXPECT_EQ(FindFamilyDefault(0x16), FindFamilyDefault(0x18));
}

}  // namespace
}  // namespace kalmen
