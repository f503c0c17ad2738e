// TCfgFrm18F6x8xKxx: the seven configuration words of the PIC18F65K22 to 87K22 and PIC18F65K90
// to 87K90 parts (family 0x84), rebuilt on OK from the selections. Only the 80-pin K22 parts have
// the external bus, only the 80-pin parts ECCPMX and only the 128 KB parts protection blocks 4-7:
// those controls are hidden on the other parts and keep the bits they loaded.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

// By ChipType: 65K22/66K22/67K22 0-3, 65K90 to 87K90 8-13, 85K22/86K22/87K22 16-18.
constexpr ChipPred ExternalBus = TypeAtLeast<16>;
constexpr ChipPred Pin80 = NamePrefix<"PIC18F8">;
constexpr ChipPred Flash128K = FlashKAbove<32>;

constexpr Item kFosc[] = {
    {0, "0000 = LP oscillator"},
    {1, "0001 = XT oscillator"},
    {2, "0010 = HS oscillator (High power, 16 MHz - 25 MHz)"},
    {3, "0011 = HS oscillator (Medium power, 4 MHz - 16 MHz)"},
    {4, "0100 = EC oscillator, CLKOUT function on OSC2 (High power, 16 MHz - 64 MHz)"},
    {5, "0101 = EC oscillator (High power, 16 MHz - 64 MHz)"},
    {6, "0110 = External RC oscillator, CLKOUT function on OSC2"},
    {7, "0111 = External RC oscillator"},
    {8, "1000 = Internal RC oscillator"},
    {9, "1001 = Internal RC oscillator, CLKOUT function on OSC2"},
    {10, "1010 = EC oscillator, CLKOUT function on OSC2 (Medium power, 160 kHz - 16 MHz)"},
    {11, "1011 = EC oscillator (Medium power, 160 kHz - 16 MHz)"},
    {12, "1100 = EC oscillator, CLKOUT function on OSC2 (Low power, DC - 160 kHz)"},
    {13, "1101 = EC oscillator (Low power, DC - 160 kHz)"},
    {14, "1110 = Reserved"},
    {15, "1111 = Reserved"}};
constexpr Item kWait[] = {
    {0, "0 = Wait selections are available for table reads and table writes"},
    {1, "1 = Wait selections are unavailable for table reads and table writes"}};
constexpr Item kBw[] = {{0, "0 = 8-bit external bus mode"}, {1, "1 = 16-bit external bus mode"}};
constexpr Item kAbw[] = {{0, "00 = 20-bit address bus"},
                         {1, "01 = 16-bit address bus"},
                         {2, "10 = 12-bit address bus"},
                         {3, "11 = 8-bit address bus"}};
constexpr Item kEashft[] = {{0, "0 = Address shifting disabled"},
                            {1, "1 = Address shifting enabled"}};
constexpr Item kRtcsosc[] = {{0, "0 = RTCC uses LF-INTOSC as the reference clock"},
                             {1, "1 = RTCC uses SOSC as the reference clock"}};
constexpr Item kMclre[] = {{0, "0 = MCLR disabled, RG5 enabled"},
                           {1, "1 = MCLR enabled, RG5 disabled"}};
constexpr Item kEccpmx[] = {
    {0, "0 = Enhanced CCP1/3 [P1B/P1C/P3B/P3C] multiplexed with RH7/RH6/RH5/RH4"},
    {1, "1 = Enhanced CCP1/3 [P1B/P1C/P3B/P3C] multiplexed with RE6/RE5/RE4/RE3"}};
constexpr Item kCcp2mx[] = {
    {0, "0 = CCP2 multiplexed with RE7 (Microcontroller mode) or RB3 (all other modes)"},
    {1, "1 = CCP2 multiplexed with RC1"}};
constexpr Item kBbsiz[] = {{0, "0 = 1K word Boot Block size"}, {1, "1 = 2K word Boot Block size"}};

