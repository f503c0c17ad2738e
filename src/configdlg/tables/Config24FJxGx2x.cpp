// TFormCfg24FJxGx2x: the four flash configuration words of the PIC24FJxxGA2xx and GB2xx parts
// (family 0xA4), one tab sheet per word with its value in the tab's caption.
#include <string_view>

#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kCw1, kCw2, kCw3, kCw4 };

constexpr Item kAltcmpi[] = {{0, "0 = C1INC, C2INC and C3INC are on RB9"},
                             {1, "1 = C1INC is on RB13, C2INC is on RB9 and C3INC is on RA0"}};
constexpr Item kPllss[] = {{0, "0 : PLL is fed by the on-chip Fast RC (FRC) oscillator"},
                           {1, "1 : PLL is fed by the Primary oscillator"}};
constexpr Item kPlldisabled[] = {{15, "1111 : PLL is disabled"}};
// The GB parts divide the oscillator down for their 96 MHz USB PLL; the GA parts have only the
// 4x/6x/8x multipliers.
constexpr auto kGbPlldiv = Joined(Joined(kFjPlldivUsb, kFjPlldivMult), kPlldisabled);
constexpr auto kGaPlldiv = Joined(kFjPlldivMult, kPlldisabled);

// The family holds both; the part name tells them apart ("PIC24FJ64GB202").
bool Gb(const State& s) {
    return std::string_view(s.ChipName).find("GB") != std::string_view::npos;
}
bool Ga(const State& s) {
    return !Gb(s);
}
// The debug bit is the debugger's: the list is hidden and the bit kept as loaded.
bool Never(const State&) {
    return false;
}
constexpr Item kI2c1sel[] = {{0, "0 : I2C1 uses the ASCL1 and ASDA1 pins"},
                             {1, "1 : I2C1 uses the SCL1 and SDA1 pins"}};

// CW4 first in CfgWords.
constexpr Word kWords[] = {
    WordAt(CfgWord(3), "CW1").Load(MaskOf()),
    WordAt(CfgWord(2), "CW2").Load(MaskOf()),
    WordAt(CfgWord(1), "CW3").Load(MaskOf()),
    WordAt(CfgWord(0), "CW4").Load(MaskOf()),
};

constexpr Tab kTabs[] = {
    {"TabSheetCW1", "CW1"}, {"TabSheetCW2", "CW2"}, {"TabSheetCW3", "CW3"}, {"TabSheetCW4", "CW4"}};
constexpr Group kGroups[] = {{"", "", kCw1}, {"", "", kCw2}, {"", "", kCw3}, {"", "", kCw4}};

