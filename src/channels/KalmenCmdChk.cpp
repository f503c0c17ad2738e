// Operation sequencer of a device: receive path, reply dispatch, operation starts and step
// transitions, progress and time-out, status texts.
#include "channels/KalmenCmdChk.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "channels/ChanTexts.h"
#include "channels/CommDivo.h"
#include "channels/HdlDpRdCfgRT.h"
#include "channels/HdlRxInfoPkt.h"
#include "channels/KalmenComm.h"
#include "channels/ParsRxPktRT.h"
#include "channels/SettingsBlock.h"
#include "channels/link/SlipLink.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

constexpr uint16_t kReloadTicks = 1000;  // every received chunk
constexpr uint16_t kArmTicksChan1 = 1000;
constexpr uint16_t kArmTicksOther = 500;
constexpr uint16_t kLargeChipK = 128;

constexpr uint8_t kStatusAck = 6;
constexpr uint8_t kStatusNotBlank = 21;
constexpr uint16_t kDownloadParamRange = 65535;  // parameter 0 .. 65,534

// Families 0xE0-0xEF keep an auxiliary flash where the others keep EEP data.
bool HasAuxFlash(const State& s) {
    return IsPic24E(s.ChipFamily);
}

// States in which a successful reply moves the operation on.
bool HasTransition(uint8_t state) {
    switch (state) {
        case op::Download:
        case op::DownloadExec:
        case op::DownloadMain:
        case op::DownloadBoot:
        case op::Erase:
        case op::BlankCheck:
        case op::Program:
        case op::WriteEep:
        case op::WriteBoot:
        case op::Verify:
        case op::VerifyEep:
        case op::VerifyAux:
        case op::WriteConfig:
        case op::ReadProgram:
        case op::ReadEep:
        case op::ReadBoot:
        case op::ReadConfig:
            return true;
        default:
            return false;
    }
}

}  // namespace

KalmenCmdChk::KalmenCmdChk(const ChanEnv& env, int n) : env_(env), n_(n), gauge_(env.host, n) {}

uint16_t KalmenCmdChk::ProgramKB() const {
    return static_cast<uint16_t>(env_.s.MainFlashKB + env_.s.FlashSize256);
}

// Boot-flash blocks in KB: every byte of the boot flash, and no block beyond it.
uint16_t KalmenCmdChk::BootKB() const {
    return static_cast<uint16_t>((env_.s.BootFlashSize + 1023) / 1024);
}

// ---- the port ----

void KalmenCmdChk::AttachPort(TComm* comm) {
    Dev().ChanComm = comm;
    if (!comm) return;
    comm->OnReceiveData = [this](const uint8_t* data, size_t len) { OnReceiveData(data, len); };
    comm->OnReceiveError = [this](uint32_t) { OnReceiveError(); };
}

void KalmenCmdChk::Append(const uint8_t* data, size_t len) {
    std::vector<uint8_t>& buf = Dev().ChanRxBuf;
    uint16_t& count = Dev().ChanRxCount;
    const size_t cap = buf.size();
    if (len == 0) return;
    if (len > cap) {
        data += len - cap;
        len = cap;
    }
    if (count + len > cap && dispatching_ && rxPos_ > 0) {
        // Frames already handled by the running loop make room first.
        std::memmove(buf.data(), buf.data() + rxPos_, count - rxPos_);
        count = static_cast<uint16_t>(count - rxPos_);
        rxPos_ = 0;
    }
    if (count + len > cap) {
        count = 0;
        rxPos_ = 0;
    }
    std::memcpy(buf.data() + count, data, len);
    count = static_cast<uint16_t>(count + len);
}

