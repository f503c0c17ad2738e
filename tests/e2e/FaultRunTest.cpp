// The real program against units that fail it, offscreen and driven by a script: a unit lost in
// the middle of a run, every unit lost while idle, no port list, a program killed outright after
// a shift's work, Find and Connect pressed during a run, a listed port that is gone, a log file
// that cannot be written and one the memo's clearing must leave whole, a port list spelled with
// blanks, and files that never end.
#include <gtest/gtest.h>
#include <sys/stat.h>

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
        ASSERT_TRUE(AwaitOutput(*app, "mark: " + mark)) << ReadAll(dir / "app.out");
        const auto logged = [&] {
            ReadLog();
            return std::all_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return LogHas(l); });
        };
        WaitUntil([&] { return logged() || app->Ended(); });
        EXPECT_TRUE(logged()) << log << ReadAll(dir / "app.out");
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

// Find and Connect pressed while both units program is refused with a box and a line naming
// them; both runs go on to their end, and a search after them runs as always.
TEST_F(FaultRunTest, FindAndConnectDuringARunIsRefused) {
    // Every reply held back, so the runs last long enough to press the button in them.
    StartUnits(2, {"unit1:delay=150", "unit2:delay=150"});
    Install(KALMEN_EXE);
    const std::string refused =
        "Find and Connect is refused while a run goes on (busy: Device 1, Device 2).";
    const std::string script = ChipAndFileScript(2) +
                               "trigger SpdBtnProg\n"
                               "wait 2 开始芯片编程\n"
                               "trigger BitBtnFindDev\n"
                               "wait 1 " +
                               refused +
                               "\n"
                               "wait 2 Main Flash Program Success!\n"
                               "gauge 1 blue 100%\n"
                               "gauge 2 blue 100%\n"
                               "trigger BitBtnFindDev\n"
                               "wait 2 Found Device 1:\n"
                               "wait 4 Found Device\n"
                               "close\n";
    ASSERT_EQ(Run({}, script), 0) << output;
    EXPECT_NE(output.find("box: " + refused), std::string::npos) << output;
    EXPECT_TRUE(LogHas("Device 1 : Main Flash Program Success!")) << log;
    EXPECT_TRUE(LogHas("Device 2 : Main Flash Program Success!")) << log;
    EXPECT_FALSE(LogHas("Operation Time Out")) << log;
}

// Unit 2 goes away mid-run: until its time-out ends the run, Find and Connect is refused naming
// device 2; then the time-out line comes, the gauge ends red, and the search runs.
TEST_F(FaultRunTest, FindAndConnectWaitsForALostUnitsTimeOut) {
    StartUnits(2, {"unit2:hangup=3"});
    Install(KALMEN_EXE);
    const std::string refused = "Find and Connect is refused while a run goes on (busy: Device 2).";
    const std::string script = ChipAndFileScript(2) +
                               "trigger SpdBtnProg\n"
                               "wait 1 Device 1 : Main Flash Program Success!\n"
                               "trigger BitBtnFindDev\n"
                               "wait 1 " +
                               refused +
                               "\n"
                               "wait 1 > Device 2 : Operation Time Out!\n"
                               "gauge 2 red 100%\n"
                               "trigger BitBtnFindDev\n"
                               "wait 2 Found Device 1:\n"
                               "close\n";
    ASSERT_EQ(Run({}, script), 0) << output;
    EXPECT_NE(output.find("box: " + refused), std::string::npos) << output;
    EXPECT_TRUE(LogHas(refused)) << log;
}

// The port of device 2 is gone: its line names the device and the port, the units listed after
// it are searched, and a Program runs on the three that connected.
TEST_F(FaultRunTest, APortThatCannotBeOpenedIsSaidAndTheSearchGoesOn) {
    StartUnits(3);
    Install(KALMEN_EXE);
    const std::string gone = (dir / "units" / "unit-gone").string();
    {
        std::ofstream ini(dir / "app" / "ConfigKlg.ini");
        ini << "; ports\n[Connection]\nDEV1=" << UnitPath(1) << "\nDEV2=" << gone
            << "\nDEV3=" << UnitPath(2) << "\nDEV4=" << UnitPath(3) << "\n";
    }
    const std::string script = "wait 1 Device 2 : Cannot open port " + gone + "\n" +
                               ChipAndFileScript(3) +
                               "trigger SpdBtnProg\n"
                               "wait 3 Main Flash Program Success!\n"
                               "close\n";
    ASSERT_EQ(Run({}, script), 0) << output;
    EXPECT_EQ(output.find("box: "), std::string::npos) << output;
    EXPECT_TRUE(LogHas("the search goes on with the next port.")) << log;
    for (const char* line :
         {"Device 3 : Found Device: Kalmen200Pic", "Device 4 : Found Device: Kalmen200Pic",
          "Device 1 : Main Flash Program Success!", "Device 3 : Main Flash Program Success!",
          "Device 4 : Main Flash Program Success!"})
        EXPECT_TRUE(LogHas(line)) << line << "\n" << log;
    EXPECT_FALSE(LogHas("Device 2 : 开始芯片编程")) << log;
    for (int u = 1; u <= 3; ++u) {
        const std::string chip = ChipFlash(u);
        ASSERT_GE(chip.size(), 6u) << u;
        EXPECT_EQ(chip.substr(0, 6), std::string("\x8A\x01\xFF\x3F\x12\x34", 6)) << u;
    }
}

