// Program block of the firmware upgrade utility.
#include <QApplication>

#include "fwupgrade/forms/AboutFwUpPic.h"
#include "fwupgrade/forms/MainFwUpPic.h"
#include "fwupgrade/forms/ProgFwUpPic.h"
#include "fwupgrade/forms/QtMessageBox.h"

int main(int argc, char** argv) {
    using namespace kalmen::fwup;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KAlmen200PIC Firmware Upgrade"));
    FwUgState state;
    QtMessageBox box(nullptr);
    TFirmWareUG window(state, box);
    TAboutBox about(&window);
    TProgressForm progress(state, &window);
    window.SetForms(&about, &progress);
    window.show();
    return app.exec();
}
