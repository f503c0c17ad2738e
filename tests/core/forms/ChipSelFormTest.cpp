// The catalogue dialog offscreen: its menu tree, choosing a part, and closing without a choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTimer>

#include "core/ChipCatalog.h"
#include "core/forms/ChipSelForm.h"
#include "kit/DialogTestApp.h"

namespace kalmen {
namespace {

class ChipSelFormTest : public ::testing::Test {
  protected:
    QAction* Item(const char* objectName) {
        auto* a = form.findChild<QAction*>(QString::fromLatin1(objectName));
        EXPECT_NE(a, nullptr) << objectName;
        return a;
    }

    // Shows the form modally and runs `whileOpen` inside its modal loop.
    int Exec(std::function<void()> whileOpen) {
        QTimer::singleShot(0, &form, std::move(whileOpen));
        return form.exec();
    }

    State s;
    TChipSelForm form{s};
};

TEST_F(ChipSelFormTest, MenuTreeIsBuiltFromTheCatalogue) {
    // The top menu's items as the catalogue lists them.
    QMenu* top = form.PopupMenuPIC();
    const auto items = catalog::TopMenu();
    ASSERT_EQ(top->actions().size(), static_cast<qsizetype>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        const QAction* a = top->actions()[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->isSeparator(), items[i].kind == catalog::TopKind::Separator) << i;
        if (items[i].caption) {
            EXPECT_EQ(a->text(), items[i].caption) << i;
        }
    }

    // Every part entry is one action with its caption and a name of its own.
    QSet<QString> names;
    int parts = 0;
    for (QAction* a : form.findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || a->objectName().isEmpty()) continue;
        ++parts;
        names.insert(a->objectName());
        // The action selects the entry it shows.
        const auto index = a->data().toULongLong();
        ASSERT_LT(index, catalog::EntryCount());
        EXPECT_EQ(a->text(), catalog::EntryAt(index).entry->name);
    }
    EXPECT_EQ(parts, static_cast<int>(catalog::EntryCount()));
    EXPECT_EQ(names.size(), static_cast<qsizetype>(catalog::EntryCount()));

    EXPECT_EQ(Item("PIC16F19331")->text(), "PIC16F1933");
    EXPECT_EQ(Item("PIC16LF188551")->text(), "PIC16(L)F18855");
    EXPECT_EQ(Item("dsPIC33EP512GM7101")->text(), "dsPIC33EP512GM710");
    EXPECT_EQ(Item("PIC16F785ICD1")->text(), "PIC16F785-ICD");
    // The same caption twice gets the next number.
    EXPECT_EQ(Item("PIC32MM0032GPL0282")->text(), "PIC32MM0032GPL028");
    EXPECT_NE(form.findChild<QMenu*>("PIC18F6xJxx1"), nullptr);
    EXPECT_NE(form.findChild<QMenu*>("PIC18F8xJxx1"), nullptr);
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "Please click to select the chip!");
}

TEST_F(ChipSelFormTest, ChoosingAPartWritesTheDescriptorAndAccepts) {
    form.SetPopupPos(300, 200);
    s.ChipOptions = 1;
    bool menuShown = false;
    QPoint formPos;
    const int result = Exec([&] {
        menuShown = form.PopupMenuPIC()->isVisible();
        formPos = form.pos();
        Item("PIC12F6291")->trigger();
    });
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(formPos, QPoint(305, 210));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(form.Chosen());
    EXPECT_EQ(s.ChipName, "PIC12F629");
    EXPECT_EQ(s.ChipFamily, 0);
    EXPECT_EQ(s.ChipType, 16);
    EXPECT_EQ(s.CalWordMode, 1);
    EXPECT_EQ(s.LatchSize, 1);
    EXPECT_EQ(s.ChipID, 0x07C);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ChipSelFormTest, ClosingWithoutAChoiceKeepsThePreviousChip) {
    Exec([&] { Item("PIC12F6751")->trigger(); });
    s.ChipOptions3 = 0x40;
    s.FamilyClass = 0x20;
    const ChipDescriptor before = SaveChipDescriptor(s);

    bool cleared = false;
    const int result = Exec([&] {
        cleared = s.CalWordMode == 0 && s.ChipOptions3 == 0;
        // Opening a J submenu changes the J fields; the cancel puts them back too.
        emit form.findChild<QMenu*>("PIC18F8xJxx1")->aboutToShow();
        form.PopupMenuPIC()->hide();
        form.close();
    });
    EXPECT_TRUE(cleared);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(form.Chosen());
    EXPECT_EQ(s.ChipName, "PIC12F675");
    EXPECT_EQ(s.CalWordMode, 1);
    EXPECT_EQ(s.ChipOptions3, 0x40);
    EXPECT_EQ(s.FamilyClass, 0x20);
    EXPECT_EQ(s.JPartFlags, before.JPartFlags);
}

TEST_F(ChipSelFormTest, RejectOutsideAShowingChangesNothing) {
    Exec([&] { Item("PIC12F6291")->trigger(); });
    form.reject();
    EXPECT_EQ(s.ChipName, "PIC12F629");
    EXPECT_EQ(s.CalWordMode, 1);
}

TEST_F(ChipSelFormTest, LabelClickReopensTheMenu) {
    form.SetPopupPos(40, 50);
    bool reopened = false;
    Exec([&] {
        form.PopupMenuPIC()->hide();
        form.move(0, 0);
        form.FormClick();
        reopened = form.PopupMenuPIC()->isVisible() && form.pos() == QPoint(45, 60);
        form.reject();
    });
    EXPECT_TRUE(reopened);
}

TEST_F(ChipSelFormTest, EightSeriesSubmenuThenEntry) {
    const int result = Exec([&] {
        emit form.findChild<QMenu*>("PIC18F8xJxx1")->aboutToShow();
        Item("PIC18F83J111")->trigger();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(s.ChipName, "PIC18F83J11");
    EXPECT_EQ(s.JPartFlags, 8);
    EXPECT_EQ(s.JSeries, 0);
    EXPECT_EQ(s.ChipFamily, 0x8A);
}

}  // namespace
}  // namespace kalmen