// "Log" a plain file where the folder belongs: once the memo is long enough to be logged, one
// line and one box say the log cannot be written; mended while the program runs, the file is
// written again with every line of the run, and the memo says so.
TEST_F(FaultRunTest, ALogThatCannotBeWrittenIsSaidAtOnce) {
    StartUnits(2);
    Install(KALMEN_EXE);
    std::ofstream(dir / "app" / "Log") << "not a folder";
    const std::string script = ChipAndFileScript(2) +
                               "wait 1 The log file cannot be written\n"
                               "mark failed\n"
                               "trigger SpdBtnProg\n"
                               "wait 2 Main Flash Program Success!\n"
                               "wait 1 The log file is written again\n"
                               "close\n";
    const auto app = Launch({}, script);
    ASSERT_TRUE(AwaitOutput(*app, "mark: failed")) << ReadAll(dir / "app.out");
    fs::remove(dir / "app" / "Log");
    fs::create_directory(dir / "app" / "Log");
    ASSERT_EQ(AwaitEnd(*app), 0) << output;
    ReadLog();
    size_t boxes = 0;
    for (size_t at = 0; (at = output.find("box: ", at)) != std::string::npos; ++at)
        ++boxes;
    EXPECT_EQ(boxes, 1u) << output;
    EXPECT_NE(output.find("box: The log file cannot be written: "), std::string::npos) << output;
    ASSERT_EQ(LogFiles().size(), 1u);
    for (const char* line :
         {"...Hello Kalmen200PIC User!------", "Found Device 1: Kalmen200Pic",
          "The log file cannot be written: ", "Device 2 : Main Flash Program Success!",
          "The log file is written again: "})
        EXPECT_TRUE(LogHas(line)) << line << "\n" << log;
}

// A disk that fills (here the file-size limit, which cuts writes short as a full disk does):
// one line and one box say the log cannot be written, the program runs on, and the file it
// leaves ends with a whole line.
TEST_F(FaultRunTest, AFullDiskLeavesNoCutLine) {
    StartUnits(2);
    Install(KALMEN_EXE);
    std::string script = ChipAndFileScript(2);
    for (int run = 1; run <= 12; ++run) {
        script += "trigger SpdBtnProg\nwait " + std::to_string(2 * run) +
                  " Main Flash Program Success!\n";
        // The log file is first written while it still fits, however fast the runs go.
        if (run == 1) script += "pause 1000\n";
    }
    script += "wait 1 The log file cannot be written\nclose\n";
    std::ofstream(dir / "script.txt") << script;
    // 4 KB for the program's files; its output goes through a pipe, which the limit spares.
    Process app(
        {"/bin/sh", "-c", "(trap '' XFSZ; ulimit -f 8; exec \"$0\") 2>&1 | cat", program.string()},
        {"QT_QPA_PLATFORM=offscreen", "KALMEN_TEST_DRIVER=" + (dir / "script.txt").string()},
        dir / "app.out");
    ASSERT_EQ(AwaitEnd(app), 0) << output;
    EXPECT_EQ(output.find("driver: "), std::string::npos) << output;
    size_t failures = 0;
    for (size_t at = 0;
         (at = output.find("box: The log file cannot be written", at)) != std::string::npos; ++at)
        ++failures;
    EXPECT_EQ(failures, 1u) << output;
    const std::vector<fs::path> files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string raw = ReadAll(files[0]);
    // Whatever the full disk left, it holds the first run and ends on a whole line.
    EXPECT_NE(raw.find("Main Flash Program Success!"), std::string::npos) << raw;
    EXPECT_LE(raw.size(), 4096u);
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), std::count(raw.begin(), raw.end(), '\r'));
}

