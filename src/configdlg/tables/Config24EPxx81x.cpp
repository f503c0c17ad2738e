// TFormCfg24EPxx81x: the byte-wide configuration registers of the PIC24EP GU8xx and dsPIC33EP
// MU8xx/MC8xx/GP8xx parts (family 0xE8), with the auxiliary segment register and the user ID
// byte, rebuilt on OK. The two segment key fields follow from the protection bits beside them; the
// 64-pin parts (x806) have no second I2C.
#include <string_view>

#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kFgs, kFoscsel, kFosc, kFwdt, kFpor, kFicd, kFas, kFuid0 };

bool Never(const State&) {
    return false;
}

bool SixtyFourPin(const State& s) {
    return std::string_view(s.ChipName).ends_with("806");
}

constexpr Item kGss[] = {{0, "0 = Standard security"},
                         {1, "1 = User program memory is not code-protected"}};
constexpr Item kGssk[] = {
    {0, "00 = General Segment write protection and code protection are disabled"},
    {3, "11 = General Segment write protection or code protection is enabled"}};
constexpr Item kFpwrt[] = {{0, "000 = PWRT disabled"}, {1, "001 = PWRT = 2 ms"},
                           {2, "010 = PWRT = 4 ms"},   {3, "011 = PWRT = 8 ms"},
                           {4, "100 = PWRT = 16 ms"},  {5, "101 = PWRT = 32 ms"},
                           {6, "110 = PWRT = 64 ms"},  {7, "111 = PWRT = 128 ms"}};
constexpr Item kRstpri[] = {
    {0, "0 = Device will obtain its reset instruction from the Auxiliary Flash"},
    {1, "1 = Device will obtain its reset instruction from the Primary Flash"}};
constexpr Item kAwrp[] = {{0, "0 = Auxiliary program memory is write-protected"},
                          {1, "1 = Auxiliary program memory is not write-protected"}};
constexpr Item kApl[] = {{0, "0 = Auxiliary program memory is code-protected"},
                         {1, "1 = Auxiliary program memory is not code-protected"}};
constexpr Item kAlti2c1Pins[] = {{0, "0 = ASDA1/ASCK1 pins are selected as the I/O pins for I2C1"},
                                 {1, "1 = SDA1/SCK1 pins are selected as the I/O pins for I2C1"}};
constexpr Item kAlti2c2Pins[] = {{0, "0 = ASDA2/ASCK2 pins are selected as the I/O pins for I2C2"},
                                 {1, "1 = SDA2/SCK2 pins are selected as the I/O pins for I2C2"}};
constexpr Item kAplk[] = {
    {0, "00 = Auxiliary segment write protection and code protection are disabled"},
    {3, "11 = Auxiliary segment write protection or code protection is enabled"}};

// Loaded as they are; OK writes the low byte of each register as its constant plus its fields.
// The registers are bytes: the upper byte is no bit of the chip's and goes back as loaded (the
// compiler writes it 0xFF).
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FGS").Store(K(0xFF33), K(0x00CC)),
    WordAt(CfgWord(1), "FOSCSEL").Store(K(0xFF87), K(0x0078)),
    WordAt(CfgWord(2), "FOSC").Store(K(0xFFE7), K(0x0018)),
    WordAt(CfgWord(3), "FWDT"),
    WordAt(CfgWord(4), "FPOR").Store(K(0xFF3F), K(0x00C0)),
    WordAt(CfgWord(5), "FICD").Store(K(0xFF27), K(0x00D8)),
    WordAt(CfgWord(6), "auxiliary segment").Store(K(0xFF33), K(0x00CC)),
    WordAt(CfgWord(7), "FUID0"),
};

constexpr Group kGroups[] = {{"", "FGS"},  {"", "FOSCSEL"}, {"", "FOSC"}, {"", "FWDT"},
                             {"", "FPOR"}, {"", "FICD"},    {"", "FAS"},  {"", "FUID0"}};

