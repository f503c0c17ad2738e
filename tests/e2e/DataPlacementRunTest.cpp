// The real program against simulated units over ptys, offscreen and driven by a script: data the
// chips cannot take where the operator put it never goes out in silence. A serial number on the
// configuration words at the end of flash is refused and no chip is programmed; boot-flash bytes
// beyond the boot flash, user-ID bits the part does not keep and ID bytes the units are not sent
// are told with a box and a memo line naming their file addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/IntelHexText.h"

namespace kalmen::e2e {
namespace {

class DataPlacementRunTest : public ProgramTest {
  protected:
    void SetUp() override {
        StartUnits(2);
        Install(KALMEN_EXE);
    }

    fs::path WriteHex(const std::string& name, const std::vector<HexBlock>& blocks) {
        std::ofstream(dir / name) << IntelHexText(blocks);
        return dir / name;
    }

    // Runs `loads` after the units are found, then an Auto, and checks that `warning` came once
    // as a box and once in the memo, and no other box.
    void ExpectToldAndProgrammed(const std::string& loads, const std::string& warning) {
        EXPECT_EQ(RunAlone({}, "wait 2 Found Device\n" + loads +
                                   "trigger AutoSpdBtn\n"
                                   "wait 2 Chip Programming Success!\n"
                                   "close\n"),
                  0)
            << output;
        EXPECT_EQ(Count(output, "box: " + warning + "\n"), 1u) << output;
        EXPECT_EQ(Count(output, "box: "), 1u) << output;
        EXPECT_EQ(Count(log, warning), 1u) << log;
    }
};

// The configuration words of the PIC18 J and PIC24FJ parts lie at the end of their flash: a
// serial number there is refused by Program and by Auto with the range check's box and memo line,
// and no chip gets a byte.
TEST_F(DataPlacementRunTest, ASerialNumberOnTheConfigurationWordsIsRefused) {
    const struct {
        const char* part;
        fs::path file;
        const char* wordAddress;
        const char* refusal;
    } cases[] = {
        {"PIC18(L)F46J50", fs::path(KALMEN_FIXTURES) / "config/pic18f46j50.hex", "0x7FFC",
         "S/N at 0x00FFF8-0x00FFFE lies on the chip's configuration words 0x00FFF8-0x00FFFF, "
         "outside its Main Flash for data 0x000000-0x00FFF7!"},
        {"PIC24FJ64GA002", fs::path(KALMEN_DEMO_DIR) / "objects/pic24fj64ga002_blink.hex", "0xABFC",
         "S/N at 0x0157F8-0x0157FC lies on the chip's configuration words 0x0157F8-0x0157FF, "
         "outside its Main Flash for data 0x000000-0x0157F7!"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.part);
        const std::string refusal = k.refusal;
        std::string script = "wait 2 Found Device\n" + ChooseLines(k.part) + LoadLines(k.file);
        script += "trigger CheckBoxSN\nedit AddrEdit " + std::string(k.wordAddress) + "\n";
        script += "edit SNEdit 0x12345678\ntrigger SpdBtnProg\nwait 1 " + refusal + "\n";
        script += "trigger AutoSpdBtn\nwait 2 " + refusal + "\nclose\n";
        EXPECT_EQ(RunAlone({}, script), 0) << output;
        EXPECT_EQ(Count(output, "box: " + refusal + "\n"), 2u) << output;
        EXPECT_EQ(Count(log, refusal), 2u) << log;
        EXPECT_FALSE(LogHas("开始芯片编程")) << log;
        EXPECT_FALSE(LogHas("启动自动编程")) << log;
        for (int u = 1; u <= 2; ++u)
            EXPECT_EQ(ChipFlash(u).size(), 0u) << u;
    }
}

// The PIC32MX270F256D has 3,056 bytes of boot flash, its configuration words in the 16 bytes
// above: a boot-flash file of 3,072 bytes is told of its last 16, and the chips get the rest.
TEST_F(DataPlacementRunTest, BootFlashBytesBeyondTheBootFlashAreTold) {
    std::string boot(3072, '\0');
    for (size_t i = 0; i < boot.size(); ++i)
        boot[i] = static_cast<char>(i * 7 % 251);  // never the erased 0xFF
    std::ofstream(dir / "boot.bin", std::ios::binary) << boot;
    const fs::path code = WriteHex("code.hex", {{0x1D000000, {0x00, 0x00, 0x00, 0x0B}}});
    ExpectToldAndProgrammed(ChooseLines("PIC32MX270F256D") + LoadLines(code) + "file " +
                                (dir / "boot.bin").string() +
                                "\ntrigger LoadBootFlashFromFile1\n"
                                "wait 2 Boot Flash CRC CheckSum\n",
                            "16 data bytes at file address 0x00000BF0-0x00000BFF lie outside the "
                            "chip's memory and were not loaded!");
    for (int u = 1; u <= 2; ++u) {
        const std::string chip =
            ReadAll(dir / "rec" / ("unit" + std::to_string(u)) / "chip" / "boot.bin");
        ASSERT_GE(chip.size(), 0xBF0u) << u;
        EXPECT_TRUE(chip.substr(0, 0xBF0) == boot.substr(0, 0xBF0)) << u;
    }
}

// The PIC16F1718 keeps seven bits of a user ID: 0x1234 is told with the word the chips get.
TEST_F(DataPlacementRunTest, UserIdBitsThePartDoesNotKeepAreTold) {
    const fs::path file =
        WriteHex("ids.hex", {{0, {0x8A, 0x01, 0xFF, 0x3F}}, {0x10000, {0x34, 0x12}}});
    ExpectToldAndProgrammed(ChooseLines("PIC16F1718") + LoadLines(file),
                            "1 user-ID words at file address 0x00010000-0x00010001 hold bits the "
                            "chip does not keep: 0x1234 is programmed as 0x3FB4!");
    for (int u = 1; u <= 2; ++u) {
        const std::vector<unsigned> ids = ChipRecord(u, "ids");
        ASSERT_GE(ids.size(), 2u) << u;
        EXPECT_EQ(ids[0] | ids[1] << 8, 0x3FB4u) << u;
    }
}

// The PIC18F47Q43 has 64 ID bytes at 0x200000; the units are sent the first 32: the others are
// told, and the chips get the first 32 as filed.
TEST_F(DataPlacementRunTest, IdBytesTheUnitsAreNotSentAreTold) {
    std::vector<uint8_t> ids(64);
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<uint8_t>(0x40 + i);
    const fs::path file = WriteHex("ids.hex", {{0, {0x00, 0xEF, 0x00, 0xF0}}, {0x200000, ids}});
    ExpectToldAndProgrammed(ChooseLines("PIC18F47Q43") + LoadLines(file),
                            "32 data bytes at file address 0x00200020-0x0020003F are ID bytes the "
                            "programmer cannot pass on to the chip and were not loaded!");
    for (int u = 1; u <= 2; ++u) {
        const std::vector<unsigned> chip = ChipRecord(u, "ids");
        ASSERT_GE(chip.size(), 32u) << u;
        EXPECT_EQ(std::vector<unsigned>(chip.begin(), chip.begin() + 32),
                  std::vector<unsigned>(ids.begin(), ids.begin() + 32))
            << u;
    }
}

}  // namespace
}  // namespace kalmen::e2e
