// The operation commands without the window: each run on a gang of simulated units to its end,
// with and without serial numbers, with no chip, no file or no unit, the read-backs on device 1,
// and the option collection that precedes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "OpRig.h"
#include "app/HdlImageRT.h"
#include "app/HdlPrjRdWtRT.h"
#include "app/KlxParsFilePIC.h"
#include "app/MainWindowNames.h"
#include "channels/KalmenComm.h"
#include "core/ChipFamilies.h"

namespace kalmen::test {
namespace {

struct OpCase {
    const char* control;
    const char* startLine;  // "%d" the device
    const char* doneText;
    // What each unit holds after the run, checked against the rig.
    void (*check)(OpRig& r, int n);
};

void ChipHoldsTheImage(OpRig& r, int n) {
    const auto& chip = r.Unit(n).Chip();
    for (uint32_t k = 0; k < 6; ++k)
        EXPECT_EQ(chip.Main()[k], r.s.MainImage.get(k)) << k;
    EXPECT_EQ(chip.Eep()[0], 0x11);
    EXPECT_EQ(chip.Eep()[1], 0x22);
}

void ChipErased(OpRig& r, int n) {
    EXPECT_TRUE(r.Unit(n).Chip().MainBlank());
}

void UnitHoldsTheDownload(OpRig& r, int n) {
    const auto& d = r.Unit(n).Download();
    ASSERT_TRUE(d.valid);
    ASSERT_GE(d.image.size(), 6u);
    for (uint32_t k = 0; k < 6; ++k)
        EXPECT_EQ(d.image[k], r.s.MainImage.get(k)) << k;
}

void ChipHoldsTheEep(OpRig& r, int n) {
    EXPECT_EQ(r.Unit(n).Chip().Eep()[0], 0x11);
    EXPECT_EQ(r.Unit(n).Chip().Eep()[1], 0x22);
}

void Nothing(OpRig&, int) {}

class EveryCommand : public ::testing::TestWithParam<OpCase> {};

TEST_P(EveryCommand, RunsOnEveryConnectedDeviceToItsEnd) {
    const OpCase& c = GetParam();
    OpRig r;
    r.Ready(4);
    const size_t before = r.Lines().size();
    r.Run(c.control);
    // The options collected, then the start lines of devices 1 to 4 in order.
    const auto memo = r.Lines();
    ASSERT_GE(memo.size(), before + 7);
    EXPECT_EQ(memo[before], "> 09:30:15 Serial No function is not used!");
    EXPECT_EQ(memo[before + 1], "");
    EXPECT_EQ(memo[before + 2].rfind("> Settings: 50,06,0F,00, ", 0), 0u) << memo[before + 2];
    size_t at = before + 3;
    while (at < memo.size() && memo[at].find("Device 1 :") == std::string::npos)
        ++at;
    for (int n = 1; n <= 4; ++n) {
        ASSERT_LT(at, memo.size());
        EXPECT_EQ(memo[at++], "> 09:30:15 " + Format(c.startLine, n));
    }
    r.Pump();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.Count(Format("Device %d : %s", n, c.doneText)), 1);
        EXPECT_EQ(r.s.Device(n).ChanBusy, 0);
        const GaugeState& g = r.host.Gauge(n);
        EXPECT_EQ(g.ForeColor, GaugeColor::Blue);
        EXPECT_EQ(g.Progress, g.MaxValue);
        c.check(r, n);
    }
    EXPECT_TRUE(r.box.shown.empty()) << r.box.shown[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EveryCommand,
    ::testing::Values(OpCase{"SpdBtnDownLoad", "Device %d : 下载Main Flash数据......",
                             "Data Download Success!", UnitHoldsTheDownload},
                      OpCase{"Download1", "Device %d : 下载Main Flash数据......",
                             "Data Download Success!", UnitHoldsTheDownload},
                      OpCase{"SpdBtnErase", "Device %d : 开始芯片擦除......", "Erase Chip Success!",
                             ChipErased},
                      OpCase{"SpdBtnBlankChk", "Device %d : 开始芯片查空......",
                             "Program Memory is Blank!", Nothing},
                      // The file holds EEP data, so programming writes it after the main flash.
                      OpCase{"SpdBtnProg", "Device %d : 开始芯片编程......",
                             "EEP Data Program Success!", ChipHoldsTheImage},
                      OpCase{"Programming1", "Device %d : 开始芯片编程......",
                             "EEP Data Program Success!", ChipHoldsTheImage},
                      OpCase{"AutoSpdBtn", "Device %d : 启动自动编程,擦除芯片......",
                             "Chip Programming Success!", ChipHoldsTheImage},
                      OpCase{"SpdBtnWrtCfgByte", "Device %d : 写配置数据......",
                             "Configuration Data Programming Success!", Nothing},
                      OpCase{"WriteEEPData1", "Device %d : 写芯片EEP Data......",
                             "EEP Data Program Success!", ChipHoldsTheEep}),
    [](const auto& param_info) { return std::string(param_info.param.control); });

// Every control the commands are bound to is a control of the window.
TEST(OpCommandTable, NamesControlsOfTheWindow) {
    const auto names = MainWindowControlNames();
    for (const OpCommand& c : OpCommands())
        EXPECT_NE(std::find(names.begin(), names.end(), c.control), names.end()) << c.control;
    EXPECT_EQ(OpCommands().size(), 20u);
}

TEST(OpCommands, VerifyAfterProgramAndAfterAChange) {
    OpRig r;
    r.Ready(2);
    r.Run("SpdBtnProg");
    r.Pump();
    r.Run("SpdBtnVerify");
    r.Pump();
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(
            r.Count(Format("Device %d : Main Flash Verify success, start to verify EEP Data", n)),
            1)
            << n;
        EXPECT_EQ(r.Count(Format("Device %d : EEP Data Verify Success!", n)), 1) << n;
    }
    // A chip that no longer holds the image fails, with the mismatch box.
    r.Unit(2).Chip().Main()[2] = 0x00;
    r.box.answers = {MsgResult::Abort};
    r.Run("Verification1");
    r.Pump();
    EXPECT_EQ(r.Count("Device 1 : EEP Data Verify Success!"), 2);
    EXPECT_EQ(r.Count("Device 2 : Main Flash Verify Failed!!"), 1);
    ASSERT_FALSE(r.box.shown.empty());
    EXPECT_EQ(r.box.shown[0].text.rfind("Address = 0x000002, Buffer = 0xFF,Chip = 0x00", 0), 0u)
        << r.box.shown[0].text;
    EXPECT_EQ(r.host.Gauge(2).ForeColor, GaugeColor::Red);
}

