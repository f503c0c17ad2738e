// The shared bit-field routine, value not masked.
#include <gtest/gtest.h>

#include "configdlg/ConfigComnRT.h"

namespace kalmen::cfgdlg {
namespace {

TEST(SetBitField, ReplacesTheFieldAndCarriesAWiderValue) {
    struct Case {
        uint16_t word;
        int value;
        uint8_t width, shift;
        uint16_t expected;
    };
    const Case cases[] = {
        {0x3FFF, 2, 2, 3, 0x3FF7},  {0x0000, 1, 1, 15, 0x8000}, {0xFFFF, 3, 2, 0, 0xFFFF},
        {0xFFFF, 0, 4, 4, 0xFF0F},  {0x0000, 4, 2, 4, 0x0040},  // 4 does not fit two bits
        {0xFFFF, 1, 1, 15, 0xFFFF}, {0x8000, 1, 1, 15, 0x8000}, {0x1234, 0x1F, 5, 11, 0xFA34},
    };
    for (const Case& c : cases) {
        uint16_t w = c.word;
        SetBitField(w, c.value, c.width, c.shift);
        EXPECT_EQ(w, c.expected) << std::hex << c.word << " " << c.value << " " << int{c.width}
                                 << " " << int{c.shift};
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg
