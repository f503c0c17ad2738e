// TFormCfg33EVx: the named configuration registers of the dsPIC33EV parts (family 0xE1): eight
// in CfgWords, the four Deadman-timer words in CfgWordsExt and FDMT, FDEVOPT, FALTREG and a
// spare word in CfgWordsExt2, rebuilt on OK as each register's constant plus its fields.
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;
using namespace pic24::gsev;

enum : uint8_t {
    kFdmtintvl = kExt0,
    kFdmtintvh,
    kFdmtcntl,
    kFdmtcnth,
    kFdmt,
    kFdevopt,
    kFaltreg,
    kSpare,
};
enum : uint8_t { kGFpor = kGFirstOwn, kGFdmt, kGFdevopt, kGFaltreg };

constexpr Item kDmten[] = {{0, "0 = Deadman Timer is disabled and can be enabled by software"},
                           {1, "1 = Deadman Timer is enabled and cannot be disabled by software"}};

// Loaded as they are. FSIGN and the spare word have no control and are written as constants.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FSEC").Store(Covered(), K(0x7010)),
    WordAt(CfgWord(1), "FBSLIM").Store(Covered(), K(0xE000)),
    WordAt(CfgWord(2), "FSIGN").Store(K(0), K(0x7FFF)),
    WordAt(CfgWord(3), "FOSCSEL").Store(Covered(), K(0xFF78)),
    WordAt(CfgWord(4), "FOSC").Store(Covered(), K(0xFE18)),
    WordAt(CfgWord(5), "FWDT").Store(Covered(), K(0xFC00)),
    WordAt(CfgWord(6), "FPOR").Store(Covered(), K(0xFFFE)),
    WordAt(CfgWord(7), "FICD").Store(Covered(), K(0xFFFC)),
    WordAt(CfgExt(0), "FDMTINTVL"),
    WordAt(CfgExt(1), "FDMTINTVH"),
    WordAt(CfgExt(2), "FDMTCNTL"),
    WordAt(CfgExt(3), "FDMTCNTH"),
    WordAt(CfgExt2(0), "FDMT").Store(Covered(), K(0xFFFE)),
    WordAt(CfgExt2(1), "FDEVOPT").Store(Covered(), K(0xFFF6)),
    WordAt(CfgExt2(2), "FALTREG").Store(Covered(), K(0xFF88)),
    WordAt(CfgExt2(3), "spare").Store(K(0), K(0xFFFF)),
};

constexpr Group kGroups[] = {{"", "FSEC"},    {"", "FBSLIM"}, {"", "FOSCSEL"}, {"", "FOSC"},
                             {"", "FWDT"},    {"", "FICD"},   {"", "FPOR"},    {"", "FDMT"},
                             {"", "FDEVOPT"}, {"", "FALTREG"}};

constexpr Field kOwnFields[] = {
    HexEdit("EditBSLIM", kFbslim, 0, 13, "0x%0.4x", 6).In(kGFbslim).Label("BSLIM:"),
    Combo("ComBoxBOREN", kFpor, 0, 1, kBoren1).In(kGFpor).Label("BOREN:"),
    HexEdit("EditDMINTVL", kFdmtintvl, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTINTVL:"),
    HexEdit("EditDMINTVH", kFdmtintvh, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTINTVH:"),
    HexEdit("EditDMTCNTL", kFdmtcntl, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTCNTL:"),
    HexEdit("EditDMTCNTH", kFdmtcnth, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTCNTH:"),
    Combo("ComBoxDMTEN", kFdmt, 0, 1, kDmten).In(kGFdmt).Label("DMTEN:"),
    Combo("ComBoxPWMLK", kFdevopt, 0, 1, kPwmlock).In(kGFdevopt).Label("PWMLOCK:"),
    Combo("ComBoxALTI2C1", kFdevopt, 3, 1, kAlti2c1).In(kGFdevopt).Label("ALTI2C1:"),
    Combo("ComBoxCTXT1", kFaltreg, 0, 3, kCtxt).In(kGFaltreg).Label("CTXT1:"),
    Combo("ComBoxCTXT2", kFaltreg, 4, 3, kCtxt).In(kGFaltreg).Label("CTXT2:"),
};

constexpr auto kFields =
    Joined(SharedFields("ComBoxCSS", "ComBoxFCKSM", "ComBoxWDTPS"), kOwnFields);

}  // namespace

extern constexpr DialogTable Config33EVxx{
    .formClass = "TFormCfg33EVx",
    .unit = "Config33EVxx",
    .objectName = "FormCfg33EVx",
    .caption = "Configuration Byte for dsPIC33EVxx",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
