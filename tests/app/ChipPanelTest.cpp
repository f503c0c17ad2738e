// The chip choice after the catalogue and the chip-name handling: state, memo lines and the
// controls of the chip panel.
#include <gtest/gtest.h>

#include "app/ChipPanel.h"
#include "app/HdlCurCfgDP.h"
#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"
#include "core/HdlChipSetRT.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen {
namespace {

struct Host final : IChipPanelHost {
    int cleared = 0;
    void ClearHexViews() override { ++cleared; }
};

struct Fixture {
    State s;
    MemoryFormControls ui = kit::MainWindowControls();
    MemoryInfoMemo memo;
    FixedClock clock{MakeLocalTime(2024, 5, 6, 7, 8, 9)};
    Host host;
    ChipPanelCtx c{s, ui, memo, clock, host};

    Fixture() {
        SeededRandom rng(1);
        InitChipDefaults(s, rng);
        // The window as the form resource shows it.
        ui.SetText("MCUNameEdit", "Please Select Chip Type...");
        ui.SetItemIndex("RadioGpVolt", 0);
        ui.SetVisible("RadioGrpPIF", false);
        ui.SetVisible("ChkBoxRstERS", false);
        ui.SetVisible("TabSheetEEP", false);
        ui.SetVisible("TabSheetBTF", false);
        for (const char* p : {"PanelPIC2xx", "PanelCFGx", "PanelCFG4", "PanelPIC32xx"})
            ui.SetVisible(p, false);
    }

    // The chip button with the catalogue answering `name`.
    bool Choose(const std::string& name) {
        const auto index = catalog::FindEntry(name);
        EXPECT_TRUE(index.has_value()) << name;
        PrepareChipChoice(s);
        ClearForCatalog(s);
        SelectCatalogEntry(s, *index);
        return ChipChosen(c);
    }