TEST(OpCommands, ReadBacksRunOnDeviceOneAlone) {
    OpRig r;
    r.Ready(2);
    r.Run("SpdBtnProg");
    r.Pump();
    // Other bytes in the window's image, so the read-back must bring the chip's.
    r.s.MainImage.set(0, 0x55);
    r.s.EEPImage.set(0, 0x66);
    const size_t device2 = r.Frames(2);
    r.Run("ReadProgramMemory1");
    EXPECT_EQ(r.Count(" Devioce 1 : Read Chip Main Flash......"), 1);
    r.Pump();
    EXPECT_EQ(r.Count("Device 1 : Read Main Flash Memory Success!"), 1);
    EXPECT_EQ(r.s.MainImage.get(0), 0x8A);
    EXPECT_EQ(r.viewCtl.HexViewer.Cell(1, 1), "8A");

    r.Run("ReadEEPData1");
    EXPECT_EQ(r.Count("Device 1 : Read Chip EEP Data......"), 1);
    r.Pump();
    EXPECT_EQ(r.Count("Device 1 : Read EEP Data Success!"), 1);
    EXPECT_EQ(r.s.EEPImage.get(0), 0x11);

    // No boot flash on this part: the line, and nothing sent.
    const int boot = r.Sent(1, cmd::ReadBoot);
    r.Run("ReadBootFlash1");
    EXPECT_EQ(r.Count(" Devioce 1 : Read Chip Boot Flash......"), 1);
    EXPECT_EQ(r.Sent(1, cmd::ReadBoot), boot);

    EXPECT_EQ(r.Frames(2), device2);
    EXPECT_EQ(r.Count("Device 2 : Read"), 0);
    // A device left out of a read-back shows no earlier end.
    EXPECT_EQ(r.host.Gauge(2).Progress, 0);
}

TEST(OpCommands, ReadConfigurationRunsOnEveryDevice) {
    OpRig r;
    r.Ready(2);
    r.Run("ReadConfigByte1");
    EXPECT_EQ(r.Count("> Device 1 : Read Chip Configuration......"), 1);
    EXPECT_EQ(r.Count("> Device 2 : Read Chip Configuration......"), 1);
    r.Pump();
    EXPECT_EQ(r.Count("Read Config Byte Scuuess!"), 2);
}

TEST(OpCommands, ReadEepOfAChipWithoutEepDoesNothing) {
    OpRig r;
    r.Connect(1);
    r.Choose("PIC16F877");
    r.s.EepDataSize = 0;
    const size_t lines = r.Lines().size();
    const size_t frames = r.Frames(1);
    r.Run("ReadEEPData1");
    EXPECT_EQ(r.Lines().size(), lines);
    EXPECT_EQ(r.Frames(1), frames);
}

