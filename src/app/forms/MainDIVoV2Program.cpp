// The program block of the application.
#include "app/forms/MainDIVoV2Program.h"

#include <QApplication>
#include <cstdlib>

#include "app/forms/MainDIVoV2Driver.h"

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtSerialComm.h"

namespace kalmen {

TProgramBlock::TProgramBlock(Edition edition, MainServices services)
    : state_(std::make_unique<State>()) {
    state_->AppEdition = edition;
    box_ = std::make_unique<BatchMessageBox>(UnattendedRun(services.args), *services.msg);
    services.msg = box_.get();
    IFileDialog& files = *services.files;
    const IClock* clock = services.clock;
    main_ = std::make_unique<TPicProgrammer>(*state_, std::move(services));
    box_->SetMemo(&main_->InfoMemo(), clock);
    // The dialogs kept for the run follow the main window's first paint (the catalogue alone
    // builds more than a thousand menu items): nothing can open them before it.
    main_->CreateFormsHook = [this, files = &files] {
        chipSel_ = std::make_unique<TChipSelForm>(*state_);
        configSN_ = std::make_unique<TConfigSNForm>(*state_, *box_);
        logCfg_ = std::make_unique<TLogCfgForm>(*box_, *files);
        main_->SetForms({chipSel_.get(), configSN_.get(), logCfg_.get()});
    };
    batch_ = std::make_unique<TBatchBinding>(*main_, *box_);
    cfgRunner_ = std::make_unique<cfgdlg::QtConfigDialogRunner>(*box_, main_.get());
    main_->ShowConfigDialogHook = [this] {
        cfgdlg::ConfigDialogCtx c{*state_, *cfgRunner_, main_->Controls(), main_->InfoMemo(),
                                  main_->AppView()};
        cfgdlg::ShowConfigDialog(c);
    };
}

TProgramBlock::~TProgramBlock() {
    // The main window refers to the dialogs and the batch to the window; they go in that order.
    batch_.reset();
    main_.reset();
    logCfg_.reset();
    configSN_.reset();
    chipSel_.reset();
}

int RunKalmenProgram(int argc, char** argv, Edition edition) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));

    // An end-to-end test names a script that drives the window; its boxes and file dialogs
    // are then answered from that script instead of being shown.
    const char* script = std::getenv("KALMEN_TEST_DRIVER");
    QtMessageBox qtMsg;
    QtFileDialog qtFiles;
    ScriptedMessageBox scriptedMsg;
    ScriptedFileDialog scriptedFiles;
    SystemClock clock;
    SeededRandom rnd;
    SysfsPortScanner scanner;

    MainServices svc;
    svc.msg = script ? static_cast<IMessageBox*>(&scriptedMsg) : &qtMsg;
    svc.files = script ? static_cast<IFileDialog*>(&scriptedFiles) : &qtFiles;
    svc.clock = &clock;
    svc.rnd = &rnd;
    svc.scanner = &scanner;
    svc.makeComm = [](int) { return std::make_unique<QtSerialComm>(); };
    svc.programFile = QCoreApplication::applicationFilePath().toStdString();
    for (int i = 1; i < argc; ++i)
        svc.args.emplace_back(argv[i]);

    TProgramBlock program(edition, std::move(svc));
    qtMsg.SetParent(&program.MainForm());
    qtFiles.SetParent(&program.MainForm());
    std::unique_ptr<TWindowDriver> driver;
    if (script) {
        driver = std::make_unique<TWindowDriver>(program.MainForm(), scriptedMsg, scriptedFiles,
                                                 TWindowDriver::ReadScript(script));
        driver->Start();
    }
    program.MainForm().show();
    const int code = app.exec();
    return driver && driver->Failed() ? TWindowDriver::kFailed : code;
}

}  // namespace kalmen
