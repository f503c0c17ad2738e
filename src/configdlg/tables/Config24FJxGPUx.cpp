// TFrmCfg24FJxGPU: the named configuration registers of the PIC24FJ GP2xx and GU2xx parts
// (family 0xAC): eight in CfgWords, the four Deadman-timer words in CfgWordsExt and FDMT and
// FDEVOPT1 in CfgWordsExt2. OK sets the bits of each register that no field covers.
#include <string>

#include "configdlg/ConfigModel.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t {
    kFsec,
    kFbslim,
    kFsign,
    kFoscsel,
    kFosc,
    kFwdt,
    kFpor,
    kFicd,
    kFdmtintvl,
    kFdmtintvh,
    kFdmtcntl,
    kFdmtcnth,
    kFdmt,
    kFdevopt1,
};
enum : uint8_t {
    kGFbs,
    kGFss,
    kGFoscsel,
    kGFosc,
    kGFwdt,
    kGFpor,
    kGFicd,
    kGFdmt,
    kGFdevp,
};

// Bits 3-1: the Boot Segment enable (bit 3, BSEN) and its protection, one list; then an empty
// item. The protection codes are 00, 10 and 11: 01 is none of the parts' values.
constexpr Item kBss[] = {{0, "000 = Boot Segment set by FBSLIM; high security"},
                         {2, "010 = Boot Segment set by FBSLIM; standard security"},
                         {3, "011 = Boot Segment set by FBSLIM; no protection other than BWRP"},
                         {4, "100 = No Boot Segment"},
                         {6, "110 = No Boot Segment"},
                         {7, "111 = No Boot Segment"},
                         {kNoValue, ""}};
constexpr Item kPllmod[] = {{0, "0000 = 96 MHz PLL; oscillator input used directly (4 MHz input)"},
                            {1, "0001 = 96 MHz PLL; oscillator input divided by 2 (8 MHz input)"},
                            {2, "0010 = 96 MHz PLL; oscillator input divided by 3 (12 MHz input)"},
                            {3, "0011 = 96 MHz PLL; oscillator input divided by 4 (16 MHz input)"},
                            {4, "0100 = 96 MHz PLL; oscillator input divided by 5 (20 MHz input)"},
                            {5, "0101 = 96 MHz PLL; oscillator input divided by 6 (24 MHz input)"},
                            {6, "0110 = 96 MHz PLL; oscillator input divided by 8 (32 MHz input)"},
                            {7, "0111 = 96 MHz PLL; oscillator input divided by 12 (48 MHz input)"},
                            {12, "1100 = 4x PLL selected"},
                            {13, "1101 = 6x PLL selected"},
                            {14, "1110 = 8x PLL selected"},
                            {15, "1111 = No PLL used; PLLEN bit is not available"}};
constexpr Item kFnosc[] = {{0, "000 = Fast RC Oscillator (FRC)"},
                           {1, "001 = Fast RC Oscillator with PLL module (FRCPLL)"},
                           {2, "010 = Primary Oscillator (XT, HS, EC)"},
                           {3, "011 = Primary Oscillator with PLL module (XTPLL, HSPLL, ECPLL)"},
                           {4, "100 = Secondary Oscillator (SOSC)"},
                           {5, "101 = Low-Power RC Oscillator (LPRC)"},
                           {7, "111 = Fast RC Oscillator with divide-by-N (FRCDIV)"}};
constexpr Item kSoscsel[] = {
    {0, "0 = External clock is connected to the SOSCO pin (SOSC pins are port I/O)"},
    {1, "1 = Crystal is used (SOSC pins are controlled by SOSC)"}};
constexpr Item kPllss[] = {{0, "0 = PLL is fed by the on-chip Fast RC (FRC) oscillator"},
                           {1, "1 = PLL is fed by the Primary oscillator"}};
constexpr Item kOsciofnc[] = {{0, "0 = OSCO/CLKO pin functions as port I/O"},
                              {1, "1 = OSCO/CLKO pin functions as CLKO (FOSC/2)"}};
