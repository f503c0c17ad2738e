// The main window of the programmer application: menus, tool buttons, the chip, option and
// serial-number pages, the message memo with one gauge per device, the hexadecimal views, and
// the four serial ports with the 10 ms timer that drive the devices.
#pragma once

#include <QMainWindow>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppView.h"
#include "app/ChipPanel.h"
#include "app/ExitLog.h"
#include "app/HdlDevConnRT.h"
#include "app/HdlOpCmdRT.h"
#include "app/MainAppView.h"
#include "app/MainChanHost.h"
#include "app/forms/MainDIVoV2Bind.h"
#include "channels/KalmenCmdChk.h"
#include "channels/PortDiscovery.h"
#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/InfoMemo.h"
#include "platform/Random.h"
#include "platform/SerialPortScan.h"
#include "platform/TComm.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;

namespace kalmen {

class TGauge;
class TChipSelForm;
class TConfigSNForm;
class TLogCfgForm;
class THexGridModel;

// The message memo: read-only lines, the latest of them shown; the lines are kept beside the
// widget, numbered for the log file, which takes every one of them.
class TInfoMemo final : public QPlainTextEdit, public IInfoMemo {
    Q_OBJECT

  public:
    // Lines the window holds and shows: a shift's worth would grow without end.
    static constexpr int kShownLines = 1000;

    explicit TInfoMemo(QWidget* parent = nullptr);
    void AddLine(const std::string& line) override;
    std::vector<std::string> Lines() const override { return lines_.Lines(); }
    void Clear() override;

    const MemoLines& Store() const { return lines_; }
    // Lets go of the oldest lines beyond those shown, but of none numbered `needed` or above.
    void Trim(size_t needed) { lines_.Trim(kShownLines, needed); }

  signals:
    void LineAdded(const std::string& line);
    void Cleared();

  private:
    MemoLines lines_;
    // The view stays on the latest line until the operator scrolls away from it.
    bool following_ = true;
};

// What the window needs from outside: the dialogs, clock, random source and port scanner it
// uses, and how it makes the serial port of device n (the real port, or one wired to a
// simulated unit in tests).
struct MainServices {
    IMessageBox* msg = nullptr;
    IFileDialog* files = nullptr;
    IClock* clock = nullptr;
    IRandom* rnd = nullptr;
    IPortScanner* scanner = nullptr;
    std::function<std::unique_ptr<TComm>(int device)> makeComm;
    // The program file; its folder becomes AppPath.
    std::string programFile;
    // The command-line arguments after the program name.
    std::vector<std::string> args;
};

// The windows the program block creates beside the main window and keeps for the whole run.
struct MainForms {
    TChipSelForm* chipSel = nullptr;
    TConfigSNForm* configSN = nullptr;
    TLogCfgForm* logCfg = nullptr;
};

class TPicProgrammer : public QMainWindow {
    Q_OBJECT

  public:
    TPicProgrammer(State& s, MainServices services, QWidget* parent = nullptr);
    ~TPicProgrammer() override;

    void SetForms(const MainForms& forms) { forms_ = forms; }

    State& S() { return s_; }
    IFormControls& Controls() { return controls_; }
    // The window as the file, image and project routines see it.
    IAppView& AppView() { return *appView_; }
    AppCtx& Ctx() { return *ctx_; }
    // The window as the operation commands see it.
    OpCtx& Ops() { return *ops_; }
    ChipPanelView& Panel() { return panel_; }
    // Shows on the widgets what the routines wrote into the view state.
    void Publish();
    TInfoMemo& InfoMemo() { return *infoMemo_; }
    TGauge& Gauge(int device) { return *gauges_.at(static_cast<size_t>(device - 1)); }
    TComm& Comm(int device) { return *comms_.at(static_cast<size_t>(device - 1)); }
    KalmenChannels& Channels() { return *channels_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }
    QTimer* LogTimer() const { return logTimer_; }
    // True once the start-up has run its first Find and Connect (after the first paint).
    bool StartedUp() const { return startedUp_; }
    QComboBox* ComboBoxCOM() const { return comboBoxCOM_; }
    QTableView* HexViewer() const { return hexViewer_; }
    QTableView* EEPDataView() const { return eepDataView_; }
    QTableView* BTFlashView() const { return btFlashView_; }
    void SetStatusPanel(int index, const std::string& text);
    std::string StatusPanel(int index) const;
    // The status bar as it is with no file loaded: the checksum captions, no file name.
    void ShowNoFileStatus();

    // "> HH:mm:ss text" into the memo.
    void AddInfoLine(const std::string& text);
    // A memo line as it stands.
    void AddLine(const std::string& text) { infoMemo_->AddLine(text); }

    // Hooks other modules fill: the configuration-dialog dispatcher behind BitBtnCFG, the
    // dialogs kept for the run, the batch start run by Timer2, and the batch success test at the
    // end of every Timer1 tick.
    std::function<void()> ShowConfigDialogHook;
    // Makes the dialogs kept for the run and hands them over (SetForms), once the window has
    // painted, before the first Find and Connect.
    std::function<void()> CreateFormsHook;
    std::function<void()> BatchTimerHook;
    std::function<void()> BatchTickHook;
    std::function<void(const std::string&)> ReportBatchErrorHook;

