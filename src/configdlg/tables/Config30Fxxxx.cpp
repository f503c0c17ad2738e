// TFormCfg30Fxxx: the seven configuration registers of the dsPIC30F parts (family 0xB0) at
// 0xF80000 to 0xF8000C. The part's feature bits (Cfg30Features) show the boot and secure segment
// boxes, the PWM fields and which of two lists edits FGS and the oscillator group.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kFosc, kFwdt, kFborpor, kFbs, kFss, kFgs, kFicd, kSpare };

constexpr auto HasBootSegment = Cfg30Bit<0>;
constexpr auto HasSecureSegment = Cfg30Bit<1>;
constexpr auto CodeProtectBit = Cfg30Bit<2>;
constexpr auto NoCodeProtectBit = Not<Cfg30Bit<2>>;
constexpr auto HasPwm = Cfg30Bit<3>;
// The parts with two oscillator group bits and no internal-RC PLL modes.
constexpr auto TwoBitFos = Cfg30Bit<4>;
constexpr auto ThreeBitFos = Not<Cfg30Bit<4>>;

constexpr Item kFpr[] = {{0, "0000 = XTL: 200 kHz - 4 MHz crystal"},
                         {1, "0001 = FRC with PLL 4x"},
                         {2, "0010 = HS: 10 MHz - 25 MHz crystal"},
                         {3, "0011 = FRC with PLL 16x"},
                         {4, "0100 = XT: 4 MHz - 10 MHz crystal"},
                         {5, "0101 = XT with PLL 4x"},
                         {6, "0110 = XT with PLL 8x"},
                         {7, "0111 = XT with PLL 16x"},
                         {8, "1000 = ERCIO: external RC, OSC2 is I/O"},
                         {9, "1001 = ERC: external RC, OSC2 is FOSC/4 output"},
                         {10, "1010 = FRC with PLL 8x"},
                         {11, "1011 = EC: external clock, OSC2 is FOSC/4 output"},
                         {12, "1100 = ECIO: external clock, OSC2 is I/O"},
                         {13, "1101 = EC with PLL 4x"},
                         {14, "1110 = EC with PLL 8x"},
                         {15, "1111 = EC with PLL 16x"}};
constexpr Item kFpr1[] = {{0, "0000 = XTL: 200 kHz - 4 MHz crystal"},
                          {1, "0001 = Reserved"},
                          {2, "0010 = HS: 10 MHz - 25 MHz crystal"},
                          {3, "0011 = Reserved"},
                          {4, "0100 = XT: 4 MHz - 10 MHz crystal"},
                          {5, "0101 = XT with PLL 4x"},
                          {6, "0110 = XT with PLL 8x"},
                          {7, "0111 = XT with PLL 16x"},
                          {8, "1000 = ERCIO: external RC, OSC2 is I/O"},
                          {9, "1001 = ERC: external RC, OSC2 is FOSC/4 output"},
                          {10, "1010 = Reserved"},
                          {11, "1011 = EC: external clock, OSC2 is FOSC/4 output"},
                          {12, "1100 = ECIO: external clock, OSC2 is I/O"},
                          {13, "1101 = EC with PLL 4x"},
                          {14, "1110 = EC with PLL 8x"},
                          {15, "1111 = EC with PLL 16x"}};
constexpr Item kFos[] = {{0, "000 = LP: Low-power 32 kHz oscillator (Timer1)"},
                         {1, "001 = FRC: Internal fast RC oscillator, no PLL"},
                         {2, "010 = LPRC: Internal low-power RC oscillator"},
                         {3, "011 = EXT: External oscillator on OSC1/OSC2, mode selected by FPR"},
                         {4, "100 = Reserved"},
                         {5, "101 = Reserved"},
                         {6, "110 = Reserved"},
                         {7, "111 = PLL oscillator, PLL source selected by FPR"}};