TEST(OpCommands, WithNoChip) {
    OpRig r;
    r.Connect(1);
    for (const OpCommand& c : OpCommands()) {
        if (std::string_view(c.control) == "ResetProgrammer1") continue;
        SCOPED_TRACE(c.control);
        r.box.shown.clear();
        const size_t lines = r.Lines().size();
        r.Run(c.control);
        ASSERT_EQ(r.box.shown.size(), 1u);
        EXPECT_EQ(r.box.shown[0].text, "Please Select Chip Tye!");
        EXPECT_EQ(r.box.shown[0].type, MsgType::Information);
        EXPECT_EQ(r.box.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(r.Lines().size(), lines);
    }
    EXPECT_EQ(r.Frames(1), 1u);  // the identity query alone
}

TEST(OpCommands, WithNoFile) {
    OpRig r;
    r.Connect(1);
    r.Choose("PIC16F877");
    for (const char* c : {"SpdBtnDownLoad", "AutoSpdBtn", "SpdBtnProg", "SpdBtnVerify",
                          "WriteEEPData1", "Download1", "Programming1", "Verification1"}) {
        SCOPED_TRACE(c);
        r.box.shown.clear();
        const size_t lines = r.Lines().size();
        r.Run(c);
        ASSERT_EQ(r.box.shown.size(), 1u);
        EXPECT_EQ(r.box.shown[0].text, "Please load object data!");
        EXPECT_EQ(r.Lines().size(), lines);
    }
    EXPECT_EQ(r.Frames(1), 1u);
    // The commands that need no data run.
    r.Run("SpdBtnErase");
    r.Pump();
    EXPECT_EQ(r.Count("Device 1 : Erase Chip Success!"), 1);
}

TEST(OpCommands, WithNoUnits) {
    OpRig r;
    r.FindAndConnect();
    r.Choose("PIC16F877");
    r.s.DataLoaded = 1;
    for (const char* c : {"SpdBtnDownLoad", "SpdBtnBlankChk", "SpdBtnErase", "SpdBtnProg",
                          "SpdBtnVerify", "SpdBtnWrtCfgByte", "WriteEEPData1"}) {
        SCOPED_TRACE(c);
        r.Run(c);
        EXPECT_EQ(r.Lines().back(), "> Please connect device!");
    }
    r.Run("ReadConfigByte1");
    EXPECT_EQ(r.Lines().back(), "> 请连接好设备！");
    // Auto writes its separator line and nothing more.
    r.Run("AutoSpdBtn");
    EXPECT_EQ(r.Lines().back(), "---------------------------------------------");
    r.Run("ResetProgrammer1");
    EXPECT_EQ(r.Lines().back(), "---------------------------------------------");
    EXPECT_TRUE(r.box.shown.empty());
    for (int n = 1; n <= kDeviceCount; ++n)
        EXPECT_EQ(r.Frames(n), 0u) << n;

    // A read-back asks device 1 without a test of its connection, and times out.
    r.Run("ReadProgramMemory1");
    EXPECT_EQ(r.s.Dev[0].ChanBusy, 1);
    r.Tick(999);
    EXPECT_EQ(r.s.Dev[0].ChanBusy, 1);
    r.Tick(1);
    EXPECT_EQ(r.s.Dev[0].ChanBusy, 0);
    EXPECT_EQ(r.Lines().back(), "> Device 1 : Operation Time Out!");
    EXPECT_EQ(r.host.Gauge(1).ForeColor, GaugeColor::Red);
}

// While any device runs, every command that would change what the units are given is refused
// as a whole with one memo line and one box naming it and the busy devices: no other device
// starts, no file dialog opens, and the images and options the running operation reads stay as
// they are. Once the run has ended each command runs again.
TEST(OpCommands, RefusedWhileAnyDeviceRuns) {
    OpRig r;
    r.Ready(2);
    r.Unit(1).Config().faults.noReply.push_back({cmd::ChipOp, -1});
    r.Run("EraseChip1");
    r.Pump();
    ASSERT_EQ(r.s.Dev[0].ChanBusy, 1);
    ASSERT_EQ(r.s.Dev[1].ChanBusy, 0);

    struct Command {
        std::string name;  // as the refusal names it
        std::function<void()> run;
    };
    std::vector<Command> commands;
    const std::map<std::string, std::string> menuNames = {
        {"Download1", "Download"},
        {"AutoProgram1", "Auto Program"},
        {"BlankCheck1", "Blank Check"},
        {"EraseChip1", "Erase Chip"},
        {"Programming1", "Programming"},
        {"Verification1", "Verification"},
        {"WriteConfigByte1", "Write Config Byte"},
        {"WriteEEPData1", "Write EEP Data"},
        {"ReadEEPData1", "Read EEP Data"},
        {"ReadProgramMemory1", "Read Program Memory"},
        {"ReadBootFlash1", "Read Boot Flash"},
        {"ReadConfigByte1", "Read Config Byte"},
    };
    // Every button and menu item of an operation: the tool buttons run the menu items' commands.
    for (const OpCommand& c : OpCommands()) {
        if (std::string_view(c.control) == "ResetProgrammer1") continue;
        const OpCommand* item = nullptr;
        for (const OpCommand& m : OpCommands())
            if (m.run == c.run && menuNames.count(m.control)) item = &m;
        ASSERT_NE(item, nullptr) << c.control;
        commands.push_back({menuNames.at(item->control), [&r, run = c.run] { run(r.ops); }});
    }
    commands.push_back({"Load File", [&r] { FileOpenBtnClick(r.app); }});
    commands.push_back({"Load EEP Data from File", [&r] { LoadEEPData1Click(r.app); }});
    commands.push_back({"Load Boot Flash From File", [&r] { LoadBootFlashFromFile1Click(r.app); }});
    commands.push_back({"Open Tobrel Project", [&r] { OpenTobrelPrj1Click(r.app); }});
    commands.push_back({"Save as Tobrel Project", [&r] { SaveTobrelPrj1Click(r.app); }});
    commands.push_back({"Find and Connect", [&r] { BitBtnFindDevClick(r.conn); }});

    r.ui.SetChecked("EnWrtEep", false);
    r.ui.SetChecked("ChkBoxBLK", true);
    const ImageBuf main(r.s.MainImage), eep(r.s.EEPImage);
    const uint8_t opOptions = r.s.OpOptions;
    const uint16_t eepCount = r.s.EepDataCount;
    const size_t frames2 = r.Frames(2);
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        r.box.shown.clear();
        const size_t lines = r.Lines().size();
        c.run();
        r.Pump();
        const std::string refused =
            c.name +
            " is refused while a run goes on (busy: Device 1). Try it again once every "
            "run has ended.";
        ASSERT_EQ(r.Lines().size(), lines + 1);
        EXPECT_EQ(r.Lines().back(), "> 09:30:15 " + refused);
        ASSERT_EQ(r.box.shown.size(), 1u);
        EXPECT_EQ(r.box.shown[0].text, refused);
        EXPECT_EQ(r.box.shown[0].type, MsgType::Warning);
    }
    EXPECT_TRUE(r.files.asked.empty());
    EXPECT_EQ(r.Frames(2), frames2);
    EXPECT_EQ(r.s.Dev[0].ChanState, op::Erase);
    EXPECT_EQ(r.s.Dev[1].ChanBusy, 0);
    EXPECT_TRUE(std::equal(main.data(), main.data() + main.size(), r.s.MainImage.data()));
    EXPECT_TRUE(std::equal(eep.data(), eep.data() + eep.size(), r.s.EEPImage.data()));
    EXPECT_EQ(r.s.OpOptions, opOptions);
    EXPECT_EQ(r.s.EepDataCount, eepCount);
    EXPECT_EQ(r.s.FoundDevCount, 2);

    // The run ends (here by its time-out); then the commands run again.
    r.Tick(1000);
    ASSERT_EQ(r.s.Dev[0].ChanBusy, 0);
    r.box.shown.clear();
    r.Run("Programming1");
    EXPECT_EQ(r.Count("Device 1 : 开始芯片编程......"), 1);
    EXPECT_EQ(r.Count("Device 2 : 开始芯片编程......"), 1);
    EXPECT_TRUE(r.box.shown.empty());
}

