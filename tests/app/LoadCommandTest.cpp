// The Load command: guards, reading before anything changes, the refresh, and the dispatch by
// extension and family.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/KlxParsFilePIC.h"

namespace kalmen {
namespace {

using test::ChooseChip;
using test::Fixture;
using test::RecordingView;

struct LoadFixture : ::testing::Test {
    State s;
    RecordingView v{s};
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng{3};
    AppCtx c{s, v, box, files, rng};
};

TEST_F(LoadFixture, NeedsAChipAndADialogAnswer) {
    FileOpenBtnClick(c);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Please select Chip and Load Data first!");
    s.AppEdition = Edition::Chinese;
    FileOpenBtnClick(c);
    EXPECT_EQ(box.shown[1].text, "请选择芯片型号在加载数据文件！");

    ChooseChip(s, v, "PIC16F877A");
    files.answers = {std::nullopt};
    FileOpenBtnClick(c);
    EXPECT_EQ(s.DataLoaded, 0);
    // The dialog opens on the Intel HEX files.
    ASSERT_EQ(files.asked.size(), 1u);
    const std::string& filter = files.asked[0].filter;
    size_t at = 0;
    for (int k = 0; k < files.asked[0].selectedFilter; ++k)
        at = filter.find(";;", at) + 2;
    EXPECT_EQ(filter.substr(at, filter.find(";;", at) - at), "All Intel Hex Files (*.Hex)");
    EXPECT_TRUE(v.memo.empty() || v.memo.back().find("Load object") == std::string::npos);
}

// A file that cannot be read raises the error and leaves the loaded data as it was.
TEST_F(LoadFixture, UnreadableFileLeavesTheLoadedData) {
    ChooseChip(s, v, "PIC16F877A");
    LoadObjectPath(c, Fixture("objfile/pic16.hex"));
    ASSERT_EQ(s.DataLoaded, 1);
    const uint32_t sum = s.FileChecksum;
    const size_t lines = v.memo.size();
    EXPECT_THROW(LoadObjectPath(c, Fixture("objfile/missing.hex")), EFileError);
    EXPECT_EQ(s.DataLoaded, 1);
    EXPECT_EQ(s.FileChecksum, sum);
    EXPECT_EQ(s.MainImage.get(0), 0x8A);
    EXPECT_EQ(s.DataFileName, "pic16.hex");
    EXPECT_EQ(v.memo.size(), lines);

    State fresh;
    RecordingView v2(fresh);
    AppCtx c2{fresh, v2, box, files, rng};
    ChooseChip(fresh, v2, "PIC16F877A");
    EXPECT_THROW(LoadObjectPath(c2, Fixture("objfile")), EFileError);  // a folder
    EXPECT_EQ(fresh.DataLoaded, 0);
}

TEST_F(LoadFixture, Pic16FileWithRefresh) {
    ChooseChip(s, v, "PIC16F877A");
    s.EEPImage.set(0x81FF5, 0x12);  // past the erased part of the EEP image
    s.BootImage.set(5, 0x12);
    v.memo.clear();
    files.answers = {Fixture("objfile/pic16.hex")};
    FileOpenBtnClick(c);
    EXPECT_EQ(s.DataLoaded, 1);
    EXPECT_EQ(s.FileInfoValid, 1);
    EXPECT_EQ(s.DataFileName, "pic16.hex");
    EXPECT_EQ(v.controls.StatusBarX[2], Fixture("objfile/pic16.hex"));
    EXPECT_EQ(v.memo.front(), "> Load object file of \"" + Fixture("objfile/pic16.hex") + "\".");
    EXPECT_EQ(s.EEPImage.get(0x81FF5), 0x12);
    EXPECT_EQ(s.BootImage.get(5), 0xFF);
    EXPECT_EQ(s.FileChecksum, 0x659u);
    EXPECT_EQ(s.FileEndAddr, 0x4203u);
    EXPECT_TRUE(v.HasLine("> File CheckSum = 0x0659"));
    EXPECT_EQ(v.controls.StatusBarX[0], "File CheckSum: 0x0659");
    const std::vector<std::string> want = {"ShowConfigWords", "ShowCfgAfterLoad", "ShowUserIdArea"};
    std::vector<std::string> got;
    for (const auto& call : v.calls)
        if (!call.starts_with("ShowChipName")) got.push_back(call);
    EXPECT_EQ(got, want);
    EXPECT_EQ(v.controls.HexViewer.RowCount(), 1 + 0x2000 * 2 / 16);
}

// Bits a core does not implement are cleared in the shown range after a load.
TEST_F(LoadFixture, PhantomBitsAfterLoad) {
    test::TempDir dir;
    test::WriteText(dir / "ff.hex", ":04000000FFFFFFFF00\n:00000001FF\n");
    const struct {
        const char* chip;
        uint8_t high;
    } cases[] = {{"PIC16F877A", 0x3F}, {"PIC12F508", 0x0F}, {"PIC18F4520", 0xFF}};
    for (const auto& k : cases) {
        State st;
        RecordingView vw(st);
        AppCtx cx{st, vw, box, files, rng};
        ChooseChip(st, vw, k.chip);
        LoadObjectPath(cx, dir / "ff.hex");
        EXPECT_EQ(st.MainImage.get(0), 0xFF) << k.chip;
        EXPECT_EQ(st.MainImage.get(1), k.high) << k.chip;
        EXPECT_EQ(st.MainImage.get(3), k.high) << k.chip;
    }
}

TEST_F(LoadFixture, ExtendedPic18MapTakesIdsAndConfigurationAfterTheLoad) {
    ChooseChip(s, v, "PIC18F45K40");
    LoadObjectPath(c, Fixture("objfile/pic18ext.hex"));
    EXPECT_TRUE(v.Called("ShowCfgPic18"));
    EXPECT_FALSE(v.Called("ShowConfigWords"));
    EXPECT_EQ(s.IdBytes[0], 0x0A);
    EXPECT_EQ(s.CfgWords[0], 0xFFEC);
    EXPECT_EQ(s.CfgWords[1], 0xFF3F);
    EXPECT_EQ(s.EepFileSum, 0x99u);
    EXPECT_EQ(s.EEPImage.get(0), 0x44);
    EXPECT_TRUE(v.HasLine("> PIC Chip CheckSum(Main Flash+Config): 0x" +
                          Format("%0.4x", s.Pic18Checksum) + "."));
}

TEST_F(LoadFixture, BinaryForAnyOtherExtension) {
    ChooseChip(s, v, "PIC16F877A");
    test::TempDir dir;
    test::WriteText(dir / "image.dat", std::string("\x01\x02\x03", 3));
    LoadObjectPath(c, dir / "image.dat");
    EXPECT_EQ(s.FileStartAddr, 0u);
    EXPECT_EQ(s.FileEndAddr, 2u);
    EXPECT_EQ(s.FileChecksum, 6u);
    EXPECT_EQ(s.MainImage.get(2), 0x03);
}

TEST_F(LoadFixture, S19ByFamily) {
    ChooseChip(s, v, "PIC32MX795F512L");
    LoadObjectPath(c, Fixture("objfile/pic32mx.s19"));
    EXPECT_EQ(s.MainImage.get(0x100), 0x01);
    EXPECT_EQ(s.BootFileSum, 0x3D6u);
    EXPECT_TRUE(v.HasLine("> Boot Flash ACC CheckSum = 0x" + Format("%0.4x", s.BootSum)));
}

// The FBOOT word of a dual-partition part decides the working flash size.
TEST_F(LoadFixture, DualPartitionFromTheFbootWord) {
    ChooseChip(s, v, "PIC24FJ128GA010");
    s.DualBootChip = 1;  // as the defaults of the dual-partition families set it
    const uint16_t catalogK = s.CatalogFlashSizeK;
    test::TempDir dir;
    // FBOOT low bits 2: dual partitions.
    test::WriteText(dir / "dual.hex", ":020000040100F9\n:04300000FEFF0000CF\n:00000001FF\n");
    LoadObjectPath(c, dir / "dual.hex");
    EXPECT_EQ(s.FbootLoaded, 1);
    EXPECT_EQ(s.PartitionMode, 1);
    EXPECT_EQ(s.FlashSizeK, catalogK / 2);
    EXPECT_EQ(s.Pic24CfgPageAddr, uint32_t{s.FlashSizeK} * 1024 - 1);
    EXPECT_EQ(s.ImageEnd, 2 * s.Pic24CfgPageAddr + 1);
    EXPECT_TRUE(v.HasLine("> Use Dual Partition mode!"));

    test::WriteText(dir / "single.hex", ":020000040100F9\n:04300000FFFF0000CE\n:00000001FF\n");
    LoadObjectPath(c, dir / "single.hex");
    EXPECT_EQ(s.PartitionMode, 0);
    EXPECT_EQ(s.FlashSizeK, catalogK);
    EXPECT_TRUE(v.HasLine("> Use Single Partition mode!"));
}

}  // namespace
}  // namespace kalmen
