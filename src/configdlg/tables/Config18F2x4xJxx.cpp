// TCfgFrm18F2x4xJxx: the four configuration words of the PIC18(L)F24J10 to 27J53 and 44J10 to
// 47J53 parts (family 0x8A with a J series), edited as working copies, one tab per word whose
// caption shows the word. CONFIG1H<3> is always written 0. Controls for bits a line lacks are
// hidden there, their bits kept as loaded; the J13/J53 parts keep WPEND in CONFIG4H, and the
// 128 KB parts WPFP6 in CONFIG4L<6>.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18JItems.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

// The lines by ChipType: J10 0-1, J11 2-4, J13 5-6, J50 7-9, J53 10-11. The J10 parts have no
// CONFIG3L or CONFIG4 settings and nothing in CONFIG2L<5:3> or CONFIG3H<3>.
constexpr auto kJ10 = TypeBelow<2>;
constexpr auto kJ13 = TypeIn<5, 6>;
constexpr auto kJ53 = TypeIn<10, 11>;
constexpr auto kJ13J53 = AnyOf<kJ13, kJ53>;
constexpr auto kUsb = TypeAtLeast<7>;
constexpr auto kPllDiv = TypeAtLeast<5>;
constexpr auto kNotJ10 = Not<kJ10>;
// The write-protect page field is four bits wide at 8K flash words, five at 16K, six at 32K and
// seven at 64K, where WPFP6 takes CONFIG4L<6>.
constexpr auto kWpfp4 = AllOf<kNotJ10, FlashKAbove<8>>;
constexpr auto kWpfp5 = AllOf<kNotJ10, FlashKAbove<16>>;
constexpr auto kWpfp6 = AllOf<kNotJ10, FlashKAbove<32>>;

constexpr Item kClkoec[] = {{0, "0 = CLKO output disabled on the RA6 pin in EC mode"},
                            {1, "1 = CLKO output enabled on the RA6 pin in EC mode"}};
// On these parts a clear LPT1OSC selects the low-power Timer1/Timer3 oscillator.
constexpr Item kLpt1osc[] = {
    {0, "0 = Timer1/Timer3 oscillator configured for low-power operation"},
    {1, "1 = Timer1/Timer3 oscillator configured for higher power operation"}};
// The J13/J53 parts select the oscillator's power with one two-bit field in place of LPT1OSC and
// T1DIG.
constexpr Item kSoscsel[] = {{0, "00 = Reserved"},
                             {1, "01 = Low-power T1OSC/SOSC circuit selected"},
                             {2, "10 = Digital (SCLKI) mode selected"},
                             {3, "11 = High-power T1OSC/SOSC circuit selected"}};
constexpr Item kT1dig[] = {
    {0, "0 = Secondary oscillator clock source may not be selected unless T1OSCEN = 1"},
    {1, "1 = Secondary oscillator clock source may be selected regardless of T1OSCEN"}};
constexpr Item kFosc[] = {
    {0,
     "000 =INTOSC, internal oscillator INTOSC or INTRC (PLL always disabled), port function "
     "on RA6 and RA7"},
    {1,
     "001 = INTOSCO, internal oscillator INTOSC or INTRC (PLL always disabled), CLKO on RA6 "
     "and port function on RA7"},
    {2, "010 = INTOSCPLL, INTOSC with PLL enabled, port function on RA6 and RA7"},
    {3, "011 = INTOSCPLLO, INTOSC with PLL enabled, CLKO on RA6 and port function on RA7"},
    {4, "100 = HS, HS oscillator (HS used by USB)"},
    {5, "101 = HSPLL, HS oscillator with PLL enabled (HSPLL used by USB)"},
    {6, "110 = EC, EC oscillator with CLKO on RA6 (EC used by USB)"},
    {7, "111 = ECPLL, EC oscillator with PLL enabled, CLKO on RA6 (ECPLL used by USB)"}};
