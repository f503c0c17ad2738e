// The real program against simulated units over ptys with compiler files whose words the chips
// must keep as written: PIC18 code that runs into the last program word programs and verifies,
// and a dsPIC33EP FICD reaches the chips as the file has it.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace kalmen::e2e {
namespace {

class ChipWordsRunTest : public ProgramTest {
  protected:
    // Waits for the units, chooses `part` and loads `file` (a fixture).
    static std::string Loaded(const std::string& part, const std::string& file) {
        return "wait 2 Found Device\n" + ChooseLines(part) +
               LoadLines(fs::path(KALMEN_FIXTURES) / file);
    }
};

// No PIC18 part keeps a calibration word: a table whose last RETLW sits in the last program
// word (gpasm output) is programmed there and verifies on every unit.
TEST_F(ChipWordsRunTest, Pic18CodeInTheLastProgramWordVerifies) {
    StartUnits(2);
    Install(KALMEN_EXE);
    const struct {
        const char* part;
        const char* file;
        size_t lastWord;
    } cases[] = {{"PIC18F4550", "objfile/pic18f4550.hex", 0x7FFE},
                 {"PIC18F4450", "objfile/pic18f4450.hex", 0x3FFE}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.part);
        const int code = Run({}, Loaded(k.part, k.file) +
                                     "trigger SpdBtnProg\n"
                                     "wait 2 Main Flash Program Success!\n"
                                     "trigger SpdBtnVerify\n"
                                     "wait 2 Main Flash Verify Success!\n"
                                     "close\n");
        ASSERT_EQ(code, 0) << output;
        EXPECT_EQ(Count(output, "box:"), 0u) << output;
        for (int u = 1; u <= 2; ++u)
            EXPECT_EQ(Chip(u, k.lastWord, 2), "\xD7\x0C") << u;  // RETLW 0xD7
    }
}

// FICD of the dsPIC33EP GP and GM parts holds ICS and JTAGEN only: the compiler's 0xDE (bit 4
// set) reaches the chips as 0xDE, in the configuration row at the end of flash.
TEST_F(ChipWordsRunTest, DsPic33EpFicdReachesTheChipsAsFiled) {
    StartUnits(2);
    Install(KALMEN_EXE);
    const struct {
        const char* part;
        const char* file;
        size_t row;  // the configuration row in the chip's program bytes
    } cases[] = {{"dsPIC33EP512GP502", "config/dspic33ep512gp502.hex", 0xAAFE0},
                 {"dsPIC33EP128GM304", "config/dspic33ep128gm304_ficd.hex", 0x2ABE0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.part);
        const int code = Run({}, Loaded(k.part, k.file) +
                                     "trigger AutoSpdBtn\n"
                                     "wait 2 Chip Programming Success!\n"
                                     "close\n");
        ASSERT_EQ(code, 0) << output;
        EXPECT_EQ(Count(output, "box:"), 0u) << output;
        for (int u = 1; u <= 2; ++u)
            EXPECT_EQ(Chip(u, k.row, 1), "\xDE") << u;
    }
}

}  // namespace
}  // namespace kalmen::e2e
