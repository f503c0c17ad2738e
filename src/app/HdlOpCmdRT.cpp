// The operation commands: their checks, the option collection that precedes them, and the start
// of each operation on the devices that take part.
#include "app/HdlOpCmdRT.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "app/ConfigSN.h"
#include "app/HdlImageRT.h"
#include "app/HdlUIDxxRT.h"
#include "app/MainWindowTexts.h"
#include "app/RunGuard.h"
#include "channels/SettingsBlock.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/HdlPIC32xxChipS.h"
#include "core/SerialNumber.h"
#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

using StartFn = void (KalmenCmdChk::*)();

const char* Tx(const OpCtx& c, TextId id) {
    return EditionText(id, c.s.AppEdition);
}

// A spin box's value as its text shows it; 0 for a text that is no number.
int SpinValue(const IFormControls& ui, std::string_view name) {
    const std::string t = ui.Text(name);
    int v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : 0;
}

void SetSpinValue(IFormControls& ui, std::string_view name, int value) {
    ui.SetText(name, std::to_string(value));
}

void AddLine(OpCtx& c, const std::string& line) {
    c.memo.AddLine(line);
}

void AddInfo(OpCtx& c, const std::string& text) {
    AddInfoLine(c.memo, c.clock, text);
}

// An operation started while another runs would change the options, images and serial numbers
// the running one reads, and a read-back would write into the images it sends.
bool Refused(OpCtx& c, const char* command) {
    return RefusedWhileBusy(c.s, command, c.box, c.memo, c.clock);
}

bool ChipGuard(OpCtx& c) {
    if (c.s.ChipSelected) return true;
    c.box.MessageDlg(Tx(c, TextId::SelectChip), MsgType::Information, MsgButtons::Ok);
    return false;
}

bool DataGuard(OpCtx& c) {
    if (c.s.DataLoaded) return true;
    c.box.MessageDlg(Tx(c, TextId::LoadData), MsgType::Information, MsgButtons::Ok);
    return false;
}

void ApplyConfigIfKept(OpCtx& c) {
    if ((c.s.ChipOptions & chipopt::CfgInFlash) && c.s.CfgUpdated == 1)
        ApplyConfigToImage(c.s, c.view);
}

// The devices an operation starts on: connected and idle, in order.
std::vector<int> ReadyDevices(const State& s) {
    std::vector<int> ready;
    for (int n = 1; n <= kDeviceCount; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        if (s.Dev[i].ChanBusy == 0 && s.Dev[i].ChanDevFound != 0) ready.push_back(n);
    }
    return ready;
}