constexpr Item kFwdten[] = {
    {0, "00 : WDT and SWDTEN are disabled"},
    {1,
     "01 : WDT is enabled only while device is active and disabled in Sleep; SWDTEN bit is "
     "disabled"},
    {2, "10 : WDT is disabled; control is placed on the SWDTEN bit"},
    {3, "11 : WDT is enabled"}};
constexpr Item kWindis[] = {{0, "0 = Windowed WDT enabled"},
                            {1, "1 = Standard WDT selected (windowed WDT disabled)"}};
constexpr Item kWdtcmx[] = {{0, "0 = WDT always uses LPRC as its clock source"},
                            {1, "1 = WDT clock source is selected by WDTCLK"}};
constexpr Item kWdtclk[] = {
    {0, "00 = Peripheral clock when not in Sleep and not clocked by LPRC; LPRC otherwise"},
    {1, "01 = Always uses SOSC"},
    {2, "10 = FRC when windowed and not in Sleep; LPRC otherwise"},
    {3, "11 = Always uses LPRC"}};
constexpr Item kBoren[] = {
    {0, "00 = Brown-out Reset is disabled in hardware; SBOREN bit is disabled"},
    {1, "01 = Brown-out Reset is controlled with the SBOREN bit"},
    {2,
     "10 = Brown-out Reset is enabled only while device is active and disabled in Sleep; "
     "SBOREN bit is disabled"},
    {3, "11 = Brown-out Reset is enabled in hardware; SBOREN bit is disabled"}};
constexpr Item kLpregen[] = {{0, "0 = Low-power regulator is enabled"},
                             {1, "1 = Low-power regulator is disabled"}};
constexpr Item kDnvpen[] = {{0, "0 = Downside voltage protection is disabled when BOR is inactive"},
                            {1, "1 = Downside voltage protection is enabled when BOR is inactive"}};
constexpr Item kDmtdis[] = {{0, "0 = Deadman Timer is enabled and cannot be disabled by software"},
                            {1, "1 = Deadman Timer is disabled and can be enabled by software"}};
constexpr Item kAltcmp[] = {{0, "0 = C1INC, C2INC and C3INC are on RB9"},
                            {1, "1 = C1INC, C2INC and C3INC are on their standard pin locations"}};
constexpr Item kTmprpin[] = {{0, "0 = TMPRN pin function is enabled"},
                             {1, "1 = TMPRN pin function is disabled"}};
// In the device data's words.
constexpr Item kFsecCwrp[] = {{0, "0 = Configuration Segment is write-protected"},
                              {1, "1 = Configuration Segment may be written"}};
constexpr Item kSoschp[] = {{0, "0 = SOSC high-power mode is disabled (low-power mode)"},
                            {1, "1 = SOSC high-power mode is enabled"}};
constexpr Item kAlti2c[] = {{0, "0 = I2C1 uses the ASCL1 and ASDA1 pins"},
                            {1, "1 = I2C1 uses the SCL1 and SDA1 pins"}};
constexpr Item kSmb3en[] = {{0, "0 = I2C input thresholds"}, {1, "1 = SMBus 3.0 input thresholds"}};

// FBSLIM keeps 13 bits; each register is stored with the bits no field covers set.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FSEC").Load(MaskOf()).Store(K(0xFFFF), K(0x7010)),
    WordAt(CfgWord(1), "FBSLIM").Load(MaskOf()).Store(K(0x1FFF), K(0xE000)),
    WordAt(CfgWord(2), "FSIGN").Load(MaskOf()).Store(K(0), K(0x7FFF)),
    WordAt(CfgWord(3), "FOSCSEL").Load(MaskOf()).Store(K(0xFFFF), K(0xFF00)),
    WordAt(CfgWord(4), "FOSC").Load(MaskOf()).Store(K(0xFFFF), K(0xFF00)),
    WordAt(CfgWord(5), "FWDT").Load(MaskOf()).Store(K(0xFFFF), K(0x9400)),
    WordAt(CfgWord(6), "FPOR").Load(MaskOf()).Store(K(0xFFFF), K(0xFFF0)),
    WordAt(CfgWord(7), "FICD").Load(MaskOf()).Store(K(0xFFFF), K(0xFFDC)),
    WordAt(CfgExt(0), "FDMTINTVL").Load(MaskOf()),
    WordAt(CfgExt(1), "FDMTINTVH").Load(MaskOf()),
    WordAt(CfgExt(2), "FDMTCNTL").Load(MaskOf()),
    WordAt(CfgExt(3), "FDMTCNTH").Load(MaskOf()),
    WordAt(CfgExt2(0), "FDMT").Load(MaskOf()).Store(K(0xFFFF), K(0xFFFE)),
    WordAt(CfgExt2(1), "FDEVOPT1").Load(MaskOf()).Store(K(0xFFFF), K(0xFBC1)),
};

