// TMCPxCfgForm: the one configuration word of the MCP19xxx parts (family 125), changed in the
// shared word with every choice, so Cancel keeps what was chosen; OK also sets the always-one
// bits.
#include "configdlg/Tables16.h"

namespace kalmen::cfgdlg {

namespace {

constexpr Item kWdte[] = {{0, "0 = WDT disabled"}, {1, "1 = WDT enabled"}};
constexpr Item kPwrte[] = {{0, "0 = PWRT enabled"}, {1, "1 = PWRT disabled"}};
constexpr Item kMclre[] = {{0, "0 = MCLR pin is an input, MCLR internally tied to VDD"},
                           {1, "1 = MCLR pin is MCLR"}};
constexpr Item kCp[] = {{0, "0 = Program memory is external read and write-protected."},
                        {1, "1 = Program memory code protection is disabled."}};
constexpr Item kBoren[] = {{0, "0 = BOR disabled"}, {1, "1 = BOR enabled"}};
constexpr Item kWrt[] = {{0, "00 = 0000h to 0FFFh write-protected, no addresses may be modified"},
                         {1, "01 = 0000h to 07FFh write-protected, 0800h to 0FFFh may be modified"},
                         {2, "10 = 0000h to 03FFh write-protected, 0400h to 0FFFh may be modified"},
                         {3, "11 = Write protection off"},
                         {kNoValue, ""}};
constexpr Item kDbgen[] = {{0, "0 = In-Circuit Debugger enabled"},
                           {1, "1 = In-Circuit Debugger disabled"}};

// A choice keeps bits 0-13 of the word besides its field; OK sets the always-one bits.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word").Once(K(0x3FFF)).Store(K(0xFFFF), MaskOf()),
};

constexpr Group kGroups[] = {{"", ""}};

constexpr Field kFields[] = {
    Combo("ComBoxWDT", 0, 3, 1, kWdte).Label("WDTE:"),
    Combo("ComBoxPWR", 0, 4, 1, kPwrte).Label("PWRTE:"),
    Combo("ComBoxMCLR", 0, 5, 1, kMclre).Label("MCLRE:"),
    Combo("ComBoxCP", 0, 6, 1, kCp).Label("CP:"),
    Combo("ComBoxBOR", 0, 8, 1, kBoren).Label("BOREN:"),
    Combo("ComBoxWRP", 0, 10, 2, kWrt).Label("WRT:"),
    Combo("ComBoxICD", 0, 13, 1, kDbgen).Label("DBGEN:"),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {0}, {}, {}, "Configuration Word:  ", "LabelCfg1"},
};

}  // namespace

extern constexpr DialogTable ConfigMCP1x2x{
    .formClass = "TMCPxCfgForm",
    .unit = "ConfigMCP1x2x",
    .objectName = "MCPxCfgForm",
    .caption = "",
    .captionFmt = "%s Configuration Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .writes = Writes::AtOnce,
};

}  // namespace kalmen::cfgdlg
