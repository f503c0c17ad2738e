// TConfig16FxForm: the PIC10/12/16 families without a dialog of their own (48, 51, 64, 82), one
// tab per CfgLayout: PIC16(L)F19xx/182x (0), PIC16F88x/87/88/81x (1), PIC16F785/91x (2) and
// PIC16(L)F183xx (5, four words). The words are stored as edited.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2, W3, W4 };

constexpr auto k19xx = LayoutIs<0>;
constexpr auto k88xTab = LayoutIs<1>;
constexpr auto k9xx = LayoutIs<2>;
constexpr auto k183x = LayoutIs<5>;
// The PIC16LF1902-1907 (ChipType 160 on) have a 2-bit FOSC and no PLL.
constexpr auto kLf190x = AllOf<k19xx, FamilyIs<0x30>, TypeAtLeast<160>>;
// The PIC16F87/88 (ChipType 16, 17) and PIC16F818/819 (32, 33) share the tab of the PIC16F88x
// but keep their fields elsewhere: FOSC<2> at bit 4, CP at bit 13, FCMEN and IESO in word 2.
constexpr auto k88x = AllOf<LayoutIs<1>, TypeBelow<16>>;
constexpr auto k8x = AllOf<LayoutIs<1>, TypeAtLeast<16>>;
constexpr auto k87 = AllOf<LayoutIs<1>, TypeIn<16, 31>>;

// Layout 0
constexpr Item kClkouten19[] = {{0, "0 = CLKOUT is enabled"}, {1, "1 = CLKOUT is disable"}};
constexpr Item kIeso19[] = {{0, "0 = Internal/Externl Switchover is Disabled"},
                            {1, "1 = Internal/External Switchover is Enabled"}};
constexpr Item kVcap193x[] = {{0, "00 = VCAP functionality is enabled on RA0"},
                              {1, "01 = VCAP functionality is enabled on RA5"},
                              {2, "10 = VCAP functionality is enabled on RA6"},
                              {3, "11 = All VCAP pin functionality is disabled"}};
constexpr Item kVcap194x[] = {{0, "0 = VCAP functionality is enabled on VCAP pin"},
                              {1, "1 = VCAP pin functionality is disabled"}};

// Layout 1
constexpr Item kFosc88x[] = {
    {0, "000 = LP oscillator: Low-power crystal on RA6/OSC2/CLKOUT and RA7/OSC1/CLKIN"},
    {1, "001 = XT oscillator: Crystal/resonator on RA6/OSC2/CLKOUT and RA7/OSC1/CLKIN"},
    {2, "010 = HS oscillator: High-speed crystal/resonator on RA6/OSC2/CLKOUT and RA7/OSC1/CLKIN"},
    {3, "011 = EC: I/O function on RA6/OSC2/CLKOUT pin, CLKIN on RA7/OSC1/CLKIN"},
    {4, "100 = INTOSCIO oscillator: I/O function on RA6/OSC2/CLKOUT pin, I/O function on RA7"},
    {5, "101 = INTOSC oscillator: CLKOUT function on RA6/OSC2/CLKOUT pin, I/O function on RA7"},
    {6, "110 = RCIO oscillator: I/O function on RA6/OSC2/CLKOUT pin, RC on RA7/OSC1/CLKIN"},
    {7, "111 = RC oscillator: CLKOUT function on RA6/OSC2/CLKOUT pin, RC on RA7/OSC1/CLKIN"}};
constexpr Item kMclre88x[] = {
    {0, "0 = RE3/MCLR pin function is digital input, MCLR internally tied to VDD"},
    {1, "1 = RE3/MCLR pin function is MCLR"}};
constexpr Item kBoren88x[] = {{0, "00 = BOR disabled"},
                              {1, "01 = BOR controlled by SBOREN bit of the PCON register"},
                              {2, "10 = BOR enabled during operation and disabled in Sleep"},
                              {3, "11 = BOR enabled"}};
constexpr Item kLvp88x[] = {
    {0, "0 = RB3 pin has digital I/O, HV on MCLR must be used for programming"},
    {1, "1 = RB3/PGM pin has PGM function, low voltage programming enabled"}};
