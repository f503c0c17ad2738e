// The operation commands through the window's own buttons and menu items on a gang of simulated
// units: the start lines, every operation run to its end on the gauges, the hexadecimal grid of
// a read-back, and the option controls as Qt widgets. What the commands do is tested without
// the window (tests/app/OpCommandsTest.cpp).
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "MainWindowFixture.h"
#include "channels/KalmenComm.h"
#include "core/ChipFamilies.h"

namespace kalmen::test {
namespace {

class OpsTest : public MainWindowTest {
  protected:
    // A PIC16F877 with a few program words and EEP bytes loaded, on `count` connected units.
    void Ready(int count = 4) {
        MakeUnits(count);
        Start();
        ChooseChip("PIC16F877");
        files.answers.emplace_back(
            WriteHex("a.hex", {{0x0000, {0x8A, 0x01, 0xFF, 0x3F, 0x12, 0x34}},
                               {0x4200, {0x11, 0x00, 0x22, 0x00}}})
                .string());
        Click("SpdBtnOpen");
        ASSERT_EQ(S().DataLoaded, 1);
        ASSERT_EQ(S().FoundDevCount, count);
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const auto& l : Memo())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    // Commands a port sent, by their code.
    int Sent(int device, uint8_t code) {
        int n = 0;
        for (const auto& f : ports[device - 1]->Written())
            if (f.size() > 1 && f[1] == code) ++n;
        return n;
    }
};

struct OpCase {
    const char* control;
    const char* startLine;  // "%d" the device
    const char* doneText;
};

class GangOpTest : public OpsTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(GangOpTest, RunsOnEveryConnectedDevice) {
    const OpCase& c = GetParam();
    Ready();
    const size_t before = Memo().size();
    Click(c.control);
    // The options collected, then the start lines of devices 1 to 4 in order.
    const auto memo = Memo();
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
    Pump();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Count(Format("Device %d : %s", n, c.doneText)), 1);
        EXPECT_EQ(S().Device(n).ChanBusy, 0);
        EXPECT_EQ(Main().Gauge(n).ForeColor(), TGauge::kBlue);
        EXPECT_EQ(Main().Gauge(n).Progress(), Main().Gauge(n).MaxValue());
    }
    EXPECT_TRUE(msg.shown.empty()) << msg.shown[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GangOpTest,
    ::testing::Values(
        OpCase{"SpdBtnDownLoad", "Device %d : 下载Main Flash数据......", "Data Download Success!"},
        OpCase{"SpdBtnErase", "Device %d : 开始芯片擦除......", "Erase Chip Success!"},
        OpCase{"SpdBtnBlankChk", "Device %d : 开始芯片查空......", "Program Memory is Blank!"},
        // The file holds EEP data, so programming writes it after the main flash.
        OpCase{"SpdBtnProg", "Device %d : 开始芯片编程......", "EEP Data Program Success!"},
        OpCase{"AutoSpdBtn", "Device %d : 启动自动编程,擦除芯片......",
               "Chip Programming Success!"},
        OpCase{"SpdBtnWrtCfgByte", "Device %d : 写配置数据......",
               "Configuration Data Programming Success!"},
        OpCase{"WriteEEPData1", "Device %d : 写芯片EEP Data......", "EEP Data Program Success!"}),
    [](const auto& param_info) { return std::string(param_info.param.control); });

TEST_F(OpsTest, ReadBacksRunOnDeviceOneAlone) {
    Ready(2);
    Click("Programming1");
    Pump();
    // Other bytes in the window's image, so the read-back must bring the chip's.
    S().MainImage.set(0, 0x55);
    Click("ReadProgramMemory1");
    EXPECT_TRUE(MemoHas(" Devioce 1 : Read Chip Main Flash......"));
    Pump();
    EXPECT_EQ(Count("Device 1 : Read Main Flash Memory Success!"), 1);
    EXPECT_EQ(Count("Device 2 : Read"), 0);
    EXPECT_EQ(Sent(2, cmd::ReadMain), 0);
    EXPECT_EQ(S().MainImage.get(0), 0x8A);
    EXPECT_EQ(Main().HexViewer()->model()->index(0, 1).data().toString(), "8A");

    Click("ReadEEPData1");
    EXPECT_TRUE(MemoHas("Device 1 : Read Chip EEP Data......"));
    Pump();
    EXPECT_EQ(Count("Device 1 : Read EEP Data Success!"), 1);
    EXPECT_EQ(Sent(2, cmd::ReadEep), 0);

    // No boot flash on this part: the line, and nothing sent.
    const int reads = Sent(1, cmd::ReadBoot);
    Click("ReadBootFlash1");
    EXPECT_TRUE(MemoHas(" Devioce 1 : Read Chip Boot Flash......"));
    EXPECT_EQ(Sent(1, cmd::ReadBoot), reads);
}

TEST_F(OpsTest, SilentDeviceTimesOutAfterItsTicks) {
    Ready(2);
    units[1]->Config().faults.noReply.push_back({cmd::ChipOp, -1});
    Click("SpdBtnErase");
    Pump();
    ASSERT_EQ(S().Dev[1].ChanBusy, 1);
    const int progress = Main().Gauge(2).Progress();
    // Channels 2 to 4 arm 500 ticks for a part of this size.
    Tick(499);
    EXPECT_EQ(S().Dev[1].ChanBusy, 1);
    EXPECT_GT(Main().Gauge(2).Progress(), progress);
    Tick(1);
    EXPECT_EQ(S().Dev[1].ChanBusy, 0);
    EXPECT_TRUE(MemoHas("> Device 2 : Operation Time Out!"));
    EXPECT_EQ(Main().Gauge(2).ForeColor(), TGauge::kRed);
    EXPECT_EQ(Count("Device 1 : Erase Chip Success!"), 1);
}

// A unit lost in the middle of a run ends red like any failed run: its gauge is greyed for the
// lost connection, but the bar keeps the failure's colour.
TEST_F(OpsTest, AUnitLostMidRunEndsRed) {
    Ready(2);
    units[1]->Config().faults.noReply.push_back({cmd::ProgBlock, 4});
    Click("Programming1");
    Pump();
    ASSERT_EQ(S().Dev[1].ChanBusy, 1);
    ports[1]->Wire().InjectHangup();
    Pump();
    ASSERT_EQ(ports[1]->PortHandle(), 0);
    Tick(1000);
    EXPECT_TRUE(MemoHas("> Device 2 : Operation Time Out!"));
    TGauge& g = Main().Gauge(2);
    EXPECT_FALSE(g.isEnabled());
    EXPECT_EQ(g.Progress(), g.MaxValue());
    const QImage shot = g.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 5, shot.height() / 2), QColor(255, 0, 0));
    // Device 1 finished: a full blue bar.
    const QImage one = Main().Gauge(1).grab().toImage();
    EXPECT_EQ(one.pixelColor(one.width() / 5, one.height() / 2), QColor(0, 0, 255));
}

