// TFormCfgP32MXxx: the four 32-bit configuration words DEVCFG0 to DEVCFG3 of the PIC32MX parts
// (family 0xF2), kept little-endian in CfgArea from the low byte of CfgBaseAddr; the program
// write protection is chosen by a list and a size in KB. The lines lay the words out in their
// own ways; a row a part has no bits for is hidden and its bits go back as loaded.
#include <algorithm>
#include <string_view>

#include "configdlg/ConfigModel.h"
#include "configdlg/Tables32.h"

namespace kalmen::cfgdlg {

namespace {

enum : uint8_t { kDevcfg0, kDevcfg1, kDevcfg2, kDevcfg3 };

// The line of a part by the digits of its name: "PIC32MX795F512L" is d1 7, d2 9, d3 5, package
// L.
char NameAt(const State& s, size_t i) {
    return i < s.ChipName.size() ? s.ChipName[i] : '\0';
}
char D1(const State& s) {
    return NameAt(s, 7);
}
char D2(const State& s) {
    return NameAt(s, 8);
}
char D3(const State& s) {
    return NameAt(s, 9);
}
char Package(const State& s) {
    return NameAt(s, 14);
}
bool In(char c, std::string_view set) {
    return c != '\0' && set.find(c) != std::string_view::npos;
}

// MX1xx/2xx and MX530/550/570: the small boot flash and the layout with JTAGEN and the window
// watchdog.
bool Mx12(const State& s) {
    return In(D1(s), "125") && D3(s) == '0';
}
// MX1xx/2xx XLP (MX274): the same words with deep-sleep settings and their own clock choices.
bool MxXlp(const State& s) {
    return In(D1(s), "12") && D3(s) != '0';
}
// MX330/350/370/430/450/470: the MX1/2 rows with 4 KB protection pages and shadow-register
// selection.
bool Mx34New(const State& s) {
    return In(D1(s), "34") && In(D2(s), "357");
}
// MX320/340/360/420/440/460 and MX534 to MX795: one ICESEL bit, no JTAGEN, window watchdog,
// PMDL1WAY or IOL1WAY bits.
bool MxClassic(const State& s) {
    return (In(D1(s), "34") && In(D2(s), "246")) || (In(D1(s), "567") && D3(s) != '0');
}
bool NotClassic(const State& s) {
    return !MxClassic(s);
}
bool WithUsb(const State& s) {
    return In(D1(s), "24567");
}
bool SmallPackage(const State& s) {
    return In(Package(s), "BCD");
}
// USBID pin control: the USB parts but the classic MX3/4xx, and every 28/36/44-pin MX1/2 part.
bool WithUsbId(const State& s) {
    if (In(D1(s), "34") && In(D2(s), "246")) return false;
    return WithUsb(s) || (Mx12(s) && SmallPackage(s));
}
bool WithVbusOn(const State& s) {
    return WithUsbId(s) && !MxXlp(s);
}
bool WithShadowSelect(const State& s) {
    return Mx34New(s) || (In(D1(s), "567") && D3(s) != '0');
}
// ICESEL 00 is reserved on the 28-pin parts and the 16/32 KB 44-pin parts.
bool NoFourthPair(const State& s) {
    return Mx12(s) && (Package(s) == 'B' || (Package(s) == 'D' && s.FlashSizeK <= 32));
}
bool FourPairs(const State& s) {
    return !MxClassic(s) && !Mx34New(s) && !NoFourthPair(s);
}
bool NotXlp(const State& s) {
    return !MxXlp(s);
}

// The debugger's codes differ by line; the codes the device data does not list have no item.
constexpr Item kDebug[] = {{0, "00 = Debugger is Enabled."}, {2, "10 = Debugger is Disabled."}};
constexpr Item kDebugClassic[] = {{2, "10 = Debugger is Enabled."},
                                  {3, "11 = Debugger is Disabled."}};
constexpr Item kJtagen[] = {{0, "0 = JTAG port is disabled."}, {1, "1 = JTAG port is enabled."}};
constexpr Item kIcesel[] = {{0, "00 = PGEC4/PGED4 pair is used."},
                            {1, "01 = PGEC3/PGED3 pair is used."},
                            {2, "10 = PGEC2/PGED2 pair is used."},
                            {3, "11 = PGEC1/PGED1 pair is used."}};
constexpr Item kIceselNo4[] = {{0, "00 = Reserved."},
                               {1, "01 = PGEC3/PGED3 pair is used."},
                               {2, "10 = PGEC2/PGED2 pair is used."},
                               {3, "11 = PGEC1/PGED1 pair is used."}};
constexpr Item kIceselThree[] = {{1, "01 = PGEC3/PGED3 pair is used."},
                                 {2, "10 = PGEC2/PGED2 pair is used."},
                                 {3, "11 = PGEC1/PGED1 pair is used."}};
constexpr Item kIceselOneBit[] = {{0, "0 = PGEC1/PGED1 pair is used."},
                                  {1, "1 = PGEC2/PGED2 pair is used."}};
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
constexpr Item kFnoscXlp[] = {{0, "000 = Fast RC Oscillator (FRC)."},
                              {2, "010 = Primary Oscillator (HS, EC)."},
                              {3, "011 = System PLL."},
                              {4, "100 = Secondary Oscillator (SOSC)."},
                              {5, "101 = Low-Power RC Oscillator (LPRC)."}};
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
    {3, "11 = Clock Switching is disabled, Fail-Safe Clock Monitor is disabled."}};
constexpr Item kWdtps[] = {
    {0, "00000 = 1:1"},       {1, "00001 = 1:2"},       {2, "00010 = 1:4"},
    {3, "00011 = 1:8"},       {4, "00100 = 1:16"},      {5, "00101 = 1:32"},
    {6, "00110 = 1:64"},      {7, "00111 = 1:128"},     {8, "01000 = 1:256"},
    {9, "01001 = 1:512"},     {10, "01010 = 1:1024"},   {11, "01011 = 1:2048"},
    {12, "01100 = 1:4096"},   {13, "01101 = 1:8192"},   {14, "01110 = 1:16384"},
    {15, "01111 = 1:32768"},  {16, "10000 = 1:65536"},  {17, "10001 = 1:131072"},
    {18, "10010 = 1:262144"}, {19, "10011 = 1:524288"}, {20, "10100 = 1:1048576"}};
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
constexpr Item kFsrssel[] = {{0, "000 = Shadow register set serves interrupt priority level 0."},
                             {1, "001 = Shadow register set serves interrupt priority level 1."},
                             {2, "010 = Shadow register set serves interrupt priority level 2."},
                             {3, "011 = Shadow register set serves interrupt priority level 3."},
                             {4, "100 = Shadow register set serves interrupt priority level 4."},
                             {5, "101 = Shadow register set serves interrupt priority level 5."},
                             {6, "110 = Shadow register set serves interrupt priority level 6."},
                             {7, "111 = Shadow register set serves interrupt priority level 7."}};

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

constexpr Field kFields[] = {
    Combo("ComBoxDebug", kDevcfg0, 0, 2, kDebugClassic).In(0).Label("DEBUG: ").When(MxClassic),
    Combo("ComBoxDebug", kDevcfg0, 0, 2, kDebug).In(0).Label("DEBUG: ").When(NotClassic),
    Combo("ComBoxJTAG", kDevcfg0, 2, 1, kJtagen).In(0).Label("JTAGEN: ").Show(NotClassic),
    Combo("ComBoxICESEL", kDevcfg0, 3, 1, kIceselOneBit).In(0).Label("ICESEL: ").When(MxClassic),
    Combo("ComBoxICESEL", kDevcfg0, 3, 2, kIceselThree).In(0).Label("ICESEL: ").When(Mx34New),
    Combo("ComBoxICESEL", kDevcfg0, 3, 2, kIceselNo4).In(0).Label("ICESEL: ").When(NoFourthPair),
    Combo("ComBoxICESEL", kDevcfg0, 3, 2, kIcesel).In(0).Label("ICESEL: ").When(FourPairs),
    Combo("ComBoxPWP", 0, 0, 0, kPwp).In(0).Label("PWP: "),
    Spin("SpinEditPWP", 0, 0, 0, 0, 0x3FF).In(0).Label("Set KB: "),
    Combo("ComBoxBWP", kDevcfg0, 24, 1, kBwp).In(0).Label("BWP: "),
    Combo("ComBoxCP", kDevcfg0, 28, 1, kCp).In(0).Label("CP: "),
    Combo("ComBoxFNOSC", kDevcfg1, 0, 3, kFnoscXlp).In(1).Label("FNOSC: ").When(MxXlp),
    Combo("ComBoxFNOSC", kDevcfg1, 0, 3, kFnosc).In(1).Label("FNOSC: ").When(NotXlp),
    Combo("ComBoxFSEN", kDevcfg1, 5, 1, kFsoscen).In(1).Label("FSOSCEN: "),
    Combo("ComBoxIESO", kDevcfg1, 7, 1, kIeso).In(1).Label("IESO: "),
    Combo("ComBoxPOSCM", kDevcfg1, 8, 2, kPoscmod).In(1).Label("POSCMOD: "),
    Combo("ComBoxOSCIOF", kDevcfg1, 10, 1, kOsciofnc).In(1).Label("OSCIOFNC: "),
    Combo("ComBoxFPBD", kDevcfg1, 12, 2, kFpbdiv).In(1).Label("FPBDIV: "),
    Combo("ComBoxFCKSM", kDevcfg1, 14, 2, kFcksm).In(1).Label("FCKSM: "),
    Combo("ComBoxWDTPS", kDevcfg1, 16, 5, kWdtps).In(1).Label("WDTPS: "),
    Combo("ComBoxWINDIS", kDevcfg1, 22, 1, kWindis).In(1).Label("WINDIS: ").Show(NotClassic),
    Combo("ComBoxFWDEN", kDevcfg1, 23, 1, kFwdten).In(1).Label("FWDTEN: "),
    Combo("ComBoxFWDTW", kDevcfg1, 24, 2, kFwdtwinsz).In(1).Label("FWDTWINSZ: ").Show(NotClassic),
    Combo("ComBoxFPLD", kDevcfg2, 0, 3, kPllidiv).In(2).Label("FPLLIDIV: "),
    Combo("ComBoxMUL", kDevcfg2, 4, 3, kPllmul).In(2).Label("FPLLMUL: "),
    Combo("ComBoxUPLD", kDevcfg2, 8, 3, kPllidiv).In(2).Label("UPLLIDIV: ").Show(WithUsb),
    Combo("ComBoxUPEN", kDevcfg2, 15, 1, kUpllen).In(2).Label("UPLLEN: ").Show(WithUsb),
    Combo("ComBoxFPLOD", kDevcfg2, 16, 3, kPllodiv).In(2).Label("FPLLODIV: "),
    HexEdit("EditUSERID", kDevcfg3, 0, 16, "0x%0.4x", 6).In(3).Label("USERID: "),
    Combo("ComBoxFSRSSEL", kDevcfg3, 16, 3, kFsrssel)
        .In(3)
        .Label("FSRSSEL: ")
        .Show(WithShadowSelect),
    Combo("ComBoxPMDL1", kDevcfg3, 28, 1, kOneWay).In(3).Label("PMDL1WAY: ").Show(NotClassic),
    Combo("ComBoxIOL1", kDevcfg3, 29, 1, kOneWay).In(3).Label("IOL1WAY: ").Show(NotClassic),
    Combo("CombBoxFUSB", kDevcfg3, 30, 1, kFusbidio).In(3).Label("FUSBIDIO: ").Show(WithUsbId),
    Combo("ComBoxFVBUS", kDevcfg3, 31, 1, kFvbusonio).In(3).Label("FVBUSONIO: ").Show(WithVbusOn),
};

constexpr Display kDisplays[] = {
    {"GroupCF0", "DEVCFG0 : 0x%0.8x", {kDevcfg0}},
    {"GroupCF1", "DEVCFG1 : 0x%0.8x", {kDevcfg1}},
    {"GroupCF2", "DEVCFG2 : 0x%0.8x", {kDevcfg2}},
    {"GroupCF3", "DEVCFG3 : 0x%0.8x", {kDevcfg3}},
};

enum PwpChoice { kDisabled, kBySize, kAll };

// Where a part keeps its program write protection in DEVCFG0: the field counts protected pages
// down from all ones (nothing protected); zero protects everything.
struct PwpField {
    unsigned shift;
    unsigned width;
    int pageKB;
    int listedKB;  // the largest size the device data names, 0: as many as the field holds
    uint32_t Ones() const { return (1u << width) - 1; }
    uint32_t Mask() const { return Ones() << shift; }
};

PwpField PwpOf(const State& s) {
    if (!Mx12(s)) return {12, 8, 4, 0};
    if (!SmallPackage(s)) return {10, 10, 1, 0};
    if (s.FlashSizeK >= 256) return {10, 9, 1, 0};
    return {10, 6, 1, 32};
}

int PwpMaxKB(const PwpField& f) {
    const int all = static_cast<int>(f.Ones()) * f.pageKB;
    return f.listedKB ? f.listedKB : all;
}

// PWP from the list's choice and the size, whatever changed last: a choice never leaves a
// protection behind that the operator did not ask for. Bits outside the part's field stay.
void StorePwp(ConfigModel& m) {
    const PwpField f = PwpOf(m.S());
    const int choice = m.Control("ComBoxPWP").itemIndex;
    const auto pages = static_cast<uint32_t>(m.Control("SpinEditPWP").spinValue / f.pageKB);
    const uint32_t pwp = choice == kAll      ? 0
                         : choice == kBySize ? f.Ones() - std::min(pages, f.Ones())
                                             : f.Ones();
    const uint32_t w = m.WorkWord(kDevcfg0);
    m.SetWorkWord(kDevcfg0, (w & ~f.Mask()) | (pwp << f.shift));
}

void LoadPwp(ConfigModel& m) {
    const PwpField f = PwpOf(m.S());
    const uint32_t p = (m.WorkWord(kDevcfg0) & f.Mask()) >> f.shift;
    const int all = static_cast<int>(f.Ones()) * f.pageKB;
    m.SetSpinRange("SpinEditPWP", 0, all);
    m.SetEnabled("SpinEditPWP", false);
    if (p == f.Ones()) {
        m.ShowItem("ComBoxPWP", kDisabled);
        m.ShowSpinValue("SpinEditPWP", 0);
    } else if (p == 0) {
        m.ShowItem("ComBoxPWP", kAll);
        m.ShowSpinValue("SpinEditPWP", all);
    } else {
        m.ShowItem("ComBoxPWP", kBySize);
        m.SetEnabled("SpinEditPWP", true);
        m.ShowSpinValue("SpinEditPWP", static_cast<int>(f.Ones() - p) * f.pageKB);
    }
}

void PwpChanged(ConfigModel& m, std::string_view control) {
    const PwpField f = PwpOf(m.S());
    if (control == "ComBoxPWP") {
        switch (m.Control("ComBoxPWP").itemIndex) {
            case kDisabled:
                m.ShowSpinValue("SpinEditPWP", 0);
                break;
            case kAll:
                m.ShowSpinValue("SpinEditPWP", static_cast<int>(f.Ones()) * f.pageKB);
                break;
            case kBySize: {
                const int kb = m.S().MainFlashKB;
                m.SetEnabled("SpinEditPWP", true);
                m.SetSpinRange("SpinEditPWP", 0, std::min(kb > 0 ? kb - 1 : 0, PwpMaxKB(f)));
                m.ShowSpinValue("SpinEditPWP", 0);
                break;
            }
            default:
                break;
        }
    } else if (control == "SpinEditPWP") {
        // Protection goes by whole pages: the size shown is the size protected.
        const int kb = m.Control("SpinEditPWP").spinValue;
        m.ShowSpinValue("SpinEditPWP", kb - kb % f.pageKB);
    } else {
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
