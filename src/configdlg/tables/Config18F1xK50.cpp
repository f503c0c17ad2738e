// TCfgFrm18F1xK50: the seven configuration words of the PIC18(L)F13K50/14K50, 13K22/14K22 and
// 2x/4xK50 parts (family 0x88), edited as working copies. The K22 parts show the enhanced-CPU bit
// of CONFIG4L in a group of its own in place of the USB clock settings and XINST; the debugger
// bit stands in that group on every part. The 2x/4xK50 parts have a layout of their own: PLL and
// USB clock settings in CONFIG1L, a low-power BOR, the pin multiplexers of CONFIG3H with MCLR on
// RE3, ICPRT on the 40/44-pin parts, four protection blocks from 32 KB, a two-bit WDTEN with the
// postscaler above it, and no PLLEN, HFOFST or BBSIZ bits: those controls are hidden there and
// their bits kept.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr ChipPred Early = TypeBelow<16>;
constexpr ChipPred K2x4x = TypeAtLeast<64>;
constexpr ChipPred K1x = TypeBelow<64>;
// Only the PIC18F13K50/14K50 implement CONFIG2L<5>; the other parts' masks leave it out.
constexpr ChipPred WithVreg = TypeBelow<8>;
constexpr ChipPred K22 = TypeIn<16, 63>;
constexpr ChipPred UsbClock = AnyOf<Early, K2x4x>;
// The 40/44-pin 4xK50 parts have the dedicated ICSP port; 32 KB and more have blocks 2 and 3.
constexpr ChipPred K4x = AllOf<K2x4x, AnyOf<NamePrefix<"PIC18F4">, NamePrefix<"PIC18LF4">>>;
constexpr ChipPred K2x4xUpperBlocks = AllOf<K2x4x, FlashKAbove<8>>;

constexpr Item kUsbdiv[] = {
    {0, "0 = USB clock comes directly from the OSC1/OSC2 oscillator block; no divide"},
    {1, "1 = USB clock comes from the OSC1/OSC2 oscillator divided by 2"}};
constexpr Item kCpudiv[] = {{0, "00 = No CPU system clock divide"},
                            {1, "01 = CPU system clock divided by 2"},
                            {2, "10 = CPU system clock divided by 3"},
                            {3, "11 = CPU system clock divided by 4"}};
constexpr Item kPclken[] = {{0, "0 = Primary clock is under software control"},
                            {1, "1 = Primary clock enabled"}};
constexpr Item kPllen[] = {{0, "0 = PLL is under software control"},
                           {1, "1 = Oscillator multiplied by 4"}};
constexpr Item kFosc[] = {{0, "0000 = LP oscillator"},
                          {1, "0001 = XT oscillator"},
                          {2, "0010 = HS oscillator"},
                          {3, "0011 = External RC oscillator, CLKOUT function on OSC2"},
                          {4, "0100 = EC, CLKOUT function on OSC2 (high)"},
                          {5, "0101 = EC (high)"},
                          {6, "0110 = External RC oscillator, CLKOUT function on OSC2"},
                          {7, "0111 = External RC oscillator"},
                          {8, "1000 = Internal RC oscillator"},
                          {9, "1001 = Internal RC oscillator, CLKOUT function on OSC2"},
                          {10, "1010 = EC, CLKOUT function on OSC2 (medium)"},
                          {11, "1011 = EC(Medium)"},
                          {12, "1100 = EC, CLKOUT function on OSC2 (low)"},
                          {13, "1101 = EC (low)"},
                          {14, "1110 = External RC oscillator, CLKOUT function on OSC2"},
                          {15, "1111 = External RC oscillator, CLKOUT function on OSC2"}};