constexpr Item kDswdtp[] = {{0, "0000 = 1:2 (2.1 ms)"},
                            {1, "0001 = 1:8 (8.3 ms)"},
                            {2, "0010 = 1:32 (33 ms)"},
                            {3, "0011 = 1:128 (132 ms)"},
                            {4, "0100 = 1:512 (528 ms)"},
                            {5, "0101 = 1:2,048 (2.1 seconds)"},
                            {6, "0110 = 1:8,192 (8.5 seconds)"},
                            {7, "0111 = 1:32,768 (34 seconds)"},
                            {8, "1000 = 1:131,072 (135 seconds)"},
                            {9, "1001 = 1:524,288 (9 minutes)"},
                            {10, "1010 = 1:2,097,152 (36 minutes)"},
                            {11, "1011 = 1:8,388,608 (2.4 hours)"},
                            {12, "1100 = 1:33,554,432 (9.6 hours)"},
                            {13, "1101 = 1:134,217,728 (38.5 hours)"},
                            {14, "1110 = 1:536,870,912 (6.4 days)"},
                            {15, "1111 = 1:2,147,483,648 (25.7 days)"}};
constexpr Item kDswdten[] = {{0, "0 = Deep Sleep Watchdog Timer disabled"},
                             {1, "1 = Deep Sleep Watchdog Timer enabled"}};
constexpr Item kDsboren[] = {{0, "0 = Deep Sleep BOR disabled in Deep Sleep"},
                             {1, "1 = Deep Sleep BOR enabled in Deep Sleep"}};
constexpr Item kRtcosc[] = {{0, "0 = RTCC uses INTRC as the reference clock"},
                            {1, "1 = RTCC uses T1OSC/T1CKI as the reference clock"}};
constexpr Item kDswdtosc[] = {{0, "0 = Deep Sleep Watchdog Timer uses T1OSC/T1CKI as the clock"},
                              {1, "1 = Deep Sleep Watchdog Timer uses INTRC as the clock"}};
constexpr Item kPllsel[] = {{0, "0 = 96 MHz PLL selected"}, {1, "1 = 4x PLL selected"}};
constexpr Item kAdcsel[] = {{0, "0 = 12-bit A/D converter"}, {1, "1 = 10-bit A/D converter"}};
constexpr Item kIol1way[] = {
    {0, "0 = The IOLOCK bit can be set and cleared as needed"},
    {1, "1 = The IOLOCK bit can be set once; the peripheral pin selection stays locked"}};
constexpr Item kWpcfg[] = {
    {0, "0 = Configuration Words page is erase/write-protected"},
    {1,
     "1 = Configuration Words page is not erase/write-protected unless WPEND and WPFP<5:0> "
     "include it"}};
constexpr Item kWpend[] = {
    {0, "0 = Pages 0 through WPFP<5:0> are erase/write-protected"},
    {1, "1 = Pages WPFP<5:0> through the Configuration Words page are erase/write-protected"}};
constexpr Item kWpfp[] = {{0, "0 = Write/Erase Protect Page Start/End Location bits=0"},
                          {1, "1 = Write/Erase Protect Page Start/End Location bits=1"}};
constexpr Item kLs48mhz[] = {{0, "0 = Low-speed USB clock divider is 4 (system clock 24 MHz)"},
                             {1, "1 = Low-speed USB clock divider is 8 (system clock 48 MHz)"}};