TEST(OpCommands, ResetProgrammerOnConnectedDevicesOnly) {
    OpRig r;
    r.gang.MakeUnits(r.dir.path(), 3);
    r.Unit(2).Config().faults.noReply.push_back({0xA3, -1});
    r.FindAndConnect();
    ASSERT_EQ(r.s.Dev[1].ChanDevFound, 0);
    r.Run("ResetProgrammer1");
    EXPECT_EQ(r.Sent(1, cmd::Control), 1);
    EXPECT_EQ(r.Sent(2, cmd::Control), 0);
    EXPECT_EQ(r.Sent(3, cmd::Control), 1);
    // No chip was needed and nothing was written.
    EXPECT_TRUE(r.box.shown.empty());
}

// With serial numbers each chip of a gang gets its own number, named in its start line, and
// the number steps on once per programmed chip.
TEST(OpCommands, ProgramWithSerialNumbers) {
    OpRig r;
    r.Ready(2);
    r.SerialNumbers("0x00000100", "0x00000100");
    r.Run("SpdBtnProg");
    EXPECT_EQ(r.Count("Device 1 : 开始芯片编程...... SN = 0x00000100"), 1);
    EXPECT_EQ(r.Count("Device 2 : 开始芯片编程...... SN = 0x00000101"), 1);
    EXPECT_EQ(r.s.MainImage.get(0x200), 0x00);
    EXPECT_EQ(r.s.MainImage.get(0x202), 0x01);
    r.Pump();
    EXPECT_EQ(r.ui.Text("SNEdit"), "0x00000102");
    EXPECT_EQ(r.Unit(1).Chip().Main()[0x200], 0x00);
    EXPECT_EQ(r.Unit(1).Chip().Main()[0x202], 0x01);
    EXPECT_EQ(r.Unit(2).Chip().Main()[0x200], 0x01);
    EXPECT_EQ(r.Unit(2).Chip().Main()[0x202], 0x01);
}

