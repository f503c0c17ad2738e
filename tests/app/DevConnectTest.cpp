// Find and Connect and the hang-up of a port without the window: which listed ports become
// devices, what a silent unit or a port that cannot be opened leaves, and what the port box and
// the memo say as units go away.
#include <gtest/gtest.h>

#include "OpRig.h"
#include "channels/KalmenComm.h"
#include "platform/EditionTexts.h"
#include "platform/TComm.h"

namespace kalmen::test {
namespace {

// Every listed unit that answers connects, through lines that split its reply or put noise
// before it; a unit that does not answer stays unconnected without a word.
TEST(FindAndConnect, EveryListedUnitThatAnswers) {
    OpRig r;
    r.gang.MakeUnits(r.dir.path(), 3);
    r.Unit(1).Config().faults.chunk = 3;
    r.Unit(2).Config().faults.noReply.push_back({0xA3, -1});
    r.Unit(3).Config().faults.garbage.push_back({{0xA3, -1}, 40});
    r.FindAndConnect();
    EXPECT_EQ(r.s.FoundDevCount, 2);
    EXPECT_EQ(r.s.Dev[0].ChanDevFound, 1);
    EXPECT_EQ(r.s.Dev[1].ChanDevFound, 0);
    EXPECT_EQ(r.s.Dev[2].ChanDevFound, 1);
    EXPECT_EQ(r.s.ComPortCount, 3);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.s.Device(n).ChanPortName, "/sim/unit" + std::to_string(n));
        EXPECT_EQ(r.Count(Format("> Find Device %d : /sim/unit%d............", n, n)), 1);
        EXPECT_NE(r.Port(n).PortHandle(), 0);
        EXPECT_EQ(r.host.Gauge(n).Enabled, n != 2);
    }
    EXPECT_EQ(r.Count("Device 1 : Found Device 1: Kalmen200Pic V3.0!"), 1);
    EXPECT_EQ(r.Count("Device 3 : Found Device: Kalmen200Pic V3.0!"), 1);
    EXPECT_EQ(r.Count("Device 2 : Found"), 0);
    EXPECT_EQ(r.ui.Text("InfoPanel"), "Kalmen200Pic V3.0");
    EXPECT_EQ(r.combo.items, (std::vector<std::string>{"/sim/unit1", "/sim/unit2", "/sim/unit3"}));
    EXPECT_TRUE(r.box.shown.empty());

    // A second search closes the ports, clears the devices and connects them again, each with
    // its line.
    r.Unit(3).Config().faults.noReply.push_back({0xA3, -1});
    r.FindAndConnect();
    EXPECT_EQ(r.s.FoundDevCount, 1);
    EXPECT_EQ(r.s.Dev[2].ChanDevFound, 0);
    EXPECT_FALSE(r.host.Gauge(3).Enabled);
    EXPECT_EQ(r.combo.items.size(), 3u);
    EXPECT_EQ(r.Count("> Find Device 3 : /sim/unit3............"), 2);
    EXPECT_EQ(r.Count("Device 1 : Found Device 1: Kalmen200Pic V3.0!"), 2);
}

// A line error drops what the device's buffer held; the device stays connected.
TEST(FindAndConnect, ReceiveErrorDropsHeldBytes) {
    OpRig r;
    r.Connect(1);
    const uint8_t partial[] = {0xC0, 0x95, 0x00};
    r.Port(1).OnReceiveData(partial, sizeof partial);
    ASSERT_EQ(r.s.Dev[0].ChanRxCount, 3);
    r.Port(1).Wire().InjectReceiveError(4);
    r.Pump();
    EXPECT_EQ(r.s.Dev[0].ChanRxCount, 0);
    EXPECT_EQ(r.s.Dev[0].ChanDevFound, 1);
}

// A port that cannot be opened ends the search with its error: the devices before it connect,
// those after it stay closed.
TEST(FindAndConnect, StopsAtAPortThatCannotBeOpened) {
    OpRig r;
    r.gang.MakeUnits(r.dir.path(), 1, {"/sim/gone", "/sim/unit3"});
    EXPECT_THROW(BitBtnFindDevClick(r.conn), ECommsError);
    r.Pump();
    EXPECT_EQ(r.s.Dev[0].ChanDevFound, 1);
    EXPECT_EQ(r.s.Dev[1].ChanDevFound, 0);
    EXPECT_EQ(r.Port(2).PortHandle(), 0);
    EXPECT_EQ(r.Port(3).PortHandle(), 0);
    EXPECT_EQ(r.Count("Find Device 2"), 0);
    EXPECT_EQ(r.Frames(3), 0u);
}

