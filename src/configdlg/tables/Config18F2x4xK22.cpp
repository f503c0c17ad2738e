// TCfgFrm18F2x4xK22: the seven configuration words of the PIC18(L)F23K22 to 46K22 parts
// (family 0x83), rebuilt on OK from the selections. The 8 and 16 KB parts have protection blocks
// 0-1 only: blocks 2-3 are hidden there and keep the bits they loaded. The 28-pin parts
// multiplex P2B and CCP3 with other pins than the 40/44-pin parts.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr Item kPrien[] = {{0, "0 = Primary clock can be disabled by software"},
                           {1, "1 = Primary clock is always enabled"}};
constexpr Item kPllen[] = {{0, "0 = Oscillator used directly"},
                           {1, "1 = Oscillator multiplied by 4"}};
constexpr Item kFosc[] = {
    {0, "0000 = LP oscillator"},
    {1, "0001 = XT oscillator"},
    {2, "0010 = HS oscillator (high power > 16 MHz)"},
    {3, "0011 = HS oscillator (medium power 4-16 MHz)"},
    {4, "0100 = EC oscillator, CLKOUT function on OSC2 (high power, >16 MHz)"},
    {5, "0101 = EC oscillator (high power, >16 MHz)"},
    {6, "0110 = External RC oscillator, CLKOUT function on OSC2"},
    {7, "0111 = External RC oscillator"},
    {8, "1000 = Internal oscillator block"},
    {9, "1001 = Internal oscillator block, CLKOUT function on OSC2"},
    {10, "1010 = EC oscillator, CLKOUT function on OSC2 (medium power, 500 kHz-16 MHz)"},
    {11, "1011 = EC oscillator (medium power, 500 kHz-16 MHz)"},
    {12, "1100 = EC oscillator, CLKOUT function on OSC2 (low power, <500 kHz)"},
    {13, "1101 = EC oscillator (low power, <500 kHz)"},
    {14, "1110 = External RC oscillator, CLKOUT function on OSC2"},
    {15, "1111 = External RC oscillator, CLKOUT function on OSC2"}};
constexpr Item kBorv[] = {{0, "00 = VBOR set to 2.85 V nominal"},
                          {1, "01 = VBOR set to 2.50 V nominal"},
                          {2, "10 = VBOR set to 2.20 V nominal"},
                          {3, "11 = VBOR set to 1.90 V nominal"}};
constexpr Item kPwrten[] = {{0, "0 = Power up timer enabled"}, {1, "1 = Power up timer disabled"}};
constexpr Item kWdten[] = {
    {0, "00 = Watch dog timer is always disabled. SWDTEN has no effect"},
    {1, "01 = WDT is disabled in sleep, otherwise enabled. SWDTEN bit has no effect"},
    {2, "10 = WDT is controlled by SWDTEN bit of the WDTCON register"},
    {3, "11 = WDT is always enabled. SWDTEN bit has no effect"}};
// The 28-pin parts (PIC18(L)F2xK22) by name.
constexpr ChipPred Pin28 = AnyOf<NamePrefix<"PIC18F2">, NamePrefix<"PIC18LF2">>;

constexpr Item kP2bmx28[] = {{0, "0 = P2B is on RC0"}, {1, "1 = P2B is on RB5"}, {kNoValue, ""}};
constexpr Item kP2bmx40[] = {{0, "0 = P2B is on RC0"}, {1, "1 = P2B is on RD2"}, {kNoValue, ""}};
constexpr Item kT3cmx[] = {{0, "0 = T3CKI is on RB5"}, {1, "1 = T3CKI is on RC0"}};
constexpr Item kHfofst[] = {
    {0, "0 = HFINTOSC output and ready status are delayed by the oscillator stable status"},
    {1, "1 = HFINTOSC output and ready status are not delayed by the oscillator stable status"}};
constexpr Item kCcp3mx28[] = {{0, "0 = P3A/CCP3 input/output is multiplexed with RC6"},
                              {1, "1 = P3A/CCP3 input/output is multiplexed with RB5"}};
constexpr Item kCcp3mx40[] = {{0, "0 = P3A/CCP3 input/output is multiplexed with RE0"},
                              {1, "1 = P3A/CCP3 input/output is multiplexed with RB5"}};
constexpr Item kPbaden[] = {
    {0, "0 = PORTB<5:0> pins are configured as digital I/O on Reset"},
    {1, "1 = PORTB<5:0> pins are configured as analog input channels on Reset"}};
constexpr Item kLvp[] = {{0, "0 = Single-Supply ICSP disabled"},
                         {1, "1 = Single-Supply ICSP enabled if MCLRE is also 1"}};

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
    Combo("ComBoxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBoxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxPRIEN", W1, 13, 1, kPrien).In(kCfg1H).Label("PRI_CLK_EN:"),
    Combo("ComBoxPLLEN", W1, 12, 1, kPllen).In(kCfg1H).Label("PLLEN:"),
    Combo("ComBoxFOSC", W1, 8, 4, kFosc).In(kCfg1H).Label("FOSCx:"),
    Combo("ComBoxBORV", W2, 3, 2, kBorv).In(kCfg2L).Label("BORV:"),
    Combo("ComBoxBOREN", W2, 1, 2, kBoren).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxWDTPS", W2, 10, 4, kWdtps16).In(kCfg2H).Label("WDTPSx:"),
    Combo("ComBoxWDTEN", W2, 8, 2, kWdten).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxMCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:"),
    Combo("ComBoxP2BMX", W3, 13, 1, kP2bmx28).In(kCfg3H).Label("P2BMX:").When(Pin28),
    Combo("ComBoxP2BMX", W3, 13, 1, kP2bmx40).In(kCfg3H).Label("P2BMX:").When(Not<Pin28>),
    Combo("ComBoxT3CMX", W3, 12, 1, kT3cmx).In(kCfg3H).Label("T3CMX:"),
    Combo("ComBoxHFOST", W3, 11, 1, kHfofst).In(kCfg3H).Label("HFOFST:"),
    Combo("ComBoxCCP3MX", W3, 10, 1, kCcp3mx28).In(kCfg3H).Label("CCP3MX:").When(Pin28),
    Combo("ComBoxCCP3MX", W3, 10, 1, kCcp3mx40).In(kCfg3H).Label("CCP3MX:").When(Not<Pin28>),
    Combo("ComBoxPBADEN", W3, 9, 1, kPbaden).In(kCfg3H).Label("PBADEN:"),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:"),
    Combo("ComBoxDBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxXINST", W4, 6, 1, kXinst).In(kCfg4L).Label("XINST:"),
    Combo("ComBoxLVP", W4, 2, 1, kLvp).In(kCfg4L).Label("LVP:"),
    Combo("ComBoxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};
constexpr auto kFields = Rows(
    kOwn, ProtectionRows<4>(kRebuildNames, {kCfg5, kCfg5, kCfg6, kCfg6, kCfg7, FlashKAbove<8>}));

}  // namespace

extern constexpr DialogTable Config18F2x4xK22{
    .formClass = "TCfgFrm18F2x4xK22",
    .unit = "Config18F2x4xK22",
    .objectName = "CfgFrm18F2x4xK22",
    .caption = "Configuration Word",
    .captionFmt = "Configuration for %s",
    .words = kSevenRebuiltWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
