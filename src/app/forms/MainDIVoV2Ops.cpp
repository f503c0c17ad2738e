// The operation commands: their checks, the option collection that precedes them, and the start
// of each operation on the devices that take part.
#include <QSpinBox>
#include <QTabWidget>

#include "app/ConfigSN.h"
#include "app/HdlImageRT.h"
#include "app/HdlUIDxxRT.h"
#include "app/forms/MainDIVoV2.h"
#include "app/forms/MainDIVoV2Texts.h"
#include "core/HdlPIC32xxChipS.h"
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
    s_.FamilyClass = fam >= 0xF0   ? 0x80
                     : fam >= 0xE0 ? 0x40
                     : fam >= 0xA0 ? 0x10
                     : fam >= 0x80 ? 0x20
                                   : 0;

    if (fam >= 0xE0 && fam <= 0xEF) {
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

    if (fam >= 0xF0) {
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
    if (s_.ChipFamily >= 0xF0) {
        c.SetItemIndex("RadioGrpPIF", (s_.ChipOptions3 >> 4) & 1);
        c.SetChecked("ChkBoxUsePE", s_.ChipOptions3 & 0x80);
    }
}

}  // namespace kalmen
