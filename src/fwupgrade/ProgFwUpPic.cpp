// Upgrade and verify runs: one packet per TimerTx tick, its reply polled by TimerRx.
#include "fwupgrade/ProgFwUpPic.h"

#include "fwupgrade/CommFwUpPic.h"
#include "fwupgrade/FTDI2xxFwUpPic.h"

namespace kalmen::fwup {

ProgressSequence::ProgressSequence(FwUgState& s, IProgressView& view,
                                   std::unique_ptr<ITimer> timerTx, std::unique_ptr<ITimer> timerRx)
    : s_(s), view_(view), timerTx_(std::move(timerTx)), timerRx_(std::move(timerRx)) {
    timerTx_->OnTimer = [this] { TimerTxTimer(); };
    timerRx_->OnTimer = [this] { TimerRxTimer(); };
}

void ProgressSequence::FormShow() {
    timerTx_->Stop();
    timerRx_->Stop();
    position_ = 1;
    view_.SetProgress(position_);
    s_.PollCount = 0;
    s_.BlockCount = static_cast<uint16_t>((s_.FwEndAddr - s_.FwStartAddr + 1023) / 1024);
    s_.BlockAddr = s_.FwStartAddr;
    if (Program()) {
        view_.SetCaption("Firmware Program Dialog");
        view_.SetLabel("Programming the Block...");
        view_.SetProgressMax(s_.BlockCount);
    } else {
        s_.ReplyMin = 14;
        view_.SetCaption("Firmware Verification Dialog");
        view_.SetLabel("Verify the Program Block...");
        view_.SetProgressMax(100);
    }
    // The unit must name itself again before anything else is sent to it.
    stage_ = Stage::Identity;
    identPolls_ = 0;
    SendIdentQuery(s_);
    timerRx_->Start(kRxInterval);
}

void ProgressSequence::TimerTxTimer() {
    timerTx_->Stop();
    if (stage_ == Stage::Pause) {
        stage_ = Stage::Transfer;
        position_ = 1;
        view_.SetProgress(position_);
        timerTx_->Start(kTxInterval);
        return;
    }
    if (stage_ != Stage::Transfer) return;
    if (Program())
        SendProgramBlock(s_, kCmdProgramBlock, s_.BlockAddr, s_.BlockCount);
    else
        SendCommand(s_, kCmdVerify, 0x67FF);
    timerRx_->Start(kRxInterval);
}

void ProgressSequence::TimerRxTimer() {
    switch (stage_) {
        case Stage::Identity: {
            bool received = false;
            const uint8_t code = CheckBootIdentity(s_, &received);
            if (!received && ++identPolls_ < kIdentPolls) return;
            timerRx_->Stop();
            if (code != kResOk) {
                StopAndClose(code);
                return;
            }
            stage_ = Stage::Pause;
            timerTx_->Start(kPauseMs);
            return;
        }
        case Stage::Transfer:
            if (Program())
                HandleBlockAck();
            else
                HandleVerifyReply();
            return;
        default:
            timerRx_->Stop();
            return;
    }
}

void ProgressSequence::HandleBlockAck() {
    bool received = false;
    s_.OpResult = ReadBlockAck(s_, &received);
    if (s_.OpResult != kResOk) {
        // A reply that says no ends the run at once; only silence is waited out.
        if (received || ++s_.PollCount >= kMaxPolls) StopAndClose(s_.OpResult);
        return;
    }
    timerRx_->Stop();
    s_.PollCount = 0;
    s_.BlockAddr = static_cast<uint16_t>(s_.BlockAddr + 0x400);
    view_.SetProgress(++position_);
    if (s_.BlockAddr < s_.FwEndAddr)
        timerTx_->Start(kTxInterval);
    else
        StopAndClose(kResOk);
}

void ProgressSequence::HandleVerifyReply() {
    s_.ReplyMin = 28;
    bool received = false;
    s_.OpResult = ReadVerifyReply(s_, s_.ReplyMin, &received);
    if (s_.OpResult != kResOk) {
        if (!received) view_.SetProgress(++s_.PollCount);
        if (received || s_.PollCount >= kMaxPolls) StopAndClose(s_.OpResult);
        return;
    }
    view_.SetProgress(100);
    const uint16_t w8 = PacketWord(s_, 8), w10 = PacketWord(s_, 10);
    const uint16_t w24 = PacketWord(s_, 24), w26 = PacketWord(s_, 26);
    const bool match = w26 == s_.ExpectedSum2 && w24 == s_.ExpectedSum1 && w8 == w26 && w10 == w24;
    StopAndClose(match ? kResOk : kResSumMismatch);
}

void ProgressSequence::StopAndClose(uint8_t code) {
    timerTx_->Stop();
    timerRx_->Stop();
    s_.OpResult = code;
    const bool wasRunning = Running();
    stage_ = Stage::Stopped;
    if (wasRunning) view_.CloseDialog();
}

}  // namespace kalmen::fwup
