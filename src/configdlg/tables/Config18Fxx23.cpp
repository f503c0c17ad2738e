// TCfgFrm18Fxx23: the seven configuration words of the PIC18F6520/8720, 6525/8621 and
// 2423/4523 parts (family 130), rebuilt on OK from the selections: every bit that no field
// covers is written 0.
#include "configdlg/Tables18.h"

namespace kalmen::cfgdlg {

namespace {

enum : uint8_t { W1, W2, W3, W4, W5, W6, W7 };
enum : uint8_t { kCfg1H, kCfg2L, kCfg2H, kCfg3H, kCfg4L, kCfg5, kCfg6, kCfg7 };

constexpr Item kIeso[] = {{0, "0 = Oscillator Switchover mode disabled"},
                          {1, "1 = Oscillator Switchover mode enabled"}};
constexpr Item kFcmen[] = {{0, "0 = Fail-Safe Clock Monitor disabled"},
                           {1, "1 = Fail-Safe Clock Monitor enabled"}};
constexpr Item kFosc[] = {
    {0, "0000 = LP oscillator"},
    {1, "0001 = XT oscillator"},
    {2, "0010 = HS oscillator"},
    {3, "0011 = External RC oscillator, CLKO function on RA6"},
    {4, "0100 = EC oscillator, CLKO function on RA6"},
    {5, "0101 = EC oscillator, port function on RA6"},
    {6, "0110 = HS oscillator, PLL enabled (Clock Frequency = 4 x FOSC1)"},
    {7, "0111 = External RC oscillator, port function on RA6"},
    {8, "1000 = Internal oscillator block, port function on RA6 and RA7"},
    {9, "1001 = Internal oscillator block, CLKO function on RA6, port function on RA7"},
    {10, "1010 = External RC oscillator, CLKO function on RA6"},
    {11, "1011 = External RC oscillator, CLKO function on RA6"},
    {12, "1100 = External RC oscillator, CLKO function on RA6"},
    {13, "1101 = External RC oscillator, CLKO function on RA6"},
    {14, "1110 = External RC oscillator, CLKO function on RA6"},
    {15, "1111 = External RC oscillator, CLKO function on RA6"}};
constexpr Item kBorv[] = {{0, "00 = Maximum setting"},
                          {1, "01 = Brown-out Reset voltage setting 1"},
                          {2, "10 = Brown-out Reset voltage setting 2"},
                          {3, "11 = Minimum setting"}};
constexpr Item kBoren[] = {
    {0, "00 = Brown-out Reset disabled in hardware and software"},
    {1, "01 = Brown-out Reset enabled and controlled by software (SBOREN is enabled)"},
    {2, "10 = Brown-out Reset enabled in hardware only and disabled in Sleep mode"},
    {3, "11 = Brown-out Reset enabled in hardware only (SBOREN is disabled)"}};
constexpr Item kPwrten[] = {{0, "0 = PWRT enabled"}, {1, "1 = PWRT disabled"}};
constexpr Item kWdtps[] = {
    {0, "0000 = 1:1"},     {1, "0001 = 1:2"},     {2, "0010 = 1:4"},      {3, "0011 = 1:8"},
    {4, "0100 = 1:16"},    {5, "0101 = 1:32"},    {6, "0110 = 1:64"},     {7, "0111 = 1:128"},
    {8, "1000 = 1:256"},   {9, "1001 = 1:512"},   {10, "1010 = 1:1024"},  {11, "1011 = 1:2048"},
    {12, "1100 = 1:4096"}, {13, "1101 = 1:8192"}, {14, "1110 = 1:16384"}, {15, "1111 = 1:32768"}};
constexpr Item kWdten[] = {{0, "0 = WDT disabled (control is placed on the SWDTEN bit)"},
                           {1, "1 = WDT enabled"}};
constexpr Item kMclre[] = {{0, "0 = RE3 input pin enabled; MCLR disabled"},
                           {1, "1 = MCLR pin enabled; RE3 input pin disabled"}};
constexpr Item kLpt1osc[] = {{0, "0 = Timer1 configured for higher power operation"},
                             {1, "1 = Timer1 configured for low-power operation"}};
constexpr Item kPbaden[] = {
    {0, "0 = PORTB<4:0> pins are configured as digital I/O on Reset"},
    {1, "1 = PORTB<4:0> pins are configured as analog input channels on Reset"}};
constexpr Item kCcp2mx[] = {{0, "0 = CCP2 input/output is multiplexed with RB3"},
                            {1, "1 = CCP2 input/output is multiplexed with RC1"}};
constexpr Item kDebug[] = {
    {0, "0 = Background debugger enabled, RB6 and RB7 are dedicated to In-Circuit Debug"},
    {1, "1 = Background debugger disabled, RB6 and RB7 configured as general purpose I/O pins"}};
constexpr Item kXinst[] = {
    {0, "0 = Instruction set extension and Indexed Addressing mode disabled (Legacy mode)"},
    {1, "1 = Instruction set extension and Indexed Addressing mode enabled"}};
constexpr Item kLvp[] = {{0, "0 = Single-Supply ICSP disabled"},
                         {1, "1 = Single-Supply ICSP enabled"}};
constexpr Item kStvren[] = {{0, "0 = Stack full/underflow will not cause Reset"},
                            {1, "1 = Stack full/underflow will cause Reset"}};
constexpr Item kCp0[] = {{0, "0 = Block 0 code-protected"}, {1, "1 = Block 0 not code-protected"}};
constexpr Item kWrt0[] = {{0, "0 = Block 0 write-protected"},
                          {1, "1 = Block 0 not write-protected"}};
constexpr Item kEbtr0[] = {
    {0, "0 = Block 0 protected from table reads executed in other blocks"},
    {1, "1 = Block 0 not protected from table reads executed in other blocks"}};
constexpr Item kCp1[] = {{0, "0 = Block 1 code-protected"}, {1, "1 = Block 1 not code-protected"}};
constexpr Item kWrt1[] = {{0, "0 = Block 1 write-protected"},
                          {1, "1 = Block 1 not write-protected"}};
constexpr Item kEbtr1[] = {
    {0, "0 = Block 1 protected from table reads executed in other blocks"},
    {1, "1 = Block 1 not protected from table reads executed in other blocks"}};
constexpr Item kCp2[] = {{0, "0 = Block 2 code-protected"}, {1, "1 = Block 2 not code-protected"}};
constexpr Item kWrt2[] = {{0, "0 = Block 2 write-protected"},
                          {1, "1 = Block 2 not write-protected"}};
constexpr Item kEbtr2[] = {
    {0, "0 = Block 2 protected from table reads executed in other blocks"},
    {1, "1 = Block 2 not protected from table reads executed in other blocks"}};
constexpr Item kCp3[] = {{0, "0 = Block 3 code-protected"}, {1, "1 = Block 3 not code-protected"}};
constexpr Item kWrt3[] = {{0, "0 = Block 3 write-protected"},
                          {1, "1 = Block 3 not write-protected"}};
constexpr Item kEbtr3[] = {
    {0, "0 = Block 3 protected from table reads executed in other blocks"},
    {1, "1 = Block 3 not protected from table reads executed in other blocks"}};
constexpr Item kCpb[] = {{0, "0 = Boot block code-protected"},
                         {1, "1 = Boot block not code-protected"}};
constexpr Item kCpd[] = {{0, "0 = Data EEPROM code-protected"},
                         {1, "1 = Data EEPROM not code-protected"}};
constexpr Item kWrtc[] = {{0, "0 = Configuration registers write-protected"},
                          {1, "1 = Configuration registers not write-protected"}};
constexpr Item kWrtb[] = {{0, "0 = Boot block write-protected"},
                          {1, "1 = Boot block not write-protected"}};
constexpr Item kWrtd[] = {{0, "0 = Data EEPROM write-protected"},
                          {1, "1 = Data EEPROM not write-protected"}};
constexpr Item kEbtrb[] = {
    {0, "0 = Boot block protected from table reads executed in other blocks"},
    {1, "1 = Boot block not protected from table reads executed in other blocks"}};

// Loaded as they are; OK writes only the bits the fields cover.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Store(Covered()), WordAt(CfgWord(1), "CONFIG2").Store(Covered()),
    WordAt(CfgWord(2), "CONFIG3").Store(Covered()), WordAt(CfgWord(3), "CONFIG4").Store(Covered()),
    WordAt(CfgWord(4), "CONFIG5").Store(Covered()), WordAt(CfgWord(5), "CONFIG6").Store(Covered()),
    WordAt(CfgWord(6), "CONFIG7").Store(Covered()),
};

constexpr Group kGroups[] = {
    {"GroupBoxCFG1H", "CONFIG1H"},    {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"},    {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"},    {"GroupBoxCFG5LH", "CONFIG5L/H"},
    {"GroupBoxCFG6LH", "CONFIG6L/H"}, {"GroupBox18FxK80CFG7", "CONFIG7L/H"},
};

constexpr Field kFields[] = {
    Combo("ComBoxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBoxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxFOSC", W1, 8, 4, kFosc).In(kCfg1H).Label("FOSCx:"),
    Combo("ComBoxBORV", W2, 3, 2, kBorv).In(kCfg2L).Label("BORV:"),
    Combo("ComBoxBOREN", W2, 1, 2, kBoren).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxWDTPS", W2, 9, 4, kWdtps).In(kCfg2H).Label("WDTPSx:"),
    Combo("ComBoxWDTEN", W2, 8, 1, kWdten).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxMCLR", W3, 15, 1, kMclre).In(kCfg3H).Label("MCLRE:"),
    Combo("ComBoxLPT1OSC", W3, 10, 1, kLpt1osc).In(kCfg3H).Label("LPT1OSC:"),
    Combo("ComBoxPBADEN", W3, 9, 1, kPbaden).In(kCfg3H).Label("PBADEN:"),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:"),
    Combo("ComBoxDBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxXINST", W4, 6, 1, kXinst).In(kCfg4L).Label("XINST:"),
    Combo("ComBoxLVP", W4, 2, 1, kLvp).In(kCfg4L).Label("LVP:"),
    Combo("ComBoxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
    Combo("ComBoxCP0", W5, 0, 1, kCp0).In(kCfg5).Label("CP0:"),
    Combo("ComBoxCP1", W5, 1, 1, kCp1).In(kCfg5).Label("CP1:"),
    Combo("ComBoxCP2", W5, 2, 1, kCp2).In(kCfg5).Label("CP2:"),
    Combo("ComBoxCP3", W5, 3, 1, kCp3).In(kCfg5).Label("CP3:"),
    Combo("ComBoxCPB", W5, 14, 1, kCpb).In(kCfg5).Label("CPB:"),
    Combo("ComBoxCPD", W5, 15, 1, kCpd).In(kCfg5).Label("CPD:"),
    Combo("ComBoxWRT0", W6, 0, 1, kWrt0).In(kCfg6).Label("WRT0:"),
    Combo("ComBoxWRT1", W6, 1, 1, kWrt1).In(kCfg6).Label("WRT1:"),
    Combo("ComBoxWRT2", W6, 2, 1, kWrt2).In(kCfg6).Label("WRT2:"),
    Combo("ComBoxWRT3", W6, 3, 1, kWrt3).In(kCfg6).Label("WRT3:"),
    Combo("ComBoxWRTC", W6, 13, 1, kWrtc).In(kCfg6).Label("WRTC:"),
    Combo("ComBoxWRTB", W6, 14, 1, kWrtb).In(kCfg6).Label("WRTB:"),
    Combo("ComBoxWRTD", W6, 15, 1, kWrtd).In(kCfg6).Label("WRTD:"),
    Combo("ComBoxEBTR0", W7, 0, 1, kEbtr0).In(kCfg7).Label("EBTR0:"),
    Combo("ComBoxEBTR1", W7, 1, 1, kEbtr1).In(kCfg7).Label("EBTR1:"),
    Combo("ComBoxEBTR2", W7, 2, 1, kEbtr2).In(kCfg7).Label("EBTR2:"),
    Combo("ComBoxEBTR3", W7, 3, 1, kEbtr3).In(kCfg7).Label("EBTR3:"),
    Combo("ComBoxEBTRB", W7, 14, 1, kEbtrb).In(kCfg7).Label("EBTRB:"),
};

}  // namespace

extern constexpr DialogTable Config18Fxx23{
    .formClass = "TCfgFrm18Fxx23",
    .unit = "Config18Fxx23",
    .objectName = "CfgFrm18Fxx23",
    .caption = "Configuration Word",
    .captionFmt = "Configuration for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
