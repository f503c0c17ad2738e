// The program block: the application's title, the windows kept for the whole run, and the
// message loop. One builder serves both language editions.
#pragma once

#include <memory>

#include "app/BatchDownload.h"
#include "app/forms/ConfigLogForm.h"
#include "app/forms/ConfigSNForm.h"
#include "app/forms/MainDIVoV2.h"
#include "app/forms/MainDIVoV2Batch.h"
#include "configdlg/forms/ConfigDialog.h"
#include "core/forms/ChipSelForm.h"

namespace kalmen {

constexpr const char* kApplicationTitle = "Kalmen200PIC_X4 Flash MCU Programmer";

// The state and the four windows that live from the start of the run to its end: the main
// window, and once it has painted, the chip catalogue, the serial-number dialog and the
// log-settings dialog; the
// command-line batch download bound to the main window; and the configuration dialogs behind the
// configuration button, each made when it is opened. Every box of the run goes through one
// box that keeps an unattended batch run from waiting on an answer.
class TProgramBlock {
  public:
    TProgramBlock(Edition edition, MainServices services);
    ~TProgramBlock();
    TProgramBlock(const TProgramBlock&) = delete;
    TProgramBlock& operator=(const TProgramBlock&) = delete;

    State& S() { return *state_; }
    TPicProgrammer& MainForm() { return *main_; }
    TChipSelForm& ChipSelForm() { return *chipSel_; }
    TConfigSNForm& ConfigSNForm() { return *configSN_; }
    TLogCfgForm& LogCfgForm() { return *logCfg_; }

  private:
    std::unique_ptr<State> state_;
    std::unique_ptr<BatchMessageBox> box_;
    std::unique_ptr<TPicProgrammer> main_;
    std::unique_ptr<TChipSelForm> chipSel_;
    std::unique_ptr<TConfigSNForm> configSN_;
    std::unique_ptr<TLogCfgForm> logCfg_;
    std::unique_ptr<TBatchBinding> batch_;
    std::unique_ptr<cfgdlg::QtConfigDialogRunner> cfgRunner_;
};

// Runs the application of the given edition with the real dialogs, clock and serial ports;
// returns the exit code of the message loop.
int RunKalmenProgram(int argc, char** argv, Edition edition);

}  // namespace kalmen
