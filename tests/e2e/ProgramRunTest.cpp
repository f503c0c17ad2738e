// The real program against the simulated units over ptys, offscreen and driven by a script:
// connect, choose a part, load a HEX file, program, verify, read back and save what was read.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/IntelHexText.h"

namespace {

using namespace kalmen::e2e;

// One Intel HEX data record.
std::string HexRecord(uint16_t addr, const std::vector<uint8_t>& data) {
    return kalmen::IntelHexRecord(0, addr, data);
}

class ProgramRunTest : public ProgramTest {};

TEST_F(ProgramRunTest, ConnectLoadProgramVerifyReadBack) {
    constexpr int kUnits = 2;
    Process sim({UNITSIM_EXE, "--units", std::to_string(kUnits), "--dir", (dir / "units").string(),
                 "--record", (dir / "rec").string()},
                {}, dir / "unitsim.out");
    ASSERT_TRUE(sim.Running());
    ASSERT_TRUE(WaitForFile(dir / "units" / "ConfigKlg.ini"));

    // The program looks for its port list and makes its Log folder beside itself.
    const fs::path exe = dir / "app" / "Kalmen200PIC";
    fs::copy_file(KALMEN_EXE, exe);
    fs::copy_file(dir / "units" / "ConfigKlg.ini", dir / "app" / "ConfigKlg.ini");

    // 14-bit program words of a PIC16F877: 64 bytes of code at 0, a table at 0x400.
    std::vector<uint8_t> code;
    code.reserve(64);
    for (int i = 0; i < 64; ++i)
        code.push_back(static_cast<uint8_t>(i % 2 ? (i * 7) & 0x3F : i * 13));
    std::string hex = ":020000040000FA\n";
    for (size_t off = 0; off < code.size(); off += 16)
        hex += HexRecord(static_cast<uint16_t>(off),
                         std::vector<uint8_t>(code.begin() + off, code.begin() + off + 16));
    hex += HexRecord(0x400, {0x34, 0x12, 0x78, 0x16});
    hex += ":00000001FF\n";
    std::ofstream(dir / "blink.hex") << hex;
    // A second file over the same words, so the read-back must come from the chips.
    std::ofstream(dir / "other.hex")
        << ":020000040000FA\n" + HexRecord(0, std::vector<uint8_t>(16, 0)) + ":00000001FF\n";

    const std::string readBack = (dir / "readback.bin").string();
    std::ofstream(dir / "script.txt") << "wait 2 Found Device\n"
                                         "trigger DevButton\n"
                                         "trigger PIC16F8771\n"
                                         "wait 1 Chip \"PIC16F877\" is selectd.\n"
                                         "file "
                                      << (dir / "blink.hex").string()
                                      << "\n"
                                         "trigger SpdBtnOpen\n"
                                         "wait 1 Load object file of\n"
                                         "trigger SpdBtnProg\n"
                                         "wait 2 Main Flash Program Success!\n"
                                         "trigger SpdBtnVerify\n"
                                         "wait 2 Main Flash Verify Success!\n"
                                         "file "
                                      << (dir / "other.hex").string()
                                      << "\n"
                                         "trigger SpdBtnOpen\n"
                                         "wait 2 Load object file of\n"
                                         "trigger ReadProgramMemory1\n"
                                         "wait 1 Read Main Flash Memory Success!\n"
                                         "file "
                                      << readBack
                                      << "\n"
                                         "trigger SaveFile1\n"
                                         "close\n";

    Process app(
        {exe.string()},
        {"QT_QPA_PLATFORM=offscreen", "KALMEN_TEST_DRIVER=" + (dir / "script.txt").string()},
        dir / "app.out");
    ASSERT_TRUE(app.Running());
    const int code_ = app.Wait(kPatience, [&] { return sim.Ended(); });
    sim.Stop();
    ASSERT_EQ(code_, 0) << ReadAll(dir / "app.out");

    std::string logText;
    for (const auto& e : fs::directory_iterator(dir / "app" / "Log"))
        logText += ReadAll(e.path());
    SCOPED_TRACE(logText);

    // Both units hold the words; the read-back saved them again.
    for (int k = 1; k <= kUnits; ++k) {
        SCOPED_TRACE(k);
        const std::string chip = ChipFlash(k);
        ASSERT_GE(chip.size(), 0x404u);
        EXPECT_EQ(chip.substr(0, code.size()), std::string(code.begin(), code.end()));
        EXPECT_EQ(chip.substr(0x400, 4), std::string("\x34\x12\x78\x16", 4));
    }
    const std::string saved = ReadAll(readBack);
    ASSERT_GE(saved.size(), 0x404u);
    EXPECT_EQ(saved.substr(0, code.size()), std::string(code.begin(), code.end()));
    EXPECT_EQ(saved.substr(0x400, 4), std::string("\x34\x12\x78\x16", 4));

    // The exit log holds the run.
    for (const char* line : {"Found Device 1: Kalmen200Pic", "Found Device: Kalmen200Pic",
                             "Device 1 : 开始芯片编程......", "Device 2 : 开始数据校验......",
                             " Devioce 1 : Read Chip Main Flash......"})
        EXPECT_NE(logText.find(line), std::string::npos) << line;
}

}  // namespace