TEST(OpCommands, DownloadWithSerialNumbers) {
    OpRig r;
    r.Ready(3);
    r.SerialNumbers("0x00000100", "0x00000100");
    r.ui.SetText("GainEdit", "2");
    r.Run("SpdBtnDownLoad");
    // Each unit starts at its own number and counts in turn with the others.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(r.Count(Format("Device %d : 下载Main Flash数据...... SN = 0x%0.8x, Step = 6", n,
                                 0x100 + 2 * (n - 1))),
                  1)
            << n;
    r.Pump();
    for (int n = 1; n <= 3; ++n) {
        const auto& d = r.Unit(n).Download();
        ASSERT_TRUE(d.valid) << n;
        EXPECT_EQ(d.settings.snValue, 0x100u + 2 * (n - 1)) << n;
        EXPECT_EQ(d.settings.snStep, 6) << n;
    }

    // A step the units cannot count in turn in the 16-bit field: the box, and nothing sent.
    r.ui.SetText("GainEdit", "30000");
    const int settings = r.Sent(1, cmd::Settings);
    r.Run("SpdBtnDownLoad");
    ASSERT_FALSE(r.box.shown.empty());
    EXPECT_EQ(r.box.shown.back().text,
              "S/N step 30000 is too large for 3 devices counting in turn!");
    EXPECT_EQ(r.Sent(1, cmd::Settings), settings);
}

// A download carries the first 1,024 EEP bytes: data beyond them is told, line and box, and the
// download still runs; data inside them, or erased bytes beyond, tell nothing.
TEST(OpCommands, DownloadTellsTheEepDataItLeavesOut) {
    OpRig r;
    r.Connect(1);
    r.Choose("dsPIC30F6014A");
    ASSERT_EQ(r.s.EepDataSize, 4096);
    r.Load({{0x0000, {0x00, 0x01, 0x02, 0x00}}});
    r.ui.SetChecked("EnWrtEep", true);
    r.s.EEPImage.fillAll(0xFF);
    r.s.EEPImage.set(0x3FF, 0x5A);
    const std::string told =
        "EEP data at 0x0400-0x0FFF is not part of the download: the units program only its first "
        "1024 bytes on their own!";
    r.Run("SpdBtnDownLoad");
    r.Pump();
    EXPECT_EQ(r.Count("Data Download Success!"), 1);
    EXPECT_EQ(r.Count(told), 0);
    EXPECT_TRUE(r.box.shown.empty());

    r.s.EEPImage.set(0x400, 0x5A);
    r.Run("SpdBtnDownLoad");
    r.Pump();
    EXPECT_EQ(r.Count(told), 1);
    ASSERT_EQ(r.box.shown.size(), 1u);
    EXPECT_EQ(r.box.shown[0].type, MsgType::Warning);
    EXPECT_EQ(r.Count("Data Download Success!"), 2);
}

// A serial number beyond the chip stops the run before anything is sent.
TEST(OpCommands, SerialNumberOutsideTheChipStopsTheRun) {
    OpRig r;
    r.Ready(1);
    r.SerialNumbers("0x00000000", "0x00100000");
    const size_t frames = r.Frames(1);
    for (const char* c : {"SpdBtnDownLoad", "AutoSpdBtn", "SpdBtnProg"}) {
        SCOPED_TRACE(c);
        r.box.shown.clear();
        r.Run(c);
        ASSERT_EQ(r.box.shown.size(), 1u);
        EXPECT_EQ(r.box.shown[0].type, MsgType::Error);
        EXPECT_EQ(r.Lines().back(), "> 09:30:15 " + r.box.shown[0].text);
    }
    EXPECT_EQ(r.Frames(1), frames);
}

TEST(OpCommands, BlankCheckGaugeFollowsTheFlashSize) {
    OpRig r;
    r.Connect(1);
    r.Choose("PIC18F4550");
    ASSERT_EQ(r.s.FlashSizeK, 16);
    r.s.FlashSizeK = 64;
    r.Run("SpdBtnBlankChk");
    EXPECT_EQ(r.host.Gauge(1).MaxValue, 1128);
}

