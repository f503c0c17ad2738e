// TFormCfg33EPxxGMxx: the byte-wide configuration registers of the dsPIC33EP GM parts (family
// 0xE2). OK writes the fields into the loaded registers and keeps their other bits, but for FICD
// bits 3 and 7, written 1.
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;
using namespace pic24::e0;

constexpr Field kBoren[] = {
    Combo("ComBoxBOREN", kFpor, 3, 1, kBoren1).In(kFpor).Label("BOREN:"),
};
constexpr auto kGmFields = Joined(ByteFields(kFnoscNoSosc), kBoren);

// Loaded as they are.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FICD").Store(K(0xFFFF), K(0x0088)),
    WordAt(CfgWord(1), "FPOR"),
    WordAt(CfgWord(2), "FWDT"),
    WordAt(CfgWord(3), "FOSC"),
    WordAt(CfgWord(4), "FOSCSEL"),
    WordAt(CfgWord(5), "FGS"),
};

}  // namespace

extern constexpr DialogTable Config33EPxxGMxx{
    .formClass = "TFormCfg33EPxxGMxx",
    .unit = "Config33EPxxGMxx",
    .objectName = "FormCfg33EPxxGMxx",
    .caption = "Configuration Byte for dsPIC33Exx/PIC24Exxx",
    .words = kWords,
    .fields = kGmFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