constexpr Item kBor4v[] = {{0, "0 = Brown-out Reset set to 2.1V"},
                           {1, "1 = Brown-out Reset set to 4.0V"}};
constexpr Item kFmsp2K[] = {{0, "00 = 0x0000-0x03FF write-protected, else maybe modified"},
                            {1, "01 = 0x0000-0x00FF write-protected, else maybe modified"},
                            {3, "11 = Write protection off"}};
constexpr Item kFmsp4K[] = {{0, "00 = 0x0000-0x07FF write-protected, else maybe modified"},
                            {1, "01 = 0x0000-0x03FF write-protected, else maybe modified"},
                            {2, "10 = 0x0000-0x00FF write-protected, else maybe modified"},
                            {3, "11 = Write protection off"}};
constexpr Item kFmsp8K[] = {{0, "00 = 0x0000-0x0FFF write-protected, else maybe modified"},
                            {1, "01 = 0x0000-0x07FF write-protected, else maybe modified"},
                            {2, "10 = 0x0000-0x00FF write-protected, else maybe modified"},
                            {3, "11 = Write protection off"}};
// PIC16F87/88 and PIC16F818/819
constexpr Item kFosc8x[] = {
    {0, "000 = LP oscillator"},
    {1, "001 = XT oscillator"},
    {2, "010 = HS oscillator"},
    {3, "011 = EC; port I/O function on RA6/OSC2/CLKO"},
    {4, "100 = INTRC oscillator; port I/O function on RA6/OSC2/CLKO and RA7/OSC1/CLKI"},
    {5, "101 = INTRC oscillator; CLKO function on RA6/OSC2/CLKO, port I/O on RA7/OSC1/CLKI"},
    {6, "110 = EXTRC oscillator; port I/O function on RA6/OSC2/CLKO"},
    {7, "111 = EXTRC oscillator; CLKO function on RA6/OSC2/CLKO"}};
constexpr Item kMclre8x[] = {
    {0, "0 = RA5/MCLR/VPP pin function is digital I/O, MCLR internally tied to VDD"},
    {1, "1 = RA5/MCLR/VPP pin function is MCLR"}};
constexpr Item kLvp8x[] = {
    {0, "0 = RB3 is digital I/O, HV on MCLR must be used for programming"},
    {1, "1 = RB3/PGM pin has PGM function, Low-Voltage Programming enabled"}};
constexpr Item kCpd8x[] = {{0, "0 = Data EE memory code-protected"},
                           {1, "1 = Data EE memory code protection off"}};
constexpr Item kWrt87[] = {{0, "00 = 0x0000-0x0FFF write-protected"},
                           {1, "01 = 0x0000-0x07FF write-protected, else maybe modified"},
                           {2, "10 = 0x0000-0x00FF write-protected, else maybe modified"},
                           {3, "11 = Write protection off"}};
constexpr Item kWrt818[] = {{1, "01 = 0x0000-0x03FF write-protected"},
                            {2, "10 = 0x0000-0x01FF write-protected, else maybe modified"},
                            {3, "11 = Write protection off"}};
constexpr Item kWrt819[] = {{0, "00 = 0x0000-0x05FF write-protected, else maybe modified"},
                            {1, "01 = 0x0000-0x03FF write-protected, else maybe modified"},
                            {2, "10 = 0x0000-0x01FF write-protected, else maybe modified"},
                            {3, "11 = Write protection off"}};
constexpr Item kCcpmx87[] = {{0, "0 = CCP1 function on RB3"}, {1, "1 = CCP1 function on RB0"}};
constexpr Item kCcpmx818[] = {{0, "0 = CCP1 function on RB3"}, {1, "1 = CCP1 function on RB2"}};

