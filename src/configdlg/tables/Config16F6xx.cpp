// TCfgFrm16Fx6xxCfg: the one configuration word of the PIC12F6xx/PIC16F6xx parts of families 0x41
// and 0x43; OK sets the family's always-one bits.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

constexpr auto kFam41 = FamilyIs<0x41>;
constexpr auto kFam43 = FamilyIs<0x43>;

constexpr Item kFosc6xx[] = {
    {0, "000 = LP oscillator: Low-power crystal on OSC2/CLKOUT and OSC1/CLKIN"},
    {1, "001 = XT oscillator: Crystal/resonator on OSC2/CLKOUT and OSC1/CLKIN"},
    {2, "010 = HS oscillator: High-speed crystal/resonator on OSC2/CLKOUT and OSC1/CLKIN"},
    {3, "011 = EC: I/O function on OSC2/CLKOUT pin, CLKIN on OSC1/CLKIN"},
    {4, "100 = INTOSCIO oscillator: I/O function on OSC2/CLKOUT pin, I/O function on OSC1/CLKIN"},
    {5, "101 = INTOSC oscillator: CLKOUT function on OSC2/CLKOUT pin, I/O function on OSC1/CLKIN"},
    {6, "110 = EXTRCIO oscillator: I/O function on OSC2/CLKOUT pin, RC on OSC1/CLKIN"},
    {7, "111 = EXTRC oscillator: CLKOUT function on OSC2/CLKOUT pin, RC on OSC1/CLKIN"}};
constexpr Item kIoscfs[] = {{0, "0 = 4 MHz"}, {1, "1 = 8 MHz"}};
constexpr Item kBorenFam43[] = {{0, "00 = BOR disabled"},
                                {1, "01 = SBOREN in the PCOM register controls BOR function"},
                                {2, "10 = BOR enabled during operation and disabled in Sleep"},
                                {3, "11 = BOR enabled"}};
constexpr Item kIeso6xx[] = {{0, "0 = Internal External Switchover mode is disabled"},
                             {1, "1 = Internal External Switchover mode is enabled"}};
constexpr Item kWrt617[] = {
    {0, "00 = 000h to 7FFh write protected, entire program memory is write protected"},
    {1, "01 = 000h to 3FFh write protected, 400h to 7FFh may be modified by PMCON1 control"},
    {2, "10 = 000h to 1FFh write protected, 200h to 7FFh may be modified by PMCON1 control"},
    {3, "11 = Write protection off"},
    {kNoValue, ""}};
constexpr Item kWure[] = {{0, "0 = Wake-up and Reset enabled"},
                          {1, "1 = Standard wake-up and continue enabled"}};

// OK sets the bits the part does not implement.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word").Store(K(0xFFFF), MaskOf()),
};

enum : uint8_t { kForm, kPanel };
constexpr Group kGroups[] = {
    {"", ""},
    {"PanelF6xx", "", -1, kFam43},
};

constexpr Field kFields[] = {
    Combo("ComBox6xxOSC", 0, 0, 3, kFosc6xx).Label("FOSC:"),
    Combo("ComBox6xxWDT", 0, 3, 1, kWdteSoftware).Label("WDTE:"),
    Combo("ComBox6xxPWR", 0, 4, 1, kPwrte).Label("PWRTE:"),
    Combo("ComBox6xxMCLR", 0, 5, 1, kMclreTied).Label("MCLRE:"),
    Combo("ComBox6xxCP", 0, 6, 1, kCp).Label("CP:"),
    // Family 0x43 shows its own rows on the panel in place of IOSCFS and WRT.
    Combo("ComBoxIOSCFS", 0, 7, 1, kIoscfs)
        .Label("Internal Oscillator Frequency Select  bit:  ")
        .When(kFam41),
    Combo("ComBox6xxBOR", 0, 8, 2, kBorenNoSoftware).Label("BOREN:").When(kFam41),
    Combo("ComBox6xxBOR", 0, 8, 2, kBorenFam43).Label("BOREN:").When(kFam43),
    Combo("ComBoxWRT", 0, 10, 2, kWrt617)
        .Label("WRT:", "LabelFPMSWE")
        .When(kFam41)
        .Show(TypeAtLeast<32>),  // the PIC12F617: the PIC16(HV)F616 (17, 18) have no WRT
    Combo("ComBox6xxCPD", 0, 7, 1, kCpd).In(kPanel).Label("CPD:").When(kFam43),
    Combo("ComBox6xxIESO", 0, 10, 1, kIeso6xx).In(kPanel).Label("IESO:").When(kFam43),
    Combo("ComBox6xxFCMEN", 0, 11, 1, kFcmenBrief).In(kPanel).Label("FCMEN:").When(kFam43),
    Combo("ComBox6xxWURE", 0, 12, 1, kWure)
        .In(kPanel)
        .Label("WURE:", "Label6xxWURE")
        .When(kFam43)
        .Show(TypeBelow<16>),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {0}, {}, {}, "Configuration Word:  ", "LabelCfg1"},
};

}  // namespace

extern constexpr DialogTable Config16F6xx{
    .formClass = "TCfgFrm16Fx6xxCfg",
    .unit = "Config16F6xx",
    .objectName = "CfgFrm16Fx6xxCfg",
    .caption = "PIC16F6xx Config Word",
    .captionFmt = "Configuration Word for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
};

}  // namespace kalmen::cfgdlg
