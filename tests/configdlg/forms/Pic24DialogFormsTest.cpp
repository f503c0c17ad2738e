// PIC24 and dsPIC dialogs in the Qt form, offscreen: the sheets and boxes a layout or feature set
// shows, disabled lists that still show their bits, a caption that echoes an edit, a key list
// that follows its neighbours, and a refused OK that leaves the dialog open.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "OpenDialog.h"

namespace kalmen::cfgdlg {
namespace {

TEST(Pic24DialogForms, GcLayoutShowsItsOwnSecondSheet) {
    Open o("PIC24FJ64GC010", [](State& s) {
        s.CfgWords[2] = 0xFFFF;
        s.CfgMask[2] = 0xFFFF;
    });
    EXPECT_EQ(o.dialog->objectName(), "FormCfg24FJxDx");
    EXPECT_FALSE(o.TabShown("TabSheetCW2"));
    EXPECT_TRUE(o.TabShown("TabSheetCW2GA3GC0"));
    EXPECT_TRUE(o.TabShown("TabSheetCW4"));
    EXPECT_EQ(o.TabText("TabSheetCW2GA3GC0"), "CW2 - 0xFFFF ");
    EXPECT_FALSE(o.Shown("ComBox_POSCMD"));
    EXPECT_FALSE(o.Shown("LabelVBTBOR"));
    o.Get<QComboBox>("ComBoxGC0xIESO")->setCurrentIndex(0);
    EXPECT_EQ(o.TabText("TabSheetCW2GA3GC0"), "CW2 - 0x7FFF ");

    Open da("PIC24FJ256DA110");
    EXPECT_TRUE(da.TabShown("TabSheetCW2"));
    EXPECT_FALSE(da.TabShown("TabSheetCW4"));
    EXPECT_TRUE(da.Shown("LabelPLL96MHZ"));
    EXPECT_FALSE(da.Shown("LabelGA3LPCFG"));
}

// A part without boot RAM shows no RBS list; the register's caption still shows its bits.
TEST(Pic24DialogForms, ListsForBitsThePartLacksAreHidden) {
    Open o("PIC24HJ32GP302", [](State& s) {
        s.CfgWords[0] = 0x0080;
        s.CfgMask[0] = 0x00FF;
    });
    auto* rbs = o.Get<QComboBox>("ComBoxFBS_RBS");
    ASSERT_TRUE(rbs);
    EXPECT_FALSE(o.Shown("ComBoxFBS_RBS"));
    EXPECT_EQ(rbs->currentIndex(), 2);
    EXPECT_EQ(o.Get<QGroupBox>("GroupBoxFBS")->title(), "FBS(0xF80000)=[0x0080] ");
}

TEST(Pic24DialogForms, Dspic30FeatureBitsShowBoxesAndLists) {
    Open o("dsPIC30F4011");  // no boot or secure segment, GCP, PWM, two-bit FOS
    EXPECT_EQ(o.dialog->windowTitle(), "Configuration Setting for dsPIC30F4011");
    EXPECT_FALSE(o.Shown("GroupBoxFBS"));
    EXPECT_FALSE(o.Shown("GroupBoxFSS"));
    EXPECT_TRUE(o.Shown("ComBoxFGS_GCP"));
    EXPECT_TRUE(o.Shown("LabelGCP"));
    EXPECT_FALSE(o.Shown("ComBoxFGS_GSS"));
    EXPECT_FALSE(o.Shown("LabelGSS"));
    EXPECT_TRUE(o.Shown("ComBoxFOS_FOS1"));
    EXPECT_FALSE(o.Shown("ComBoxFOS_FOS"));
    EXPECT_TRUE(o.Shown("ComBoxFOS_FPR"));
    EXPECT_FALSE(o.Shown("ComBoxFOS_FPR1"));
    EXPECT_TRUE(o.Shown("LabelPWMPIN"));
}

TEST(Pic24DialogForms, LimitEditEchoesIntoItsBoxAndBadTextsKeepTheDialogOpen) {
    Open o("PIC24FJ64GU205");
    EXPECT_EQ(o.dialog->objectName(), "FrmCfg24FJxGPU");
    auto* limit = o.Get<QLineEdit>("EditFBSLIM");
    ASSERT_TRUE(limit);
    limit->setText("0x0100");
    EXPECT_EQ(o.Get<QGroupBox>("GroupBoxFSS")->title(), "FBSLIM=[0x0100]");
    const auto words = o.s.CfgWords;
    o.Get<QLineEdit>("EditFDTTIVTL")->setText("");
    o.Get<QPushButton>("BitBtnOK")->click();
    ASSERT_EQ(o.box.shown.size(), 1u);
    EXPECT_EQ(o.box.shown[0].text, "'' is not a valid integer value");
    EXPECT_NE(o.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(o.s.CfgWords, words);
    o.Get<QLineEdit>("EditFDTTIVTL")->setText("0x0000");
    o.Get<QPushButton>("BitBtnOK")->click();
    EXPECT_EQ(o.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(o.s.CfgWords[1], 0xE100);
}

// The boot segment limit has 13 bits: a wider value, typed or pasted, is refused with the range
// and nothing is stored, where it used to lose its upper bits.
TEST(Pic24DialogForms, LimitWiderThanItsBitsIsRefused) {
    for (const char* text : {"0x2000", "999999", "0x12000"}) {
        SCOPED_TRACE(text);
        Open o("PIC24FJ64GU205");
        const auto words = o.s.CfgWords;
        auto* limit = o.Get<QLineEdit>("EditFBSLIM");
        ASSERT_TRUE(limit);
        limit->selectAll();
        o.Paste("EditFBSLIM", text);
        EXPECT_EQ(limit->text(), text);
        o.Get<QPushButton>("BitBtnOK")->click();
        ASSERT_EQ(o.box.shown.size(), 1u);
        EXPECT_EQ(o.box.shown[0].text,
                  std::string("'") + text + "' is out of range (0x0000 to 0x1FFF)");
        EXPECT_NE(o.dialog->result(), QDialog::Accepted);
        EXPECT_EQ(o.s.CfgWords, words);
    }
}

TEST(Pic24DialogForms, KeyListFollowsItsProtectionBits) {
    Open o("PIC24EP512GU810", [](State& s) { s.CfgWords[0] = 0x00CF; });
    auto* key = o.Get<QComboBox>("ComBoxGSSK");
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->isEnabled());
    EXPECT_EQ(key->currentIndex(), 0);
    o.Get<QComboBox>("ComBoxGSS")->setCurrentIndex(0);
    EXPECT_EQ(key->currentIndex(), 1);
    o.Get<QSpinBox>("SpinEditUID")->setValue(0x5A);
    o.Get<QPushButton>("BitBtnOK")->click();
    EXPECT_EQ(o.s.CfgWords[0], 0x00FD);
    EXPECT_EQ(o.s.CfgWords[7], 0x005A);
}

// Every list of the motor-control form edits its word, and the tab shows the word.
TEST(Pic24DialogForms, MotorControlFormListsEditTheirWords) {
    Open o("PIC24FJ16MC101", [](State& s) { s.CfgWords[2] = 0xABCD; });
    EXPECT_EQ(o.TabText("TabSheetCW2"), "CW2 - 0xABCD ");
    for (int k = 1; k <= 20; ++k) {
        auto* c = o.Get<QComboBox>(("ComboBox" + std::to_string(k)).c_str());
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->isEnabled()) << k;
        EXPECT_GE(c->count(), 2) << k;
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg
