// TFormCfgP32MXxx: the four 32-bit configuration words DEVCFG0 to DEVCFG3 of the PIC32MX parts
// (family 0xF2), kept little-endian in CfgArea from the low byte of CfgBaseAddr; the program
// write protection is chosen by a list and a size in KB.
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables32.h"

namespace kalmen::cfgdlg {

namespace {

enum : uint8_t { kDevcfg0, kDevcfg1, kDevcfg2, kDevcfg3 };

constexpr Item kDebug[] = {{0, "00 = Debugger is Enabled."},
                           {1, "01 = Debugger is Disabled."},
                           {2, "10 = Debugger is Enabled."},
                           {3, "11 = Debugger is Disabled."}};
constexpr Item kJtagen[] = {{0, "0 = JTAG port is disabled."}, {1, "1 = JTAG port is enabled."}};
constexpr Item kIcesel[] = {{0, "00 = PGEC4/PGED4 pair is used."},
                            {1, "01 = PGEC3/PGED3 pair is used."},
                            {2, "10 = PGEC2/PGED2 pair is used."},
                            {3, "11 = PGEC1/PGED1 pair is used."}};
constexpr Item kPwp[] = {{0, "Disabled"}, {1, "Set by Size"}, {2, "All Write-Protected"}};
constexpr Item kBwp[] = {{0, "0 = Boot Flash is not writable during execution."},
                         {1, "1 = Boot Flash is writable during execution."}};
constexpr Item kCp[] = {{0, "0 = Code protection is enabled."},
                        {1, "1 = Code protection is disabled."}};
constexpr Item kFnosc[] = {{0, "000 = Fast RC Oscillator (FRC)."},
                           {1, "001 = Fast RC Oscillator with PLL."},
                           {2, "010 = Primary Oscillator (XT, HS, EC)."},
                           {3, "011 = Primary Oscillator with PLL."},
                           {4, "100 = Secondary Oscillator (SOSC)."},
                           {5, "101 = Low-Power RC Oscillator (LPRC)."},
                           {6, "110 = Fast RC Oscillator divided by 16."},
                           {7, "111 = Fast RC Oscillator divided by FRCDIV."}};
constexpr Item kFsoscen[] = {{0, "0 = Secondary Oscillator is disabled."},
                             {1, "1 = Secondary Oscillator is enabled."}};
constexpr Item kIeso[] = {{0, "0 = Internal/External Switchover is disabled."},
                          {1, "1 = Internal/External Switchover is enabled."}};
constexpr Item kPoscmod[] = {{0, "00 = External Clock mode."},
                             {1, "01 = XT Oscillator mode."},
                             {2, "10 = HS Oscillator mode."},
                             {3, "11 = Primary Oscillator is disabled."}};
constexpr Item kOsciofnc[] = {{0, "0 = CLKO output signal is active on the OSCO pin."},
                              {1, "1 = CLKO output is disabled."}};
constexpr Item kFpbdiv[] = {{0, "00 = PBCLK is SYSCLK divided by 1."},
                            {1, "01 = PBCLK is SYSCLK divided by 2."},
                            {2, "10 = PBCLK is SYSCLK divided by 4."},
                            {3, "11 = PBCLK is SYSCLK divided by 8."}};
constexpr Item kFcksm[] = {
    {0, "00 = Clock Switching is enabled, Fail-Safe Clock Monitor is enabled."},
    {1, "01 = Clock Switching is enabled, Fail-Safe Clock Monitor is disabled."},
    {2, "10 = Clock Switching is disabled, Fail-Safe Clock Monitor is disabled."},
    {3, "11 = Clock Switching is disabled, Fail-Safe Clock Monitor is disabled."}};
constexpr Item kWdtps[] = {
    {0, "00000 = 1:1"},        {1, "00001 = 1:2"},        {2, "00010 = 1:4"},
    {3, "00011 = 1:8"},        {4, "00100 = 1:16"},       {5, "00101 = 1:32"},
    {6, "00110 = 1:64"},       {7, "00111 = 1:128"},      {8, "01000 = 1:256"},
    {9, "01001 = 1:512"},      {10, "01010 = 1:1024"},    {11, "01011 = 1:2048"},
    {12, "01100 = 1:4096"},    {13, "01101 = 1:8192"},    {14, "01110 = 1:16384"},
    {15, "01111 = 1:32768"},   {16, "10000 = 1:65536"},   {17, "10001 = 1:131072"},
    {18, "10010 = 1:262144"},  {19, "10011 = 1:524288"},  {20, "10100 = 1:1048576"},
    {21, "10101 = 1:1048576"}, {22, "10110 = 1:1048576"}, {23, "10111 = 1:1048576"},
    {24, "11000 = 1:1048576"}, {25, "11001 = 1:1048576"}, {26, "11010 = 1:1048576"},
    {27, "11011 = 1:1048576"}, {28, "11100 = 1:1048576"}, {29, "11101 = 1:1048576"},
    {30, "11110 = 1:1048576"}, {31, "11111 = 1:1048576"}};
constexpr Item kWindis[] = {{0, "0 = Watchdog Timer is in Window mode."},
                            {1, "1 = Watchdog Timer is in non-Window mode."}};
constexpr Item kFwdten[] = {{0, "0 = Watchdog Timer is disabled (software control)."},
                            {1, "1 = Watchdog Timer is enabled."}};
constexpr Item kFwdtwinsz[] = {{0, "00 = Window size is 75%."},
                               {1, "01 = Window size is 50%."},
                               {2, "10 = Window size is 37.5%."},
                               {3, "11 = Window size is 25%."}};
constexpr Item kPllidiv[] = {{0, "000 = 1x divider."},  {1, "001 = 2x divider."},
                             {2, "010 = 3x divider."},  {3, "011 = 4x divider."},
                             {4, "100 = 5x divider."},  {5, "101 = 6x divider."},
                             {6, "110 = 10x divider."}, {7, "111 = 12x divider."}};
constexpr Item kPllmul[] = {{0, "000 = PLL multiply by 15."}, {1, "001 = PLL multiply by 16."},
                            {2, "010 = PLL multiply by 17."}, {3, "011 = PLL multiply by 18."},
                            {4, "100 = PLL multiply by 19."}, {5, "101 = PLL multiply by 20."},
                            {6, "110 = PLL multiply by 21."}, {7, "111 = PLL multiply by 24."}};
constexpr Item kUpllen[] = {{0, "0 = USB PLL is enabled."},
                            {1, "1 = USB PLL is disabled and bypassed."}};
constexpr Item kPllodiv[] = {
    {0, "000 = PLL output divided by 1"},  {1, "001 = PLL output divided by 2"},
    {2, "010 = PLL output divided by 4"},  {3, "011 = PLL output divided by 8"},
    {4, "100 = PLL output divided by 16"}, {5, "101 = PLL output divided by 32"},
    {6, "110 = PLL output divided by 64"}, {7, "111 = PLL output divided by 256"}};
constexpr Item kOneWay[] = {{0, "0 = Allow multiple reconfigurations."},
                            {1, "1 = Allow only one reconfiguration."}};
constexpr Item kFusbidio[] = {{0, "0 = USBID pin is controlled by the port function."},
                              {1, "1 = USBID pin is controlled by the USB module."}};
constexpr Item kFvbusonio[] = {{0, "0 = VBUSON pin is controlled by the port function."},
                               {1, "1 = VBUSON pin is controlled by the USB module."}};

// DEVCFG3 lies lowest, DEVCFG0 twelve bytes above it.
constexpr Word kWords[] = {
    WordAt(CfgAreaWord32(12), "DEVCFG0").FromCfgBase(),
    WordAt(CfgAreaWord32(8), "DEVCFG1").FromCfgBase(),
    WordAt(CfgAreaWord32(4), "DEVCFG2").FromCfgBase(),
    WordAt(CfgAreaWord32(0), "DEVCFG3").FromCfgBase(),
};

constexpr Group kGroups[] = {
    {"GroupCF0", "DEVCFG0 : "},
    {"GroupCF1", "DEVCFG1 : "},
    {"GroupCF2", "DEVCFG2 : "},
    {"GroupCF3", "DEVCFG3 : "},
};

// PWP, DEVCFG0 bits 10 to 19: all ones protect nothing, zero protects everything.
constexpr unsigned kPwpShift = 10;
constexpr uint32_t kPwpOnes = 0x3FF;

constexpr Field kFields[] = {
    Combo("ComBoxDebug", kDevcfg0, 0, 2, kDebug).In(0).Label("DEBUG: "),
    Combo("ComBoxJTAG", kDevcfg0, 2, 1, kJtagen).In(0).Label("JTAGEN: "),
    Combo("ComBoxICESEL", kDevcfg0, 3, 2, kIcesel).In(0).Label("ICESEL: "),
    Combo("ComBoxPWP", 0, 0, 0, kPwp).In(0).Label("PWP: "),
    Spin("SpinEditPWP", 0, 0, 0, 0, kPwpOnes).In(0).Label("Set KB: "),
    Combo("ComBoxBWP", kDevcfg0, 24, 1, kBwp).In(0).Label("BWP: "),
    Combo("ComBoxCP", kDevcfg0, 28, 1, kCp).In(0).Label("CP: "),
    Combo("ComBoxFNOSC", kDevcfg1, 0, 3, kFnosc).In(1).Label("FNOSC: "),
    Combo("ComBoxFSEN", kDevcfg1, 5, 1, kFsoscen).In(1).Label("FSOSCEN: "),
    Combo("ComBoxIESO", kDevcfg1, 7, 1, kIeso).In(1).Label("IESO: "),
    Combo("ComBoxPOSCM", kDevcfg1, 8, 2, kPoscmod).In(1).Label("POSCMOD: "),
    Combo("ComBoxOSCIOF", kDevcfg1, 10, 1, kOsciofnc).In(1).Label("OSCIOFNC: "),
    Combo("ComBoxFPBD", kDevcfg1, 12, 2, kFpbdiv).In(1).Label("FPBDIV: "),
    Combo("ComBoxFCKSM", kDevcfg1, 14, 2, kFcksm).In(1).Label("FCKSM: "),
    Combo("ComBoxWDTPS", kDevcfg1, 16, 5, kWdtps).In(1).Label("WDTPS: "),
    Combo("ComBoxWINDIS", kDevcfg1, 22, 1, kWindis).In(1).Label("WINDIS: "),
    Combo("ComBoxFWDEN", kDevcfg1, 23, 1, kFwdten).In(1).Label("FWDTEN: "),
    Combo("ComBoxFWDTW", kDevcfg1, 24, 2, kFwdtwinsz).In(1).Label("FWDTWINSZ: "),
    Combo("ComBoxFPLD", kDevcfg2, 0, 3, kPllidiv).In(2).Label("FPLLIDIV: "),
    Combo("ComBoxMUL", kDevcfg2, 4, 3, kPllmul).In(2).Label("FPLLMUL: "),
    Combo("ComBoxUPLD", kDevcfg2, 8, 3, kPllidiv).In(2).Label("UPLLIDIV: "),
    Combo("ComBoxUPEN", kDevcfg2, 15, 1, kUpllen).In(2).Label("UPLLEN: "),
    Combo("ComBoxFPLOD", kDevcfg2, 16, 3, kPllodiv).In(2).Label("FPLLODIV: "),
    HexEdit("EditUSERID", kDevcfg3, 0, 16, "0x%0.4x", 6).In(3).Label("USERID: "),
    Combo("ComBoxPMDL1", kDevcfg3, 28, 1, kOneWay).In(3).Label("PMDL1WAY: "),
    Combo("ComBoxIOL1", kDevcfg3, 29, 1, kOneWay).In(3).Label("IOL1WAY: "),
    Combo("CombBoxFUSB", kDevcfg3, 30, 1, kFusbidio).In(3).Label("FUSBIDIO: "),
    Combo("ComBoxFVBUS", kDevcfg3, 31, 1, kFvbusonio).In(3).Label("FVBUSONIO: "),
};

constexpr Display kDisplays[] = {
    {"GroupCF0", "DEVCFG0 : 0x%0.8x", {kDevcfg0}},
    {"GroupCF1", "DEVCFG1 : 0x%0.8x", {kDevcfg1}},
    {"GroupCF2", "DEVCFG2 : 0x%0.8x", {kDevcfg2}},
    {"GroupCF3", "DEVCFG3 : 0x%0.8x", {kDevcfg3}},
};

enum PwpChoice { kDisabled, kBySize, kAll };

// PWP from the list's choice and the size, whatever changed last: a choice never leaves a
// protection behind that the operator did not ask for.
void StorePwp(ConfigModel& m) {
    const int choice = m.Control("ComBoxPWP").itemIndex;
    const auto kb = static_cast<uint32_t>(m.Control("SpinEditPWP").spinValue);
    const uint32_t pwp = choice == kAll      ? 0
                         : choice == kBySize ? (kb ^ kPwpOnes) & kPwpOnes
                                             : kPwpOnes;
    const uint32_t w = m.WorkWord(kDevcfg0);
    m.SetWorkWord(kDevcfg0, (w & ~(kPwpOnes << kPwpShift)) | (pwp << kPwpShift));
}

void LoadPwp(ConfigModel& m) {
    const uint32_t p = (m.WorkWord(kDevcfg0) >> kPwpShift) & kPwpOnes;
    m.SetSpinRange("SpinEditPWP", 0, kPwpOnes);
    m.SetEnabled("SpinEditPWP", false);
    if (p == kPwpOnes) {
        m.ShowItem("ComBoxPWP", kDisabled);
        m.ShowSpinValue("SpinEditPWP", 0);
    } else if (p == 0) {
        m.ShowItem("ComBoxPWP", kAll);
        m.ShowSpinValue("SpinEditPWP", kPwpOnes);
    } else {
        m.ShowItem("ComBoxPWP", kBySize);
        m.SetEnabled("SpinEditPWP", true);
        m.ShowSpinValue("SpinEditPWP", static_cast<int>(p ^ kPwpOnes));
    }
}

void PwpChanged(ConfigModel& m, std::string_view control) {
    if (control == "ComBoxPWP") {
        switch (m.Control("ComBoxPWP").itemIndex) {
            case kDisabled:
                m.ShowSpinValue("SpinEditPWP", 0);
                break;
            case kAll:
                m.ShowSpinValue("SpinEditPWP", kPwpOnes);
                break;
            case kBySize: {
                const int kb = m.S().MainFlashKB;
                m.SetEnabled("SpinEditPWP", true);
                m.SetSpinRange("SpinEditPWP", 0, kb > 0 ? kb - 1 : 0);
                m.ShowSpinValue("SpinEditPWP", 0);
                break;
            }
            default:
                break;
        }
    } else if (control != "SpinEditPWP") {
        return;
    }
    StorePwp(m);
}

constexpr Hooks kHooks{.afterLoad = LoadPwp, .afterChange = PwpChanged};

}  // namespace

extern constexpr DialogTable ConfigP32MXxx{
    .formClass = "TFormCfgP32MXxx",
    .unit = "ConfigP32MXxx",
    .objectName = "FormCfgP32MXxx",
    .caption = "PIC32MXxx Config",
    .captionFmt = "%s : Configuration Setup.",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