// Layout 2
constexpr Item kFosc9x[] = {
    {0, "000 = LP oscillator: Low-power crystal on OSC2/CLKOUT and OSC1/CLKIN"},
    {1, "001 = XT oscillator: Crystal/resonator on OSC2/CLKOUT and OSC1/CLKIN"},
    {2, "010 = HS oscillator: High-speed crystal/resonator on OSC2/CLKOUT and OSC1/CLKIN"},
    {3, "011 = EC: I/O function on OSC2/CLKOUT pin, CLKIN on OSC1/CLKIN"},
    {4, "100 = INTOSCIO oscillator: I/O function on OSC2/CLKOUT pin, I/O function on OSC1/CLKIN"},
    {5, "101 = INTOSC oscillator: CLKOUT function on OSC2/CLKOUT pin, I/O function on OSC1/CLKIN"},
    {6, "110 = RCIO oscillator: I/O function on OSC2/CLKOUT pin, RC on OSC1/CLKIN"},
    {7, "111 = RC oscillator: CLKOUT function on OSC2/CLKOUT pin, RC on OSC1/CLKIN"}};
constexpr Item kBoren9x[] = {{0, "00 = BOR disabled"},
                             {1, "01 = BOR controlled by SBOREN"},
                             {2, "10 = BOR enabled during operation and disabled in Sleep"},
                             {3, "11 = BOR enabled"}};

// Layout 5
constexpr Item kFextosc183[] = {
    {0, "000 = LP (crystal oscillator) optimized for 32.768 kHz; PFM set to low power"},
    {1, "001 = XT (crystal oscillator) from 100 kHz to 4 MHz; PFM set to medium power"},
    {2, "010 = HS (crystal oscillator) above 4 MHz; PFM set to high power"},
    {3, "011 = Reserved"},
    {4, "100 = OFF Oscillator not enabled"},
    {5, "101 = ECL EC (external clock) below 100 kHz; PFM set to low power"},
    {6, "110 = ECM EC (external clock) for 100 kHz to 8 MHz; PFM set to medium power"},
    {7, "111 = ECH EC (external clock) above 8 MHz; PFM set to high power"}};
