// Image address maps and extraction of IDs, configuration words and EEP data from images.
#include "core/PicComRout.h"

#include <gtest/gtest.h>

#include "core/ChipCatalog.h"
#include "core/ChipPanelView.h"
#include "core/ChipSelPIC.h"
#include "core/HdlChipSetRT.h"

namespace kalmen {
namespace {

struct MapCase {
    uint8_t family;
    uint8_t chipType;
    uint32_t id, cfg, eep;
};

TEST(ImageMap, Pic16Families) {
    const MapCase cases[] = {
        {0x10, 16, 0x4000, 0x400E, 0x0FFF},   {0x16, 0, 0x0880, 0x1FFE, 0x0800},
        {0x18, 0, 0x0800, 0x1FFE, 0},         {0x38, 0, 0x1000, 0x1FFE, 0},
        {0x1A, 0, 0x10000, 0x1000E, 0x1E000}, {0x3A, 0, 0x10000, 0x1000E, 0x1E000},
        {0x7D, 0, 0x4000, 0x400E, 0},         {0x52, 0, 0x4000, 0x400E, 0x4200},
        {0x00, 0, 0x4000, 0x400E, 0x4200},
    };
    for (const MapCase& c : cases) {
        State s;
        s.ChipType = c.chipType;
        SetPic16ImageMap(s, c.family);
        EXPECT_EQ(s.IdImageAddr, c.id) << std::hex << int(c.family);
        EXPECT_EQ(s.CfgImageAddr, c.cfg) << std::hex << int(c.family);
        EXPECT_EQ(s.EepBaseAddr, c.eep) << std::hex << int(c.family);
    }
    State s;  // baseline part below 16: after the program words
    s.FlashSizeK = 1;
    s.FlashSize256 = 2;
    SetPic16ImageMap(s, 0x10);
    EXPECT_EQ(s.IdImageAddr, 256u + 1024u);
    EXPECT_EQ(s.CfgImageAddr, 2u * (256 + 1024) - 2);
}

TEST(ImageMap, Pic18Rows) {
    State s;
    s.ChipFamily = 0x82;
    SetPic18ImageMap(s);
    EXPECT_EQ(s.EepBaseAddr, 0xF0000u);
    s.UidMode = 1;
    SetPic18ImageMap(s);
    EXPECT_EQ(s.IdImageAddr, 0x200000u);
    EXPECT_EQ(s.EepBaseAddr, 0x310000u);
    s.ChipFamily = 0x90;
    SetPic18ImageMap(s);
    EXPECT_EQ(s.CfgImageAddr, 0x300000u);
    EXPECT_EQ(s.EepBaseAddr, 0x380000u);
}

TEST(ReadIdFromImage, MaskedOrPaired) {
    State s;
    s.MainImage.fillAll(0xFF);
    for (uint32_t i = 0; i < 8; ++i)
        s.MainImage.set(0x4000 + i, static_cast<uint8_t>(0xA1 + i));
    s.IdMask = 0x0F;
    ReadIdFromImage(s, 0x4000);
    EXPECT_EQ(s.UserId, (std::array<uint8_t, 4>{0x01, 0x03, 0x05, 0x07}));

    s.UidMode = 1;
    ReadIdFromImage(s, 0x4000);
    EXPECT_EQ(s.UserId, (std::array<uint8_t, 4>{0xA1, 0xA3, 0xA5, 0xA7}));
    EXPECT_EQ(s.UserIdHi, (std::array<uint8_t, 4>{0xA2, 0xA4, 0xA6, 0xA8}));
    EXPECT_EQ(s.IdBytes[0], 0xA1);
    EXPECT_EQ(s.IdBytes[7], 0xA8);
}

TEST(ReadConfigFromImage, ErasedImageAndFamilyRules) {
    struct Case {
        uint8_t family, chipType, count, layout;
        std::array<uint16_t, 8> mask;
        std::array<uint16_t, 4> want;
    };
    const Case cases[] = {
        // 12-bit family reads from 0x1FFE, 14-bit families from the configuration address.
        {0x16, 0, 1, 0, {0}, {0x0FFF, 0, 0, 0}},
        {0x38, 0, 1, 0, {0}, {0x0FFF, 0, 0, 0}},
        {0x52, 0, 2, 0, {0x0100, 0}, {0x3FFF, 0x3FFF, 0, 0}},
        {0x33, 0, 4, 0, {0x4000, 0, 0, 0}, {0x7FFF, 0x3FFF, 0x3FFF, 0x3FFF}},
        {0x1C, 0, 5, 0, {0}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
        {0x40, 0, 2, 4, {0x0FFF, 0}, {0x0FFF, 0x3FFF, 0, 0}},  // layout 4 masks word 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.family));
        State s;
        s.MainImage.fillAll(0xFF);
        s.ChipFamily = c.family;
        s.ChipType = c.chipType;
        s.CfgWordCount = c.count;
        s.CfgLayout = c.layout;
        s.CfgMask = c.mask;
        s.CfgWords.fill(0);
        SetPic16ImageMap(s, c.family);
        ReadConfigFromImage(s, s.CfgImageAddr);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.CfgWords[i], c.want[i]) << i;
    }
}

TEST(ReadConfigFromImage, WordsFromTheirAddressesWithMaskBits) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.ChipFamily = 0x35;
    s.CfgWordCount = 2;
    s.CfgMask = {0x0080, 0x1000};
    SetPic16ImageMap(s, 0x35);
    s.MainImage.set16(s.CfgImageAddr, 0x0A04);
    s.MainImage.set16(s.CfgImageAddr + 2, 0x0203);
    ReadConfigFromImage(s, s.CfgImageAddr);
    EXPECT_EQ(s.CfgWords[0], 0x0A84);
    EXPECT_EQ(s.CfgWords[1], 0x1203);
}

TEST(ReadPic18CfgFromImage, ClassicAndEndOfFlash) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.DataLoaded = 1;
    s.ChipFamily = 0x82;
    s.CfgMask = {0x00FF, 0x3F1F, 0xBF00, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0};
    s.MainImage.set16(0x30000, 0x1234);
    s.MainImage.set(0x20000, 0x42);
    ReadPic18CfgFromImage(s);
    EXPECT_EQ(s.CfgUpdated, 1);
    EXPECT_EQ(s.IdBytes[0], 0x42);
    EXPECT_EQ(s.CfgWords[0], 0x0034);
    EXPECT_EQ(s.CfgWords[6], 0x400F);

