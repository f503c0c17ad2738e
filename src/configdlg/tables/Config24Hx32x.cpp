// TFormCfg24HJ33x: the eight byte-wide configuration registers of the PIC24HJ and dsPIC33FJ
// parts (families 0xC0 and 0xD0) at 0xF80000 to 0xF8000E. The catalogue's feature flags of a
// part show the options it has.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kFbs, kFss, kFgs, kFoscsel, kFosc, kFwdt, kFpor, kFicd };

bool NameHas(const State& s, std::string_view part) {
    return std::string_view(s.ChipName).find(part) != std::string_view::npos;
}
bool SwitchMode(const State& s) {
    return NameHas(s, "GS");
}

// Pin select (IOL1WAY); boot and secure RAM and the secure segment; BOREN. A part without the
// feature has no such bits: their controls are hidden and the bits stay as loaded. The
// switch-mode parts have pin select but no alternate I2C pins.
constexpr auto PinSelect = Cfg33F<0>;
constexpr auto AltI2c = AllOf<Cfg33F<0>, Not<SwitchMode>>;
constexpr auto BigMemory = Cfg33F<2>;
constexpr auto Boren = Cfg33F<3>;
// The PWM output pins are the motor-control parts' alone.
bool MotorControl(const State& s) {
    return NameHas(s, "MC");
}
// The reset modes COE and BKBUG are the first parts', those without pin select (x06, x08, x10).
bool ResetModes(const State& s) {
    const std::string_view name(s.ChipName);
    if (name.empty() || SwitchMode(s)) return false;
    const char last = name.back();
    return last == '6' || last == '8' || last == '0';
}

// 011 is no segment size; 00 no code-protection level.
constexpr Item kBss[] = {{0, "000 = High security; large-sized boot program Flash segment"},
                         {1, "001 = High security; medium-sized boot program Flash segment"},
                         {2, "010 = High security; small-sized boot program Flash segment"},
                         {4, "100 = Standard security; large-sized boot program Flash segment"},
                         {5, "101 = Standard security; medium-sized boot program Flash segment"},
                         {6, "110 = Standard security; small-sized boot program Flash segment"},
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
constexpr Item kRbs[] = {{0, "00 = Boot RAM is 1024 Bytes"},
                         {1, "01 = Boot RAM is 256 Bytes"},
                         {2, "10 = Boot RAM is 128 Bytes"},
                         {3, "11 = No Boot RAM defined"}};
constexpr Item kRss[] = {{0, "00 = Secure RAM is 4096 Bytes less Boot RAM"},
                         {1, "01 = Secure RAM is 2048 Bytes less Boot RAM"},
                         {2, "10 = Secure RAM is 256 Bytes less Boot RAM"},
                         {3, "11 = No Secure RAM defined"}};
constexpr Item kBoren[] = {{0, "0 = BOR is disabled"}, {1, "1 = BOR is enabled"}};
constexpr Item kFpwrt[] = {{0, "000 = POR Timer disabled"}, {1, "001 = POR Timer is 2 ms"},
                           {2, "010 = POR Timer is 4 ms"},  {3, "011 = POR Timer is 8 ms"},
                           {4, "100 = POR Timer is 16 ms"}, {5, "101 = POR Timer is 32 ms"},
                           {6, "110 = POR Timer is 64 ms"}, {7, "111 = POR Timer is 128 ms"}};
// 00 is reserved.
constexpr Item kIcs[] = {{1, "01 = Communicate on PGC3/EMUC3 and PGD3/EMUD3"},
                         {2, "10 = Communicate on PGC2/EMUC2 and PGD2/EMUD2"},
                         {3, "11 = Communicate on PGC1/EMUC1 and PGD1/EMUD1"}};
constexpr Item kJtagen[] = {{0, "0 = JTAG disabled"}, {1, "1 = JTAG enabled"}};

// The registers are bytes: their masks keep only the low byte.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FBS").Load(MaskOf()),  WordAt(CfgWord(1), "FSS").Load(MaskOf()),
    WordAt(CfgWord(2), "FGS").Load(MaskOf()),  WordAt(CfgWord(3), "FOSCSEL").Load(MaskOf()),
    WordAt(CfgWord(4), "FOSC").Load(MaskOf()), WordAt(CfgWord(5), "FWDT").Load(MaskOf()),
    WordAt(CfgWord(6), "FPOR").Load(MaskOf()), WordAt(CfgWord(7), "FICD").Load(MaskOf()),
};

constexpr Group kGroups[] = {
    {"GroupBoxFBS", "FBS"},   {"GroupBoxFSS", "FSS", -1, BigMemory},
    {"GroupBoxFGS", "FGS"},   {"GroupBoxFOSCSEL", "FOSCSEL"},
    {"GroupBoxFOSC", "FOSC"}, {"GroupBoxFWDT", "FWDT"},
    {"GroupBoxFPOR", "FPOR"}, {"GroupBoxFICD", "FICD"},
};