void KalmenCmdChk::OnReceiveData(const uint8_t* data, size_t len) {
    State& s = env_.s;
    Dev().ChanWatchdog = kReloadTicks;
    Append(data, len);
    // A chunk that arrives while a frame of this device is being handled (a modal box is open
    // inside it) waits in the buffer; the running loop takes it in order.
    if (dispatching_) return;
    dispatching_ = true;
    rxPos_ = 0;
    for (;;) {
        uint16_t pos = rxPos_;
        uint16_t frameLen = 0;
        if (!ExtractRxFrame(s, n_, pos, frameLen)) break;
        rxPos_ = pos;
        DispatchFrame(frameLen);
    }
    std::vector<uint8_t>& buf = Dev().ChanRxBuf;
    uint16_t& count = Dev().ChanRxCount;
    if (rxPos_ >= count) {
        count = 0;
    } else {
        std::memmove(buf.data(), buf.data() + rxPos_, count - rxPos_);
        count = static_cast<uint16_t>(count - rxPos_);
    }
    rxPos_ = 0;
    dispatching_ = false;
}

void KalmenCmdChk::DispatchFrame(uint16_t frameLen) {
    try {
        if (Dev().ChanDevFound)
            HandleCmdReply(frameLen);
        else
            HandleIdentReply(frameLen);
    } catch (const std::exception& e) {
        // A failed file write inside a handler: the default error box, and the next frame.
        env_.host.MessageBox().MessageDlg(e.what(), MsgType::Error, MsgButtons::Ok);
    }
}

void KalmenCmdChk::ClearReceive() {
    Dev().ChanRxCount = 0;
    rxPos_ = 0;
}

void KalmenCmdChk::OnReceiveError() {
    ClearReceive();
}

void KalmenCmdChk::OnHangup() {
    Dev().ChanDevFound = 0;
    gauge_.SetEnabled(false);
}

void KalmenCmdChk::ResetForFind() {
    ClearReceive();
    Dev().ChanBusy = 0;
    Dev().ChanDevFound = 0;
    ++opSeq_;
    gauge_.SetEnabled(false);
    gauge_.SetProgress(0);
    gauge_.SetColor(GaugeColor::Blue);
}

void KalmenCmdChk::StandAside() {
    if (Dev().ChanBusy) return;
    gauge_.SetProgress(0);
    gauge_.SetColor(GaugeColor::Blue);
}

void KalmenCmdChk::Timer10ms() {
    State& s = env_.s;
    if (!Dev().ChanBusy) return;
    if (Dev().ChanTick) gauge_.SetProgress(gauge_.Get().Progress + 1);
    // A device whose verify waits for the operator is not silent: the operator is.
    if (awaitingOperator_) return;
    uint16_t& wd = Dev().ChanWatchdog;
    if (wd > 0) --wd;
    if (wd != 0) return;
    const EditionLine line = EditionMemoLine(TextId::TimeOut, s.AppEdition);
    if (line.timed)
        env_.host.AddInfoLine(Format(line.text, n_));
    else
        env_.host.AddMemoLine(Format(line.text, n_));
    EndChanOperation(1);
}

// ---- sending ----

void KalmenCmdChk::SendChip(uint8_t code, uint16_t param) {
    Sent(code);
    SendChipCmd(env_.s, env_.rnd, n_, code, param);
}

void KalmenCmdChk::SendProg(uint16_t block) {
    Sent(cmd::ProgBlock);
    SendProgBlock(env_.s, env_.rnd, n_, cmd::ProgBlock, block);
}

void KalmenCmdChk::SendEep() {
    Sent(cmd::EepBlock);
    SendEepBlock(env_.s, env_.rnd, n_);
}

void KalmenCmdChk::SendAuxBoot() {
    Sent(IsPic32(env_.s.ChipFamily) ? cmd::BootBlock : cmd::EepBlock);
    SendAuxBootBlock(env_.s, env_.rnd, n_);
}

void KalmenCmdChk::SendWriteCfg() {
    Sent(cmd::ChipOp);
    SendWriteConfig(env_.s, env_.rnd, n_);
}

void KalmenCmdChk::SendReadCfg() {
    Sent(cmd::ChipOp);
    SendReadConfig(env_.s, env_.rnd, n_);
}

void KalmenCmdChk::SendDownload(uint16_t block) {
    Sent(cmd::Download);
    SendDownloadBlock(env_.s, n_, cmd::Download, block);
}

