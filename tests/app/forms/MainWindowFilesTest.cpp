// Files through the main window: an aborted load, the fixed-data refusals, project open and save
// without edits, and the serial number each device of a gang gets.
#include <QLineEdit>
#include <QTableView>

#include "MainWindowFixture.h"
#include "app/AppFileIO.h"
#include "app/HdlPrjRdWtRT.h"
#include "app/forms/ConfigSNForm.h"

namespace kalmen::test {
namespace {

QString CellOf(QTableView* v, int row, int col) {
    return v->model()->index(row, col).data().toString();
}

ProjectContent Parsed(const fs::path& path) {
    ProjectContent p;
    const FileBytes bytes = ReadFileBytes(path.string());
    EXPECT_EQ(ParseProject(bytes.data(), bytes.size(), p), prj::Ok) << path;
    return p;
}

// Abort on a bad line is a failed load: the file loaded before stays, with its status bar, memo
// and grid, and a first load aborted leaves nothing to program.
TEST_F(MainWindowTest, AnAbortedLoadLeavesEverythingAsItWas) {
    Start();
    ChooseChip("PIC18F4520");
    const fs::path good = WriteHex("good.hex", {{0x0000, {0x12, 0x34, 0x56, 0x78}}});
    const fs::path bad = dir / "bad.hex";
    std::ofstream(bad) << ":04000000AABBCCDDEE\n:0400100011223344FF\n:00000001FF\n";

    msg.answers = {MsgResult::Abort};
    files.answers.emplace_back(bad.string());
    Click("SpdBtnOpen");
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].text, "Line 2 Data Error : 4.");
    EXPECT_EQ(S().DataLoaded, 0);
    EXPECT_FALSE(MemoHas("Load object file of"));
    EXPECT_EQ(Main().StatusPanel(2), "");
    Click("SpdBtnProg");
    EXPECT_EQ(msg.shown.back().text, "Please load object data!");

    files.answers.emplace_back(good.string());
    Click("SpdBtnOpen");
    ASSERT_EQ(S().DataLoaded, 1);
    const std::vector<std::string> memo = Memo();
    const std::array<std::string, 3> status = {Main().StatusPanel(0), Main().StatusPanel(1),
                                               Main().StatusPanel(2)};
    const uint32_t sum = S().FileChecksum, start = S().FileStartAddr, end = S().FileEndAddr;

    msg.answers = {MsgResult::Abort};
    files.answers.emplace_back(bad.string());
    Click("SpdBtnOpen");
    EXPECT_EQ(msg.shown.back().text, "Line 2 Data Error : 4.");
    EXPECT_EQ(Memo(), memo);
    EXPECT_EQ(Main().StatusPanel(0), status[0]);
    EXPECT_EQ(Main().StatusPanel(1), status[1]);
    EXPECT_EQ(Main().StatusPanel(2), good.string());
    EXPECT_EQ(S().DataFileName, "good.hex");
    EXPECT_EQ(S().FileChecksum, sum);
    EXPECT_EQ(S().FileStartAddr, start);
    EXPECT_EQ(S().FileEndAddr, end);
    EXPECT_EQ(S().MainImage.get(0), 0x12);
    EXPECT_EQ(CellOf(Main().HexViewer(), 0, 1), "12");
}

