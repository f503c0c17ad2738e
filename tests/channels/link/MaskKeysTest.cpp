// Mask keys of the settings packet.
#include "channels/link/MaskKeys.h"

#include <gtest/gtest.h>

namespace kalmen {
namespace {

TEST(MaskKeys, ParseAndFallBack) {
    const MaskKeys d;
    struct Case {
        const char* text;
        uint8_t k0, k1;
    } const cases[] = {
        {"5A,C3", 0x5A, 0xC3}, {"0x01, 0xff", 0x01, 0xFF}, {"", d.k0, d.k1},
        {"5A", d.k0, d.k1},    {"5A,G1", d.k0, d.k1},      {"123,1", d.k0, d.k1},
    };
    for (const Case& c : cases) {
        const MaskKeys k = ParseMaskKeys(c.text);
        EXPECT_EQ(k.k0, c.k0) << c.text;
        EXPECT_EQ(k.k1, c.k1) << c.text;
    }
}

TEST(MaskKeys, MaskBytesAlwaysHaveBit7) {
    const MaskKeys k{0x00, 0x00};
    for (uint32_t p = 0; p < 0x10000; p += 7) {
        EXPECT_TRUE(MaskByte0(static_cast<uint16_t>(p), k) & 0x80);
        EXPECT_TRUE(MaskByte1(static_cast<uint16_t>(p), k) & 0x80);
    }
    EXPECT_EQ(MaskByte0(0x1234, MaskKeys{0x0F, 0xF0}), (0x34 ^ 0x0F) | 0x80);
    EXPECT_EQ(MaskByte1(0x1234, MaskKeys{0x0F, 0xF0}), (0x12 ^ 0xF0) | 0x80);
}

}  // namespace
}  // namespace kalmen
