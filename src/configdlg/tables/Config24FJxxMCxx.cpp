// TFormCfg24FJxxMCx: the two flash configuration words of the PIC24FJxxMC1xx parts (family 0xA1),
// shown in the tab captions and edited through the form's lists, nine on CW1 and eleven on CW2;
// OK stores the words.
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kCw1, kCw2 };

constexpr Item kPllken[] = {
    {0, "0 : Clock switch will not wait for the PLL lock signal"},
    {1, "1 : Clock switch to PLL source will wait until the PLL lock signal is valid"}};
constexpr Item kWindis[] = {{0, "0 : Watchdog Timer in Window mode"},
                            {1, "1 : Watchdog Timer in Non-Window mode"}};
constexpr Item kFwdten[] = {{0, "0 : Watchdog Timer enabled/disabled by user software"},
                            {1, "1 : Watchdog Timer always enabled"}};
constexpr Item kIcs[] = {{1, "01 : Communicate on PGEC3/PGED3"},
                         {2, "10 : Communicate on PGEC2/PGED2"},
                         {3, "11 : Communicate on PGEC1/PGED1"}};
constexpr Item kGcp[] = {{0, "0 : Standard Security Code protection enabled"},
                         {1, "1 : General Segment Code protect is disabled"}};
constexpr Item kPoscmd[] = {{0, "00 : EC Oscillator mode selected"},
                            {1, "01 : MS Oscillator mode selected"},
                            {2, "10 : HS Oscillator mode selected"},
                            {3, "11 : Primary oscillator disabled"}};
constexpr Item kAlti2c[] = {{0, "0 : I2C mapped to ASDA1/ASCL1"},
                            {1, "1 : I2C mapped to SDA1/SCL1"}};
constexpr Item kIol1way[] = {{0, "0 : Allow multiple reconfigurations"},
                             {1, "1 : Allow only one reconfiguration"}};
constexpr Item kOsciofnc[] = {{0, "0 : OSC2 pin has digital I/O function"},
                              {1, "1 : OSC2 pin has clock out function"}};
constexpr Item kFnosc[] = {{0, "000 : Internal Fast RC (FRC)"},
                           {1, "001 : Internal Fast RC (FRC) with PLL"},
                           {2, "010 : Primary Oscillator (MS, HS, EC)"},
                           {3, "011 : Primary Oscillator (MS, HS, EC) with PLL"},
                           {4, "100 : Secondary Oscillator (SOSC)"},
                           {5, "101 : Low Power RC Oscillator (LPRC)"},
                           {7, "111 : Internal Fast RC (FRC) with divide by N"}};
constexpr Item kWdtwin[] = {{0, "00 : Watchdog Window is 75% of WDT period"},
                            {1, "01 : Watchdog Window is 50% of WDT period"},
                            {2, "10 : Watchdog Window is 37.5% of WDT period"},
                            {3, "11 : Watchdog Window is 25% of WDT period"}};
constexpr Item kPwmlock[] = {
    {0, "0 : PWM registers may be written without key sequence"},
    {1, "1 : Certain PWM registers may only be written after key sequence"}};
constexpr Item kIeso[] = {
    {0, "0 : Start up device with user-selected oscillator source"},
    {1, "1 : Start up device with FRC, then switch to user-selected oscillator source"}};

// CfgWords[0] and [2] hold the low 16 bits of CW1 and CW2; OK writes them back with the
// fields' bits.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CW1"),
    WordAt(CfgWord(2), "CW2"),
};

constexpr Tab kTabs[] = {{"TabSheetCW1", "CW1"}, {"TabSheetCW2", "CW2"}};
constexpr Group kGroups[] = {{"", "", kCw1}, {"", "", kCw2}};

// Nine lists on the first tab, eleven on the second, in the order of their bits.
constexpr Field kFields[] = {
    Combo("ComboBox1", kCw1, 0, 4, kFjWdtps).In(kCw1).Label("WDTPOST:"),
    Combo("ComboBox2", kCw1, 4, 1, kFjFwpsa).In(kCw1).Label("WDTPRE:"),
    Combo("ComboBox3", kCw1, 5, 1, kPllken).In(kCw1).Label("PLLKEN:"),
    Combo("ComboBox4", kCw1, 6, 1, kWindis).In(kCw1).Label("WINDIS:"),
    Combo("ComboBox5", kCw1, 7, 1, kFwdten).In(kCw1).Label("FWDTEN:"),
    Combo("ComboBox6", kCw1, 8, 2, kIcs).In(kCw1).Label("ICS:"),
    Combo("ComboBox7", kCw1, 10, 1, kHpol).In(kCw1).Label("HPOL:"),
    Combo("ComboBox8", kCw1, 12, 1, kFjGwrp).In(kCw1).Label("GWRP:"),
    Combo("ComboBox9", kCw1, 13, 1, kGcp).In(kCw1).Label("GCP:"),
    Combo("ComboBox10", kCw2, 0, 2, kPoscmd).In(kCw2).Label("POSCMD:"),
    Combo("ComboBox11", kCw2, 2, 1, kAlti2c).In(kCw2).Label("ALTI2C:"),
    Combo("ComboBox12", kCw2, 3, 1, kLpol).In(kCw2).Label("LPOL:"),
    Combo("ComboBox13", kCw2, 4, 1, kIol1way).In(kCw2).Label("IOL1WAY:"),
    Combo("ComboBox14", kCw2, 5, 1, kOsciofnc).In(kCw2).Label("OSCIOFNC:"),
    Combo("ComboBox15", kCw2, 6, 2, kFjFcksm).In(kCw2).Label("FCKSM:"),
    Combo("ComboBox16", kCw2, 8, 3, kFnosc).In(kCw2).Label("FNOSC:"),
    Combo("ComboBox17", kCw2, 11, 2, kWdtwin).In(kCw2).Label("WDTWIN:"),
    Combo("ComboBox18", kCw2, 13, 1, kPwmpin).In(kCw2).Label("PWMPIN:"),
    Combo("ComboBox19", kCw2, 14, 1, kPwmlock).In(kCw2).Label("PWMLOCK:"),
    Combo("ComboBox20", kCw2, 15, 1, kIeso).In(kCw2).Label("IESO:"),
};

constexpr Display kDisplays[] = {
    {"TabSheetCW1", "CW1 - 0x%0.4x ", {kCw1}},
    {"TabSheetCW2", "CW2 - 0x%0.4x ", {kCw2}},
};

}  // namespace

extern constexpr DialogTable Config24FJxxMCxx{
    .formClass = "TFormCfg24FJxxMCx",
    .unit = "Config24FJxxMCxx",
    .objectName = "FormCfg24FJxxMCx",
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
