// The Load command: guards, reading before anything changes, the refresh, and the dispatch by
// extension and family.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "app/HdlImageRT.h"
#include "app/HdlPrjRdWtRT.h"
#include "app/IntelHexText.h"
#include "app/KlxParsFilePIC.h"
#include "app/MainAppView.h"

namespace kalmen {
namespace {

using test::ChooseChip;
using test::Fixture;
using test::RecordingView;

struct LoadFixture : ::testing::Test {
    State s;
    RecordingView v;
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng{3};
    AppCtx c{s, v, box, files, rng};

    // A program state of its own for each case of a table.
    struct Fresh {
        State s;
        RecordingView v;
        ScriptedMessageBox box;
    };
    // Loads `path` for `chip` in a fresh state: its boxes and memo show what this load told.
    std::unique_ptr<Fresh> LoadFresh(const std::string& chip, const std::string& path) {
        auto f = std::make_unique<Fresh>();
        AppCtx cx{f->s, f->v, f->box, files, rng};
        ChooseChip(f->s, f->v, chip);
        LoadObjectPath(cx, path);
        return f;
    }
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
    RecordingView v2;
    AppCtx c2{fresh, v2, box, files, rng};
    ChooseChip(fresh, v2, "PIC16F877A");
    EXPECT_THROW(LoadObjectPath(c2, Fixture("objfile")), EFileError);  // a folder
    EXPECT_EQ(fresh.DataLoaded, 0);
}

// Every load reads regular files of at most kMaxLoadFileBytes only: a FIFO (which would hold up
// the window for ever), /dev/zero (which would fill the memory) or a larger file is refused
// unread with its memo line, and what was loaded stays.
TEST_F(LoadFixture, FilesThatNeverEndAreRefusedUnread) {
    ChooseChip(s, v, "PIC16F877A");
    LoadObjectPath(c, Fixture("objfile/pic16.hex"));
    ASSERT_EQ(s.DataLoaded, 1);
    const uint32_t sum = s.FileChecksum;
    const uint8_t eep = s.EEPImage.get(0), boot = s.BootImage.get(0);
    char tmpl[] = "/tmp/kalmen_refused_XXXXXX";
    const std::filesystem::path dir = mkdtemp(tmpl);
    const std::string fifo = (dir / "pipe.hex").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = (dir / "zero.hex").string();
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string large = (dir / "large.hex").string();
    std::ofstream(large) << ":00000001FF\n";
    std::filesystem::resize_file(large, kMaxLoadFileBytes + 1);

    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> loads = {
        {"object file", [this](const std::string& p) { LoadObjectPath(c, p); }},
        {"EEP data", [this](const std::string& p) { LoadEEPDataPath(c, p); }},
        {"boot flash", [this](const std::string& p) { LoadBootFlashPath(c, p); }},
        {"project", [this](const std::string& p) { LoadProject(c, p); }},
    };
    const auto refused = [&](const std::function<void(const std::string&)>& load,
                             const std::string& path) {
        try {
            load(path);
            ADD_FAILURE() << "read " << path;
        } catch (const EFileRefused& e) {
            EXPECT_EQ(v.memo.back(), std::string("> ") + e.what());
            EXPECT_NE(v.memo.back().find(path), std::string::npos) << v.memo.back();
        }
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        refused(load, fifo);
    }
    refused(loads[0].second, zero);
    refused(loads[0].second, large);
    EXPECT_NE(v.memo.back().find("holds 17825793 bytes, more than the 17825792 bytes"),
              std::string::npos)
        << v.memo.back();
    EXPECT_EQ(s.DataLoaded, 1);
    EXPECT_EQ(s.FileChecksum, sum);
    EXPECT_EQ(s.DataFileName, "pic16.hex");
    EXPECT_EQ(s.MainImage.get(0), 0x8A);
    EXPECT_EQ(s.EEPImage.get(0), eep);
    EXPECT_EQ(s.BootImage.get(0), boot);
    std::filesystem::remove_all(dir);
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
        RecordingView vw;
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

// The first offset at which two images differ; -1 when they do not.
int64_t FirstDifference(const ImageBuf& a, const ImageBuf& b) {
    const auto at = std::mismatch(a.data(), a.data() + a.size(), b.data());
    return at.first == a.data() + a.size() ? -1 : at.first - a.data();
}

// The load takes the configuration, IDs and EEP data out of the images itself and then asks the
// view to show them: a view that only records leaves the state as the window's own view does.
TEST(LoadCommand, TakesTheWordsWhicheverViewShowsThem) {
    const struct {
        const char* chip;
        const char* file;
    } cases[] = {
        {"PIC16F877A", "objfile/pic16.hex"},                    // IDs, word and EEP data
        {"dsPIC33EP512GP502", "config/dspic33ep512gp502.hex"},  // words kept in flash
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.chip);
        ScriptedMessageBox box;
        ScriptedFileDialog files;
        SeededRandom rng{3};

        State shown;
        MemoryFormControls ui = kit::MainWindowControls();
        MemoryInfoMemo memo;
        const FixedClock clock(WallTime{});
        ImageViewControls images;
        ChipPanelView panel;
        kit::ChooseChip(shown, k.chip, ui);
        MainAppView window(shown, ui, memo, clock, images, panel);
        AppCtx byWindow{shown, window, box, files, rng};
        LoadObjectPath(byWindow, Fixture(k.file));

        State recorded;
        RecordingView v;
        ChooseChip(recorded, v, k.chip);
        const std::array<uint16_t, 8> defaults = recorded.CfgWords;
        AppCtx byRecorder{recorded, v, box, files, rng};
        LoadObjectPath(byRecorder, Fixture(k.file));

        EXPECT_NE(recorded.CfgWords, defaults);
        test::ExpectSameFields(shown, recorded, test::StateField{"CfgWords", &State::CfgWords},
                               test::StateField{"CfgWordsExt", &State::CfgWordsExt},
                               test::StateField{"UserId", &State::UserId},
                               test::StateField{"IdBytes", &State::IdBytes});
        EXPECT_EQ(FirstDifference(recorded.MainImage, shown.MainImage), -1);
        EXPECT_EQ(FirstDifference(recorded.EEPImage, shown.EEPImage), -1);
    }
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

// The shipped sample files load with no warning; the fixtures of the family maps hold records
// that each map drops or places beyond the chip on purpose, and are told so.
TEST_F(LoadFixture, WarningsOnlyForDataBeyondTheChip) {
    const std::string demo = Fixture("../../demo/objects/");
    const std::string beyond = " lie outside the chip's memory and were not loaded!";
    const struct {
        std::string file;
        const char* chip;
        std::string warning;
        std::string ids{};  // a second warning, on the user IDs
    } cases[] = {
        {demo + "pic16f877a_blink.hex", "PIC16F877A", ""},
        {demo + "pic18f45k22_blink.hex", "PIC18F45K22", ""},
        {demo + "pic24fj64ga002_blink.hex", "PIC24FJ64GA002", ""},
        {demo + "pic32mx250f128b_blink.hex", "PIC32MX250F128B", ""},
        {Fixture("objfile/pic24.hex"), "PIC24EP512GU810", ""},
        {Fixture("objfile/pic32mz.hex"), "PIC32MZ2048EFH144", ""},
        {Fixture("objfile/pic32mk.hex"), "PIC32MK1024GPD064", ""},
        // At or beyond 0x400000 from the base: dropped by the PIC16 map. Its user IDs hold
        // one digit each: the chip gets the other bits set.
        {Fixture("objfile/pic16.hex"), "PIC16F877A",
         "4 data bytes at file address 0x00400000-0x00400003" + beyond,
         "4 user-ID words at file address 0x00004000-0x00004007 hold bits the chip does not keep: "
         "0x0001 is programmed as 0x3F81!"},
        // Beyond the main image, and 0x1000000 above the base.
        {Fixture("objfile/pic16.s19"), "PIC16F877A",
         "3 data bytes at file address 0x00400E00-0x01000000" + beyond},
        // The base 0x100000 is not folded: beyond a 32 KB part.
        {Fixture("objfile/pic18.hex"), "PIC18F4520",
         "2 data bytes at file address 0x0010FFFE-0x0010FFFF" + beyond},
        // An address the extended map has no place for.
        {Fixture("objfile/pic18ext.hex"), "PIC18F45K40",
         "1 data bytes at file address 0x00400000-0x00400000" + beyond},
        // Below the PIC32 main flash.
        {Fixture("objfile/pic32mx.hex"), "PIC32MX795F512L",
         "2 data bytes at file address 0x00001000-0x00001001" + beyond},
        {Fixture("objfile/pic32mx.s19"), "PIC32MX795F512L",
         "1 data bytes at file address 0x00001000-0x00001000" + beyond},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const auto f = LoadFresh(k.chip, k.file);
        EXPECT_EQ(f->s.DataLoaded, 1);
        if (k.warning.empty()) {
            for (const auto& shown : f->box.shown)
                ADD_FAILURE() << shown.text;
        } else {
            ASSERT_EQ(f->box.shown.size(), k.ids.empty() ? 1u : 2u);
            EXPECT_EQ(f->box.shown[0].text, k.warning);
            if (!k.ids.empty()) {
                EXPECT_EQ(f->box.shown[1].text, k.ids);
            }
        }
    }
}

// A file without end record and data beyond the chip: what fits is loaded, and each is told
// once, after the load, in a warning box and a memo line.
TEST_F(LoadFixture, MissingEndRecordAndDataBeyondTheChipAreToldAfterTheLoad) {
    ChooseChip(s, v, "PIC16F877A");
    test::TempDir dir;
    std::string text =
        IntelHexText(std::vector<HexBlock>{{0x0010, {0x12, 0x34}}, {0x400000, {1, 2, 3}}});
    text.erase(text.find(":00000001FF"));
    test::WriteText(dir / "cut.hex", text);
    v.memo.clear();
    LoadObjectPath(c, dir / "cut.hex");
    EXPECT_EQ(s.MainImage.get(0x10), 0x12);
    const std::string noEnd =
        "The file has no end record and may be cut short: 5 data bytes read, address "
        "0x00000010-0x00000011.";
    const std::string outside =
        "3 data bytes at file address 0x00400000-0x00400002 lie outside the chip's memory and "
        "were not loaded!";
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].text, noEnd);
    EXPECT_EQ(box.shown[0].type, MsgType::Warning);
    EXPECT_EQ(box.shown[1].text, outside);
    EXPECT_EQ(box.shown[1].type, MsgType::Warning);
    ASSERT_GE(v.memo.size(), 2u);
    EXPECT_EQ(v.memo[v.memo.size() - 2], "> " + noEnd);
    EXPECT_EQ(v.memo.back(), "> " + outside);

