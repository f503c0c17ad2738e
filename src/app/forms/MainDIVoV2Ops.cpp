// The operation commands: their checks, the option collection that precedes them, and the start
// of each operation on the devices that take part.
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

#include "app/ConfigSN.h"
#include "app/HdlImageRT.h"
#include "app/HdlUIDxxRT.h"
#include "app/forms/MainDIVoV2.h"
#include "app/forms/MainDIVoV2Texts.h"
#include "channels/KalmenCmdChk.h"
#include "core/ChipFamilies.h"
#include "core/HdlPIC32xxChipS.h"
#include "core/SerialNumber.h"
#include "platform/Format.h"

namespace kalmen {

int TPicProgrammer::SpinValue(const char* name) const {
    const auto* sp = findChild<QSpinBox*>(QString::fromLatin1(name));
    return sp ? sp->value() : 0;
}

void TPicProgrammer::SetSpinValue(const char* name, int value) {
    if (auto* sp = findChild<QSpinBox*>(QString::fromLatin1(name))) sp->setValue(value);
}

void TPicProgrammer::CheckBoxCtrlClick() {
    const bool on = controls_.Checked("CheckBoxCtrl");
    controls_.SetEnabled("SpinEditNum", on);
    s_.CountLimitOn = on ? 15 : 0;
}

void TPicProgrammer::ChkBoxAutoClick() {
    const bool on = controls_.Checked("ChkBoxAuto");
    controls_.SetEnabled("SpinEditIn", on);
    controls_.SetEnabled("SpinEditOut", on);
}

void TPicProgrammer::CollectSettings() {
    IFormControls& c = controls_;
    s_.OpOptions = c.Checked("ChkBoxVDDS") ? 0 : 4;
    if (c.Checked("ChkBoxBLK")) s_.OpOptions |= 1;
    if (c.Checked("ChkBoxRST")) s_.OpOptions |= 2;
    if (c.Checked("ChkBoxMatch")) s_.OpOptions |= 8;
    if (c.Checked("ChkBoxRstERS")) s_.OpOptions |= 0x80;

    s_.EepDataCount = c.Checked("EnWrtEep") ? s_.EepDataSize : 0;
    c.SetItemIndex("ViewPageCtrl", 0);

    s_.ChipOptions2 =
        static_cast<uint8_t>((s_.ChipOptions2 & ~0x0C) | (c.Checked("CheckBoxSpd") ? 0x08 : 0) |
                             (c.Checked("ChkBoxEndian") ? 0x04 : 0));

    const uint8_t fam = s_.ChipFamily;
    s_.FamilyClass = IsPic32(fam)    ? 0x80
                     : IsPic24E(fam) ? 0x40
                     : IsPic24(fam)  ? 0x10
                     : IsPic18(fam)  ? 0x20
                                     : 0;

    if (IsPic24E(fam)) {
        uint8_t variant = 1;
        if (fam == 0xE8) variant = 0x10;
        if (fam == 0xE4) variant = s_.ChipType == 0 ? 7 : 5;
        s_.ChipOptions4 = static_cast<uint8_t>((s_.ChipOptions4 & 0xE8) | variant);
        if (fam == 0xE4 || fam == 0xE8)
            s_.ChipOptions &= static_cast<uint8_t>(~0x40);
        else
            s_.ChipOptions |= 0x40;
    }

    s_.ChipOptions = static_cast<uint8_t>((s_.ChipOptions & ~0x05) |
                                          (c.ItemIndex("RadioGpVolt") != 0 ? 0x01 : 0) |
                                          (c.Checked("ChkBoxVolPrg") ? 0x04 : 0));
    s_.AutoDetect = c.Checked("ChkBoxAuto") ? 15 : 0;
    s_.ChipInTime = static_cast<uint8_t>(SpinValue("SpinEditIn") / 30);
    s_.ChipOffTime = static_cast<uint8_t>(SpinValue("SpinEditOut") / 30);
    s_.PowerUpTime = static_cast<uint8_t>(SpinValue("SpinEditPow") / 10);
    s_.CountLimit = c.Checked("CheckBoxCtrl") ? SpinValue("SpinEditNum") : -1;

    ApplySNSettings(s_, controls_, *infoMemo_, *svc_.clock);
    ReadUserIdEdits(s_, controls_);

    if (IsPic32(fam)) {
        s_.ChipOptions3 = static_cast<uint8_t>((s_.ChipOptions3 & ~0x10) |
                                               (c.ItemIndex("RadioGrpPIF") == 1 ? 0x10 : 0));
        if (c.Checked("ChkBoxUsePE")) s_.ChipOptions3 |= 0x80;
        Pic32CfgToWords(s_);
        if (s_.Pic32BootRegions > 0) ShowBootFlashView(s_, *appView_);
    } else {
        s_.BootPresent = 0;
    }

    if (s_.ChipName == "MCV08A") s_.ChipOptions2 |= 0x02;
    s_.ShutTime = static_cast<uint16_t>(SpinValue("SpinEditSHTM") / 30);

    s_.PartitionOpt &= 0x0F;
    if (s_.DualBootChip == 1 && s_.FbootLoaded == 1) {
        if (s_.PartitionMode == 1) s_.PartitionOpt |= 0x10;
        if (s_.PartitionMode == 2) s_.PartitionOpt |= 0x30;
    }

    AddLine("");
    AddLine(Format("> Settings: %0.2x,%0.2x,%0.2x,%0.2x, ", s_.ChipFamily, s_.ChipType,
                   s_.PartitionOpt, s_.FlashSize256) +
            Format("%0.2x,%0.2x,%0.2x,%0.2x,%0.2x, ", s_.ChipOptions3, s_.LatchSize, s_.CalWordMode,
                   s_.FamilyClass, s_.ChipOptions2) +
            Format("%0.2x,%0.2x,%0.2x,%0.2x,%0.2x.", s_.ChipOptions, s_.CfgWordCount,
                   s_.ChipOptions4, s_.ChipOptions5, s_.ChipOptions6) +
            Format("%0.4x,%0.4x,%0.2x,%0.2x.", s_.FlashSizeK, s_.EepDataCount, s_.ChipParamB,
                   s_.ChipParamA));
}

void TPicProgrammer::ApplySettingsToUI() {
    IFormControls& c = controls_;
    c.SetChecked("ChkBoxSNDP", s_.ProjectFlags & 0x01);
    c.SetChecked("ChkBoxBLK", s_.OpOptions & 0x01);
    c.SetChecked("ChkBoxRST", s_.OpOptions & 0x02);
    c.SetChecked("ChkBoxMatch", s_.OpOptions & 0x08);
    c.SetChecked("ChkBoxRstERS", s_.OpOptions & 0x80);
    c.SetChecked("ChkBoxVDDS", !(s_.OpOptions & 0x04));
    c.SetChecked("EnWrtEep", s_.EepDataCount != 0);
    c.SetChecked("CheckBoxSpd", s_.ChipOptions2 & 0x08);
    c.SetChecked("ChkBoxEndian", s_.ChipOptions2 & 0x04);
    c.SetItemIndex("RadioGpVolt", s_.ChipOptions & 0x01);
    c.SetChecked("ChkBoxVolPrg", s_.ChipOptions & 0x04);
    c.SetChecked("ChkBoxAuto", s_.AutoDetect != 0);
    ChkBoxAutoClick();
    SetSpinValue("SpinEditIn", s_.ChipInTime * 30);
    SetSpinValue("SpinEditOut", s_.ChipOffTime * 30);
    SetSpinValue("SpinEditPow", s_.PowerUpTime * 10);
    c.SetChecked("CheckBoxCtrl", s_.CountLimitOn != 0);
    CheckBoxCtrlClick();
    SetSpinValue("SpinEditNum", s_.CountLimit);
    c.SetText("GainEdit", Format("%d", s_.SnStep));
    c.SetChecked("CheckBoxSN", s_.SnMode != 0);
    c.SetChecked("ChkBoxSNEP", s_.SnMode == 31);
    kalmen::CheckBoxSNClick(c);
    if (s_.SnMode == 31) ChkBoxSNEPClick(c);
    if (s_.SnMode == 0)
        c.SetText("AddrEdit", "0x0000FFF0");
    else if (s_.SnMode == 31)
        c.SetText("AddrEdit", Format("0x%0.8x", s_.SnAddr));
    else
        c.SetText("AddrEdit", Format("0x%0.8x", s_.SnAddr / 2));
    c.SetText("SNEdit",
              c.Checked("ChkBoxSNDP") ? Format("%u", s_.SnValue) : Format("0x%0.8x", s_.SnValue));
    if (IsPic32(s_.ChipFamily)) {
        c.SetItemIndex("RadioGrpPIF", (s_.ChipOptions3 >> 4) & 1);
        c.SetChecked("ChkBoxUsePE", s_.ChipOptions3 & 0x80);
    }
}

bool TPicProgrammer::ChipGuard() {
    if (s_.ChipSelected) return true;
    svc_.msg->MessageDlg(mainwin::kSelectChip(s_.AppEdition), MsgType::Information, MsgButtons::Ok);
    return false;
}

bool TPicProgrammer::DataGuard() {
    if (s_.DataLoaded) return true;
    svc_.msg->MessageDlg(mainwin::kLoadData(s_.AppEdition), MsgType::Information, MsgButtons::Ok);
    return false;
}

void TPicProgrammer::ApplyConfigIfKept() {
    if ((s_.ChipOptions & chipopt::CfgInFlash) && s_.CfgUpdated == 1)
        ApplyConfigToImage(s_, *appView_);
}

std::vector<int> TPicProgrammer::ReadyDevices() const {
    std::vector<int> ready;
    for (int n = 1; n <= kDeviceCount; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        if (s_.ChanBusy[i] == 0 && s_.ChanDevFound[i] != 0) ready.push_back(n);
    }
    return ready;
}

bool TPicProgrammer::AssignSerialNumbers(const std::vector<int>& devices, bool download) {
    if (s_.SnMode == 0 || devices.empty()) return true;
    AssignSerialSlots(s_, devices);
    if (download && !DeviceSerialStep(s_, devices.front())) {
        svc_.msg->MessageDlg(Format(kGangStepTooLarge(s_.AppEdition), s_.SnStep, devices.size()),
                             MsgType::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

int TPicProgrammer::StartOnDevices(const std::function<void(int)>& startLine,
                                   void (KalmenCmdChk::*start)()) {
    const std::vector<int> devices = ReadyDevices();
    for (int n : devices) {
        startLine(n);
        (channels_->Chan(n).*start)();
    }
    if (!devices.empty()) StandAsideOthers(devices);
    return static_cast<int>(devices.size());
}

void TPicProgrammer::StandAsideOthers(const std::vector<int>& taking) {
    for (int n = 1; n <= kDeviceCount; ++n)
        if (std::find(taking.begin(), taking.end(), n) == taking.end())
            channels_->Chan(n).StandAside();
}

int TPicProgrammer::StartOnDevices(const char* startLine, void (KalmenCmdChk::*start)()) {
    return StartOnDevices([this, startLine](int n) { AddInfoLine(Format(startLine, n)); }, start);
}

void TPicProgrammer::NoDeviceLine(int started) {
    if (started == 0) AddLine(mainwin::kPleaseConnect(s_.AppEdition));
}

bool TPicProgrammer::SerialNumberFits() {
    const auto outside = SerialNumberOutsideChip(s_, s_.AppEdition);
    if (!outside) return true;
    AddInfoLine(*outside);
    svc_.msg->MessageDlg(*outside, MsgType::Error, MsgButtons::Ok);
    return false;
}

// The start line of a run that writes serial numbers names the number the device's chip gets
// (a download: the unit's first number and its step), so the log tells which chip holds which.
std::string TPicProgrammer::SerialStartLine(const char* startLine, int n, bool download) const {
    std::string line = Format(startLine, n);
    if (s_.SnMode == 0) return line;
    line += Format(mainwin::kDeviceSn,
                   SerialNumberText(DeviceSerialNumber(s_, n), controls_.Checked("ChkBoxSNDP")));
    if (download)
        line += Format(mainwin::kDeviceSnStep, DeviceSerialStep(s_, n).value_or(s_.SnStep));
    return line;
}

void TPicProgrammer::StartDownload(int device) {
    AddInfoLine(SerialStartLine(mainwin::kStartDownload, device, true));
    channels_->Chan(device).StartDownload();
}

void TPicProgrammer::SpdBtnDownLoadClick() {
    if (!ChipGuard() || !DataGuard()) return;
    CollectSettings();
    if (!SerialNumberFits()) return;
    ApplyConfigIfKept();
    if (!AssignSerialNumbers(ReadyDevices(), true)) return;
    NoDeviceLine(StartOnDevices(
        [this](int n) { AddInfoLine(SerialStartLine(mainwin::kStartDownload, n, true)); },
        &KalmenCmdChk::StartDownload));
}

void TPicProgrammer::AutoSpdBtnClick() {
    if (!ChipGuard() || !DataGuard()) return;
    CollectSettings();
    if (!SerialNumberFits()) return;
    ApplyConfigIfKept();
    if (controls_.Checked("CheckBoxSN")) InsertSNIntoImage(s_, controls_, *appView_);
    AssignSerialNumbers(ReadyDevices(), false);
    AddLine(mainwin::kDashLine);
    StartOnDevices([this](int n) { AddInfoLine(SerialStartLine(mainwin::kStartAuto, n, false)); },
                   &KalmenCmdChk::StartAutoProgram);
}

void TPicProgrammer::SpdBtnBlankChkClick() {
    if (!ChipGuard()) return;
    CollectSettings();
    NoDeviceLine(StartOnDevices(mainwin::kStartBlank, &KalmenCmdChk::StartBlankCheck));
}

void TPicProgrammer::SpdBtnEraseClick() {
    if (!ChipGuard()) return;
    CollectSettings();
    NoDeviceLine(StartOnDevices(mainwin::kStartErase, &KalmenCmdChk::StartErase));
}

void TPicProgrammer::SpdBtnProgClick() {
    if (!ChipGuard() || !DataGuard()) return;
    CollectSettings();
    if (!SerialNumberFits()) return;
    if (controls_.Checked("CheckBoxSN")) InsertSNIntoImage(s_, controls_, *appView_);
    AssignSerialNumbers(ReadyDevices(), false);
    ApplyConfigIfKept();
    NoDeviceLine(StartOnDevices(
        [this](int n) { AddInfoLine(SerialStartLine(mainwin::kStartProgram, n, false)); },
        &KalmenCmdChk::StartProgram));
}

void TPicProgrammer::SpdBtnVerifyClick() {
    if (!ChipGuard() || !DataGuard()) return;
    CollectSettings();
    NoDeviceLine(StartOnDevices(mainwin::kStartVerify, &KalmenCmdChk::StartVerify));
}

void TPicProgrammer::SpdBtnWrtCfgByteClick() {
    if (!ChipGuard()) return;
    CollectSettings();
    NoDeviceLine(StartOnDevices(mainwin::kStartWriteConfig, &KalmenCmdChk::StartWriteConfig));
}

void TPicProgrammer::WriteEEPData1Click() {
    if (!ChipGuard() || !DataGuard()) return;
    CollectSettings();
    s_.EepDataCount = s_.EepDataSize;
    const bool aux = IsPic24E(s_.ChipFamily);
    NoDeviceLine(StartOnDevices(aux ? mainwin::kStartWriteAux : mainwin::kStartWriteEep,
                                &KalmenCmdChk::StartWriteEep));
}

void TPicProgrammer::ReadConfigByte1Click() {
    if (!ChipGuard()) return;
    CollectSettings();
    const int started = StartOnDevices(
        [this](int n) {
            if (s_.AppEdition == Edition::English)
                AddLine(Format(mainwin::kReadConfig.en, n));
            else
                AddInfoLine(Format(mainwin::kReadConfig.cn, n));
        },
        &KalmenCmdChk::StartReadConfig);
    if (started == 0) AddLine(mainwin::kPleaseConnectCn);
}

// The read-backs run on device 1 alone. A busy device 1 is left to its running operation: its
// replies would otherwise be taken as read data.
bool TPicProgrammer::ReadBackDeviceFree() {
    if (s_.ChanBusy[0] == 0) return true;
    AddLine(mainwin::kPleaseConnect(s_.AppEdition));
    return false;
}

void TPicProgrammer::ReadEEPData1Click() {
    if (!ChipGuard() || s_.EepDataSize == 0 || !ReadBackDeviceFree()) return;
    CollectSettings();
    s_.EepDataCount = s_.EepDataSize;
    const bool aux = IsPic24E(s_.ChipFamily);
    AddInfoLine((aux ? mainwin::kReadAux : mainwin::kReadEep)(s_.AppEdition));
    channels_->Chan(1).StartReadEep();
    StandAsideOthers({1});
}

void TPicProgrammer::ReadProgramMemory1Click() {
    if (!ChipGuard() || !ReadBackDeviceFree()) return;
    CollectSettings();
    AddInfoLine(mainwin::kReadMain(s_.AppEdition));
    channels_->Chan(1).StartReadProgram();
    StandAsideOthers({1});
}

void TPicProgrammer::ReadBootFlash1Click() {
    if (!ChipGuard() || !ReadBackDeviceFree()) return;
    CollectSettings();
    AddInfoLine(mainwin::kReadBoot(s_.AppEdition));
    // Nothing is sent for a chip without boot flash.
    if (channels_->Chan(1).StartReadBoot()) StandAsideOthers({1});
}

void TPicProgrammer::ResetProgrammer1Click() {
    for (int n = 1; n <= kDeviceCount; ++n)
        if (s_.ChanDevFound[static_cast<size_t>(n - 1)] != 0) channels_->Chan(n).SendReset();
}

void TPicProgrammer::BindOperations() {
    const std::pair<const char*, void (TPicProgrammer::*)()> commands[] = {
        {"SpdBtnDownLoad", &TPicProgrammer::SpdBtnDownLoadClick},
        {"Download1", &TPicProgrammer::SpdBtnDownLoadClick},
        {"AutoSpdBtn", &TPicProgrammer::AutoSpdBtnClick},
        {"AutoProgram1", &TPicProgrammer::AutoSpdBtnClick},
        {"SpdBtnBlankChk", &TPicProgrammer::SpdBtnBlankChkClick},
        {"BlankCheck1", &TPicProgrammer::SpdBtnBlankChkClick},
        {"SpdBtnErase", &TPicProgrammer::SpdBtnEraseClick},
        {"EraseChip1", &TPicProgrammer::SpdBtnEraseClick},
        {"SpdBtnProg", &TPicProgrammer::SpdBtnProgClick},
        {"Programming1", &TPicProgrammer::SpdBtnProgClick},
        {"SpdBtnVerify", &TPicProgrammer::SpdBtnVerifyClick},
        {"Verification1", &TPicProgrammer::SpdBtnVerifyClick},
        {"SpdBtnWrtCfgByte", &TPicProgrammer::SpdBtnWrtCfgByteClick},
        {"WriteConfigByte1", &TPicProgrammer::SpdBtnWrtCfgByteClick},
        {"WriteEEPData1", &TPicProgrammer::WriteEEPData1Click},
        {"ReadEEPData1", &TPicProgrammer::ReadEEPData1Click},
        {"ReadProgramMemory1", &TPicProgrammer::ReadProgramMemory1Click},
        {"ReadBootFlash1", &TPicProgrammer::ReadBootFlash1Click},
        {"ReadConfigByte1", &TPicProgrammer::ReadConfigByte1Click},
        {"ResetProgrammer1", &TPicProgrammer::ResetProgrammer1Click},
    };
    for (const auto& [name, handler] : commands)
        ConnectAction(name, handler);
}

}  // namespace kalmen
