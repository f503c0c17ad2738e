// TFormCfg30Fxxx: the seven configuration registers of the dsPIC30F parts (family 0xB0) at
// 0xF80000 to 0xF8000C. The part's feature bits (Cfg30Features) show the boot and secure segment
// boxes and which of two lists edits the oscillator group; the part's device data decides the
// rest. The switch-mode power parts keep the PIC24H registers at these addresses and have
// controls of their own.
#include <initializer_list>
#include <string_view>

#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kFosc, kFwdt, kFborpor, kFbs, kFss, kFgs, kFicd, kSpare };
// The same words on the switch-mode parts.
enum : uint8_t { kSmFbs = 0, kSmFgs = 2, kSmFoscsel = 3, kSmFosc = 4, kSmFwdt = 5, kSmFpor = 6 };
// Their group boxes follow the dsPIC30F ones.
enum : uint8_t { kGSmFbs = 7, kGSmFgs, kGSmFoscsel, kGSmFosc, kGSmFwdt, kGSmFpor };

bool Never(const State&) {
    return false;
}

// The part number after "dsPIC30F" is one of `numbers` (an A suffix counts only where listed).
bool NumberIn(const State& s, std::initializer_list<std::string_view> numbers) {
    std::string_view name(s.ChipName);
    if (!name.starts_with("dsPIC30F")) return false;
    name.remove_prefix(8);
    for (std::string_view n : numbers)
        if (name == n) return true;
    return false;
}

bool Smps(const State& s) {
    return NumberIn(s, {"1010", "2020", "2023"});
}
constexpr auto Layout30F = Not<Smps>;
constexpr auto HasBootSegment = AllOf<Layout30F, Cfg30Bit<0>>;
constexpr auto HasSecureSegment = AllOf<Layout30F, Cfg30Bit<1>>;
// General segment protection: one code-protect bit (FGS bit 1) on the parts with feature bits 2
// and 4, a two-bit one (00 or 11) on the other parts without segments, three levels on the
// parts with segments.
constexpr auto CodeProtectBit = AllOf<Layout30F, Cfg30Bit<2>, Cfg30Bit<4>>;
constexpr auto TwoBitCodeProtect =
    AllOf<Layout30F, Not<Cfg30Bit<0>>, Not<AllOf<Cfg30Bit<2>, Cfg30Bit<4>>>>;
constexpr auto SecurityLevels = AllOf<Layout30F, Cfg30Bit<0>>;
// The general-purpose parts have no motor-control PWM pins.
bool GeneralPurpose(const State& s) {
    return NumberIn(s, {"2011", "2012", "3012", "3013", "3014", "4013", "5011", "5013", "6011",
                        "6012", "6013", "6014", "6011A", "6012A", "6013A", "6014A"});
}
constexpr auto HasPwm = AllOf<Layout30F, Cfg30Bit<3>, Not<GeneralPurpose>>;
// Two oscillator group bits and four primary mode bits; the others have three group bits and five
// mode bits, whose fifth selects the HS/2 and HS/3 PLL inputs. The first 2010 and 6010 to 6014
// have no FRC with PLL.
bool NoFrcPll(const State& s) {
    return NumberIn(s, {"2010", "6010", "6011", "6012", "6013", "6014"});
}
constexpr auto TwoBitFos = AllOf<Layout30F, Cfg30Bit<4>>;
constexpr auto FprWithFrcPll = AllOf<TwoBitFos, Not<NoFrcPll>>;
constexpr auto FprNoFrcPll = AllOf<TwoBitFos, NoFrcPll>;
constexpr auto ThreeBitFos = AllOf<Layout30F, Not<Cfg30Bit<4>>>;
// Brown-out level 11 is 2.0 V on the 5011 and 5013, reserved on the others.
bool Borv20(const State& s) {
    return NumberIn(s, {"5011", "5013"});
}
constexpr auto BorvReserved = AllOf<Layout30F, Not<Borv20>>;