    State cn;
    RecordingView vcn;
    ScriptedMessageBox bcn;
    AppCtx ccn{cn, vcn, bcn, files, rng};
    cn.AppEdition = Edition::Chinese;
    ChooseChip(cn, vcn, "PIC16F877A");
    LoadObjectPath(ccn, dir / "cut.hex");
    ASSERT_EQ(bcn.shown.size(), 2u);
    EXPECT_EQ(bcn.shown[0].text,
              "文件没有结束记录，可能不完整：读取5个数据字节，地址0x00000010-0x00000011。");
    EXPECT_EQ(bcn.shown[1].text,
              "3个数据字节（文件地址0x00400000-0x00400002）超出芯片的存储器，没有加载！");
}

// What the chip would not get as filed is told after the load like data beyond the chip: ID bytes
// the packets cannot carry, and user-ID bits the part does not keep. IDs a part keeps whole load
// whole (no word).
TEST_F(LoadFixture, IdsTheChipDoesNotGetAsFiledAreTold) {
    std::vector<uint8_t> qIds(0x40);
    for (size_t i = 0; i < qIds.size(); ++i)
        qIds[i] = static_cast<uint8_t>(i);
    const struct {
        const char* chip;
        std::vector<HexBlock> blocks;
        std::string warning;
    } cases[] = {
        // 64 ID bytes on the chip; the units are sent the first 32.
        {"PIC18F47Q43",
         {{0x200000, qIds}},
         "32 data bytes at file address 0x00200020-0x0020003F are ID bytes the programmer cannot "
         "pass on to the chip and were not loaded!"},
        {"PIC18F57Q84",
         {{0x200000, qIds}},
         "32 data bytes at file address 0x00200020-0x0020003F are ID bytes the programmer cannot "
         "pass on to the chip and were not loaded!"},
        {"PIC18F47Q43", {{0x200000, std::vector<uint8_t>(qIds.begin(), qIds.begin() + 32)}}, ""},
        // Seven ID bits go out, the others as 1.
        {"PIC16F1718",
         {{0x10000, {0x34, 0x12, 0xB4, 0x3F}}},
         "1 user-ID words at file address 0x00010000-0x00010001 hold bits the chip does not "
         "keep: 0x1234 is programmed as 0x3FB4!"},
        {"PIC16F877A",
         {{0x4000, {0x01, 0x00, 0x02, 0x00, 0x8F, 0x3F}}},
         "2 user-ID words at file address 0x00004000-0x00004003 hold bits the chip does not keep: "
         "0x0001 is programmed as 0x3F81!"},
        // A 14-bit ID is kept whole.
        {"PIC16(L)F18446", {{0x10000, {0x34, 0x12}}}, ""},
    };
    test::TempDir dir;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.chip);
        test::WriteText(dir / "ids.hex", IntelHexText(k.blocks));
        const auto f = LoadFresh(k.chip, dir / "ids.hex");
        if (k.warning.empty()) {
            for (const auto& shown : f->box.shown)
                ADD_FAILURE() << shown.text;
        } else {
            ASSERT_EQ(f->box.shown.size(), 1u);
            EXPECT_EQ(f->box.shown[0].text, k.warning);
            EXPECT_TRUE(f->v.HasLine("> " + k.warning));
        }
    }
}

