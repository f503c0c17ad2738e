// Drives the main window from a script, so end-to-end tests can run the real program offscreen:
// it presses buttons and menu items by name, answers file dialogs and boxes from the script,
// and waits for memo lines. The program uses it only when KALMEN_TEST_DRIVER names a script.
#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DefDIVo4In1.h"
#include "platform/Dialogs.h"

namespace kalmen {

class TPicProgrammer;

// Watches a window from its first paint until it has started up and answers input, as an
// operator feels it: from the first paint on, inputs are posted one after another, each as soon
// as the one before it was answered; the first answered once `startedUp` holds marks the window
// ready. Times are the steady clock's microseconds, 0 until seen. The script driver watches the
// main window with it, and the start-up benchmark its anchor windows.
class TStartupWatch final : public QObject {
    Q_OBJECT

  public:
    // Without `startedUp` the window is ready at its first answer after the paint; without
    // `probe` only the paint is watched.
    TStartupWatch(QWidget& window, std::function<bool()> startedUp, bool probe);

    // When the event that painted the window the first time was done (the window and every
    // control on it painted).
    long long PaintedUs() const { return paintedUs_; }
    long long ReadyUs() const { return readyUs_; }
    // The longest an input waited for its answer since the first paint.
    long long StallUs() const { return stallUs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void PostProbe();

    QWidget& window_;
    std::function<bool()> startedUp_;
    bool probe_;
    bool paintSeen_ = false;
    long long paintedUs_ = 0;
    long long probePostedUs_ = 0;
    long long stallUs_ = 0;
    long long readyUs_ = 0;
};

// One command per line:
//   trigger NAME        click the button or trigger the menu item NAME (in any window)
//   pick NAME INDEX     choose item INDEX of the combo box or radio group NAME (in any window)
//   spin NAME VALUE     set the spin box NAME to VALUE
//   edit NAME TEXT      set the text of the edit NAME
//   file PATH           the next file dialog chooses PATH
//   answer BUTTON       the next box is answered with BUTTON (Ok, Cancel, Yes, No, Abort, ...)
//   wait N TEXT         wait until N memo lines contain TEXT (lines written since the memo was
//                       last cleared, also those the memo window no longer holds)
//   gauge N TEXT        wait until gauge N shows TEXT: the colour its bar is painted in (red,
//                       blue, or grey for any other) and its percentage, as "red 100%"
//   pause MS            let the program run on for MS milliseconds (the driver sleeps meanwhile)
//   painted             wait until the main window has painted; write "painted: US" to
//                       standard error, US the steady clock's microseconds when its first paint
//                       (the window and every control on it) was done
//   ready               wait until the window has started up (the dialogs kept for the run
//                       made, the first search's ports open) and answers input; write
//                       "ready: US", US when an input that waited for the start-up was
//                       answered, and "stall: US", the longest that an input waited for an
//                       answer since the first paint (inputs are posted one after another from
//                       the first paint on, in a script that holds this command)
//   mark TEXT           write "mark: TEXT" to standard error at once (for a watching process)
//   show NAME           write "show: NAME = TEXT" to standard error at once: what the control
//                       NAME (in any window) shows, a box's text or a label's caption, with
//                       " (hidden)" after it when it or a panel around it is hidden (a tab
//                       page merely not in front does not count)
//   hide                hide the main window; the program runs on until `close`
//   close               close the main window
//   end                 wait until the program ends by itself (an unattended batch run)
// Blank lines and lines starting with '#' are skipped. The program ends with exit code 3, the
// reason and the memo on standard error, as soon as the run has failed while script lines are
// left: a device's operation ended with a failure line (a status, a verify failure, a time-out)
// that no wait of the script names, or its gauge turned red where no `gauge N red` line of the
// script expects it; or a wait is not met within the time limit, or is still not met once the
// program has had nothing going on (the window up, no device busy, no memo line, no box) for the
// idle limit, so that nothing can bring it any more (a batch run's wait for units that never
// answer included).
class TWindowDriver final : public QObject {
    Q_OBJECT

  public:
    static constexpr int kFailed = 3;

