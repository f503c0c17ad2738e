// TCfgFrm18xx31: the seven configuration words of the PIC18F2331/2431/4331/4431 parts
// (family 0x80), edited as working copies; each byte's group box shows its value. The 28-pin
// parts have none of the pin-mux bits of CONFIG3H: those controls are hidden there and keep their
// bits.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr ChipPred Pin40 = NamePrefix<"PIC18F4">;

constexpr Item kFosc[] = {
    {0, "0000 = LP oscillator"},
    {1, "0001 = XT oscillator"},
    {2, "0010 = HS oscillator"},
    {3, "0011 = External RC oscillator, CLKO function on RA6"},
    {4, "0100 = EC oscillator, CLKO function on RA6"},
    {5, "0101 = EC oscillator, port function on RA6"},
    {6, "0110 = HS oscillator, PLL enabled (clock frequency = 4 x FOSC1)"},
    {7, "0111 = External RC oscillator, port function on RA6"},
    {8, "1000 = Internal oscillator block, port function on RA6 and port function on RA7"},
    {9, "1001 = Internal oscillator block, CLKO function on RA6 and port function on RA7"},
    {10, "1010 = External RC oscillator, CLKO function on RA6"},
    {11, "1011 = External RC oscillator, CLKO function on RA6"},
    {12, "11xx = External RC oscillator, CLKO function on RA6"}};
constexpr Item kBorv[] = {{0, "00 = VBOR set to 4.5V"},
                          {1, "01 = VBOR set to 4.2V"},
                          {2, "10 = VBOR set to 2.7V"},
                          {3, "11 = Reserved"}};
constexpr Item kPwrten[] = {{0, "0 = Enabled"}, {1, "1 = PWRT disabled"}};
constexpr Item kWinen[] = {{0, "0 = WDT window enabled"}, {1, "1 = WDT window disabled"}};
constexpr Item kGptren[] = {
    {0, "0 = Standard (legacy) Timer1 oscillator operation"},
    {1, "1 = Low-power Timer1 operation when the microcontroller is in Sleep mode"}};
constexpr Item kHpol[] = {{0, "0 = PWM1, 3, 5 and 7 are active-low"},
                          {1, "1 = PWM1, 3, 5 and 7 are active-high"}};
constexpr Item kLpol[] = {{0, "0 = PWM0, 2, 4 and 6 are active-low"},
                          {1, "1 = PWM0, 2, 4 and 6 are active-high"}};
constexpr Item kPwmpin[] = {{0, "0 = PWM outputs drive active states upon Reset"},
                            {1, "1 = PWM outputs disabled upon Reset"}};
constexpr Item kExclkmx[] = {{0, "0 = TMR0/T5CKI external clock input is multiplexed with RD0"},
                             {1, "1 = TMR0/T5CKI external clock input is multiplexed with RC3"}};
constexpr Item kPwm4mx[] = {{0, "0 = PWM4 output is multiplexed with RD5"},
                            {1, "1 = PWM4 output is multiplexed with RB5"}};
constexpr Item kSspmx[] = {
    {0, "0 = SCK/SCL and SDA/SDI are multiplexed with RD3 and RD2, SDO with RD1"},
    {1, "1 = SCK/SCL and SDA/SDI are multiplexed with RC5 and RC4, SDO with RC7"}};
constexpr Item kFltamx[] = {{0, "0 = FLTA input is multiplexed with RD4"},
                            {1, "1 = FLTA input is multiplexed with RC1"}};

enum : uint8_t {
    kCfg1H,
    kCfg2L,
    kCfg2H,
    kCfg3L,
    kCfg3H,
    kCfg4L,
    kCfg5L,
    kCfg5H,
    kCfg6L,
    kCfg6H,
    kCfg7,
};

constexpr Group kGroups[] = {
    {"GroupBoxCFG1H", "CONFIG1H"}, {"GroupBoxCFG2L", "CONFIG2L"}, {"GroupBoxCFG2H", "CONFIG2H"},
    {"GroupBoxCFG3L", "CONFIG3L"}, {"GroupBoxCFG3H", "CONFIG3H"}, {"GroupBoxCFG4L", "CONFIG4L"},
    {"GroupBoxCFG5L", "CONFIG5L"}, {"GroupBoxCFG5H", "CONFIG5H"}, {"GroupBoxCFG6L", "CONFIG6L"},
    {"GroupBoxCFG6H", "CONFIG6H"}, {"GroupBoxCFG7", "CONFIG7"},
};

