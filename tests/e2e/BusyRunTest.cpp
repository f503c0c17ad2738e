// The real program against paced simulated units, offscreen and driven by a script: while the
// units program one file, every command that would change what they are given is refused with
// a box and a memo line naming it and the busy devices, and every chip gets that file whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eSupport.h"
#include "app/IntelHexText.h"

namespace kalmen::e2e {
namespace {

constexpr size_t kFlash = 0x8000;  // the PIC18F45K22's program flash

// 32 KB of program bytes, each file its own pattern.
std::vector<uint8_t> Code(int seed) {
    std::vector<uint8_t> code(kFlash);
    for (size_t i = 0; i < code.size(); ++i)
        code[i] = static_cast<uint8_t>(i * static_cast<size_t>(seed) + i / 256 + 1);
    return code;
}

class BusyRunTest : public ProgramTest {
  protected:
    // Two paced units, each 4 KB block taking its time, so a whole script runs inside one run;
    // the program installed beside them; files A and B.
    void SetUp() override {
        StartUnits(2, {}, {"--pace", "--block-ms", "500"});
        Install(KALMEN_EXE);
        fileA = WriteHex("a.hex", {{0, a}});
        fileB = WriteHex("b.hex", {{0, Code(11)}});
    }

    fs::path WriteHex(const std::string& name, const std::vector<HexBlock>& blocks) {
        std::ofstream(dir / name) << IntelHexText(blocks);
        return dir / name;
    }
    // The lines that connect both units, choose the part and load file A.
    std::string LoadedA() const {
        return "wait 2 Found Device\n"
               "trigger DevButton\n"
               "trigger PIC18F45K221\n"
               "wait 1 Chip \"PIC18F45K22\" is selectd.\n"
               "file " +
               fileA.string() +
               "\n"
               "trigger SpdBtnOpen\n"
               "wait 1 Load object file of\n";
    }
    // The lines that press `control` with `file` queued for its dialog, and wait for its
    // refusal.
    static std::string Refused(const std::string& control, const std::string& command,
                               const fs::path& file = {}) {
        std::string lines = file.empty() ? "" : "file " + file.string() + "\n";
        return lines + "trigger " + control + "\nwait 1 " + command +
               " is refused while a run goes on (busy: Device 1, Device 2).\n";
    }

    const std::vector<uint8_t> a = Code(7);
    const fs::path project = fs::path(KALMEN_DEMO_DIR) / "pic18f45k22_blink.TBP";
    fs::path fileA, fileB;
};

TEST_F(BusyRunTest, CommandsDuringAProgramRunAreRefusedAndTheChipsGetTheFileWhole) {
    const fs::path eep = WriteHex("b.eep.hex", {{0, std::vector<uint8_t>(16, 0x5A)}});
    const fs::path saved = dir / "saved.TBP";
    const std::string script =
        LoadedA() +
        "trigger SpdBtnProg\n"
        "wait 2 开始芯片编程\n" +
        Refused("SpdBtnOpen", "Load File", fileB) +
        Refused("LoadEEPData1", "Load EEP Data from File", eep) +
        Refused("LoadBootFlashFromFile1", "Load Boot Flash From File", fileB) +
        Refused("OpenTobrelPrj1", "Open Tobrel Project", project) +
        Refused("SaveTobrelPrj1", "Save as Tobrel Project", saved) +
        Refused("DevButton", "Chip selection (MCU)") +
        Refused("BitBtnCFG", "Configuration Setting") + Refused("BtnSetFixSn", "Set Fixed Data") +
        Refused("CheckBoxSN", "S/N Setting") + Refused("AutoSpdBtn", "Auto Program") +
        Refused("ReadProgramMemory1", "Read Program Memory") +
        Refused("BitBtnFindDev", "Find and Connect") +
        "mark refused\n"
        "wait 2 Main Flash Program Success!\n"
        "close\n";
    ASSERT_EQ(Run({}, script), 0) << output;
    SCOPED_TRACE(log);

    // Every refusal came while both units ran, each with its box.
    const size_t lastRefusal = log.rfind("is refused while a run goes on");
    ASSERT_NE(lastRefusal, std::string::npos);
    EXPECT_LT(lastRefusal, log.find("Main Flash Program Success!"));
    EXPECT_EQ(Count(log, "is refused while a run goes on (busy: Device 1, Device 2)."), 12u);
    EXPECT_EQ(Count(output, "box: "), 12u) << output;
    // Nothing was read, written or started meanwhile.
    EXPECT_EQ(Count(log, "Load object file of"), 1u);
    EXPECT_EQ(Count(log, "Load Tobrel Project file"), 0u);
    EXPECT_FALSE(fs::exists(saved));
    EXPECT_EQ(Count(log, "开始芯片编程"), 2u);
    EXPECT_EQ(Count(log, "启动自动编程"), 0u);
    EXPECT_EQ(Count(log, "Read Chip Main Flash"), 0u);
    EXPECT_EQ(Count(log, "> Find Device"), 2u);
    for (int u = 1; u <= 2; ++u) {
        SCOPED_TRACE(u);
        EXPECT_TRUE(Chip(u, 0, kFlash) == std::string(a.begin(), a.end()));
    }
}

// A download stores what the units run stand-alone later: a load or a project pressed while it
// goes on is refused, and every unit stores the file it began with, whole.
TEST_F(BusyRunTest, ALoadDuringADownloadIsRefusedAndTheUnitsStoreTheFileWhole) {
    const std::string script = LoadedA() +
                               "trigger SpdBtnDownLoad\n"
                               "wait 2 下载Main Flash数据\n" +
                               Refused("LoadFile1", "Load File", fileB) +
                               Refused("OpenTobrelPrj1", "Open Tobrel Project", project) +
                               "wait 2 Data Download Success!\n"
                               "close\n";
    ASSERT_EQ(Run({}, script), 0) << output;
    SCOPED_TRACE(log);
    EXPECT_LT(log.rfind("is refused while a run goes on"), log.find("Data Download Success!"));
    EXPECT_EQ(Count(log, "Load object file of"), 1u);
    for (int u = 1; u <= 2; ++u) {
        SCOPED_TRACE(u);
        const std::string stored =
            ReadAll(dir / "rec" / ("unit" + std::to_string(u)) / "download" / "main.bin");
        ASSERT_GE(stored.size(), kFlash);
        EXPECT_TRUE(stored.substr(0, kFlash) == std::string(a.begin(), a.end()));
    }
}

}  // namespace
}  // namespace kalmen::e2e
