// The real program against simulated units over ptys, driven by a script: damaged and
// mismatched object files, S-records of every family, and serial numbers that must fit the chip
// and their field, each checked in what the units' chips hold and in the exit log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/IntelHexText.h"
#include "platform/Format.h"

namespace kalmen::e2e {
namespace {

std::string Hex(const std::vector<HexBlock>& blocks, std::string_view eol = "\n") {
    return IntelHexText(blocks, eol);
}

// One S-record of type `type` ('1', '2' or '3') with its checksum.
std::string SRecord(char type, uint32_t addr, const std::vector<uint8_t>& data) {
    const int alen = type - '1' + 2;
    std::vector<uint8_t> body;
    body.push_back(static_cast<uint8_t>(alen + data.size() + 1));
    for (int i = alen - 1; i >= 0; --i)
        body.push_back(static_cast<uint8_t>(addr >> (8 * i)));
    body.insert(body.end(), data.begin(), data.end());
    uint8_t sum = 0;
    for (uint8_t b : body)
        sum = static_cast<uint8_t>(sum + b);
    body.push_back(static_cast<uint8_t>(~sum));
    std::string out = std::string("S") + type;
    static const char* digits = "0123456789ABCDEF";
    for (uint8_t b : body) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out + "\n";
}

class ObjectFileRunTest : public ProgramTest {
  protected:
    void StartUnits(int count) {
        ProgramTest::StartUnits(count);
        Install(KALMEN_EXE);
    }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    // The script lines that wait for `units` units and choose `part` from the catalogue.
    static std::string Connected(int units, const std::string& part) {
        return "wait " + std::to_string(units) + " Found Device\ntrigger DevButton\ntrigger " +
               part + "1\nwait 1 Chip \"" + part + "\" is selectd.\n";
    }

    // The script lines that open `file` with the Load command.
    static std::string Open(const fs::path& file) {
        return "file " + file.string() + "\ntrigger SpdBtnOpen\n";
    }

    // Runs the program through the script to its close; the exit code. The exit log and the
    // program's output (with the boxes the driver answered) are kept.
    int Run(const std::string& script) { return ProgramTest::Run({}, script); }
};

// Abort on a bad line is a failed load: the file loaded before is what the units program.
TEST_F(ObjectFileRunTest, AnAbortedLoadLeavesTheLoadedFile) {
    StartUnits(2);
    const fs::path good = Write("good.hex", Hex({{0, {0x11, 0x22, 0x33, 0x44}}}));
    // A checksum error on line 2.
    const fs::path bad =
        Write("bad.hex", ":04000000AABBCCDDEE\n:0400100055667788FF\n:00000001FF\n");
    const int code = Run(Connected(2, "PIC18F45K22") + Open(good) +
                         "wait 1 Load object file of\n"
                         "answer Abort\n" +
                         Open(bad) +
                         "trigger SpdBtnProg\n"
                         "wait 2 Main Flash Program Success!\n"
                         "close\n");
    ASSERT_EQ(code, 0) << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Count(output, "box: Line 2 Data Error : 4."), 1u) << output;
    EXPECT_EQ(Count(log, "Load object file of \"" + bad.string()), 0u);
    for (int u = 1; u <= 2; ++u) {
        EXPECT_EQ(Chip(u, 0, 4), "\x11\x22\x33\x44") << u;
        EXPECT_EQ(Chip(u, 0x10, 4), "\xFF\xFF\xFF\xFF") << u;
    }
}

// A bad digit is a line error; a file without end record and data beyond the chip are each
// named once, in a box and in the log, and what fits is loaded and programmed.
TEST_F(ObjectFileRunTest, DamagedFilesAreReportedAndWhatFitsIsProgrammed) {
    StartUnits(2);
    std::string cutText = Hex({{0x20, {0xD1, 0xD2}}});
    cutText.erase(cutText.find(":00000001FF"));
    const fs::path cut = Write("cut.hex", cutText);
    // A '?' where a digit belongs, and data far beyond a 32 KB part.
    const fs::path odd = Write(
        "odd.hex", ":02003000E1E20B\n:0200400?F1F20B\n" + Hex({{0x400000, {0x5A, 0x5B, 0x5C}}}));
    const int code =
        Run(Connected(2, "PIC18F45K22") + Open(cut) + "wait 1 has no end record\n" + Open(odd) +
            "wait 1 outside the chip's memory\n"
            "trigger SpdBtnProg\n"
            "wait 2 Main Flash Program Success!\n"
            "close\n");
    ASSERT_EQ(code, 0) << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Count(output, "box: Line 2 Data Error : 6."), 1u) << output;
    EXPECT_EQ(Count(output, "box: Line"), 1u) << output;
    const std::string noEnd =
        "The file has no end record and may be cut short: 2 data bytes read, address "
        "0x00000020-0x00000021.";
    const std::string outside =
        "3 data bytes at file address 0x00400000-0x00400002 lie outside the chip's memory and "
        "were not loaded!";
    EXPECT_EQ(Count(output, "box: " + noEnd), 1u) << output;
    EXPECT_EQ(Count(log, noEnd), 1u);
    EXPECT_EQ(Count(output, "box: " + outside), 1u) << output;
    EXPECT_EQ(Count(log, outside), 1u);
    for (int u = 1; u <= 2; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(Chip(u, 0x30, 2), "\xE1\xE2");
        EXPECT_EQ(Chip(u, 0x40, 2), "\xFF\xFF");
    }
}