constexpr Item kFpr4[] = {{0, "0000 = XTL"},
                          {1, "0001 = FRC w/PLL 4x"},
                          {2, "0010 = HS"},
                          {3, "0011 = FRC w/PLL 16x"},
                          {4, "0100 = XT"},
                          {5, "0101 = XT w/PLL 4x"},
                          {6, "0110 = XT w/PLL 8x"},
                          {7, "0111 = XT w/PLL 16x"},
                          {8, "1000 = ERCIO"},
                          {9, "1001 = ERC"},
                          {10, "1010 = FRC w/PLL 8x"},
                          {11, "1011 = EC"},
                          {12, "1100 = ECIO"},
                          {13, "1101 = ECIO w/PLL 4x"},
                          {14, "1110 = ECIO w/PLL 8x"},
                          {15, "1111 = ECIO w/PLL 16x"}};
constexpr Item kFpr4NoFrcPll[] = {{0, "0000 = XTL"},
                                  {2, "0010 = HS"},
                                  {4, "0100 = XT"},
                                  {5, "0101 = XT w/PLL 4x"},
                                  {6, "0110 = XT w/PLL 8x"},
                                  {7, "0111 = XT w/PLL 16x"},
                                  {8, "1000 = ERCIO"},
                                  {9, "1001 = ERC"},
                                  {11, "1011 = EC"},
                                  {12, "1100 = ECIO"},
                                  {13, "1101 = ECIO w/PLL 4x"},
                                  {14, "1110 = ECIO w/PLL 8x"},
                                  {15, "1111 = ECIO w/PLL 16x"}};
// The modes above with FOS 011 or 111, and the HS/2 and HS/3 PLL inputs with FOS 111.
constexpr Item kFpr5[] = {{0x00, "00000 = XTL"},
                          {0x01, "00001 = FRC w/PLL 4x"},
                          {0x02, "00010 = HS"},
                          {0x03, "00011 = FRC w/PLL 16x"},
                          {0x04, "00100 = XT"},
                          {0x05, "00101 = XT w/PLL 4x"},
                          {0x06, "00110 = XT w/PLL 8x"},
                          {0x07, "00111 = XT w/PLL 16x"},
                          {0x08, "01000 = ERCIO"},
                          {0x09, "01001 = ERC"},
                          {0x0A, "01010 = FRC w/PLL 8x"},
                          {0x0B, "01011 = EC"},
                          {0x0C, "01100 = ECIO"},
                          {0x0D, "01101 = ECIO w/PLL 4x"},
                          {0x0E, "01110 = ECIO w/PLL 8x"},
                          {0x0F, "01111 = ECIO w/PLL 16x"},
                          {0x11, "10001 = HS2 w/PLL 4x"},
                          {0x12, "10010 = HS2 w/PLL 8x"},
                          {0x13, "10011 = HS2 w/PLL 16x"},
                          {0x15, "10101 = HS3 w/PLL 4x"},
                          {0x16, "10110 = HS3 w/PLL 8x"},
                          {0x17, "10111 = HS3 w/PLL 16x"}};
constexpr Item kFos[] = {{0, "000 = LP: Low-Power 32 kHz oscillator (Timer1)"},
                         {1, "001 = FRC: Internal fast RC oscillator"},
                         {2, "010 = LPRC: Internal low-power RC oscillator"},
                         {3, "011 = EXT: Primary oscillator"},
                         {7, "111 = PLL: Oscillator with PLL"}};
constexpr Item kFos1[] = {{0, "00 = LP: Low-Power 32 kHz oscillator (Timer1)"},
                          {1, "01 = FRC: Internal fast RC oscillator"},
                          {2, "10 = LPRC: Internal low-power RC oscillator"},
                          {3, "11 = Primary oscillator"}};
constexpr Item kFwpsb[] = {{0, "0000 = 1:1"},   {1, "0001 = 1:2"},   {2, "0010 = 1:3"},
                           {3, "0011 = 1:4"},   {4, "0100 = 1:5"},   {5, "0101 = 1:6"},
                           {6, "0110 = 1:7"},   {7, "0111 = 1:8"},   {8, "1000 = 1:9"},
                           {9, "1001 = 1:10"},  {10, "1010 = 1:11"}, {11, "1011 = 1:12"},
                           {12, "1100 = 1:13"}, {13, "1101 = 1:14"}, {14, "1110 = 1:15"},
                           {15, "1111 = 1:16"}, {kNoValue, ""},      {kNoValue, ""}};
constexpr Item kFwpsa[] = {{0, "00 = 1:1"}, {1, "01 = 1:8"}, {2, "10 = 1:64"}, {3, "11 = 1:512"}};
constexpr Item kFwdten[] = {
    {0, "0 = Watchdog Timer disabled (LPRC oscillator can be disabled by clearing SWDTEN)"},
    {1, "1 = Watchdog Timer enabled"}};
