// TFormCfg24FJxGx1: the three flash configuration words of the PIC24FJxxGA1xx and GB1xx parts
// (family 0xA3). Bits that no shown control covers are loaded as 1: the GA1 parts have no USB
// regulator and PLL fields, the GB1 parts no I2C2 pin choice; CW3 bits 12..9 are unused, bit 8
// is the top bit of the protected-page boundary.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kCw1, kCw2, kCw3 };

constexpr auto Ga1 = TypeBelow<32>;
constexpr auto Gb1 = TypeAtLeast<32>;
// The 64-pin GA106 parts (every third code from 0) have no second I2C pin choice.
bool Ga1WithI2c2Pins(const State& s) {
    return s.ChipType < 32 && s.ChipType % 3 != 0;
}

constexpr Item kI2c2sel[] = {{0, "0 : Use alternate SCL2/SDA2 pins (ASCL2/ASDA2)"},
                             {1, "1 : Use default SCL2/SDA2 pins"}};
constexpr Item kDisuvreg[] = {{0, "0 : Internal USB 3.3V regulator is enabled"},
                              {1, "1 : Internal USB 3.3V regulator is disabled"}};
// CW2 bit 11 of the GB1 parts disables their 96 MHz USB PLL; the parts offer it enabled only.
constexpr Item kPlldis[] = {{0, "0 : 96 MHz PLL is enabled"}};

// The debug bit is the debugger's: the list is hidden and the bit kept as loaded.
bool Never(const State&) {
    return false;
}

// CW3 first in CfgWords. The ORed bits are those no shown control covers.
constexpr Word kWords[] = {
    WordAt(CfgWord(2), "CW1").Load(MaskOf(), K(0x0420)),
    WordAt(CfgWord(1), "CW2").Load(MaskOf(), K(0x0004)).LoadIf(Ga1, MaskOf(), K(0x7808)),
    WordAt(CfgWord(0), "CW3").Load(MaskOf(), K(0x1E00)),
};

constexpr Group kGroups[] = {
    {"GroupBoxCW1", "CW1"}, {"GroupBoxCW2", "CW2"}, {"GroupBoxCW3", "CW3"}};

constexpr Field kFields[] = {
    Combo("ComBox_WDTPOST", kCw1, 0, 4, kFjWdtps).In(kCw1).Label("WDTPOST:"),
    Combo("ComBox_FWPSA", kCw1, 4, 1, kFjFwpsa).In(kCw1).Label("FWPSA:"),
    Combo("ComBox_WUTSE", kCw1, 6, 1, kFjWindis).In(kCw1).Label("WINDIS:"),
    Combo("ComBox_FWDTEN", kCw1, 7, 1, kFjFwdten).In(kCw1).Label("FWDTEN:"),
    Combo("ComBox_ICS", kCw1, 8, 2, kFjIcs).In(kCw1).Label("ICS:"),
    Combo("ComBox_DEBUG", kCw1, 11, 1, kFjDebug).In(kCw1).Label("DEBUG:").Show(Never),
    Combo("ComBox_GWRP", kCw1, 12, 1, kFjGwrp).In(kCw1).Label("GWRP:"),
    Combo("ComBox_GCP", kCw1, 13, 1, kFjGcp).In(kCw1).Label("GCP:"),
    Combo("ComBox_JTAGEN", kCw1, 14, 1, kFjJtagen).In(kCw1).Label("JTAGEN:"),
    Combo("ComBox_POSCMD", kCw2, 0, 2, kFjPoscmd).In(kCw2).Label("POSCMD:"),
    Combo("ComBox_I2C2SEL", kCw2, 2, 1, kI2c2sel)
        .In(kCw2)
        .Label("I2C2SEL:", "LabelI2CSEL")
        .Show(Ga1WithI2c2Pins),
    Combo("ComBox_DISUVREG", kCw2, 3, 1, kDisuvreg)
        .In(kCw2)
        .Label("DISUVREG:", "LabelDISUVERG")
        .Show(Gb1),
    Combo("ComBox_IOL1WAY", kCw2, 4, 1, kFjIol1way).In(kCw2).Label("IOL1WAY:"),
    Combo("ComBox_OSCIOFNC", kCw2, 5, 1, kFjOsciofnc).In(kCw2).Label("OSCIOFNC:"),
    Combo("ComBox_FCKSMx", kCw2, 6, 2, kFjFcksm).In(kCw2).Label("FCKSM:"),
    Combo("ComBox_FNOSC", kCw2, 8, 3, kFjFnosc).In(kCw2).Label("FNOSC:"),
    Combo("ComBoxPLLDIS", kCw2, 11, 1, kPlldis).In(kCw2).Label("PLLDIS:", "LabelPLLDIS").Show(Gb1),
    Combo("ComBox_PLLDIV", kCw2, 12, 3, kFjPlldiv3)
        .In(kCw2)
        .Label("PLLDIV:", "LabelPLLDIV")
        .Show(Gb1),
    Combo("ComBox_IESO", kCw2, 15, 1, kFjIeso).In(kCw2).Label("IESO:"),
    Spin("SpinEditPCSB", kCw3, 0, 9, 0, 511).In(kCw3).Label("WPFP:"),
    Combo("ComBoxWPDIS", kCw3, 13, 1, kFjWpdis).In(kCw3).Label("WPDIS:"),
    Combo("ComBoxWPCFG", kCw3, 14, 1, kFjWpcfg).In(kCw3).Label("WPCFG:"),
    Combo("ComBoxWPEND", kCw3, 15, 1, kFjWpend).In(kCw3).Label("WPEND:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCW1", " CW1 = 0x%0.4x ", {kCw1}},
    {"GroupBoxCW2", " CW2 = 0x%0.4x ", {kCw2}},
    {"GroupBoxCW3", " CW3 = 0x%0.4x ", {kCw3}},
};

}  // namespace

extern constexpr DialogTable Config24FJxGx1{
    .formClass = "TFormCfg24FJxGx1",
    .unit = "Config24FJxGx1",
    .objectName = "FormCfg24FJxGx1",
    .caption = "",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
