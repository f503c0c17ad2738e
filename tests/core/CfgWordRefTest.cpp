// Configuration words reached by reference: the banks, the crossed extension masks, CfgArea
// bytes with their masks and little-endian 32-bit CfgArea words.
#include <gtest/gtest.h>

#include "core/CfgWordRef.h"

namespace kalmen {
namespace {

TEST(CfgWordRef, ExtensionWordsTakeTheCrossedMask) {
    State s;
    s.CfgMaskExt = {0x1111, 0x2222, 0x3333, 0x4444};
    const uint32_t expected[] = {0x2222, 0x1111, 0x4444, 0x3333};
    for (uint8_t i = 0; i < 4; ++i) {
        EXPECT_EQ(CfgMaskRead(s, CfgExt(i)), expected[i]) << int{i};
        CfgMaskWrite(s, CfgExt(i), 0xA000u + i);
        EXPECT_EQ(s.CfgMaskExt[CfgMaskExtIndex(i)], 0xA000u + i);
    }
    s.CfgMaskExt2 = {1, 2, 3, 4};
    EXPECT_EQ(CfgMaskRead(s, CfgExt2(2)), 3u);
    s.CfgMask[5] = 0x0F0F;
    EXPECT_EQ(CfgMaskRead(s, CfgWord(5)), 0x0F0Fu);
}

TEST(CfgWordRef, AreaBytesHaveTheirMasksEightyFurtherOn) {
    State s;
    s.CfgArea[3] = 0x5A;
    s.CfgArea[4] = 0x77;
    s.CfgArea[83] = 0x0F;
    EXPECT_EQ(CfgRead(s, CfgAreaByte(3)), 0x5Au);
    EXPECT_EQ(CfgMaskRead(s, CfgAreaByte(3)), 0x0Fu);
    CfgWrite(s, CfgAreaByte(3), 0x1A5);  // cut to the byte
    EXPECT_EQ(s.CfgArea[3], 0xA5);
    EXPECT_EQ(s.CfgArea[4], 0x77);
    CfgMaskWrite(s, CfgAreaByte(200), 0x33);  // 200 + 80 runs round in the 256 bytes
    EXPECT_EQ(s.CfgArea[24], 0x33);
    EXPECT_EQ(CfgBits(CfgAreaByte(0)), 8u);
}

TEST(CfgWordRef, AreaWordsAreLittleEndianAndRunRound) {
    State s;
    CfgWrite(s, CfgAreaWord32(0xF0), 0x12345678);
    EXPECT_EQ(s.CfgArea[0xF0], 0x78);
    EXPECT_EQ(s.CfgArea[0xF3], 0x12);
    EXPECT_EQ(CfgRead(s, CfgAreaWord32(0xF0)), 0x12345678u);
    CfgWrite(s, CfgAreaWord32(0xFE), 0xAABBCCDD);
    EXPECT_EQ(s.CfgArea[0xFE], 0xDD);
    EXPECT_EQ(s.CfgArea[0xFF], 0xCC);
    EXPECT_EQ(s.CfgArea[0x00], 0xBB);
    EXPECT_EQ(s.CfgArea[0x01], 0xAA);
    EXPECT_EQ(CfgRead(s, CfgAreaWord32(0xFE)), 0xAABBCCDDu);
    EXPECT_EQ(CfgMaskRead(s, CfgAreaWord32(0)), 0xFFFFFFFFu);
}

TEST(CfgWordRef, WordsAreCutToSixteenBitsAndOnlyRealSlotsAreValid) {
    State s;
    CfgWrite(s, CfgWord(7), 0x12345);
    EXPECT_EQ(s.CfgWords[7], 0x2345);
    CfgWrite(s, CfgExt2(3), 0xFFFF);
    EXPECT_EQ(CfgRead(s, CfgExt2(3)), 0xFFFFu);
    EXPECT_TRUE(CfgRefValid(CfgWord(7)));
    EXPECT_FALSE(CfgRefValid(CfgWord(8)));
    EXPECT_FALSE(CfgRefValid(CfgExt(4)));
    EXPECT_TRUE(CfgRefValid(CfgAreaByte(255)));
}

}  // namespace
}  // namespace kalmen