constexpr Group kGroups[] = {
    {"GroupBoxFBS", "FBS"},   {"GroupBoxFSS", "FBSLIM"}, {"GroupBoxFOSCSEL", "FOSCSEL"},
    {"GroupBoxFOSC", "FOSC"}, {"GroupBoxFWDT", "FWDT"},  {"GroupBoxFPOR", "FPOR"},
    {"GroupBoxFICD", "FICD"}, {"GroupBoxFDMT", "FDMT"},  {"GroupBoxFDEVP", "FDEVOPT1"},
};

constexpr Field kFields[] = {
    Combo("ComBoxBWRP", kFsec, 0, 1, kBwrp).In(kGFbs).Label("BWRP:"),
    Combo("ComBoxBSS", kFsec, 1, 3, kBss).In(kGFbs).Label("BSS:"),
    Combo("ComBoxGWRP", kFsec, 5, 1, kFsecGwrp).In(kGFbs).Label("GWRP:"),
    Combo("ComBoxGSS", kFsec, 6, 2, kFsecGss).In(kGFbs).Label("GSS:"),
    Combo("ComBoxCWRP", kFsec, 8, 1, kFsecCwrp).In(kGFbs).Label("CWRP:"),
    Combo("ComBoxCSS", kFsec, 9, 3, kCss).In(kGFbs).Label("CSS:"),
    Combo("ComBoxAIVTDIS", kFsec, 15, 1, kAivtdis).In(kGFbs).Label("AIVTDIS:"),
    HexEdit("EditFBSLIM", kFbslim, 0, 13, "0x%0.4x", 6).In(kGFss).Label("BSLIM:"),
    Combo("ComBoxFNOSC", kFoscsel, 0, 3, kFnosc).In(kGFoscsel).Label("FNOSC:"),
    Combo("ComBoxPLLMOD", kFoscsel, 3, 4, kPllmod).In(kGFoscsel).Label("PLLMODE:"),
    Combo("ComBoxIESO", kFoscsel, 7, 1, kIeso).In(kGFoscsel).Label("IESO:"),
    Combo("ComBoxPOSCMD", kFosc, 0, 2, kPoscmd).In(kGFosc).Label("POSCMD:"),
    Combo("ComBoxOSCIOFNC", kFosc, 2, 1, kOsciofnc).In(kGFosc).Label("OSCIOFNC:"),
    Combo("ComBoxSOSSEL", kFosc, 3, 1, kSoscsel).In(kGFosc).Label("SOSCSEL:"),
    Combo("ComBoxPLLSSL", kFosc, 4, 1, kPllss).In(kGFosc).Label("PLLSS:"),
    Combo("ComBoxIOLWAY", kFosc, 5, 1, kIol1way).In(kGFosc).Label("IOL1WAY:"),
    Combo("ComBoxFCKSM", kFosc, 6, 2, kFcksm4).In(kGFosc).Label("FCKSM:"),
    Combo("ComBoxFWDTPS", kFwdt, 0, 4, kWdtps18).In(kGFwdt).Label("WDTPS:"),
    Combo("ComBoxFWPSA", kFwdt, 4, 1, kPrescaler).In(kGFwdt).Label("FWPSA:"),
    Combo("ComBoxFWDTEN", kFwdt, 5, 2, kFwdten).In(kGFwdt).Label("FWDTEN:"),
    Combo("ComBoxWDIS", kFwdt, 7, 1, kWindis).In(kGFwdt).Label("WINDIS:"),
    Combo("ComBoxWDIWIN", kFwdt, 8, 2, kWdtwin).In(kGFwdt).Label("WDTWIN:"),
    Combo("ComBoxWDTCMX", kFwdt, 11, 1, kWdtcmx).In(kGFwdt).Label("WDTCMX:"),
    Combo("ComBoxWDTCLK", kFwdt, 13, 2, kWdtclk).In(kGFwdt).Label("WDTCLK:"),
    Combo("ComBoxBOREN", kFpor, 0, 2, kBoren).In(kGFpor).Label("BOREN:"),
    Combo("ComBoxLPCFG", kFpor, 2, 1, kLpregen).In(kGFpor).Label("LPREGEN:"),
    Combo("ComBoxDNVPEN", kFpor, 3, 1, kDnvpen).In(kGFpor).Label("DNVPEN:"),
    Combo("ComBoxFICDICS", kFicd, 0, 2, kIcs).In(kGFicd).Label("ICS:"),
    Combo("ComBoxFICDJEN", kFicd, 5, 1, kJtagen).In(kGFicd).Label("JTAGEN:"),
    HexEdit("EditFDTTIVTL", kFdmtintvl, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTIVTL:"),
    HexEdit("EditFDTTIVTH", kFdmtintvh, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTIVTH:"),
    HexEdit("EditFDTTCTTL", kFdmtcntl, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTCNTL:"),
    HexEdit("EditFDTTCTTH", kFdmtcnth, 0, 16, "0x%0.4x", 6).In(kGFdmt).Label("FDMTCNTH:"),
    Combo("ComBoxFDMT", kFdmt, 0, 1, kDmtdis).In(kGFdmt).Label("DMTDIS:"),
    Combo("ComBoxALTCMP", kFdevopt1, 1, 1, kAltcmp).In(kGFdevp).Label("ALTCMPI:"),
    Combo("ComBoxTMPRP", kFdevopt1, 2, 1, kTmprpin).In(kGFdevp).Label("TMPRPIN:"),
    Combo("ComBoxSOSCHP", kFdevopt1, 3, 1, kSoschp).In(kGFdevp).Label("SOSCHP:"),
    Combo("ComBoxALTI2C", kFdevopt1, 4, 1, kAlti2c).In(kGFdevp).Label("ALTI2C1:"),
    Combo("ComBoxSMB3EN", kFdevopt1, 10, 1, kSmb3en).In(kGFdevp).Label("SMB3EN:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxFBS", "FBS=[0x%0.4x] ", {kFsec}},
    {"GroupBoxFSS", "FBSLIM=[0x%0.4x] ", {kFbslim, 0, 0x1FFF}},
    {"GroupBoxFOSCSEL", "FOSCSEL=[0x%0.4x] ", {kFoscsel}},
    {"GroupBoxFOSC", "FOSC=[0x%0.4x] ", {kFosc}},
    {"GroupBoxFWDT", "FWDT=[0x%0.4x] ", {kFwdt}},
    {"GroupBoxFPOR", "FPOR=[0x%0.4x] ", {kFpor}},
    {"GroupBoxFICD", "FICD=[0x%0.4x] ", {kFicd}},
    {"GroupBoxFDMT", "FDTM=[0x%0.4x] ", {kFdmt}},
    {"GroupBoxFDEVP", "FDEVOPT1=[0x%0.4x] ", {kFdevopt1}},
};

// The FBSLIM box echoes the edit's text as typed.
void EchoFbslim(ConfigModel& m, std::string_view control) {
    if (control == "EditFBSLIM")
        m.SetCaption("GroupBoxFSS", "FBSLIM=[" + m.Control("EditFBSLIM").text + "]");
}

constexpr Hooks kHooks{.afterChange = EchoFbslim};

}  // namespace

extern constexpr DialogTable Config24FJxGPUx{
    .formClass = "TFrmCfg24FJxGPU",
    .unit = "Config24FJxGPUx",
    .objectName = "FrmCfg24FJxGPU",
    .caption = "24FJxxGPxx/GUxx Configuration",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