// A typing error or data beyond the chip is refused with a message naming it; the dialog stays
// open and nothing is stored.
TEST_F(MainWindowTest, FixedDataRefusesTyposAndDataBeyondTheChip) {
    Start();
    ChooseChip("PIC18F4520");  // 32 KB of flash, 256 bytes of EEP data
    const struct {
        const char* addr;
        const char* data;
        const char* message;
    } cases[] = {
        {"0x0008", "GG 12", "'GG' is not a hexadecimal byte!"},
        {"0x0008", "12 345", "'345' is not a hexadecimal byte!"},
        {"0x3FFF", "12 34 56",
         "Fixed data at 0x007FFE-0x008000 lies outside the chip's Main Flash 0x000000-0x007FFF!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const ImageBuf before(S().MainImage);
        const size_t boxes = msg.shown.size();
        bool open = false;
        WhileModal([&] {
            TConfigSNForm& f = program->ConfigSNForm();
            f.findChild<QLineEdit*>("AddrEditSN")->setText(c.addr);
            f.findChild<QLineEdit*>("EditDataSN")->setText(c.data);
            f.BitBtnOKClick();
            open = f.isVisible();
            f.reject();
        });
        Click("BtnSetFixSn");
        EXPECT_TRUE(open);
        ASSERT_EQ(msg.shown.size(), boxes + 1);
        EXPECT_EQ(msg.shown.back().text, c.message);
        EXPECT_EQ(std::memcmp(S().MainImage.data(), before.data(), before.size()), 0);
    }
}

// A project or image saved through a symbolic link replaces the file the link points to, and
// the link stays.
TEST_F(MainWindowTest, SavingThroughALinkWritesItsTarget) {
    Start();
    ChooseChip("PIC18F4520");
    files.answers.emplace_back(WriteHex("a.hex", {{0, {0x12, 0x34}}}).string());
    Click("SpdBtnOpen");
    fs::create_directory(dir / "store");
    for (const char* name : {"board.TBP", "image.bin"}) {
        std::ofstream(dir / "store" / name) << "old";
        fs::create_symlink(fs::path("store") / name, dir / name);
    }
    files.answers = {(dir / "board.TBP").string(), (dir / "image.bin").string()};
    Click("SaveTobrelPrj1");
    Click("SaveFile1");
    for (const char* name : {"board.TBP", "image.bin"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_symlink(dir / name));
        EXPECT_GT(fs::file_size(dir / "store" / name), 3u);
    }
    EXPECT_EQ(Parsed(dir / "store" / "board.TBP").main.at(1), 0x34);
    EXPECT_EQ(fs::file_size(dir / "store" / "image.bin"), 0x8000u);
}

struct RoundTripCase {
    const char* part;
    std::vector<HexBlock> blocks;
};

// Opening a project and saving it again with no edits writes the same decoded project: images,
// header values and settings block alike (its random filler and check words aside), for a part
// of every family class.
TEST_F(MainWindowTest, ProjectOpenAndSaveKeepsTheDecodedSettings) {
    const std::vector<uint8_t> code = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0x00};
    const std::vector<RoundTripCase> cases = {
        {"PIC16F877A", {{0, code}, {0x4000, {1, 0, 2, 0, 3, 0, 4, 0}}, {0x400E, {0x72, 0x3F}}}},
        {"PIC16(L)F18875",
         {{0, code},
          {0x10000, {0x34, 0x12, 0x78, 0x16, 0xFF, 0x3F, 0, 0}},
          {0x1000E, {0x8C, 0x3F}}}},
        {"PIC18F45K22",
         {{0, code},
          {0x200000, {0x12, 0x34, 0xFF, 0xFF, 0x0F, 0xA5, 0x00, 0x5A}},
          {0x300000, {0x00, 0x28, 0x18, 0x3C}}}},
        {"PIC18F45K40",
         {{0, code}, {0x200000, {0x34, 0x12, 0xFF, 0xFF, 0x21, 0x3F, 0, 0}}, {0x300000, {0xEC}}}},
        {"PIC18F47Q43", {{0, code}, {0x200000, {0x11, 0x22, 0x33}}, {0x300000, {0xEC, 0xFF}}}},
        {"PIC24FJ64GA002", {{0, code}}},
        {"dsPIC30F4011", {{0, code}, {0x1F00000, {0x07, 0xC3, 0x00, 0x00}}}},
        {"PIC24HJ128GP502", {{0, code}}},
        {"PIC24EP512GU810", {{0, code}}},
        {"PIC32MX795F512L", {{0x1D000000, code}, {0x1FC00000, code}}},
    };
    MakeUnits(1);
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ChooseChip(c.part);
        const fs::path hex = WriteHex("part.hex", c.blocks);
        const fs::path first = dir / "first.TBP", again = dir / "again.TBP";
        files.answers = {hex.string(), first.string(), first.string(), again.string()};
        Click("SpdBtnOpen");
        Click("SaveTobrelPrj1");
        Click("OpenTobrelPrj1");
        Click("SaveTobrelPrj1");
        ASSERT_TRUE(fs::exists(again));
        const ProjectContent a = Parsed(first), b = Parsed(again);
        EXPECT_EQ(a.chipName, b.chipName);
        EXPECT_EQ(a.dataFileName, b.dataFileName);
        EXPECT_EQ(a.projectFlags, b.projectFlags);
        EXPECT_EQ(a.mainCount, b.mainCount);
        EXPECT_EQ(a.eepDataSize, b.eepDataSize);
        EXPECT_EQ(a.fileChecksum, b.fileChecksum);
        EXPECT_EQ(a.fileStartAddr, b.fileStartAddr);
        EXPECT_EQ(a.fileEndAddr, b.fileEndAddr);
        EXPECT_EQ(a.imageBase, b.imageBase);
        EXPECT_EQ(a.eepBaseAddr, b.eepBaseAddr);
        EXPECT_EQ(a.cfgBaseAddr, b.cfgBaseAddr);
        EXPECT_EQ(a.chipOptions, b.chipOptions);
        EXPECT_EQ(a.sums, b.sums);
        EXPECT_EQ(a.cfgArea, b.cfgArea);
        EXPECT_TRUE(a.main == b.main);
        EXPECT_TRUE(a.eep == b.eep);
        EXPECT_TRUE(a.boot == b.boot);
        // The settings block: random filler at 10, 14, 16, 17 and the two check words at its end.
        for (size_t i = 0; i < 508; ++i) {
            if (i == 10 || i == 14 || i == 16 || i == 17) continue;
            EXPECT_EQ(int(a.settings[i]), int(b.settings[i])) << "settings byte " << i;
        }
        fs::remove(first);
        fs::remove(again);
    }
}