constexpr Item kFpwrt[] = {{0, "00 = Power-up Timer disabled"},
                           {1, "01 = PWRT = 4 ms"},
                           {2, "10 = PWRT = 16 ms"},
                           {3, "11 = PWRT = 64 ms"}};
constexpr Item kBorv[] = {{0, "00 = VBOR = 4.5V"},
                          {1, "01 = VBOR = 4.2V"},
                          {2, "10 = VBOR = 2.7V"},
                          {3, "11 = Reserved"}};
constexpr Item kBorv20[] = {{0, "00 = VBOR = 4.5V"},
                            {1, "01 = VBOR = 4.2V"},
                            {2, "10 = VBOR = 2.7V"},
                            {3, "11 = VBOR = 2.0V"}};
constexpr Item kBoren[] = {{0, "0 = PBOR disabled"}, {1, "1 = PBOR enabled"}};
constexpr Item kMclren[] = {{0, "0 = MCLR pin disabled"},
                            {1, "1 = Pin function is MCLR (default)"}};
constexpr Item kEbs[] = {{0, "0 = Boot EEPROM enabled"}, {1, "1 = No Boot EEPROM"}};
constexpr Item kRbs[] = {{0, "00 = Large-sized Boot RAM (1024 bytes)"},
                         {1, "01 = Medium-sized Boot RAM (256 bytes)"},
                         {2, "10 = Small-sized Boot RAM (128 bytes)"},
                         {3, "11 = No Boot RAM"}};
constexpr Item kEss[] = {{0, "00 = Large-sized secure data EEPROM (1024 bytes)"},
                         {1, "01 = Medium-sized secure data EEPROM (512 bytes)"},
                         {2, "10 = Small-sized secure data EEPROM (256 bytes)"},
                         {3, "11 = No Secure Data EEPROM"}};
constexpr Item kRss[] = {{0, "00 = Large-sized Secure RAM (4096 bytes less Boot RAM)"},
                         {1, "01 = Medium-sized Secure RAM (2048 bytes less Boot RAM)"},
                         {2, "10 = Small-sized Secure RAM (256 bytes less Boot RAM)"},
                         {3, "11 = No Secure RAM"}};
// 011 is no segment size.
constexpr Item kBss[] = {{0, "000 = High security; large-sized Boot Segment"},
                         {1, "001 = High security; medium-sized Boot Segment"},
                         {2, "010 = High security; small-sized Boot Segment"},
                         {4, "100 = Standard security; large-sized Boot Segment"},
                         {5, "101 = Standard security; medium-sized Boot Segment"},
                         {6, "110 = Standard security; small-sized Boot Segment"},
                         {7, "111 = No Boot Segment"}};
constexpr Item kSss[] = {{0, "000 = High security; large-sized Secure Segment"},
                         {1, "001 = High security; medium-sized Secure Segment"},
                         {2, "010 = High security; small-sized Secure Segment"},
                         {4, "100 = Standard security; large-sized Secure Segment"},
                         {5, "101 = Standard security; medium-sized Secure Segment"},
                         {6, "110 = Standard security; small-sized Secure Segment"},
                         {7, "111 = No Secure Segment"}};
constexpr Item kGss[] = {{1, "01 = High security"},
                         {2, "10 = Standard security"},
                         {3, "11 = User program memory is not code-protected"}};
constexpr Item kGcp2[] = {{0, "00 = General segment code protection enabled"},
                          {3, "11 = General segment code protection disabled"}};
// The emulator pin pair: 11 is the programming pair.
constexpr Item kIcs[] = {{0, "00 = Use EMUC3 and EMUD3"},
                         {1, "01 = Use EMUC2 and EMUD2"},
                         {2, "10 = Use EMUC1 and EMUD1"},
                         {3, "11 = Use PGC/EMUC and PGD/EMUD"}};

// The switch-mode parts' registers.
constexpr Item kSmBss[] = {{1, "001 = High security; medium-sized Boot Segment"},
                           {2, "010 = High security; small-sized Boot Segment"},
                           {5, "101 = Standard security; medium-sized Boot Segment"},
                           {6, "110 = Standard security; small-sized Boot Segment"},
                           {7, "111 = No Boot Segment"}};