    s.ChipFamily = 0x87;  // the last eight bytes of flash
    s.FlashSizeK = 16;
    const uint32_t e = 16 * 2048 - 8;
    s.MainImage.set16(e, 0x00A1);
    s.CfgMask = {0xF0FF, 0xFFFF, 0xFFFF, 0xFFFF};
    ReadPic18CfgFromImage(s);
    EXPECT_EQ(s.CfgWords[0], 0xF0A1);

    State none;
    none.CfgWords[0] = 7;
    ReadPic18CfgFromImage(none);  // nothing loaded: nothing happens
    EXPECT_EQ(none.CfgWords[0], 7);
    EXPECT_EQ(none.CfgUpdated, 0);
}

// Family 0x8A keeps its words in flash as the file has them: only the top four bits (a NOP in
// flash) are forced, and bit 3 of CONFIG1H is cleared on the J2x/J4x parts. The masks (every
// implemented bit) never reach the words.
TEST(ReadPic18CfgFromImage, JSeriesWordsAsTheFileHasThem) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.DataLoaded = 1;
    s.ChipFamily = 0x8A;
    s.FlashSizeK = 16;
    s.CfgMask = {0x04E1, 0x0FC7, 0x0100, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const uint32_t e = 16 * 2048 - 8;
    s.MainImage.set16(e, 0xF000);
    s.MainImage.set16(e + 2, 0xF000);
    s.MainImage.set16(e + 4, 0xF200);
    s.MainImage.set16(e + 6, 0x0A5A);
    ReadPic18CfgFromImage(s);
    EXPECT_EQ(s.CfgWords[0], 0xF000);
    EXPECT_EQ(s.CfgWords[1], 0xF000);
    EXPECT_EQ(s.CfgWords[2], 0xF200);
    EXPECT_EQ(s.CfgWords[3], 0xFA5A);

    s.JSeries = 3;
    s.MainImage.set16(e, 0xFFFF);
    ReadPic18CfgFromImage(s);
    EXPECT_EQ(s.CfgWords[0], 0xF7FF);
}

// Family 0x40 forces only the bits of its word-0 mask: bit 13 is CP (PIC16F87/88, PIC16F818/819)
// or DEBUG (PIC16F88x) and passes as the file has it.
TEST(ReadConfigFromImage, Family40KeepsBit13) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.ChipFamily = 0x40;
    s.CfgWordCount = 2;
    s.CfgMask = {0, 0x3FFC};
    SetPic16ImageMap(s, 0x40);
    s.MainImage.set16(s.CfgImageAddr, 0x1F38);
    s.MainImage.set16(s.CfgImageAddr + 2, 0x3FFC);
    ReadConfigFromImage(s, s.CfgImageAddr);
    EXPECT_EQ(s.CfgWords[0], 0x1F38);
    EXPECT_EQ(s.CfgWords[1], 0x3FFC);

    s.CfgMask = {0x3000, 0x3FFF};  // PIC16F785: bits 12 and 13 are not implemented
    ReadConfigFromImage(s, s.CfgImageAddr);
    EXPECT_EQ(s.CfgWords[0], 0x3F38);
}