    std::vector<std::string> Lines() const { return memo.Lines(); }
};

TEST(ChipChosen, MidRangePartWithEepData) {
    Fixture f;
    f.s.DataLoaded = 1;
    f.s.CfgUpdated = 1;
    f.s.ChipOptions2 = 0xFF;
    ASSERT_TRUE(f.Choose("PIC16F1847"));

    EXPECT_EQ(f.Lines(), (std::vector<std::string>{
                             "> 07:08:09 Chip \"PIC16F1847\" is selectd.",
                             "> 07:08:09 Chip Main Flash is 16KB.",
                             "> 07:08:09 This Chip EEP Data is 256B.",
                         }));
    EXPECT_EQ(f.host.cleared, 1);
    EXPECT_EQ(f.ui.Text("MCUNameEdit"), "PIC16F1847");
    EXPECT_EQ(f.s.ChipSelected, 1);
    EXPECT_EQ(f.s.DataLoaded, 0);
    EXPECT_EQ(f.s.CfgUpdated, 0);
    EXPECT_EQ(f.s.CatalogFlashSizeK, 8);
    EXPECT_EQ(f.s.MainFlashKB, 16);
    EXPECT_EQ(f.s.PartitionOpt, 0x0F);
    EXPECT_EQ(f.s.CfgWriteEnabled, 1);
    EXPECT_EQ(f.s.ChipOptions2 & (chipopt2::Family0 | chipopt2::Family1), 0);

    for (const char* n : {"EnWrtEep", "ReadEEPData1", "WriteEEPData1", "TabSheetEEP"})
        EXPECT_TRUE(f.ui.Visible(n)) << n;
    EXPECT_FALSE(f.ui.Visible("TabSheetBTF"));
    EXPECT_TRUE(f.ui.Enabled("BitBtnCFG"));
    EXPECT_TRUE(f.ui.Visible("ChkBoxRstERS"));
    EXPECT_FALSE(f.ui.Checked("ChkBoxRstERS"));
    EXPECT_TRUE(f.ui.Enabled("SpdBtnWrtCfgByte"));
    EXPECT_TRUE(f.ui.Enabled("WriteConfigByte1"));
    // The set-up's own controls reached the window too.
    EXPECT_EQ(f.ui.Text("lbFlashSize"), "Flash Memory: 8 KW.");
    EXPECT_EQ(f.ui.Text("lbEEPSize"), "Data EEP:256 Bytes");
    EXPECT_EQ(f.ui.ItemIndex("RadioGpVolt"), 1);
    EXPECT_TRUE(f.ui.Visible("PanelUID"));
    EXPECT_FALSE(f.ui.Visible("RadioGrpPIF"));
    // The configuration and ID boxes of the part, its masks.
    EXPECT_EQ(f.ui.Text("EditCfg1"), Format("0x%0.4x", f.s.CfgWords[0]));
    EXPECT_FALSE(f.ui.Visible("PanelPIC32xx"));
    EXPECT_EQ(f.s.IdMask, 0x7F);
    EXPECT_EQ(f.ui.Text("EditUID1"), "0x7F");
}

TEST(ChipChosen, PartWithoutEepDataHidesItsControls) {
    Fixture f;
    ASSERT_TRUE(f.Choose("PIC24FJ64GA002"));
    EXPECT_EQ(f.Lines().back(), "> 07:08:09 This Chip Has no EEP Data!");
    for (const char* n : {"EnWrtEep", "ReadEEPData1", "WriteEEPData1", "TabSheetEEP"})
        EXPECT_FALSE(f.ui.Visible(n)) << n;
    EXPECT_FALSE(f.ui.Visible("ChkBoxRstERS"));
    EXPECT_TRUE(f.ui.Visible("PanelPIC2xx"));
    EXPECT_FALSE(f.ui.Visible("PanelPIC1xx"));
    EXPECT_FALSE(f.ui.Visible("PanelUID"));
    // Its words live in the last flash page: no separate configuration write.
    EXPECT_TRUE(f.s.ChipOptions & chipopt::CfgInFlash);
    EXPECT_EQ(f.s.CfgWriteEnabled, 0);
    EXPECT_FALSE(f.ui.Enabled("SpdBtnWrtCfgByte"));
    EXPECT_FALSE(f.ui.Enabled("WriteConfigByte1"));
}

TEST(ChipChosen, Pic32PartWithBootFlash) {
    Fixture f;
    f.s.ChipOptions3 = 0x04;
    ASSERT_TRUE(f.Choose("PIC32MX795F512L"));
    EXPECT_EQ(f.s.MainFlashKB, 512);
    EXPECT_EQ(f.s.PartitionOpt, 0);
    // The boot flash below the configuration words: 0x2FF0 bytes, shown in whole KB.
    EXPECT_EQ(f.s.BootFlashSize, f.s.Pic32BootLen[0] + f.s.Pic32BootLen[1] + f.s.Pic32BootLen[2] +
                                     f.s.Pic32BootLen[3]);
    EXPECT_EQ(f.s.BootFlashSize, 0x2FF0u);
    EXPECT_EQ(f.Lines()[1], "> 07:08:09 Chip Main Flash is 512KB.");
    EXPECT_EQ(f.Lines().back(), "> 07:08:09 This Chip Has Boot Flash=12272B(11KB).");
    EXPECT_TRUE(f.ui.Visible("TabSheetBTF"));
    EXPECT_TRUE(f.ui.Visible("RadioGrpPIF"));
    EXPECT_FALSE(f.ui.Visible("PanelUID"));
    EXPECT_TRUE(f.ui.Visible("PanelPIC32xx"));
    EXPECT_FALSE(f.ui.Visible("ChkBoxRstERS"));
    EXPECT_EQ(f.ui.Text("lbFlashSize"), "Flash Memory: 512KB.");
    EXPECT_EQ(f.s.ImageStart, 0x1D000000u);
}

TEST(ChipChosen, Family28ChecksResetAfterErase) {
    Fixture f;
    std::string name;
    for (size_t i = 0; i < catalog::EntryCount() && name.empty(); ++i) {
        State probe;
        SelectCatalogEntry(probe, i);
        if (probe.ChipFamily == 28) name = probe.ChipName;
    }
    ASSERT_FALSE(name.empty());
    ASSERT_TRUE(f.Choose(name));
    EXPECT_TRUE(f.ui.Checked("ChkBoxRstERS"));
    EXPECT_TRUE(f.ui.Visible("ChkBoxRstERS"));
}

TEST(ChipChosen, NoPartNamedChangesNothing) {
    Fixture f;
    f.s.ChipName.clear();
    f.s.DataLoaded = 1;
    EXPECT_FALSE(ChipChosen(f.c));
    EXPECT_EQ(f.s.DataLoaded, 1);
    EXPECT_EQ(f.s.ChipSelected, 0);
    EXPECT_TRUE(f.Lines().empty());
    EXPECT_EQ(f.host.cleared, 0);
    EXPECT_EQ(f.ui.Text("MCUNameEdit"), "Please Select Chip Type...");
}

TEST(ChipChosen, ChoosingTheSamePartAgainShowsItsResetConfiguration) {
    Fixture f;
    ASSERT_TRUE(f.Choose("PIC18F4550"));
    const std::string fresh = f.ui.Text(CfgBoxEdit(1));
    // The operator edited a word; the boxes show it.
    f.s.CfgWords[0] = 0x1234;
    ShowCfgAfterLoad(f.s, f.ui, f.memo);
    ASSERT_EQ(f.ui.Text(CfgBoxEdit(1)), "0x1234");
    f.memo.Clear();

    ASSERT_TRUE(f.Choose("PIC18F4550"));
    EXPECT_EQ(f.ui.Text(CfgBoxEdit(1)), fresh);
    EXPECT_EQ(f.Lines().front(), "> 07:08:09 Chip \"PIC18F4550\" is selectd.");
    EXPECT_EQ(f.host.cleared, 2);
}

TEST(ChipChosen, ClearsTheFamilyOptionBytesButKeepsThePic32PartBits) {
    // Families without a default routine, so only the chip button's own clearing shows.
    for (const uint8_t family : {uint8_t{0x02}, uint8_t{0xF3}}) {
        Fixture f;
        f.s.ChipName = "TEST";
        f.s.ChipFamily = family;
        f.s.FlashSizeK = 8;
        f.s.ChipOptions3 = 0x03;
        f.s.ChipOptions4 = 0x55;
        f.s.ChipOptions6 = 0x66;
        f.s.FamilyClass = 0x20;
        ASSERT_TRUE(ChipChosen(f.c));
        EXPECT_EQ(f.s.ChipOptions3, family >= 0xF0 ? 0x03 : 0x00) << int{family};
        EXPECT_EQ(f.s.ChipOptions4, 0);
        EXPECT_EQ(f.s.ChipOptions6, 0);
        EXPECT_EQ(f.s.FamilyClass, family >= 0xF0 ? 0x80 : 0x00);
    }
}

TEST(PrepareChipChoice, KeepsOnlyTheInterfaceBits) {
    State s;
    s.ChipOptions = 0xFF;
    s.UidMode = 1;
    PrepareChipChoice(s);
    EXPECT_EQ(s.ChipOptions, 0x05);
    EXPECT_EQ(s.UidMode, 0);
}

TEST(ShowChipName, RunsTheHandlingOnlyWhenTheNameChanges) {
    Fixture f;
    f.s.ChipName = "PIC18F2550";
    f.s.ChipFamily = 0x84;
    f.s.FlashSizeK = 16;
    f.s.EepDataSize = 256;
    EXPECT_TRUE(ShowChipName(f.c, "PIC18F2550"));
    EXPECT_EQ(f.host.cleared, 1);
    EXPECT_EQ(f.Lines().size(), 3u);
    EXPECT_FALSE(ShowChipName(f.c, "PIC18F2550"));
    EXPECT_EQ(f.host.cleared, 1);
    EXPECT_EQ(f.Lines().size(), 3u);
}

TEST(MCUNameEditChange, LowVoltageNameSelectsTheLowerLevel) {
    Fixture f;
    f.s.ChipFamily = 0x20;
    f.s.FlashSizeK = 8;
    f.ui.SetText("MCUNameEdit", "PIC16LF1847");
    MCUNameEditChange(f.c);
    EXPECT_EQ(f.ui.ItemIndex("RadioGpVolt"), 0);
    EXPECT_EQ(f.Lines().front(), "> 07:08:09 Chip \"PIC16LF1847\" is selectd.");
}

}  // namespace
}  // namespace kalmen