TEST(OptionCollection, ControlsIntoTheOptionBytesAndBack) {
    OpRig r;
    r.Choose("PIC16F877");
    r.ui.SetChecked("ChkBoxVDDS", false);
    r.ui.SetChecked("ChkBoxBLK", true);
    r.ui.SetChecked("ChkBoxMatch", true);
    r.ui.SetChecked("CheckBoxSpd", true);
    r.ui.SetItemIndex("RadioGpVolt", 0);
    r.ui.SetChecked("ChkBoxAuto", true);
    ChkBoxAutoClick(r.ui);
    EXPECT_TRUE(r.ui.Enabled("SpinEditIn"));
    EXPECT_TRUE(r.ui.Enabled("SpinEditOut"));
    r.ui.SetText("SpinEditIn", "520");
    r.ui.SetText("SpinEditPow", "255");
    r.ui.SetChecked("CheckBoxCtrl", true);
    CheckBoxCtrlClick(r.s, r.ui);
    EXPECT_TRUE(r.ui.Enabled("SpinEditNum"));
    EXPECT_EQ(r.s.CountLimitOn, 15);
    r.ui.SetText("SpinEditNum", "1234");
    r.ui.SetItemIndex("ViewPageCtrl", 2);
    CollectSettings(r.ops);
    EXPECT_EQ(r.s.OpOptions, opopt::KeepVdd | opopt::StopIfNotBlank | opopt::MatchChipId);
    EXPECT_EQ(r.s.ChipOptions2 & (chipopt2::SlowClock | chipopt2::SnBigEndian),
              chipopt2::SlowClock);
    EXPECT_EQ(r.s.ChipOptions & chipopt::Volt5, 0);
    EXPECT_EQ(r.s.AutoDetect, 15);
    EXPECT_EQ(r.s.ChipInTime, 17);
    EXPECT_EQ(r.s.ChipOffTime, 17);
    EXPECT_EQ(r.s.PowerUpTime, 25);
    EXPECT_EQ(r.s.CountLimit, 1234);
    EXPECT_EQ(r.s.ShutTime, 2000 / 30);
    EXPECT_EQ(r.ui.ItemIndex("ViewPageCtrl"), 0);

    // The restore writes the values back; 520 ms comes back as 510.
    r.ui.SetChecked("ChkBoxBLK", false);
    r.ui.SetText("SpinEditIn", "900");
    r.ui.SetChecked("ChkBoxAuto", false);
    ApplySettingsToUI(r.s, r.ui);
    EXPECT_TRUE(r.ui.Checked("ChkBoxBLK"));
    EXPECT_FALSE(r.ui.Checked("ChkBoxVDDS"));
    EXPECT_TRUE(r.ui.Checked("ChkBoxAuto"));
    EXPECT_TRUE(r.ui.Enabled("SpinEditIn"));
    EXPECT_EQ(r.ui.Text("SpinEditIn"), "510");
    EXPECT_EQ(r.ui.Text("SpinEditPow"), "250");
    EXPECT_TRUE(r.ui.Checked("CheckBoxCtrl"));
    EXPECT_EQ(r.ui.Text("SpinEditNum"), "1234");

    // Without the count limit the limit is none.
    r.ui.SetChecked("CheckBoxCtrl", false);
    CheckBoxCtrlClick(r.s, r.ui);
    CollectSettings(r.ops);
    EXPECT_EQ(r.s.CountLimit, -1);
    EXPECT_EQ(r.s.CountLimitOn, 0);
    EXPECT_FALSE(r.ui.Enabled("SpinEditNum"));
}

// A project's serial number comes back into the S/N page as it was, above 2^31 too, and reads
// back as the same number.
TEST(OptionCollection, SerialNumberRestore) {
    OpRig r;
    r.s.SnMode = 15;
    r.s.SnAddr = 0x1FFE0;
    r.s.SnValue = 0x80000001u;
    r.s.SnStep = 3;
    r.s.ProjectFlags = 1;
    ApplySettingsToUI(r.s, r.ui);
    EXPECT_TRUE(r.ui.Checked("CheckBoxSN"));
    EXPECT_TRUE(r.ui.Enabled("SNEdit"));
    EXPECT_EQ(r.ui.Text("SNEdit"), "2147483649");
    EXPECT_EQ(r.ui.Text("AddrEdit"), "0x0000FFF0");
    EXPECT_EQ(r.ui.Text("GainEdit"), "3");
    CollectSettings(r.ops);
    EXPECT_EQ(r.s.SnValue, 0x80000001u);
    EXPECT_EQ(r.s.SnAddr, 0x1FFE0u);
    EXPECT_EQ(r.s.SnStep, 3);

    // In the EEP data the address is shown as it is.
    r.s.SnMode = 31;
    r.s.SnAddr = 0x10;
    r.s.ProjectFlags = 0;
    ApplySettingsToUI(r.s, r.ui);
    EXPECT_TRUE(r.ui.Checked("ChkBoxSNEP"));
    EXPECT_EQ(r.ui.Text("AddrEdit"), "0x00000010");
    EXPECT_EQ(r.ui.Text("SNEdit"), "0x80000001");
}

