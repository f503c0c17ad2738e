// Object-file readers: each family's address map (golden files), record checks and error boxes,
// files written by srec_cat, binary files and the Load command.
#include "app/KlxParsFilePIC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "AppTestSupport.h"
#include "app/IntelHexText.h"
#include "app/P32xLdFileRT.h"
#include "core/PicComRout.h"

namespace kalmen {
namespace {

using test::ChooseChip;
using test::Fixture;
using test::RecordingView;

void Erase(State& s) {
    s.MainImage.fillAll(0xFF);
    s.EEPImage.fillAll(0xFF);
    s.BootImage.fillAll(0xFF);
}

std::string DumpRead(const State& s, const ReadTally& t, const ScriptedMessageBox& box) {
    std::string out;
    for (const auto& b : box.shown)
        out += "box " + b.text + "\n";
    out += Format("sum 0x%0.8x eep 0x%0.8x boot 0x%0.8x\n", t.sum, t.eepSum, t.bootSum);
    out += Format("range 0x%0.8x 0x%0.8x raw 0x%0.8x fboot %d\n", t.start, t.end, t.hexBaseRaw,
                  t.fboot ? 1 : 0);
    out += test::DumpImage("main", s.MainImage);
    out += test::DumpImage("eep", s.EEPImage);
    out += test::DumpImage("boot", s.BootImage);
    return out;
}

struct GoldenCase {
    const char* fixture;
    const char* chip;
    ObjReader reader;
};

// Each file shows where one family branch puts IDs, configuration, EEPROM and boot data; the
// golden files hold the expected images and sums, row by row.
TEST(ObjReaderGolden, EachFamilyMap) {
    const GoldenCase cases[] = {
        {"pic16.hex", "PIC16F877A", ObjReader::HexRel},
        {"pic18.hex", "PIC18F4520", ObjReader::Hex18},
        {"pic18ext.hex", "PIC18F45K40", ObjReader::Hex18Ext},
        {"pic24.hex", "PIC24EP512GU810", ObjReader::Hex24},
        {"pic32mx.hex", "PIC32MX795F512L", ObjReader::Hex32},
        {"pic32mz.hex", "PIC32MZ2048EFH144", ObjReader::Hex32},
        {"pic32mk.hex", "PIC32MK1024GPD064", ObjReader::Hex32},
        {"pic16.s19", "PIC16F877A", ObjReader::S19},
        {"pic32mx.s19", "PIC32MX795F512L", ObjReader::S19_32},
        {"errors.hex", "PIC16F877A", ObjReader::HexRel},
        {"errors.s19", "PIC16F877A", ObjReader::S19},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        State s;
        RecordingView v;
        ChooseChip(s, v, c.chip);
        Erase(s);
        ScriptedMessageBox box;
        const ReadTally t =
            ReadObjectText(s, box, c.reader, test::ReadText(Fixture("objfile/") + c.fixture));
        const std::string got = DumpRead(s, t, box);
        const std::string golden = Fixture("objfile/") + c.fixture + ".golden";
        if (std::getenv("KALMEN_UPDATE_GOLDEN")) test::WriteText(golden, got);
        EXPECT_EQ(got, test::ReadText(golden));
    }
}

TEST(HexPairToByte, LettersOfBothCasesAndNoValidation) {
    EXPECT_EQ(HexPairToByte('3', 'F'), 0x3F);
    EXPECT_EQ(HexPairToByte('a', 'b'), 0xAB);
    EXPECT_EQ(HexPairToByte('F', 'f'), 0xFF);
    EXPECT_EQ(HexPairToByte('G', '0'), 0x00);  // 16 x 16: the byte wraps
    EXPECT_EQ(HexPairToByte('0', 'G'), 0x10);
}

TEST(ObjReader, AbortStopsAndKeepsWhatWasStored) {
    State s;
    Erase(s);
    ScriptedMessageBox box;
    box.answers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Abort};
    const ReadTally t = ReadObjectText(s, box, ObjReader::HexRel,
                                       test::ReadText(Fixture("objfile/errors.hex")), &s.MainImage);
    ASSERT_EQ(box.shown.size(), 3u);
    EXPECT_EQ(box.shown[2].text, "Line 3 Data Error : 4.");
    EXPECT_EQ(box.shown[2].buttons, MsgButtons::OkAbort);
    EXPECT_TRUE(t.aborted);
    EXPECT_EQ(s.MainImage.get(0), 0x11);  // the bad line's data is already in
    EXPECT_EQ(s.MainImage.get(0x30), 0xFF);
}

TEST(ObjReader, EndRecords) {
    struct Case {
        const char* text;
        uint8_t at0x10;
    } cases[] = {
        {":00000001FF\n:01001000AA45\n", 0xFF},
        {":00FFFF0101\n:01001000AA45\n", 0xFF},
        {":00000001ff\n:01001000AA45\n", 0xAA},  // lower case: an ignored record
        {":020000010000FD\n:01001000AA45\n", 0xAA},
    };
    for (const Case& c : cases) {
        State s;
        Erase(s);
        ScriptedMessageBox box;
        ReadObjectText(s, box, ObjReader::HexRel, c.text, &s.MainImage);
        EXPECT_EQ(s.MainImage.get(0x10), c.at0x10) << c.text;
        EXPECT_TRUE(box.shown.empty());
    }
}

// CR, LF and CR LF each end a line, in any mix; each ending counts one line.
TEST(ObjReader, LineEndsOfEveryKind) {
    const char* records[] = {":020000040000FA", ":040000001122334452", ":04001000C1C2C3C4E2",
                             ":0200200012CC01", ":00000001FF"};
    const struct {
        const char* name;
        std::vector<std::string> ends;
    } cases[] = {
        {"LF", {"\n", "\n", "\n", "\n", "\n"}},
        {"CR LF", {"\r\n", "\r\n", "\r\n", "\r\n", "\r\n"}},
        {"CR", {"\r", "\r", "\r", "\r", "\r"}},
        {"a bare CR among CR LF", {"\r\n", "\r", "\r\n", "\r\n", "\r\n"}},
        {"mixed, none at the end", {"\n", "\r", "\r\n", "\r", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (size_t i = 0; i < std::size(records); ++i)
            text += records[i] + c.ends[i];
        State s;
        Erase(s);
        ScriptedMessageBox box;
        const ReadTally t = ReadObjectText(s, box, ObjReader::HexRel, text, &s.MainImage);
        // The fourth line has a bad checksum: its number counts each ending once.
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Line 4 Data Error : 4.");
        EXPECT_EQ(s.MainImage.get(3), 0x44);
        EXPECT_EQ(s.MainImage.get(0x13), 0xC4);
        EXPECT_EQ(t.end, 0x21u);
        EXPECT_TRUE(t.endRecord);
    }
}

// A character that is not a hexadecimal digit is a line error of its own, and nothing of the
// record is taken.
TEST(ObjReader, BadDigitIsALineError) {
    const struct {
        ObjReader reader;
        const char* text;
    } cases[] = {
        {ObjReader::HexRel, ":0200100?F1F20B\n"},   {ObjReader::HexRel, ":02001000F1F?0B\n"},
        {ObjReader::HexRel, ":02001000F1F20?\n"},   {ObjReader::HexRel, ":0?001000F1F20B\n"},
        {ObjReader::HexRel, ":02001000F1 20B\n"},   {ObjReader::Hex18, ":02001000F1G20B\n"},
        {ObjReader::Hex24, ":02001000F1F20G\n"},    {ObjReader::Hex18Ext, ":02001000F1F20?\n"},
        {ObjReader::S19, "S1050010F1F2?7\n"},       {ObjReader::S19, "S1?50010F1F207\n"},
        {ObjReader::S19_18Ext, "S105001?F1F207\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        State s;
        s.EepBaseAddr = 0x310000;
        Erase(s);
        ScriptedMessageBox box;
        const ReadTally t = ReadObjectText(s, box, c.reader, c.text, &s.MainImage);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Line 1 Data Error : 6.");
        EXPECT_EQ(test::DumpImage("main", s.MainImage), "");
        EXPECT_EQ(t.sum, 0u);
    }
    // Digits of either case are digits.
    State s;
    Erase(s);
    ScriptedMessageBox box;
    ReadObjectText(s, box, ObjReader::HexRel, ":02001000f1f20b\n", &s.MainImage);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(s.MainImage.get(0x11), 0xF2);
}

// Whether the file ends with its end record: a file cut at a line end has none.
TEST(ObjReader, EndRecordIsNoted) {
    const struct {
        ObjReader reader;
        const char* text;
        bool end;
    } cases[] = {
        {ObjReader::HexRel, ":0100000055AA\n:00000001FF\n", true},
        {ObjReader::HexRel, ":0100000055AA\n:00FFFF0101\n", true},
        {ObjReader::HexRel, ":0100000055AA\n:00000001ff\n", true},
        {ObjReader::HexRel, ":0100000055AA\n", false},
        {ObjReader::HexRel, "", false},
        {ObjReader::S19, "S104000055A6\nS9030000FC\n", true},
        {ObjReader::S19, "S20500000055A5\nS804000000FB\n", true},
        {ObjReader::S19, "S104000055A6\nS5030001FB\n", true},  // as srec_cat ends them
        {ObjReader::S19, "S00600004844521B\nS104000055A6\n", false},
        {ObjReader::S19_18Ext, "S104000055A6\nS70500000000FA\n", true},
    };
    for (const auto& c : cases) {
        State s;
        Erase(s);
        ScriptedMessageBox box;
        EXPECT_EQ(ReadObjectText(s, box, c.reader, c.text, &s.MainImage).endRecord, c.end)
            << c.text;
        EXPECT_TRUE(box.shown.empty()) << c.text;
    }
}

// Data bytes that reach no memory of the chip are counted with their file addresses, whether
// the map drops them or places them where the chip has nothing; erased filler is not data.
TEST(ObjReader, DataOutsideTheChipIsCounted) {
    const struct {
        const char* chip;
        ObjReader reader;
        std::vector<HexBlock> blocks;
        uint32_t count, first, last;
    } cases[] = {
        // Flash, IDs, configuration and EEPROM of a 32 KB PIC18: all inside.
        {"PIC18F45K22",
         ObjReader::Hex18,
         {{0x7FFC, {1, 2, 3, 4}}, {0x200000, {1, 2}}, {0x300000, {1, 2}}, {0xF000FE, {1, 2}}},
         0,
         0xFFFFFFFF,
         0},
        {"PIC18F45K22", ObjReader::Hex18, {{0x7FFE, {1, 2, 3, 4}}}, 2, 0x8000, 0x8001},
        {"PIC18F45K22", ObjReader::Hex18, {{0x8000, {0xFF, 0xFF, 5, 0xFF}}}, 1, 0x8002, 0x8002},
        {"PIC18F45K22", ObjReader::Hex18, {{0xF00100, {7}}}, 1, 0xF00100, 0xF00100},
        {"PIC18F45K22", ObjReader::Hex18, {{0x1D000000, {7, 8}}}, 2, 0x1D000000, 0x1D000001},
        // A PIC16: configuration words and EEPROM words inside; beyond them, and far away.
        {"PIC16F877A",
         ObjReader::HexRel,
         {{0x3FFE, {1, 2}}, {0x4000, {1, 0}}, {0x400E, {0x72, 0x3F}}, {0x43FE, {9, 0}}},
         0,
         0xFFFFFFFF,
         0},
        {"PIC16F877A", ObjReader::HexRel, {{0x4400, {9, 0}}}, 2, 0x4400, 0x4401},
        {"PIC16F877A", ObjReader::HexRel, {{0x400000, {1, 2, 3}}}, 3, 0x400000, 0x400002},
        // A PIC24: configuration words inside; a PIC32 address is no PIC24 address at all.
        {"PIC24FJ64GA002",
         ObjReader::Hex24,
         {{0x157FC, {1, 2, 3, 0}}, {0x1F00000, {1, 2}}},
         0,
         0xFFFFFFFF,
         0},
        {"PIC24FJ64GA002", ObjReader::Hex24, {{0x400000, {1, 2}}}, 2, 0x400000, 0x400001},
        {"PIC24FJ64GA002", ObjReader::Hex24, {{0x1D000000, {1, 2}}}, 2, 0x1D000000, 0x1D000001},
        // The extended PIC18 map: IDs, configuration and EEPROM inside; flash beyond the part,
        // and an address the map has no place for.
        {"PIC18F47Q43",
         ObjReader::Hex18Ext,
         {{0x1FFFE, {1, 2}}, {0x200000, {1}}, {0x300000, {1}}, {0x3803FF, {1}}},
         0,
         0xFFFFFFFF,
         0},
        {"PIC18F47Q43", ObjReader::Hex18Ext, {{0x20000, {1, 2}}}, 2, 0x20000, 0x20001},
        {"PIC18F47Q43", ObjReader::Hex18Ext, {{0x3FFFFE, {1, 2}}}, 2, 0x3FFFFE, 0x3FFFFF},
        // PIC32: main and boot flash inside; beyond the main flash, and below it.
        {"PIC32MX795F512L",
         ObjReader::Hex32,
         {{0x1D07FFFE, {1, 2}}, {0x1FC02FF0, {1, 2}}},
         0,
         0xFFFFFFFF,
         0},
        {"PIC32MX795F512L", ObjReader::Hex32, {{0x1D080000, {1, 2}}}, 2, 0x1D080000, 0x1D080001},
        {"PIC32MX795F512L", ObjReader::Hex32, {{0x1000, {1}}}, 1, 0x1000, 0x1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chip) + Format(" 0x%0.8x", c.blocks.front().first));
        State s;
        RecordingView v;
        ChooseChip(s, v, c.chip);
        Erase(s);
        ScriptedMessageBox box;
        const ReadTally t = ReadObjectText(s, box, c.reader, IntelHexText(c.blocks));
        EXPECT_TRUE(box.shown.empty());
        EXPECT_EQ(t.outCount, c.count);
        EXPECT_EQ(t.outFirst, c.first);
        EXPECT_EQ(t.outLast, c.last);
    }
    // A PIC32 address folded like the PIC24 configuration base would land over flash: it stays
    // out of the image.
    State s;
    RecordingView v;
    ChooseChip(s, v, "PIC24FJ64GA002");
    Erase(s);
    ScriptedMessageBox box;
    ReadObjectText(s, box, ObjReader::Hex24,
                   IntelHexText(std::vector<HexBlock>{{0x1D000000, {1, 2}}}));
    EXPECT_EQ(test::DumpImage("main", s.MainImage), "");
}

// Records are checked in every reader, also where they used to be taken on trust.
TEST(ObjReader, EveryReaderTestsRecordChecksums) {
    const struct {
        ObjReader reader;
        const char* text;
    } cases[] = {
        {ObjReader::Hex18, ":0100000055AB\n"},
        {ObjReader::Hex24, ":0100000055AB\n"},
        {ObjReader::HexRel, ":0100000055AB\n"},
        {ObjReader::Hex18Ext, ":0100000055AB\n"},
        {ObjReader::Hex32, ":020000041D00DD\n:0100000055AB\n"},
        {ObjReader::S19, "S1040000559B\n"},
        {ObjReader::S19_32, "S3061D000000559B\n"},
    };
    for (const auto& c : cases) {
        State s;
        s.ImageBase =
            c.reader == ObjReader::Hex32 || c.reader == ObjReader::S19_32 ? 0x1D000000 : 0;
        s.EepBaseAddr = 0x310000;
        Erase(s);
        ScriptedMessageBox box;
        ReadObjectText(s, box, c.reader, c.text, &s.MainImage);
        ASSERT_EQ(box.shown.size(), 1u) << c.text;
        EXPECT_EQ(box.shown[0].text.substr(box.shown[0].text.size() - 3), " 4.") << c.text;
        EXPECT_EQ(s.MainImage.get(0), 0x55) << c.text;
    }
}

// Addresses from files never reach outside an image: the bytes inside are stored, the rest is
// dropped but still counted.
TEST(ObjReader, RecordsAtTheImageEnds) {
    State s;
    Erase(s);
    ScriptedMessageBox box;
    // Extended base 0x210000 + 0xFFFC: four bytes inside the main image, four beyond it.
    const std::string text = ":020000040021D9\n:08FFFC000102030405060708D9\n";
    const ReadTally t = ReadObjectText(s, box, ObjReader::HexRel, text, &s.MainImage);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(s.MainImage.get(0x21FFFF), 0x04);
    EXPECT_EQ(t.sum, 36u);
    EXPECT_EQ(t.end, 0x220003u);

    // A base near the top of the address space does not wrap round into the image.
    State s2;
    Erase(s2);
    ReadObjectText(s2, box, ObjReader::HexRel, ":02000004FFFFFC\n:020000021111DA\n:01FFFF00AA57\n",
                   &s2.MainImage);
    EXPECT_EQ(test::DumpImage("m", s2.MainImage), "");
    EXPECT_EQ(test::DumpImage("b", s2.BootImage), "");
    EXPECT_TRUE(box.shown.empty());
}

TEST(Pic32Place, FamilyMaps) {
    struct Case {
        const char* chip;
        uint32_t addr;
        P32Dest dest;
        uint32_t offset;
    } cases[] = {
        {"PIC32MX795F512L", 0x1D000010, P32Dest::Main, 0x10},
        {"PIC32MX795F512L", 0x1FC02FF0, P32Dest::Boot, 0x2FF0},
        {"PIC32MX795F512L", 0x00001000, P32Dest::Drop, 0},
        // Two boot panels, each also at its boot alias 256 KB lower.
        {"PIC32MK1024GPD064", 0x1D0FFFFC, P32Dest::Main, 0xFFFFC},
        {"PIC32MK1024GPD064", 0x1FC43FC0, P32Dest::Boot, 0x3FC0},
        {"PIC32MK1024MCF064", 0x1FC00000, P32Dest::Boot, 0},
        {"PIC32MK1024MCF064", 0x1FC03FC0, P32Dest::Boot, 0x3FC0},
        {"PIC32MK1024MCF064", 0x1FC24FFF, P32Dest::Boot, 0x9FFF},
        {"PIC32MK1024MCF064", 0x1FC60010, P32Dest::Boot, 0x5010},
        {"PIC32MM0064GPL036", 0x1D000000, P32Dest::Main, 0},
        {"PIC32MM0064GPL036", 0x1FC017C0, P32Dest::Boot, 0x17C0},
        // Lower boot alias, first region, second region after the first.
        {"PIC32MZ2048EFH144", 0x1FC0FFC0, P32Dest::Boot, 0xFFC0},
        {"PIC32MZ2048EFH144", 0x1FC4FFC0, P32Dest::Boot, 0xFFC0},
        {"PIC32MZ2048EFH144", 0x1FC60010, P32Dest::Boot, 0x14010},
        {"PIC32MZ2048EFH144", 0x1FC20010, P32Dest::Boot, 0x14010},
        {"PIC32MZ2048EFH144", 0x1D1FFFFF, P32Dest::Main, 0x1FFFFF},
    };
    for (const Case& c : cases) {
        State s;
        RecordingView v;
        ChooseChip(s, v, c.chip);
        const P32Place p = Pic32Place(s, c.addr);
        EXPECT_EQ(p.dest, c.dest) << c.chip << std::hex << " " << c.addr;
        EXPECT_EQ(p.offset, c.offset) << c.chip << std::hex << " " << c.addr;
    }
}

// The configuration page a PIC32 file brings reaches CfgArea through the boot image.
TEST(Pic32Place, ConfigurationPageReachesCfgArea) {
    for (const char* chip : {"PIC32MZ2048EFH144", "PIC32MK1024GPD064"}) {
        State s;
        RecordingView v;
        ChooseChip(s, v, chip);
        Erase(s);
        ScriptedMessageBox box;
        const std::string file = s.ChipFamily == 0xF4 ? "pic32mz.hex" : "pic32mk.hex";
        LoadHexFile32(s, box, test::ReadText(Fixture("objfile/" + file)));
        s.DataLoaded = 1;
        CopyCfgAreaFromBoot(s);
        const uint8_t lo = s.CfgBaseAddr & 0xFF;
        EXPECT_EQ(s.CfgArea[lo], s.ChipFamily == 0xF4 ? 0x11 : 0xA1) << chip;
    }
}

// ---- files written by srec_cat ----

class SrecCat : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(std::system("srec_cat -VERSion > /dev/null 2>&1"), 0) << "srec_cat missing";
        std::mt19937 gen(11);
        data_.resize(200000);
        for (auto& b : data_)
            b = static_cast<uint8_t>(gen() % 255);  // no 0xFF, so every byte shows
        test::WriteText(dir_ / "in.bin", std::string(data_.begin(), data_.end()));
    }
    // `offset` moves the binary's bytes; `format` describes the output file.
    std::string Convert(uint32_t offset, const std::string& format, const std::string& out) {
        const std::string cmd = Format("srec_cat %s -binary -offset 0x%x -o %s %s > /dev/null 2>&1",
                                       dir_ / "in.bin", offset, dir_ / out, format);
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return test::ReadText(dir_ / out);
    }
    uint32_t Sum() const {
        uint32_t sum = 0;
        for (uint8_t b : data_)
            sum += b;
        return sum;
    }
    test::TempDir dir_;
    std::vector<uint8_t> data_;
};

TEST_F(SrecCat, IntelLinearAndSegmentRecordsOfVariousLengths) {
    struct Case {
        const char* args;
        bool segments;
    } cases[] = {
        {"-intel -obs=16", false},
        {"-intel -obs=32", false},
        {"-intel -obs=255", false},
        {"-intel -obs=7", false},
        {"-intel --address-length=3 -obs=16", true},
        {"-intel --address-length=3 -obs=64", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string text = Convert(0x10000, c.args, "out.hex");
        EXPECT_NE(text.find(c.segments ? ":02000002" : ":02000004"), std::string::npos);
        State s;
        Erase(s);
        ScriptedMessageBox box;
        const ReadTally t = ReadObjectText(s, box, ObjReader::HexRel, text, &s.MainImage);
        EXPECT_TRUE(box.shown.empty());
        EXPECT_EQ(t.sum, Sum());
        EXPECT_EQ(t.start, 0x10000u);
        EXPECT_EQ(t.end, 0x10000u + data_.size() - 1);
        std::vector<uint8_t> got(data_.size());
        s.MainImage.read(0x10000, got.data(), got.size());
        EXPECT_EQ(got, data_);
        EXPECT_EQ(s.MainImage.get(0x10000 + data_.size()), 0xFF);
    }
}

TEST_F(SrecCat, MotorolaRecordsOfEachAddressLength) {
    const std::vector<uint8_t> all = data_;
    for (int alen : {2, 3, 4}) {
        // A 16-bit address space holds less: S1 files get a smaller image.
        const uint32_t at = alen == 2 ? 0x1000 : 0x21000;
        data_.assign(all.begin(),
                     all.begin() + (alen == 2 ? 0xE000 : static_cast<long>(all.size())));
        test::WriteText(dir_ / "in.bin", std::string(data_.begin(), data_.end()));
        for (int obs : {16, 28, 250}) {
            const std::string args = Format("-motorola --address-length=%d -obs=%d", alen, obs);
            SCOPED_TRACE(args);
            const std::string text = Convert(at, args, "out.s19");
            EXPECT_NE(text.find(Format("\nS%d", alen - 1)), std::string::npos);
            State s;
            Erase(s);
            ScriptedMessageBox box;
            const ReadTally t = ReadObjectText(s, box, ObjReader::S19, text, &s.MainImage);
            EXPECT_TRUE(box.shown.empty());
            EXPECT_EQ(t.sum, Sum());
            EXPECT_EQ(t.start, at);
            EXPECT_EQ(t.end, at + data_.size() - 1);
            std::vector<uint8_t> got(data_.size());
            s.MainImage.read(at, got.data(), got.size());
            EXPECT_EQ(got, data_);
        }
    }
}

// S-records for a part with the extended PIC18 map land where its HEX file puts the same data.
TEST_F(SrecCat, ExtendedPic18MapFromSRecords) {
    const std::string cmd = Format("srec_cat %s -intel -o %s -motorola > /dev/null 2>&1",
                                   Fixture("objfile/pic18ext.hex"), dir_ / "ext.s19");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ReadTally tallies[2];
    std::string images[2];
    const ObjReader readers[2] = {ObjReader::Hex18Ext, ObjReader::S19_18Ext};
    const std::string files[2] = {Fixture("objfile/pic18ext.hex"), dir_ / "ext.s19"};
    for (int i = 0; i < 2; ++i) {
        State s;
        RecordingView v;
        ChooseChip(s, v, "PIC18F45K40");
        Erase(s);
        ScriptedMessageBox box;
        tallies[i] = ReadObjectText(s, box, readers[i], test::ReadText(files[i]));
        EXPECT_TRUE(box.shown.empty());
        images[i] = test::DumpImage("main", s.MainImage) + test::DumpImage("eep", s.EEPImage);
    }
    EXPECT_NE(images[0], "");
    EXPECT_EQ(images[1], images[0]);
    EXPECT_EQ(tallies[1].sum, tallies[0].sum);
    EXPECT_EQ(tallies[1].eepSum, tallies[0].eepSum);
    EXPECT_EQ(tallies[1].start, tallies[0].start);
    EXPECT_EQ(tallies[1].end, tallies[0].end);
}

// Every family reads S-records with the address map of its HEX files: a HEX file and the
// S-records srec_cat makes of it load the same images, configuration, sums and range, with the
// same warnings (none for the compiler files, whose configuration, ID and EEP bytes all reach
// the chip).
TEST_F(SrecCat, EveryFamilyLoadsSRecordsAsItsHexFile) {
    const struct {
        const char* hex;
        const char* chip;
        bool quiet;  // no warning for either file
    } cases[] = {
        {"objfile/pic18f45k50.hex", "PIC18F45K50", true},
        {"objfile/dspic33fj32mc202.hex", "dsPIC33FJ32MC202", true},
        {"objfile/pic18f4550.hex", "PIC18F4550", true},
        {"objfile/pic18.hex", "PIC18F4520", false},
        {"objfile/pic24.hex", "PIC24EP512GU810", false},
        {"objfile/pic18ext.hex", "PIC18F45K40", false},
        {"objfile/pic32mx.hex", "PIC32MX795F512L", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hex);
        const std::string srec = dir_ / "file.s19";
        const std::string cmd =
            Format("srec_cat %s -intel -o %s -motorola > /dev/null 2>&1", Fixture(k.hex), srec);
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::string got[2];
        for (int i = 0; i < 2; ++i) {
            State s;
            RecordingView v;
            ScriptedMessageBox box;
            ScriptedFileDialog files;
            SeededRandom rng{3};
            AppCtx c{s, v, box, files, rng};
            ChooseChip(s, v, k.chip);
            LoadObjectPath(c, i == 0 ? Fixture(k.hex) : srec);
            for (const auto& b : box.shown) {
                got[i] += "box " + b.text + "\n";
                EXPECT_FALSE(k.quiet) << b.text;
            }
            got[i] += test::DumpImage("main", s.MainImage) + test::DumpImage("eep", s.EEPImage) +
                      test::DumpImage("boot", s.BootImage);
            for (uint16_t w : s.CfgWords)
                got[i] += Format(" %0.4x", w);
            for (uint16_t w : s.CfgWordsExt)
                got[i] += Format(" %0.4x", w);
            got[i] +=
                Format("\nsum 0x%0.8x eep 0x%0.8x boot 0x%0.8x range 0x%0.8x-0x%0.8x",
                       s.FileChecksum, s.EepFileSum, s.BootFileSum, s.FileStartAddr, s.FileEndAddr);
            got[i] += Format(" high %d fboot %d", s.HighImage, s.FbootLoaded);
        }
        EXPECT_EQ(got[1], got[0]);
    }
}

// An S-record that runs across a 64 KB boundary is split there, each part folded as the HEX
// base of its own 64 KB would be: here the PIC24 configuration words after a byte beyond them.
TEST(ObjReader, SRecordAcrossA64KBoundaryFoldsEachPart) {
    State s;
    RecordingView v;
    ChooseChip(s, v, "dsPIC33FJ32MC202");
    Erase(s);
    ScriptedMessageBox box;
    // Four bytes from 0x1EFFFFE: two below the configuration base, two at 0x1F00000.
    const ReadTally t =
        ReadObjectText(s, box, ObjReader::S19_24, "S30901EFFFFE1122CF0007\nS70500000000FA\n");
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(s.MainImage.get(0xF0000), 0xCF);
    EXPECT_EQ(s.MainImage.get(0xF0001), 0x00);
    EXPECT_EQ(t.start, 0x1EFFFFEu);
    EXPECT_EQ(t.end, 0x1F00001u);
    EXPECT_EQ(t.outCount, 2u);  // 0x11 and 0x22 reach no memory of the chip
    EXPECT_EQ(t.outFirst, 0x1EFFFFEu);
    EXPECT_EQ(t.sum, 0x11u + 0x22 + 0xCF);

    // The classic PIC18 map folds 0x1F0000 to 0x1F000 and 0x200000 to 0x20000.
    State p;
    RecordingView pv;
    ChooseChip(p, pv, "PIC18F45K50");
    Erase(p);
    ReadObjectText(p, box, ObjReader::S19_18, "S2081FFFFE55AA4B355C\nS804000000FB\n");
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(p.MainImage.get(0x2EFFE), 0x55);
    EXPECT_EQ(p.MainImage.get(0x2EFFF), 0xAA);
    EXPECT_EQ(p.MainImage.get(0x20000), 0x4B);
    EXPECT_EQ(p.MainImage.get(0x20001), 0x35);
}

TEST_F(SrecCat, Pic32FileFromSrecCat) {
    const std::string hex = Convert(0x1D000000, "-intel -obs=16", "p32.hex");
    // Two bytes a record: over 65,535 records, so the count record is an S6.
    const std::string srec = Convert(0x1D000000, "-motorola -obs=2", "p32.s19");
    EXPECT_NE(srec.find("\nS6"), std::string::npos);
    for (ObjReader r : {ObjReader::Hex32, ObjReader::S19_32}) {
        State s;
        RecordingView v;
        ChooseChip(s, v, "PIC32MX795F512L");
        Erase(s);
        ScriptedMessageBox box;
        const ReadTally t = ReadObjectText(s, box, r, r == ObjReader::Hex32 ? hex : srec);
        EXPECT_TRUE(box.shown.empty());
        EXPECT_EQ(t.sum, Sum());
        EXPECT_EQ(t.bootSum, 0u);
        EXPECT_EQ(t.start, 0x1D000000u);
        std::vector<uint8_t> got(data_.size());
        s.MainImage.read(0, got.data(), got.size());
        EXPECT_EQ(got, data_);
    }
}

// ---- binary files ----

TEST(LoadBinFile, LimitsToOneMegabyteAndTheTarget) {
    State s;
    Erase(s);
    FileBytes big(0x200000, 0x01);
    uint32_t last = 0, sum = 0;
    LoadBinFile(FileBytes(big.begin(), big.begin() + static_cast<long>(BinLoadLimit(s.MainImage))),
                s.MainImage, last, sum);
    EXPECT_EQ(last, 0xFFFFFu);
    EXPECT_EQ(sum, 0x100000u);
    EXPECT_EQ(s.MainImage.get(0xFFFFF), 0x01);
    EXPECT_EQ(s.MainImage.get(0x100000), 0xFF);
    EXPECT_EQ(BinLoadLimit(s.BootImage), 0x40000u);
}

}  // namespace
}  // namespace kalmen
