// TFormCfg24Ex33Ex: the byte-wide configuration registers of the PIC24EP and dsPIC33EP GP and MC
// parts (family 0xE0), rebuilt on OK: each register is its constant plus its fields. The
// dispatcher then merges the words into the configuration row of the flash image.
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24::e0;

constexpr auto kFields = ByteFields(kFnoscGpMc);

// Loaded as they are; every upper byte 0xFF. FICD bit 4 is no setting of these parts: it goes
// back as loaded, since the compiler writes it 1 and the chip keeps what it is given.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FICD").Store(K(0x0033), K(0xFFCC)),
    WordAt(CfgWord(1), "FPOR").Store(Covered(), K(0xFF0F)),
    WordAt(CfgWord(2), "FWDT").Store(Covered(), K(0xFF00)),
    WordAt(CfgWord(3), "FOSC").Store(Covered(), K(0xFF18)),
    WordAt(CfgWord(4), "FOSCSEL").Store(Covered(), K(0xFF38)),
    WordAt(CfgWord(5), "FGS").Store(Covered(), K(0xFFFC)),
};

}  // namespace

extern constexpr DialogTable Config24Exx33Exx{
    .formClass = "TFormCfg24Ex33Ex",
    .unit = "Config24Exx33Exx",
    .objectName = "FormCfg24Ex33Ex",
    .caption = "Configuration Byte for dsPIC33Exx/PIC24Exxx",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
