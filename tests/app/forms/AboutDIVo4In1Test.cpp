// The About box names the program, its version and the edition that runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/forms/AboutDIVo4In1.h"
#include "kit/DialogTestApp.h"

namespace kalmen {
namespace {

QString Text(const QDialog& d, const char* name) {
    const QLabel* l = d.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<missing>");
}

TEST(TAboutForm, NamesProgramVersionAndEdition) {
    for (const Edition ed : {Edition::English, Edition::Chinese}) {
        TAboutForm about(ed);
        EXPECT_EQ(about.windowTitle(), "About");
        EXPECT_EQ(Text(about, "ProductName"), "Kalmen200PIC");
        EXPECT_EQ(Text(about, "Version"), "Version 2.0");
        EXPECT_EQ(Text(about, "EditionLabel"), ed == Edition::English
                                                   ? QStringLiteral("English edition")
                                                   : QString::fromUtf8("中文版"));
        QTimer::singleShot(
            0, &about, [&] { about.findChild<QPushButton*>(QStringLiteral("OKButton"))->click(); });
        EXPECT_EQ(about.exec(), QDialog::Accepted);
    }
}

}  // namespace
}  // namespace kalmen