constexpr Item kSmFnosc[] = {{0, "00 = Internal Fast RC (FRC)"},
                             {1, "01 = Internal Fast RC (FRC) with PLL"},
                             {2, "10 = Primary Oscillator (HS, EC)"},
                             {3, "11 = Primary Oscillator (HS, EC) with PLL"}};
constexpr Item kSmPoscmd[] = {{0, "00 = EC (External Clock) mode"},
                              {2, "10 = HS Oscillator mode"},
                              {3, "11 = Primary Oscillator disabled"}};
constexpr Item kSmOsciofnc[] = {{0, "0 = OSCO pin has digital I/O function"},
                                {1, "1 = OSCO pin has clock out function"}};
constexpr Item kSmFrange[] = {{0, "0 = FRC low range"}, {1, "1 = FRC high range"}};
constexpr Item kSmFwdten[] = {{0, "0 = Watchdog Timer disabled"},
                              {1, "1 = Watchdog Timer enabled"}};
constexpr Item kSmFpwrt[] = {{0, "000 = Power-up Timer off"}, {1, "001 = PWRT = 2 ms"},
                             {2, "010 = PWRT = 4 ms"},        {3, "011 = PWRT = 8 ms"},
                             {4, "100 = PWRT = 16 ms"},       {5, "101 = PWRT = 32 ms"},
                             {6, "110 = PWRT = 64 ms"},       {7, "111 = PWRT = 128 ms"}};

// Entry 7 holds no register of the dsPIC30F parts; it goes back as loaded.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FOSC").Load(MaskOf()),    WordAt(CfgWord(1), "FWDT").Load(MaskOf()),
    WordAt(CfgWord(2), "FBORPOR").Load(MaskOf()), WordAt(CfgWord(3), "FBS").Load(MaskOf()),
    WordAt(CfgWord(4), "FSS").Load(MaskOf()),     WordAt(CfgWord(5), "FGS").Load(MaskOf()),
    WordAt(CfgWord(6), "FICD").Load(MaskOf()),    WordAt(CfgWord(7), "").Load(MaskOf()),
};

// No FOSCSEL box; the FBORPOR box is GroupBoxFPOR.
constexpr Group kGroups[] = {
    {"GroupBoxFOSC", "FOSC", -1, Layout30F},      {"GroupBoxFWDT", "FWDT", -1, Layout30F},
    {"GroupBoxFPOR", "FBORPOR", -1, Layout30F},   {"GroupBoxFBS", "FBS", -1, HasBootSegment},
    {"GroupBoxFSS", "FSS", -1, HasSecureSegment}, {"GroupBoxFGS", "FGS", -1, Layout30F},
    {"GroupBoxFICD", "FICD", -1, Layout30F},      {"GroupBoxSmpsFBS", "FBS", -1, Smps},
    {"GroupBoxSmpsFGS", "FGS", -1, Smps},         {"GroupBoxFOSCSEL", "FOSCSEL", -1, Smps},
    {"GroupBoxSmpsFOSC", "FOSC", -1, Smps},       {"GroupBoxSmpsFWDT", "FWDT", -1, Smps},
    {"GroupBoxSmpsFPOR", "FPOR", -1, Smps},
};