// Five-word parts read through the general rule (PIC16F180xx, MCP19132/3) keep CONFIG5, where
// CP and CPD live, as the file has it.
TEST(ReadConfigFromImage, FifthWordCarriesCodeProtection) {
    for (const uint8_t family : {uint8_t{0x1D}, uint8_t{0x7D}}) {
        SCOPED_TRACE(int(family));
        State s;
        s.MainImage.fillAll(0xFF);
        s.ChipFamily = family;
        s.ChipType = 0x20;
        s.CfgWordCount = 5;
        s.CfgMask = {0x2E8C, 0x0020, 0x3FFF, 0x1060, 0x3FFC};
        s.CfgWords.fill(0x3FFF);
        SetPic16ImageMap(s, family);
        const uint32_t a = s.CfgImageAddr;
        s.MainImage.set16(a + 6, 0x1A62);
        s.MainImage.set16(a + 8, 0x3FFC);
        ReadConfigFromImage(s, a);
        EXPECT_EQ(s.CfgWords[3], 0x1A62);
        EXPECT_EQ(s.CfgWords[4], 0x3FFC);

        s.MainImage.set16(a + 8, 0xFFFE);  // CP only; the unimplemented bits come back set
        ReadConfigFromImage(s, a);
        EXPECT_EQ(s.CfgWords[4], 0x3FFE);
    }
}

// PIC16F188xx parts (family 0x34) read their five words with the bits they do not implement
// set, whatever the file holds there; the bits they implement pass as the file has them.
TEST(ReadConfigFromImage, Family34SetsTheBitsItDoesNotImplement) {
    State s;
    const auto entry = catalog::FindEntry("PIC16(L)F18875");
    ASSERT_TRUE(entry);
    ClearForCatalog(s);
    SelectCatalogEntry(s, *entry);
    ChipPanelView v;
    ApplyChipSelection(s, v);
    SelectConfigDefaults(s);
    ASSERT_EQ(s.ChipFamily, 0x34);
    s.MainImage.fillAll(0);
    const std::array<uint16_t, 5> file = {0x0900, 0x2002, 0x0002, 0x0001, 0x0002};
    for (uint32_t i = 0; i < 5; ++i)
        s.MainImage.set16(s.CfgImageAddr + 2 * i, file[i]);
    ReadConfigFromImage(s, s.CfgImageAddr);
    // CONFIG1 leaves bits 12, 10, 9, 7 and 3 unimplemented, CONFIG2 bits 8 and 4-2, CONFIG3
    // bit 7, CONFIG4 bits 11-2, CONFIG5 bits 13-2.
    EXPECT_EQ(s.CfgWords[0], 0x1F88);
    EXPECT_EQ(s.CfgWords[1], 0x211E);
    EXPECT_EQ(s.CfgWords[2], 0x0082);
    EXPECT_EQ(s.CfgWords[3], 0x0FFD);
    EXPECT_EQ(s.CfgWords[4], 0x3FFE);
}

TEST(ReadPic24CfgFromImage, FoldedConfigurationAndUserIds) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.DataLoaded = 1;
    s.CfgMask.fill(0x00FF);
    s.MainImage.set16(0xF0000, 0x12CF);
    s.MainImage.set16(0xF0004, 0x0087);
    for (uint32_t i = 0; i < 4; ++i)
        s.MainImage.set(0xF0020 + 4 * i, static_cast<uint8_t>(i + 1));
    s.MainImage.set(0x30020, 0x99);  // user code in program flash
    ReadPic24CfgFromImage(s);
    EXPECT_EQ(s.CfgWords[0], 0x00CF);
    EXPECT_EQ(s.CfgWords[1], 0x0087);
    EXPECT_EQ(s.UserId, (std::array<uint8_t, 4>{1, 2, 3, 4}));
}

TEST(CopyIdAreaFromImage, ExtendedMapsAreNotFoldedIntoProgramFlash) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.MainImage.set(0x00000, 0x11);  // program bytes where a fold to the first MB would land
    s.MainImage.set(0x10000, 0x22);
    s.MainImage.set(0x200000, 0x5A);
    s.MainImage.set16(0x210000, 0x8C3F);
    s.ChipFamily = 0x8B;
    CopyIdAreaFromImage(s);
    EXPECT_EQ(s.IdBytes[0], 0x5A);
    EXPECT_EQ(s.CfgWords[0], 0x8C3F);

    s.ChipFamily = 0x90;
    s.CfgWordCount = 3;
    s.CfgArea.fill(0);
    s.CfgArea[0x50] = 0x0F;  // implemented bits of CONFIG1
    s.CfgArea[0x51] = 0xFF;
    s.CfgArea[0x52] = 0x00;
    s.MainImage.set(0x210000, 0x05);
    s.MainImage.set(0x210001, 0x06);
    s.MainImage.set(0x210002, 0x07);
    CopyIdAreaFromImage(s);
    EXPECT_EQ(s.CfgArea[0], 0xF5);
    EXPECT_EQ(s.CfgArea[1], 0x06);
    EXPECT_EQ(s.CfgArea[2], 0xFF);
    EXPECT_EQ(s.CfgArea[3], 0xFF);  // the byte after the words is copied too
}