// The 2x/4xK50 give the same codes other oscillators and other BOR levels.
constexpr Item kFosc2x4x[] = {
    {0, "0000 = LP oscillator"},
    {1, "0001 = XT oscillator"},
    {2, "0010 = HS oscillator, high power 16MHz to 25MHz"},
    {3, "0011 = HS oscillator, medium power 4MHz to 16MHz"},
    {4, "0100 = EC oscillator, high power 16MHz to 48MHz, CLKOUT function on OSC2"},
    {5, "0101 = EC oscillator, high power 16MHz to 48MHz"},
    {6, "0110 = External RC oscillator, CLKOUT function on OSC2"},
    {7, "0111 = External RC oscillator"},
    {8, "1000 = Internal oscillator"},
    {9, "1001 = Internal oscillator, CLKOUT function on OSC2"},
    {10, "1010 = EC oscillator, medium power 4MHz to 16MHz, CLKOUT function on OSC2"},
    {11, "1011 = EC oscillator, medium power 4MHz to 16MHz"},
    {12, "1100 = EC oscillator, low power <4MHz, CLKOUT function on OSC2"},
    {13, "1101 = EC oscillator, low power <4MHz"}};
constexpr Item kBorv2x4x[] = {{0, "00 = VBOR set to 2.85 V nominal"},
                              {1, "01 = VBOR set to 2.5 V nominal"},
                              {2, "10 = VBOR set to 2.2 V nominal"},
                              {3, "11 = VBOR set to 1.9 V nominal"}};
constexpr Item kPllsel[] = {{0, "0 = 4x clock multiplier"}, {1, "1 = 3x clock multiplier"}};
constexpr Item kCfgpllen[] = {{0, "0 = PLL disabled (firmware controlled)"},
                              {1, "1 = PLL enabled"}};
constexpr Item kCpudiv2x4x[] = {{0, "00 = CPU uses system clock (no divide)"},
                                {1, "01 = CPU uses system clock divided by 2"},
                                {2, "10 = CPU uses system clock divided by 3"},
                                {3, "11 = CPU uses system clock divided by 6"}};
constexpr Item kLs48mhz[] = {{0, "0 = System clock at 24 MHz, USB clock divider is set to 4"},
                             {1, "1 = System clock at 48 MHz, USB clock divider is set to 8"}};
constexpr Item kLpbor[] = {{0, "0 = Low-Power Brown-out Reset enabled"},
                           {1, "1 = Low-Power Brown-out Reset disabled"}};
constexpr Item kPbaden2x4x[] = {
    {0, "0 = PORTB<5:0> pins are configured as digital I/O on Reset"},
    {1, "1 = PORTB<5:0> pins are configured as analog input channels on Reset"}};
constexpr Item kT3cmx[] = {{0, "0 = T3CKI function is on RB5"},
                           {1, "1 = T3CKI function is on RC0"}};
constexpr Item kSdomx[] = {{0, "0 = SDO function is on RC7"}, {1, "1 = SDO function is on RB3"}};
constexpr Item kIcprt[] = {{0, "0 = ICPORT disabled"}, {1, "1 = ICPORT enabled"}};
constexpr Item kVreg[] = {{0, "0 = PIC18LF1xK50"}, {1, "1 = PIC18F1xK50"}, {kNoValue, ""}};
constexpr Item kBorv[] = {{0, "00 = VBOR set to 3.0 V nominal"},
                          {1, "01 = VBOR set to 2.7 V nominal"},
                          {2, "10 = VBOR set to 2.2 V nominal"},
                          {3, "11 = VBOR set to 1.9 V nominal"}};
constexpr Item kMclre[] = {{0, "0 = RA3 input pin enabled; MCLR disabled"},
                           {1, "1 = MCLR pin enabled; RA3 input pin disabled"}};
constexpr Item kBbsiz[] = {{0, "0 = 1K word boot block size"}, {1, "1 = 2K word boot block size"}};
// The 8 KB parts (PIC18(L)F13K50/13K22) have half the boot block.
constexpr Item kBbsiz8K[] = {{0, "0 = 512 word boot block size"},
                             {1, "1 = 1K word boot block size"}};
constexpr Item kBkbug[] = {{0, "0 = Background debugger enabled"},
                           {1, "1 = Background debugger disabled"}};
constexpr Item kEnhcpu[] = {{0, "0 = Enhanced CPU disabled"}, {1, "1 = Enhanced CPU enabled"}};

