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

// Every PIC18 dialog through the button on a part of its family: the form and a few of its
// controls by name, one choice made in the Qt control, OK, and the bit that choice cleared.
TEST_F(MainWindowConfigTest, EveryPic18DialogOpensThroughTheButton) {
    struct Case {
        const char* part;
        const char* form;
        std::vector<const char*> controls;  // the first is set to its first item (an edit: 0)
        const char* ok;
        size_t word;  // CfgWords entry, or CfgArea byte for the Q-series parts
        uint16_t bit;
    };
    const Case cases[] = {
        {"PIC18F2331",
         "CfgFrm18xx31",
         {"ComBox18FxWDTEN", "GroupBoxCFG7", "LabelCP2"},
         "BitBtn1",
         1,
         0x0100},
        {"PIC18F25K80",
         "CfgFrm18FxxK80",
         {"ComBox18FxK80CAN", "RadioGrpPack", "ComBox18FxK80T3CK"},
         "BitBtn1",
         2,
         0x0100},
        {"PIC18F4523", "CfgFrm18Fxx23", {"ComBoxCCP2MX", "GroupBoxCFG5LH"}, "BitBtnOK", 2, 0x0100},
        {"PIC18F45K22", "CfgFrm18F2x4xK22", {"ComBoxCCP2MX", "ComBoxP2BMX"}, "BitBtnOK", 2, 0x0100},
        {"PIC18F87K22", "CfgFrm18F6x8xKxx", {"ComBoxCCP2MX", "GroupBox1"}, "BitBtnOK", 2, 0x0100},
        {"PIC18F452", "CfgFrm18Fxx2xx8", {"ComBoxCCP2MX", "ComBoxOSCEN"}, "BitBtnOK", 2, 0x0100},
        {"PIC18F2550",
         "CfgFrm18F2xx4xx",
         {"ComBoxCCP2MX", "ComBoxCfgB5", "LabelBit5"},
         "BitBtnOK",
         2,
         0x0100},
        {"PIC18F97J60", "CfgFrm18x6J6x", {"Cmb18FxCCP2Mx", "Config1HL"}, "BitBtnOK", 2, 0x0100},
        {"PIC18(L)F26J53",
         "CfgFrm18F2x4xJxx",
         {"ComBoxWPDIS", "TabSheet4", "PageControl1"},
         "BitBtnOK",
         3,
         0x0100},
        {"PIC18F87J50",
         "CfgFrm18F6x8xJxx",
         {"Cmb18FxCCP2Mx", "LabelPLLDIV", "Config3HL"},
         "BitBtnOK",
         2,
         0x0100},
        {"PIC18F14K22",
         "CfgFrm18F1xK50",
         {"ComBox18FxWDTEN", "GroupBox4LA", "ComBoxEnhCPU"},
         "BitBtn1",
         1,
         0x0100},
        {"PIC18F46K20",
         "CfgFrm18F2xK20",
         {"ComBoxF2xK20CCP2MX", "GroupBoxF2xK20CFG7"},
         "BitBtnOK",
         2,
         0x0100},
        {"PIC18F27K40", "CfgFrm18F2xK40", {"ComBoxCP", "SpinEditWDTCPS"}, "BitBtnOK", 4, 0x0001},
        {"PIC18F26K83", "CfgFrm18F2xK83", {"ComBoxCP", "ComBoxBBSZ"}, "BitBtnOK", 4, 0x0001},
        {"PIC18F57K42", "CfgFrm18F2xK42", {"ComBoxCP", "ComBoxWTSAF"}, "BitBtnOK", 4, 0x0001},
        {"PIC18F47Q10",
         "CfgFrm18FxxQ10",
         {"ComBoxCP", "pgc1", "tsWRT8", "ComboBoxWRT8", "SpinEditWDTCWS"},
         "BitBtnOK",
         4,
         0x0001},
        {"PIC18F47Q84",
         "CfgFrm18F2xQxx",
         {"ComBoxCP", "TabSheetCRC", "EditCrcBTP", "GroupBoxCFG11"},
         "BitBtnOK",
         9,
         0x0001},
        {"PIC18F452", "CfgFrm18xxxx", {"EditCfg1L", "EditCfg7H"}, "BitBtnOK", 0, 0x00FF},
    };
    MakeUnits(1);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ChooseChip(c.part);
        const bool bytes = std::string_view(c.form) == "CfgFrm18xxxx";
        const bool area = std::string_view(c.form) == "CfgFrm18F2xQxx";
        if (bytes) S().ChipFamily = 0x8E;  // a PIC18 family without a dialog of its own
        S().CfgWords.fill(0xFFFF);
        Configure([&](QDialog& d) {
            EXPECT_EQ(d.objectName().toStdString(), c.form);
            for (const char* name : c.controls)
                In<QWidget>(d, name);
            if (bytes) {
                In<QLineEdit>(d, c.controls[0])->setText(QStringLiteral("0"));
            } else if (auto* combo = In<QComboBox>(d, c.controls[0])) {
                combo->setCurrentIndex(0);
            }
            In<QPushButton>(d, c.ok)->click();
        });
        const uint16_t now = area ? S().CfgArea[c.word] : S().CfgWords[c.word];
        EXPECT_EQ(now & c.bit, 0);
    }
}

}  // namespace
}  // namespace kalmen::test