enum : uint8_t {
    kCfg1L,
    kCfg1H,
    kCfg2L,
    kCfg2H,
    kCfg3L,
    kCfg3H,
    kCfg4L,
    kCfg5,
    kCfg6,
    kCfg7,
};

constexpr Group kGroups[] = {
    {"GroupBoxCFG1L", "CONFIG1L"},
    {"GroupBoxCFG1H", "CONFIG1H"},
    {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"},
    {"GroupBox1", "CONFIG3L"},
    {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"},
    kGroup5LH,
    kGroup6LH,
    kGroup7LH,
};

constexpr Field kOwn[] = {
    Combo("ComBoxXINST", W1, 6, 1, kXinst).In(kCfg1L).Label("XINST:"),
    Combo("ComBoxSOSCEL", W1, 3, 2, kSoscsel).In(kCfg1L).Label("SOSCELx:"),
    Combo("ComBoxSCSEL", W1, 2, 1, kIntoscsel).In(kCfg1L).Label("INTOSCSEL:"),
    Combo("ComBoxRETEN", W1, 0, 1, kReten).In(kCfg1L).Label("RETEN:"),
    Combo("ComBoxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBoxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxPLLCFG", W1, 12, 1, kPllcfg).In(kCfg1H).Label("PLLCFG:"),
    Combo("ComBoxFOSC", W1, 8, 4, kFosc).In(kCfg1H).Label("FOSCx:"),
    Combo("ComBoxBORPW", W2, 5, 2, kBorpwr).In(kCfg2L).Label("BORPWx:"),
    Combo("ComBoxBORV", W2, 3, 2, kBorvK80).In(kCfg2L).Label("BORV:"),
    Combo("ComBoxBOREN", W2, 1, 2, kBorenK80).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxWDTPS", W2, 10, 5, kWdtps32).In(kCfg2H).Label("WDTPSx:"),
    Combo("ComBoxWDTEN", W2, 8, 2, kWdten2).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxWAIT", W3, 7, 1, kWait).In(kCfg3L).Label("WAIT:").Show(ExternalBus),
    Combo("ComBoxBW", W3, 6, 1, kBw).In(kCfg3L).Label("BW:").Show(ExternalBus),
    Combo("ComBoxAWBx", W3, 4, 2, kAbw).In(kCfg3L).Label("ABWx:").Show(ExternalBus),
    Combo("ComBoxEASHF", W3, 3, 1, kEashft).In(kCfg3L).Label("EASHFT:").Show(ExternalBus),
    Combo("ComBoxRTCS", W3, 0, 1, kRtcsosc).In(kCfg3L).Label("RTCSOSC:"),
    Combo("ComBoxMCLR", W3, 15, 1, kMclre).In(kCfg3H).Label("MCLRE:"),
    Combo("ComBoxMSSP7", W3, 11, 1, kMsspmsk).In(kCfg3H).Label("MSSP7:"),
    Combo("ComBoxECCPMX", W3, 9, 1, kEccpmx).In(kCfg3H).Label("ECCPMX:").Show(Pin80),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:"),
    Combo("ComBoxDBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxBBSIZ", W4, 4, 1, kBbsiz).In(kCfg4L).Label("BBSIZ0:"),
    Combo("ComBoxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};
constexpr auto kProtection = [] {
    auto rows = ProtectionRows<8>(kRebuildNames, {kCfg5, kCfg5, kCfg6, kCfg6, kCfg7});
    for (size_t k = 4; k < 8; ++k)
        rows = ShownOn(rows, {kRebuildCp[k], kRebuildWrt[k], kRebuildEbtr[k]}, Flash128K);
    return rows;
}();
constexpr auto kFields = Rows(kOwn, kProtection);

}  // namespace

extern constexpr DialogTable Config18F6x8xKxx{
    .formClass = "TCfgFrm18F6x8xKxx",
    .unit = "Config18F6x8xKxx",
    .objectName = "CfgFrm18F6x8xKxx",
    .caption = "Configuration Word",
    .captionFmt = "Configuration for %s",
    .words = kSevenRebuiltWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