void KalmenCmdChk::SendDownloadAux(uint16_t block) {
    Sent(cmd::Download);
    SendDownloadAuxBlock(env_.s, n_, cmd::Download, block, env_.s.EepBaseAddr);
}

void KalmenCmdChk::SendDownloadBoot(uint16_t block) {
    Sent(cmd::Download);
    SendDownloadBootBlock(env_.s, n_, block);
}

void KalmenCmdChk::SendExec() {
    Sent(cmd::ProgExec);
    SendProgExec(env_.s, n_);
}

void KalmenCmdChk::SendP32Start() {
    Sent(cmd::P32ProgStart);
    SendP32ProgStart(env_.s, env_.rnd, n_);
}

void KalmenCmdChk::SendSettings(uint16_t param) {
    Sent(cmd::Settings);
    SendSettingsBlock(env_.s, env_.rnd, n_, cmd::Settings, param);
}

// ---- starting operations ----

void KalmenCmdChk::Begin(uint8_t state, int tick, int autoFlag, uint16_t max) {
    // Bytes left from an earlier operation would join the first reply of this one.
    ClearReceive();
    ChanState() = state;
    if (tick != kKeep) Dev().ChanTick = static_cast<uint8_t>(tick);
    if (autoFlag != kKeep) Dev().ChanAuto = static_cast<uint8_t>(autoFlag);
    StartChanProgress(max);
}

void KalmenCmdChk::StartDownload() {
    Begin(op::Download, 0, kKeep, 100);
    SendSettings(static_cast<uint16_t>(env_.rnd.Next(kDownloadParamRange)));
}

void KalmenCmdChk::StartAutoProgram() {
    Begin(op::Erase, 1, 1, 500);
    SendChip(cmd::ChipOp, chipop::Erase);
}

void KalmenCmdChk::StartBlankCheck() {
    Begin(op::BlankCheck, 1, 0, 500);
    gauge_.SetMaxValue(2 * env_.s.FlashSizeK + 1000);
    SendChip(cmd::ChipOp, chipop::BlankCheck);
}

void KalmenCmdChk::StartErase() {
    Begin(op::Erase, 1, 0, 500);
    SendChip(cmd::ChipOp, chipop::Erase);
}

void KalmenCmdChk::StartProgram() {
    Begin(op::Program, 0, 0, ProgramKB());
    ProgramFirstBlock();
}

void KalmenCmdChk::ProgramFirstBlock() {
    if (IsPic32(env_.s.ChipFamily)) {
        Dev().ChanP32Start = 1;
        SendP32Start();
    } else {
        Dev().ChanP32Start = 0;
        SendProg(0);
    }
}

void KalmenCmdChk::StartVerify() {
    Begin(op::Verify, 0, 0, ProgramKB());
    SendChip(cmd::ReadMain, 0);
}

void KalmenCmdChk::StartWriteConfig() {
    Begin(op::WriteConfig, 1, 0, 500);
    SendWriteCfg();
}

void KalmenCmdChk::StartWriteEep() {
    if (HasAuxFlash(env_.s)) {
        Begin(op::WriteBoot, 0, 0, 32);
        SendAuxBoot();
    } else {
        Begin(op::WriteEep, 0, 0, 10);
        SendEep();
    }
}

void KalmenCmdChk::StartReadEep() {
    if (HasAuxFlash(env_.s))
        Begin(op::ReadBoot, 0, 0, 32);
    else
        Begin(op::ReadEep, 0, 0, 8);
    SendChip(cmd::ReadEep, 0);
}

void KalmenCmdChk::StartReadProgram() {
    const State& s = env_.s;
    Dev().ChanP32Start = 0;
    Begin(op::ReadProgram, 0, 0, IsPic32(s.ChipFamily) ? s.MainFlashKB : ProgramKB());
    SendChip(cmd::ReadMain, 0);
}

bool KalmenCmdChk::StartReadBoot() {
    if (!IsPic32(env_.s.ChipFamily)) return false;
    Dev().ChanP32Start = 0;
    Begin(op::ReadBoot, 0, 0, BootKB());
    SendChip(cmd::ReadBoot, 0);
    return true;
}