// The debug register has no reset-mode bits: its bits 15:14 stay as loaded.
constexpr Field kFields[] = {
    Combo("ComBoxFOS_FPR", kFosc, 0, 4, kFpr4).In(kFosc).Label("FPR:").When(FprWithFrcPll),
    Combo("ComBoxFOS_FPR", kFosc, 0, 4, kFpr4NoFrcPll).In(kFosc).Label("FPR:").When(FprNoFrcPll),
    Combo("ComBoxFOS_FPR1", kFosc, 0, 5, kFpr5).In(kFosc).Label("FPR:").Show(ThreeBitFos),
    Combo("ComBoxFOS_FOS", kFosc, 8, 3, kFos).In(kFosc).Label("FOS:").Show(ThreeBitFos),
    Combo("ComBoxFOS_FOS1", kFosc, 8, 2, kFos1).In(kFosc).Label("FOS:").Show(TwoBitFos),
    Combo("ComBoxFOS_FCKSM", kFosc, 14, 2, kFcksm3).In(kFosc).Label("FCKSM:").Show(Layout30F),
    Combo("ComBoxFWDT_PSB", kFwdt, 0, 4, kFwpsb).In(kFwdt).Label("FWPSB:").Show(Layout30F),
    Combo("ComBoxFWDT_PSA", kFwdt, 4, 2, kFwpsa).In(kFwdt).Label("FWPSA:").Show(Layout30F),
    Combo("ComBoxFWDT_EN", kFwdt, 15, 1, kFwdten).In(kFwdt).Label("FWDTEN:").Show(Layout30F),
    Combo("ComBoxFPOR_FPWRT", kFborpor, 0, 2, kFpwrt).In(kFborpor).Label("FPWRT:").Show(Layout30F),
    Combo("ComBoxFPOR_BORV", kFborpor, 4, 2, kBorv).In(kFborpor).Label("BORV:").When(BorvReserved),
    Combo("ComBoxFPOR_BORV", kFborpor, 4, 2, kBorv20).In(kFborpor).Label("BORV:").When(Borv20),
    Combo("ComBoxFPOR_BOREN", kFborpor, 7, 1, kBoren).In(kFborpor).Label("BOREN:").Show(Layout30F),
    Combo("ComBoxFPOR_LPOL", kFborpor, 8, 1, kLpol)
        .In(kFborpor)
        .Label("LPOL:", "LabelLPOL")
        .Show(HasPwm),
    Combo("ComBoxFPOR_HPOL", kFborpor, 9, 1, kHpol)
        .In(kFborpor)
        .Label("HPOL:", "LabelHPOL")
        .Show(HasPwm),
    Combo("ComBoxFPOR_PWMPIN", kFborpor, 10, 1, kPwmpin)
        .In(kFborpor)
        .Label("PWMPIN:", "LabelPWMPIN")
        .Show(HasPwm),
    Combo("ComBoxFPOR_MCLREN", kFborpor, 15, 1, kMclren)
        .In(kFborpor)
        .Label("MCLREN:")
        .Show(Layout30F),
    Combo("ComBoxFBS_BWRP", kFbs, 0, 1, kBwrp).In(kFbs).Label("BWRP:").Show(HasBootSegment),
    Combo("ComBoxFBS_BSS", kFbs, 1, 3, kBss).In(kFbs).Label("BSS:").Show(HasBootSegment),
    Combo("ComBoxFBS_EBS", kFbs, 8, 1, kEbs).In(kFbs).Label("EBS:").Show(HasBootSegment),
    Combo("ComBoxFBS_RBS", kFbs, 12, 2, kRbs).In(kFbs).Label("RBS:").Show(HasBootSegment),
    Combo("ComBoxFSS_BWRP", kFss, 0, 1, kSwrp).In(kFss).Label("SWRP:").Show(HasSecureSegment),
    Combo("ComBoxFSS_SSS", kFss, 1, 3, kSss).In(kFss).Label("SSS:").Show(HasSecureSegment),
    Combo("ComBoxFSS_ESS", kFss, 8, 2, kEss).In(kFss).Label("ESS:").Show(HasSecureSegment),
    Combo("ComBoxFSS_RSS", kFss, 12, 2, kRss).In(kFss).Label("RSS:").Show(HasSecureSegment),
    Combo("ComBoxFGS_GWRP", kFgs, 0, 1, kGwrp).In(kFgs).Label("GWRP:").Show(Layout30F),
    Combo("ComBoxFGS_GSS", kFgs, 1, 2, kGss)
        .In(kFgs)
        .Label("GSS:", "LabelGSS")
        .Show(SecurityLevels),
    Combo("ComBoxFGS_GCP", kFgs, 1, 1, kGcp)
        .In(kFgs)
        .Label("GCP:", "LabelGCP")
        .When(CodeProtectBit),
    Combo("ComBoxFGS_GCP", kFgs, 1, 2, kGcp2)
        .In(kFgs)
        .Label("GCP:", "LabelGCP")
        .When(TwoBitCodeProtect),
    Combo("ComBoxFICD_ICS", kFicd, 0, 2, kIcs).In(kFicd).Label("ICS:").Show(Layout30F),
    Combo("ComBoxFICD_COE", kFicd, 14, 1, kCoe).In(kFicd).Label("COE:").Show(Never),
    Combo("ComBoxFICD_BKBUG", kFicd, 15, 1, kBkbug).In(kFicd).Label("BKBUG:").Show(Never),
    // The switch-mode parts; their FICD (0xF8000E) is no word of the family's seven.
    Combo("ComBoxSmpsBWRP", kSmFbs, 0, 1, kBwrp).In(kGSmFbs).Label("BWRP:").When(Smps),
    Combo("ComBoxSmpsBSS", kSmFbs, 1, 3, kSmBss).In(kGSmFbs).Label("BSS:").When(Smps),
    Combo("ComBoxSmpsGWRP", kSmFgs, 0, 1, kGwrpE).In(kGSmFgs).Label("GWRP:").When(Smps),
    Combo("ComBoxSmpsGSS", kSmFgs, 1, 2, kGss).In(kGSmFgs).Label("GSS:").When(Smps),
    Combo("ComBoxSmpsFNOSC", kSmFoscsel, 0, 2, kSmFnosc).In(kGSmFoscsel).Label("FNOSC:").When(Smps),
    Combo("ComBoxSmpsPOSCMD", kSmFosc, 0, 2, kSmPoscmd).In(kGSmFosc).Label("POSCMD:").When(Smps),
    Combo("ComBoxSmpsOSCIOFNC", kSmFosc, 2, 1, kSmOsciofnc)
        .In(kGSmFosc)
        .Label("OSCIOFNC:")
        .When(Smps),
    Combo("ComBoxSmpsFRANGE", kSmFosc, 5, 1, kSmFrange).In(kGSmFosc).Label("FRANGE:").When(Smps),
    Combo("ComBoxSmpsFCKSM", kSmFosc, 6, 2, kFcksm3).In(kGSmFosc).Label("FCKSM:").When(Smps),
    Combo("ComBoxSmpsWDTPOST", kSmFwdt, 0, 4, kWdtps).In(kGSmFwdt).Label("WDTPOST:").When(Smps),
    Combo("ComBoxSmpsWDTPRE", kSmFwdt, 4, 1, kPrescaler).In(kGSmFwdt).Label("WDTPRE:").When(Smps),
    Combo("ComBoxSmpsWINDIS", kSmFwdt, 6, 1, kWindis).In(kGSmFwdt).Label("WINDIS:").When(Smps),
    Combo("ComBoxSmpsFWDTEN", kSmFwdt, 7, 1, kSmFwdten).In(kGSmFwdt).Label("FWDTEN:").When(Smps),
    Combo("ComBoxSmpsFPWRT", kSmFpor, 0, 3, kSmFpwrt).In(kGSmFpor).Label("FPWRT:").When(Smps),
};

