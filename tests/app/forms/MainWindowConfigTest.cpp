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
    ASSERT_EQ(S().ChipFamily, 0x1D);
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

#include "core/CfgWordRef.h"

namespace kalmen::test {
namespace {

QString CellOf(QTableView* v, int row, int col) {
    return v->model()->index(row, col).data().toString();
}

// Each PIC24 and dsPIC dialog through the button: its name and caption, some of its controls,
// a choice and OK, the word the choice reached, and the first configuration box shown anew.
TEST_F(MainWindowConfigTest, EveryPic24DialogOpensFromTheButton) {
    struct Case {
        const char* part;
        const char* form;
        const char* title;
        std::vector<const char*> controls;
        const char* pick;
        int item;
        const char* ok;
        CfgRef word;
        uint16_t mask, bits;  // (word AND mask) after OK
        CfgRef box1;
        const char* boxFmt;
    };
    const Case cases[] = {
        {"PIC24FJ64GA002",
         "FormCfg24FJxGx0",
         "Configuration Setting for PIC24FJ64GA002",
         {"GroupBoxCW1", "ComBox_ICS1", "ComBox_WUTSEL"},
         "ComBox_JTAGEN",
         0,
         "BitBtn2",
         CfgWord(1),
         0x4000,
         0x0000,
         CfgWord(1),
         "0x%0.4x"},
        {"PIC24FJ128GB106",
         "FormCfg24FJxGx1",
         "Configuration Setting for PIC24FJ128GB106",
         {"GroupBoxCW3", "SpinEditPCSB", "ComBoxPLLDIS", "LabelPLLDIV"},
         "ComBoxWPCFG",
         0,
         "BitBtn2",
         CfgWord(0),
         0x4000,
         0x0000,
         CfgWord(2),
         "0x%0.4x"},
        {"PIC24FJ128GA204",
         "FormCfg24FJxGx2x",
         "Configuration Setting for PIC24FJ128GA204",
         {"PageControl1", "TabSheetCW4", "ComBoxDSWDPS", "SpinEditGx2WPFP"},
         "ComBoxGx2BOREN",
         0,
         "BitBtn2",
         CfgWord(1),
         0x1000,
         0x0000,
         CfgWord(3),
         "0x%0.4x"},
        {"PIC24FJ32MC101",
         "FormCfg24FJxxMCx",
         "Configuration Setting for PIC24FJ32MC101",
         {"TabSheetCW1", "TabSheetCW2", "ComboBox1", "ComboBox20"},
         nullptr,
         0,
         "BitBtn2",
         CfgWord(0),
         0,
         0,
         CfgWord(1),
         "0x%0.4x"},
        {"PIC24FJ128GC010",
         "FormCfg24FJxDx",
         "Configuration Setting for PIC24FJ128GC010",
         {"TabSheetCW2GA3GC0", "ComBoxALTCVREF", "ComBoxGC0_PPLDIV", "LabelGC0WAY"},
         "ComBoxGC0xI2C2SEL",
         0,
         "BitBtn2",
         CfgWord(0),
         0x4000,
         0x0000,
         CfgWord(3),
         "0x%0.4x"},
        {"PIC24FJ64GU205",
         "FrmCfg24FJxGPU",
         "Configuration Setting for PIC24FJ64GU205",
         {"GroupBoxFDMT", "EditFBSLIM", "EditFDTTCTTH", "ComBoxWDTCLK"},
         "ComBoxSMB3EN",
         0,
         "BitBtnOK",
         CfgExt2(1),
         0x0400,
         0x0000,
         CfgWord(0),
         "0x%0.4x"},
        {"PIC24F32KA302",
         "FormCfg24FxxKAxx",
         "Configuration Setting for PIC24F32KA302",
         {"GroupBoxFDS", "ComBoxWDTEN", "ComBoxI2C1SEl"},
         "ComBoxMCLRE",
         0,
         "BitBtn2",
         CfgWord(5),
         0x0080,
         0x0000,
         CfgWord(0),
         "0x%0.2x"},
        {"dsPIC30F6014A",
         "FormCfg30Fxxx",
         "Configuration Setting for dsPIC30F6014A",
         {"GroupBoxFBS", "ComBoxFOS_FPR", "ComBoxFPOR_PWMPIN", "LabelGSS"},
         "ComBoxFPOR_MCLREN",
         0,
         "BitBtn2",
         CfgWord(2),
         0x8000,
         0x0000,
         CfgWord(0),
         "0x%0.4x"},
        {"PIC24HJ64GP206",
         "FormCfg24HJ33x",
         "Configuration Setting for PIC24HJ64GP206",
         {"GroupBoxFOSCSEL", "ComBoxFBS_RBS", "ComBoxFICD_BKBUG"},
         "ComBoxFWDT_EN",
         0,
         "BitBtn2",
         CfgWord(5),
         0x0080,
         0x0000,
         CfgWord(0),
         "0x%0.2x"},
        {"dsPIC33FJ128GP804",
         "FormCfg24HJ33x",
         "Configuration Setting for dsPIC33FJ128GP804",
         {"GroupBoxFPOR", "ComBoxPWMPIN", "ComBoxFSS_RSS"},
         "ComBoxIESO",
         0,
         "BitBtn2",
         CfgWord(3),
         0x0080,
         0x0000,
         CfgWord(0),
         "0x%0.2x"},
        {"dsPIC33EP256GM304",
         "FormCfg33EPxxGMxx",
         "Configuration Byte for dsPIC33Exx/PIC24Exxx - dsPIC33EP256GM304",
         {"ComBoxBOREN", "ComBoxSCKSM", "ComBoxPWMLOCK"},
         "ComBoxBOREN",
         0,
         "BitBtnOK",
         CfgWord(1),
         0x0008,
         0x0000,
         CfgWord(0),
         "0x%0.2x"},
        {"dsPIC33EP512MU814",
         "FormCfg24EPxx81x",
         "Configuration Byte for dsPIC33Exx/PIC24Exxx - dsPIC33EP512MU814",
         {"SpinEditUID", "ComBoxGSSK", "ComBoxAPLK", "ComBoxRSTPRI"},
         "ComBoxGSS",
         0,
         "BitBtnOK",
         CfgWord(0),
         0x0033,
         0x0031,
         CfgWord(0),
         "0x%0.2x"},
        {"dsPIC33EP128GS805",
         "FormCfg33EPxxGSxx",
         "Configuration Byte for dsPIC33EP128GS805",
         {"ComCSSBox", "SpinEditBSEQ", "SpinEditbslim", "ComBoxCTXT4", "LabelCTX4"},
         "ComBoxBTMOD",
         2,
         "BitBtnOK",
         CfgExt(3),
         0x0003,
         0x0002,
         CfgWord(0),
         "0x%0.4x"},
        {"dsPIC33EV128GM0xx",
         "FormCfg33EVx",
         "Configuration Byte for dsPIC33EVxx - dsPIC33EV128GM0xx",
         {"ComBoxCSS", "EditBSLIM", "EditDMTCNTH", "ComBoxDMTEN"},
         "ComBoxDMTEN",
         0,
         "BitBtnOK",
         CfgExt2(0),
         0x0001,
         0x0000,
         CfgWord(0),
         "0x%0.4x"},
    };
    MakeUnits(1);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        ChooseChip(c.part);
        const auto before = S().CfgWords;
        S().CfgUpdated = 0;
        Configure([&](QDialog& d) {
            EXPECT_EQ(d.objectName(), c.form);
            EXPECT_EQ(d.windowTitle().toStdString(), c.title);
            for (const char* name : c.controls)
                In<QWidget>(d, name);
            if (c.pick) {
                auto* combo = In<QComboBox>(d, c.pick);
                ASSERT_TRUE(combo);
                EXPECT_TRUE(combo->isEnabled());
                combo->setCurrentIndex(c.item);
            }
            In<QPushButton>(d, c.ok)->click();
            EXPECT_EQ(d.result(), QDialog::Accepted);
        });
        if (c.pick) {
            EXPECT_EQ(CfgRead(S(), c.word) & c.mask, c.bits);
        } else {
            EXPECT_EQ(S().CfgWords, before);
        }
        EXPECT_EQ(S().CfgUpdated, 1);
        EXPECT_EQ(C().Text("P2xEditCFG1"), Format(c.boxFmt, CfgRead(S(), c.box1)));
    }
}

// Family 0xE0: after the dialog the words are merged into the configuration row of the flash
// image, and the hexadecimal view shows the row.
TEST_F(MainWindowConfigTest, Pic24EWordsReachTheImageRowAfterTheDialog) {
    MakeUnits(1);
    Start();
    ChooseChip("dsPIC33EP64MC504");
    ASSERT_EQ(S().ChipFamily, 0xE0);
    Configure([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "FormCfg24Ex33Ex");
        In<QComboBox>(d, "ComBoxJTAG")->setCurrentIndex(0);
        In<QComboBox>(d, "ComBoxFWDTEN")->setCurrentIndex(0);
        In<QPushButton>(d, "BitBtnOK")->click();
    });
    EXPECT_EQ(S().CfgWords[0] & 0x0020, 0);
    EXPECT_EQ(S().CfgWords[2] & 0x0080, 0);
    const uint32_t row = S().FlashSizeK * 2048u - 32;
    QTableView* hv = Main().HexViewer();
    for (uint32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const uint32_t at = row + 4 * i;
        EXPECT_EQ(S().MainImage.get(at), S().CfgWords[i] & 0xFF);
        EXPECT_EQ(S().MainImage.get(at + 1), 0xFF);
        EXPECT_EQ(S().MainImage.get(at + 2), 0xFF);
        EXPECT_EQ(S().MainImage.get(at + 3), 0x00);
        const int r = static_cast<int>(at / 16), col = static_cast<int>(at % 16) + 1;
        EXPECT_EQ(CellOf(hv, r, col).toStdString(), Format("%0.2X", S().CfgWords[i] & 0xFF));
        EXPECT_EQ(CellOf(hv, r, col + 3), "00");
    }
    EXPECT_EQ(C().Text("P2xEditCFG1"), Format("0x%0.2x", S().CfgWords[0]));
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
