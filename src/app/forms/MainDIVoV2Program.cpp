// The program block of the application.
#include "app/forms/MainDIVoV2Program.h"

#include <QApplication>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtSerialComm.h"

namespace kalmen {

TProgramBlock::TProgramBlock(Edition edition, MainServices services)
    : state_(std::make_unique<State>()) {
    state_->AppEdition = edition;
    main_ = std::make_unique<TPicProgrammer>(*state_, std::move(services));
    chipSel_ = std::make_unique<TChipSelForm>(*state_);
    MainForms forms;
    forms.chipSel = chipSel_.get();
    main_->SetForms(forms);
}

TProgramBlock::~TProgramBlock() {
    // The dialogs may refer to the main window; they go first.
    chipSel_.reset();
    main_.reset();
}

int RunKalmenProgram(int argc, char** argv, Edition edition) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));

    QtMessageBox msg;
    QtFileDialog files;
    SystemClock clock;
    SeededRandom rnd;
    SysfsPortScanner scanner;

    MainServices svc;
    svc.msg = &msg;
    svc.files = &files;
    svc.clock = &clock;
    svc.rnd = &rnd;
    svc.scanner = &scanner;
    svc.makeComm = [](int) { return std::make_unique<QtSerialComm>(); };
    svc.programFile = QCoreApplication::applicationFilePath().toStdString();
    for (int i = 1; i < argc; ++i)
        svc.args.emplace_back(argv[i]);

    TProgramBlock program(edition, std::move(svc));
    msg.SetParent(&program.MainForm());
    files.SetParent(&program.MainForm());
    program.MainForm().show();
    return app.exec();
}

}  // namespace kalmen
