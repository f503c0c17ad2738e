// The real program against a simulated unit: a part chosen, a HEX file loaded, configuration
// fields changed in the family's dialog by name, the chip auto-programmed, and the unit's
// recorded configuration words holding the change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/IntelHexText.h"

namespace {

using namespace kalmen::e2e;

class ConfigDialogRunTest : public ::testing::Test {
  protected:
    ConfigDialogRunTest() {
        char tmpl[] = "/tmp/kalmen_e2e_cfg_XXXXXX";
        dir = mkdtemp(tmpl);
        fs::create_directories(dir / "app");
    }
    ~ConfigDialogRunTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs the program on one simulated unit with `script` after the connection; returns the
    // configuration words the unit recorded.
    std::vector<unsigned> Run(const std::string& script) {
        kalmen::kit::Unitsim units(UNITSIM_EXE, 1, dir / "units", dir / "rec");
        EXPECT_TRUE(units.Running());
        const fs::path exe = dir / "app" / "Kalmen200PIC";
        fs::copy_file(KALMEN_EXE, exe);
        fs::copy_file(dir / "units" / "ConfigKlg.ini", dir / "app" / "ConfigKlg.ini");
        std::ofstream(dir / "script.txt") << "wait 1 Found Device\n" << script << "close\n";
        Process app(
            {exe.string()},
            {"QT_QPA_PLATFORM=offscreen", "KALMEN_TEST_DRIVER=" + (dir / "script.txt").string()},
            dir / "app.out");
        const int code = app.Wait(kPatience, [&] { return units.Proc().Ended(); });
        units.Stop();
        EXPECT_EQ(code, 0) << ReadAll(dir / "app.out");
        return RecordedValues(dir / "rec" / "unit1" / "chip" / "config.txt", "words");
    }
    fs::path dir;
};

TEST_F(ConfigDialogRunTest, Pic16F180xxFieldsReachTheChip) {
    const std::vector<uint8_t> code{0x01, 0x30, 0x8A, 0x00};
    std::ofstream(dir / "code.hex")
        << ":020000040000FA\n" + kalmen::IntelHexRecord(0, 0, code) + ":00000001FF\n";
    const auto words =
        Run("trigger DevButton\n"
            "trigger PIC16F180761\n"
            "wait 1 Chip \"PIC16F18076\" is selectd.\n"
            "file " +
            (dir / "code.hex").string() +
            "\n"
            "trigger SpdBtnOpen\n"
            "wait 1 Load object file of\n"
            "trigger BitBtnCFG\n"
            "pick ComBoxWDTEN 0\n"
            "pick ComBoxCP 0\n"
            "trigger BitBtnOK\n"
            "pause 200\n"
            "trigger AutoSpdBtn\n"
            "wait 1 Chip Programming Success!\n");
    ASSERT_GE(words.size(), 5u);
    EXPECT_EQ(words[1], 0x3FE7u);  // WDTE 00
    EXPECT_EQ(words[4] & 1, 0u);   // CP on
    EXPECT_EQ(words[0], 0x3FFFu);
}

// The bytes of the unit's recorded configuration area (the PIC18 Q-series keep their
// configuration there).
std::vector<unsigned> RecordedArea(const fs::path& dir) {
    return RecordedValues(dir / "rec" / "unit1" / "chip" / "config.txt", "cfgarea");
}

std::string Pic18Hex() {
    const std::vector<uint8_t> code{0x00, 0xEF, 0x00, 0xF0};
    return ":020000040000FA\n" + kalmen::IntelHexRecord(0, 0, code) + ":00000001FF\n";
}

TEST_F(ConfigDialogRunTest, Pic18WordDialogFieldsReachTheChip) {
    std::ofstream(dir / "code.hex") << Pic18Hex();
    const auto words =
        Run("trigger DevButton\n"
            "trigger PIC18F45K221\n"
            "wait 1 Chip \"PIC18F45K22\" is selectd.\n"
            "file " +
            (dir / "code.hex").string() +
            "\n"
            "trigger SpdBtnOpen\n"
            "wait 1 Load object file of\n"
            "trigger BitBtnCFG\n"
            "pick ComBoxCCP2MX 0\n"
            "pick ComBoxWDTEN 2\n"
            "trigger BitBtnOK\n"
            "pause 200\n"
            "trigger AutoSpdBtn\n"
            "wait 1 Chip Programming Success!\n");
    ASSERT_GE(words.size(), 7u);
    EXPECT_EQ(words[2] & 0x0100, 0u);       // CCP2MX on RB3
    EXPECT_EQ(words[1] & 0x0300, 0x0200u);  // WDTEN 10
    EXPECT_EQ(words[0] & 0x00FF, 0u);       // rebuilt: CONFIG1L has no field
}

TEST_F(ConfigDialogRunTest, Pic16F886FieldsOfBothWordsReachTheChip) {
    const std::vector<uint8_t> code{0x83, 0x16, 0x8A, 0x01};
    std::ofstream(dir / "code.hex")
        << ":020000040000FA\n" + kalmen::IntelHexRecord(0, 0, code) + ":00000001FF\n";
    const auto words =
        Run("trigger DevButton\n"
            "trigger PIC16F8861\n"
            "wait 1 Chip \"PIC16F886\" is selectd.\n"
            "file " +
            (dir / "code.hex").string() +
            "\n"
            "trigger SpdBtnOpen\n"
            "wait 1 Load object file of\n"
            "trigger BitBtnCFG\n"
            "pick ComBoxWDT 0\n"
            "pick ComBox86FMSP 2\n"
            "trigger BitBtn1\n"
            "pause 200\n"
            "trigger AutoSpdBtn\n"
            "wait 1 Chip Programming Success!\n");
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[0] & 0x0008, 0u);       // WDTE off
    EXPECT_EQ((words[1] >> 9) & 3, 2u);     // 0x0000-0x00FF write-protected
    EXPECT_EQ(words[0] & 0x0007, 0x0007u);  // FOSC as it was
}

