// TCfg16F188xxForm: the five configuration words of the PIC16(L)F188xx parts (family 0x34 below
// ChipType 64), loaded with every bit the part does not implement set within bits 0-13 and
// stored as edited. The write-protected ranges follow the part's program memory.
#include "configdlg/Tables16.h"
#include "configdlg/tables/FiveWordTables.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace fiveword;
using namespace pic16;

// WRT<1:0>: all of program memory, its lower half, or the 512-word boot area.
constexpr Item kWrt4K[] = {{0, "00 = 0000h to 0FFFh write-protected"},
                           {1, "01 = 0000h to 07FFh write-protected, the rest may be modified"},
                           {2, "10 = 0000h to 01FFh write-protected, the rest may be modified"},
                           {3, "11 = Write protection off"}};
constexpr Item kWrt8K[] = {{0, "00 = 0000h to 1FFFh write-protected"},
                           {1, "01 = 0000h to 0FFFh write-protected, the rest may be modified"},
                           {2, "10 = 0000h to 01FFh write-protected, the rest may be modified"},
                           {3, "11 = Write protection off"}};
constexpr Item kWrt16K[] = {{0, "00 = 0000h to 3FFFh write-protected"},
                            {1, "01 = 0000h to 1FFFh write-protected, the rest may be modified"},
                            {2, "10 = 0000h to 01FFh write-protected, the rest may be modified"},
                            {3, "11 = Write protection off"}};
constexpr Item kWrt32K[] = {{0, "00 = 0000h to 7FFFh write-protected"},
                            {1, "01 = 0000h to 3FFFh write-protected, the rest may be modified"},
                            {2, "10 = 0000h to 01FFh write-protected, the rest may be modified"},
                            {3, "11 = Write protection off"}};
constexpr Item kBorv[] = {
    {0, "0 = Brown-out Reset Voltage (VBOR) is set to 2.7V"},
    {1, "1 = Brown-out Reset Voltage (VBOR) set to 2.45V (1.9V on LF parts)"}};
constexpr Item kScane[] = {
    {0, "0 = Scanner module is NOT available for use, SCANMD bit is ignored"},
    {1, "1 = Scanner module is available for use, SCANMD bit enables the module"}};
constexpr Item kCpdNvm[] = {{0, "0 = Data EEPROM code protection is enabled"},
                            {1, "1 = Data EEPROM code protection is disabled"}};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, fiveword::kFextosc).In(kCfg1).Label("FOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, fiveword::kRstosc).In(kCfg1).Label("RSTOSC:"),
    Combo("ComBoxCLKOUT", W1, 8, 1, kClkoutenOsc2).In(kCfg1).Label("CLKOUT:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1).Label("CSWEN:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmen).In(kCfg1).Label("FCMEN:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreIo).In(kCfg2).Label("MCLRE:"),
    Combo("ComBoxPWRTEN", W2, 1, 1, kPwrte).In(kCfg2).Label("PWRTEN:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2).Label("LPBOREN:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenSboren).In(kCfg2).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 9, 1, kBorv).In(kCfg2).Label("BORV:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcddis).In(kCfg2).Label("ZCD:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1wayLocked).In(kCfg2).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvren).In(kCfg2).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugBackground).In(kCfg2).Label("DEBUG:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdteSwdten).In(kCfg3).Label("WDTE:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCfg3).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, pic16::kWdtccs).In(kCfg3).Label("WDTCCS:"),
    Combo("ComBoxWRTx", W4, 0, 2, kWrt4K).In(kCfg4).Label("WRT0:").When(FlashKIs<4>),
    Combo("ComBoxWRTx", W4, 0, 2, kWrt8K).In(kCfg4).Label("WRT0:").When(FlashKIs<8>),
    Combo("ComBoxWRTx", W4, 0, 2, kWrt16K).In(kCfg4).Label("WRT0:").When(FlashKIs<16>),
    Combo("ComBoxWRTx", W4, 0, 2, kWrt32K)
        .In(kCfg4)
        .Label("WRT0:")
        .When(Not<AnyOf<FlashKIs<4>, FlashKIs<8>, FlashKIs<16>>>),
    Combo("ComBoxSCANE", W4, 12, 1, kScane).In(kCfg4).Label("SCANE:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpMclr).In(kCfg4).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCpNvm).In(kCfg5).Label("CP:"),
    Combo("ComBoxCPD", W5, 1, 1, kCpdNvm).In(kCfg5).Label("CPD:"),
};

}  // namespace

extern constexpr DialogTable Config16F188xxx{
    .formClass = "TCfg16F188xxForm",
    .unit = "Config16F188xxx",
    .objectName = "Cfg16F188xxForm",
    .caption = "Cfg16F188xxForm",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kUnimplementedSet,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
