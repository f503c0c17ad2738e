// PIC18 dialogs in the Qt form, offscreen: the package radio group of the K80 dialog, the tabs
// and groups of the Q-series kinds, the rows that follow the part name, and the byte edits.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "OpenDialog.h"

namespace kalmen::cfgdlg {
namespace {

TEST(Pic18Forms, K80PackageButtonsUnlockTheClockMultiplexers) {
    Open f("PIC18F66K80", [](State& s) {
        s.CfgWords[2] = 0xFFFF;
        s.CfgMask[2] = 0x8900;
    });
    auto* group = f.Get<QGroupBox>("RadioGrpPack");
    auto* t3 = f.Get<QComboBox>("ComBox18FxK80T3CK");
    ASSERT_TRUE(group && t3);
    EXPECT_EQ(group->title(), "Package");
    const auto radios = group->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 4);
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_FALSE(t3->isEnabled());
    radios[3]->click();
    EXPECT_TRUE(t3->isEnabled());
    EXPECT_EQ(t3->currentIndex(), 1);
    EXPECT_EQ(f.Get<QGroupBox>("GroupBox18FxK80CFG3H")->title(), " CONFIG3H = 0x8F ");
    f.Get<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.s.CfgMask[2], 0x8F00);
    EXPECT_EQ(f.s.CfgWords[2], 0x8F00);
}

TEST(Pic18Forms, QSeriesKindsShowTheirTabsAndGroups) {
    struct Case {
        const char* part;
        bool crc;
        const char* c3;
        bool q40;
    };
    for (const Case c : {Case{"PIC18F47Q84", true, "Config 8/9,11", false},
                         Case{"PIC18F47Q43", false, "Config 8", false},
                         Case{"PIC18F16Q40", false, "Config 8/9", true}}) {
        SCOPED_TRACE(c.part);
        Open f(c.part);
        auto* pages = f.Get<QTabWidget>("PageControl1");
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->count(), 4);
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_EQ(pages->isTabVisible(3), c.crc);
        EXPECT_EQ(pages->tabText(2).toStdString(), c.c3);
        EXPECT_EQ(f.Get<QGroupBox>("GroupBoxQ40")->isHidden(), !c.q40);
        EXPECT_EQ(f.Get<QGroupBox>("GroupBoxCFG11")->isHidden(), !c.crc);
    }
}

TEST(Pic18Forms, ABadCrcTextKeepsTheDialogOpen) {
    Open f("PIC18F47Q84");
    const auto area = f.s.CfgArea;
    auto* edit = f.Get<QLineEdit>("EditCrcSed");
    ASSERT_TRUE(edit);
    edit->setText("0x12345678");
    f.Get<QLineEdit>("EditCrcEV")->setText("0x");
    f.Get<QPushButton>("BitBtnOK")->click();
    ASSERT_EQ(f.box.shown.size(), 1u);
    EXPECT_EQ(f.box.shown[0].text, "'0x' is not a valid integer value");
    EXPECT_NE(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.s.CfgArea, area);
    f.Get<QLineEdit>("EditCrcEV")->setText("0");
    f.Get<QPushButton>("BitBtnOK")->click();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(CfgRead(f.s, CfgAreaWord32(27)), 0x12345678u);
    EXPECT_EQ(CfgRead(f.s, CfgAreaWord32(31)), 0u);
}

TEST(Pic18Forms, PartRowsShowTheirOwnLabels) {
    Open usb("PIC18F4455");
    EXPECT_FALSE(usb.Get<QLabel>("LabelBit5")->isHidden());
    EXPECT_EQ(usb.Get<QLabel>("LabelBit5")->text(), "ICPRT:");
    EXPECT_EQ(usb.Get<QComboBox>("ComBoxCfgB5")->itemText(0), "0 = ICPORT is Disabled");
    EXPECT_TRUE(usb.Get<QLabel>("LabelBit4")->isHidden());
    EXPECT_TRUE(usb.Get<QComboBox>("ComBoxCfgB4")->isHidden());

    // The 28-pin USB part has no ICSP port and so no ICPRT row.
    Open usb28("PIC18F2455");
    EXPECT_TRUE(usb28.Get<QLabel>("LabelBit5")->isHidden());

    Open large("PIC18F2685");
    EXPECT_EQ(large.Get<QLabel>("LabelBit4")->text(), "BBSIZ:");
    EXPECT_EQ(large.Get<QComboBox>("ComBoxCfgB4")->count(), 4);
    EXPECT_TRUE(large.Get<QLabel>("LabelBit5")->isHidden());
    EXPECT_TRUE(large.Get<QLabel>("LabelBit3")->isHidden());
}

TEST(Pic18Forms, ByteEditsTakeFourHexadecimalCharacters) {
    Open f("PIC18F452", [](State& s) {
        s.ChipFamily = 0x8E;
        s.CfgWords[1] = 0x1234;
    });
    auto* low = f.Get<QLineEdit>("EditCfg2L");
    ASSERT_TRUE(low);
    EXPECT_EQ(low->text(), "0x34");
    EXPECT_EQ(f.Get<QLineEdit>("EditCfg2H")->text(), "0x12");
    low->clear();
    for (const char16_t k : u"$0G x7 fe")
        if (k) f.Type("EditCfg2L", k);
    EXPECT_EQ(low->text(), "0x7f");
    f.Get<QPushButton>("BitBtnOK")->click();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.s.CfgWords[1], 0x127F);
}

}  // namespace
}  // namespace kalmen::cfgdlg