constexpr Field kFields[] = {
    Combo("ComBox_WDTPS", kCw1, 0, 4, kFjWdtps).In(kCw1).Label("WDTPS:"),
    Combo("ComBox_FWPSA", kCw1, 4, 1, kFjFwpsa).In(kCw1).Label("FWPSA:"),
    Combo("ComBox_WINDIS", kCw1, 5, 1, kFjWindis2).In(kCw1).Label("WINDIS:"),
    Combo("ComBoxGx2_FWDTEN", kCw1, 6, 2, kFjFwdten2).In(kCw1).Label("FWDTEN:"),
    Combo("ComBox_ICS1", kCw1, 8, 2, kFjIcs).In(kCw1).Label("ICS:"),
    Combo("ComBoxGx2xLPCFG", kCw1, 10, 1, kFjLpcfg).In(kCw1).Label("LPCFG:"),
    Combo("ComBox_DEBUG", kCw1, 11, 1, kFjDebug).In(kCw1).Label("DEBUG:").Show(Never),
    Combo("ComBox_GWRP", kCw1, 12, 1, kFjGwrp).In(kCw1).Label("GWRP:"),
    Combo("ComBox_GCP", kCw1, 13, 1, kFjGcp).In(kCw1).Label("GCP:"),
    Combo("ComBox_JTAGEN", kCw1, 14, 1, kFjJtagen).In(kCw1).Label("JTAGEN:"),
    Combo("ComBox_POSCMD", kCw2, 0, 2, kFjPoscmd).In(kCw2).Label("POSCMD:"),
    Combo("ComBox_WDTCLK", kCw2, 3, 2, kFjWdtclk).In(kCw2).Label("WDTCLK:"),
    Combo("ComBox_OSCIOFNC", kCw2, 5, 1, kFjOsciofnc).In(kCw2).Label("OSCIOFNC:"),
    Combo("ComBox_FCKSMx", kCw2, 6, 2, kFjFcksm).In(kCw2).Label("FCKSM:"),
    Combo("ComBox_FNOSC", kCw2, 8, 3, kFjFnosc).In(kCw2).Label("FNOSC:"),
    Combo("ComBox_ALTCMPI", kCw2, 12, 1, kAltcmpi).In(kCw2).Label("ALTCMPI:"),
    Combo("ComBoxGx_WDTCMX", kCw2, 13, 1, kFjWdtcmx).In(kCw2).Label("WDTCMX:"),
    Combo("ComBox_IESO", kCw2, 15, 1, kFjIeso).In(kCw2).Label("IESO:"),
    Spin("SpinEditGx2WPFP", kCw3, 0, 7, 0, 127).In(kCw3).Label("WPFP:"),
    Combo("ComBoxGx2xSOSCEL", kCw3, 8, 1, kFjSoscsel1).In(kCw3).Label("SOSCSEL:"),
    Combo("ComBoxGx2_WDTWIN", kCw3, 9, 2, kFjWdtwin).In(kCw3).Label("WDTWIN:"),
    Combo("ComBoxGx2_PLLSS", kCw3, 11, 1, kPllss).In(kCw3).Label("PLLSS:"),
    Combo("ComBoxGx2BOREN", kCw3, 12, 1, kFjBoren).In(kCw3).Label("BOREN:"),
    Combo("ComBoxWPDIS", kCw3, 13, 1, kFjWpdis).In(kCw3).Label("WPDIS:"),
    Combo("ComBoxWPCFG", kCw3, 14, 1, kFjWpcfg).In(kCw3).Label("WPCFG:"),
    Combo("ComBoxWPEND", kCw3, 15, 1, kFjWpend).In(kCw3).Label("WPEND:"),
    Combo("ComBoxDSWDPS", kCw4, 0, 5, kFjDswdps).In(kCw4).Label("DSWDTPS:"),
    Combo("ComBoxDSWDTOSC", kCw4, 5, 1, kFjDswdtosc).In(kCw4).Label("DSWDTOSC:"),
    Combo("ComBoxDSBOREN", kCw4, 6, 1, kFjDsboren).In(kCw4).Label("DSBOREN:"),
    Combo("ComBoxDSWDTEN", kCw4, 7, 1, kFjDswdten).In(kCw4).Label("DSWDTEN:"),
    Combo("ComBoxDSSWEN", kCw4, 8, 1, kFjDsswen).In(kCw4).Label("DSSWEN:"),
    Combo("ComBoxGx2_PPLDIV", kCw4, 10, 4, kGbPlldiv).In(kCw4).Label("PLLDIV:").When(Gb),
    Combo("ComBoxGx2_PPLDIV", kCw4, 10, 4, kGaPlldiv).In(kCw4).Label("PLLDIV:").When(Ga),
    Combo("ComBoxGx2xI2C2SEL", kCw4, 14, 1, kI2c1sel).In(kCw4).Label("I2C1SEL:"),
    Combo("ComBoxGx2IOL1WAY", kCw4, 15, 1, kFjIol1way).In(kCw4).Label("IOL1WAY:"),
};

constexpr Display kDisplays[] = {
    {"TabSheetCW1", "CW1 - 0x%0.4x ", {kCw1}},
    {"TabSheetCW2", "CW2 - 0x%0.4x ", {kCw2}},
    {"TabSheetCW3", "CW3 - 0x%0.4x ", {kCw3}},
    {"TabSheetCW4", "CW4 - 0x%0.4x ", {kCw4}},
};

}  // namespace

extern constexpr DialogTable Config24FJxGx2x{
    .formClass = "TFormCfg24FJxGx2x",
    .unit = "Config24FJxGx2x",
    .objectName = "FormCfg24FJxGx2x",
    .caption = "",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
