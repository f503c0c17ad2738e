// Sums and check words, phantom bits, the checksum lines, the hexadecimal views and the image
// file commands.
#include "app/HdlImageRT.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "AppTestSupport.h"
#include "app/KlxParsFilePIC.h"
#include "channels/link/SlipLink.h"

namespace kalmen {
namespace {

using test::ChooseChip;
using test::RecordingView;

struct ImageFixture : ::testing::Test {
    State s;
    RecordingView v;
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng{5};
    AppCtx c{s, v, box, files, rng};
    void SetUp() override {
        s.MainImage.fillAll(0xFF);
        s.EEPImage.fillAll(0xFF);
        s.BootImage.fillAll(0xFF);
    }
};

TEST(ImageSums, BoundsAndAgreementWithTheLinkCheckWord) {
    ImageBuf img(0x220000, 0xFF);
    img.write(0x100, reinterpret_cast<const uint8_t*>("abc"), 3);
    EXPECT_EQ(ImageCrc16(img, 0x100, 0x102), 0x2543);
    EXPECT_EQ(ByteSum32(img, 0x100, 0x102), 0x61u + 0x62 + 0x63);
    EXPECT_EQ(ImageCrc16(img, 0, 0x1FFFFF),
              PktCrc16(std::span<const uint8_t>(img.data(), img.size()), 0, 0x1FFFFF));
    EXPECT_EQ(ByteSum32(img, 0, 0x21FFFF), 0xFFu * 0x220000 - (3 * 0xFF - 0x126));
    const struct {
        uint32_t first, last;
    } zero[] = {{0x1000000, 0x1000001}, {0, 0x1000000}, {5, 4}, {0, 0x220000}};
    for (const auto& z : zero) {
        EXPECT_EQ(ByteSum32(img, z.first, z.last), 0u) << z.first << ".." << z.last;
        EXPECT_EQ(ImageCrc16(img, z.first, z.last), 0) << z.first << ".." << z.last;
    }
}

TEST_F(ImageFixture, PhantomBitsByCore) {
    struct Case {
        uint8_t family, chipType, calWordMode;
        uint8_t odd, phantom, last;
    } cases[] = {
        {0x43, 0, 0, 0x3F, 0xFF, 0x3F},  // 14-bit
        {0x00, 0, 0, 0x3F, 0xFF, 0x3F},
        {0x10, 16, 0, 0x3F, 0xFF, 0x3F},
        {0x10, 15, 0, 0x0F, 0xFF, 0x0F},  // 12-bit
        {0x16, 0, 0, 0x0F, 0xFF, 0x0F},
        {0x38, 0, 4, 0x0F, 0xFF, 0x0C},  // calibration word in the last location
        {0x86, 0, 0, 0xFF, 0xFF, 0xFF},  // PIC18
        {0xA4, 0, 0, 0xFF, 0x00, 0x00},  // 24-bit words: phantom byte
    };
    for (const Case& k : cases) {
        State st;
        st.MainImage.fillAll(0xFF);
        st.ChipFamily = k.family;
        st.ChipType = k.chipType;
        st.CalWordMode = k.calWordMode;
        MaskPhantomBits(st, 0, 0x3F);
        EXPECT_EQ(st.MainImage.get(0), 0xFF) << std::hex << int(k.family);
        EXPECT_EQ(st.MainImage.get(1), k.odd) << std::hex << int(k.family);
        EXPECT_EQ(st.MainImage.get(3), k.family >= 0xA0 ? k.phantom : k.odd);
        EXPECT_EQ(st.MainImage.get(0x3F), k.last) << std::hex << int(k.family);
        EXPECT_EQ(st.MainImage.get(0x41), 0xFF) << "outside the rows";
    }
}

TEST_F(ImageFixture, ImageChecksumLinesInBothEditions) {
    ChooseChip(s, v, "PIC16F877A");
    s.MainImage.write(0, reinterpret_cast<const uint8_t*>("\x01\x02\x03"), 3);
    s.DataLoaded = s.FileInfoValid = 1;
    s.FileStartAddr = 0;
    s.FileEndAddr = 0x2F;
    s.FileChecksum = 0x12345;
    v.memo.clear();
    ShowImageChecksums(s, v, s.ImageStart, s.ImageEnd);
    const uint32_t sum = 0xFFu * 0x4000 - 3 * 0xFF + 6;
    const std::vector<std::string> en = {
        std::string(43, '.'),
        "> Flash Start Address = 0x0000.",
        "> Flash End Address   = 0x1FFF.",
        std::string(43, '.'),
        "> File Start Address = 0x0000.",
        "> File End Address   = 0x002F.",
        "> File CheckSum = 0x2345",
        Format("> Chip CheckSum = 0x%0.8x", sum),
        "",
        Format("> Main Flash CRC/ACC CheckSum = 0x%0.4x/0x%0.4x", s.MainCrc, sum & 0xFFFF),
    };
    EXPECT_EQ(v.memo, en);
    EXPECT_EQ(s.MainSum32, sum);
    EXPECT_EQ(s.MainCrc, ImageCrc16(s.MainImage, 0, 0x3FFF));
    EXPECT_EQ(v.controls.StatusBarX[0], "File CheckSum: 0x2345");
    EXPECT_EQ(v.controls.StatusBarX[1], Format("Chip CheckSum: 0x%0.4x", sum & 0xFFFF));

    s.AppEdition = Edition::Chinese;
    v.memo.clear();
    ShowImageChecksums(s, v, s.ImageStart, s.ImageEnd);
    EXPECT_EQ(v.memo[1], "> 目标Flash首地址 = 0x0000.");
    EXPECT_EQ(v.memo[4], "> 目标文件首地址 = 0x0000.");
    EXPECT_EQ(v.memo[6], "> File CheckSum = 0x00012345");
    EXPECT_EQ(v.controls.StatusBarX[0], "文件校验和: 0x2345");
}

TEST_F(ImageFixture, MainViewRowsAndCells) {
    const uint8_t row[16] = {0x00, 0x1F, 0x20, 'A', 'z', 0x7E, 0x7F, 0x80,
                             0xFF, 1,    2,    3,   4,   5,    6,    7};
    s.MainImage.write(0x10, row, 16);
    UpdateHexView(s, v, 0x0005, 0x0014);
    const HexGrid& g = v.controls.HexViewer;
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cell(0, 1), "  0");
    EXPECT_EQ(g.Cell(0, 16), "  F");
    EXPECT_EQ(g.Cell(0, 0), "");
    EXPECT_EQ(g.Cell(1, 0), "0x000000");
    EXPECT_EQ(g.Cell(2, 0), "0x000010");
    EXPECT_EQ(g.Cell(2, 2), "1F");
    EXPECT_EQ(g.Cell(2, 9), "FF");
    EXPECT_EQ(g.Cell(2, 17), ".. Az~\x7F.........");  // 127 is below 128

