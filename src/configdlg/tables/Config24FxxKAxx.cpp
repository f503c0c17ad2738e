// TFormCfg24FxxKAxx: the eight byte-wide configuration registers of the PIC24F(V)xxKAxxx parts
// (family 0xA8), rebuilt on OK from the lists: each register is its constant plus its fields,
// and bits that no field covers are written as the constant has them.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kFbs, kFgs, kFoscsel, kFosc, kFwdt, kFpor, kFicd, kFds };

// The KA10x parts (codes 0 to 3) lack the SOSC source, LPRC power and regulator bits of the
// KA30x parts, enable the watchdog with one bit and choose the RTCC clock in FDS; the 32 KB parts
// have a 5 KB boot segment, the 8 KB parts a 1 KB one alone; the FV parts' lowest brown-out level
// is 2.0 V.
constexpr auto Ka10x = TypeBelow<4>;
constexpr auto Ka30x = TypeAtLeast<4>;
constexpr auto Ka32k = FlashKIs<22>;
constexpr auto Ka8k = FlashKIs<5>;
constexpr auto Ka16k = AllOf<Not<FlashKIs<22>>, Not<FlashKIs<5>>>;
constexpr auto Fv = NamePrefix<"PIC24FV">;
constexpr auto F30x = AllOf<TypeAtLeast<4>, Not<NamePrefix<"PIC24FV">>>;
bool Never(const State&) {
    return false;
}

constexpr Item kBss[] = {
    {0, "000 = Reserved"},
    {1, "001 = High security; boot program Flash segment starts at 200h, ends at 0015FEh"},
    {2, "010 = High security; boot program Flash segment starts at 200h, ends at 000AFEh"},
    {3, "011 = Reserved"},
    {4, "100 = Reserved"},
    {5, "101 = Standard security; boot program Flash segment starts at 200h, ends at 0015FEh"},
    {6, "110 = Standard security; boot program Flash segment starts at 200h, ends at 000AFEh"},
    {7, "111 = No boot program Flash segment"}};
// 011 is no value of the 32 KB parts.
constexpr Item kBss32k[] = {
    {0, "000 = High security; boot program Flash segment starts at 200h, ends at 002BFEh"},
    {1, "001 = High security; boot program Flash segment starts at 200h, ends at 0015FEh"},
    {2, "010 = High security; boot program Flash segment starts at 200h, ends at 000AFEh"},
    {4, "100 = Standard security; boot program Flash segment starts at 200h, ends at 002BFEh"},
    {5, "101 = Standard security; boot program Flash segment starts at 200h, ends at 0015FEh"},
    {6, "110 = Standard security; boot program Flash segment starts at 200h, ends at 000AFEh"},
    {7, "111 = No boot program Flash segment"}};
// The 8 KB parts: a 1 KB boot segment or none.
constexpr Item kBss8k[] = {
    {0, "000 = Reserved"},
    {1, "001 = Reserved"},
    {2, "010 = High security; boot program Flash segment starts at 200h, ends at 000AFEh"},
    {3, "011 = Reserved"},
    {4, "100 = Reserved"},
    {5, "101 = Reserved"},
    {6, "110 = Standard security; boot program Flash segment starts at 200h, ends at 000AFEh"},
    {7, "111 = No boot program Flash segment"}};
constexpr Item kGwrp[] = {{0, "0 = General segment is write-protected"},
                          {1, "1 = General segment may be written"}};
constexpr Item kGss[] = {{0, "0 = Standard security is enabled"}, {1, "1 = No protection"}};
constexpr Item kFnosc[] = {
    {0, "000 = Fast RC oscillator (FRC)"},
    {1, "001 = Fast RC oscillator with divide-by-N and PLL module (FRCDIV+PLL)"},
    {2, "010 = Primary oscillator (XT, HS, EC)"},
    {3, "011 = Primary oscillator with PLL module (HS+PLL, EC+PLL)"},
    {4, "100 = Secondary oscillator (SOSC)"},
    {5, "101 = Low-Power RC oscillator (LPRC)"},
    {6, "110 = 500 kHz Low-Power FRC oscillator with divide-by-N (LPFRCDIV)"},
    {7, "111 = 8 MHz FRC oscillator with divide-by-N (FRCDIV)"}};