    TWindowDriver(TPicProgrammer& main, ScriptedMessageBox& msg, ScriptedFileDialog& files,
                  std::vector<std::string> script,
                  std::chrono::seconds patience = std::chrono::seconds(120),
                  std::chrono::milliseconds idleLimit = std::chrono::seconds(5));

    void Start();
    bool Failed() const { return failed_; }
    // Every line of the script has run.
    bool Finished() const { return next_ >= script_.size(); }
    // Why the run failed; empty while it has not.
    const std::string& Reason() const { return reason_; }

    // The script lines of a file; empty when it cannot be read.
    static std::vector<std::string> ReadScript(const std::string& path);

  private:
    // A script line: its command, the rest after it, and the line itself.
    struct Line {
        std::string cmd, rest, text;
    };
    // What running a line did.
    enum class Ran {
        Next,    // done: the next line follows at once
        NotYet,  // its condition is not met: the line runs again at the next step
        Pressed  // a button or menu item is pressed: the next line waits for the next step
    };
    using Handler = Ran (TWindowDriver::*)(const Line& line);
    // The handler of every command, by its name.
    static const std::map<std::string, Handler, std::less<>>& Commands();

    void Step();
    // The memo line counts of every text the script waits for.
    void CountLine(const std::string& line);
    // A memo line as it is written: counted, and a failure line the script does not wait for
    // fails the run.
    void OnMemoLine(const std::string& line);
    // Whether the lines still to run wait for a text of `line`, or expect the gauge of the
    // device it speaks of to turn red.
    bool Expects(const std::string& line) const;
    // Whether a line still to run expects gauge n red.
    bool ExpectsRed(int n) const;
    // A gauge that turned red without a failure line the script waits for fails the run.
    void WatchGauges();
    // The window is up and no device is busy: only the operator could bring more.
    bool NothingGoingOn() const;
    // What is left of a pause the script is in, in milliseconds; 0 outside a pause.
    long PauseLeftMs() const;
    Ran Run(const std::string& text);
    Ran Trigger(const Line& line);
    // pick, spin or edit.
    Ran Change(const Line& line);
    Ran File(const Line& line);
    Ran Answer(const Line& line);
    Ran Wait(const Line& line);
    Ran Painted(const Line& line);
    Ran Ready(const Line& line);
    Ran GaugeShows(const Line& line);
    Ran Mark(const Line& line);
    Ran Show(const Line& line);
    Ran Hide(const Line& line);
    Ran Pause(const Line& line);
    Ran Close(const Line& line);
    Ran End(const Line& line);
    // pick, spin or edit on the control `name`; false when there is no such control or value.
    bool SetControl(const std::string& cmd, const std::string& name, const std::string& value);
    // A condition not met yet, and the run fails once the patience is over.
    Ran NotYet(const std::string& what);
    void Fail(const std::string& why);

    TPicProgrammer& main_;
    ScriptedMessageBox& msg_;
    ScriptedFileDialog& files_;
    std::vector<std::string> script_;
    size_t next_ = 0;
    size_t boxesReported_ = 0;
    std::chrono::seconds patience_;
    std::chrono::milliseconds idleLimit_;
    std::chrono::steady_clock::time_point waitingSince_{};
    // The last sign of the program doing something: a memo line, a box, a busy device.
    std::chrono::steady_clock::time_point lastActivity_{};
    bool waiting_ = false;
    bool failed_ = false;
    std::string reason_;
    bool stepping_ = false;
    // Matching memo lines per waited-for text, since the memo was last cleared.
    std::map<std::string, size_t> counts_;
    // The main window's first paint, and with a `ready` command in the script its answers.
    std::unique_ptr<TStartupWatch> watch_;
    // The lines a device's failed operation writes, in the program's edition.
    std::vector<std::string> failureTexts_;
    // Why the run failed, found where failing at once is not safe; Step ends the run.
    std::optional<std::string> failure_;
    // Per device: its gauge was red at the last look, and a failure line of it that the script
    // waits for came since its gauge was last not red.
    std::array<bool, kDeviceCount> red_{};
    std::array<bool, kDeviceCount> expectedFailure_{};
    QTimer timer_;
};

}  // namespace kalmen