    // The grid shows the image as it was; a row refresh takes the new bytes.
    s.MainImage.set(0x10, 0x55);
    EXPECT_EQ(g.Cell(2, 1), "00");
    UpdateHexViewRows(s, v, 0x10);
    EXPECT_EQ(g.Cell(2, 1), "55");

    // PIC32 addresses and image offsets differ by the image base.
    State p;
    RecordingView pv;
    ChooseChip(p, pv, "PIC32MX795F512L");
    p.MainImage.set(0x20, 0x42);
    UpdateHexView(p, pv, p.ImageStart, p.ImageEnd);
    EXPECT_EQ(pv.controls.HexViewer.RowCount(), 1 + 512 * 1024 / 16);
    EXPECT_EQ(pv.controls.HexViewer.Cell(3, 0), "0x1D000020");
    EXPECT_EQ(pv.controls.HexViewer.Cell(3, 1), "42");
}

TEST_F(ImageFixture, EepViewsByFamily) {
    struct Case {
        const char* chip;
        const char* firstAddr;
        const char* caption;
    } cases[] = {
        {"PIC16F877A", "0x0000", "EEP Data"},
        {"PIC18F45K40", "0x310000", "EEP Data"},
        {"dsPIC30F6014A", "0x7FF000", "EEP Data"},
        {"PIC32MK1024GPD064", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        State st;
        RecordingView vw;
        ChooseChip(st, vw, k.chip);
        st.EEPImage.fillAll(0xFF);
        ShowEEPView(st, vw);
        const HexGrid& g = vw.controls.EEPDataView;
        EXPECT_EQ(g.RowCount(), 1 + st.EepDataSize / 16) << k.chip;
        EXPECT_TRUE(vw.panel.TabSheetEEP.Visible) << k.chip;
        EXPECT_FALSE(vw.controls.EnWrtEep.Checked) << k.chip;
        if (k.firstAddr) {
            EXPECT_EQ(g.Cell(1, 0), k.firstAddr) << k.chip;
            EXPECT_EQ(vw.panel.TabSheetEEP.Caption, k.caption);
            EXPECT_EQ(vw.controls.EnWrtEep.Caption, "Write EEP Data");
        } else {
            EXPECT_EQ(g.Cell(1, 0), Format("0x%0.6x", st.EepBaseAddr));
        }
        st.EEPImage.set(3, 0x00);
        ShowEEPView(st, vw);
        EXPECT_TRUE(vw.controls.EnWrtEep.Checked) << k.chip;
    }
}

// A blank auxiliary area hides its page but keeps the part's size, so the auxiliary data of a
// later file is shown and written.
TEST_F(ImageFixture, AuxiliaryFlashBlankThenLoaded) {
    ChooseChip(s, v, "PIC24EP512GU810");
    ASSERT_EQ(s.EepDataSize, 32768);
    s.MainImage.fill(0xE8000, 0x8000, 0xFF);
    for (uint32_t a = 0xE8003; a < 0xF0000; a += 4)
        s.MainImage.set(a, 0x00);
    ShowEEPView(s, v);
    EXPECT_EQ(s.EepDataSize, 32768);
    EXPECT_FALSE(v.panel.TabSheetEEP.Visible);
    EXPECT_FALSE(v.controls.EnWrtEep.Enabled);
    EXPECT_FALSE(v.controls.EnWrtEep.Checked);
    EXPECT_EQ(v.controls.EnWrtEep.Caption, "Write Auxiliary Flash");
    EXPECT_EQ(v.panel.TabSheetEEP.Caption, "Auxiliary Flash");

    s.MainImage.set(0xE8001, 0x12);
    ShowEEPChecksums(s, v);
    ShowEEPView(s, v);
    EXPECT_TRUE(v.panel.TabSheetEEP.Visible);
    EXPECT_TRUE(v.controls.EnWrtEep.Enabled);
    EXPECT_TRUE(v.controls.EnWrtEep.Checked);
    EXPECT_EQ(v.controls.EEPDataView.Cell(1, 0), "0xFF8000");
    EXPECT_EQ(v.controls.EEPDataView.Cell(1, 2), "12");
    EXPECT_TRUE(v.HasLine(Format("> Auxiliary Flash ACC CheckSum = 0x%0.4x",
                                 static_cast<uint16_t>(0xFFu * 0x6000 + 0x12 - 0xFF))));
}

TEST_F(ImageFixture, AuxiliaryChecksumsClearPhantomBytes) {
    ChooseChip(s, v, "PIC24EP512GU810");
    s.MainImage.fill(0xE8000, 0x8000, 0xFF);
    v.memo.clear();
    ShowEEPChecksums(s, v);
    EXPECT_EQ(s.MainImage.get(0xE8003), 0x00);
    EXPECT_EQ(s.MainImage.get(0xEFFFF), 0x00);
    EXPECT_EQ(s.MainImage.get(0xF0003), 0xFF);
    EXPECT_EQ(s.EepSum, static_cast<uint16_t>(0xFFu * 0x6000));
    EXPECT_EQ(v.memo.front(), std::string(43, '.'));
    EXPECT_EQ(v.memo.back(), std::string(43, '.'));
}

TEST_F(ImageFixture, EepAndBootChecksumLines) {
    ChooseChip(s, v, "PIC16F877A");
    v.memo.clear();
    ShowEEPChecksums(s, v);
    EXPECT_EQ(v.memo[1], Format("> EEP Data ACC CheckSum  = 0x%0.4x", 0xFF * 256));
    EXPECT_EQ(v.memo[2], Format("> EEP Data CRC CheckSum  = 0x%0.4x", s.EepCrc));

    State p;
    RecordingView pv;
    ChooseChip(p, pv, "PIC32MX795F512L");
    p.BootImage.fillAll(0xFF);
    p.BootImage.set(0, 0xFE);
    pv.memo.clear();
    ShowBootFlashChecksums(p, pv);
    ASSERT_EQ(p.BootFlashSize, 0x2FF0u);
    EXPECT_EQ(p.BootSum, static_cast<uint16_t>(0xFFu * 0x2FF0 - 1));
    EXPECT_EQ(pv.memo[0], Format("> Boot Flash ACC CheckSum = 0x%0.4x", p.BootSum));
    EXPECT_EQ(pv.memo[1], Format("> Boot Flash CRC CheckSum = 0x%0.4x", p.BootCrc));
    EXPECT_EQ(pv.memo[2], std::string(43, '.'));

    ShowBootFlashChecksums(s, v);  // not a PIC32
    EXPECT_EQ(s.BootSum, 0);
}

TEST_F(ImageFixture, Pic18ChecksumAddsMaskedConfigurationBytes) {
    s.MainSum = 0xFFF0;
    s.CfgWordCount = 2;
    s.CfgWords = {0x1234, 0xABCD, 0xFFFF};
    s.CfgMask = {0xFF0F, 0x00FF, 0xFFFF};
    ShowPIC18Checksum(s, v);
    EXPECT_EQ(s.Pic18Checksum, static_cast<uint16_t>(0xFFF0 + 0x12 + 0x04 + 0xCD));
    EXPECT_EQ(v.memo.back(),
              Format("> PIC Chip CheckSum(Main Flash+Config): 0x%0.4x.", s.Pic18Checksum));
}

TEST_F(ImageFixture, BootViewWithTwoRegions) {
    ChooseChip(s, v, "PIC32MZ2048EFH144");
    s.BootImage.fillAll(0xFF);
    ShowBootFlashView(s, v);
    const HexGrid& g = v.controls.BTFlashView;
    const int rows = 0x14000 / 16;
    ASSERT_EQ(g.RowCount(), 1 + rows + 1 + rows);
    EXPECT_EQ(s.BootPresent, 0);
    EXPECT_EQ(g.Cell(1, 0), "0x1FC40000");
    EXPECT_EQ(g.Cell(rows, 0), "0x1FC53FF0");
    EXPECT_EQ(g.Cell(rows + 1, 0), "");
    EXPECT_EQ(g.Cell(rows + 2, 0), "0x1FC60000");
    EXPECT_EQ(g.Cell(0, 1), "");
    EXPECT_TRUE(g.headerFixed);

    s.BootImage.set(0x14000, 0x5A);  // first byte of the second region
    ShowBootFlashView(s, v);
    EXPECT_EQ(s.BootPresent, 1);
    EXPECT_EQ(g.Cell(rows + 2, 1), "5A");
}

// ---- image files ----

TEST_F(ImageFixture, MainImageSaveTakesTheFlashSize) {
    struct Case {
        const char* chip;
        uint64_t bytes;
    } cases[] = {
        {"PIC16F877A", 0x4000},           // 8 K words
        {"PIC32MX795F512L", 0x80000},     // 512 KB, not twice that
        {"PIC32MZ2048EFH144", 0x200000},  // 2 MB
    };
    test::TempDir dir;
    for (const Case& k : cases) {
        State st;
        RecordingView vw;
        ChooseChip(st, vw, k.chip);
        ScriptedFileDialog fd;
        AppCtx cx{st, vw, box, fd, rng};
        fd.answers = {dir / "main.bin"};
        FileSaveBtnClick(cx);  // no data: nothing
        EXPECT_FALSE(std::filesystem::exists(dir / "main.bin"));
        st.DataLoaded = 1;
        FileSaveBtnClick(cx);
        EXPECT_EQ(std::filesystem::file_size(dir / "main.bin"), k.bytes) << k.chip;
        std::filesystem::remove(dir / "main.bin");
    }
}

// The EEP load reads a file by its extension, else by what it holds, as the object-file load
// does: HEX, S-records or binary. It does not erase first.
TEST_F(ImageFixture, EepLoadByExtensionOrContent) {
    ChooseChip(s, v, "PIC16F877A");
    test::TempDir dir;
    test::WriteText(dir / "e.bin", std::string("\x10\x20", 2));
    test::WriteText(dir / "e", std::string(R"(0)", 1));
    test::WriteText(dir / "e.hex", ":02000000445565\n:00000001FF\n");
    test::WriteText(dir / "e.s19", "S1050002AABB93\nS9030000FC\n");
    test::WriteText(dir / "e.txt", ":02000400CCDD51\n:00000001FF\n");  // HEX in a .txt
    test::WriteText(dir / "e.dat", "x");
    s.EEPImage.set(5, 0x77);
    LoadEEPDataPath(c, dir / "e.bin");
    EXPECT_EQ(s.EEPImage.get(1), 0x20);
    EXPECT_EQ(s.EepFileSum, 0x30u);
    EXPECT_EQ(s.EEPImage.get(5), 0x77);
    LoadEEPDataPath(c, dir / "e");
    EXPECT_EQ(s.EEPImage.get(0), 0x30);
    LoadEEPDataPath(c, dir / "e.hex");
    EXPECT_EQ(s.EEPImage.get(1), 0x55);
    EXPECT_EQ(s.EepFileSum, 0x99u);
    LoadEEPDataPath(c, dir / "e.s19");
    EXPECT_EQ(s.EEPImage.get(2), 0xAA);
    EXPECT_EQ(s.EEPImage.get(3), 0xBB);
    EXPECT_EQ(s.EepFileSum, 0xAAu + 0xBB);
    LoadEEPDataPath(c, dir / "e.txt");
    EXPECT_EQ(s.EEPImage.get(4), 0xCC);
    EXPECT_EQ(s.EEPImage.get(5), 0xDD);
    LoadEEPDataPath(c, dir / "e.dat");
    EXPECT_EQ(s.EEPImage.get(0), 'x');
    EXPECT_EQ(s.EEPImage.get(1), 0x55);
    for (const auto& b : box.shown)
        ADD_FAILURE() << b.text;
    EXPECT_THROW(LoadEEPDataPath(c, dir / "none.bin"), EFileError);
}

// After an EEP or boot load, a file without end record and data that reach no memory of the
// chip each get one warning box and one memo line; what fits is loaded.
TEST_F(ImageFixture, EepAndBootLoadsWarnAsTheObjectFileLoad) {
    test::TempDir dir;
    ChooseChip(s, v, "PIC16F877A");  // 256 bytes of EEP data
    test::WriteText(dir / "big.hex", ":02000000445565\n:02010000AABB98\n:00000001FF\n");
    test::WriteText(dir / "cut.s19", "S10500001234B4\n");
    test::WriteText(dir / "big.bin", std::string(0x100, '\x01') + std::string(4, '\xFF') + "\x02");
    const struct {
        const char* file;
        std::vector<std::string> warnings;
    } cases[] = {
        {"big.hex",
         {"2 data bytes at file address 0x00000100-0x00000101 lie outside the chip's memory "
          "and were not loaded!"}},
        {"cut.s19",
         {"The file has no end record and may be cut short: 2 data bytes read, address "
          "0x00000000-0x00000001."}},
        {"big.bin",  // the erased filler is no data
         {"1 data bytes at file address 0x00000104-0x00000104 lie outside the chip's memory "
          "and were not loaded!"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        box.shown.clear();
        v.memo.clear();
        LoadEEPDataPath(c, dir / k.file);
        ASSERT_EQ(box.shown.size(), k.warnings.size());
        for (size_t i = 0; i < k.warnings.size(); ++i) {
            EXPECT_EQ(box.shown[i].text, k.warnings[i]);
            EXPECT_EQ(box.shown[i].type, MsgType::Warning);
        }
        size_t lines = 0;
        for (const auto& w : k.warnings)
            for (const auto& m : v.memo)
                if (m.find(w) != std::string::npos) ++lines;
        EXPECT_EQ(lines, k.warnings.size());
    }
    EXPECT_EQ(s.EEPImage.get(0xFF), 0x01);  // what fits is loaded

    // A part without boot flash: every byte of a boot file lies outside the chip.
    box.shown.clear();
    LoadBootFlashPath(c, dir / "big.hex");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "4 data bytes at file address 0x00000000-0x00000101 lie outside the chip's memory "
              "and were not loaded!");
    // The boot flash of a PIC32 part takes it without a word.
    ChooseChip(s, v, "PIC32MX795F512L");
    box.shown.clear();
    LoadBootFlashPath(c, dir / "big.hex");
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(s.BootImage.get(0x101), 0xBB);
}

// The configuration words at the end of a PIC32MX1/2 boot flash are not boot flash: a boot-flash
// file that reaches them is told, as data beyond the chip.
TEST_F(ImageFixture, BootLoadTellsTheConfigurationWordsItCannotPlace) {
    test::TempDir dir;
    ChooseChip(s, v, "PIC32MX270F256D");
    ASSERT_EQ(s.BootFlashSize, 3056u);
    test::WriteText(dir / "boot.bin", std::string(3072, '\x11'));
    LoadBootFlashPath(c, dir / "boot.bin");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "16 data bytes at file address 0x00000BF0-0x00000BFF lie outside the chip's memory "
              "and were not loaded!");
    box.shown.clear();
    test::WriteText(dir / "fits.bin", std::string(3056, '\x11') + std::string(16, '\xFF'));
    LoadBootFlashPath(c, dir / "fits.bin");
    EXPECT_TRUE(box.shown.empty());
}

// Abort on a bad line of an EEP or boot HEX file leaves that image and its sum as they were.
TEST_F(ImageFixture, AbortedEepAndBootLoadsChangeNothing) {
    test::TempDir dir;
    // A good record, then one with a bad checksum.
    test::WriteText(dir / "bad.hex", ":02000000445565\n:020010001122CC\n:00000001FF\n");
    ChooseChip(s, v, "PIC16F877A");
    s.EEPImage.set(0, 0x77);
    s.EepFileSum = 0x1234;
    box.answers = {MsgResult::Abort};
    v.memo.clear();
    LoadEEPDataPath(c, dir / "bad.hex");
    EXPECT_EQ(box.shown.back().text, "Line 2 Data Error : 4.");
    EXPECT_EQ(s.EEPImage.get(0), 0x77);
    EXPECT_EQ(s.EEPImage.get(1), 0xFF);
    EXPECT_EQ(s.EepFileSum, 0x1234u);
    EXPECT_TRUE(v.memo.empty());

    ChooseChip(s, v, "PIC32MX795F512L");
    s.BootImage.set(0x10, 0x66);
    const uint8_t boot0 = s.BootImage.get(0);
    s.BootFileSum = 0x4321;
    box.answers = {MsgResult::Abort};
    v.memo.clear();
    LoadBootFlashPath(c, dir / "bad.hex");
    EXPECT_EQ(s.BootImage.get(0x10), 0x66);
    EXPECT_EQ(s.BootImage.get(0), boot0);
    EXPECT_EQ(s.BootFileSum, 0x4321u);
    EXPECT_TRUE(v.memo.empty());
}

TEST_F(ImageFixture, BootLoadByExtensionOrContent) {
    ChooseChip(s, v, "PIC32MX795F512L");
    test::TempDir dir;
    test::WriteText(dir / "boot", std::string("\x01\x02", 2));
    test::WriteText(dir / "b.hexa", ":0210000011225B\n:00000001FF\n");
    test::WriteText(dir / "b.s19", "S105100433446F\nS9030000FC\n");
    LoadBootFlashPath(c, dir / "boot");  // no extension, no record mark: binary
    EXPECT_EQ(s.BootImage.get(1), 0x02);
    EXPECT_EQ(s.BootFileSum, 3u);
    EXPECT_EQ(s.BootPresent, 1);
    LoadBootFlashPath(c, dir / "b.hexa");  // an extension of no format: HEX by its first line
    EXPECT_EQ(s.BootImage.get(0), 0xFF);
    EXPECT_EQ(s.BootImage.get(0x1001), 0x22);
    EXPECT_EQ(s.BootFileSum, 0x33u);
    // A file that cannot be read leaves the boot image; any other load erases it first.
    EXPECT_THROW(LoadBootFlashPath(c, dir / "gone.bin"), EFileError);
    EXPECT_EQ(s.BootImage.get(0x1001), 0x22);
    LoadBootFlashPath(c, dir / "b.s19");
    EXPECT_EQ(s.BootImage.get(0x1001), 0xFF);
    EXPECT_EQ(s.BootImage.get(0x1004), 0x33);
    EXPECT_EQ(s.BootImage.get(0x1005), 0x44);
    EXPECT_EQ(s.BootFileSum, 0x77u);
    EXPECT_EQ(s.BootPresent, 1);
}

TEST_F(ImageFixture, EepAndBootSaves) {
    test::TempDir dir;
    s.EepDataSize = 0;
    files.answers = {dir / "e0.bin"};
    SaveEEDatatoFile1Click(c);
    EXPECT_EQ(std::filesystem::file_size(dir / "e0.bin"), 0u);
    s.EepDataSize = 256;
    s.EEPImage.set(255, 0x42);
    files.answers = {dir / "e.bin"};
    SaveEEDatatoFile1Click(c);
    EXPECT_EQ(test::ReadText(dir / "e.bin").size(), 256u);
    EXPECT_EQ(static_cast<uint8_t>(test::ReadText(dir / "e.bin")[255]), 0x42);

    files.answers = {dir / "b.bin"};
    SaveBootFlashtoFile1Click(c);  // no boot flash: no dialog, no file
    EXPECT_EQ(files.answers.size(), 1u);
    s.BootFlashSize = 0x2FF0;
    SaveBootFlashtoFile1Click(c);
    EXPECT_EQ(std::filesystem::file_size(dir / "b.bin"), 0x2FF0u);
}

TEST(WriteFileReplace, ReplacesWholeOrNotAtAll) {
    test::TempDir dir;
    const std::string path = dir / "f.bin";
    test::WriteText(path, "old");
    ::chmod(path.c_str(), 0640);
    WriteFileReplace(path, FileBytes{'n', 'e', 'w', '!'});
    EXPECT_EQ(test::ReadText(path), "new!");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // The target is a folder: the rename fails and nothing is left behind.
    std::filesystem::create_directory(dir / "sub");
    EXPECT_THROW(WriteFileReplace(dir / "sub", FileBytes{1}), EFileError);
    EXPECT_THROW(WriteFileReplace(dir / "nofolder/f.bin", FileBytes{1}), EFileError);
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2u);
}

// A save through a symbolic link replaces the file at its end, atomically, and keeps the links:
// to a file, through a chain of relative and absolute links, and to a file not there yet.
TEST(WriteFileReplace, ThroughSymbolicLinksTheTargetIsReplaced) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    fs::create_directory(dir / "store");
    const std::string target = dir / "store/board.TBP";
    test::WriteText(target, "old");
    ::chmod(target.c_str(), 0600);
    fs::create_symlink("store/board.TBP", dir / "link.TBP");
    fs::create_symlink(dir / "link.TBP", dir / "chain.TBP");
    fs::create_symlink("store/new.TBP", dir / "dangling.TBP");

