// Reset of the chip and run-time values.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/HdlChipSetRT.h"

namespace kalmen {
namespace {

TEST(InitChipDefaults, ResetValues) {
    State s;
    s.ChipFamily = 0x82;
    s.ChipSelected = 1;
    s.DataLoaded = 1;
    s.CfgMask[0] = 0x1234;  // left untouched
    s.IdBytes[8] = 0x55;    // only entries 0..7 are reset
    for (int n = 1; n <= 4; ++n) {
        s.Device(n).ChanOkCount = n;
        s.Device(n).ChanNgCount = 10 + n;
    }
    s.TotalNg = 9;
    SeededRandom rng(1);
    InitChipDefaults(s, rng);

    EXPECT_EQ(s.ChipFamily, 0);
    EXPECT_EQ(s.ChipSelected, 0);
    EXPECT_EQ(s.DataLoaded, 0);
    EXPECT_EQ(s.CfgWordCount, 2);
    EXPECT_EQ(s.CfgWords,
              (std::array<uint16_t, 8>{0x3FFF, 0x3FFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(s.CfgWordsExt, (std::array<uint16_t, 4>{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(s.CfgMask[0], 0x1234);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.IdBytes[i], 0x0F);
    EXPECT_EQ(s.IdBytes[8], 0x55);
    EXPECT_EQ(s.Pic24CfgPageAddr, 0xFFFFu);
    EXPECT_EQ(s.EepBaseAddr, 0x4200u);
    EXPECT_EQ(s.IdImageAddr, 0x2000u);
    EXPECT_EQ(s.CfgImageAddr, 0x2007u);
    EXPECT_EQ(s.SnAddr, 0xFFFu);
    EXPECT_EQ(s.FlashSizeK, 16);
    EXPECT_EQ(s.ChipOptions, 1);
    EXPECT_EQ(s.ChipOptions4, 8);
    EXPECT_EQ(s.ChipParamA, 0xA8);
    EXPECT_EQ(s.ChipParamB, 0xA6);
    EXPECT_EQ(s.LatchSize, 4);
    EXPECT_EQ(s.ChipInTime, 16);
    EXPECT_EQ(s.PowerUpTime, 5);
    EXPECT_EQ(s.UserId, (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(s.UserIdHi, (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
    for (const DeviceRecord& d : s.Dev) {
        EXPECT_EQ(d.ChanOkCount, 0);
        EXPECT_EQ(d.ChanNgCount, 0);
    }
    EXPECT_EQ(s.TotalNg, 0);
}

TEST(InitChipDefaults, CfgAreaIsRandomBelow255AndChangesBetweenResets) {
    State s;
    SeededRandom rng(42);
    InitChipDefaults(s, rng);
    const auto first = s.CfgArea;
    EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](uint8_t b) { return b == 0xFF; }));
    InitChipDefaults(s, rng);
    EXPECT_NE(first, s.CfgArea);
}

TEST(ImageBuf, OutsideReadsErasedAndWritesAreDropped) {
    State s;
    ImageBuf& img = s.BootImage;
    img.fillAll(0);
    const uint64_t end = img.size();
    EXPECT_EQ(img.get(end), 0xFF);
    EXPECT_EQ(img.get16(end - 1), 0xFF00);  // last byte inside (0), the next outside (0xFF)
    img.set(end, 0x12);
    img.set16(end - 1, 0xABCD);
    EXPECT_EQ(img.get(end - 1), 0xCD);
    img.fill(end - 2, 100, 0x77);
    EXPECT_EQ(img.get(end - 3), 0);
    EXPECT_EQ(img.get(end - 2), 0x77);
    uint8_t out[4];
    img.read(end - 2, out, 4);
    EXPECT_EQ(out[0], 0x77);
    EXPECT_EQ(out[2], 0xFF);
    const uint8_t src[3] = {1, 2, 3};
    img.write(end - 1, src, 3);
    EXPECT_EQ(img.get(end - 1), 1);
    img.write(~0ull, src, 3);  // far outside: nothing happens
    img.read(0, nullptr, 0);   // an empty vector's data(): nothing copied, nothing touched
    img.write(0, nullptr, 0);
    img.set(0, 0x42);
    EXPECT_EQ(img.get16(~0ull), 0xFFFF);  // the byte after the last address is not address 0
    img.set16(~0ull, 0x1234);
    EXPECT_EQ(img.get(0), 0x42);
}

}  // namespace
}  // namespace kalmen