    // Start-up, the first time the window is shown.
    void FormShow();
    // Closing: the ports, then the exit log. False when the window must stay open.
    bool FormClose();
    void SpdBtnExitClick();

    // Memo commands.
    void ClearInformation1Click();
    void CopyInformation1Click();
    void SaveInformationtoFile1Click();
    void SystemConfig1Click();
    void About1Click();

    // The 10 ms and 100 ms timers. The 10 ms timer runs while a device is busy, the 100 ms one
    // while a batch run waits for its units.
    void Timer1Timer();
    void Timer2Timer();
    // The log file follows the memo: a quarter of a second after a change, or a second after a
    // write that failed.
    void LogTimerTimer();

    // Chip panel, serial numbers and configuration.
    void DevButtonClick();
    void BitBtnCFGClick();
    void BtnSetFixSnClick();

    // Options: the controls into the option bytes, and back after a project load.
    void CollectSettings() { appView_->CollectSettings(); }
    void ApplySettingsToUI() { appView_->ApplySettingsToUI(); }

    // Gauge layout for the number of listed ports.
    void LayoutGauges(int portCount);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    class PortComboAdapter;
    class TSnEditFilter;
    class TSnGuardFilter;

    // While any device runs: the box and memo line refusing `command`, and true.
    bool RefusedWhileRunning(const std::string& command);

    void BuildMenus();
    void BuildToolButtons(QWidget* bar);
    QWidget* BuildInterfacePages();
    QWidget* BuildSettingPages();
    QWidget* BuildChipSetPage();
    QWidget* BuildOptionPage();
    QWidget* BuildSnPage();
    void BuildStatusBar();
    // The caption of a control that the editions write differently, in this window's edition:
    // the window lays out its own edition's texts from the start, so the English edition never
    // lays out (nor loads a font for) the Chinese ones.
    QString Caption(const char* name, int panel = -1) const;
    // The edition's captions once more at the first show, over what the start-up wrote since.
    void SetEditionCaptions();
    // The hexadecimal grids' header texts; each grid's view takes its model when it is first
    // shown or filled, and its column widths when it is first shown: hooking a model up and
    // measuring its font are a part of the start-up that three hidden grids need not pay.
    void SetGridHeaders();
    void AttachGrid(size_t i);
    static void SizeGridColumns(QTableView* view);
    void BindAppView();
    void BindChipPanel();
    // The end of the start-up, once the window has painted: the dialogs kept for the run, the
    // first Find and Connect, then the batch run's wait.
    void StartupSearch();
    void ClosePorts();
    void OnMemoLine();
    // Brings the log file up to date with the memo.
    void FlushLog();
    // The channels, the operation commands and Find and Connect, bound to the ports, gauges
    // and controls.
    void BindChannels();
    void PaintGauge(int n, const GaugeState& g);
    // Binds a button or menu item to `run`, which runs guarded.
    void BindControl(const char* name, std::function<void()> run);
    void ConnectAction(const char* name, void (TPicProgrammer::*handler)());
    // Binds a button or menu item to a file, image or project command.
    void ConnectAppCommand(const char* name, void (*command)(AppCtx&));
    void SyncGrids();
    // Runs a command; a file or conversion error it raises is shown in the default error box.
    void Guarded(const std::function<void()>& command);
    QAction* NewAction(QMenu* menu, const char* name, const char* caption,
                       const QKeySequence& shortcut = {});

    State& s_;
    MainServices svc_;
    MainForms forms_;
    ImageViewControls viewCtl_;
    ChipPanelView panel_;
    TBoundControls controls_;
    std::unique_ptr<MainAppView> appView_;
    std::unique_ptr<AppCtx> ctx_;
    std::unique_ptr<MainChanHost> chanHost_;
    std::unique_ptr<KalmenChannels> channels_;
    std::unique_ptr<OpCtx> ops_;
    std::unique_ptr<ConnectCtx> connect_;
    std::array<uint64_t, 3> gridRevision_{};
    bool shown_ = false;
    bool startedUp_ = false;
    bool batchTimer_ = false;  // the command line asked for the batch run
    LogKeeper log_;

    TInfoMemo* infoMemo_ = nullptr;
    std::array<TGauge*, kDeviceCount> gauges_{};
    std::array<std::unique_ptr<TComm>, kDeviceCount> comms_;
    QComboBox* comboBoxCOM_ = nullptr;
    std::unique_ptr<IPortCombo> portCombo_;
    QTableView* hexViewer_ = nullptr;
    QTableView* eepDataView_ = nullptr;
    QTableView* btFlashView_ = nullptr;
    // The three grids' views and models, in the order HexViewer, EEPDataView, BTFlashView.
    std::vector<QTableView*> gridViews_;
    std::array<THexGridModel*, 3> gridModels_{};
    QStatusBar* statusBarX_ = nullptr;
    std::array<QLabel*, 3> statusPanels_{};
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QTimer* logTimer_ = nullptr;
};

}  // namespace kalmen