constexpr Item kRstosc[] = {
    {0, "000 = HFINT32 HFINTOSC with 2x PLL (32MHz)"},
    {1, "001 = EXT4X EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
    {2, "010 = EXT2X EXTOSC with 2x PLL, with EXTOSC operating per FEXTOSC bits"},
    {3, "011 = SOSC (31kHz)"},
    {4, "100 = LFINT LFINTOSC (31kHz)"},
    {5, "101 = Reserved"},
    {6, "110 = HFINT1 HFINTOSC (1MHz)"},
    {7, "111 = EXT1X EXTOSC operating per FEXTOSC bits"}};
// The 4K-word and larger parts have no 2x PLL on the external oscillator.
constexpr Item kRstoscNo2x[] = {
    {0, "000 = HFINT32 HFINTOSC with 2x PLL (32MHz)"},
    {1, "001 = EXT4X EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
    {2, "010 = Reserved"},
    {3, "011 = SOSC (31kHz)"},
    {4, "100 = LFINT LFINTOSC (31kHz)"},
    {5, "101 = Reserved"},
    {6, "110 = HFINT1 HFINTOSC (1MHz)"},
    {7, "111 = EXT1X EXTOSC operating per FEXTOSC bits"}};
constexpr Item kClkouten183[] = {
    {0, "0 = ON CLKOUT function is enabled; FOSC/4 clock appears at OSC2"},
    {1, "1 = OFF CLKOUT function is disabled; I/O or oscillator function on OSC2"}};
constexpr Item kCswen[] = {{0, "0 = OFF The NOSC and NDIV bits cannot be changed by user software"},
                           {1, "1 = ON Writing to NOSC and NDIV is allowed"}};
constexpr Item kFcmen183[] = {{0, "0 = OFF Fail-Safe Clock Monitor is disabled"},
                              {1, "1 = ON Fail-Safe Clock Monitor is enabled"}};
constexpr Item kMclre183[] = {
    {0, "0 = OFF MCLR/VPP pin function is digital input; MCLR internally disabled"},
    {1, "1 = ON MCLR/VPP pin function is MCLR; Weak pull-up enabled"}};
constexpr Item kPwrte183[] = {{0, "0 = ON PWRT enabled"}, {1, "1 = OFF PWRT disabled"}};
constexpr Item kWdte183[] = {
    {0, "00 = OFF WDT disabled; SWDTEN is ignored"},
    {1, "01 = SWDTEN WDT controlled by the SWDTEN bit in the WDTCON register"},
    {2, "10 = SLEEP WDT enabled while running and disabled in Sleep; SWDTEN is ignored"},
    {3, "11 = ON WDT enabled, SWDTEN is ignored"}};
constexpr Item kLpboren183[] = {{0, "0 = ON ULPBOR enabled"}, {1, "1 = OFF ULPBOR disabled"}};
constexpr Item kBoren183[] = {
    {0, "00 = OFF Brown-out Reset is disabled"},
    {1, "01 = SBOREN Brown-out Reset enabled according to SBOREN"},
    {2, "10 = SLEEP Brown-out Reset enabled while running, disabled in Sleep; SBOREN is ignored"},
    {3, "11 = ON Brown-out Reset enabled, SBOREN bit ignored"}};
constexpr Item kBorv183[] = {{0, "0 = HIGH Brown-out voltage (Vbor) set to 2.7V"},
                             {1, "1 = LOW Brown-out voltage (Vbor) set to 2.45V"}};
constexpr Item kPps1way183[] = {{0, "0 = OFF The PPSLOCK bit can be set and cleared repeatedly"},
                                {1, "1 = ON The PPSLOCK bit can be cleared and set only once"}};
constexpr Item kStvren183[] = {{0, "0 = OFF Stack Overflow or Underflow will not cause a Reset"},
                               {1, "1 = ON Stack Overflow or Underflow will cause a Reset"}};
constexpr Item kDebug183[] = {{0, "0 = ON Background debugger enabled"},
                              {1, "1 = OFF Background debugger disabled"}};
constexpr Item kWrt183x2K[] = {
    {0, "00 = ALL 0000h to 07FFh write-protected, no addresses may be modified."},
    {1, "01 = HALF 0000h to 03FFh write-protected, 0400h to 07FFh may be modified."},
    {2, "10 = BOOT 0000h to 01FFh write-protected, 0200h to 07FFh may be modified"},
    {3, "11 = OFF Write protection off"}};
constexpr Item kWrt183x4K[] = {
    {0, "00 = ALL 0000h to 0FFFh write-protected, no addresses may be modified."},
    {1, "01 = HALF 0000h to 07FFh write-protected, 0800h to 0FFFh may be modified."},
    {2, "10 = BOOT 0000h to 01FFh write-protected, 0200h to 0FFFh may be modified"},
    {3, "11 = OFF Write protection off"}};
constexpr Item kWrt183x8K[] = {
    {0, "00 = ALL 0000h to 1FFFh write-protected, no addresses may be modified."},
    {1, "01 = HALF 0000h to 0FFFh write-protected, 1000h to 1FFFh may be modified."},
    {2, "10 = BOOT 0000h to 01FFh write-protected, 0200h to 1FFFh may be modified"},
    {3, "11 = OFF Write protection off"}};
constexpr Item kWrt183xOther[] = {
    {0, "00 = ALL 0000h to 3FFFh write-protected, no addresses may be modified."},
    {1, "01 = HALF 0000h to 1FFFh write-protected, 2000h to 3FFFh may be modified."},
    {2, "10 = BOOT 0000h to 01FFh write-protected, 0200h to 3FFFh may be modified"},
    {3, "11 = OFF Write protection off"}};
constexpr Item kLvp183[] = {
    {0, "0 = OFF HV on MCLR/VPP must be used for programming"},
    {1, "1 = ON Low voltage programming enabled. MCLR/VPP pin function is MCLR"}};
constexpr Item kCp183[] = {{0, "0 = ON User NVM code protection enabled"},
                           {1, "1 = OFF User NVM code protection disabled"}};
constexpr Item kCpd183[] = {{0, "0 = ON Data NVM code protection enabled"},
                            {1, "1 = OFF Data NVM code protection disabled"}};

constexpr auto kWrt183xOtherSize = AllOf<k183x, Not<AnyOf<FlashKIs<2>, FlashKIs<4>, FlashKIs<8>>>>;

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1"),
    WordAt(CfgWord(1), "Configuration Word 2"),
    WordAt(CfgWord(2), "Configuration Word 3").When(k183x),
    WordAt(CfgWord(3), "Configuration Word 4").When(k183x),
};

constexpr Tab kTabs[] = {
    {"TabShCfgF19xx", "CFG PIC16F19xx", k19xx},
    {"TabShtCFGF88x", "CFG PIC16F8x", k88xTab},
    {"TabShtCfgF9xx", "CFG PIC16F9xx", k9xx},
    {"TabShtCfgF183x", "CFG PIC16F183xx", k183x},
};
enum : uint8_t { kOn19, kOn88, kOn9x, kC1, kC2, kC3, kC4 };
constexpr Group kGroups[] = {
    {"", "", 0},
    {"", "", 1},
    {"", "", 2},
    {"GroupBox183xC1", "Configuration Word 1", 3},
    {"GroupBox183xC2", "Configuration Word 2", 3},
    {"GroupBox183xC3", "Configuration Word 3", 3},
    {"GroupBox183xC4", "Configuration Word 4", 3},
};

constexpr Seg kFoscSplit8x[] = {{W1, 0, 2, 0, true}, {W1, 4, 1, 2, true}};

constexpr Field kFields[] = {
    // Layout 0
    Combo("ComBoxF19xOSC", W1, 0, 3, kFosc3)
        .In(kOn19)
        .Label("FOSC:")
        .When(AllOf<k19xx, Not<kLf190x>>),
    Combo("ComBoxF19xOSC", W1, 0, 2, kFosc2).In(kOn19).Label("FOSC:").When(kLf190x),
    Combo("ComBoxF19xWDT", W1, 3, 2, kWdte).In(kOn19).Label("WDTE:").When(k19xx),
    Combo("ComBoxF19xPWR", W1, 5, 1, kPwrte).In(kOn19).Label("PWRTE:").When(k19xx),
    Combo("ComBoxF19xMCLR", W1, 6, 1, kMclre).In(kOn19).Label("MCLRE:").When(k19xx),
    Combo("ComBoxF19xCP", W1, 7, 1, kCp).In(kOn19).Label("CP:").When(k19xx),
    Combo("ComBoxF19xDCP", W1, 8, 1, kCpd)
        .In(kOn19)
        .Label("CPD:")
        .When(k19xx)
        .Enable(TypeBelow<160>),
    Combo("ComBoxF19xBOR", W1, 9, 2, kBoren).In(kOn19).Label("BOREN:").When(k19xx),
    Combo("ComBoxF19xCOE", W1, 11, 1, kClkouten19).In(kOn19).Label("CLKOUTEN:").When(k19xx),
    Combo("ComBoxF19xIESO", W1, 12, 1, kIeso19)
        .In(kOn19)
        .Label("IESO:")
        .When(k19xx)
        .Enable(TypeBelow<160>),
    Combo("ComBoxF19xFCMEN", W1, 13, 1, kFcmen3)
        .In(kOn19)
        .Label("FCMEN:")
        .When(k19xx)
        .Enable(TypeBelow<160>),
    Combo("ComBox2KWRT", W2, 0, 2, kWrt2K)
        .In(kOn19)
        .Label("WRT:", "LabelF19xWRT")
        .When(k19xx)
        .Show(FlashKIs<2>),
    Combo("ComBox4KWRT", W2, 0, 2, kWrt4K)
        .In(kOn19)
        .Label("WRT:", "LabelF19xWRT")
        .When(k19xx)
        .Show(FlashKIs<4>),
    Combo("ComBox8KWRT", W2, 0, 2, kWrt8K)
        .In(kOn19)
        .Label("WRT:", "LabelF19xWRT")
        .When(k19xx)
        .Show(FlashKIs<8>),
    Combo("ComBox16KWRT", W2, 0, 2, kWrt16K)
        .In(kOn19)
        .Label("WRT:", "LabelF19xWRT")
        .When(k19xx)
        .Show(FlashKIs<16>),
    // Family 0x30 shows both VCAP rows, the one of the part's kind enabled.
    Combo("ComBoxF193xVcap", W2, 4, 2, kVcap193x)
        .In(kOn19)
        .Label("VCAPEN:", "LabelVCAP")
        .When(k19xx)
        .Show(FamilyIs<0x30>)
        .Enable(TypeBelow<10>),
    Combo("ComBoxF194xVcap", W2, 4, 1, kVcap194x)
        .In(kOn19)
        .Label("VCAPEN:")
        .When(k19xx)
        .Show(FamilyIs<0x30>)
        .Enable(TypeIn<10, 15>),
    Combo("ComBoxPLL", W2, 8, 1, kPllen).In(kOn19).Label("PLLEN:").When(k19xx).Show(Not<kLf190x>),
    Combo("ComBoxF19xSOR", W2, 9, 1, kStvren3).In(kOn19).Label("STVREN:").When(k19xx),
    Combo("ComboBoxBORV", W2, 10, 1, kBorv).In(kOn19).Label("BORV:").When(k19xx),
    Combo("ComBox19FxULP", W2, 11, 1, kLpbor3)
        .In(kOn19)
        .Label("LPBOR:", "LabelUBOR")
        .When(k19xx)
        .Show(FamilyIs<0x30>)
        .Enable(TypeAtLeast<160>),
    Combo("ComBoxF19xICD", W2, 12, 1, kDebug).In(kOn19).Label("DEBUG:").When(k19xx),
    Combo("ComBoxF19xLVP", W2, 13, 1, kLvp).In(kOn19).Label("LVP:").When(k19xx),

    // Layout 1, PIC16F88x
    Combo("ComBoxOSC", W1, 0, 3, kFosc88x).In(kOn88).Label("FOSC:").When(k88x),
    Combo("ComBoxWDT", W1, 3, 1, kWdteSoftware).In(kOn88).Label("WDTE:").When(k88x),
    Combo("ComBoxPWRT", W1, 4, 1, kPwrte).In(kOn88).Label("PWRTE:").When(k88x),
    Combo("ComBoxMCLR", W1, 5, 1, kMclre88x).In(kOn88).Label("MCLRE:").When(k88x),
    Combo("ComBoxCP", W1, 6, 1, kCp).In(kOn88).Label("CP:").When(k88x),
    Combo("ComBoxCPD", W1, 7, 1, kCpd).In(kOn88).Label("CPD:").When(k88x),
    Combo("ComBoxBOR", W1, 8, 2, kBoren88x).In(kOn88).Label("BOREN:").When(k88x),
    Combo("ComBoxIESO", W1, 10, 1, kIeso).In(kOn88).Label("IESO:").When(k88x),
    Combo("ComBoxFSCM", W1, 11, 1, kFcmen).In(kOn88).Label("FCMEN:").When(k88x),
    Combo("ComBoxLVP", W1, 12, 1, kLvp88x).In(kOn88).Label("LVP:").When(k88x),
    Combo("ComBoxDBUG", W1, 13, 1, kDebugIcsp67).In(kOn88).Label("DEBUG:").When(k88x),
    Combo("ComBox8xBORS", W2, 8, 1, kBor4v).In(kOn88).Label("BOR4V:").When(k88x),
    Combo("ComBox82FMSP", W2, 9, 2, kFmsp2K)
        .In(kOn88)
        .Label("WRT:", "Label88xWRT")
        .When(k88x)
        .Show(FlashKIs<2>),
    Combo("ComBox83FMSP", W2, 9, 2, kFmsp4K)
        .In(kOn88)
        .Label("WRT:", "Label88xWRT")
        .When(k88x)
        .Show(FlashKIs<4>),
    Combo("ComBox86FMSP", W2, 9, 2, kFmsp8K)
        .In(kOn88)
        .Label("WRT:", "Label88xWRT")
        .When(k88x)
        .Show(FlashKIs<8>),
    // Layout 1, PIC16F87/88 and PIC16F818/819
    Combo("ComBoxOSC", W1, 0, 0, kFosc8x).In(kOn88).Label("FOSC:").When(k8x).Split(kFoscSplit8x),
    Combo("ComBoxWDT", W1, 2, 1, kWdteOnOff).In(kOn88).Label("WDTE:").When(k8x),
    Combo("ComBoxPWRT", W1, 3, 1, kPwrte).In(kOn88).Label("PWRTE:").When(k8x),
    Combo("ComBoxMCLR", W1, 5, 1, kMclre8x).In(kOn88).Label("MCLRE:").When(k8x),
    Combo("ComBoxBOR", W1, 6, 1, kBorenOnOff).In(kOn88).Label("BOREN:").When(k8x),
    Combo("ComBoxLVP", W1, 7, 1, kLvp8x).In(kOn88).Label("LVP:").When(k8x),
    Combo("ComBoxCPD", W1, 8, 1, kCpd8x).In(kOn88).Label("CPD:").When(k8x),
    Combo("ComBox8xWRT", W1, 9, 2, kWrt87).In(kOn88).Label("WRT:").When(k87),
    Combo("ComBox8xWRT", W1, 9, 2, kWrt818).In(kOn88).Label("WRT:").When(AllOf<k8x, TypeIs<32>>),
    Combo("ComBox8xWRT", W1, 9, 2, kWrt819)
        .In(kOn88)
        .Label("WRT:")
        .When(AllOf<k8x, TypeAtLeast<33>>),
    Combo("ComBoxDBUG", W1, 11, 1, kDebugRb67).In(kOn88).Label("DEBUG:").When(k8x),
    Combo("ComBox8xCCPMX", W1, 12, 1, kCcpmx87).In(kOn88).Label("CCPMX:").When(k87),
    Combo("ComBox8xCCPMX", W1, 12, 1, kCcpmx818)
        .In(kOn88)
        .Label("CCPMX:")
        .When(AllOf<k8x, TypeAtLeast<32>>),
    Combo("ComBoxCP", W1, 13, 1, kCpAll).In(kOn88).Label("CP:").When(k8x),
    Combo("ComBoxFSCM", W2, 0, 1, kFcmenBrief).In(kOn88).Label("FCMEN:").When(k87),
    Combo("ComBoxIESO", W2, 1, 1, kIesoBrief).In(kOn88).Label("IESO:").When(k87),

    // Layout 2
    Combo("ComBox9xOSC", W1, 0, 3, kFosc9x).In(kOn9x).Label("FOSC:").When(k9xx),
    Combo("ComBox9xWDT", W1, 3, 1, kWdteSoftware).In(kOn9x).Label("WDTE:").When(k9xx),
    Combo("ComBox9xPWT", W1, 4, 1, kPwrte).In(kOn9x).Label("PWRTE:").When(k9xx),
    Combo("Com9xBoxMCLR", W1, 5, 1, kMclreTied).In(kOn9x).Label("MCLRE:").When(k9xx),
    Combo("ComBox9xCP", W1, 6, 1, kCp).In(kOn9x).Label("CP:").When(k9xx),
    Combo("ComBox9xDCP", W1, 7, 1, kCpd).In(kOn9x).Label("CPD:").When(k9xx),
    Combo("ComBox9xBOR", W1, 8, 2, kBoren9x).In(kOn9x).Label("BOREN:").When(k9xx),
    Combo("ComBox9xIESO", W1, 10, 1, kIeso).In(kOn9x).Label("IESO:").When(k9xx),
    Combo("ComBox9xFSCE", W1, 11, 1, kFcmen).In(kOn9x).Label("FCMEN:").When(k9xx),
    Combo("ComBox9xDBE", W1, 12, 1, kDebugIcsp67)
        .In(kOn9x)
        .Label("DEBUG:", "LabelDebug")
        .When(k9xx)
        .Show(FamilyIs<0x52>),

    // Layout 5
    Combo("ComBox183xFXOSC", W1, 0, 3, kFextosc183).In(kC1).Label("FEXTOSC:").When(k183x),
    Combo("ComBox183xROSC", W1, 4, 3, kRstosc)
        .In(kC1)
        .Label("RSTOSC:")
        .When(AllOf<k183x, FlashKIs<2>>),
    Combo("ComBox183xROSC", W1, 4, 3, kRstoscNo2x)
        .In(kC1)
        .Label("RSTOSC:")
        .When(AllOf<k183x, Not<FlashKIs<2>>>),
    Combo("ComBox183xCLKEN", W1, 8, 1, kClkouten183).In(kC1).Label("CLKOUTEN:").When(k183x),
    Combo("ComBox183xCSEN", W1, 11, 1, kCswen).In(kC1).Label("CSWEN:").When(k183x),
    Combo("ComBox183xFCMEN", W1, 13, 1, kFcmen183).In(kC1).Label("FCMEN:").When(k183x),
    Combo("ComBox183xMCLR", W2, 0, 1, kMclre183).In(kC2).Label("MCLRE:").When(k183x),
    Combo("ComBox183xPWR", W2, 1, 1, kPwrte183).In(kC2).Label("PWRTE:").When(k183x),
    Combo("ComBox183xWDTE", W2, 2, 2, kWdte183).In(kC2).Label("WDTE:").When(k183x),
    Combo("ComBox183xLPBOR", W2, 5, 1, kLpboren183).In(kC2).Label("LPBOREN:").When(k183x),
    Combo("ComBox183xBORE", W2, 6, 2, kBoren183).In(kC2).Label("BOREN:").When(k183x),
    Combo("ComBox183xBORV", W2, 9, 1, kBorv183).In(kC2).Label("BORV:").When(k183x),
    Combo("ComBox183xPPS1W", W2, 11, 1, kPps1way183).In(kC2).Label("PPS1WAY:").When(k183x),
    Combo("ComBox183xSTRV", W2, 12, 1, kStvren183).In(kC2).Label("STVREN:").When(k183x),
    Combo("ComBox183xDEBUG", W2, 13, 1, kDebug183).In(kC2).Label("DEBUG:").When(k183x),
    Combo("ComBox183xWRT", W3, 0, 2, kWrt183x2K)
        .In(kC3)
        .Label("WRT:")
        .When(AllOf<k183x, FlashKIs<2>>),
    Combo("ComBox183xWRT", W3, 0, 2, kWrt183x4K)
        .In(kC3)
        .Label("WRT:")
        .When(AllOf<k183x, FlashKIs<4>>),
    Combo("ComBox183xWRT", W3, 0, 2, kWrt183x8K)
        .In(kC3)
        .Label("WRT:")
        .When(AllOf<k183x, FlashKIs<8>>),
    Combo("ComBox183xWRT", W3, 0, 2, kWrt183xOther).In(kC3).Label("WRT:").When(kWrt183xOtherSize),
    Combo("ComBox183xLVP", W3, 13, 1, kLvp183).In(kC3).Label("LVP:").When(k183x),
    Combo("ComBox183xCP", W4, 0, 1, kCp183).In(kC4).Label("CP:").When(k183x),
    Combo("ComBox183xCPD", W4, 1, 1, kCpd183).In(kC4).Label("CPD:").When(k183x),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {W1}, {}, {}, "Configuration Word 1:  ", "LabelCfg1"},
    {"EditCurCfg2",
     "0x%0.4x",
     {W2},
     {},
     {},
     "Configuration Word 2:  ",
     "LabelCfg2",
     WordCountAbove<1>},
    {"GroupBox183xC1", "Configuration Word 1 = 0x%0.4x ", {W1}},
    {"GroupBox183xC2", "Configuration Word 2 = 0x%0.4x ", {W2}},
    {"GroupBox183xC3", "Configuration Word 3 = 0x%0.4x ", {W3}},
    {"GroupBox183xC4", "Configuration Word 4 = 0x%0.4x ", {W4}},
};

// A choice on the PIC16(L)F183xx tab keeps bits 0-13 of its word only.
void KeepFourteenBits(ConfigModel& m, std::string_view control) {
    if (!k183x(m.S())) return;
    const uint8_t w = m.Control(control).field->word;
    m.SetWorkWord(w, m.WorkWord(w) & 0x3FFF);
}

constexpr Hooks kHooks{.afterLoad = CaptionShownTabsWithChipName, .afterChange = KeepFourteenBits};

}  // namespace

extern constexpr DialogTable Config16Fxxxx{
    .formClass = "TConfig16FxForm",
    .unit = "Config16Fxxxx",
    .objectName = "Config16FxForm",
    .caption = "Configuration Word",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
