// The operation sequencer of one device: it starts an operation, takes every frame the device's
// port delivers, checks each reply, sends the next block or step, writes the step texts and ends
// the operation with success or the device's status. One class, four instances (KalmenChannels).
//
// The main window drives it:
//   - binds port n with AttachPort (received bytes, receive errors), calls OnHangup and
//     ResetForFind from its own handlers;
//   - calls KalmenChannels::Timer1Timer every 10 ms while a device is busy (from the host's
//     OperationStarted until no device is busy any more);
//   - after its guards, CollectSettings and the command's preparation, calls the Start* routine
//     of every taking-part device and writes the device's start line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "channels/ChannelHost.h"
#include "platform/EditionTexts.h"
#include "platform/TComm.h"

namespace kalmen {

class KalmenCmdChk {
  public:
    KalmenCmdChk(const ChanEnv& env, int n);
    KalmenCmdChk(const KalmenCmdChk&) = delete;
    KalmenCmdChk& operator=(const KalmenCmdChk&) = delete;

    int Number() const { return n_; }
    bool Busy() const { return Dev().ChanBusy != 0; }
    const GaugeState& Gauge() const { return gauge_.Get(); }

    // ---- the port ----
    // Makes `comm` the device's port (its ChanComm) and routes its receive data and receive
    // error events here. The hang-up event stays with the window, which calls OnHangup.
    void AttachPort(TComm* comm);
    // A received chunk: appended to ChanRxBuf, every complete frame handed to the identity or
    // reply handler, the incomplete tail kept; reloads the watchdog.
    void OnReceiveData(const uint8_t* data, size_t len);
    // A line error: the held bytes are dropped; a running operation goes on.
    void OnReceiveError();
    // The port went away: the device is no longer connected; a running operation times out.
    void OnHangup();
    // Find and Connect: receive buffer, busy and connected flags cleared, gauge disabled, empty
    // and blue.
    void ResetForFind();
    // The 10 ms tick: the gauge of a timer-driven step, the watchdog and the time-out.
    void Timer10ms();
    // The device takes no part in the operation now starting: an idle device's gauge is emptied,
    // so it does not go on showing how an earlier run ended.
    void StandAside();

    // ---- starting operations (device idle and connected; read-backs: device 1) ----
    // Each sets the state, progress and time-out, drops stale received bytes and sends the
    // first command. The caller has collected the settings and written the start line.
    void StartDownload();  // settings packet with a fresh random parameter
    void StartAutoProgram();
    void StartBlankCheck();
    void StartErase();
    void StartProgram();
    void StartVerify();
    void StartWriteConfig();
    void StartWriteEep();  // EepDataCount set by the caller
    void StartReadEep();   // EepDataCount set by the caller
    void StartReadProgram();
    // PIC32 only; false (nothing started) for the other families.
    bool StartReadBoot();
    void StartReadConfig();
    // The Reset Programmer control packet; its reply is ignored.
    void SendReset();

    // ---- the sequencer's own routines ----
    void HandleIdentReply(uint16_t frameLen);
    void HandleCmdReply(uint16_t frameLen);
    void StartChanProgress(uint16_t max);
    void EndChanOperation(uint8_t code);
    void ReportStatus(uint8_t code);
    void AddDevLog(const std::string& text);

    // True while the device's verify waits for the operator's answer to a mismatch box.
    bool AwaitingOperator() const { return awaitingOperator_; }

  private:
    // Leaves ChanTick or ChanAuto as it is.
    static constexpr int kKeep = -1;

    DeviceRecord& Dev() { return env_.s.Device(n_); }
    const DeviceRecord& Dev() const { return env_.s.Device(n_); }
    uint8_t& ChanState() { return Dev().ChanState; }
    uint16_t& BlockKB() { return Dev().ChanBlockKB; }
    std::vector<uint8_t>& Pkt() { return Dev().TxPkt; }
    const char* Ed(TextId id) const { return EditionText(id, env_.s.AppEdition); }
    uint16_t ProgramKB() const;
    uint16_t BootKB() const;

    // Receive side.
    void Append(const uint8_t* data, size_t len);
    void DispatchFrame(uint16_t frameLen);
    void ClearReceive();
    size_t ReplyDataEnd(size_t decodedLen) const;
    size_t StepNeed() const;

    // Sending: every command goes through here, so a reply can be matched to it.
    void Sent(uint8_t cmd) { sentCmd_ = cmd; }
    void SendChip(uint8_t code, uint16_t param);
    void SendProg(uint16_t block);
    void SendEep();
    void SendAuxBoot();
    void SendWriteCfg();
    void SendReadCfg();
    void SendDownload(uint16_t block);
    void SendDownloadAux(uint16_t block);
    void SendDownloadBoot(uint16_t block);
    void SendExec();
    void SendP32Start();
    void SendSettings(uint16_t param);

    // Steps.
    void Begin(uint8_t state, int tick, int autoFlag, uint16_t max);
    void StartStep(uint8_t state, int tick, uint16_t max, std::optional<TextId> text);
    // ChanBlockKB + 4 and the gauge; true while blocks remain (the caller sends the next).
    bool StepBlock();
    void OnSuccess();
    void DownloadEnd();
    void ProgramEnd();
    void ProgramFirstBlock();
    void ChipSuccessEnd();

    // Verify, blank check and read-back storage.
    void OnBlankCheckDone();
    void OnNotBlank();
    bool IsConfigBlank() const;
    void OnVerifyBlock();
    void OnVerifyEep();
    void OnVerifyAuxBlock();
    void OnReadBlock();
    void OnReadEep();
    void OnReadAuxBlock();
    void OnReadBootBlock();
    // Compares image row `imageRow` with row `replyRow` of the reply; false when the row
    // failed. A difference at block position `toleratedAt` ends the row as passed.
    bool CompareRow(uint64_t imageRow, size_t replyRow, size_t toleratedAt);
    bool AskVerifyMismatch(uint64_t offset, uint8_t image, uint8_t chip);
    size_t EepReplyIndex(size_t k) const;

    ChanEnv env_;
    int n_;
    ChanGauge gauge_;
    uint8_t sentCmd_ = 0;  // command of the last packet sent; its reply alone may advance
    bool dispatching_ = false;
    uint16_t rxPos_ = 0;  // scan position of the frame loop in ChanRxBuf
    bool awaitingOperator_ = false;
    uint32_t opSeq_ = 0;  // bumped by every start and end of an operation
};

// The four devices' sequencers.
class KalmenChannels {
  public:
    explicit KalmenChannels(const ChanEnv& env);

    KalmenCmdChk& Chan(int n) { return *chans_.at(static_cast<size_t>(n - 1)); }
    const KalmenCmdChk& Chan(int n) const { return *chans_.at(static_cast<size_t>(n - 1)); }

    // The device part of Timer1Timer, devices 1 to 4 in order (the window then runs the batch
    // success test).
    void Timer1Timer();
    // True while a device runs an operation, the only time the 10 ms ticks have work to do
    // (each starting operation tells the host).
    bool AnyBusy() const;

  private:
    std::array<std::unique_ptr<KalmenCmdChk>, kDeviceCount> chans_;
};

}  // namespace kalmen