constexpr Item kSoscsrc[] = {
    {0, "0 = SOSC crystal is disabled; digital SCLKI function on the SOSCO pin"},
    {1, "1 = SOSC analog crystal function is available on the SOSCI/SOSCO pins"}};
constexpr Item kLprcsel[] = {{0, "0 = LPRC oscillator in Low-Power, Low-Accuracy mode"},
                             {1, "1 = LPRC oscillator in High-Power, High-Accuracy mode"}};
constexpr Item kIeso[] = {
    {0, "0 = Internal External Switchover mode disabled (Two-Speed Start-up disabled)"},
    {1, "1 = Internal External Switchover mode enabled (Two-Speed Start-up enabled)"}};
constexpr Item kPoscmd[] = {{0, "00 = External clock mode selected"},
                            {1, "01 = XT oscillator mode selected"},
                            {2, "10 = HS oscillator mode selected"},
                            {3, "11 = Primary oscillator disabled"}};
constexpr Item kOsciofnc[] = {{0, "0 = CLKO output disabled; pin functions as port I/O"},
                              {1, "1 = CLKO output signal is active on the OSCO pin"}};
constexpr Item kPoscfreq[] = {
    {1, "01 = Primary oscillator/external clock input frequency less than 100 kHz"},
    {2, "10 = Primary oscillator/external clock input frequency between 100 kHz and 8 MHz"},
    {3, "11 = Primary oscillator/external clock input frequency greater than 8 MHz"}};
constexpr Item kSoscsel[] = {{0, "0 = Secondary oscillator configured for low-power operation"},
                             {1, "1 = Secondary oscillator configured for high-power operation"}};
constexpr Item kFwpsa[] = {{0, "0 = WDT prescaler ratio of 1:32"},
                           {1, "1 = WDT prescaler ratio of 1:128"}};
constexpr Item kWindis[] = {{0, "0 = Windowed WDT enabled"},
                            {1, "1 = Standard WDT selected; windowed WDT disabled"}};
constexpr Item kWdten[] = {
    {0, "00 = WDT disabled in hardware; SWDTEN bit disabled "},
    {1, "01 = WDT enabled only while device active and disabled in Sleep; SWDTEN bit disabled "},
    {2, "10 = WDT controlled with the SWDTEN bit "},
    {3, "11 = WDT enabled in hardware "}};
// FWDTEN of the KA30x parts: value bit 0 is FWDT bit 5, value bit 1 is FWDT bit 7.
constexpr Seg kWdtenBits[] = {{kFwdt, 5, 1, 0}, {kFwdt, 7, 1, 1}};
constexpr Item kWdten10x[] = {{0, "0 = WDT disabled (control is placed on the SWDTEN bit)"},
                              {1, "1 = WDT enabled"}};
constexpr Item kBoren[] = {
    {0, "00 = BOR disabled in hardware; SBOREN bit disabled"},
    {1, "01 = BOR controlled with the SBOREN bit setting"},
    {2,
     "10 = BOR enabled only while device is active and disabled in Sleep; SBOREN bit "
     "disabled"},
    {3, "11 = BOR enabled in hardware; SBOREN bit disabled"}};
constexpr Item kLvrcfg[] = {
    {0, "0 = Low-voltage regulator is available and controlled by the LVREN bit"},
    {1, "1 = Low-voltage regulator is not available"}};
constexpr Item kPwrten[] = {{0, "0 = PWRT disabled"}, {1, "1 = PWRT enabled"}};
constexpr Item kI2c1sel[] = {{0, "0 = Alternate location for the I2C1 pins (ASCL1/ASDA1)"},
                             {1, "1 = Default location for SCL1/SDA1 pins"}};
constexpr Item kBorv10x[] = {{0, "00 = Low-power Brown-out Reset occurs around 2.0V"},
                             {1, "01 = Brown-out Reset set to highest voltage (2.7V)"},
                             {2, "10 = Brown-out Reset set at 2.0V"},
                             {3, "11 = Brown-out Reset set to lowest voltage (1.8V)"}};
constexpr Item kBorv30x[] = {{0, "00 = Low-power Brown-out Reset occurs around 2.0V"},
                             {1, "01 = Brown-out Reset set to highest voltage (3.0V)"},
                             {2, "10 = Brown-out Reset set to middle voltage (2.7V)"},
                             {3, "11 = Brown-out Reset set to lowest voltage (1.8V)"}};
