// TCfg16F50xFrm: the one configuration word of the PIC16F505/506 (family 0x18 above ChipType 16),
// stored as edited.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

constexpr Item kFosc[] = {{0, "000 = LP oscillator"},
                          {1, "001 = XT oscillator"},
                          {2, "010 = HS oscillator"},
                          {3, "011 = EC oscillator with RB4 function on RB4/OSC2/CLKOUT"},
                          {4, "100 = INTRC with RB4 function on RB4/OSC2/CLKOUT"},
                          {5, "101 = INTRC with CLKOUT function on RB4/OSC2/CLKOUT"},
                          {6, "110 = EXTRC with RB4 function on RB4/OSC2/CLKOUT"},
                          {7, "111 = EXTRC with CLKOUT function on RB4/OSC2/CLKOUT"}};
constexpr Item kMclr[] = {{0, "0 = RB3/MCLR pin functions as RB3, MCLR internally tied to VDD"},
                          {1, "1 = RB3/MCLR pin functions as MCLR"}};

constexpr Word kWords[] = {WordAt(CfgWord(0), "Configuration Word")};

constexpr Group kGroups[] = {{"", ""}};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC50x", 0, 0, 3, kFosc).Label("FOSC:"),
    Combo("ComBoxF50xWDT", 0, 3, 1, kWdteOnOff).Label("WDTE:"),
    Combo("ComBoxF50xCP", 0, 4, 1, kCpOnOff).Label("CP:"),
    Combo("ComBoxF50xMCLR", 0, 5, 1, kMclr).Label("MCLRE:"),
    // The PIC16F505 has no IOSCFS bit.
    Combo("ComBoxF50xIOF", 0, 6, 1, kIoscfs).Label("IOSCFS:").Show(Not<NameIs<"PIC16F505">>),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {0}, {}, {}, "Configuration Word:  ", "LabelCfg1"},
};

}  // namespace

extern constexpr DialogTable Config16F50x{
    .formClass = "TCfg16F50xFrm",
    .unit = "Config16F50x",
    .objectName = "Cfg16F50xFrm",
    .caption = "Cfg16F505",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
};

}  // namespace kalmen::cfgdlg