constexpr Item kWpdis[] = {
    {0, "0 = WPFP<5:0>, WPEND and WPCFG bits enabled: write-protect active"},
    {1, "1 = WPFP<5:0>, WPEND and WPCFG bits ignored: write-protect disabled"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Store(K(0xF7FF)),
    WordAt(CfgWord(1), "CONFIG2"),
    WordAt(CfgWord(2), "CONFIG3"),
    WordAt(CfgWord(3), "CONFIG4"),
};

constexpr Tab kTabs[] = {
    {"TabSheet1", "Config 1L/H"},
    {"TabSheet2", "Config 2 L/H"},
    {"TabSheet3", "Config 3 L/H"},
    {"TabSheet4", "Config 4 L/H", kNotJ10},
};
enum : uint8_t { kCfg1L, kCfg1H, kCfg2L, kCfg2H, kCfg3L, kCfg3H, kCfg4L, kCfg4H };
constexpr Group kGroups[] = {
    {"", "CONFIG1L", 0},          {"", "CONFIG1H", 0}, {"", "CONFIG2L", 1}, {"", "CONFIG2H", 1},
    {"", "CONFIG3L", 2, kNotJ10}, {"", "CONFIG3H", 2}, {"", "CONFIG4L", 3}, {"", "CONFIG4H", 3},
};

constexpr Field kFields[] = {
    Combo("Cmb18FxDEBUG", W1, 7, 1, kDebugJ).In(kCfg1L).Label("DEBUG:"),
    Combo("Cmb18FxXINST", W1, 6, 1, kXinstJ).In(kCfg1L).Label("XINST:"),
    Combo("Cmb18FxSTVREN", W1, 5, 1, kStvrenJ).In(kCfg1L).Label("STVREN:"),
    Combo("Cmb18FxPLLDIV", W1, 1, 3, kPlldivJ).In(kCfg1L).Label("PLLDIV:").Show(kPllDiv),
    Combo("Cmb18FxWDTEN", W1, 0, 1, kWdtenJ).In(kCfg1L).Label("WDTEN:"),
    Combo("ComBoxCP0", W1, 10, 1, kCp0J).In(kCfg1H).Label("CP0:"),
    Combo("ComBoxCPDIV", W1, 8, 2, kCpdivJ).In(kCfg1H).Label("CPDIV:").Show(kUsb),
    Combo("Cmb18FxIESO", W2, 7, 1, kIesoJ).In(kCfg2L).Label("IESO:"),
    Combo("Cmb18FxFCMEN", W2, 6, 1, kFcmenJ).In(kCfg2L).Label("FCMEN:"),
    Combo("ComBoxCLKOEC", W2, 5, 1, kClkoec).In(kCfg2L).Label("CLKOEC:").Show(kJ13J53),
    Combo("ComBoxLPT1", W2, 4, 1, kLpt1osc)
        .In(kCfg2L)
        .Label("LPT1OSC:")
        .When(Not<kJ13J53>)
        .Show(kNotJ10),
    Combo("ComBoxT1DIG", W2, 3, 1, kT1dig)
        .In(kCfg2L)
        .Label("T1DIG:")
        .When(Not<kJ13J53>)
        .Show(kNotJ10),
    Combo("ComBoxSOSCSEL", W2, 3, 2, kSoscsel).In(kCfg2L).Label("SOSCSEL:").When(kJ13J53),
    Combo("Cmb18FxFOSCx", W2, 0, 3, kFosc).In(kCfg2L).Label("FOSC:").When(kNotJ10),
    // The J10 parts: FOSC1:FOSC0 and FOSC2 apart, as their 64/80-pin siblings have them.
    Combo("ComBoxFOSC2", W2, 2, 1, kFosc2J).In(kCfg2L).Label("FOSC2:").When(kJ10),
    Combo("Cmb18FxFOSCx", W2, 0, 2, kFoscJ).In(kCfg2L).Label("FOSC:").When(kJ10),
    Combo("Cmb18FxWDTPSx", W2, 8, 4, kWdtpsJ).In(kCfg2H).Label("WDTPSx:"),
    Combo("ComBocDSWDTP", W3, 4, 4, kDswdtp).In(kCfg3L).Label("DSWDTP:").Show(kNotJ10),
    Combo("ComBioxDSWDTE", W3, 3, 1, kDswdten).In(kCfg3L).Label("DSWDTEN:").Show(kNotJ10),
    Combo("ComBoxDSBOREN", W3, 2, 1, kDsboren).In(kCfg3L).Label("DSBOREN:").Show(kNotJ10),
    Combo("ComBoxRTCOSC", W3, 1, 1, kRtcosc).In(kCfg3L).Label("RTCOSC:").Show(kNotJ10),
    Combo("ComBoxDSWDTO", W3, 0, 1, kDswdtosc).In(kCfg3L).Label("DSWDTOSC:").Show(kNotJ10),
    Combo("ComBoxMSSPMSK", W3, 11, 1, kMsspmskJ).In(kCfg3H).Label("MSSPMSK:").Show(kNotJ10),
    Combo("ComBoxPLLSEL", W3, 10, 1, kPllsel).In(kCfg3H).Label("PLLSEL:").Show(kJ13),
    Combo("ComBoxADCSEL", W3, 9, 1, kAdcsel).In(kCfg3H).Label("ADCSEL:").Show(kJ13J53),
    // On the J10 this bit is CCP2MX, which the dialog has no row for: kept as loaded.
    Combo("ComBoxIOLWAY", W3, 8, 1, kIol1way).In(kCfg3H).Label("IOL1WAY:").Show(kNotJ10),
    Combo("ComBoxWPCFG", W4, 7, 1, kWpcfg).In(kCfg4L).Label("WPCFG:").Show(kNotJ10),
    Combo("ComBoxWPEND", W4, 6, 1, kWpend)
        .In(kCfg4L)
        .Label("WPEND:")
        .When(Not<kJ13J53>)
        .Show(kNotJ10),
    // CONFIG4H<1> on the J13/J53 parts.
    Combo("ComBoxWPEND", W4, 9, 1, kWpend).In(kCfg4L).Label("WPEND:").When(kJ13J53),
    Combo("ComBoxWPFP6", W4, 6, 1, kWpfp).In(kCfg4L).Label("WPFP6:").Show(kWpfp6),
    Combo("ComBoxWPFP5", W4, 5, 1, kWpfp).In(kCfg4L).Label("WPFP5:").Show(kWpfp5),
    Combo("ComBoxWPFP4", W4, 4, 1, kWpfp).In(kCfg4L).Label("WPFP4:").Show(kWpfp4),
    Combo("ComBoxWPFP3", W4, 3, 1, kWpfp).In(kCfg4L).Label("WPFP3:").Show(kNotJ10),
    Combo("ComBoxWPFP2", W4, 2, 1, kWpfp).In(kCfg4L).Label("WPFP2:").Show(kNotJ10),
    Combo("ComBoxWPFP1", W4, 1, 1, kWpfp).In(kCfg4L).Label("WPFP1:").Show(kNotJ10),
    Combo("ComBoxWPFP0", W4, 0, 1, kWpfp).In(kCfg4L).Label("WPFP0:").Show(kNotJ10),
    Combo("ComBoxLS48M", W4, 11, 1, kLs48mhz).In(kCfg4H).Label("LS48MHZ:").Show(kJ53),
    // WPDIS is CONFIG4H<0> on these parts.
    Combo("ComBoxWPDIS", W4, 8, 1, kWpdis).In(kCfg4H).Label("WPDIS:").Show(kNotJ10),
};

constexpr Display kDisplays[] = {
    {"TabSheet1", " CONFIG 1 H/L = 0x%0.4x ", {W1}},
    {"TabSheet2", " CONFIG 2 H/L = 0x%0.4x ", {W2}},
    {"TabSheet3", " CONFIG 3 H/L = 0x%0.4x ", {W3}},
    {"TabSheet4", " CONFIG 4 H/L = 0x%0.4x ", {W4}},
};

}  // namespace

extern constexpr DialogTable Config18F2x4xJxx{
    .formClass = "TCfgFrm18F2x4xJxx",
    .unit = "Config18F2x4xJxx",
    .objectName = "CfgFrm18F2x4xJxx",
    .caption = "Configure Word for PIC18F2x4xJxx",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
