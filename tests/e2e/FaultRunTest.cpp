// The real program against units that fail it, offscreen and driven by a script: a unit lost in
// the middle of a run, every unit lost while idle, no port list, and a program killed outright
// after a shift's work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/IntelHexText.h"

namespace kalmen::e2e {
namespace {

// "PIC_yyyy_MM_dd_hh_mm_ss.log", the automatic log's name.
bool IsAutoLogName(const std::string& name) {
    const std::string shape = "PIC_0000_00_00_00_00_00.log";
    if (name.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(name[i]))
                            : name[i] != shape[i])
            return false;
    return true;
}

class FaultRunTest : public ProgramTest {
  protected:
    // Connects `count` units, chooses a PIC16F877 and loads a few program words.
    std::string ChipAndFileScript(int count) {
        const fs::path hex = dir / "code.hex";
        const std::vector<HexBlock> code = {{0x0000, {0x8A, 0x01, 0xFF, 0x3F, 0x12, 0x34}}};
        std::ofstream(hex) << IntelHexText(code);
        return "wait " + std::to_string(count) +
               " Found Device\n"
               "trigger DevButton\n"
               "trigger PIC16F8771\n"
               "wait 1 Chip \"PIC16F877\" is selectd.\n"
               "file " +
               hex.string() +
               "\n"
               "trigger SpdBtnOpen\n"
               "wait 1 Load object file of\n";
    }
};

// Unit 2 goes away after its second program block: its socket ends red once the run times out,
// although its port is closed; a read-back on device 1 then leaves it empty instead of full.
TEST_F(FaultRunTest, AUnitLostMidRunEndsRed) {
    StartUnits(2, {"unit2:hangup=3"});
    Install(KALMEN_EXE);
    const std::string script = ChipAndFileScript(2) +
                               "trigger SpdBtnProg\n"
                               "wait 1 Device 1 : Main Flash Program Success!\n"
                               "wait 1 > Device 2 : Operation Time Out!\n"
                               "gauge 2 red 100%\n"
                               "gauge 1 blue 100%\n"
                               "trigger ReadProgramMemory1\n"
                               "wait 1 Device 1 : Read Main Flash Memory Success!\n"
                               "gauge 1 blue 100%\n"
                               "gauge 2 blue 0%\n"
                               "close\n";
    ASSERT_EQ(Run({}, script), 0) << output;
    EXPECT_FALSE(LogHas("Device 2 : Main Flash Program Success!")) << log;
}

struct EditionCase {
    const char* exe;
    const char* allLost;
    const char* noPort;
};

class EditionFaultRunTest : public FaultRunTest,
                            public ::testing::WithParamInterface<EditionCase> {};

// Both units go away once the program is connected (after answering its Reset Programmer): the
// memo says every unit is lost.
TEST_P(EditionFaultRunTest, EveryUnitLostWhileIdleIsSaid) {
    StartUnits(2, {"unit1:hangup=2", "unit2:hangup=2"});
    Install(GetParam().exe);
    ASSERT_EQ(Run({},
                  "wait 2 Kalmen200Pic\n"
                  "trigger ResetProgrammer1\n"
                  "wait 1 " +
                      std::string(GetParam().allLost) +
                      "\n"
                      "close\n"),
              0)
        << output;
}

// No port list and no unit: the memo says where the port list belongs.
TEST_P(EditionFaultRunTest, NoPortListSaysWhereItBelongs) {
    const fs::path usbSerial = "/sys/bus/usb-serial/devices";
    std::error_code ec;
    if (fs::exists(usbSerial, ec) && !fs::is_empty(usbSerial, ec))
        GTEST_SKIP() << "this machine has USB serial ports";
    Install(GetParam().exe);
    fs::remove(dir / "app" / "ConfigKlg.ini");
    ASSERT_EQ(Run({}, "wait 1 " + std::string(GetParam().noPort) + " " +
                          (dir / "app" / "ConfigKlg.ini").string() + "\nclose\n"),
              0)
        << output;
}

INSTANTIATE_TEST_SUITE_P(
    Editions, EditionFaultRunTest,
    ::testing::Values(EditionCase{KALMEN_EXE, "All programmer units are disconnected!",
                                  "No programmer port found: list the ports in"},
                      EditionCase{KALMEN_CN_EXE, "所有编程器均已断开连接！",
                                  "未找到编程器端口：请在"}),
    [](const auto& param_info) { return param_info.index == 0 ? "English" : "Chinese"; });

// The log file grows with the memo: killed outright after programming and verifying, the program
// leaves a log that holds both operations' results, under the exit log's name and format.
TEST_F(FaultRunTest, TheLogSurvivesAKill) {
    StartUnits(2);
    Install(KALMEN_EXE);
    const std::string script = ChipAndFileScript(2) +
                               "trigger SpdBtnProg\n"
                               "wait 2 Main Flash Program Success!\n"
                               "mark programmed\n"
                               "trigger SpdBtnVerify\n"
                               "wait 2 Main Flash Verify Success!\n"
                               "mark verified\n"
                               "pause 600000\n";
    const auto app = Launch({}, script);
    // Once the script passed `mark`, the log file soon holds every line.
    const auto logFollows = [&](const std::string& mark, const std::vector<std::string>& lines) {
        ASSERT_TRUE(WaitUntil(
            [&] { return ReadAll(dir / "app.out").find("mark: " + mark) != std::string::npos; },
            kPatience))
            << ReadAll(dir / "app.out");
        EXPECT_TRUE(WaitUntil([&] {
            ReadLog();
            return std::all_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return LogHas(l); });
        })) << log;
    };
    logFollows("programmed", {"Device 1 : Main Flash Program Success!",
                              "Device 2 : Main Flash Program Success!"});
    logFollows("verified",
               {"Device 1 : Main Flash Verify Success!", "Device 2 : Main Flash Verify Success!"});
    app->Stop(SIGKILL);

    // One file, named and written as the exit log would be.
    const std::vector<fs::path> files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(IsAutoLogName(files[0].filename().string())) << files[0];
    const std::string raw = ReadAll(files[0]);
    EXPECT_EQ(raw.rfind("...Hello Kalmen200PIC User!------", 0), 0u);
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), std::count(raw.begin(), raw.end(), '\r'));
    for (const char* line :
         {"Found Device 1: Kalmen200Pic", "Load object file of", "Device 2 : 开始芯片编程......",
          "Device 2 : Main Flash Verify Success!"})
        EXPECT_TRUE(LogHas(line)) << line;
}

}  // namespace
}  // namespace kalmen::e2e