// A binary file larger than the chip: the bytes beyond it, and beyond what a binary load takes,
// are told; erased filler is not.
TEST_F(LoadFixture, BinaryBeyondTheChipIsTold) {
    ChooseChip(s, v, "PIC18F45K22");  // 32 KB
    test::TempDir dir;
    std::string image(0x8000, '\x11');
    image += std::string(0x100, '\xFF');
    test::WriteText(dir / "fits.bin", image);
    LoadObjectPath(c, dir / "fits.bin");
    EXPECT_TRUE(box.shown.empty());
    image += R"("#)";
    image.resize(0x100010, '\xFF');
    image += '\x24';
    test::WriteText(dir / "big.bin", image);
    LoadObjectPath(c, dir / "big.bin");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "3 data bytes at file address 0x00008100-0x00100010 lie outside the chip's memory "
              "and were not loaded!");
    EXPECT_EQ(s.FileEndAddr, 0xFFFFFu);
}

// Abort is a failed load: images, values, status bar and memo stay as they were.
TEST_F(LoadFixture, AbortedLoadChangesNothing) {
    ChooseChip(s, v, "PIC24FJ64GA002");
    LoadObjectPath(c, Fixture("../../demo/objects/pic24fj64ga002_blink.hex"));
    ASSERT_EQ(s.DataLoaded, 1);
    s.EEPImage.set(0x81FF5, 0x12);
    const State before = s;
    const auto memo = v.memo;
    const auto status = v.controls.StatusBarX;
    const auto calls = v.calls.size();
    test::TempDir dir;
    // A FBOOT record, then data over the flash, then a bad line.
    test::WriteText(dir / "bad.hex",
                    ":020000040100F9\n:04300000FEFF0000CF\n"
                    ":020000040000FA\n:0400000001020304F2\n:0100000055AB\n");
    s.DualBootChip = 1;
    box.answers = {MsgResult::Abort};
    LoadObjectPath(c, dir / "bad.hex");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Line 5 Data Error : 4.");
    EXPECT_EQ(v.memo, memo);
    EXPECT_EQ(v.controls.StatusBarX, status);
    EXPECT_EQ(v.calls.size(), calls);
    EXPECT_EQ(std::memcmp(s.MainImage.data(), before.MainImage.data(), s.MainImage.size()), 0);
    EXPECT_EQ(std::memcmp(s.EEPImage.data(), before.EEPImage.data(), s.EEPImage.size()), 0);
    EXPECT_EQ(std::memcmp(s.BootImage.data(), before.BootImage.data(), s.BootImage.size()), 0);
    EXPECT_EQ(s.DataFileName, before.DataFileName);
    EXPECT_EQ(s.FileChecksum, before.FileChecksum);
    EXPECT_EQ(s.FileStartAddr, before.FileStartAddr);
    EXPECT_EQ(s.FileEndAddr, before.FileEndAddr);
    EXPECT_EQ(s.HexBaseRaw, before.HexBaseRaw);
    EXPECT_EQ(s.FbootLoaded, before.FbootLoaded);
    EXPECT_EQ(s.PartitionMode, before.PartitionMode);
    EXPECT_EQ(s.FlashSizeK, before.FlashSizeK);
    EXPECT_EQ(s.ImageEnd, before.ImageEnd);
    EXPECT_EQ(s.HighImage, before.HighImage);

    // A first load aborted leaves no data loaded.
    State fresh;
    RecordingView vf;
    ScriptedMessageBox bf;
    bf.answers = {MsgResult::Abort};
    AppCtx cf{fresh, vf, bf, files, rng};
    ChooseChip(fresh, vf, "PIC24FJ64GA002");
    vf.memo.clear();
    LoadObjectPath(cf, dir / "bad.hex");
    EXPECT_EQ(fresh.DataLoaded, 0);
    EXPECT_EQ(fresh.FileInfoValid, 0);
    EXPECT_TRUE(vf.memo.empty());
    EXPECT_EQ(vf.controls.StatusBarX[2], "");
}