    for (const char* link : {"link.TBP", "chain.TBP"}) {
        SCOPED_TRACE(link);
        WriteFileReplace(dir / link, FileBytes{'n', 'e', 'w', static_cast<uint8_t>(link[0])});
        EXPECT_TRUE(fs::is_symlink(dir / link));
        EXPECT_EQ(test::ReadText(target), std::string("new") + link[0]);
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(fs::read_symlink(dir / "chain.TBP"), dir / "link.TBP");

    WriteFileReplace(dir / "dangling.TBP", FileBytes{'x'});
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.TBP"));
    EXPECT_EQ(test::ReadText(dir / "store/new.TBP"), "x");

    // Nothing but the files and links themselves is left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "store"), fs::directory_iterator()), 2);

    fs::create_symlink("loop2", dir / "loop1");
    fs::create_symlink("loop1", dir / "loop2");
    EXPECT_THROW(WriteFileReplace(dir / "loop1", FileBytes{1}), EFileError);
    EXPECT_TRUE(fs::is_symlink(dir / "loop1"));
}

TEST(DialogFilter, PairsBecomeDialogFilters) {
    EXPECT_EQ(DialogFilter("All Files (*.*)|*.*|All Hex/Binary Files (*.Hex,*.Bin)|*.Hex;*.Bin"),
              "All Files (*);;All Hex/Binary Files (*.Hex *.Bin)");
    EXPECT_EQ(DialogFilter("All Tobrel Project Files(*.TBP)|*.TBP"),
              "All Tobrel Project Files (*.TBP)");
}

}  // namespace
}  // namespace kalmen
