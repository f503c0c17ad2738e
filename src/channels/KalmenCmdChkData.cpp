// The sequencer's data steps: verify against the images, blank-check results and the storing of
// read-back data.
#include <cstdint>
#include <limits>

#include "channels/ChanTexts.h"
#include "channels/KalmenCmdChk.h"
#include "channels/KalmenComm.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/SerialNumber.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

constexpr uint8_t kResultBlank = 6;
constexpr size_t kRowBytes = 16;
constexpr size_t kRowsPerBlock = kDataBlockLen / kRowBytes;
constexpr size_t kNoTolerance = std::numeric_limits<size_t>::max();
constexpr uint64_t kAuxImageBase = 0xE8000;

uint16_t Le16(const std::vector<uint8_t>& p, size_t at) {
    return static_cast<uint16_t>(p[at] | (p[at + 1] << 8));
}

}  // namespace

size_t KalmenCmdChk::EepReplyIndex(size_t k) const {
    // Family 0x16 carries one EEP byte in every reply word.
    return kPktHeaderLen + (FamilyOf(env_.s).eepPerWord ? 2 * k : k);
}

bool KalmenCmdChk::AskVerifyMismatch(uint64_t offset, uint8_t image, uint8_t chip) {
    const uint32_t seq = opSeq_;
    awaitingOperator_ = true;
    const MsgResult r = env_.host.MessageBox().MessageDlg(
        Format(chantext::Mismatch, static_cast<unsigned long long>(offset), image, chip),
        MsgType::Error, MsgButtons::YesAbort);
    awaitingOperator_ = false;
    // An operation ended meanwhile asks nothing more.
    return r != MsgResult::Abort && seq == opSeq_;
}

bool KalmenCmdChk::CompareRow(uint64_t imageRow, size_t replyRow, size_t toleratedAt) {
    const std::vector<uint8_t>& p = Pkt();
    bool failed = false;
    for (size_t j = 0; j < kRowBytes; ++j) {
        const uint64_t at = imageRow * kRowBytes + j;
        const uint8_t image = DeviceImageByte(env_.s, n_, false, at);
        const uint8_t chip = p[kPktHeaderLen + replyRow * kRowBytes + j];
        if (image == chip) continue;
        // The calibration word in the last program location: the rest of the row is not read.
        if (replyRow * kRowBytes + j == toleratedAt) return !failed;
        failed = true;
        if (!AskVerifyMismatch(at, image, chip)) return false;
    }
    return !failed;
}

void KalmenCmdChk::OnVerifyBlock() {
    State& s = env_.s;
    const uint32_t seq = opSeq_;
    const uint64_t kb = BlockKB();
    const uint64_t limit = uint64_t{s.FlashSizeK} * 2048 + uint64_t{s.FlashSize256} * 512;
    const bool cfgInFlash = (s.ChipOptions & chipopt::CfgInFlash) != 0;
    // Rows beyond R hold the configuration words of chips that keep them in the last page.
    const int64_t lastRow =
        static_cast<int64_t>((s.Pic24CfgPageAddr & 0x7FFFFF) >> 3) - FamilyOf(s).cfgRowsAtEnd;
    const bool calibration = HasCalibrationWord(s);
    const size_t tolerated =
        calibration && limit >= 2 ? static_cast<size_t>(limit - 2) : kNoTolerance;
    bool failed = false;
    for (size_t i = 0; i < kRowsPerBlock; ++i) {
        if (kb * 1024 + i * kRowBytes >= limit) break;
        const uint64_t r = kb * 64 + i;
        if (cfgInFlash && static_cast<int64_t>(r) > lastRow) break;
        if (!CompareRow(r, i, tolerated)) {
            failed = true;
            break;
        }
    }
    if (seq != opSeq_) return;
    if (failed) {
        AddDevLog(Ed(TextId::MainVerifyFailed));
        EndChanOperation(1);
        return;
    }
    if (StepBlock()) {
        SendChip(cmd::ReadMain, BlockKB());
        return;
    }
    if (s.EepDataCount > 0) {
        BlockKB() = 0;
        if (FamilyOf(s).auxAsBoot)
            StartStep(op::VerifyAux, kKeep, 32, TextId::MainVerifiedStartAux);
        else
            StartStep(op::VerifyEep, kKeep, 10, TextId::MainVerifiedStartEep);
        SendChip(cmd::ReadEep, 0);
    } else if (Dev().ChanAuto) {
        if (s.CfgWriteEnabled) {
            StartStep(op::WriteConfig, 1, 500, TextId::MainVerifiedWriteConfig);
            SendWriteCfg();
        } else {
            ChipSuccessEnd();
        }
    } else {
        AddDevLog(Ed(TextId::MainVerifySuccess));
        EndChanOperation(0);
    }
}

void KalmenCmdChk::OnVerifyEep() {
    State& s = env_.s;
    const std::vector<uint8_t>& p = Pkt();
    for (size_t k = 0; k < s.EepDataCount; ++k) {
        if (DeviceImageByte(s, n_, true, k) != p[EepReplyIndex(k)]) {
            AddDevLog(Ed(TextId::EepVerifyFailed));
            EndChanOperation(1);
            return;
        }
    }
    if (!Dev().ChanAuto) {
        AddDevLog(Ed(TextId::EepVerifySuccess));
        EndChanOperation(0);
    } else if (s.CfgWriteEnabled) {
        StartStep(op::WriteConfig, 1, 500, TextId::EepVerifiedWriteConfig);
        SendWriteCfg();
    } else {
        ChipSuccessEnd();
    }
}

