// TFormCfg24FJxGx0: the two flash configuration words of the PIC24FJxxGA0xx parts (family 0xA0),
// each shown in the caption of its group box.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

// CfgWords holds CW2 first.
enum : uint8_t { kCw1, kCw2 };

// The GA006/GA008/GA010 parts choose the emulator pins by one bit, the GA002/GA004 parts by two;
// only the GA002/GA004 parts have the I2C1 pin, IOLOCK, secondary oscillator and wake-up timer
// choices of CW2.
constexpr auto Ga01x = TypeAtLeast<32>;
constexpr auto Ga00x = TypeBelow<32>;

constexpr Item kIcs1[] = {{0, "0 : Emulator/debugger uses EMUC1/EMUD1"},
                          {1, "1 : Emulator/debugger uses EMUC2/EMUD2"}};
constexpr Item kI2c1sel[] = {{0, "0 : Use alternate SCL1/SDA1 pins (ASCL1/ASDA1)"},
                             {1, "1 : Use default SCL1/SDA1 pins"}};
// 00 and 10 are no values of these two fields.
constexpr Item kSoscsel[] = {{1, "01 : Low-Power Secondary Oscillator (LPSOSC)"},
                             {3, "11 : Default Secondary Oscillator (SOSC)"}};
constexpr Item kWutsel[] = {{1, "01 : Fast wake-up timer"},
                            {3, "11 : Default (legacy) wake-up timer"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(1), "CW1").Load(MaskOf()),
    WordAt(CfgWord(0), "CW2").Load(MaskOf()),
};

constexpr Group kGroups[] = {{"GroupBoxCW1", "CW1"}, {"GroupBoxCW2", "CW2"}};

constexpr Field kFields[] = {
    Combo("ComBox_WDTPOST", kCw1, 0, 4, kFjWdtps).In(kCw1).Label("WDTPS:"),
    Combo("ComBox_WDTPRE", kCw1, 4, 1, kFjFwpsa).In(kCw1).Label("FWPSA:"),
    Combo("ComBox_WINDIS", kCw1, 6, 1, kFjWindis).In(kCw1).Label("WINDIS:"),
    Combo("ComBox_FWDTEN", kCw1, 7, 1, kFjFwdten).In(kCw1).Label("FWDTEN:"),
    Combo("ComBox_ICS", kCw1, 8, 1, kIcs1).In(kCw1).Label("ICS:").Show(Ga01x),
    Combo("ComBox_ICS1", kCw1, 8, 2, kFjIcs).In(kCw1).Label("ICS:").Show(Ga00x),
    // The GA002/GA004 parts leave the debug bit to the debugger: hidden there, kept as loaded.
    Combo("ComBox_DEBUG", kCw1, 11, 1, kFjDebug).In(kCw1).Label("DEBUG:").Show(Ga01x),
    Combo("ComBox_GWRP", kCw1, 12, 1, kFjGwrp).In(kCw1).Label("GWRP:").When(Ga00x),
    Combo("ComBox_GWRP", kCw1, 12, 1, kFjGwrpProtect).In(kCw1).Label("GWRP:").When(Ga01x),
    Combo("ComBox_GCP", kCw1, 13, 1, kFjGcp).In(kCw1).Label("GCP:"),
    Combo("ComBox_JTAGEN", kCw1, 14, 1, kFjJtagen).In(kCw1).Label("JTAGEN:"),
    Combo("ComBox_POSCMD", kCw2, 0, 2, kFjPoscmd).In(kCw2).Label("POSCMD:"),
    Combo("ComBox_I2C1SEL", kCw2, 2, 1, kI2c1sel).In(kCw2).Label("I2C1SEL:").Show(Ga00x),
    Combo("ComBox_IOL1WAY", kCw2, 4, 1, kFjIol1way).In(kCw2).Label("IOL1WAY:").Show(Ga00x),
    Combo("ComBox_OSCIOFNC", kCw2, 5, 1, kFjOsciofnc).In(kCw2).Label("OSCIOFNC:"),
    Combo("ComBox_FCKSMx", kCw2, 6, 2, kFjFcksm).In(kCw2).Label("FCKSM:"),
    Combo("ComBox_FNOSC", kCw2, 8, 3, kFjFnosc).In(kCw2).Label("FNOSC:"),
    Combo("ComBox_SOSCSEL", kCw2, 11, 2, kSoscsel).In(kCw2).Label("SOSCSEL:").Show(Ga00x),
    Combo("ComBox_WUTSEL", kCw2, 13, 2, kWutsel).In(kCw2).Label("WUTSEL:").Show(Ga00x),
    Combo("ComBox_IESO", kCw2, 15, 1, kFjIeso).In(kCw2).Label("IESO:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCW1", " CW1 = 0x%0.4x ", {kCw1}},
    {"GroupBoxCW2", " CW2 = 0x%0.4x ", {kCw2}},
};

}  // namespace

extern constexpr DialogTable Config24FJxGx0x{
    .formClass = "TFormCfg24FJxGx0",
    .unit = "Config24FJxGx0x",
    .objectName = "FormCfg24FJxGx0",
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
