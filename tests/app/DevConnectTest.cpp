// Find and Connect and the hang-up of a port without the window: which listed ports become
// devices, what a silent unit or a port that cannot be opened leaves, what the port box and the
// memo say as units go away, and a search asked for while a run goes on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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

struct UnopenableCase {
    const char* name;
    std::vector<std::string> listed;  // "unitK" a simulated unit, anything else no port at all
    std::vector<int> connected;       // the devices that connect
};

class UnopenablePort : public ::testing::TestWithParam<UnopenableCase> {};

// A port that cannot be opened gets its line naming the device and the port, without a box, and
// the search goes on: every unit listed after it is searched and connects.
TEST_P(UnopenablePort, IsSaidAndTheSearchGoesOn) {
    const UnopenableCase& c = GetParam();
    OpRig r;
    r.gang.MakeUnits(r.dir.path(), 4);
    {
        std::ofstream ini(r.dir / "ConfigKlg.ini");
        ini << "; ports\n[Connection]\n";
        for (size_t k = 0; k < c.listed.size(); ++k)
            ini << "DEV" << k + 1 << "=/sim/" << c.listed[k] << "\n";
    }
    r.FindAndConnect();
    EXPECT_TRUE(r.box.shown.empty());
    EXPECT_EQ(r.s.ComPortCount, static_cast<int>(c.listed.size()));
    EXPECT_EQ(r.s.FoundDevCount, static_cast<int>(c.connected.size()));
    for (int n = 1; n <= static_cast<int>(c.listed.size()); ++n) {
        SCOPED_TRACE(n);
        const std::string port = "/sim/" + c.listed[static_cast<size_t>(n - 1)];
        const bool connects =
            std::find(c.connected.begin(), c.connected.end(), n) != c.connected.end();
        EXPECT_EQ(r.s.Device(n).ChanDevFound, connects ? 1 : 0);
        EXPECT_EQ(r.Count(Format("> Find Device %d : %s............", n, port)), 1);
        const std::string cannot = Format(
            "> 09:30:15 Device %d : Cannot open port %s; the search goes on with the "
            "next port.",
            n, port);
        EXPECT_EQ(r.Count(cannot), connects ? 0 : 1);
        EXPECT_EQ(r.Port(n).PortHandle() != 0, connects);
        if (!connects) {
            EXPECT_EQ(r.Frames(n), 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UnopenablePort,
    ::testing::Values(UnopenableCase{"Second", {"unit1", "gone", "unit2", "unit3"}, {1, 3, 4}},
                      UnopenableCase{"FirstTwo", {"gone", "gone2", "unit1"}, {3}},
                      UnopenableCase{"Last", {"unit1", "unit2", "gone"}, {1, 2}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The line of a port that cannot be opened in the Chinese edition.
TEST(FindAndConnect, ChineseUnopenablePortLine) {
    OpRig r;
    r.s.AppEdition = Edition::Chinese;
    r.Connect(1, {"/sim/gone"});
    EXPECT_EQ(r.Count("> 09:30:15 Device 2 : Cannot open port /sim/gone，继续查找下一个端口。"), 1);
}

TEST(FindAndConnect, OnlyTheFirstFourListedPorts) {
    OpRig r;
    r.Connect(5);
    EXPECT_EQ(r.s.FoundDevCount, 4);
    EXPECT_EQ(r.Unit(5).PacketsReceived(), 0u);
    EXPECT_EQ(r.Count("Find Device 5"), 0);
}

// A port list that is no regular file is refused unread, and a second search after the units
// were connected drops them: a memo line and a box name the file, and nothing is searched.
TEST(FindAndConnect, APortListThatIsNoFileIsSaid) {
    OpRig r;
    r.Connect(2);
    ASSERT_EQ(r.s.FoundDevCount, 2);
    const std::string ini = r.dir / "ConfigKlg.ini";
    std::filesystem::remove(ini);
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    r.FindAndConnect();
    const std::string text = Format(EditionText(TextId::FileNotRegular, Edition::English), ini,
                                    EditionText(TextId::FileKindFifo, Edition::English));
    EXPECT_EQ(r.Lines().back(), "> 09:30:15 " + text);
    ASSERT_EQ(r.box.shown.size(), 1u);
    EXPECT_EQ(r.box.shown[0].text, text);
    EXPECT_EQ(r.box.shown[0].type, MsgType::Error);
    EXPECT_EQ(r.s.ComPortCount, 0);
    EXPECT_EQ(r.s.FoundDevCount, 0);
    EXPECT_TRUE(r.combo.items.empty());
    EXPECT_EQ(r.Port(1).PortHandle(), 0);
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

struct BusyCase {
    const char* name;
    int units;
    int lost;  // the unit that goes away mid-run; 0: every unit runs on
    const char* busy;
};

void PrintTo(const BusyCase& c, std::ostream* os) {
    *os << c.name;
}

class FindWhileBusy : public ::testing::TestWithParam<BusyCase> {};

// While a device is busy, Find and Connect is refused with a box and a line naming the busy
// devices; nothing is closed or cleared, every run ends by itself with its own line, and once
// none is busy the search runs as always.
TEST_P(FindWhileBusy, IsRefusedUntilEveryRunHasEnded) {
    const BusyCase& c = GetParam();
    OpRig r;
    r.Ready(c.units);
    if (c.lost) r.Unit(c.lost).Config().faults.noReply.push_back({cmd::ProgBlock, 4});
    r.Run("SpdBtnProg");
    const int last = c.lost ? c.lost : c.units;
    if (c.lost) {
        r.Pump();
        r.Port(c.lost).Wire().InjectHangup();
        r.Pump();
        ASSERT_EQ(r.s.Dev[0].ChanBusy, 0);
    }
    ASSERT_EQ(r.s.Device(last).ChanBusy, 1);
    EXPECT_EQ(BusyDevices(r.s), c.busy);
    const std::string refused = Format(EditionText(TextId::CommandRefusedBusy, Edition::English),
                                       "Find and Connect", c.busy);

    const size_t lines = r.Lines().size();
    BitBtnFindDevClick(r.conn);
    EXPECT_EQ(r.Lines().size(), lines + 1);
    EXPECT_EQ(r.Lines().back(), "> 09:30:15 " + refused);
    ASSERT_EQ(r.box.shown.size(), 1u);
    EXPECT_EQ(r.box.shown[0].text, refused);
    EXPECT_EQ(r.box.shown[0].type, MsgType::Warning);
    EXPECT_EQ(r.s.FoundDevCount, c.units);
    EXPECT_EQ(r.s.Dev[0].ChanDevFound, 1);
    EXPECT_EQ(r.s.Device(last).ChanBusy, 1);
    EXPECT_NE(r.Port(1).PortHandle(), 0);

    if (c.lost) {
        r.Tick(1000);
        EXPECT_EQ(r.Count(Format("> Device %d : Operation Time Out!", c.lost)), 1);
        EXPECT_EQ(r.host.Gauge(c.lost).ForeColor, GaugeColor::Red);
    } else {
        r.Pump();
        EXPECT_EQ(r.Count("EEP Data Program Success!"), c.units);
        EXPECT_EQ(r.host.Gauge(last).ForeColor, GaugeColor::Blue);
    }
    EXPECT_EQ(r.host.Gauge(last).Progress, r.host.Gauge(last).MaxValue);
    EXPECT_EQ(BusyDevices(r.s), "");
    r.FindAndConnect();
    EXPECT_EQ(r.Count("> Find Device 1 : /sim/unit1............"), 2);
    EXPECT_EQ(r.box.shown.size(), 1u);
    EXPECT_EQ(r.s.Dev[0].ChanDevFound, 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, FindWhileBusy,
                         ::testing::Values(BusyCase{"RunGoingOn", 2, 0, "Device 1, Device 2"},
                                           BusyCase{"LostUnitNotTimedOutYet", 2, 2, "Device 2"},
                                           BusyCase{"LastOfFourStillBusy", 4, 4, "Device 4"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kalmen::test