constexpr Item kFos1[] = {{0, "00 = Low-power 32 kHz oscillator (Timer1)"},
                          {1, "01 = Internal fast RC oscillator (FRC)"},
                          {2, "10 = Internal low-power RC oscillator (LPRC)"},
                          {3, "11 = Primary oscillator, mode selected by FPR"}};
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
                          {3, "11 = VBOR = 2.0V"}};
constexpr Item kBoren[] = {{0, "0 = PBOR disabled"}, {1, "1 = PBOR enabled"}};
constexpr Item kMclren[] = {{0, "0 = MCLR pin disabled"},
                            {1, "1 = Pin function is MCLR (default)"}};
constexpr Item kEbs[] = {{0, "0 = 128 bytes of data EEPROM are reserved for the Boot Segment"},
                         {1, "1 = No data EEPROM is reserved for the Boot Segment"}};
constexpr Item kRbs[] = {{0, "00 = Large-sized Boot RAM (1024 bytes)"},
                         {1, "01 = Medium-sized Boot RAM (256 bytes)"},
                         {2, "10 = Small-sized Boot RAM (128 bytes)"},
                         {3, "11 = No data RAM is reserved for the Boot Segment"}};
constexpr Item kEss[] = {{0, "00 = Large-sized secure data EEPROM (1024 bytes)"},
                         {1, "01 = Medium-sized secure data EEPROM (512 bytes)"},
                         {2, "10 = Small-sized secure data EEPROM (256 bytes)"},
                         {3, "11 = No data EEPROM is reserved for the Secure Segment"}};
constexpr Item kRss[] = {{0, "00 = Large-sized Secure RAM (4096 bytes less Boot RAM)"},
                         {1, "01 = Medium-sized Secure RAM (2048 bytes less Boot RAM)"},
                         {2, "10 = Small-sized Secure RAM (256 bytes less Boot RAM)"},
                         {3, "11 = No data RAM is reserved for the Secure Segment"}};
constexpr Item kIcs[] = {{0, "00 = Use PGC/EMUC and PGD/EMUD"},
                         {1, "01 = Use EMUC3 and EMUD3"},
                         {2, "10 = Use EMUC2 and EMUD2"},
                         {3, "11 = Use EMUC1 and EMUD1"}};

// Entry 7 holds no register; it goes back as loaded.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FOSC").Load(MaskOf()),    WordAt(CfgWord(1), "FWDT").Load(MaskOf()),
    WordAt(CfgWord(2), "FBORPOR").Load(MaskOf()), WordAt(CfgWord(3), "FBS").Load(MaskOf()),
    WordAt(CfgWord(4), "FSS").Load(MaskOf()),     WordAt(CfgWord(5), "FGS").Load(MaskOf()),
    WordAt(CfgWord(6), "FICD").Load(MaskOf()),    WordAt(CfgWord(7), "").Load(MaskOf()),
};

// No FOSCSEL box; the FBORPOR box is GroupBoxFPOR.
constexpr Group kGroups[] = {
    {"GroupBoxFOSC", "FOSC"},
    {"GroupBoxFWDT", "FWDT"},
    {"GroupBoxFPOR", "FBORPOR"},
    {"GroupBoxFBS", "FBS", -1, HasBootSegment},
    {"GroupBoxFSS", "FSS", -1, HasSecureSegment},
    {"GroupBoxFGS", "FGS"},
    {"GroupBoxFICD", "FICD"},
};