void KalmenCmdChk::StartReadConfig() {
    Begin(op::ReadConfig, 0, 0, 100);
    SendReadCfg();
}

void KalmenCmdChk::SendReset() {
    Sent(cmd::Control);
    SendCtrlCmd(env_.s, env_.rnd, n_, cmd::Control);
}

// ---- progress, end, status ----

void KalmenCmdChk::StartChanProgress(uint16_t max) {
    State& s = env_.s;
    BlockKB() = 0;
    Dev().ChanWatchdog = s.FlashSizeK > kLargeChipK ? static_cast<uint16_t>(2 * s.FlashSizeK + 1000)
                                                    : (n_ == 1 ? kArmTicksChan1 : kArmTicksOther);
    Dev().ChanBusy = 1;
    Dev().ChanStepMax = max;
    ++opSeq_;
    gauge_.Set(3, max);
    gauge_.SetColor(GaugeColor::Blue);
    env_.host.OperationStarted(n_);
}

void KalmenCmdChk::EndChanOperation(uint8_t code) {
    Dev().ChanBusy = 0;
    ++opSeq_;
    gauge_.SetColor(code == 0 ? GaugeColor::Blue : GaugeColor::Red);
    gauge_.Fill();
    ChanState() = op::Idle;
}

void KalmenCmdChk::ReportStatus(uint8_t code) {
    EndChanOperation(code);
    for (const chantext::StatusRow& row : chantext::kStatusTable) {
        if (row.code == code) {
            AddDevLog(Ed(row.text));
            return;
        }
    }
    AddDevLog(Format(Ed(TextId::StatusOther), code, code));
}

void KalmenCmdChk::AddDevLog(const std::string& text) {
    env_.host.AddInfoLine(Format("Device %d : %s", n_, text));
}

// ---- replies ----

void KalmenCmdChk::HandleIdentReply(uint16_t frameLen) {
    State& s = env_.s;
    std::vector<uint8_t>& frame = Dev().RxFrame;
    size_t len = frameLen;
    size_t decoded = 0;
    if (DecodeSlipFrame(frame, len, Pkt(), decoded) != kDecodeOk) return;
    std::string name = kDeviceModelName;
    if (CheckDevIdentity(std::span<const uint8_t>(Pkt().data(), decoded), name) != 0) return;
    ++s.FoundDevCount;
    Dev().ChanDevFound = 1;
    gauge_.SetEnabled(true);
    env_.host.SetInfoPanelCaption(name);
    AddDevLog(Format(Ed(n_ == 1 ? TextId::FoundDevice1 : TextId::FoundDevice), name));
}

size_t KalmenCmdChk::ReplyDataEnd(size_t decodedLen) const {
    const std::vector<uint8_t>& p = Dev().TxPkt;
    const auto payload = static_cast<size_t>(p[6] | (p[7] << 8));
    return std::min(kPktHeaderLen + payload, decodedLen - 2);
}

// How far a successful reply must reach (byte index + 1) for the step to take its data.
size_t KalmenCmdChk::StepNeed() const {
    const State& s = env_.s;
    const size_t count = s.EepDataCount;
    switch (Dev().ChanState) {
        case op::BlankCheck:
            return Is8Bit(s.ChipFamily) ? 30 : 0;
        case op::Verify:
        case op::VerifyAux:
        case op::ReadProgram:
        case op::ReadBoot:
            return kPktHeaderLen + kDataBlockLen;
        case op::VerifyEep:
        case op::ReadEep:
            return count == 0 ? kPktHeaderLen : EepReplyIndex(count - 1) + 1;
        case op::ReadConfig:
            return ReadConfigReplyNeed(s);
        default:
            return 0;
    }
}