TEST(FindAndConnect, OnlyTheFirstFourListedPorts) {
    OpRig r;
    r.Connect(5);
    EXPECT_EQ(r.s.FoundDevCount, 4);
    EXPECT_EQ(r.Unit(5).PacketsReceived(), 0u);
    EXPECT_EQ(r.Count("Find Device 5"), 0);
}

class ConnectLines : public ::testing::TestWithParam<Edition> {};

// With no port list and no units the memo says where the list belongs, at every search.
TEST_P(ConnectLines, NoPortFoundNamesThePortListFile) {
    OpRig r;
    r.s.AppEdition = GetParam();
    r.FindAndConnect();
    const std::string line = "> 09:30:15 " + Format(EditionText(TextId::NoPortFound, GetParam()),
                                                    r.dir.path() + "/ConfigKlg.ini");
    EXPECT_EQ(r.Lines().back(), line);
    r.FindAndConnect();
    EXPECT_EQ(r.Count(line), 2);
}

// A hang-up takes that port's entry out of the box, whichever device it was; the last one
// empties the box and says so, once.
TEST_P(ConnectLines, HangUpsEmptyThePortBox) {
    OpRig r;
    r.s.AppEdition = GetParam();
    r.Connect(4);
    const std::string lost =
        "> 09:30:15 " + std::string(EditionText(TextId::AllDevicesLost, GetParam()));
    r.Port(3).Wire().InjectHangup();
    r.Pump();
    EXPECT_EQ(r.Port(3).PortHandle(), 0);
    EXPECT_EQ(r.s.Dev[2].ChanDevFound, 0);
    EXPECT_FALSE(r.host.Gauge(3).Enabled);
    EXPECT_EQ(r.combo.items, (std::vector<std::string>{"/sim/unit1", "/sim/unit2", "/sim/unit4"}));
    for (int n : {1, 4, 2}) {
        EXPECT_EQ(r.Count(lost), 0);
        r.Port(n).Wire().InjectHangup();
        r.Pump();
    }
    EXPECT_TRUE(r.combo.items.empty());
    EXPECT_EQ(r.combo.text, EditionText(TextId::ConnectDevice, GetParam()));
    EXPECT_EQ(r.ui.Text("InfoPanel"), "Device = ??????");
    EXPECT_EQ(r.Count(lost), 1);
    EXPECT_EQ(r.Lines().back(), lost);
}

// A port whose unit never answered going away is not the loss of a unit.
TEST_P(ConnectLines, LosingAnUnansweredPortSaysNothing) {
    OpRig r;
    r.s.AppEdition = GetParam();
    r.gang.MakeUnits(r.dir.path(), 1);
    r.Unit(1).Config().faults.noReply.push_back({0xA3, -1});
    r.FindAndConnect();
    r.Port(1).Wire().InjectHangup();
    r.Pump();
    EXPECT_EQ(r.Count(EditionText(TextId::AllDevicesLost, GetParam())), 0);
    EXPECT_TRUE(r.combo.items.empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, ConnectLines,
                         ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& param_info) {
                             return param_info.param == Edition::English ? "English" : "Chinese";
                         });

// The Chinese edition writes its search lines with the time.
TEST(FindAndConnect, ChineseSearchLinesCarryTheTime) {
    OpRig r;
    r.s.AppEdition = Edition::Chinese;
    r.Connect(1);
    EXPECT_EQ(r.Count("> 09:30:15  查找设备1 : /sim/unit1............"), 1);
}

// A busy device whose port goes away is not ended by the hang-up: its time-out ends it.
TEST(FindAndConnect, AUnitLostMidRunTimesOut) {
    OpRig r;
    r.Ready(2);
    r.Unit(2).Config().faults.noReply.push_back({cmd::ProgBlock, 4});
    r.Run("SpdBtnProg");
    r.Pump();
    ASSERT_EQ(r.s.Dev[1].ChanBusy, 1);
    r.Port(2).Wire().InjectHangup();
    r.Pump();
    EXPECT_EQ(r.s.Dev[1].ChanBusy, 1);
    r.Tick(1000);
    EXPECT_EQ(r.s.Dev[1].ChanBusy, 0);
    EXPECT_EQ(r.Count("> Device 2 : Operation Time Out!"), 1);
    EXPECT_FALSE(r.host.Gauge(2).Enabled);
    EXPECT_EQ(r.host.Gauge(2).ForeColor, GaugeColor::Red);
}

}  // namespace
}  // namespace kalmen::test
