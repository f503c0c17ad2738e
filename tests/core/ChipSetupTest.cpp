// Chip set-up after a catalogue choice: cleared configuration, interface controls, memory labels
// and address ranges.
#include <gtest/gtest.h>

#include "core/HdlChipSetRT.h"
#include "core/HdlPIC32xxChipS.h"

namespace kalmen {
namespace {

struct Fixture {
    State s;
    ChipPanelView v;
    SeededRandom rng{3};
    Fixture() { InitChipDefaults(s, rng); }
    void Choose(const char* name, uint8_t family, uint16_t flashK, uint16_t eep = 0,
                uint16_t id = 0) {
        s.ChipName = name;
        s.ChipFamily = family;
        s.FlashSizeK = flashK;
        s.EepDataSize = eep;
        s.ChipID = id;
        ApplyChipSelection(s, v);
        SelectConfigDefaults(s);
        v.MCUNameEdit = name;
        ShowMemoryInfo(s, v);
    }
};

TEST(ApplyChipSelection, ClearsConfigurationAndMarksSelected) {
    Fixture f;
    f.s.CfgMask[3] = 0x1234;
    f.s.CfgMaskExt2[1] = 7;
    f.s.CfgWordsExt2[2] = 0;
    f.s.PartitionMode = 2;
    f.s.DualBootChip = 1;
    f.s.ChipOptions2 = 0xFF;
    f.s.BootImage.fill(0, 256, 0x55);
    f.s.ChipID = 0x5A;
    ApplyChipSelection(f.s, f.v);
    EXPECT_EQ(f.s.CfgWords, (std::array<uint16_t, 8>{0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF,
                                                     0x3FFF, 0x3FFF}));
    EXPECT_EQ(f.s.CfgMask, (std::array<uint16_t, 8>{}));
    EXPECT_EQ(f.s.CfgMaskExt2, (std::array<uint16_t, 4>{}));
    EXPECT_EQ(f.s.CfgWordsExt2[2], 0xFFFF);
    EXPECT_EQ(f.s.PartitionMode, 0);
    EXPECT_EQ(f.s.DualBootChip, 0);
    EXPECT_EQ(f.s.ChipSelected, 1);
    EXPECT_EQ(f.s.ChipOptions2, 0x7C);
    EXPECT_EQ(f.s.BootImage.get(127), 0);
    EXPECT_EQ(f.s.BootImage.get(128), 0x55);
    EXPECT_EQ(f.s.UserIdHi[0], 0x3F);
    EXPECT_EQ(f.s.IdBytes[127], 0xFF);
    EXPECT_EQ(f.v.LabelCID.Caption, "Chip ID:0x05A");
    EXPECT_TRUE(f.v.LabelCID.Visible);
    EXPECT_TRUE(f.v.PanelUID.Visible);
    EXPECT_FALSE(f.v.RadioGrpPIF.Visible);
    EXPECT_FALSE(f.v.ChkBoxVolPrg.Visible);

    f.s.ChipID = 0;
    ApplyChipSelection(f.s, f.v);
    EXPECT_EQ(f.v.LabelCID.Caption, "Chip ID:0x000");
    EXPECT_FALSE(f.v.LabelCID.Visible);
}

TEST(ChipSetup, Pic32ImageWindow) {
    Fixture f;
    SelectPic32MX(f.s, "PIC32MX795F512L");
    ApplyChipSelection(f.s, f.v);
    SelectConfigDefaults(f.s);
    EXPECT_EQ(f.s.FamilyClass, 0x80);
    EXPECT_EQ(f.s.ImageBase, 0x1D000000u);
    EXPECT_EQ(f.s.ImageStart, 0x1D000000u);
    EXPECT_EQ(f.s.ImageEnd, 0x1D07FFFFu);
    EXPECT_FALSE(f.v.PanelUID.Visible);
    EXPECT_TRUE(f.v.RadioGrpPIF.Visible);
    EXPECT_EQ(f.s.CfgWordCount, 4);  // PIC32MX defaults ran
    EXPECT_EQ(f.s.CfgArea[255], 0x7F);
    f.s.MainFlashKB = 512;
    ShowMemoryInfo(f.s, f.v);
    EXPECT_EQ(f.v.lbFlashSize.Caption, "Flash Memory: 512KB.");
    EXPECT_TRUE(f.v.TabSheetBTF.Visible);  // Pic32ParamB bit 1 from the defaults
    EXPECT_EQ(f.v.RadioGpVolt.ItemIndex, 0);
}

TEST(SelectConfigDefaults, FamilyWithoutRoutineKeepsClearedWordsAndOldCount) {
    Fixture f;
    f.s.CfgWordCount = 5;
    f.s.ChipFamily = 0x7E;  // no family uses this code
    ApplyChipSelection(f.s, f.v);
    SelectConfigDefaults(f.s);
    EXPECT_EQ(f.s.CfgWordCount, 5);
    EXPECT_EQ(f.s.CfgWords[7], 0x3FFF);
    EXPECT_EQ(f.s.CfgMask[0], 0);
}

struct MemCase {
    const char* name;
    uint8_t family;
    uint16_t flashK;
    uint8_t flash256;
    uint16_t eep;
    uint8_t jseries;
    int volt;
    const char* flashLabel;
    const char* eepLabel;
    uint32_t imageEnd;
};

TEST(ShowMemoryInfo, LabelsVoltageAndRange) {
    const MemCase cases[] = {
        {"PIC16LF1847", 0x35, 8, 0, 256, 0, 0, "Flash Memory: 8 KW.", "Data EEP:256 Bytes", 0x3FFF},
        {"PIC16F1847", 0x35, 8, 0, 256, 0, 1, "Flash Memory: 8 KW.", "Data EEP:256 Bytes", 0x3FFF},
        {"PC16LF1613", 0x33, 2, 0, 0, 0, 0, "Flash Memory: 2 KW.", "Data EEP:NILL", 0xFFF},
        {"PIC10F200", 0x10, 0, 1, 0, 0, 1, "Flash Memory: 256 Word.", "Data EEP:NILL", 0x1FF},
        {"PIC18F4550", 0x89, 16, 0, 256, 0, 0, "Flash Memory: 16 KW.", "Data EEP:256 Bytes",
         0x7FFF},
        {"PIC18F45J10", 0x8A, 16, 0, 0, 1, 0, "Flash Memory: 16 KW.", "Data EEP:NILL", 0x7FFF},
        {"PIC18F45J10", 0x8A, 16, 0, 0, 0, 1, "Flash Memory: 16 KW.", "Data EEP:NILL", 0x7FFF},
        {"PIC18LF46K22", 0x82, 32, 0, 1024, 0, 0, "Flash Memory: 32 KW.", "Data EEP:1024 Bytes",
         0xFFFF},
        {"PIC24FJ8KA", 0xA8, 8, 1, 0, 0, 0, "Flash Memory: 8.5 KW.", "Data EEP:NILL",
         0x3FFF + 0x400},
        {"PIC24EP512GU810", 0xE0, 512, 0, 0, 0, 0, "Flash Memory: 512 KW.", "Data EEP:NILL",
         0xFFFFF},
    };
    for (const MemCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.s.FlashSize256 = c.flash256;
        f.s.JSeries = c.jseries;
        f.Choose(c.name, c.family, c.flashK, c.eep);
        EXPECT_EQ(f.v.RadioGpVolt.ItemIndex, c.volt);
        EXPECT_EQ(f.v.lbFlashSize.Caption, c.flashLabel);
        EXPECT_EQ(f.v.lbEEPSize.Caption, c.eepLabel);
        EXPECT_EQ(f.s.ImageStart, 0u);
        EXPECT_EQ(f.s.ImageEnd, c.imageEnd);
        EXPECT_EQ(f.v.TabSheetEEP.Visible, c.family < 0xE0 || c.family > 0xEF);
    }
}

TEST(ShowMemoryInfo, DsPic30EepromBaseAndPic16Map) {
    Fixture f;
    f.Choose("dsPIC30F4011", 0xB0, 16, 1024);
    EXPECT_EQ(f.s.EepBaseAddr, 0x800000u - 1024);
    EXPECT_EQ(f.v.lbEEPSize.Caption, "Data EEP:1024 Bytes");

    f.s.FlashSize256 = 1;
    f.s.ChipType = 0;
    f.Choose("PIC10F200", 0x10, 0);
    EXPECT_EQ(f.s.IdImageAddr, 0x200u);
    EXPECT_EQ(f.s.CfgImageAddr, 0x3FEu);
    EXPECT_EQ(f.s.EepBaseAddr, 0x0FFFu);
}

TEST(LowVoltageName, Cases) {
    for (const char* yes : {"PIC16LF1847", "PIC18LF46K22", "PC16LF1613", "PIC12LF1552"})
        EXPECT_TRUE(IsLowVoltageName(yes)) << yes;
    for (const char* no : {"PIC16F1847", "MCP19110", "MCV08A", "PIC", "", "LF", "PIC16L"})
        EXPECT_FALSE(IsLowVoltageName(no)) << no;
}

}  // namespace
}  // namespace kalmen

namespace kalmen {
namespace {

// Families that keep their configuration in the last flash page lock the voltage choices and
// the configuration-write command until another part is chosen.
TEST(ChipSetup, LastPageFamiliesLockControlsUntilTheNextChoice) {
    Fixture f;
    f.Choose("PIC18F66J60", 0x87, 32);
    EXPECT_EQ(f.v.RadioGpVolt.ItemIndex, 0);
    EXPECT_FALSE(f.v.RadioGpVolt.Enabled);
    EXPECT_TRUE(f.v.ChkBoxVolPrg.Checked);
    EXPECT_FALSE(f.v.ChkBoxVolPrg.Enabled);
    EXPECT_FALSE(f.v.SpdBtnWrtCfgByte.Enabled);
    EXPECT_FALSE(f.v.WriteConfigByte1.Enabled);

    f.Choose("PIC18F4550", 0x86, 16);
    EXPECT_EQ(f.v.RadioGpVolt.ItemIndex, 1);
    EXPECT_TRUE(f.v.RadioGpVolt.Enabled);
    EXPECT_FALSE(f.v.ChkBoxVolPrg.Checked);
    EXPECT_TRUE(f.v.SpdBtnWrtCfgByte.Enabled);
}

}  // namespace
}  // namespace kalmen