constexpr Display kDisplays[] = {
    {"GroupBoxFOSC", "FOSC(0xF80000)=[0x%0.4x] ", {kFosc}},
    {"GroupBoxFWDT", "FWDT(0xF80002)=[0x%0.4x] ", {kFwdt}},
    {"GroupBoxFPOR", "FBORPOR(0xF80004)=[0x%0.4x] ", {kFborpor}},
    {"GroupBoxFBS", "FBS(0xF80006)=[0x%0.4x] ", {kFbs}},
    {"GroupBoxFSS", "FSS(0xF80008)=[0x%0.4x] ", {kFss}},
    {"GroupBoxFGS", "FGS(0xF8000A)=[0x%0.4x] ", {kFgs}},
    {"GroupBoxFICD", "FICD(0xF8000C)=[0x%0.4x] ", {kFicd}},
    {"GroupBoxSmpsFBS", "FBS(0xF80000)=[0x%0.4x] ", {kSmFbs}},
    {"GroupBoxSmpsFGS", "FGS(0xF80004)=[0x%0.4x] ", {kSmFgs}},
    {"GroupBoxFOSCSEL", "FOSCSEL(0xF80006)=[0x%0.4x] ", {kSmFoscsel}},
    {"GroupBoxSmpsFOSC", "FOSC(0xF80008)=[0x%0.4x] ", {kSmFosc}},
    {"GroupBoxSmpsFWDT", "FWDT(0xF8000A)=[0x%0.4x] ", {kSmFwdt}},
    {"GroupBoxSmpsFPOR", "FPOR(0xF8000C)=[0x%0.4x] ", {kSmFpor}},
};

}  // namespace

extern constexpr DialogTable Config30Fxxxx{
    .formClass = "TFormCfg30Fxxx",
    .unit = "Config30Fxxxx",
    .objectName = "FormCfg30Fxxx",
    .caption = "Configutation for dsPIC30Fxx",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
