// The rows of settings without a control in the PIC24, dsPIC and PIC32 dialogs.
#include "kit/NoControl.h"

namespace kalmen::kit {

namespace {

constexpr std::string_view kPic24FJMC =
    "PIC24FJ16MC101 to 32MC104: every setting (the dialog shows CW1 and CW2 and changes neither).";
constexpr std::string_view kPic24FJ =
    "PIC24FJ64GA006 to 128GA010: COE, the clip-on emulation bit (CW1 bit 10). PIC24FJ GB2 parts: "
    "ALTRB6 (CW2 bit 11). PIC24FJ GP/GU parts: ALTCMP2 (FDEVOPT1 bit 5).";
constexpr std::string_view kDspic30F =
    "dsPIC30F1010/2020/2023: every setting (these switch-mode parts keep the PIC24H register "
    "layout, which the dsPIC30F dialog has no controls for). dsPIC30F4013: the two-bit general "
    "segment code protection.";
constexpr std::string_view kPic24H =
    "PIC24HJ/dsPIC33FJ parts the catalogue does not mark for pin select (e.g. PIC24HJ64GP502, "
    "dsPIC33FJ16GS504): IOL1WAY and ALTI2C.";
constexpr std::string_view kPic32MX =
    "PIC32MX5/6/7: the Ethernet and CAN pins (DEVCFG3 FMIIEN, FETHIO, FCANIO). PIC32MX274: soft "
    "MCLR (DEVCFG0 SMCLR), watchdog stop while programming (DEVCFG1 WDTSPGM), PLL input clock, "
    "brown-out and deep-sleep settings (DEVCFG2 FPLLICLK, BOREN, DSBOREN, DSWDTPS, DSWDTOSC, "
    "DSWDTEN, FDSEN) and alternate I2C pins (DEVCFG3 AI2C1, AI2C2).";

constexpr std::string_view kPic32MXCan =
    "PIC32MX534F064H PIC32MX534F064L PIC32MX564F064H PIC32MX564F064L PIC32MX564F128H "
    "PIC32MX564F128L PIC32MX575F256H PIC32MX575F256L PIC32MX575F512H PIC32MX575F512L "
    "PIC32MX764F128H PIC32MX764F128L PIC32MX775F256H PIC32MX775F256L PIC32MX775F512H "
    "PIC32MX775F512L PIC32MX795F512H PIC32MX795F512L";
constexpr std::string_view kPic32MXEth =
    "PIC32MX664F064H PIC32MX664F064L PIC32MX664F128H PIC32MX664F128L PIC32MX675F256H "
    "PIC32MX675F256L PIC32MX675F512H PIC32MX675F512L PIC32MX695F512H PIC32MX695F512L "
    "PIC32MX764F128H PIC32MX764F128L PIC32MX775F256H PIC32MX775F256L PIC32MX775F512H "
    "PIC32MX775F512L PIC32MX795F512H PIC32MX795F512L";

constexpr NoControlRow kRows16[] = {
    {"PIC24FJ16MC101 PIC24FJ16MC102 PIC24FJ32MC101 PIC24FJ32MC102 PIC24FJ32MC104", "", kPic24FJMC},
    {"PIC24FJ64GA006 PIC24FJ64GA008 PIC24FJ64GA010 PIC24FJ96GA006 PIC24FJ96GA008 "
     "PIC24FJ96GA010 PIC24FJ128GA006 PIC24FJ128GA008 PIC24FJ128GA010",
     "COE", kPic24FJ},
    {"PIC24FJ64GB202 PIC24FJ64GB204", "ALTRB6", kPic24FJ},
    {"PIC24FJ64GU202 PIC24FJ64GU203 PIC24FJ64GU205", "ALTCMP2", kPic24FJ},
    {"dsPIC30F1010 dsPIC30F2020 dsPIC30F2023 dsPIC30F4013", "", kDspic30F},
    {"PIC24HJ64GP502", "IOL1WAY ALTI2C", kPic24H},
    {"dsPIC33FJ16GS504", "IOL1WAY", kPic24H},
    {kPic32MXCan, "FCANIO", kPic32MX},
    {kPic32MXEth, "FMIIEN FETHIO", kPic32MX},
    {"PIC32MX274F256D",
     "SMCLR WDTSPGM FPLLICLK BOREN DSBOREN DSWDTPS DSWDTOSC DSWDTEN FDSEN AI2C1 AI2C2", kPic32MX},
};

}  // namespace

std::span<const NoControlRow> NoControlRows16() {
    return kRows16;
}

}  // namespace kalmen::kit