constexpr Item kBorvFv[] = {{0, "00 = Low-power Brown-out Reset occurs around 2.0V"},
                            {1, "01 = Brown-out Reset set to highest voltage (3.0V)"},
                            {2, "10 = Brown-out Reset set to middle voltage (2.7V)"},
                            {3, "11 = Brown-out Reset set to lowest voltage (2.0V)"}};
constexpr Item kMclre[] = {{0, "0 = RA5 input pin enabled; MCLR disabled"},
                           {1, "1 = MCLR pin enabled; RA5 input pin disabled"}};
constexpr Item kIcs[] = {{1, "01 = PGEC3/PGED3 are used for programming and debugging the device"},
                         {2, "10 = PGEC2/PGED2 are used for programming and debugging the device"},
                         {3, "11 = PGEC1/PGED1 are used for programming and debugging the device"}};
constexpr Item kBkbug[] = {{0, "0 = Background debugger functions enabled"},
                           {1, "1 = Background debugger disabled"}};
constexpr Item kDswdtps[] = {{0, "0000 = 1:2 (2.1 ms)"},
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
constexpr Item kDswdtosc[] = {{0, "0 = DSWDT uses SOSC as reference clock"},
                              {1, "1 = DSWDT uses LPRC as reference clock"}};
constexpr Item kDsboren[] = {{0, "0 = BOR disabled in Deep Sleep"},
                             {1, "1 = BOR enabled in Deep Sleep"}};
constexpr Item kRtcosc[] = {{0, "0 = RTCC uses LPRC as reference clock"},
                            {1, "1 = RTCC uses SOSC as reference clock"}};
constexpr Item kDswdten[] = {{0, "0 = DSWDT disabled"}, {1, "1 = DSWDT enabled"}, {kNoValue, ""}};

// Loaded as they are; OK writes each register as its constant plus its fields. FGS keeps no
// upper byte. FWDT bit 5 is no bit of the KA10x parts: it goes back as loaded.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FBS").Store(Covered(), K(0xFF00)),
    WordAt(CfgWord(1), "FGS").Store(Covered(), K(0x0000)),
    WordAt(CfgWord(2), "FOSCSEL").Store(Covered(), K(0xFF00)),
    WordAt(CfgWord(3), "FOSC").Store(Covered(), K(0xFF00)),
    WordAt(CfgWord(4), "FWDT").Store(Covered(), K(0xFF00)).StoreIf(Ka10x, K(0xFFFF), K(0xFF00)),
    WordAt(CfgWord(5), "FPOR").Store(Covered(), K(0xFF00)),
    WordAt(CfgWord(6), "FICD").Store(Covered(), K(0xFF40)),
    WordAt(CfgWord(7), "FDS").Store(Covered(), K(0xFF00)),
};

constexpr Group kGroups[] = {
    {"GroupBoxFBS", "FBS"},   {"GroupBoxFGS", "FGS"},   {"GroupBoxFOSCSEL", "FOSCSEL"},
    {"GroupBoxFOSC", "FOSC"}, {"GroupBoxFWDT", "FWDT"}, {"GroupBoxFPOR", "FPOR"},
    {"GroupBoxFICD", "FICD"}, {"GroupBoxFDS", "FDS"},
};