constexpr Field kOwn[] = {
    Combo("ComBox18FxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBox18FxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBox18FxFOSC", W1, 8, 4, kFosc).In(kCfg1H).Label("FOSC:"),
    Combo("ComBox18FxBORV", W2, 2, 2, kBorv).In(kCfg2L).Label("BORV:"),
    Combo("ComBox18FxBOREN", W2, 1, 1, kBorenOnOff).In(kCfg2L).Label("BOREN:"),
    Combo("ComBox18FxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBox18FxWINEN", W2, 13, 1, kWinen).In(kCfg2H).Label("WINEN:"),
    Combo("ComBox18FxWDPS", W2, 9, 4, kWdtps18).In(kCfg2H).Label("WDPS:"),
    Combo("ComBox18FxWDTEN", W2, 8, 1, kWdten).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBox18FxGPTR", W3, 5, 1, kGptren).In(kCfg3L).Label("T1OSCMX:"),
    Combo("ComBox18FxHPOL", W3, 4, 1, kHpol).In(kCfg3L).Label("HPOL:"),
    Combo("ComBox18FxLPOL", W3, 3, 1, kLpol).In(kCfg3L).Label("LPOL:"),
    Combo("ComBox18FxPWMPIN", W3, 2, 1, kPwmpin).In(kCfg3L).Label("PWMPIN:"),
    Combo("ComBox18FxMCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:"),
    Combo("ComBox18FxWXCLK", W3, 12, 1, kExclkmx).In(kCfg3H).Label("WXCLKMX:").Show(Pin40),
    Combo("ComBox18FxPWM4", W3, 11, 1, kPwm4mx).In(kCfg3H).Label("PWM4MX:").Show(Pin40),
    Combo("ComBox18FxSSPMX", W3, 10, 1, kSspmx).In(kCfg3H).Label("SSPMX:").Show(Pin40),
    Combo("ComBox18FxFLTAMX", W3, 8, 1, kFltamx).In(kCfg3H).Label("FLTAMX:").Show(Pin40),
    Combo("ComBox18FxBKBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("BKBUG:"),
    Combo("ComBox18FxLVP", W4, 2, 1, kLvpLow).In(kCfg4L).Label("LVP:"),
    Combo("ComBox18FxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};

constexpr std::string_view kCpNames[] = {"ComBox18FxCP0", "ComBox18FxCP1", "ComBox18FxCP2",
                                         "ComBox18FxCP3"};
constexpr std::string_view kWrtNames[] = {"ComBox18FxWRT0", "ComBox18FxWRT1", "ComBox18FxWRT2",
                                          "ComBox18FxWRT3"};
constexpr std::string_view kEbtrNames[] = {"ComBox18FxEBTR0", "ComBox18FxEBTR1", "ComBox18FxEBTR2",
                                           "ComBox18FxEBTR3"};
constexpr ProtectionNames kNames{kCpNames,         kWrtNames,        kEbtrNames,
                                 "ComBox18FxCPB",  "ComBox18FxCPD",  "ComBox18FxWRTC",
                                 "ComBox18FxWRTB", "ComBox18FxWRTD", "ComBox18FxEBTRB"};
// Blocks 2 and 3 are shown for the 16 KB parts, which have them; the 8 KB 2331/4331 have two.
constexpr auto kFields =
    Rows(kOwn, ProtectionRows<4>(
                   kNames, {kCfg5L, kCfg5H, kCfg6L, kCfg6H, kCfg7, FlashKAbove<4>, nullptr, true}));

constexpr Display kDisplays[] = {
    {"GroupBoxCFG1H", " CONFIG1H = 0x%0.2x ", {W1, 8, 0xFF}},
    {"GroupBoxCFG2L", " CONFIG2L = 0x%0.2x ", {W2, 0, 0xFF}},
    {"GroupBoxCFG2H", " CONFIG2H = 0x%0.2x ", {W2, 8, 0xFF}},
    {"GroupBoxCFG3L", " CONFIG3L = 0x%0.2x ", {W3, 0, 0xFF}},
    {"GroupBoxCFG3H", " CONFIG3H = 0x%0.2x ", {W3, 8, 0xFF}},
    {"GroupBoxCFG4L", " CONFIG4L = 0x%0.2x ", {W4, 0, 0xFF}},
    {"GroupBoxCFG5L", " CONFIG5L = 0x%0.2x ", {W5, 0, 0xFF}},
    {"GroupBoxCFG5H", " CONFIG5H = 0x%0.2x ", {W5, 8, 0xFF}},
    {"GroupBoxCFG6L", " CONFIG6L = 0x%0.2x ", {W6, 0, 0xFF}},
    {"GroupBoxCFG6H", " CONFIG6H = 0x%0.2x ", {W6, 8, 0xFF}},
    {"GroupBoxCFG7", " CONFIG7L = 0x%0.2x/CONFIG7H = 0x%0.2x ", {W7, 0, 0xFF}, {W7, 8, 0xFF}},
};

}  // namespace

extern constexpr DialogTable Config18Fxx31{
    .formClass = "TCfgFrm18xx31",
    .unit = "Config18Fxx31",
    .objectName = "CfgFrm18xx31",
    .caption = "Configure Word for PIC18Fxx31",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kSevenWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtn1",
    .cancelName = "BitBtn2",
};

}  // namespace kalmen::cfgdlg
