// Program block of the firmware upgrade utility.
#include <QApplication>

#include "fwupgrade/forms/AboutFwUpPic.h"
#include "fwupgrade/forms/MainFwUpPic.h"
#include "fwupgrade/forms/ProgFwUpPic.h"
#include "platform/qt/QtDialogs.h"

int main(int argc, char** argv) {
    using namespace kalmen::fwup;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KAlmen200PIC Firmware Upgrade"));
    FwUgState state;
    kalmen::QtMessageBox box;
    TFirmWareUG window(state, box);
    box.SetParent(&window);
    TAboutBox about(&window);
    TProgressForm progress(state, &window);
    window.SetForms(&about, &progress);
    window.show();
    return app.exec();
}
