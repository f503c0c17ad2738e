// The progress dialog's sequence: identity check, then the 18 program blocks or the verify
// command, each answered before the next step, driven by its two timers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fwupgrade/DefinFwUgPic.h"
#include "fwupgrade/FwTimer.h"

namespace kalmen::fwup {

// What the sequence shows in its dialog.
class IProgressView {
  public:
    virtual ~IProgressView() = default;
    virtual void SetCaption(const std::string& text) = 0;
    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgress(int position) = 0;
    // The sequence has stopped: the modal dialog closes.
    virtual void CloseDialog() = 0;
};

constexpr uint32_t kTxInterval = 40;
constexpr uint32_t kRxInterval = 20;
constexpr uint32_t kPauseMs = 200;
constexpr int kMaxPolls = 100;
// Polls for the identity reply at the start of a run: as long as the pause that follows it.
constexpr int kIdentPolls = kPauseMs / kRxInterval;

class ProgressSequence {
  public:
    ProgressSequence(FwUgState& s, IProgressView& view, std::unique_ptr<ITimer> timerTx,
                     std::unique_ptr<ITimer> timerRx);

    // The dialog is shown: set up the run for s.OpKind and ask for the unit's identity.
    void FormShow();
    void TimerTxTimer();
    void TimerRxTimer();
    // Both timers off, the result into OpResult, the dialog closes.
    void StopAndClose(uint8_t code);
    bool Running() const { return stage_ != Stage::Stopped; }

  private:
    enum class Stage { Stopped, Identity, Pause, Transfer };
    void HandleBlockAck();
    void HandleVerifyReply();
    bool Program() const { return s_.OpKind == kOpProgram; }

    FwUgState& s_;
    IProgressView& view_;
    std::unique_ptr<ITimer> timerTx_;
    std::unique_ptr<ITimer> timerRx_;
    Stage stage_ = Stage::Stopped;
    int identPolls_ = 0;
    int position_ = 0;
};

}  // namespace kalmen::fwup