void KalmenCmdChk::OnVerifyAuxBlock() {
    State& s = env_.s;
    const uint32_t seq = opSeq_;
    const uint64_t base = (s.EepBaseAddr >> 4) + uint64_t{BlockKB()} * 64;
    bool failed = false;
    for (size_t i = 0; i < kRowsPerBlock; ++i) {
        if (!CompareRow(base + i, i, kNoTolerance)) {
            failed = true;
            break;
        }
        if (uint64_t{BlockKB()} * 2 + i / 128 >= s.FlashSizeK) break;
    }
    if (seq != opSeq_) return;
    if (failed) {
        AddDevLog(Ed(TextId::AuxVerifyFailed));
        EndChanOperation(1);
    } else if (StepBlock()) {
        SendChip(cmd::ReadEep, BlockKB());
    } else if (Dev().ChanAuto) {
        // ChanTick stays: the gauge stands still during the configuration write.
        StartStep(op::WriteConfig, kKeep, 500, TextId::AuxVerifiedWriteConfig);
        SendWriteCfg();
    } else {
        AddDevLog(Ed(TextId::AuxVerifySuccess));
        EndChanOperation(0);
    }
}

bool KalmenCmdChk::IsConfigBlank() const {
    const State& s = env_.s;
    const std::vector<uint8_t>& p = Dev().TxPkt;
    constexpr size_t kIds[4] = {12, 14, 16, 18};
    switch (FamilyOf(s).blankCfg) {
        case BlankCfg::AlwaysBlank:
            return true;
        case BlankCfg::Baseline12:
            for (size_t at : kIds)
                if ((p[at] & 0x0F) != 0x0F) return false;
            return Le16(p, 26) == 0x0FFF;
        case BlankCfg::Words:
            break;
    }
    for (size_t at : kIds)
        if (p[at] != 0xFF) return false;
    if (s.CalWordMode != 0) return (Le16(p, 26) & 0x1FF) == 0x1FF;
    if (Le16(p, 26) != 0x3FFF) return false;
    return s.CfgWordCount <= 1 || Le16(p, 28) == 0x3FFF;
}

void KalmenCmdChk::OnBlankCheckDone() {
    const State& s = env_.s;
    if (Is8Bit(s.ChipFamily)) {
        const std::vector<uint8_t>& p = Pkt();
        AddDevLog(p[10] == kResultBlank ? chantext::ProgramBlank : chantext::ProgramNotBlank);
        if (s.EepDataCount > 0)
            AddDevLog(p[11] == kResultBlank ? chantext::DataBlank : chantext::DataNotBlank);
        AddDevLog(IsConfigBlank() ? chantext::ConfigBlank : chantext::ConfigNotBlank);
    } else {
        AddDevLog(Ed(TextId::ChipBlank));
    }
    EndChanOperation(0);
}

void KalmenCmdChk::OnNotBlank() {
    AddDevLog(Ed(TextId::ChipNotBlank));
    EndChanOperation(21);
}

void KalmenCmdChk::OnReadBlock() {
    State& s = env_.s;
    s.MainImage.write(uint64_t{BlockKB()} * 1024, Pkt().data() + kPktHeaderLen, kDataBlockLen);
    if (StepBlock()) {
        SendChip(cmd::ReadMain, BlockKB());
        return;
    }
    AddDevLog(Ed(TextId::ReadMainSuccess));
    EndChanOperation(0);
    if (s.DataLoaded == 0) {
        s.DataLoaded = 1;
        s.FileStartAddr = s.ImageBase;
        s.FileEndAddr = s.ImageEnd;
    }
    env_.host.ShowImageChecksums(s.ImageStart, s.ImageEnd);
    env_.host.UpdateHexView(s.ImageStart, s.ImageEnd);
}

void KalmenCmdChk::OnReadEep() {
    State& s = env_.s;
    AddDevLog(Ed(TextId::ReadEepSuccess));
    const std::vector<uint8_t>& p = Pkt();
    for (size_t k = 0; k < s.EepDataCount; ++k)
        s.EEPImage.set(k, p[EepReplyIndex(k)]);
    EndChanOperation(0);
    env_.host.ShowEEPChecksums();
    env_.host.ShowEEPView();
}

void KalmenCmdChk::OnReadAuxBlock() {
    State& s = env_.s;
    s.MainImage.write(kAuxImageBase + uint64_t{BlockKB()} * 1024, Pkt().data() + kPktHeaderLen,
                      kDataBlockLen);
    if (StepBlock()) {
        SendChip(cmd::ReadEep, BlockKB());
        return;
    }
    EndChanOperation(0);
    AddDevLog(Ed(TextId::ReadAuxSuccess));
    env_.host.ShowEEPChecksums();
    env_.host.ShowEEPView();
}

void KalmenCmdChk::OnReadBootBlock() {
    State& s = env_.s;
    s.BootImage.write(uint64_t{BlockKB()} * 1024, Pkt().data() + kPktHeaderLen, kDataBlockLen);
    if (StepBlock()) {
        SendChip(cmd::ReadBoot, BlockKB());
        return;
    }
    EndChanOperation(0);
    AddDevLog(Ed(TextId::ReadBootSuccess));
    env_.host.ShowBootFlashChecksums();
    env_.host.ShowBootFlashView();
}

}  // namespace kalmen