TEST_F(ObjectFileRunTest, CarriageReturnLinesLoadWhole) {
    StartUnits(1);
    // The second record follows a bare CR in a file otherwise ended by CR LF.
    const std::vector<uint8_t> first = {0x11, 0x22, 0x33, 0x44}, second = {0xC1, 0xC2, 0xC3, 0xC4};
    const fs::path mixed =
        Write("mixed.hex", IntelHexRecord(0, 0x0000, first, "\r") +
                               IntelHexRecord(0, 0x0010, second, "\r\n") + ":00000001FF\r\n");
    // A file whose lines end in CR alone.
    const fs::path cr = Write("cr.hex", Hex({{0x20, {0xD1, 0xD2, 0xD3, 0xD4}}}, "\r"));
    const int code = Run(Connected(1, "PIC18F45K22") + Open(mixed) +
                         "wait 1 Load object file of\n"
                         "trigger SpdBtnProg\n"
                         "wait 1 Main Flash Program Success!\n" +
                         Open(cr) +
                         "wait 2 Load object file of\n"
                         "close\n");
    ASSERT_EQ(code, 0) << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Chip(1, 0, 4), "\x11\x22\x33\x44");
    EXPECT_EQ(Chip(1, 0x10, 4), "\xC1\xC2\xC3\xC4");
    EXPECT_EQ(Count(output, "box:"), 0u) << output;
    // The CR file's data was read: its range and sum are the file's.
    EXPECT_NE(log.find("File End Address   = 0x0023."), std::string::npos);
    EXPECT_NE(log.find(Format("File CheckSum = 0x%0.4x", 0xD1 + 0xD2 + 0xD3 + 0xD4)),
              std::string::npos);
}

