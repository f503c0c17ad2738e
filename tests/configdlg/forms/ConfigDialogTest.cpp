// The Qt dialog that shows any table, offscreen: controls found by their names, a change made as
// the operator makes it reaching the words, loading that fires no handler, OK refused with a box,
// the hexadecimal key filter, pasted texts, and the window title.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "OpenDialog.h"

namespace kalmen::cfgdlg {
namespace {

TEST(ConfigDialog, FiveWordDialogShowsAndEditsByName) {
    Open o("PIC16F18076", [](State& s) { s.CfgWords.fill(0x3FFF); });
    EXPECT_EQ(o.dialog->objectName(), "Cfg16F180XForm");
    EXPECT_EQ(o.dialog->windowTitle(), "PIC16F18076-Configuration Words Setup");
    auto* wdte = o.Get<QComboBox>("ComBoxWDTEN");
    ASSERT_TRUE(wdte);
    EXPECT_EQ(wdte->count(), 4);
    EXPECT_EQ(wdte->currentIndex(), 3);
    EXPECT_EQ(wdte->itemText(0), "00 = WDT disabled, SEN bit of WDTCON is ignored");
    EXPECT_EQ(o.Get<QGroupBox>("GroupBoxCFG2")->title(), " CONFIG2 = 0x3FFF ");
    wdte->setCurrentIndex(0);  // as a choice from the list
    EXPECT_EQ(o.Get<QGroupBox>("GroupBoxCFG2")->title(), " CONFIG2 = 0x3FE7 ");
    EXPECT_EQ(o.s.CfgWords[1], 0x3FFF);
    o.Get<QPushButton>("BitBtnOK")->click();
    EXPECT_EQ(o.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(o.s.CfgWords[1], 0x3FE7);
}

TEST(ConfigDialog, CancelStoresNothing) {
    Open o("PIC18F4523", [](State& s) { s.CfgWords[0] = 0xCF3F; });
    o.Get<QComboBox>("ComBoxFOSC")->setCurrentIndex(2);
    o.Get<QPushButton>("BitBtnCancel")->click();
    EXPECT_EQ(o.dialog->result(), QDialog::Rejected);
    EXPECT_EQ(o.s.CfgWords[0], 0xCF3F);
}

// Setting the controls from the words runs no handler: a dialog that writes with every choice
// would otherwise change the word just by being shown.
TEST(ConfigDialog, LoadingFiresNoHandler) {
    Open o("MCP19118", [](State& s) { s.CfgWords[0] = 0xFFFF; });
    EXPECT_EQ(o.s.CfgWords[0], 0xFFFF);
    EXPECT_EQ(o.Get<QLineEdit>("EditCurCfg1")->text(), "0xFFFF");
    EXPECT_EQ(o.Get<QLabel>("LabelCfg1")->text(), "Configuration Word:  ");
    o.Get<QComboBox>("ComBoxWDT")->setCurrentIndex(0);
    EXPECT_EQ(o.s.CfgWords[0], 0x3FF7);  // written at once
    EXPECT_EQ(o.Get<QLineEdit>("EditCurCfg1")->text(), "0x3FF7");
}

TEST(ConfigDialog, RefusedOkShowsTheErrorAndStaysOpen) {
    Open o("PIC32MX110F016B");
    const auto area = o.s.CfgArea;
    auto* user = o.Get<QLineEdit>("EditUSERID");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->text(), "0xFFFF");
    user->setText("$12345");
    o.Get<QPushButton>("BitBtn2")->click();
    ASSERT_EQ(o.box.shown.size(), 1u);
    EXPECT_EQ(o.box.shown[0].text, "'$12345' is out of range (0x0000 to 0xFFFF)");
    EXPECT_EQ(o.box.shown[0].type, MsgType::Error);
    EXPECT_NE(o.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(o.s.CfgArea, area);
    user->setText("0x1234");
    o.Get<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(o.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(CfgRead(o.s, CfgAreaWord32((o.s.CfgBaseAddr) & 0xFF)), 0xFFFF1234u);
}

TEST(ConfigDialog, HexEditsTakeOnlyHexadecimalKeysUpToTheirLength) {
    Open o("PIC32MX110F016B");
    auto* user = o.Get<QLineEdit>("EditUSERID");
    ASSERT_TRUE(user);
    user->clear();
    for (const char16_t k : u"0xG$ 1aF-z")
        if (k) o.Type("EditUSERID", k);
    EXPECT_EQ(user->text(), "0x1aF");
    // Six characters: the seventh key is refused, unless it replaces a selected one.
    o.Type("EditUSERID", u'0');
    o.Type("EditUSERID", u'1');
    EXPECT_EQ(user->text(), "0x1aF0");
    user->setSelection(5, 1);
    o.Type("EditUSERID", u'2');
    EXPECT_EQ(user->text(), "0x1aF2");
}

// A pasted text longer than the edit is kept whole: OK refuses the value it stands for, where
// cutting it to the edit's length would have stored another one.
TEST(ConfigDialog, APastedTextIsKeptWholeAndRefusedWhole) {
    struct Case {
        const char* pasted;
        const char* shown;
    };
    const Case cases[] = {
        {"0x10000", "'0x10000' is out of range (0x0000 to 0xFFFF)"},
        {"0x0001234", "'0x0001234' is longer than 6 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        Open o("PIC32MX110F016B");
        const auto area = o.s.CfgArea;
        auto* user = o.Get<QLineEdit>("EditUSERID");
        ASSERT_TRUE(user);
        user->selectAll();
        o.Paste("EditUSERID", c.pasted);
        EXPECT_EQ(user->text(), c.pasted);
        o.Get<QPushButton>("BitBtn2")->click();
        ASSERT_EQ(o.box.shown.size(), 1u);
        EXPECT_EQ(o.box.shown[0].text, c.shown);
        EXPECT_NE(o.dialog->result(), QDialog::Accepted);
        EXPECT_EQ(o.s.CfgArea, area);
    }
}

// A caption that does not name the chip gets the chip's name beside it in the title; one that is
// only a form's resource name gives way to words.
TEST(ConfigDialog, TitleNamesTheChipWhereTheCaptionDoesNot) {
    const std::pair<const char*, const char*> cases[] = {
        {"PIC16F505", "Configuration Setting for PIC16F505"},
        {"PIC16F57", "Configuration Word - PIC16F57"},
        {"PIC12F1840", "Configuration Setting for PIC12F1840"},
        {"PIC16F1574", "Configuration Setting for PIC16F1574"},
        {"dsPIC33EV32GM0xx", "Configuration Byte for dsPIC33EVxx - dsPIC33EV32GM0xx"},
        {"dsPIC33EP512MU810", "Configuration Byte for dsPIC33Exx/PIC24Exxx - dsPIC33EP512MU810"},
        {"PIC18F4523", "Configuration for PIC18F4523"},
    };
    for (const auto& [part, title] : cases) {
        Open o(part);
        EXPECT_EQ(o.dialog->windowTitle(), title);
    }
}

TEST(ConfigDialog, TheProtectionListDrivesItsSizeBox) {
    Open o("PIC32MX110F016B");
    auto* spin = o.Get<QSpinBox>("SpinEditPWP");
    ASSERT_TRUE(spin);
    EXPECT_FALSE(spin->isEnabled());
    o.Get<QComboBox>("ComBoxPWP")->setCurrentIndex(1);
    EXPECT_TRUE(spin->isEnabled());
    EXPECT_EQ(spin->maximum(), o.s.MainFlashKB - 1);
    spin->setValue(4);
    EXPECT_EQ(o.Get<QGroupBox>("GroupCF0")->title(), "DEVCFG0 : 0x7FFFEFFF");
}

// Tabs inside a group box: a page control of its own, opening on the tab marked for it.
constexpr Item kTwo[] = {{0, "0 = off"}, {1, "1 = on"}};
constexpr Word kWords[] = {WordAt(CfgWord(0), "W")};
constexpr Group kGroups[] = {{"GroupBoxOuter", "Outer"}, {"", "", 0}, {"", "", 1}};
constexpr Tab kTabs[] = {{"tsA", "A", nullptr, "pgc1", 0}, {"tsB", "B", nullptr, "pgc1", 0, true}};
constexpr Field kFields[] = {Combo("ComboBoxA", 0, 0, 1, kTwo).In(1),
                             Combo("ComboBoxB", 0, 1, 1, kTwo).In(2)};
constexpr DialogTable kNested{.formClass = "TNested",
                              .objectName = "Nested",
                              .words = kWords,
                              .fields = kFields,
                              .groups = kGroups,
                              .tabs = kTabs};

TEST(ConfigDialog, TabsInsideAGroupBox) {
    Open o(kNested, [](State& s) { s.CfgWords[0] = 0x0002; });
    QDialog& d = *o.dialog;
    auto* pgc = d.findChild<QTabWidget*>("pgc1");
    ASSERT_TRUE(pgc);
    EXPECT_EQ(pgc->parentWidget()->objectName(), "GroupBoxOuter");
    EXPECT_EQ(pgc->count(), 2);
    EXPECT_EQ(pgc->currentIndex(), 1);
    auto* b = d.findChild<QComboBox*>("ComboBoxB");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->currentIndex(), 1);
    EXPECT_TRUE(pgc->widget(1)->isAncestorOf(b));
}

// A list whose loaded value is none of its items shows that value as an item of its own; picking
// another item and then that one puts the loaded bits back.
constexpr Item kThree[] = {{0, "00 = a"}, {1, "01 = b"}, {2, "10 = c"}};
constexpr Field kThreeOfFour[] = {Combo("ComBoxTwoBits", 0, 4, 2, kThree).In(0).Label("AB:")};
constexpr Group kOneBox[] = {{"GroupBoxA", "A"}};
constexpr DialogTable kUnlisted{.formClass = "TUnlisted",
                                .objectName = "Unlisted",
                                .caption = "Configuration Word",
                                .words = kWords,
                                .fields = kThreeOfFour,
                                .groups = kOneBox};

TEST(ConfigDialog, AnUnlistedValueShowsAsItStandsAndCanBeChosenAgain) {
    Open o(kUnlisted, [](State& s) { s.CfgWords[0] = 0x0035; });
    auto* list = o.Get<QComboBox>("ComBoxTwoBits");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(list->currentText(), "0x3: not a listed code, kept as loaded");
    list->setCurrentIndex(1);
    EXPECT_EQ(o.model->WorkWord(0), 0x0015u);
    list->setCurrentIndex(3);
    EXPECT_EQ(o.model->WorkWord(0), 0x0035u);
    EXPECT_FALSE(o.model->Pick("ComBoxTwoBits", 4));
    o.Get<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(o.s.CfgWords[0], 0x0035);

    // A listed value offers no such item.
    Open listed(kUnlisted, [](State& s) { s.CfgWords[0] = 0x0025; });
    EXPECT_EQ(listed.Get<QComboBox>("ComBoxTwoBits")->count(), 3);
    EXPECT_FALSE(listed.model->Pick("ComBoxTwoBits", 3));
}

// An item written with a don't-care bit ("1x : ...", as the clock-switch lists are) covers the
// code it stands for: the kept code shows that item's meaning, and its own bits stay.
constexpr Item kCareless[] = {{0, "00 : a"}, {1, "01 : b"}, {2, "1x : c"}};
constexpr Field kCarelessField[] = {Combo("ComBoxTwoBits", 0, 4, 2, kCareless).In(0).Label("AB:")};
constexpr DialogTable kCovered{.formClass = "TCovered",
                               .objectName = "Covered",
                               .caption = "Configuration Word",
                               .words = kWords,
                               .fields = kCarelessField,
                               .groups = kOneBox};

TEST(ConfigDialog, AKeptCodeAnItemCoversShowsThatItemsMeaning) {
    Open o(kCovered, [](State& s) { s.CfgWords[0] = 0x0035; });
    auto* list = o.Get<QComboBox>("ComBoxTwoBits");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentText(), "1x : c (0x3 kept as loaded)");
    o.Get<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(o.s.CfgWords[0], 0x0035);
}

// What counts as a protection setting (kept in sight when the form scrolls): code, write,
// table-read, boot-segment and data-memory protection, not what merely mentions protection.
TEST(ConfigDialog, ProtectionSettingsAreKnownByTheirTexts) {
    struct Case {
        const char* part;
        const char* control;
        bool protection;
    };
    const Case cases[] = {
        {"PIC18F87K22", "ComBoxCP0", true},      {"PIC18F87K22", "ComBoxCPD", true},
        {"PIC18F87K22", "ComBoxWRTB", true},     {"PIC18F87K22", "ComBoxEBTR7", true},
        {"PIC18F87K22", "ComBoxBBSIZ", false},   {"PIC18F87K22", "ComBoxWDTPS", false},
        {"dsPIC33EP16GS202", "ComBoxBSS", true}, {"dsPIC33EP16GS202", "ComBoxBTMOD", false},
        {"PIC32MX110F016B", "ComBoxBWP", true},  {"PIC24FJ32GU202", "ComBoxDNVPEN", false},
        {"PIC24F08KA101", "ComBoxBORV", false},  {"PIC16F877", "ComBox87xCPx8K", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.control);
        Open o(c.part);
        ASSERT_TRUE(o.model->HasControl(c.control));
        EXPECT_EQ(IsProtection(*o.model->Control(c.control).field), c.protection);
    }
}

// The lists measure their items without building the views they open: a dialog of the largest
// table has no list view until a list is opened.
TEST(ConfigDialog, ListsBuildTheirPopupsOnlyWhenOpened) {
    Open o("PIC18F87K22");
    o.dialog->show();
    QApplication::processEvents();
    EXPECT_TRUE(o.dialog->findChildren<QAbstractItemView*>().isEmpty());
    auto* list = o.Get<QComboBox>("ComBoxFOSC");
    ASSERT_TRUE(list);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    EXPECT_GT(list->sizeHint().width(), widest);
}

}  // namespace
}  // namespace kalmen::cfgdlg