constexpr Field kFields[] = {
    Combo("ComBoxFOS_FPR", kFosc, 0, 4, kFpr).In(kFosc).Label("FPR:").Show(ThreeBitFos),
    Combo("ComBoxFOS_FPR1", kFosc, 0, 4, kFpr1).In(kFosc).Label("FPR:").Show(TwoBitFos),
    Combo("ComBoxFOS_FOS", kFosc, 8, 3, kFos).In(kFosc).Label("FOS:").Show(ThreeBitFos),
    Combo("ComBoxFOS_FOS1", kFosc, 8, 2, kFos1).In(kFosc).Label("FOS:").Show(TwoBitFos),
    Combo("ComBoxFOS_FCKSM", kFosc, 14, 2, kFcksm3).In(kFosc).Label("FCKSM:"),
    Combo("ComBoxFWDT_PSB", kFwdt, 0, 4, kFwpsb).In(kFwdt).Label("FWPSB:"),
    Combo("ComBoxFWDT_PSA", kFwdt, 4, 2, kFwpsa).In(kFwdt).Label("FWPSA:"),
    Combo("ComBoxFWDT_EN", kFwdt, 15, 1, kFwdten).In(kFwdt).Label("FWDTEN:"),
    Combo("ComBoxFPOR_FPWRT", kFborpor, 0, 2, kFpwrt).In(kFborpor).Label("FPWRT:"),
    Combo("ComBoxFPOR_BORV", kFborpor, 4, 2, kBorv).In(kFborpor).Label("BORV:"),
    Combo("ComBoxFPOR_BOREN", kFborpor, 7, 1, kBoren).In(kFborpor).Label("BOREN:"),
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
    Combo("ComBoxFPOR_MCLREN", kFborpor, 15, 1, kMclren).In(kFborpor).Label("MCLREN:"),
    Combo("ComBoxFBS_BWRP", kFbs, 0, 1, kBwrp).In(kFbs).Label("BWRP:"),
    Combo("ComBoxFBS_BSS", kFbs, 1, 3, kBss3).In(kFbs).Label("BSS:"),
    Combo("ComBoxFBS_EBS", kFbs, 8, 1, kEbs).In(kFbs).Label("EBS:"),
    Combo("ComBoxFBS_RBS", kFbs, 12, 2, kRbs).In(kFbs).Label("RBS:"),
    Combo("ComBoxFSS_BWRP", kFss, 0, 1, kSwrp).In(kFss).Label("SWRP:"),
    Combo("ComBoxFSS_SSS", kFss, 1, 3, kSss3).In(kFss).Label("SSS:"),
    Combo("ComBoxFSS_ESS", kFss, 8, 2, kEss).In(kFss).Label("ESS:"),
    Combo("ComBoxFSS_RSS", kFss, 12, 2, kRss).In(kFss).Label("RSS:"),
    Combo("ComBoxFGS_GWRP", kFgs, 0, 1, kGwrp).In(kFgs).Label("GWRP:"),
    Combo("ComBoxFGS_GSS", kFgs, 1, 2, kGss2)
        .In(kFgs)
        .Label("GSS:", "LabelGSS")
        .Show(NoCodeProtectBit),
    Combo("ComBoxFGS_GCP", kFgs, 1, 1, kGcp)
        .In(kFgs)
        .Label("GCP:", "LabelGCP")
        .Show(CodeProtectBit),
    Combo("ComBoxFICD_ICS", kFicd, 0, 2, kIcs).In(kFicd).Label("ICS:"),
    Combo("ComBoxFICD_COE", kFicd, 14, 1, kCoe).In(kFicd).Label("COE:"),
    Combo("ComBoxFICD_BKBUG", kFicd, 15, 1, kBkbug).In(kFicd).Label("BKBUG:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxFOSC", "FOSC(0xF80000)=[0x%0.4x] ", {kFosc}},
    {"GroupBoxFWDT", "FWDT(0xF80002)=[0x%0.4x] ", {kFwdt}},
    {"GroupBoxFPOR", "FBORPOR(0xF80004)=[0x%0.4x] ", {kFborpor}},
    {"GroupBoxFBS", "FBS(0xF80006)=[0x%0.4x] ", {kFbs}},
    {"GroupBoxFSS", "FSS(0xF80008)=[0x%0.4x] ", {kFss}},
    {"GroupBoxFGS", "FGS(0xF8000A)=[0x%0.4x] ", {kFgs}},
    {"GroupBoxFICD", "FICD(0xF8000C)=[0x%0.4x] ", {kFicd}},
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
