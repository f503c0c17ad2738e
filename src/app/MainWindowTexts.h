// The main window's texts that are the same in both editions, and the controls whose captions
// the English edition sets at its first show (their texts are in the edition table).
#pragma once

#include <array>

#include "platform/EditionTexts.h"

namespace kalmen::mainwin {

// A control the English edition gives its English caption when the window is first shown; the
// Chinese text is the form's own, which the Chinese edition keeps. A row with a panel index
// names a panel of the status bar.
struct EditionCaption {
    const char* name;
    int panel;
    TextId text;
};

inline constexpr std::array<EditionCaption, 40> kEditionCaptions{{
    {"SpdBtnExit", -1, TextId::CaptionSpdBtnExit},
    {"SpdBtnOpen", -1, TextId::CaptionSpdBtnOpen},
    {"SpdBtnSave", -1, TextId::CaptionSpdBtnSave},
    {"SpdBtnDownLoad", -1, TextId::CaptionSpdBtnDownLoad},
    {"AutoSpdBtn", -1, TextId::CaptionAutoSpdBtn},
    {"SpdBtnBlankChk", -1, TextId::CaptionSpdBtnBlankChk},
    {"SpdBtnErase", -1, TextId::CaptionSpdBtnErase},
    {"SpdBtnProg", -1, TextId::CaptionSpdBtnProg},
    {"SpdBtnVerify", -1, TextId::CaptionSpdBtnVerify},
    {"SpdBtnWrtCfgByte", -1, TextId::CaptionSpdBtnWrtCfgByte},
    {"MCUNameEdit", -1, TextId::CaptionMCUNameEdit},
    {"OpenTobrelPrj1", -1, TextId::CaptionOpenTobrelPrj1},
    {"SaveTobrelPrj1", -1, TextId::CaptionSaveTobrelPrj1},
    {"Label2", -1, TextId::CaptionLabel2},
    {"Label5", -1, TextId::CaptionLabel5},
    {"Label9", -1, TextId::CaptionLabel9},
    {"LabelTimIn", -1, TextId::CaptionLabelTimIn},
    {"LabelTimOut", -1, TextId::CaptionLabelTimOut},
    {"Label1", -1, TextId::CaptionLabel1},
    {"EnWrtEep", -1, TextId::CaptionEnWrtEep},
    {"ChkBoxAuto", -1, TextId::CaptionChkBoxAuto},
    {"ChkBoxVPPS", -1, TextId::CaptionChkBoxVPPS},
    {"CheckBoxCtrl", -1, TextId::CaptionCheckBoxCtrl},
    {"ChkBoxVolPrg", -1, TextId::CaptionChkBoxVolPrg},
    {"GroupBox2", -1, TextId::CaptionGroupBox2},
    {"RadioGrpPIF", -1, TextId::CaptionRadioGrpPIF},
    {"RadioGpVolt", -1, TextId::CaptionRadioGpVolt},
    {"GroupBoxCfg", -1, TextId::CaptionGroupBoxCfg},
    {"GroupBoxCom", -1, TextId::CaptionGroupBoxCom},
    {"BitBtnFindDev", -1, TextId::CaptionBitBtnFindDev},
    {"ComboBoxCOM", -1, TextId::CaptionComboBoxCOM},
    {"BtnSetFixSn", -1, TextId::CaptionBtnSetFixSn},
    {"CheckBoxSN", -1, TextId::CaptionCheckBoxSN},
    {"ChkBoxSNDP", -1, TextId::CaptionChkBoxSNDP},
    {"ChkBoxEndian", -1, TextId::CaptionChkBoxEndian},
    {"LabelSNC", -1, TextId::CaptionLabelSNC},
    {"LabelSnGain", -1, TextId::CaptionLabelSnGain},
    {"LabelSNAddr", -1, TextId::CaptionLabelSNAddr},
    {"StatusBarX", 0, TextId::CaptionStatusBarX0},
    {"StatusBarX", 1, TextId::CaptionStatusBarX1},
}};

inline constexpr const char* kNoDevicePanel = "Device = ??????";

// Added to the start line of a run that writes serial numbers: the device's number (as the S/N
// box shows it) and, for a download, the unit's step.
inline constexpr const char* kDeviceSn = " SN = %s";
inline constexpr const char* kDeviceSnStep = ", Step = %d";

// The S/N page's settings as a refusal while a run goes on names them: the page's caption.
inline constexpr const char* kSnSettingCommand = "S/N Setting";

inline constexpr const char* kDashLine = "---------------------------------------------";

}  // namespace kalmen::mainwin