constexpr Field kFields[] = {
    Spin("SpinEditUID", kFuid0, 0, 8, 0, 255).In(kFuid0).Label("FUID0:"),
    Combo("ComBoxGWRP", kFgs, 0, 1, kGwrpE).In(kFgs).Label("GWRP:"),
    Combo("ComBoxGSS", kFgs, 1, 1, kGss).In(kFgs).Label("GSS:"),
    Combo("ComBoxGSSK", kFgs, 4, 2, kGssk).In(kFgs).Label("GSSK:").Enable(Never),
    Combo("ComBoxFONSC", kFoscsel, 0, 3, kFnoscSosc).In(kFoscsel).Label("FNOSC:"),
    Combo("ComBoxIESO", kFoscsel, 7, 1, kIeso).In(kFoscsel).Label("IESO:"),
    Combo("ComBoxPOSCMD", kFosc, 0, 2, kPoscmd).In(kFosc).Label("POSCMD:"),
    Combo("ComBoxOSCIOFNC", kFosc, 2, 1, kOsciofnc).In(kFosc).Label("OSCIOFNC:"),
    Combo("ComBoxIOL1WAY", kFosc, 5, 1, kIol1way).In(kFosc).Label("IOL1WAY:"),
    Combo("ComBoxSCKSM", kFosc, 6, 2, kFcksmE).In(kFosc).Label("FCKSM:"),
    Combo("ComBoxWDTPOST", kFwdt, 0, 4, kWdtps).In(kFwdt).Label("WDTPOST:"),
    Combo("ComBoxWDTPRE", kFwdt, 4, 1, e0::kWdtpre).In(kFwdt).Label("WDTPRE:"),
    Combo("ComBoxPLLKEN", kFwdt, 5, 1, kPllken).In(kFwdt).Label("PLLKEN:"),
    Combo("ComBoxWINDIS", kFwdt, 6, 1, kWindis).In(kFwdt).Label("WINDIS:"),
    Combo("ComBoxFWDTEN", kFwdt, 7, 1, kFwdten).In(kFwdt).Label("FWDTEN:"),
    Combo("ComBoxFPWRT", kFpor, 0, 3, kFpwrt).In(kFpor).Label("FPWRT:"),
    Combo("ComBoxBORE", kFpor, 3, 1, kBoren1).In(kFpor).Label("BOREN:"),
    Combo("ComBoxALTI2C1", kFpor, 4, 1, kAlti2c1Pins).In(kFpor).Label("ALTI2C1:"),
    Combo("ComBoxALTI2C2", kFpor, 5, 1, kAlti2c2Pins)
        .In(kFpor)
        .Label("ALTI2C2:")
        .Show(Not<SixtyFourPin>),
    Combo("ComBoxICSx", kFicd, 0, 2, kIcs).In(kFicd).Label("ICS:"),
    Combo("ComBoxRSTPRI", kFicd, 2, 1, kRstpri).In(kFicd).Label("RSTPRI:"),
    Combo("ComBoxJTAG", kFicd, 5, 1, kJtagen).In(kFicd).Label("JTAGEN:"),
    Combo("ComBoxAWRP", kFas, 0, 1, kAwrp).In(kFas).Label("AWRP:"),
    Combo("ComBoxAPL", kFas, 1, 1, kApl).In(kFas).Label("APL:"),
    Combo("ComBoxAPLK", kFas, 4, 2, kAplk).In(kFas).Label("APLK:").Enable(Never),
};

// A key is 00 while both protection bits beside it are 1, else 11.
constexpr uint32_t kKeyOpen = 0;
constexpr uint32_t kKeySet = 3;

void FollowKey(ConfigModel& m, const char* key, const char* a, const char* b) {
    const bool bothOne = m.Control(a).itemIndex == 1 && m.Control(b).itemIndex == 1;
    m.SetFieldValue(key, bothOne ? kKeyOpen : kKeySet);
}

// A loaded key with either bit set shows (and keeps) 11.
void LoadKeys(ConfigModel& m) {
    for (const char* key : {"ComBoxGSSK", "ComBoxAPLK"})
        if (m.FieldValue(key) != kKeyOpen) m.SetFieldValue(key, kKeySet);
}

void KeysChanged(ConfigModel& m, std::string_view control) {
    if (control == "ComBoxGWRP" || control == "ComBoxGSS")
        FollowKey(m, "ComBoxGSSK", "ComBoxGWRP", "ComBoxGSS");
    else if (control == "ComBoxAWRP" || control == "ComBoxAPL")
        FollowKey(m, "ComBoxAPLK", "ComBoxAWRP", "ComBoxAPL");
}

constexpr Hooks kHooks{.afterLoad = LoadKeys, .afterChange = KeysChanged};

}  // namespace

extern constexpr DialogTable Config24EPxx81x{
    .formClass = "TFormCfg24EPxx81x",
    .unit = "Config24EPxx81x",
    .objectName = "FormCfg24EPxx81x",
    .caption = "Configuration Byte for dsPIC33Exx/PIC24Exxx",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtn1",
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