TEST_F(ConfigDialogRunTest, Pic18QSeriesByteDialogFieldsReachTheChip) {
    std::ofstream(dir / "code.hex") << Pic18Hex();
    Run("trigger DevButton\n"
        "trigger PIC18F47Q841\n"
        "wait 1 Chip \"PIC18F47Q84\" is selectd.\n"
        "file " +
        (dir / "code.hex").string() +
        "\n"
        "trigger SpdBtnOpen\n"
        "wait 1 Load object file of\n"
        "trigger BitBtnCFG\n"
        "pick ComBoxCP 0\n"
        "pick ComBoxWDTEN 0\n"
        "edit EditCrcBTP 0x04C11DB7\n"
        "trigger BitBtnOK\n"
        "pause 200\n"
        "trigger AutoSpdBtn\n"
        "wait 1 Chip Programming Success!\n");
    const auto area = RecordedArea(dir);
    ASSERT_GE(area.size(), 15u);
    EXPECT_EQ(area[9] & 0x01, 0u);  // CONFIG10: code protection on
    EXPECT_EQ(area[4] & 0x60, 0u);  // CONFIG5: WDTE 00
    EXPECT_EQ(area[11], 0xB7u);     // CRC boot polynomial, little-endian
    EXPECT_EQ(area[12], 0x1Du);
    EXPECT_EQ(area[13], 0xC1u);
    EXPECT_EQ(area[14], 0x04u);
}

}  // namespace

