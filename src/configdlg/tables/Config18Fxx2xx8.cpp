// TCfgFrm18Fxx2xx8: the seven configuration words of the PIC18F242/252/442/452 and
// PIC18F248/258/448/458 parts (family 0x85), rebuilt on OK from the selections. The 16 KB parts
// have protection blocks 0-1 only and the 248 line no CCP2 mux: those controls are hidden there
// and keep the bits they loaded.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr Item kOscen[] = {
    {0, "0 = Oscillator system clock switch option is enabled (oscillator switching is enabled)"},
    {1, "1 = Oscillator system clock switch option is disabled (main oscillator is source)"}};
constexpr Item kFosc[] = {
    {0, "000 = LP oscillator"},
    {1, "001 = XT oscillator"},
    {2, "010 = HS oscillator"},
    {3, "011 = RC oscillator"},
    {4, "100 = EC oscillator with OSC2 configured as divide-by-4 clock output"},
    {5, "101 = EC oscillator with OSC2 configured as RA6"},
    {6, "110 = HS oscillator with PLL enabled (clock frequency = 4 x FOSC)"},
    {7, "111 = RC oscillator with OSC2 configured as RA6"}};
constexpr Item kBorv[] = {{0, "00 = VBOR set to 4.5V"},
                          {1, "01 = VBOR set to 4.2V"},
                          {2, "10 = VBOR set to 2.7V"},
                          {3, "11 = VBOR set to 2.0V"}};
// The CAN parts (PIC18F248/258/448/458) have 2.5 V where the others have 2.0 V.
constexpr Item kBorvCan[] = {{0, "00 = VBOR set to 4.5V"},
                             {1, "01 = VBOR set to 4.2V"},
                             {2, "10 = VBOR set to 2.7V"},
                             {3, "11 = VBOR set to 2.5V"}};
constexpr Item kWdtps[] = {{0, "000 = 1:1"},  {1, "001 = 1:2"},  {2, "010 = 1:4"},
                           {3, "011 = 1:8"},  {4, "100 = 1:16"}, {5, "101 = 1:32"},
                           {6, "110 = 1:64"}, {7, "111 = 1:128"}};

enum : uint8_t { kCfg1H, kCfg2L, kCfg2H, kCfg3H, kCfg4L, kCfg5, kCfg6, kCfg7 };

constexpr Group kGroups[] = {
    {"GroupBoxCFG1H", "CONFIG1H"},
    {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"},
    {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"},
    kGroup5LH,
    kGroup6LH,
    kGroup7LH,
};

constexpr Field kOwn[] = {
    Combo("ComBoxOSCEN", W1, 13, 1, kOscen).In(kCfg1H).Label("OSCEN:"),
    Combo("ComBoxFOSC", W1, 8, 3, kFosc).In(kCfg1H).Label("FOSCx:"),
    Combo("ComBoxBORV", W2, 2, 2, kBorv).In(kCfg2L).Label("BORV:").When(TypeBelow<16>),
    Combo("ComBoxBORV", W2, 2, 2, kBorvCan).In(kCfg2L).Label("BORV:").When(Not<TypeBelow<16>>),
    Combo("ComBoxBOREN", W2, 1, 1, kBorenOnOff).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxWDTPS", W2, 9, 3, kWdtps).In(kCfg2H).Label("WDTPSx:"),
    Combo("ComBoxWDTEN", W2, 8, 1, kWdten).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:").Show(TypeBelow<16>),
    Combo("ComBoxDBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxLVP", W4, 2, 1, kLvpLow).In(kCfg4L).Label("LVP:"),
    Combo("ComBoxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};
constexpr auto kFields = Rows(
    kOwn, ProtectionRows<4>(kRebuildNames, {kCfg5, kCfg5, kCfg6, kCfg6, kCfg7, FlashKAbove<8>}));

}  // namespace

extern constexpr DialogTable Config18Fxx2xx8{
    .formClass = "TCfgFrm18Fxx2xx8",
    .unit = "Config18Fxx2xx8",
    .objectName = "CfgFrm18Fxx2xx8",
    .caption = "Configuration Word",
    .captionFmt = "Configuration for %s",
    .words = kSevenRebuiltWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