enum : uint8_t {
    kCfg1L,
    kCfg1H,
    kCfg2L,
    kCfg2H,
    kCfg3H,
    kCfg4L,
    kCfg4LA,
    kCfg5L,
    kCfg5H,
    kCfg6L,
    kCfg6H,
    kCfg7,
};

constexpr Group kGroups[] = {
    {"GroupBoxCFG1L", "CONFIG1L", -1, UsbClock},
    {"GroupBoxCFG1H", "CONFIG1H"},
    {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"},
    {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"},
    {"GroupBox4LA", "CONFIG4L-1"},
    {"GroupBoxCFG5L", "CONFIG5L"},
    {"GroupBoxCFG5H", "CONFIG5H"},
    {"GroupBoxCFG6L", "CONFIG6L"},
    {"GroupBoxCFG6H", "CONFIG6H"},
    {"GroupBoxCFG7", "CONFIG7"},
};

constexpr Field kOwn[] = {
    Combo("ComboBoxUSBDIV", W1, 5, 1, kUsbdiv).In(kCfg1L).Label("USBDIV:").When(K1x).Show(Early),
    Combo("ComboBoxCPUDIV", W1, 3, 2, kCpudiv).In(kCfg1L).Label("CPUDIV:").When(K1x).Show(Early),
    Combo("ComboBoxPLLSEL", W1, 0, 1, kPllsel).In(kCfg1L).Label("PLLSEL:").When(K2x4x),
    Combo("ComboBoxCFGPLLEN", W1, 1, 1, kCfgpllen).In(kCfg1L).Label("CFGPLLEN:").When(K2x4x),
    Combo("ComboBoxCPUDIV", W1, 3, 2, kCpudiv2x4x).In(kCfg1L).Label("CPUDIV:").When(K2x4x),
    Combo("ComboBoxLS48MHZ", W1, 5, 1, kLs48mhz).In(kCfg1L).Label("LS48MHZ:").When(K2x4x),
    Combo("ComBox18FxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBox18FxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComboBoxPCLKEN", W1, 13, 1, kPclken).In(kCfg1H).Label("PCLKEN:"),
    Combo("ComboBoxPLLEN", W1, 12, 1, kPllen).In(kCfg1H).Label("PLLEN:").Show(K1x),
    Combo("ComBox18FxFOSC", W1, 8, 4, kFosc).In(kCfg1H).Label("FOSC:").When(K1x),
    Combo("ComBox18FxFOSC", W1, 8, 4, kFosc2x4x).In(kCfg1H).Label("FOSC:").When(K2x4x),
    Combo("ComBox18FxLPBOR", W2, 6, 1, kLpbor).In(kCfg2L).Label("nLPBOR:").When(K2x4x),
    Combo("ComBox18FxVREG", W2, 5, 1, kVreg).In(kCfg2L).Label("VREG:").Show(WithVreg),
    Combo("ComBox18FxBORV", W2, 3, 2, kBorv).In(kCfg2L).Label("BORV:").When(K1x),
    Combo("ComBox18FxBORV", W2, 3, 2, kBorv2x4x).In(kCfg2L).Label("BORV:").When(K2x4x),
    Combo("ComBox18FxBOREN", W2, 1, 2, kBoren).In(kCfg2L).Label("BOREN:"),
    Combo("ComboBoxPWRT", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBox18FxWDPS", W2, 9, 4, kWdtps18).In(kCfg2H).Label("WDTPS:").When(K1x),
    Combo("ComBox18FxWDPS", W2, 10, 4, kWdtps18).In(kCfg2H).Label("WDTPS:").When(K2x4x),
    Combo("ComBox18FxWDTEN", W2, 8, 1, kWdtenSw).In(kCfg2H).Label("WDTEN:").When(K1x),
    Combo("ComBox18FxWDTEN", W2, 8, 2, kWdten2).In(kCfg2H).Label("WDTEN:").When(K2x4x),
    Combo("ComBox18FxMCLR", W3, 15, 1, kMclre).In(kCfg3H).Label("MCLRE:").When(K1x),
    Combo("ComBox18FxMCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:").When(K2x4x),
    Combo("ComBox18FxSDOMX", W3, 14, 1, kSdomx).In(kCfg3H).Label("SDOMX:").When(K2x4x),
    Combo("ComBox18FxT3CMX", W3, 12, 1, kT3cmx).In(kCfg3H).Label("T3CMX:").When(K2x4x),
    Combo("ComBox18FxHFOFST", W3, 11, 1, kHfofst).In(kCfg3H).Label("HFOFST:").Show(K1x),
    Combo("ComBox18FxPBADEN", W3, 9, 1, kPbaden2x4x).In(kCfg3H).Label("PBADEN:").When(K2x4x),
    Combo("ComBox18FxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:").When(K2x4x),
    Combo("ComBoxXINST", W4, 6, 1, kXinst).In(kCfg4L).Label("XINST:", "LabelINST").Show(UsbClock),
    Combo("ComBox18FxICPRT", W4, 5, 1, kIcprt).In(kCfg4L).Label("ICPRT:").When(K4x),
    Combo("ComboBoxBBSIZ", W4, 3, 1, kBbsiz)
        .In(kCfg4L)
        .Label("BBSIZ:")
        .When(FlashKAbove<4>)
        .Show(K1x),
    Combo("ComboBoxBBSIZ", W4, 3, 1, kBbsiz8K)
        .In(kCfg4L)
        .Label("BBSIZ:")
        .When(Not<FlashKAbove<4>>)
        .Show(K1x),
    Combo("ComBox18FxLVP", W4, 2, 1, kLvp).In(kCfg4L).Label("LVP:"),
    Combo("ComBox18FxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
    Combo("ComBoxBKBUG", W4, 7, 1, kBkbug).In(kCfg4LA).Label("BKBUG:"),
    Combo("ComBoxEnhCPU", W4, 6, 1, kEnhcpu).In(kCfg4LA).Label("ENHCPU:").Show(K22),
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
constexpr auto kFields = Rows(
    kOwn,
    PresentOn(ProtectionRows<4>(kNames, {kCfg5L, kCfg5H, kCfg6L, kCfg6H, kCfg7}),
              {kCpNames[2], kCpNames[3], kWrtNames[2], kWrtNames[3], kEbtrNames[2], kEbtrNames[3]},
              K2x4xUpperBlocks));

constexpr Display kDisplays[] = {
    {"GroupBoxCFG1L", " CONFIG1L = 0x%0.2x ", {W1, 0, 0xFF}},
    {"GroupBoxCFG1H", " CONFIG1H = 0x%0.2x ", {W1, 8, 0xFF}},
    {"GroupBoxCFG2L", " CONFIG2L = 0x%0.2x ", {W2, 0, 0xFF}},
    {"GroupBoxCFG2H", " CONFIG2H = 0x%0.2x ", {W2, 8, 0xFF}},
    {"GroupBoxCFG3H", " CONFIG3H = 0x%0.2x ", {W3, 8, 0xFF}},
    {"GroupBoxCFG4L", " CONFIG4L = 0x%0.2x ", {W4, 0, 0xFF}},
    {"GroupBoxCFG5L", " CONFIG5L = 0x%0.2x ", {W5, 0, 0xFF}},
    {"GroupBoxCFG5H", " CONFIG5H = 0x%0.2x ", {W5, 8, 0xFF}},
    {"GroupBoxCFG6L", " CONFIG6L = 0x%0.2x ", {W6, 0, 0xFF}},
    {"GroupBoxCFG6H", " CONFIG6H = 0x%0.2x ", {W6, 8, 0xFF}},
    {"GroupBoxCFG7", " CONFIG7L = 0x%0.2x/CONFIG7H = 0x%0.2x ", {W7, 0, 0xFF}, {W7, 8, 0xFF}},
};

}  // namespace

extern constexpr DialogTable Config18F1xK50{
    .formClass = "TCfgFrm18F1xK50",
    .unit = "Config18F1xK50",
    .objectName = "CfgFrm18F1xK50",
    .caption = "Configure Word for PIC18F1xK50",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kSevenWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtn1",
    .cancelName = "BitBtn2",
};

}  // namespace kalmen::cfgdlg
