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

// Every PIC10/12/16 dialog opens from the button with its controls by name, and a choice made in
// it reaches the configuration words on OK.
TEST_F(MainWindowConfigTest, EachPic16DialogOpensFromTheButtonAndStoresAChoice) {
    struct Case {
        const char* part;
        const char* form;
        const char* ok;
        const char* combo;
        int item;
        size_t word;
        uint16_t bits;  // the field's bits in that word
        uint16_t value;
    };
    MakeUnits(1);
    Start();
    for (const Case& c : {
             Case{"PIC10F222", "Config10FxxForm", "BitBtn1", "ComBox10F20xWDTE", 0, 0, 0x0004, 0},
             Case{"PIC12F519", "P12FxConfigForm", "BitBtn1", "ComBox12F519CPDF", 0, 0, 0x0040, 0},
             Case{"PIC16F505", "Cfg16F50xFrm", "BitBtn1", "ComBoxF50xCP", 0, 0, 0x0010, 0},
             Case{"PIC16F684", "CfgFrm16Fx6xxCfg", "BitBtn1", "ComBox6xxFCMEN", 0, 0, 0x0800, 0},
             Case{"PIC16F877", "CfgFrmP16FxCfg1W", "BitBtn1", "ComBox87xCPx8K", 1, 0, 0x3030,
                  0x1010},
             Case{"PIC16F737", "CfgFrmP16FxCfg2W", "BitBtn1", "ComBoxF7x7IES", 0, 1, 0x0002, 0},
             Case{"PIC16F1939", "Config16FxForm", "BitBtn1", "ComBox16KWRT", 0, 1, 0x0003, 0},
             Case{"PIC16(L)F18326", "Config16FxForm", "BitBtn1", "ComBox183xCP", 0, 3, 0x0001, 0},
             Case{"PIC16F1459", "P16F15xConfigForm", "BitBtnOK", "ComBoxCPUDIV", 2, 1, 0x0030,
                  0x0020},
             Case{"PIC12F1840", "Config12F18xForm", "BitBtn1", "ComBoxF12xMCLR", 0, 0, 0x0040, 0},
             Case{"PIC16F1578", "Config16F157xForm", "BitBtn1", "ComBoxLVP", 0, 1, 0x2000, 0},
             Case{"PIC16F1709", "ConfigForm16F171x", "BitBtn1", "ComBoxZCD", 0, 1, 0x0080, 0},
             Case{"PIC16F1619", "ConfigForm16F161x", "BitBtn1", "ComBoxWDTCCS", 0, 2, 0x3800, 0},
             Case{"PIC16(L)F15376", "Cfg16F153xxForm", "BitBtnOK", "ComBoxBOREN", 0, 1, 0x00C0, 0},
             Case{"PIC16F15244", "Cfg16F152xxForm", "BitBtnOK", "ComBoxMCLR", 0, 1, 0x0001, 0},
             Case{"PIC16(L)F18877", "Cfg16F188xxForm", "BitBtnOK", "ComBoxCPD", 0, 4, 0x0002, 0},
             Case{"PIC16(L)F18446", "Cfg16F184xForm", "BitBtnOK", "ComBoxWRTD", 0, 3, 0x0400, 0},
         }) {
        SCOPED_TRACE(c.part);
        ChooseChip(c.part);
        S().CfgWords.fill(0x3FFF);
        S().CfgUpdated = 0;
        Configure([&](QDialog& d) {
            EXPECT_EQ(d.objectName().toStdString(), c.form);
            auto* combo = In<QComboBox>(d, c.combo);
            ASSERT_TRUE(combo);
            EXPECT_TRUE(combo->isVisibleTo(&d));
            EXPECT_GT(combo->count(), c.item);
            EXPECT_FALSE(combo->itemText(c.item).isEmpty());
            combo->setCurrentIndex(c.item);
            In<QPushButton>(d, c.ok)->click();
        });
        EXPECT_EQ(S().CfgWords[c.word] & c.bits, c.value);
        EXPECT_EQ(S().CfgUpdated, 1);
    }
}

}  // namespace
}  // namespace kalmen::test