// Devices that take no part in a run do not keep the end of the one before: their gauges empty.
// While a device still runs, the read-back is refused and every gauge goes on as it was.
TEST_F(OpsTest, DevicesLeftOutOfARunShowNoEarlierEnd) {
    Ready(3);
    Click("Programming1");
    Pump();
    for (int n = 1; n <= 3; ++n)
        ASSERT_EQ(Main().Gauge(n).PercentDone(), 100) << n;
    units[2]->Config().faults.noReply.push_back({cmd::ChipOp, -1});
    Click("SpdBtnErase");
    Pump();
    ASSERT_EQ(S().Dev[2].ChanBusy, 1);
    const int erasing = Main().Gauge(3).Progress();
    ASSERT_GT(erasing, 0);

    Click("ReadProgramMemory1");
    Pump();
    EXPECT_TRUE(MemoHas("Read Program Memory is refused while a run goes on (busy: Device 3)."));
    EXPECT_EQ(Main().Gauge(1).PercentDone(), 100);
    EXPECT_EQ(Main().Gauge(2).PercentDone(), 100);
    EXPECT_EQ(Main().Gauge(3).Progress(), erasing);

    Tick(1000);
    ASSERT_EQ(S().Dev[2].ChanBusy, 0);
    Click("ReadProgramMemory1");
    Pump();
    EXPECT_EQ(Main().Gauge(1).PercentDone(), 100);
    EXPECT_EQ(Main().Gauge(2).Progress(), 0);
    EXPECT_EQ(Main().Gauge(3).Progress(), 0);
    EXPECT_EQ(Main().Gauge(4).Progress(), 0);
}

