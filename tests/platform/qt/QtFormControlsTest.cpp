// Finding a form's controls by name: the control the form's own search by name gives, also for
// controls made, renamed or deleted after the names were first looked up.
#include "platform/qt/QtFormControls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "QtTestApp.h"

namespace kalmen {
namespace {

QWidget* Named(QWidget* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A name used twice: findChild takes a direct child before anything deeper, and the first of
// two at the same depth.
TEST(QtFormControls, ANameUsedTwiceGivesWhatFindChildGives) {
    test::App();
    QWidget root;
    auto* box = Named(new QGroupBox(&root), "Box");
    auto* deep = Named(new QLabel(QStringLiteral("deep"), box), "Twice");
    auto* shallow = Named(new QLabel(QStringLiteral("shallow"), &root), "Twice");
    auto* inner = Named(new QGroupBox(box), "Inner");
    auto* first = Named(new QLabel(QStringLiteral("first"), inner), "Nested");
    Named(new QLabel(QStringLiteral("second"), inner), "Nested");
    QtFormControls c(&root);
    for (const char* name : {"Twice", "Nested", "Box", "Inner"})
        EXPECT_EQ(c.Find(name), root.findChild<QObject*>(QString::fromLatin1(name))) << name;
    EXPECT_EQ(c.Find("Twice"), shallow);
    EXPECT_NE(c.Find("Twice"), deep);
    EXPECT_EQ(c.Find("Nested"), first);
    EXPECT_EQ(c.Text("Twice"), "shallow");
}

TEST(QtFormControls, FollowsControlsMadeRenamedAndDeletedLater) {
    test::App();
    QWidget root;
    Named(new QCheckBox(&root), "Check");
    QtFormControls c(&root);
    c.SetChecked("Check", true);
    EXPECT_TRUE(c.Checked("Check"));

    // Made after the first lookup.
    auto* edit = static_cast<QLineEdit*>(Named(new QLineEdit(&root), "Edit"));
    c.SetText("Edit", "0x12");
    EXPECT_EQ(edit->text(), "0x12");

    // Renamed: found under its new name only.
    edit->setObjectName(QStringLiteral("EditB"));
    EXPECT_EQ(c.Find("EditB"), edit);
    EXPECT_EQ(c.Find("Edit"), nullptr);

    // Deleted: the next control of that name stands in, or none.
    auto* a = Named(new QLabel(QStringLiteral("a"), &root), "Panel");
    auto* inner = Named(new QGroupBox(&root), "Group");
    auto* b = Named(new QLabel(QStringLiteral("b"), inner), "Panel");
    EXPECT_EQ(c.Find("Panel"), a);
    delete a;
    EXPECT_EQ(c.Find("Panel"), b);
    delete b;
    EXPECT_EQ(c.Find("Panel"), nullptr);

    // The root answers to its own name.
    root.setObjectName(QStringLiteral("Form"));
    EXPECT_EQ(c.Find("Form"), &root);
}

}  // namespace
}  // namespace kalmen
