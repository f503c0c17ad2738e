// TCfgFrm18x6J6x: the three configuration words of the PIC18F66J60 to 97J60 and PIC18F66J65 to
// 96J65 Ethernet parts (family 0x87), edited as working copies; each group box shows its whole
// word. Only the 100-pin parts have the external bus and the 64-pin parts no CCP2/ECCP mux: those
// controls are hidden where the part lacks the bits, which are kept as loaded.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18JItems.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr ChipPred HasBus = NamePrefix<"PIC18F9">;
constexpr ChipPred HasMux = Not<NamePrefix<"PIC18F6">>;

constexpr Item kEthled[] = {
    {0, "0 = RA0/RA1 function as I/O regardless of the Ethernet module status"},
    {1,
     "1 = RA0/RA1 are multiplexed with LEDA/LEDB when the Ethernet module is enabled and "
     "function as I/O when it is disabled"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1"),
    WordAt(CfgWord(1), "CONFIG2"),
    WordAt(CfgWord(2), "CONFIG3"),
};

enum : uint8_t { kCfg1, kCfg2, kCfg3 };

constexpr Group kGroups[] = {
    {"Config1HL", "CONFIG1H/L"},
    {"Config2HL", "CONFIG2H/L"},
    {"Config3HL", "CONFIG3H/L"},
};

constexpr Field kFields[] = {
    Combo("Cmb18FxDEBUG", W1, 7, 1, kDebugJ).In(kCfg1).Label("DEBUG:"),
    Combo("Cmb18FxXINST", W1, 6, 1, kXinstJ).In(kCfg1).Label("XINST:"),
    Combo("Cmb18FxSTVREN", W1, 5, 1, kStvrenJ).In(kCfg1).Label("STVREN:"),
    Combo("Cmb18FxWDTEN", W1, 0, 1, kWdtenJ).In(kCfg1).Label("WDTEN:"),
    Combo("Cmb18FxCP0", W1, 10, 1, kCp0J).In(kCfg1).Label("CP0:"),
    Combo("Cmb18FxIESO", W2, 7, 1, kIesoJ).In(kCfg2).Label("IESO:"),
    Combo("Cmb18FxFCMEN", W2, 6, 1, kFcmenJ).In(kCfg2).Label("FCMEN:"),
    Combo("Cmb18FxFOSC2", W2, 2, 1, kFosc2J).In(kCfg2).Label("FOSC2:"),
    Combo("Cmb18FxFOSCx", W2, 0, 2, kFoscJ).In(kCfg2).Label("FOSC0-1:"),
    Combo("Cmb18FxWDTPSx", W2, 8, 4, kWdtpsJ).In(kCfg2).Label("WDTPSx:"),
    Combo("Cmb18FxWAIT", W3, 7, 1, kWaitJ).In(kCfg3).Label("WAIT:").Show(HasBus),
    Combo("Cmb18FxBW", W3, 6, 1, kBwJ).In(kCfg3).Label("BW:").Show(HasBus),
    Combo("Cmb18FxEMBx", W3, 4, 2, kEmbJ).In(kCfg3).Label("EMBx:").Show(HasBus),
    Combo("Cmb18FxEASHFT", W3, 3, 1, kEashftJ).In(kCfg3).Label("EASHFT:").Show(HasBus),
    Combo("Cmb18FxETHLED", W3, 10, 1, kEthled).In(kCfg3).Label("ETHLED:"),
    Combo("Cmb18FxECCPMx", W3, 9, 1, kEccpmxJ).In(kCfg3).Label("ECCPMX:").Show(HasMux),
    Combo("Cmb18FxCCP2Mx", W3, 8, 1, kCcp2mxJ).In(kCfg3).Label("CCP2MX:").Show(HasMux),
};

constexpr Display kDisplays[] = {
    {"Config1HL", " CONFIG1H/L = 0x%0.4x ", {W1}},
    {"Config2HL", " CONFIG2H/L = 0x%0.4x ", {W2}},
    {"Config3HL", " CONFIG3H/L = 0x%0.4x ", {W3}},
};

}  // namespace

extern constexpr DialogTable Config18Fx6J6x{
    .formClass = "TCfgFrm18x6J6x",
    .unit = "Config18Fx6J6x",
    .objectName = "CfgFrm18x6J6x",
    .caption = "Configure Word for PIC18Fx6J6x",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