// A format the name does not give is taken from the first line.
TEST(ObjectFormat, ByExtensionElseByTheFirstLine) {
    const auto bytes = [](const std::string& s) { return FileBytes(s.begin(), s.end()); };
    const struct {
        const char* ext;
        const char* text;
        ObjFormat want;
    } cases[] = {
        {".HEX", "S1", ObjFormat::Hex},
        {".S19", ":10", ObjFormat::SRec},
        {".BIN", ":10", ObjFormat::Bin},
        {"", ":10000000", ObjFormat::Hex},
        {".IHX", "\r\n  :10000000", ObjFormat::Hex},
        {".DAT", "S00600004844521B", ObjFormat::SRec},
        {".S28", "S2080000", ObjFormat::SRec},
        {"", "SX", ObjFormat::Bin},
        {"", R"(:)", ObjFormat::Hex},
        {"", "\xEF\x12\xF0", ObjFormat::Bin},
        {"", "", ObjFormat::Bin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectFormat(c.ext, bytes(c.text)), c.want) << c.ext << " " << c.text;
}

// The extended PIC18 map takes S-records, and a file without a format in its name by what it
// holds; its text never becomes image bytes.
TEST_F(LoadFixture, ExtendedMapReadsSRecordsAndUnnamedFiles) {
    ChooseChip(s, v, "PIC18F47Q43");
    test::TempDir dir;
    test::WriteText(dir / "a.s19", "S1070000A1A2A3A46E\nS9030000FC\n");
    test::WriteText(dir / "a", IntelHexText(std::vector<HexBlock>{{0x10, {0xB1, 0xB2}}}));
    test::WriteText(dir / "b.mot", "S1070000A1A2A3A46E\nS9030000FC\n");
    for (const char* name : {"a.s19", "b.mot"}) {
        LoadObjectPath(c, dir / name);
        EXPECT_TRUE(box.shown.empty()) << name;
        EXPECT_EQ(s.MainImage.get(0), 0xA1) << name;
        EXPECT_EQ(s.FileEndAddr, 3u) << name;
    }
    LoadObjectPath(c, dir / "a");
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(s.MainImage.get(0), 0xFF);
    EXPECT_EQ(s.MainImage.get(0x11), 0xB2);
    EXPECT_EQ(s.FileStartAddr, 0x10u);

    // The other families read such files by what they hold too.
    State p16;
    RecordingView v16;
    AppCtx c16{p16, v16, box, files, rng};
    ChooseChip(p16, v16, "PIC16F877A");
    LoadObjectPath(c16, dir / "a");
    EXPECT_EQ(p16.MainImage.get(0x10), 0xB1);
    LoadObjectPath(c16, dir / "b.mot");
    EXPECT_EQ(p16.MainImage.get(0), 0xA1);
    EXPECT_TRUE(box.shown.empty());
}

}  // namespace
}  // namespace kalmen
