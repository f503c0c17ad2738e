// The real program against a simulated unit: a part chosen, a HEX file loaded, configuration
// fields changed in the family's dialog by name, the chip auto-programmed, and the unit's
// recorded configuration words holding the change.
#include <gtest/gtest.h>

#include <sstream>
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
        const int code = app.Wait();
        units.Stop();
        EXPECT_EQ(code, 0) << ReadAll(dir / "app.out");
        std::vector<unsigned> words;
        const std::string config = ReadAll(dir / "rec" / "unit1" / "chip" / "config.txt");
        std::istringstream in(config);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("words =", 0) == 0) {
                std::istringstream w(line.substr(7));
                unsigned v = 0;
                while (w >> std::hex >> v)
                    words.push_back(v);
            }
        return words;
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

}  // namespace