// The variant bits of the PIC24E/dsPIC33E parts follow the family and type at every
// collection; the MCV08A part sets its own bit.
TEST(OptionCollection, FamilyBits) {
    struct Case {
        uint8_t family, type;
        uint8_t variant;
        bool cfgInFlash;
    };
    for (const Case& c : {Case{0xE4, 0, 7, false}, Case{0xE4, 1, 5, false},
                          Case{0xE8, 0, 0x10, false}, Case{0xE0, 0, 1, true}}) {
        SCOPED_TRACE(c.family * 256 + c.type);
        OpRig r;
        r.Choose("dsPIC33EP64MC202");
        r.s.ChipFamily = c.family;
        r.s.ChipType = c.type;
        r.s.ChipOptions4 = 0xFF;
        CollectSettings(r.ops);
        EXPECT_EQ(r.s.ChipOptions4, (0xFF & ~chipopt4::Pic24EVariant) | c.variant);
        EXPECT_EQ((r.s.ChipOptions & chipopt::CfgInFlash) != 0, c.cfgInFlash);
        EXPECT_EQ(r.s.FamilyClass, 0x40);
    }
    OpRig r;
    r.Choose("MCV08A");
    CollectSettings(r.ops);
    EXPECT_EQ(r.s.ChipOptions2 & chipopt2::Family1, chipopt2::Family1);
    const std::string settings = r.Lines().back();
    const size_t second = settings.find(", ") + 2;
    EXPECT_EQ(settings.substr(second + 12, 2), Format("%0.2x", r.s.ChipOptions2)) << settings;
}

// Each option control and the bits it stands for, as the option collection and the restore
// after a project load read them; `on` is how the control shows the bits set. The executive,
// once chosen, is not taken back by its check box: only a restore clears its bit.
enum class Shows { Ticked, Unticked, Item1 };
struct OptionCase {
    const char* control;
    uint8_t State::*field;
    uint8_t bits;
    Shows on;
    bool pic32Only;
    bool clears = true;  // the collection clears the bits when the control shows them clear
};
constexpr OptionCase kOptionCases[] = {
    {"ChkBoxBLK", &State::OpOptions, 0x01, Shows::Ticked, false},
    {"ChkBoxRST", &State::OpOptions, 0x02, Shows::Ticked, false},
    {"ChkBoxVDDS", &State::OpOptions, 0x04, Shows::Unticked, false},
    {"ChkBoxMatch", &State::OpOptions, 0x08, Shows::Ticked, false},
    {"ChkBoxRstERS", &State::OpOptions, 0x80, Shows::Ticked, false},
    {"ChkBoxEndian", &State::ChipOptions2, 0x04, Shows::Ticked, false},
    {"CheckBoxSpd", &State::ChipOptions2, 0x08, Shows::Ticked, false},
    {"RadioGpVolt", &State::ChipOptions, 0x01, Shows::Item1, false},
    {"ChkBoxVolPrg", &State::ChipOptions, 0x04, Shows::Ticked, false},
    {"ChkBoxAuto", &State::AutoDetect, 0x0F, Shows::Ticked, false},
    {"RadioGrpPIF", &State::ChipOptions3, 0x10, Shows::Item1, true},
    {"ChkBoxUsePE", &State::ChipOptions3, 0x80, Shows::Ticked, true, false},
};

void ShowBits(IFormControls& ui, const OptionCase& c, bool set) {
    if (c.on == Shows::Item1)
        ui.SetItemIndex(c.control, set ? 1 : 0);
    else
        ui.SetChecked(c.control, set == (c.on == Shows::Ticked));
}

bool ShowsBits(const IFormControls& ui, const OptionCase& c) {
    if (c.on == Shows::Item1) return ui.ItemIndex(c.control) == 1;
    return ui.Checked(c.control) == (c.on == Shows::Ticked);
}

// Every row of the window's option table is one of these, and each reads both ways: the
// control into its bits (the byte's other bits as the collection leaves them), the bits back
// into the control, and the two in turn give back what they started from.
TEST(OptionCollection, EveryOptionControlReadsBothWays) {
    std::vector<std::string> rows, cases;
    for (const OptionControl& o : OptionControls())
        if (o.reads != OptionReads::Spin) rows.emplace_back(o.control);
    for (const OptionCase& c : kOptionCases)
        cases.emplace_back(c.control);
    std::sort(rows.begin(), rows.end());
    std::sort(cases.begin(), cases.end());
    EXPECT_EQ(rows, cases);

    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(c.control);
        OpRig r;
        r.Choose(c.pic32Only ? "PIC32MX795F512L" : "PIC16F877");
        uint8_t& byte = r.s.*c.field;
        const auto notBits = static_cast<uint8_t>(~c.bits);
        // Controls into bits: the control's bits follow it, and nothing else does.
        auto collect = [&](uint8_t start, bool set) {
            byte = start;
            ShowBits(r.ui, c, set);
            CollectSettings(r.ops);
            return byte;
        };
        for (const uint8_t start : {uint8_t{0x00}, uint8_t{0xFF}}) {
            const uint8_t set = collect(start, true), clear = collect(start, false);
            EXPECT_EQ(set & c.bits, c.bits) << int{start};
            EXPECT_EQ(clear & c.bits, c.clears ? 0 : start & c.bits) << int{start};
            EXPECT_EQ(set & notBits, clear & notBits) << int{start};
        }
        // Bits into the control, and back into the bits they came from.
        for (const bool set : {true, false}) {
            SCOPED_TRACE(set ? "set" : "clear");
            byte = set ? c.bits : 0;
            ShowBits(r.ui, c, !set);
            ApplySettingsToUI(r.s, r.ui);
            EXPECT_EQ(ShowsBits(r.ui, c), set);
            byte = set ? 0 : 0xFF;
            CollectSettings(r.ops);
            EXPECT_EQ(byte & c.bits, set || !c.clears ? c.bits : 0);
        }
    }
}

