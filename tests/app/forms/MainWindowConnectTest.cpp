// Find and Connect against simulated units, the receive path, hang-ups and the 10 ms timer.
#include <QLineEdit>

#include "MainWindowFixture.h"
#include "app/MainWindowTexts.h"

namespace kalmen::test {
namespace {

QStringList Items(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The entry of the port that went away leaves the list, whichever device it was.
TEST_F(MainWindowTest, HangUpRemovesThatPortsEntry) {
    MakeUnits(4);
    Start();
    ports[2]->Wire().InjectHangup();
    Pump();
    EXPECT_EQ(ports[2]->PortHandle(), 0);
    EXPECT_EQ(S().ChanDevFound[2], 0);
    EXPECT_FALSE(Main().Gauge(3).isEnabled());
    EXPECT_EQ(Items(Main().ComboBoxCOM()), QStringList({"/sim/unit1", "/sim/unit2", "/sim/unit4"}));
    EXPECT_NE(C().Text("ComboBoxCOM"), "Please Connect Device......");

    for (int n : {1, 4, 2}) {
        ports[n - 1]->Wire().InjectHangup();
        Pump();
    }
    EXPECT_EQ(Main().ComboBoxCOM()->count(), 0);
    EXPECT_EQ(C().Text("ComboBoxCOM"), "Please Connect Device......");
    // The box is wide enough to show the whole text.
    const QLineEdit* edit = Main().ComboBoxCOM()->lineEdit();
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 8, edit->width());
    EXPECT_EQ(C().Text("InfoPanel"), "Device = ??????");
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(ports[n - 1]->PortHandle(), 0) << n;
}

class EditionLinesTest : public MainWindowTest, public ::testing::WithParamInterface<Edition> {
  protected:
    int Count(const std::string& line) {
        const auto memo = Memo();
        return static_cast<int>(std::count(memo.begin(), memo.end(), line));
    }
};

// Losing the last connected unit while idle is said in the memo, once; losing one of two, or a
// port whose unit never answered, is not.
TEST_P(EditionLinesTest, LosingEveryUnitIsSaid) {
    MakeUnits(3);
    units[2]->Config().faults.noReply.push_back({0xA3, -1});
    Start(GetParam());
    const std::string line = "> 09:30:15 " + std::string(mainwin::kAllDevicesLost(GetParam()));
    for (int n : {2, 3}) {
        ports[n - 1]->Wire().InjectHangup();
        Pump();
    }
    EXPECT_EQ(Count(line), 0);
    ports[0]->Wire().InjectHangup();
    Pump();
    EXPECT_EQ(Count(line), 1);
    EXPECT_EQ(Memo().back(), line);
}

// A start with no port list and no units says where the list belongs; so does a search that
// finds nothing.
TEST_P(EditionLinesTest, NoPortFoundNamesThePortListFile) {
    Start(GetParam());
    const std::string line =
        "> 09:30:15 " + Format(mainwin::kNoPortFound(GetParam()), dir.string() + "/ConfigKlg.ini");
    EXPECT_EQ(Count(line), 1);
    Click("BitBtnFindDev");
    EXPECT_EQ(Count(line), 2);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionLinesTest,
                         ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& info) {
                             return info.param == Edition::English ? "English" : "Chinese";
                         });

// Counts the paint events of one window's widgets.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->window() == window_) ++paints;
        }
        return false;
    }

  private:
    QWidget* window_;
};

// Connected, a file loaded and nothing going on: the 10 ms ticks repaint nothing.
TEST_F(MainWindowTest, IdleTicksRepaintNothing) {
    MakeUnits(4);
    Start();
    ChooseChip("PIC16F877");
    files.answers.push_back(WriteHex("a.hex", {{0x0000, {0x8A, 0x01}}}).string());
    Click("SpdBtnOpen");
    Click("SpdBtnProg");
    Pump();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    PaintCounter counter(&Main());
    for (int i = 0; i < 100; ++i) {
        Main().Timer1Timer();
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(MainWindowTest, FindAndConnectThroughSplitAndNoisyLines) {
    MakeUnits(3);
    units[0]->Config().faults.chunk = 3;
    units[1]->Config().faults.noReply.push_back({0xA3, -1});
    units[2]->Config().faults.garbage.push_back({{0xA3, -1}, 40});
    Start();
    // A unit that does not answer stays unconnected without a word.
    EXPECT_EQ(S().FoundDevCount, 2);
    EXPECT_EQ(S().ChanDevFound[0], 1);
    EXPECT_EQ(S().ChanDevFound[1], 0);
    EXPECT_EQ(S().ChanDevFound[2], 1);
    EXPECT_TRUE(Main().Gauge(1).isEnabled());
    EXPECT_FALSE(Main().Gauge(2).isEnabled());
    EXPECT_TRUE(Main().Gauge(3).isEnabled());
    EXPECT_TRUE(MemoHas("Device 1 : Found Device 1: Kalmen200Pic V3.0!"));
    EXPECT_TRUE(MemoHas("Device 3 : Found Device: Kalmen200Pic V3.0!"));
    EXPECT_FALSE(MemoHas("Device 2 : Found"));
    EXPECT_EQ(C().Text("InfoPanel"), "Kalmen200Pic V3.0");
    EXPECT_TRUE(msg.shown.empty());
}

TEST_F(MainWindowTest, FindAndConnectAgainStartsOver) {
    MakeUnits(2);
    Start();
    ASSERT_EQ(S().FoundDevCount, 2);
    units[1]->Config().faults.noReply.push_back({0xA3, -1});
    Click("BitBtnFindDev");
    Pump();
    EXPECT_EQ(S().FoundDevCount, 1);
    EXPECT_EQ(S().ChanDevFound[1], 0);
    EXPECT_EQ(Main().ComboBoxCOM()->count(), 2);
    // Each search writes its lines again.
    const auto memo = Memo();
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "> Find Device 2 : /sim/unit2............"), 2);
}

// A line error drops what the device's buffer held; the running step goes on with the next
// reply or ends by its time-out.
TEST_F(MainWindowTest, ReceiveErrorDropsHeldBytes) {
    MakeUnits(1);
    Start();
    S().ChanRxCount[0] = 5;
    ports[0]->Wire().InjectReceiveError(4);
    Pump();
    EXPECT_EQ(S().ChanRxCount[0], 0);
    EXPECT_EQ(S().ChanDevFound[0], 1);
}

}  // namespace
}  // namespace kalmen::test