TEST(CopyEep, OneEntryPerWordAndAlways1024) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.EEPImage.fillAll(0);
    s.EepBaseAddr = 0x4200;
    s.EepDataSize = 256;
    for (uint32_t i = 0; i < 1100; ++i)
        s.MainImage.set(0x4200 + 2 * i, static_cast<uint8_t>(i));
    CopyEepFromImage16(s);
    EXPECT_EQ(s.EEPImage.get(0), 0);
    EXPECT_EQ(s.EEPImage.get(1023), static_cast<uint8_t>(1023));
    EXPECT_EQ(s.EEPImage.get(1024), 0xFF);  // erased part
    EXPECT_EQ(s.EEPImage.get(2048), 0);     // beyond the erased start

    s.EepDataSize = 0;
    CopyEepFromImage16(s);
    EXPECT_EQ(s.EEPImage.get(0), 0xFF);

    // Extended PIC18 map: the reader stored EEP data directly; nothing is copied over it.
    s.EEPImage.set(0, 0x3C);
    s.EepBaseAddr = 0x310000;
    s.EepDataSize = 1024;
    CopyEepFromImage8(s);
    EXPECT_EQ(s.EEPImage.get(0), 0x3C);
}

TEST(CopyEep, DsPic30WordsFromTheEepromWindow) {
    State s;
    s.MainImage.fillAll(0xFF);
    s.EepDataSize = 1024;
    s.EepBaseAddr = 0x800000 - 1024;
    const uint32_t base = 2 * s.EepBaseAddr - 0xF10000;
    s.MainImage.set(base, 0x34);
    s.MainImage.set(base + 1, 0x12);
    s.MainImage.set(base + 2, 0x00);  // phantom byte is skipped
    s.MainImage.set(base + 4, 0x78);
    CopyEepFromImage24(s);
    EXPECT_EQ(s.EEPImage.get(0), 0x34);
    EXPECT_EQ(s.EEPImage.get(1), 0x12);
    EXPECT_EQ(s.EEPImage.get(2), 0x78);

    s.EepBaseAddr = 0x4200;  // no window: the area is only erased
    CopyEepFromImage24(s);
    EXPECT_EQ(s.EEPImage.get(0), 0xFF);
}

TEST(CopyCfgAreaFromBoot, MovesThePageOutOfBootFlash) {
    State s;
    s.BootImage.fillAll(0xFF);
    s.ChipFamily = 0xF2;
    s.CfgBaseAddr = 0x1FC02FF0;
    s.BootImage.set(0x2FF0, 0xD9);
    s.BootImage.set(0x2FFF, 0xFF);
    CopyCfgAreaFromBoot(s);
    EXPECT_EQ(s.CfgArea[0xF0], 0xD9);
    EXPECT_EQ(s.CfgArea[255], 0x7F);
    EXPECT_EQ(s.BootImage.get(0x2FF0), 0xFF);
    EXPECT_EQ(s.BootImage.get(0x2FFF), 0x7F);

    s.ChipFamily = 0xF4;  // PIC32MZ keeps its page
    s.BootImage.set(0x2FF0, 0x12);
    CopyCfgAreaFromBoot(s);
    EXPECT_EQ(s.CfgArea[0xF0], 0x12);
    EXPECT_EQ(s.BootImage.get(0x2FF0), 0x12);
}

TEST(Extraction, OutOfRangeDescriptorsStayInside) {
    State s;
    s.DataLoaded = 1;
    s.FlashSizeK = 0xFFFF;
    s.FlashSize256 = 0xFF;
    s.ChipFamily = 0x87;
    ReadPic18CfgFromImage(s);
    s.ChipFamily = 0x10;
    SetPic16ImageMap(s, 0x10);
    ExtractIdAndConfig(s, s.IdImageAddr, s.CfgImageAddr);
    ReadIdFromImage(s, 0xFFFFFFFF);
    s.EepBaseAddr = 0xFFFFFFFF;
    s.EepDataSize = 1;
    CopyEepFromImage8(s);
    CopyEepFromImage24(s);
    s.CfgBaseAddr = 0xFFFFFFFF;
    CopyCfgAreaFromBoot(s);
    EXPECT_EQ(s.UserId[0], 0xFF & s.IdMask);
}

}  // namespace
}  // namespace kalmen