// The odd ones: the operation options are the window's alone, auto detection is the whole
// byte, the executive once chosen stays until a restore, a radio group without a choice, and
// the PIC32 controls are left alone on other parts.
TEST(OptionCollection, OddOptionControls) {
    OpRig r;
    r.Choose("PIC16F877");
    r.s.OpOptions = 0xFF;
    for (const char* c : {"ChkBoxBLK", "ChkBoxRST", "ChkBoxMatch", "ChkBoxRstERS"})
        r.ui.SetChecked(c, false);
    r.ui.SetChecked("ChkBoxVDDS", true);
    r.ui.SetChecked("ChkBoxAuto", true);
    r.ui.SetItemIndex("RadioGpVolt", -1);
    r.s.ChipOptions3 = 0x5A;
    r.ui.SetItemIndex("RadioGrpPIF", 1);
    r.ui.SetChecked("ChkBoxUsePE", true);
    CollectSettings(r.ops);
    EXPECT_EQ(r.s.OpOptions, 0);
    EXPECT_EQ(r.s.AutoDetect, 15);
    EXPECT_EQ(r.s.ChipOptions & chipopt::Volt5, chipopt::Volt5);  // no item: not the first
    EXPECT_EQ(r.s.ChipOptions3, 0x5A);
    r.s.AutoDetect = 0x20;
    r.ui.SetChecked("ChkBoxAuto", false);
    r.ui.SetItemIndex("RadioGrpPIF", -1);
    ApplySettingsToUI(r.s, r.ui);
    EXPECT_TRUE(r.ui.Checked("ChkBoxAuto"));
    EXPECT_EQ(r.ui.ItemIndex("RadioGrpPIF"), -1);
    EXPECT_TRUE(r.ui.Checked("ChkBoxUsePE"));

    OpRig p;
    p.Choose("PIC32MX795F512L");
    p.ui.SetItemIndex("RadioGrpPIF", -1);
    p.ui.SetChecked("ChkBoxUsePE", true);
    CollectSettings(p.ops);
    EXPECT_EQ(p.s.ChipOptions3 & (chipopt3::TwoWire | chipopt3::UseProgExec),
              chipopt3::UseProgExec);  // no item: not the second
    p.ui.SetChecked("ChkBoxUsePE", false);
    CollectSettings(p.ops);
    EXPECT_EQ(p.s.ChipOptions3 & chipopt3::UseProgExec, chipopt3::UseProgExec);
    p.s.ChipOptions3 = 0;
    p.ui.SetChecked("ChkBoxUsePE", true);
    ApplySettingsToUI(p.s, p.ui);
    EXPECT_FALSE(p.ui.Checked("ChkBoxUsePE"));
    CollectSettings(p.ops);
    EXPECT_EQ(p.s.ChipOptions3 & chipopt3::UseProgExec, 0);
}

// The time spins count in the byte's units: a value between two is restored as the lower.
TEST(OptionCollection, TimesInTheirUnits) {
    struct Case {
        const char* control;
        uint8_t State::*field;
        const char* typed;
        uint8_t stored;
        const char* restored;
    };
    for (const Case& c : {Case{"SpinEditIn", &State::ChipInTime, "520", 17, "510"},
                          Case{"SpinEditOut", &State::ChipOffTime, "1500", 50, "1500"},
                          Case{"SpinEditPow", &State::PowerUpTime, "2509", 250, "2500"}}) {
        SCOPED_TRACE(c.control);
        OpRig r;
        r.Choose("PIC16F877");
        r.ui.SetText(c.control, c.typed);
        CollectSettings(r.ops);
        EXPECT_EQ(r.s.*c.field, c.stored);
        r.ui.SetText(c.control, "0");
        ApplySettingsToUI(r.s, r.ui);
        EXPECT_EQ(r.ui.Text(c.control), c.restored);
    }
    std::vector<std::string> spins;
    for (const OptionControl& o : OptionControls())
        if (o.reads == OptionReads::Spin) spins.emplace_back(o.control);
    EXPECT_EQ(spins, (std::vector<std::string>{"SpinEditIn", "SpinEditOut", "SpinEditPow"}));
}

}  // namespace
}  // namespace kalmen::test