void KalmenCmdChk::HandleCmdReply(uint16_t frameLen) {
    State& s = env_.s;
    const bool busy = Dev().ChanBusy != 0;
    std::vector<uint8_t>& frame = Dev().RxFrame;
    size_t len = frameLen;
    size_t decoded = 0;
    const uint8_t result = DecodeSlipFrame(frame, len, Pkt(), decoded);
    if (result != kDecodeOk) {
        ReportStatus(result);
        // Noise on an idle line ends nothing in batch mode: only a running operation fails.
        if (n_ == 1 && s.BatchMode && busy) env_.host.ReportBatchError(chantext::BatchDataError);
        return;
    }
    if (Pkt()[0] == cmd::Progress) {
        HandleAutoProgInfo(env_, n_, gauge_);
        return;
    }
    const uint8_t status = CheckRxPkt(s, n_, static_cast<uint16_t>(decoded));
    const uint8_t state = ChanState();
    // Only the reply to the command last sent may complete a step: a late reply of an earlier
    // operation is dropped.
    const bool answers = Pkt()[0] == sentCmd_;
    if (status == 0 || status == kStatusAck) {
        if (!HasTransition(state) || !answers) return;
        if (ReplyDataEnd(decoded) < StepNeed()) {
            ReportStatus(kDecodeBad);
            return;
        }
        OnSuccess();
    } else if (status == kStatusNotBlank) {
        if (state != op::BlankCheck)
            ReportStatus(status);
        else if (answers)
            OnNotBlank();
    } else if (state < op::Idle) {
        ReportStatus(status);
    }
}

// ---- steps ----

void KalmenCmdChk::StartStep(uint8_t state, int tick, uint16_t max, std::optional<TextId> text) {
    ChanState() = state;
    if (tick != kKeep) Dev().ChanTick = static_cast<uint8_t>(tick);
    StartChanProgress(max);
    if (text) AddDevLog(Ed(*text));
}

bool KalmenCmdChk::StepBlock() {
    BlockKB() = static_cast<uint16_t>(BlockKB() + 4);
    gauge_.SetProgress(BlockKB() + 1);
    return BlockKB() < Dev().ChanStepMax;
}

void KalmenCmdChk::OnSuccess() {
    State& s = env_.s;
    const bool autoRun = Dev().ChanAuto != 0;
    switch (ChanState()) {
        case op::Download:
            if (IsPic32(s.ChipFamily)) {
                StartStep(op::DownloadExec, kKeep, 100, std::nullopt);
                SendExec();
            } else {
                StartStep(op::DownloadMain, kKeep, ProgramKB(), std::nullopt);
                SendDownload(0);
            }
            return;
        case op::DownloadExec:
            StartStep(op::DownloadMain, kKeep, ProgramKB(), std::nullopt);
            SendDownload(0);
            return;
        case op::DownloadMain:
            if (StepBlock()) {
                SendDownload(BlockKB());
            } else if (IsPic32(s.ChipFamily) && s.BootPresent == 1) {
                StartStep(op::DownloadBoot, kKeep, BootKB(), TextId::DownloadBoot);
                SendDownloadBoot(0);
            } else if (HasAuxFlash(s) && s.EepDataCount > 0) {
                // Only these families have an auxiliary flash to download.
                StartStep(op::DownloadBoot, kKeep, 32, TextId::DownloadAux);
                SendDownloadAux(0);
            } else {
                DownloadEnd();
            }
            return;
        case op::DownloadBoot:
            if (!StepBlock())
                DownloadEnd();
            else if (IsPic32(s.ChipFamily))
                SendDownloadBoot(BlockKB());
            else
                SendDownloadAux(BlockKB());
            return;
        case op::Erase:
            if (autoRun) {
                StartStep(op::Program, 0, ProgramKB(), TextId::ErasedStartProgram);
                ProgramFirstBlock();
            } else {
                AddDevLog(Ed(TextId::EraseSuccess));
                EndChanOperation(0);
            }
            return;
        case op::BlankCheck:
            OnBlankCheckDone();
            return;
        case op::Program:
            // On a PIC32 start, the reply to 0x94 starts the blocks.
            if (Dev().ChanP32Start == 1 || StepBlock())
                SendProg(BlockKB());
            else
                ProgramEnd();
            return;
        case op::WriteEep:
            if (autoRun) {
                StartStep(op::Verify, 0, ProgramKB(), TextId::EepOkStartVerify);
                SendChip(cmd::ReadMain, 0);
            } else {
                AddDevLog(Ed(TextId::EepProgramSuccess));
                EndChanOperation(0);
            }
            return;
        case op::WriteBoot:
            if (StepBlock()) {
                SendAuxBoot();
            } else if (IsPic32(s.ChipFamily) && s.EepDataCount > 0) {
                // A PIC32MK keeps EEP data beside its boot flash: both are written.
                StartStep(op::WriteEep, 0, 4, TextId::BootOkStartEep);
                SendEep();
            } else if (autoRun) {
                StartStep(op::Verify, 0, ProgramKB(), TextId::AuxOkStartVerify);
                SendChip(cmd::ReadMain, 0);
            } else {
                AddDevLog(Ed(TextId::AuxProgramSuccess));
                EndChanOperation(0);
            }
            return;
        case op::Verify:
            OnVerifyBlock();
            return;
        case op::VerifyEep:
            OnVerifyEep();
            return;
        case op::VerifyAux:
            OnVerifyAuxBlock();
            return;
        case op::WriteConfig:
            AddDevLog(Ed(TextId::ConfigSuccess));
            if (autoRun) {
                AddDevLog(Ed(TextId::ChipProgramSuccess));
                env_.host.AddMemoLine(chantext::Dashes);
            }
            EndChanOperation(0);
            return;
        case op::ReadProgram:
            OnReadBlock();
            return;
        case op::ReadEep:
            OnReadEep();
            return;
        case op::ReadBoot:
            if (IsPic32(s.ChipFamily))
                OnReadBootBlock();
            else
                OnReadAuxBlock();
            return;
        case op::ReadConfig:
            env_.host.AddMemoLine(chantext::Dots);
            AddDevLog(chantext::ReadConfigSuccess);
            ShowReadConfig(s, n_, env_.host);
            env_.host.AddMemoLine(chantext::Dots);
            EndChanOperation(0);
            return;
        default:
            return;
    }
}