TEST_F(OpsTest, OptionCollection) {
    Start();
    ChooseChip("PIC16F877");
    C().SetChecked("ChkBoxVDDS", false);
    C().SetChecked("ChkBoxBLK", true);
    C().SetChecked("ChkBoxMatch", true);
    C().SetChecked("CheckBoxSpd", true);
    C().SetItemIndex("RadioGpVolt", 0);
    Click("ChkBoxAuto");
    EXPECT_TRUE(C().Enabled("SpinEditIn"));
    Widget<QSpinBox>("SpinEditIn")->setValue(520);
    Widget<QSpinBox>("SpinEditPow")->setValue(255);
    Click("CheckBoxCtrl");
    EXPECT_TRUE(C().Enabled("SpinEditNum"));
    EXPECT_EQ(S().CountLimitOn, 15);
    Widget<QSpinBox>("SpinEditNum")->setValue(1234);
    Main().CollectSettings();
    EXPECT_EQ(S().OpOptions, opopt::KeepVdd | opopt::StopIfNotBlank | opopt::MatchChipId);
    EXPECT_EQ(S().ChipOptions2 & (chipopt2::SlowClock | chipopt2::SnBigEndian),
              chipopt2::SlowClock);
    EXPECT_EQ(S().ChipOptions & chipopt::Volt5, 0);
    EXPECT_EQ(S().AutoDetect, 15);
    EXPECT_EQ(S().ChipInTime, 17);
    EXPECT_EQ(S().PowerUpTime, 25);
    EXPECT_EQ(S().CountLimit, 1234);
    EXPECT_EQ(S().ShutTime, 2000 / 30);
    EXPECT_EQ(S().EepDataCount, 0);
    EXPECT_EQ(S().FamilyClass, 0);
    EXPECT_EQ(S().BootPresent, 0);
    EXPECT_TRUE(MemoHas("Serial No function is not used!"));
    EXPECT_EQ(Memo().back(),
              Format("> Settings: 50,06,0F,00, 00,%0.2x,%0.2x,00,%0.2x, %0.2x,%0.2x,%0.2x,%0.2x,"
                     "%0.2x.%0.4x,0000,%0.2x,%0.2x.",
                     S().LatchSize, S().CalWordMode, S().ChipOptions2, S().ChipOptions,
                     S().CfgWordCount, S().ChipOptions4, S().ChipOptions5, S().ChipOptions6,
                     S().FlashSizeK, S().ChipParamB, S().ChipParamA));

    // The restore writes the values back; 520 ms comes back as 510.
    C().SetChecked("ChkBoxBLK", false);
    Widget<QSpinBox>("SpinEditIn")->setValue(900);
    Main().ApplySettingsToUI();
    EXPECT_TRUE(C().Checked("ChkBoxBLK"));
    EXPECT_FALSE(C().Checked("ChkBoxVDDS"));
    EXPECT_EQ(Widget<QSpinBox>("SpinEditIn")->value(), 510);
    EXPECT_EQ(Widget<QSpinBox>("SpinEditPow")->value(), 250);
    EXPECT_TRUE(C().Checked("CheckBoxCtrl"));
    EXPECT_EQ(Widget<QSpinBox>("SpinEditNum")->value(), 1234);
}

TEST_F(OpsTest, ProgramWithSerialNumberAdvancesIt) {
    Ready(2);
    Click("CheckBoxSN");
    C().SetText("SNEdit", "0x00000100");
    C().SetText("AddrEdit", "0x00000100");
    Click("SpdBtnProg");
    EXPECT_EQ(S().MainImage.get(0x200), 0x00);
    EXPECT_EQ(S().MainImage.get(0x202), 0x01);
    Pump();
    // Each programmed chip steps the number on, and each chip of the gang holds its own.
    EXPECT_EQ(C().Text("SNEdit"), "0x00000102");
    EXPECT_EQ(units[0]->Chip().Main()[0x200], 0x00);
    EXPECT_EQ(units[1]->Chip().Main()[0x200], 0x01);
    EXPECT_EQ(units[1]->Chip().Main()[0x202], 0x01);
}

