// Find and Connect, hang-ups and the 10 ms timer as only the window shows them: the port box's
// own widget, the gauges' paints, and when the timer runs at all. What connecting does is tested
// without the window (tests/app/DevConnectTest.cpp).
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
    EXPECT_EQ(S().Dev[2].ChanDevFound, 0);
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
    files.answers.emplace_back(WriteHex("a.hex", {{0x0000, {0x8A, 0x01}}}).string());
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

// Idle, the program has no timer running: the 10 ms timer starts with an operation and stops at
// the tick after the last run ended, also a run that ends by its time-out.
TEST_F(MainWindowTest, TheTenMillisecondTimerRunsOnlyWhileADeviceIsBusy) {
    MakeUnits(2);
    Start();
    Main().LogTimerTimer();
    const auto running = [this] {
        std::vector<std::string> on;
        for (QTimer* t : Main().findChildren<QTimer*>())
            if (t->isActive() && !t->objectName().isEmpty())
                on.push_back(t->objectName().toStdString());
        return on;
    };
    EXPECT_EQ(running(), std::vector<std::string>{});
    ChooseChip("PIC16F877");
    files.answers.emplace_back(WriteHex("a.hex", {{0x0000, {0x8A, 0x01}}}).string());
    Click("SpdBtnOpen");
    Main().LogTimerTimer();
    EXPECT_FALSE(Main().Timer1()->isActive());

    Click("SpdBtnProg");
    EXPECT_TRUE(Main().Timer1()->isActive());
    Pump();
    ASSERT_TRUE(MemoHas("Device 2 : Main Flash Program Success!"));
    // The tick after the end still runs (an unattended batch run's success test is in it).
    EXPECT_TRUE(Main().Timer1()->isActive());
    Tick();
    EXPECT_FALSE(Main().Timer1()->isActive());

    // A unit that falls silent keeps the timer going until its time-out.
    units[1]->Config().faults.noReply.push_back({-1, -1});
    Click("SpdBtnProg");
    Pump();
    const std::string timeOut = "> Device 2 : Operation Time Out!";
    int ticks = 0;
    for (; ticks < 2000 && !MemoHas(timeOut); ++ticks) {
        ASSERT_TRUE(Main().Timer1()->isActive()) << ticks;
        Tick();
    }
    EXPECT_GE(ticks, 500);
    EXPECT_TRUE(MemoHas(timeOut));
    EXPECT_FALSE(Main().Timer1()->isActive());
    Main().LogTimerTimer();
    EXPECT_EQ(running(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kalmen::test