void KalmenCmdChk::DownloadEnd() {
    EndChanOperation(0);
    AddDevLog(Ed(TextId::DownloadSuccess));
    SendReset();
    ++env_.s.DownloadDoneCount;
}

void KalmenCmdChk::ProgramEnd() {
    State& s = env_.s;
    if (env_.host.SerialNumbersOn()) env_.host.IncrementSN(n_);
    if (s.BootPresent) {
        StartStep(op::WriteBoot, 0, BootKB(), TextId::MainOkStartBoot);
        SendAuxBoot();
    } else if (s.EepDataCount > 0) {
        if (FamilyOf(s).auxAsBoot) {
            StartStep(op::WriteBoot, 0, 32, TextId::MainOkStartAux);
            SendAuxBoot();
        } else {
            StartStep(op::WriteEep, 0, 4, TextId::MainOkStartEep);
            SendEep();
        }
    } else if (Dev().ChanAuto) {
        StartStep(op::Verify, 0, ProgramKB(), TextId::MainOkStartVerify);
        SendChip(cmd::ReadMain, 0);
    } else {
        AddDevLog(Ed(TextId::MainProgramSuccess));
        EndChanOperation(0);
    }
}

void KalmenCmdChk::ChipSuccessEnd() {
    AddDevLog(Ed(TextId::ChipProgramSuccess));
    env_.host.AddMemoLine(chantext::Dashes);
    EndChanOperation(0);
}

// ---- the four devices ----

KalmenChannels::KalmenChannels(const ChanEnv& env) {
    for (int n = 1; n <= kDeviceCount; ++n)
        chans_[static_cast<size_t>(n - 1)] = std::make_unique<KalmenCmdChk>(env, n);
}

void KalmenChannels::Timer1Timer() {
    for (auto& c : chans_)
        c->Timer10ms();
}

bool KalmenChannels::AnyBusy() const {
    return std::any_of(chans_.begin(), chans_.end(), [](const auto& c) { return c->Busy(); });
}

}  // namespace kalmen