// While a run goes on, the window's own commands that change what the units are given are
// refused with a box and a memo line: the chip button, "Configuration Setting", the fixed data,
// and every S/N setting (a click taken back, an editing key, paste or the context menu of an
// S/N edit); reading, moving in an edit and the decimal display go on. The run counts its
// serial numbers as it began, and the settings take changes again once it has ended.
TEST_F(OpsTest, WindowCommandsRefusedWhileARunGoesOn) {
    Ready(2);
    Click("CheckBoxSN");
    C().SetText("SNEdit", "0x00000100");
    C().SetText("AddrEdit", "0x00000100");
    Click("SpdBtnProg");
    ASSERT_EQ(S().Dev[0].ChanBusy, 1);
    ASSERT_EQ(S().Dev[1].ChanBusy, 1);
    // A dialog that opens although refused is closed again, and the test fails.
    const auto noDialog = [this] {
        WhileModal([] {
            if (QWidget* open = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a dialog opened: " << open->objectName().toStdString();
                open->close();
            }
        });
    };
    struct Attempt {
        std::string what;
        std::string command;  // as the refusal names it; empty: not refused
        std::function<void()> act;
    };
    const auto press = [this](const char* name, int k, Qt::KeyboardModifiers mods,
                              const char* text) {
        QKeyEvent e(QEvent::KeyPress, k, mods, QString::fromLatin1(text));
        QApplication::sendEvent(Widget<QLineEdit>(name), &e);
    };
    const std::vector<Attempt> attempts = {
        {"chip button", "Chip selection (MCU)",
         [&] {
             noDialog();
             Click("DevButton");
         }},
        {"configuration", "Configuration Setting",
         [&] {
             noDialog();
             Click("BitBtnCFG");
         }},
        {"fixed data", "Set Fixed Data",
         [&] {
             noDialog();
             Click("BtnSetFixSn");
         }},
        {"S/N off", "S/N Setting", [&] { Click("CheckBoxSN"); }},
        {"S/N in EEP", "S/N Setting", [&] { Click("ChkBoxSNEP"); }},
        {"big endian", "S/N Setting", [&] { Click("ChkBoxEndian"); }},
        {"digit", "S/N Setting", [&] { press("SNEdit", Qt::Key_5, Qt::NoModifier, "5"); }},
        {"backspace", "S/N Setting",
         [&] { press("GainEdit", Qt::Key_Backspace, Qt::NoModifier, "\b"); }},
        {"paste", "S/N Setting",
         [&] { press("AddrEdit", Qt::Key_V, Qt::ControlModifier, "\x16"); }},
        {"context menu", "S/N Setting",
         [&] {
             QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
             QApplication::sendEvent(Widget<QLineEdit>("SNEdit"), &e);
         }},
        {"cursor key", "", [&] { press("SNEdit", Qt::Key_Left, Qt::NoModifier, ""); }},
        {"copy", "", [&] { press("SNEdit", Qt::Key_C, Qt::ControlModifier, "\x03"); }},
        {"decimal display", "", [&] { Click("ChkBoxSNDP"); }},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.what);
        msg.shown.clear();
        const size_t lines = Memo().size();
        a.act();
        QApplication::processEvents();
        if (a.command.empty()) {
            EXPECT_TRUE(msg.shown.empty());
            continue;
        }
        const std::string refused =
            a.command + " is refused while a run goes on (busy: Device 1, Device 2).";
        ASSERT_EQ(msg.shown.size(), 1u);
        EXPECT_EQ(msg.shown[0].text.rfind(refused, 0), 0u) << msg.shown[0].text;
        ASSERT_EQ(Memo().size(), lines + 1);
        EXPECT_EQ(Memo().back().rfind("> 09:30:15 " + refused, 0), 0u) << Memo().back();
    }
    Click("ChkBoxSNDP");
    EXPECT_TRUE(C().Checked("CheckBoxSN"));
    EXPECT_FALSE(C().Checked("ChkBoxSNEP"));
    EXPECT_FALSE(C().Checked("ChkBoxEndian"));
    EXPECT_EQ(C().Text("SNEdit"), "0x00000100");
    EXPECT_EQ(C().Text("GainEdit"), "0x01");
    EXPECT_EQ(C().Text("AddrEdit"), "0x00000100");
    EXPECT_EQ(S().ChipName, "PIC16F877");

    Pump();
    ASSERT_EQ(S().Dev[0].ChanBusy + S().Dev[1].ChanBusy, 0);
    EXPECT_EQ(C().Text("SNEdit"), "0x00000102");
    EXPECT_EQ(units[1]->Chip().Main()[0x200], 0x01);
    msg.shown.clear();
    Widget<QLineEdit>("GainEdit")->setText("");
    press("GainEdit", Qt::Key_2, Qt::NoModifier, "2");
    Click("ChkBoxEndian");
    EXPECT_EQ(C().Text("GainEdit"), "2");
    EXPECT_TRUE(C().Checked("ChkBoxEndian"));
    EXPECT_TRUE(msg.shown.empty());
}

}  // namespace
}  // namespace kalmen::test