namespace {

using namespace kalmen::e2e;

const std::vector<uint8_t> kPic24Code{0x00, 0x02, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00};

// The script that chooses `part` from its catalogue entry `item`, loads `hex`, changes the
// configuration as `changes` says, closes the dialog with `ok` and auto-programs the chip.
std::string ChangeAndProgram(const std::string& part, const fs::path& hex,
                             const std::string& changes, const std::string& ok) {
    return "trigger DevButton\n"
           "trigger " +
           part +
           "1\n"
           "wait 1 Chip \"" +
           part +
           "\" is selectd.\n"
           "file " +
           hex.string() +
           "\n"
           "trigger SpdBtnOpen\n"
           "wait 1 Load object file of\n"
           "trigger BitBtnCFG\n" +
           changes + "trigger " + ok +
           "\n"
           "pause 200\n"
           "trigger AutoSpdBtn\n"
           "wait 1 Chip Programming Success!\n";
}

// A little-endian word of the unit's recorded program flash.
unsigned FlashWord(const fs::path& dir, size_t at) {
    const std::string flash = ReadAll(dir / "rec" / "unit1" / "chip" / "program.bin");
    if (at + 1 >= flash.size()) return 0x10000;  // not there
    return static_cast<uint8_t>(flash[at]) | static_cast<uint8_t>(flash[at + 1]) << 8;
}

// A PIC24FJ part keeps its configuration words at the end of its flash: the dialog's change is
// merged into the image and reaches the chip with the program.
TEST_F(ConfigDialogRunTest, Pic24FjFieldsReachTheChipsFlash) {
    std::ofstream(dir / "code.hex")
        << ":020000040000FA\n" + kalmen::IntelHexRecord(0, 0, kPic24Code) + ":00000001FF\n";
    Run(ChangeAndProgram("PIC24FJ64GA002", dir / "code.hex",
                         "pick ComBox_FWDTEN 0\npick ComBox_JTAGEN 0\n", "BitBtn2"));
    const size_t end = 43 * 2048;                 // 43 K program words, two image bytes for each
    EXPECT_EQ(FlashWord(dir, end - 4), 0x3F7Fu);  // CW1: JTAGEN and FWDTEN off
    EXPECT_EQ(FlashWord(dir, end - 8), 0xFFFFu);  // CW2 erased, as the file left it
    EXPECT_EQ(FlashWord(dir, 0), 0x0200u);        // the program itself
}

// A PIC24F KA part carries its byte registers in the command packets.
TEST_F(ConfigDialogRunTest, Pic24FKaFieldReachesTheChip) {
    std::ofstream(dir / "code.hex")
        << ":020000040000FA\n" + kalmen::IntelHexRecord(0, 0, kPic24Code) + ":00000001FF\n";
    const auto words = Run(ChangeAndProgram("PIC24F16KA102", dir / "code.hex",
                                            "pick ComBoxWDTEN 0\npick ComBoxMCLRE 0\n", "BitBtn2"));
    ASSERT_GE(words.size(), 8u);
    EXPECT_EQ(words[4] & 0x0080u, 0u);  // FWDT: FWDTEN, the KA10x parts' one bit, off
    EXPECT_EQ(words[5] & 0x0080u, 0u);  // FPOR: MCLRE off
}

// A dsPIC33F part carries its byte registers in the command packets too.
TEST_F(ConfigDialogRunTest, Dspic33FFieldsReachTheChip) {
    std::ofstream(dir / "code.hex")
        << ":020000040000FA\n" + kalmen::IntelHexRecord(0, 0, kPic24Code) + ":00000001FF\n";
    const auto words =
        Run(ChangeAndProgram("dsPIC33FJ128GP802", dir / "code.hex",
                             "pick ComBoxFWDT_EN 0\npick ComBoxIESO 0\n", "BitBtn2"));
    ASSERT_GE(words.size(), 8u);
    EXPECT_EQ(words[5] & 0x80u, 0u);  // FWDT: FWDTEN off
    EXPECT_EQ(words[3] & 0x80u, 0u);  // FOSCSEL: IESO off
    EXPECT_EQ(words[3] & 0x07u, 0x07u);
}

}  // namespace