// A part read with the extended PIC18 map takes S-records with that map, and a file whose name
// gives no format by what it holds.
TEST_F(ObjectFileRunTest, SRecordsAndUnnamedFilesForTheExtendedPic18Map) {
    StartUnits(2);
    const fs::path srec =
        Write("q43.s19", "S00600004844521B\n" + SRecord('1', 0x0000, {0xA1, 0xA2, 0xA3, 0xA4}) +
                             SRecord('2', 0x200000, {0x5A, 0x3C}) + SRecord('2', 0x380000, {0x77}) +
                             "S9030000FC\n");
    const fs::path unnamed = Write("q43image", Hex({{0x0000, {0xB1, 0xB2, 0xB3, 0xB4}}}));
    const int code = Run(Connected(2, "PIC18F47Q43") + Open(srec) +
                         "wait 1 Load object file of\n"
                         "trigger SpdBtnProg\n"
                         "wait 2 EEP Data Program Success!\n" +
                         Open(unnamed) +
                         "wait 2 Load object file of\n"
                         "close\n");
    ASSERT_EQ(code, 0) << output;
    SCOPED_TRACE(log);
    for (int u = 1; u <= 2; ++u)
        EXPECT_EQ(Chip(u, 0, 4), "\xA1\xA2\xA3\xA4") << u;
    // The IDs and the EEP byte went where the HEX file of this part puts them.
    EXPECT_NE(log.find("   UID0-15  : 5A 3C FF"), std::string::npos);
    EXPECT_NE(log.find("File CheckSum = 0x"), std::string::npos);
    // The text of the unnamed file never became image bytes: its one record was read.
    EXPECT_NE(log.find("File End Address   = 0x0003."), std::string::npos);
    EXPECT_EQ(Count(output, "box:"), 0u) << output;
}

// A serial number beyond the chip's flash stops the run with the address and the range named;
// one that fits goes to every chip of the gang, each its own, named in its start line.
TEST_F(ObjectFileRunTest, SerialNumbersOutsideTheChipStopTheRunAndEachChipsIsLogged) {
    StartUnits(4);
    const fs::path good = Write("good.hex", Hex({{0, {0x11, 0x22, 0x33, 0x44}}}));
    const int code = Run(Connected(4, "PIC18F45K22") + Open(good) +
                         "wait 1 Load object file of\n"
                         "trigger CheckBoxSN\n"
                         "edit SNEdit 0x00000010\n"
                         "trigger SpdBtnProg\n"
                         "wait 1 lies outside the chip's Main Flash\n"
                         "edit AddrEdit 0x00000100\n"
                         "trigger SpdBtnProg\n"
                         "wait 4 Main Flash Program Success!\n"
                         "close\n");
    ASSERT_EQ(code, 0) << output;
    SCOPED_TRACE(log);
    const std::string outside =
        "S/N at 0x01FFE0-0x01FFE6 lies outside the chip's Main Flash 0x000000-0x007FFF!";
    EXPECT_EQ(Count(output, "box: " + outside), 1u) << output;
    EXPECT_EQ(Count(log, outside), 1u);
    // Only the second command started the units, each with its own number.
    EXPECT_EQ(Count(log, "开始芯片编程......"), 4u);
    for (int u = 1; u <= 4; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(Count(log, "Device " + std::to_string(u) +
                                 " : 开始芯片编程...... SN = 0x0000001" + std::to_string(u - 1)),
                  1u);
        const std::string sn = Chip(u, 0x200, 8);
        ASSERT_EQ(sn.size(), 8u);
        EXPECT_EQ(static_cast<uint8_t>(sn[0]), 0x10 + u - 1);
        EXPECT_EQ(sn[2], '\0');
        EXPECT_EQ(sn[4], '\0');
        EXPECT_EQ(sn[6], '\0');
        EXPECT_EQ(Chip(u, 0, 4), "\x11\x22\x33\x44");
    }
}