// A run with serial numbers starts only when the number fits the chip, and each device's start
// line names the number its chip gets.
TEST_F(MainWindowTest, SerialNumbersMustFitAndEachDeviceNamesItsOwn) {
    MakeUnits(4);
    Start();
    ChooseChip("PIC18F45K22");
    files.answers.emplace_back(WriteHex("a.hex", {{0, {0x12, 0x34}}}).string());
    Click("SpdBtnOpen");
    Click("CheckBoxSN");
    C().SetText("SNEdit", "0x00000010");
    const std::string outside =
        "S/N at 0x01FFE0-0x01FFE6 lies outside the chip's Main Flash 0x000000-0x007FFF!";
    for (const char* command : {"SpdBtnProg", "AutoSpdBtn", "SpdBtnDownLoad"}) {
        SCOPED_TRACE(command);
        msg.shown.clear();
        Click(command);
        ASSERT_EQ(msg.shown.size(), 1u);
        EXPECT_EQ(msg.shown[0].text, outside);
        EXPECT_EQ(msg.shown[0].type, MsgType::Error);
        EXPECT_TRUE(MemoHas(outside));
        EXPECT_FALSE(MemoHas(" SN = "));
        for (const DeviceRecord& d : S().Dev)
            EXPECT_EQ(d.ChanBusy, 0);
    }

    C().SetText("AddrEdit", "0x00000100");
    Click("SpdBtnProg");
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(MemoHas(Format("Device %d : 开始芯片编程...... SN = 0x%0.8x", n, 0x10 + n - 1)))
            << n;
    Pump();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(units[static_cast<size_t>(n - 1)]->Chip().Main()[0x200], 0x10 + n - 1) << n;

    Click("ChkBoxSNDP");
    C().SetText("GainEdit", "2");
    Click("SpdBtnDownLoad");
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(MemoHas(Format("Device %d : 下载Main Flash数据...... SN = %d, Step = 8", n,
                                   0x14 + 2 * (n - 1))))
            << n;
}

}  // namespace
}  // namespace kalmen::test
