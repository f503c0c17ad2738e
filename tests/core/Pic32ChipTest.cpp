// PIC32 selection by name, family defaults and the packing before an operation.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ChipFamilies.h"
#include "core/HdlChipSetRT.h"
#include "core/HdlPIC32xxChipS.h"

namespace kalmen {
namespace {

struct SelCase {
    const char* name;
    void (*select)(State&, const std::string&);
    void (*defaults)(State&);
    uint8_t family;
    uint16_t row, page, flashK, eep;
    uint8_t opt3;  // ChipOptions3 starting from 0
    uint8_t words;
    uint32_t cfgBase;
    uint32_t bootLen0;
    uint8_t regions;
};

TEST(Pic32, SelectionAndDefaultsFromTheName) {
    const SelCase cases[] = {
        {"PIC32MX110F016B", SelectPic32MX, SetPic32MXDefaultCfg, 0xF2, 32, 256, 16, 0, 0x20, 4,
         0x1FC00BF0, 0xBF0, 1},
        {"PIC32MX795F512L", SelectPic32MX, SetPic32MXDefaultCfg, 0xF2, 128, 1024, 512, 0, 0x20, 4,
         0x1FC02FF0, 0x2FF0, 1},
        {"PIC32MX340F512H", SelectPic32MX, SetPic32MXDefaultCfg, 0xF2, 128, 1024, 512, 0, 0x20, 4,
         0x1FC02FF0, 0x2FF0, 1},
        {"PIC32MM0064GPL028", SelectPic32MM, SetPic32MMDefaultCfg, 0xF1, 64, 512, 64, 0, 0x40, 10,
         0x1FC017C0, 0, 0},
        {"PIC32MK1024GPD064", SelectPic32MK, SetPic32MKDefaultCfg, 0xF0, 128, 1024, 1024, 4096,
         0x03, 4, 0x1FC43FC0, 0x5000, 2},
        {"PIC32MK0512MCF064", SelectPic32MK, SetPic32MKDefaultCfg, 0xF0, 128, 1024, 512, 4096, 0x03,
         4, 0x1FC43FC0, 0x5000, 2},
        {"PIC32MK1024MCM100", SelectPic32MK, SetPic32MKDefaultCfg, 0xF0, 128, 1024, 1024, 4096,
         0x43, 5, 0x1FC43FBC, 0x5000, 2},
        {"PIC32MZ2048EFH144", SelectPic32MZ, SetPic32MZDefaultCfg, 0xF4, 512, 4096, 2048, 0, 0x43,
         8, 0x1FC0FFC0, 0x14000, 2},
        {"PIC32MZ2064DAH176", SelectPic32MZ, SetPic32MZDefaultCfg, 0xF4, 512, 4096, 2064, 0, 0x43,
         5, 0x1FC0FFBC, 0, 0},
    };
    for (const SelCase& c : cases) {
        SCOPED_TRACE(c.name);
        State s;
        s.ChipID = 0;
        s.ChipType = 7;
        c.select(s, c.name);
        EXPECT_EQ(s.ChipName, c.name);
        EXPECT_EQ(s.ChipFamily, c.family);
        EXPECT_EQ(s.ChipType, 0);
        EXPECT_EQ(s.RowWords, c.row);
        EXPECT_EQ(s.PageWords, c.page);
        EXPECT_EQ(s.FlashSizeK, c.flashK);
        EXPECT_EQ(s.EepDataSize, c.eep);
        EXPECT_EQ(s.ChipOptions3, c.opt3);
        EXPECT_EQ(s.ChipID, 0);
        c.defaults(s);
        EXPECT_EQ(s.CfgWordCount, c.words);
        EXPECT_EQ(s.CfgBaseAddr, c.cfgBase);
        EXPECT_EQ(s.Pic32BootLen[0], c.bootLen0);
        EXPECT_EQ(s.Pic32BootRegions, c.regions);
    }
}

TEST(Pic32, MxCfgAreaAndMzBootRegions) {
    State s;
    SelectPic32MX(s, "PIC32MX110F016B");
    SetPic32MXDefaultCfg(s);
    InitCfgAreaPic32MX(s);
    EXPECT_EQ(s.CfgArea[255], 0x7F);
    EXPECT_EQ(std::count(s.CfgArea.begin(), s.CfgArea.end(), 0xFF), 255);

    SelectPic32MZ(s, "PIC32MZ2048EFH144");
    SetPic32MZDefaultCfg(s);
    EXPECT_EQ(s.Pic32BootBase[0], 0x1FC40000u);
    EXPECT_EQ(s.Pic32BootBase[1], 0x1FC60000u);
    EXPECT_EQ(s.Pic32BootLen[1], 0x14000u);
    ClearCfgArea(s);
    EXPECT_EQ(std::count(s.CfgArea.begin(), s.CfgArea.end(), 0xFF), 256);
}

// The bytes sent for a part must not depend on the part chosen before it.
TEST(Pic32, ParametersDoNotCarryOverFromThePreviousPart) {
    auto pick = [](State& s, const char* name) {
        if (std::string(name).starts_with("PIC32MK")) {
            SelectPic32MK(s, name);
            SetPic32MKDefaultCfg(s);
        } else if (std::string(name).starts_with("PIC32MM")) {
            SelectPic32MM(s, name);
            SetPic32MMDefaultCfg(s);
        } else if (std::string(name).starts_with("PIC32MZ")) {
            SelectPic32MZ(s, name);
            SetPic32MZDefaultCfg(s);
        } else {
            SelectPic32MX(s, name);
            SetPic32MXDefaultCfg(s);
        }
        Pic32CfgToWords(s);
    };
    for (const char* target : {"PIC32MM0064GPL028", "PIC32MX795F512L", "PIC32MZ2048EFH144"}) {
        State fresh, after;
        SeededRandom r1(1), r2(1);
        InitChipDefaults(fresh, r1);
        InitChipDefaults(after, r2);
        pick(after, "PIC32MK1024MCM100");  // sets every PIC32 parameter to non-zero values
        pick(fresh, target);
        pick(after, target);
        SCOPED_TRACE(target);
        EXPECT_EQ(fresh.Pic32CfgAddrs, after.Pic32CfgAddrs);
        EXPECT_EQ(fresh.ChipParamA, after.ChipParamA);
        EXPECT_EQ(fresh.ChipParamB, after.ChipParamB);
        EXPECT_EQ(fresh.CfgWords, after.CfgWords);
    }
}

TEST(Pic32, CfgToWordsPacksAddressesAndSizes) {
    State s;
    SelectPic32MZ(s, "PIC32MZ2048EFH144");
    SetPic32MZDefaultCfg(s);
    s.BootFlashSize = 0x28000;
    s.BootPresent = 1;
    Pic32CfgToWords(s);
    EXPECT_EQ(s.UserId[0], 0x80);
    EXPECT_EQ(s.UserIdHi[0], 0);
    EXPECT_EQ(s.ChipOptions4, 0x00);
    EXPECT_EQ(s.UserId[1], 0x80);
    EXPECT_EQ(s.UserIdHi[1], 0x02);
    EXPECT_EQ(s.UserId[2], 0x00);
    EXPECT_EQ(s.UserIdHi[2], 0x00);
    EXPECT_EQ(s.UserId[3], 0xC4);
    EXPECT_EQ(s.UserIdHi[3], 0x1F);
    EXPECT_EQ(s.Pic32ParamB, 0x32);  // bit 1 already set
    EXPECT_EQ(s.CfgWords, (std::array<uint16_t, 8>{0xFFC0, 0x1FC0, 0xFFF0, 0x1FC0, 0xFFDC, 0x1FC0,
                                                   0x0000, 0x0000}));
    EXPECT_EQ(s.CfgWords2, (std::array<uint16_t, 8>{0x4000, 0x0001, 0x4000, 0x0001, 0, 0, 0, 0}));
    EXPECT_EQ(s.CfgMask, (std::array<uint16_t, 8>{0x0000, 0x1FC4, 0x0000, 0x1FC4, 0x0000, 0x1FC4,
                                                  0x0000, 0x1FC4}));
    EXPECT_EQ(s.ChipParamB, 0x32);
    EXPECT_EQ(s.ChipParamA, 0x77);
    s.BootPresent = 0;
    Pic32CfgToWords(s);
    EXPECT_EQ(s.Pic32ParamB, 0x30);
}

TEST(Pic32, ShortNamesNeverReadOutside) {
    State s;
    SelectPic32MK(s, "PIC32");
    EXPECT_EQ(s.FlashSizeK, 0);
    constexpr uint8_t kPartBits = chipopt3::Part0 | chipopt3::Part1 | chipopt3::Part6;
    EXPECT_EQ(s.ChipOptions3 & kPartBits, kPartBits);
    SelectPic32MX(s, "");
    EXPECT_EQ(s.FlashSizeK, 0);
    SetPic32MZDefaultCfg(s);
    EXPECT_EQ(s.CfgWordCount, 8);
}

}  // namespace
}  // namespace kalmen
