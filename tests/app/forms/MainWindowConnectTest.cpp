// Find and Connect against simulated units, the receive path, hang-ups and the 10 ms timer.
#include "MainWindowFixture.h"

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
    EXPECT_EQ(C().Text("InfoPanel"), "Device = ??????");
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(ports[n - 1]->PortHandle(), 0) << n;
}

}  // namespace
}  // namespace kalmen::test