constexpr Field kFields[] = {
    Combo("ComBoxFBS_BWRP", kFbs, 0, 1, kBwrp).In(kFbs).Label("BWRP:"),
    Combo("ComBoxFBS_BSS", kFbs, 1, 3, kBss).In(kFbs).Label("BSS:"),
    Combo("ComBoxFBS_RBS", kFbs, 6, 2, kRbs).In(kFbs).Label("RBS:").Show(BigMemory),
    Combo("ComBoxFSS_BWRP", kFss, 0, 1, kSwrp).In(kFss).Label("SWRP:").Show(BigMemory),
    Combo("ComBoxFSS_SSS", kFss, 1, 3, kSss).In(kFss).Label("SSS:").Show(BigMemory),
    Combo("ComBoxFSS_RSS", kFss, 6, 2, kRss).In(kFss).Label("RSS:").Show(BigMemory),
    Combo("ComBoxFGS_GWRP", kFgs, 0, 1, kGwrp).In(kFgs).Label("GWRP:").When(Not<SwitchMode>),
    Combo("ComBoxFGS_GWRP", kFgs, 0, 1, kGwrpE).In(kFgs).Label("GWRP:").When(SwitchMode),
    Combo("ComBoxFGS_GSS", kFgs, 1, 2, kGss).In(kFgs).Label("GSS:"),
    Combo("ComBox_FNOSC", kFoscsel, 0, 3, kFnoscSosc).In(kFoscsel).Label("FNOSC:"),
    Combo("ComBoxIESO", kFoscsel, 7, 1, kIeso).In(kFoscsel).Label("IESO:"),
    Combo("ComBoxFOS_POSCMD", kFosc, 0, 2, kPoscmd).In(kFosc).Label("POSCMD:"),
    Combo("ComBoxFOS_OSCIOFNC", kFosc, 2, 1, kOsciofnc).In(kFosc).Label("OSCIOFNC:"),
    Combo("ComBoxIOLWAY", kFosc, 5, 1, kIol1way).In(kFosc).Label("IOL1WAY:").Show(PinSelect),
    Combo("ComBoxFOS_FCKSM", kFosc, 6, 2, kFcksm3).In(kFosc).Label("FCKSM:"),
    Combo("ComBoxFWDT_POST", kFwdt, 0, 4, kWdtps18).In(kFwdt).Label("WDTPOST:"),
    Combo("ComBoxFWDT_PRE", kFwdt, 4, 1, kPrescaler).In(kFwdt).Label("WDTPRE:"),
    Combo("ComBoxFWDT_WDIS", kFwdt, 6, 1, kWindis).In(kFwdt).Label("WINDIS:"),
    Combo("ComBoxFWDT_EN", kFwdt, 7, 1, kFwdten).In(kFwdt).Label("FWDTEN:"),
    Combo("ComBoxFPOR_FPWRT", kFpor, 0, 3, kFpwrt).In(kFpor).Label("FPWRT:"),
    Combo("ComBoxFPOR_BOREN", kFpor, 3, 1, kBoren).In(kFpor).Label("BOREN:").Show(Boren),
    Combo("ComBoxFPOR_I2C", kFpor, 4, 1, kAlti2c1).In(kFpor).Label("ALTI2C:").Show(AltI2c),
    Combo("ComBoxLPOL", kFpor, 5, 1, kLpol).In(kFpor).Label("LPOL:").Show(MotorControl),
    Combo("ComBoxHPOL", kFpor, 6, 1, kHpol).In(kFpor).Label("HPOL:").Show(MotorControl),
    Combo("ComBoxPWMPIN", kFpor, 7, 1, kPwmpin).In(kFpor).Label("PWMPIN:").Show(MotorControl),
    Combo("ComBoxFICD_ICS", kFicd, 0, 2, kIcs).In(kFicd).Label("ICS:"),
    Combo("ComBoxFICD_JEN", kFicd, 5, 1, kJtagen).In(kFicd).Label("JTAGEN:"),
    Combo("ComBoxFICD_COE", kFicd, 6, 1, kCoe).In(kFicd).Label("COE:").Show(ResetModes),
    Combo("ComBoxFICD_BKBUG", kFicd, 7, 1, kBkbug).In(kFicd).Label("BKBUG:").Show(ResetModes),
};

// Each caption shows the register's byte.
constexpr Display kDisplays[] = {
    {"GroupBoxFBS", "FBS(0xF80000)=[0x%0.4x] ", {kFbs, 0, 0xFF}},
    {"GroupBoxFSS", "FSS(0xF80002)=[0x%0.4x] ", {kFss, 0, 0xFF}},
    {"GroupBoxFGS", "FGS(0xF80004)=[0x%0.4x] ", {kFgs, 0, 0xFF}},
    {"GroupBoxFOSCSEL", "FOSCSEL(0xF80006)=[0x%0.4x] ", {kFoscsel, 0, 0xFF}},
    {"GroupBoxFOSC", "FOSC(0xF80008)=[0x%0.4x] ", {kFosc, 0, 0xFF}},
    {"GroupBoxFWDT", "FWDT(0xF8000A)=[0x%0.4x] ", {kFwdt, 0, 0xFF}},
    {"GroupBoxFPOR", "FPOR(0xF8000C)=[0x%0.4x] ", {kFpor, 0, 0xFF}},
    {"GroupBoxFICD", "FICD(0xF8000E)=[0x%0.4x] ", {kFicd, 0, 0xFF}},
};

// A change keeps only the low byte of its register, as the registers are bytes.
void KeepLowByte(ConfigModel& m, std::string_view control) {
    const size_t word = m.Control(control).field->word;
    m.SetWorkWord(word, m.WorkWord(word) & 0xFF);
}

constexpr Hooks kHooks{.afterChange = KeepLowByte};

}  // namespace

extern constexpr DialogTable Config24Hx32x{
    .formClass = "TFormCfg24HJ33x",
    .unit = "Config24Hx32x",
    .objectName = "FormCfg24HJ33x",
    .caption = "FormCfg24HJ33x",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