// "Clear Information" clears the memo window only: the log file keeps the lines of the run
// before it and goes on taking the new ones, in the one file of the run.
TEST_F(FaultRunTest, ClearInformationLeavesTheLogFileWhole) {
    StartUnits(2);
    Install(KALMEN_EXE);
    const std::string script = ChipAndFileScript(2) +
                               "trigger SpdBtnProg\n"
                               "wait 2 Main Flash Program Success!\n"
                               "pause 500\n"
                               "trigger ClearInformation1\n"
                               "trigger SpdBtnVerify\n"
                               "wait 2 Main Flash Verify Success!\n"
                               "pause 500\n"
                               "mark verified\n"
                               "pause 600000\n";
    const auto app = Launch({}, script);
    ASSERT_TRUE(WaitUntil(
        [&] { return ReadAll(dir / "app.out").find("mark: verified") != std::string::npos; },
        kPatience))
        << ReadAll(dir / "app.out");
    // What the file holds while the program runs, and after its exit.
    const std::vector<std::string> lines = {
        "...Hello Kalmen200PIC User!------",      "Load object file of",
        "Device 1 : Main Flash Program Success!", "Device 2 : Main Flash Program Success!",
        "Device 1 : Main Flash Verify Success!",  "Device 2 : Main Flash Verify Success!"};
    const auto holdsTheRun = [&] {
        ASSERT_EQ(LogFiles().size(), 1u);
        ReadLog();
        for (const std::string& line : lines)
            EXPECT_TRUE(LogHas(line)) << line << "\n" << log;
        EXPECT_LT(log.find("Program Success!"), log.find("Verify Success!")) << log;
    };
    holdsTheRun();
    app->Stop(SIGTERM);
    holdsTheRun();
}

// A port list with blanks around the '=' and at the lines' ends lists the ports as written
// without them: both units connect.
TEST_F(FaultRunTest, APortListWithBlanksConnectsItsUnits) {
    StartUnits(2);
    Install(KALMEN_EXE);
    std::ofstream(dir / "app" / "ConfigKlg.ini")
        << "; ports\r\n[Connection]\r\nDEV1 = " << UnitPath(1) << "  \r\nDEV2=" << UnitPath(2)
        << " \t\r\n";
    std::string script;
    for (int u = 1; u <= 2; ++u)
        script +=
            "wait 1 > Find Device " + std::to_string(u) + " : " + UnitPath(u) + "............\n";
    ASSERT_EQ(Run({}, script + "wait 2 Found Device\nclose\n"), 0) << output;
    EXPECT_EQ(Count(output, "box: "), 0u) << output;
}

// Files that never end, or are far too large for any chip, are refused unread with a box and a
// memo line naming them; the window goes on and loads and programs a proper file after them. A
// port list that is a FIFO is refused the same way at the search.
TEST_F(FaultRunTest, FilesThatNeverEndAreRefusedUnread) {
    StartUnits(2);
    Install(KALMEN_EXE);
    const fs::path fifo = dir / "pipe.hex";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = dir / "zero.hex";
    fs::create_symlink("/dev/zero", zero);
    const fs::path large = dir / "large.hex";
    std::ofstream(large) << ":00000001FF\n";
    fs::resize_file(large, 512u << 20);
    const fs::path projectFifo = dir / "pipe.TBP";
    ASSERT_EQ(::mkfifo(projectFifo.c_str(), 0600), 0);
    const auto refusedLoad = [](const char* control, const fs::path& file, const char* why) {
        return "file " + file.string() + "\ntrigger " + control + "\nwait 1 " + file.string() +
               why + "\n";
    };
    const std::string script =
        ChipAndFileScript(2) +
        refusedLoad("SpdBtnOpen", fifo, "\" is a FIFO (named pipe), not a regular file") +
        refusedLoad("LoadEEPData1", zero, "\" is a device, not a regular file") +
        refusedLoad("SpdBtnOpen", large, "\" holds 536870912 bytes, more than the 17825792") +
        refusedLoad("OpenTobrelPrj1", projectFifo, "\" is a FIFO (named pipe)") +
        "trigger SpdBtnProg\n"
        "wait 2 Main Flash Program Success!\n"
        "close\n";
    ASSERT_EQ(Run({}, script), 0) << output;
    EXPECT_EQ(Count(output, "box: "), 4u) << output;
    EXPECT_EQ(Count(log, "not a regular file, and was not read!"), 3u) << log;
    EXPECT_EQ(Count(log, "Load object file of"), 1u) << log;
    for (int u = 1; u <= 2; ++u)
        EXPECT_EQ(Chip(u, 0, 6), std::string("\x8A\x01\xFF\x3F\x12\x34", 6)) << u;

    // The port list itself a FIFO: the search says so and the program stays responsive.
    fs::remove(dir / "app" / "ConfigKlg.ini");
    ASSERT_EQ(::mkfifo((dir / "app" / "ConfigKlg.ini").c_str(), 0600), 0);
    ASSERT_EQ(Run({},
                  "wait 1 ConfigKlg.ini\" is a FIFO (named pipe), not a regular file\n"
                  "close\n"),
              0)
        << output;
    EXPECT_EQ(Count(output, "box: "), 1u) << output;
}

}  // namespace
}  // namespace kalmen::e2e