// A step that does not fit its 16-bit field (0x10000 would be cut to 0: every chip the same
// number) stops the run with a box naming the field and the range; the units start only on a
// step that fits.
TEST_F(ObjectFileRunTest, ASerialStepThatDoesNotFitStopsTheRun) {
    StartUnits(2);
    const fs::path good = Write("good.hex", Hex({{0, {0x11, 0x22, 0x33, 0x44}}}));
    const int code = Run(Connected(2, "PIC18F45K22") + Open(good) +
                         "wait 1 Load object file of\n"
                         "trigger CheckBoxSN\n"
                         "edit SNEdit 0x00000010\n"
                         "edit AddrEdit 0x00000100\n"
                         "edit GainEdit 0x10000\n"
                         "trigger SpdBtnProg\n"
                         "pause 300\n"
                         "edit GainEdit 0x0001\n"
                         "trigger SpdBtnProg\n"
                         "wait 2 Main Flash Program Success!\n"
                         "close\n");
    ASSERT_EQ(code, 0) << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Count(output,
                    "box: Gain of S/N \"0x10000\" must be a number from 1 to 65535 "
                    "(0x0001-0xFFFF)!"),
              1u)
        << output;
    // The refused command started no unit; the second gave each chip its own number.
    EXPECT_EQ(Count(log, "开始芯片编程......"), 2u);
    for (int u = 1; u <= 2; ++u) {
        SCOPED_TRACE(u);
        const std::string sn = Chip(u, 0x200, 8);
        ASSERT_EQ(sn.size(), 8u);
        EXPECT_EQ(static_cast<uint8_t>(sn[0]), 0x10 + u - 1);
    }
}

// PIC24: the four bytes of each chip's number take the program bytes a chip stores, the
// phantom fourth byte of the instruction word passed over.
TEST_F(ObjectFileRunTest, Pic24SerialNumbersTakeTheBytesAChipStores) {
    StartUnits(2);
    const fs::path code24 = Write("code.hex", Hex({{0, {0x00, 0x02, 0x04, 0x00}}}));
    const int code = Run(Connected(2, "PIC24FJ64GA002") + Open(code24) +
                         "wait 1 Load object file of\n"
                         "trigger CheckBoxSN\n"
                         "edit SNEdit 0x12345678\n"
                         "edit AddrEdit 0x00001000\n"
                         "trigger SpdBtnProg\n"
                         "wait 2 Main Flash Program Success!\n"
                         "close\n");
    ASSERT_EQ(code, 0) << output;
    SCOPED_TRACE(log);
    EXPECT_EQ(Count(output, "box:"), 0u) << output;
    EXPECT_EQ(Chip(1, 0x2000, 8), std::string("\x78\x56\x34\x00\x12\xFF\xFF\x00", 8));
    EXPECT_EQ(Chip(2, 0x2000, 8), std::string("\x79\x56\x34\x00\x12\xFF\xFF\x00", 8));
}

// S-records of the classic PIC18 and the PIC24/dsPIC families (srec_cat of the HEX files) put
// program, configuration, ID and EEP bytes where the HEX files do: each unit's chip ends as
// after the HEX file, and the load warns of nothing.
TEST_F(ObjectFileRunTest, SRecordsProgramWhatTheirHexFilesProgram) {
    StartUnits(2);
    const struct {
        const char* stem;
        const char* chip;
    } cases[] = {{"pic18f45k50", "PIC18F45K50"}, {"dspic33fj32mc202", "dsPIC33FJ32MC202"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.chip);
        std::string chips[2];
        for (const char* ext : {".hex", ".s19"}) {
            const fs::path file =
                fs::path(KALMEN_FIXTURES) / "objfile" / (k.stem + std::string(ext));
            const int code = Run(Connected(2, k.chip) + Open(file) +
                                 "wait 1 Load object file of\n"
                                 "trigger AutoSpdBtn\n"
                                 "wait 2 Chip Programming Success!\n"
                                 "close\n");
            ASSERT_EQ(code, 0) << output;
            EXPECT_EQ(Count(output, "box:"), 0u) << ext << "\n" << output;
            std::string& got = chips[ext[1] == 's' ? 1 : 0];
            for (int u = 1; u <= 2; ++u)
                for (const char* f : {"program.bin", "eep.bin", "config.txt"})
                    got += ReadAll(dir / "rec" / ("unit" + std::to_string(u)) / "chip" / f);
        }
        EXPECT_FALSE(chips[0].empty());
        EXPECT_TRUE(chips[1] == chips[0]) << "the S-records left the chips otherwise";
    }
}

}  // namespace
}  // namespace kalmen::e2e