constexpr Field kFields[] = {
    Combo("ComBoxBWRP", kFbs, 0, 1, kBwrp).In(kFbs).Label("BWRP:"),
    Combo("ComBoxFBS_BSS", kFbs, 1, 3, kBss).In(kFbs).Label("BSS:").When(Ka16k),
    Combo("ComBoxFBS_BSS", kFbs, 1, 3, kBss32k).In(kFbs).Label("BSS:").When(Ka32k),
    Combo("ComBoxFBS_BSS", kFbs, 1, 3, kBss8k).In(kFbs).Label("BSS:").When(Ka8k),
    Combo("ComBoxFGS_GWRP", kFgs, 0, 1, kGwrp).In(kFgs).Label("GWRP:"),
    Combo("ComBoxFGS_GSS", kFgs, 1, 1, kGss).In(kFgs).Label("GSS:").When(Ka30x),
    Combo("ComBoxFGS_GSS", kFgs, 1, 1, kGss).In(kFgs).Label("GCP:").When(Ka10x),
    Combo("ComBox_FNOSC", kFoscsel, 0, 3, kFnosc).In(kFoscsel).Label("FNOSC:"),
    Combo("ComBoxOSCSCR", kFoscsel, 5, 1, kSoscsrc).In(kFoscsel).Label("SOSCSRC:").Show(Ka30x),
    Combo("ComBoxLPRCSEL", kFoscsel, 6, 1, kLprcsel).In(kFoscsel).Label("LPRCSEL:").Show(Ka30x),
    Combo("ComBoxIESO", kFoscsel, 7, 1, kIeso).In(kFoscsel).Label("IESO:"),
    Combo("ComBoxPOSCMD", kFosc, 0, 2, kPoscmd).In(kFosc).Label("POSCMD:"),
    Combo("ComBoxOSCIOFNC", kFosc, 2, 1, kOsciofnc).In(kFosc).Label("OSCIOFNC:"),
    Combo("ComBoxPOSCFREQ", kFosc, 3, 2, kPoscfreq).In(kFosc).Label("POSCFREQ:"),
    Combo("ComBoxSOSCEL", kFosc, 5, 1, kSoscsel).In(kFosc).Label("SOSCSEL:"),
    Combo("ComBoxFCKSM", kFosc, 6, 2, kFcksm3).In(kFosc).Label("FCKSM:"),
    Combo("ComBoxWDTPS", kFwdt, 0, 4, kWdtps18).In(kFwdt).Label("WDTPS:"),
    Combo("ComBoxWPSA", kFwdt, 4, 1, kFwpsa).In(kFwdt).Label("FWPSA:"),
    Combo("ComBoxWINDIS", kFwdt, 6, 1, kWindis).In(kFwdt).Label("WINDIS:"),
    Combo("ComBoxWDTEN", 0, 0, 0, kWdten).Split(kWdtenBits).In(kFwdt).Label("FWDTEN:").When(Ka30x),
    Combo("ComBoxWDTEN", kFwdt, 7, 1, kWdten10x).In(kFwdt).Label("FWDTEN:").When(Ka10x),
    Combo("ComBoxBOREN", kFpor, 0, 2, kBoren).In(kFpor).Label("BOREN:"),
    Combo("ComBoxRETCFG", kFpor, 2, 1, kLvrcfg).In(kFpor).Label("LVRCFG:").Show(Ka30x),
    Combo("ComBoxPWRTEN", kFpor, 3, 1, kPwrten).In(kFpor).Label("PWRTEN:"),
    Combo("ComBoxI2C1SEl", kFpor, 4, 1, kI2c1sel).In(kFpor).Label("I2C1SEL:"),
    Combo("ComBoxBORV", kFpor, 5, 2, kBorv10x).In(kFpor).Label("BORV:").When(Ka10x),
    Combo("ComBoxBORV", kFpor, 5, 2, kBorv30x).In(kFpor).Label("BORV:").When(F30x),
    Combo("ComBoxBORV", kFpor, 5, 2, kBorvFv).In(kFpor).Label("BORV:").When(Fv),
    Combo("ComBoxMCLRE", kFpor, 7, 1, kMclre).In(kFpor).Label("MCLRE:"),
    Combo("ComBoxICS", kFicd, 0, 2, kIcs).In(kFicd).Label("ICS:"),
    // The debug bit is the debugger's: hidden, rebuilt as loaded.
    Combo("ComBoxBKBUG", kFicd, 7, 1, kBkbug).In(kFicd).Label("BKBUG:").Show(Never),
    Combo("ComBoxFSS_DSWDTPS", kFds, 0, 4, kDswdtps).In(kFds).Label("DSWDTPS:"),
    Combo("ComBoxDSWDTOSC", kFds, 4, 1, kDswdtosc).In(kFds).Label("DSWDTOSC:"),
    Combo("ComBoxRTCOSC", kFds, 5, 1, kRtcosc).In(kFds).Label("RTCOSC:").When(Ka10x),
    Combo("ComBoxDSBOREN", kFds, 6, 1, kDsboren).In(kFds).Label("DSBOREN:"),
    Combo("ComBoxDSWDTEN", kFds, 7, 1, kDswdten).In(kFds).Label("DSWDTEN:"),
};

}  // namespace

extern constexpr DialogTable Config24FxxKAxx{
    .formClass = "TFormCfg24FxxKAxx",
    .unit = "Config24FxxKAxx",
    .objectName = "FormCfg24FxxKAxx",
    .caption = "",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
