// The real program against simulated units over ptys, offscreen and driven by a script: the
// configuration boxes of the main window show the words every chip gets, after the shipped
// PIC24FJ demo project or a file, after Read Config of a blank chip, and after OK in a dialog
// left untouched. The boxes are read with the driver's `show` once the chips hold their words.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/IntelHexText.h"
#include "platform/Format.h"

namespace kalmen::e2e {
namespace {

// A PIC24 GOTO at the reset vector, the rest of the flash erased.
const std::vector<uint8_t> kPic24Code{0x00, 0x02, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00};

// The name of configuration box k (1 to 8) of the word panel.
std::string Box(int k) {
    return "P2xEditCFG" + std::to_string(k);
}

std::string ShowBoxes(int count) {
    std::string lines;
    for (int k = 1; k <= count; ++k)
        lines += "show " + Box(k) + "\n";
    return lines;
}

class ConfigBoxesRunTest : public ProgramTest {
  protected:
    void SetUp() override {
        StartUnits(2);
        Install(KALMEN_EXE);
    }

    // The first word a "> Config Word k = 0x...." line of the log gives: device 1's, read first.
    std::optional<unsigned> WordRead(int k) const {
        const std::string key = Format("> Config Word %d = 0x", k);
        const size_t at = log.find(key);
        if (at == std::string::npos) return std::nullopt;
        return static_cast<unsigned>(std::strtoul(log.c_str() + at + key.size(), nullptr, 16));
    }
};

// The PIC24FJ GA0 parts keep CW2 and CW1 in their last two program words (image bytes 0x157F8
// and 0x157FC of the PIC24FJ64GA002): boxes CFG2 and CFG1 show what every chip holds there,
// after the shipped demo project and after a file whose words are all set.
TEST_F(ConfigBoxesRunTest, Pic24FjGa0BoxesShowTheWordsInTheChipsFlash) {
    const fs::path erased = dir / "erased_words.hex";
    std::ofstream(erased) << IntelHexText(std::vector<HexBlock>{
        {0, kPic24Code}, {0x157F8, {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}}});
    const fs::path project = fs::path(KALMEN_DEMO_DIR) / "pic24fj64ga002_blink.TBP";
    const struct {
        const char* what;
        std::string load;
    } cases[] = {
        {"the demo project", "file " + project.string() +
                                 "\ntrigger OpenTobrelPrj1\nwait 1 Load Tobrel Project file\n"},
        {"a file of erased words", ChooseLines("PIC24FJ64GA002") + LoadLines(erased)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A run that fails still leaves the chips it programmed to be looked at.
        EXPECT_EQ(RunAlone({}, "wait 2 Found Device\n" + k.load +
                                   "trigger AutoSpdBtn\n"
                                   "wait 2 Chip Programming Success!\n" +
                                   ShowBoxes(2) + "close\n"),
                  0)
            << output;
        for (int u = 1; u <= 2; ++u) {
            SCOPED_TRACE(u);
            ASSERT_TRUE(ChipWord(u, 0x157FC));
            EXPECT_EQ(ShownWord(Box(1)), ChipWord(u, 0x157FC)) << "CW1";
            EXPECT_EQ(ShownWord(Box(2)), ChipWord(u, 0x157F8)) << "CW2";
        }
    }
}

// Read Config of blank chips on parts whose words go out in the command packets: the memo says
// the words to be written now come from device 1's chip and are erased, the boxes show the words
// it read instead of the file's, and the next Auto or Write Config gives every chip those words.
TEST_F(ConfigBoxesRunTest, ReadConfigOfABlankChipIsWhatTheBoxesShowAndTheChipsGet) {
    const fs::path code = dir / "code.hex";
    std::ofstream(code) << IntelHexText(std::vector<HexBlock>{{0, kPic24Code}});
    const struct {
        const char* part;
        fs::path file;  // configuration words that are not erased
        int words;      // boxes shown
        const char* write;
        const char* written;
    } cases[] = {
        {"PIC24HJ128GP502", fs::path(KALMEN_FIXTURES) / "config/pic24hj128gp502.hex", 8,
         "AutoSpdBtn", "Chip Programming Success!"},
        {"dsPIC30F4011", code, 7, "SpdBtnWrtCfgByte", "Configuration Data Programming Success!"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.part);
        const std::string script =
            "wait 2 Found Device\n" + ChooseLines(k.part) + LoadLines(k.file) +
            "trigger ReadConfigByte1\n"
            "wait 2 Read Config Byte Scuuess!\n" +
            ShowBoxes(k.words) + "trigger " + k.write + "\nwait 2 " + k.written + "\nclose\n";
        EXPECT_EQ(RunAlone({}, script), 0) << output;
        SCOPED_TRACE(log);
        EXPECT_TRUE(
            LogHas("The configuration words to be written now come from the chip of "
                   "Device 1, as the boxes show them."));
        EXPECT_TRUE(
            LogHas("The chip of Device 1 returned only erased configuration words: they "
                   "are what will be written now!"));
        for (int w = 1; w <= k.words; ++w) {
            SCOPED_TRACE(Box(w));
            ASSERT_TRUE(WordRead(w));
            EXPECT_EQ(ShownWord(Box(w)), WordRead(w));
            for (int u = 1; u <= 2; ++u) {
                const std::vector<unsigned> chip = ChipRecord(u, "words");
                ASSERT_EQ(chip.size(), 16u);
                EXPECT_EQ(ShownWord(Box(w)), chip[static_cast<size_t>(w - 1)]) << u;
            }
        }
    }
}

// OK in the PIC24EP256GU810 dialog with nothing changed in it: every chip gets exactly what it got
// before the dialog, and the boxes show the same words, those the chips hold.
TEST_F(ConfigBoxesRunTest, OkInAnUntouchedDialogChangesNothingTheChipsGet) {
    const fs::path code = dir / "code.hex";
    std::ofstream(code) << IntelHexText(std::vector<HexBlock>{{0, kPic24Code}});
    const auto run = [&](const std::string& dialog) {
        EXPECT_EQ(RunAlone({}, "wait 2 Found Device\n" + ChooseLines("PIC24EP256GU810") +
                                   LoadLines(code) + dialog +
                                   "trigger AutoSpdBtn\n"
                                   "wait 2 Chip Programming Success!\n" +
                                   ShowBoxes(8) + "close\n"),
                  0)
            << output;
    };
    run("");
    std::vector<std::optional<unsigned>> boxes;
    for (int k = 1; k <= 8; ++k) {
        boxes.push_back(ShownWord(Box(k)));
        EXPECT_TRUE(boxes.back()) << Box(k);
    }
    std::vector<std::vector<unsigned>> words;
    std::vector<std::string> flash;
    for (int u = 1; u <= 2; ++u) {
        words.push_back(ChipRecord(u, "words"));
        flash.push_back(ChipFlash(u));
        ASSERT_EQ(words.back().size(), 16u);
        ASSERT_FALSE(flash.back().empty());
    }

    run("trigger BitBtnCFG\ntrigger BitBtnOK\npause 200\n");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(ShownWord(Box(k)), boxes[static_cast<size_t>(k - 1)]) << Box(k);
    for (int u = 1; u <= 2; ++u) {
        SCOPED_TRACE(u);
        const std::vector<unsigned> chip = ChipRecord(u, "words");
        EXPECT_EQ(chip, words[static_cast<size_t>(u - 1)]);
        EXPECT_TRUE(ChipFlash(u) == flash[static_cast<size_t>(u - 1)]);
        ASSERT_EQ(chip.size(), 16u);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(ShownWord(Box(k)), chip[static_cast<size_t>(k - 1)]) << Box(k);
    }
}

}  // namespace
}  // namespace kalmen::e2e
