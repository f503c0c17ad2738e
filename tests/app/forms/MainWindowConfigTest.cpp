// The configuration button of the main window: nothing without a chip; the family's dialog,
// changed by name and closed with OK or Cancel, then the configuration boxes shown anew.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "MainWindowFixture.h"

namespace kalmen::test {
namespace {

class MainWindowConfigTest : public MainWindowTest {
  protected:
    // Runs `act` on the configuration dialog the button opens; fails when none opens.
    void Configure(const std::function<void(QDialog&)>& act) {
        bool opened = false;
        WhileModal([&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            opened = true;
            act(*d);
            if (d->isVisible()) d->reject();
        });
        Click("BitBtnCFG");
        EXPECT_TRUE(opened);
    }
    template <class W>
    static W* In(QDialog& d, const char* name) {
        auto* w = d.findChild<W*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no " << name << " in " << d.objectName().toStdString();
        return w;
    }
};

TEST_F(MainWindowConfigTest, WithoutAChipNothingOpens) {
    MakeUnits(1);
    Start();
    S().CfgUpdated = 0;
    bool opened = false;
    WhileModal([&] { opened = QApplication::activeModalWidget() != nullptr; });
    Click("BitBtnCFG");
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(S().CfgUpdated, 0);
}

TEST_F(MainWindowConfigTest, OkStoresTheChoiceAndTheBoxesShowIt) {
    MakeUnits(1);
    Start();
    ChooseChip("PIC16F18076");
    ASSERT_EQ(S().ChipFamily, 29);
    Configure([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "Cfg16F180XForm");
        In<QComboBox>(d, "ComBoxCP")->setCurrentIndex(0);
        In<QPushButton>(d, "BitBtnOK")->click();
    });
    EXPECT_EQ(S().CfgWords[4] & 1, 0);
    EXPECT_EQ(C().Text("P2xEditCFG5"), Format("0x%0.4x", S().CfgWords[4]));
    EXPECT_EQ(Widget<QLineEdit>("P2xEditCFG5")->text().toStdString(),
              Format("0x%0.4x", S().CfgWords[4]));
    EXPECT_EQ(S().CfgUpdated, 1);
}

TEST_F(MainWindowConfigTest, CancelKeepsTheWordsAndPic32BoxesAreShownAnew) {
    MakeUnits(1);
    Start();
    ChooseChip("PIC32MX110F016B");
    const auto area = S().CfgArea;
    S().CfgUpdated = 0;
    Configure([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "FormCfgP32MXxx");
        In<QComboBox>(d, "ComBoxFPLOD")->setCurrentIndex(0);
        In<QPushButton>(d, "BitBtn1")->click();  // Cancel
    });
    EXPECT_EQ(S().CfgArea, area);
    EXPECT_EQ(S().CfgUpdated, 1);
    EXPECT_EQ(C().Text("P32xEditCfg2"), "0xFFFFFFFF");
}

}  // namespace
}  // namespace kalmen::test