// With serial numbers on, hands each device about to program its own number; false (after the
// box) when a gang download cannot give its units distinct numbers.
bool AssignSerialNumbers(OpCtx& c, const std::vector<int>& devices, bool download) {
    State& s = c.s;
    if (s.SnMode == 0 || devices.empty()) return true;
    AssignSerialSlots(s, devices);
    if (download && !DeviceSerialStep(s, devices.front())) {
        c.box.MessageDlg(Format(Tx(c, TextId::GangStepTooLarge), s.SnStep, devices.size()),
                         MsgType::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

// The devices other than `taking` stand aside from the operation they started.
void StandAsideOthers(OpCtx& c, const std::vector<int>& taking) {
    for (int n = 1; n <= kDeviceCount; ++n)
        if (std::find(taking.begin(), taking.end(), n) == taking.end())
            c.chans.Chan(n).StandAside();
}

// Starts the command on every idle, connected device in order, each after its start line;
// returns how many started.
int StartOnDevices(OpCtx& c, const std::function<void(int)>& startLine, StartFn start) {
    const std::vector<int> devices = ReadyDevices(c.s);
    for (int n : devices) {
        startLine(n);
        (c.chans.Chan(n).*start)();
    }
    if (!devices.empty()) StandAsideOthers(c, devices);
    return static_cast<int>(devices.size());
}

int StartOnDevices(OpCtx& c, TextId startLine, StartFn start) {
    return StartOnDevices(
        c, [&c, startLine](int n) { AddInfo(c, Format(Tx(c, startLine), n)); }, start);
}

void NoDeviceLine(OpCtx& c, int started) {
    if (started == 0) AddLine(c, Tx(c, TextId::PleaseConnect));
}

// False, with the message shown, when the serial number would lie outside the chip.
bool SerialNumberFits(OpCtx& c) {
    const auto outside = SerialNumberOutsideChip(c.s, c.s.AppEdition);
    if (!outside) return true;
    AddInfo(c, *outside);
    c.box.MessageDlg(*outside, MsgType::Error, MsgButtons::Ok);
    return false;
}

// The start line of a run that writes serial numbers names the number the device's chip gets
// (a download: the unit's first number and its step), so the log tells which chip holds which.
std::string SerialStartLine(const OpCtx& c, TextId startLine, int n, bool download) {
    const State& s = c.s;
    std::string line = Format(Tx(c, startLine), n);
    if (s.SnMode == 0) return line;
    line += Format(mainwin::kDeviceSn,
                   SerialNumberText(DeviceSerialNumber(s, n), c.ui.Checked("ChkBoxSNDP")));
    if (download) line += Format(mainwin::kDeviceSnStep, DeviceSerialStep(s, n).value_or(s.SnStep));
    return line;
}

}  // namespace

void CheckBoxCtrlClick(State& s, IFormControls& ui) {
    const bool on = ui.Checked("CheckBoxCtrl");
    ui.SetEnabled("SpinEditNum", on);
    s.CountLimitOn = on ? 15 : 0;
}

void ChkBoxAutoClick(IFormControls& ui) {
    const bool on = ui.Checked("ChkBoxAuto");
    ui.SetEnabled("SpinEditIn", on);
    ui.SetEnabled("SpinEditOut", on);
}

std::span<const OptionControl> OptionControls() {
    using R = OptionReads;
    static constexpr OptionControl kRows[] = {
        {"ChkBoxBLK", &State::OpOptions, opopt::StopIfNotBlank, R::Ticked},
        {"ChkBoxRST", &State::OpOptions, opopt::ReleaseMclr, R::Ticked},
        {"ChkBoxMatch", &State::OpOptions, opopt::MatchChipId, R::Ticked},
        {"ChkBoxRstERS", &State::OpOptions, opopt::ResetAfterErase, R::Ticked},
        {"ChkBoxVDDS", &State::OpOptions, opopt::KeepVdd, R::Unticked},
        {"CheckBoxSpd", &State::ChipOptions2, chipopt2::SlowClock, R::Ticked},
        {"ChkBoxEndian", &State::ChipOptions2, chipopt2::SnBigEndian, R::Ticked},
        {"RadioGpVolt", &State::ChipOptions, chipopt::Volt5, R::NotFirst},
        {"ChkBoxVolPrg", &State::ChipOptions, chipopt::LowVoltProg, R::Ticked},
        {"ChkBoxAuto", &State::AutoDetect, 0x0F, R::TickedWhole},
        {"SpinEditIn", &State::ChipInTime, 30, R::Spin},
        {"SpinEditOut", &State::ChipOffTime, 30, R::Spin},
        {"SpinEditPow", &State::PowerUpTime, 10, R::Spin},
        {"RadioGrpPIF", &State::ChipOptions3, chipopt3::TwoWire, R::Second, true},
        {"ChkBoxUsePE", &State::ChipOptions3, chipopt3::UseProgExec, R::TickedAdds, true},
    };
    return kRows;
}

namespace {

// Whether the control stands for its bits being set.
bool ControlOn(const OptionControl& o, const IFormControls& ui) {
    switch (o.reads) {
        case OptionReads::Unticked:
            return !ui.Checked(o.control);
        case OptionReads::NotFirst:
            return ui.ItemIndex(o.control) != 0;
        case OptionReads::Second:
            return ui.ItemIndex(o.control) == 1;
        default:
            return ui.Checked(o.control);
    }
}

void CollectOption(const OptionControl& o, State& s, const IFormControls& ui) {
    uint8_t& byte = s.*o.field;
    if (o.reads == OptionReads::Spin) {
        byte = static_cast<uint8_t>(SpinValue(ui, o.control) / o.bits);
        return;
    }
    const bool on = ControlOn(o, ui);
    if (o.reads == OptionReads::TickedWhole)
        byte = on ? o.bits : 0;
    else if (on)
        byte |= o.bits;
    else if (o.reads != OptionReads::TickedAdds)
        byte &= static_cast<uint8_t>(~o.bits);
}

void ApplyOption(const OptionControl& o, const State& s, IFormControls& ui) {
    const uint8_t byte = s.*o.field;
    const bool on = o.reads == OptionReads::TickedWhole ? byte != 0 : (byte & o.bits) != 0;
    switch (o.reads) {
        case OptionReads::Spin:
            SetSpinValue(ui, o.control, byte * o.bits);
            break;
        case OptionReads::NotFirst:
        case OptionReads::Second:
            ui.SetItemIndex(o.control, on ? 1 : 0);
            break;
        case OptionReads::Unticked:
            ui.SetChecked(o.control, !on);
            break;
        default:
            ui.SetChecked(o.control, on);
            break;
    }
}

void SettingsLine(const State& s, IInfoMemo& memo) {
    memo.AddLine("");
    memo.AddLine(Format("> Settings: %0.2x,%0.2x,%0.2x,%0.2x, ", s.ChipFamily, s.ChipType,
                        s.PartitionOpt, s.FlashSize256) +
                 Format("%0.2x,%0.2x,%0.2x,%0.2x,%0.2x, ", s.ChipOptions3, s.LatchSize,
                        s.CalWordMode, s.FamilyClass, s.ChipOptions2) +
                 Format("%0.2x,%0.2x,%0.2x,%0.2x,%0.2x.", s.ChipOptions, s.CfgWordCount,
                        s.ChipOptions4, s.ChipOptions5, s.ChipOptions6) +
                 Format("%0.4x,%0.4x,%0.2x,%0.2x.", s.FlashSizeK, s.EepDataCount, s.ChipParamB,
                        s.ChipParamA));
}

}  // namespace

void CollectSettings(State& s, IFormControls& ui, IAppView& view, IInfoMemo& memo,
                     const IClock& clock) {
    const uint8_t fam = s.ChipFamily;
    // The operation options are the window's alone: no bit of an earlier byte stays.
    s.OpOptions = 0;
    for (const OptionControl& o : OptionControls())
        if (!o.pic32Only || IsPic32(fam)) CollectOption(o, s, ui);

    s.EepDataCount = ui.Checked("EnWrtEep") ? s.EepDataSize : 0;
    ui.SetItemIndex("ViewPageCtrl", 0);
    s.FamilyClass = FamilyClassOf(fam);
    if (IsPic24E(fam)) {
        const FamilyRecord& family = FamilyOf(s);
        s.ChipOptions4 = static_cast<uint8_t>((s.ChipOptions4 & ~chipopt4::Pic24EVariant) |
                                              family.options4Variant);
        if (family.cfgNotInFlash)
            s.ChipOptions &= static_cast<uint8_t>(~chipopt::CfgInFlash);
        else
            s.ChipOptions |= chipopt::CfgInFlash;
    }
    s.CountLimit = ui.Checked("CheckBoxCtrl") ? SpinValue(ui, "SpinEditNum") : -1;

    ApplySNSettings(s, ui, memo, clock);
    ReadUserIdEdits(s, ui);

    if (IsPic32(fam)) {
        Pic32CfgToWords(s);
        if (s.Pic32BootRegions > 0) ShowBootFlashView(s, view);
    } else {
        s.BootPresent = 0;
    }

    if (s.ChipName == "MCV08A") s.ChipOptions2 |= chipopt2::Family1;
    s.ShutTime = static_cast<uint16_t>(SpinValue(ui, "SpinEditSHTM") / 30);

    s.PartitionOpt &= partopt::NotPic32;
    if (s.DualBootChip == 1 && s.FbootLoaded == 1) {
        if (s.PartitionMode == 1) s.PartitionOpt |= partopt::Mode1;
        if (s.PartitionMode == 2) s.PartitionOpt |= partopt::Mode2;
    }
    SettingsLine(s, memo);
}

void ApplySettingsToUI(State& s, IFormControls& ui) {
    ui.SetChecked("ChkBoxSNDP", s.ProjectFlags & prjflag::SnDecimal);
    for (const OptionControl& o : OptionControls())
        if (!o.pic32Only || IsPic32(s.ChipFamily)) ApplyOption(o, s, ui);
    ChkBoxAutoClick(ui);
    ui.SetChecked("EnWrtEep", s.EepDataCount != 0);
    ui.SetChecked("CheckBoxCtrl", s.CountLimitOn != 0);
    CheckBoxCtrlClick(s, ui);
    SetSpinValue(ui, "SpinEditNum", s.CountLimit);
    ui.SetText("GainEdit", Format("%d", s.SnStep));
    ui.SetChecked("CheckBoxSN", s.SnMode != 0);
    ui.SetChecked("ChkBoxSNEP", s.SnMode == 31);
    CheckBoxSNClick(ui);
    if (s.SnMode == 31) ChkBoxSNEPClick(ui);
    if (s.SnMode == 0)
        ui.SetText("AddrEdit", "0x0000FFF0");
    else if (s.SnMode == 31)
        ui.SetText("AddrEdit", Format("0x%0.8x", s.SnAddr));
    else
        ui.SetText("AddrEdit", Format("0x%0.8x", s.SnAddr / 2));
    ui.SetText("SNEdit",
               ui.Checked("ChkBoxSNDP") ? Format("%u", s.SnValue) : Format("0x%0.8x", s.SnValue));
}

void StartDownload(OpCtx& c, int device) {
    AddInfo(c, SerialStartLine(c, TextId::StartDownload, device, true));
    c.chans.Chan(device).StartDownload();
}

void SpdBtnDownLoadClick(OpCtx& c) {
    if (Refused(c, "Download") || !ChipGuard(c) || !DataGuard(c)) return;
    CollectSettings(c);
    if (!SerialNumberFits(c)) return;
    ApplyConfigIfKept(c);
    if (!AssignSerialNumbers(c, ReadyDevices(c.s), true)) return;
    if (const auto left = EepBeyondDownload(c.s, c.s.AppEdition)) {
        AddInfo(c, *left);
        c.box.MessageDlg(*left, MsgType::Warning, MsgButtons::Ok);
    }
    NoDeviceLine(
        c, StartOnDevices(
               c, [&c](int n) { AddInfo(c, SerialStartLine(c, TextId::StartDownload, n, true)); },
               &KalmenCmdChk::StartDownload));
}

void AutoSpdBtnClick(OpCtx& c) {
    if (Refused(c, "Auto Program") || !ChipGuard(c) || !DataGuard(c)) return;
    CollectSettings(c);
    if (!SerialNumberFits(c)) return;
    ApplyConfigIfKept(c);
    if (c.ui.Checked("CheckBoxSN")) InsertSNIntoImage(c.s, c.ui, c.view);
    AssignSerialNumbers(c, ReadyDevices(c.s), false);
    AddLine(c, mainwin::kDashLine);
    StartOnDevices(
        c, [&c](int n) { AddInfo(c, SerialStartLine(c, TextId::StartAuto, n, false)); },
        &KalmenCmdChk::StartAutoProgram);
}

void SpdBtnBlankChkClick(OpCtx& c) {
    if (Refused(c, "Blank Check") || !ChipGuard(c)) return;
    CollectSettings(c);
    NoDeviceLine(c, StartOnDevices(c, TextId::StartBlank, &KalmenCmdChk::StartBlankCheck));
}

void SpdBtnEraseClick(OpCtx& c) {
    if (Refused(c, "Erase Chip") || !ChipGuard(c)) return;
    CollectSettings(c);
    NoDeviceLine(c, StartOnDevices(c, TextId::StartErase, &KalmenCmdChk::StartErase));
}

void SpdBtnProgClick(OpCtx& c) {
    if (Refused(c, "Programming") || !ChipGuard(c) || !DataGuard(c)) return;
    CollectSettings(c);
    if (!SerialNumberFits(c)) return;
    if (c.ui.Checked("CheckBoxSN")) InsertSNIntoImage(c.s, c.ui, c.view);
    AssignSerialNumbers(c, ReadyDevices(c.s), false);
    ApplyConfigIfKept(c);
    NoDeviceLine(
        c, StartOnDevices(
               c, [&c](int n) { AddInfo(c, SerialStartLine(c, TextId::StartProgram, n, false)); },
               &KalmenCmdChk::StartProgram));
}

void SpdBtnVerifyClick(OpCtx& c) {
    if (Refused(c, "Verification") || !ChipGuard(c) || !DataGuard(c)) return;
    CollectSettings(c);
    NoDeviceLine(c, StartOnDevices(c, TextId::StartVerify, &KalmenCmdChk::StartVerify));
}

void SpdBtnWrtCfgByteClick(OpCtx& c) {
    if (Refused(c, "Write Config Byte") || !ChipGuard(c)) return;
    CollectSettings(c);
    NoDeviceLine(c, StartOnDevices(c, TextId::StartWriteConfig, &KalmenCmdChk::StartWriteConfig));
}

void WriteEEPData1Click(OpCtx& c) {
    if (Refused(c, "Write EEP Data") || !ChipGuard(c) || !DataGuard(c)) return;
    CollectSettings(c);
    c.s.EepDataCount = c.s.EepDataSize;
    const bool aux = IsPic24E(c.s.ChipFamily);
    NoDeviceLine(c, StartOnDevices(c, aux ? TextId::StartWriteAux : TextId::StartWriteEep,
                                   &KalmenCmdChk::StartWriteEep));
}

void ReadConfigByte1Click(OpCtx& c) {
    if (Refused(c, "Read Config Byte") || !ChipGuard(c)) return;
    CollectSettings(c);
    const int started = StartOnDevices(
        c,
        [&c](int n) {
            const EditionLine line = EditionMemoLine(TextId::ReadConfig, c.s.AppEdition);
            if (line.timed)
                AddInfo(c, Format(line.text, n));
            else
                AddLine(c, Format(line.text, n));
        },
        &KalmenCmdChk::StartReadConfig);
    if (started == 0) AddLine(c, Tx(c, TextId::PleaseConnectReadConfig));
}

void ReadEEPData1Click(OpCtx& c) {
    if (Refused(c, "Read EEP Data") || !ChipGuard(c) || c.s.EepDataSize == 0) return;
    CollectSettings(c);
    c.s.EepDataCount = c.s.EepDataSize;
    const bool aux = IsPic24E(c.s.ChipFamily);
    AddInfo(c, Tx(c, aux ? TextId::ReadAux : TextId::ReadEep));
    c.chans.Chan(1).StartReadEep();
    StandAsideOthers(c, {1});
}

void ReadProgramMemory1Click(OpCtx& c) {
    if (Refused(c, "Read Program Memory") || !ChipGuard(c)) return;
    CollectSettings(c);
    AddInfo(c, Tx(c, TextId::ReadMain));
    c.chans.Chan(1).StartReadProgram();
    StandAsideOthers(c, {1});
}

void ReadBootFlash1Click(OpCtx& c) {
    if (Refused(c, "Read Boot Flash") || !ChipGuard(c)) return;
    CollectSettings(c);
    AddInfo(c, Tx(c, TextId::ReadBoot));
    // Nothing is sent for a chip without boot flash.
    if (c.chans.Chan(1).StartReadBoot()) StandAsideOthers(c, {1});
}

void ResetProgrammer1Click(OpCtx& c) {
    for (int n = 1; n <= kDeviceCount; ++n)
        if (c.s.Device(n).ChanDevFound != 0) c.chans.Chan(n).SendReset();
}

std::span<const OpCommand> OpCommands() {
    static constexpr OpCommand kCommands[] = {
        {"SpdBtnDownLoad", &SpdBtnDownLoadClick},
        {"Download1", &SpdBtnDownLoadClick},
        {"AutoSpdBtn", &AutoSpdBtnClick},
        {"AutoProgram1", &AutoSpdBtnClick},
        {"SpdBtnBlankChk", &SpdBtnBlankChkClick},
        {"BlankCheck1", &SpdBtnBlankChkClick},
        {"SpdBtnErase", &SpdBtnEraseClick},
        {"EraseChip1", &SpdBtnEraseClick},
        {"SpdBtnProg", &SpdBtnProgClick},
        {"Programming1", &SpdBtnProgClick},
        {"SpdBtnVerify", &SpdBtnVerifyClick},
        {"Verification1", &SpdBtnVerifyClick},
        {"SpdBtnWrtCfgByte", &SpdBtnWrtCfgByteClick},
        {"WriteConfigByte1", &SpdBtnWrtCfgByteClick},
        {"WriteEEPData1", &WriteEEPData1Click},
        {"ReadEEPData1", &ReadEEPData1Click},
        {"ReadProgramMemory1", &ReadProgramMemory1Click},
        {"ReadBootFlash1", &ReadBootFlash1Click},
        {"ReadConfigByte1", &ReadConfigByte1Click},
        {"ResetProgrammer1", &ResetProgrammer1Click},
    };
    return kCommands;
}

}  // namespace kalmen
