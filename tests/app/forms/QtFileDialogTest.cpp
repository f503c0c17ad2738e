// The Qt file dialogs offscreen: an open dialog shows the filter it was asked to open on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "app/AppFileIO.h"
#include "kit/DialogTestApp.h"
#include "platform/qt/QtDialogs.h"

namespace kalmen {
namespace {

TEST(QtFileDialogTest, OpensOnTheChosenFilter) {
    const std::string filter = DialogFilter(
        "All Files (*.*)|*.*|All Binary Files (*.Bin)|*.Bin|All Intel Hex Files (*.Hex)|*.Hex");
    QtFileDialog files;
    for (const auto& [index, shown] :
         {std::pair{2, "All Intel Hex Files (*.Hex)"}, std::pair{0, "All Files (*)"}}) {
        QString selected;
        QTimer::singleShot(0, [&selected] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            selected = d->selectedNameFilter();
            d->reject();
        });
        EXPECT_FALSE(files.OpenFile("Open", filter, {}, index));
        EXPECT_EQ(selected.toStdString(), shown);
    }
}

}  // namespace
}  // namespace kalmen
