// TCfg16F180XForm: the five configuration words of the PIC16F180xx parts (family 0x1D), each word
// loaded with its always-one bits set and shown in its group box. The boot block sizes follow the
// part's program memory.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/FiveWordTables.h"

namespace kalmen::cfgdlg {

namespace {

enum : uint8_t { W1, W2, W3, W4, W5 };
enum : uint8_t { kCfg1, kCfg2, kCfg4, kCfg5 };

constexpr Item kFextosc[] = {{0, "00 = Oscillator not enabled"},
                             {1, "01 = ECL(below 16MHz)"},
                             {2, "10 = Reserved"},
                             {3, "11 = ECH(16MHz and above)"}};
constexpr Item kRstosc[] = {{0, "000 = HFINTOSC (32 MHz)"},
                            {1, "001 = Reserved"},
                            {2, "010 = Reserved"},
                            {3, "011 = Reserved"},
                            {4, "100 = SOSC"},
                            {5, "101 = LFINTOSC"},
                            {6, "110 = HFINTOSC (1 MHz)"},
                            {7, "111 = EXTOSC operating per FEXTOSC bits"}};
constexpr Item kClkouten[] = {{0, "0 = CLKOUT function is enabled; FOSC/4 clock appears at OSC2"},
                              {1, "1 = CLKOUT function is disabled; I/O function on OSC2"}};
constexpr Item kVddar[] = {
    {0, "0 = Analog systems are calibrated for operation between VDD = 1.8V - 3.6V"},
    {1, "1 = Analog systems are calibrated for operation between VDD = 2.3V - 5.5V"}};
constexpr Item kMclre[] = {
    {0, "0 = If LVP = 0, MCLR pin is a port-defined function; if LVP = 1, MCLR pin is MCLR"},
    {1, "1 = MCLR pin is MCLR"}};
constexpr Item kPwrts[] = {{0, "00 = PWRT is set at 1 ms"},
                           {1, "01 = PWRT is set at 16 ms"},
                           {2, "10 = PWRT is set at 64 ms"},
                           {3, "11 = PWRT is disabled"}};
constexpr Item kWdte[] = {{0, "00 = WDT disabled, SEN bit of WDTCON is ignored"},
                          {1, "01 = WDT enabled/disabled by the SEN bit of WDTCON"},
                          {2, "10 = WDT enabled while running and disabled in Sleep"},
                          {3, "11 = WDT enabled regardless of Sleep; SEN bit is ignored"}};
constexpr Item kBoren[] = {{0, "00 = Brown-out Reset disabled"},
                           {1, "01 = Brown-out Reset enabled according to SBOREN"},
                           {2, "10 = Brown-out Reset enabled while running, disabled in Sleep"},
                           {3, "11 = Brown-out Reset enabled, SBOREN bit is ignored"}};
constexpr Item kDacauto[] = {{0, "0 = DAC buffer reference range is selected automatically"},
                             {1, "1 = DAC buffer reference range is determined by the REFRNG bit"}};
constexpr Item kBorv[] = {{0, "0 = Brown-out Reset Voltage (VBOR) is set to 2.85V"},
                          {1, "1 = Brown-out Reset Voltage (VBOR) set to 1.9V"}};
constexpr Item kZcd[] = {
    {0, "0 = ZCD always enabled"},
    {1, "1 = ZCD disabled; ZCD can be enabled by setting the ZCDSEN bit of ZCDCON"}};
constexpr Item kPps1way[] = {{0, "0 = The PPSLOCKED bit can be set and cleared as needed"},
                             {1, "1 = The PPSLOCKED bit can be cleared and set only once"}};
constexpr Item kStvren[] = {{0, "0 = Stack Overflow or Underflow will not cause a reset"},
                            {1, "1 = Stack Overflow or Underflow will cause a reset"}};
constexpr Item kDebug[] = {{0, "0 = Background debugger enabled"},
                           {1, "1 = Background debugger disabled"}};
constexpr Item kBben[] = {{0, "0 = Boot Block enabled"}, {1, "1 = Boot Block disabled"}};
constexpr Item kSafen[] = {{0, "0 = SAF enabled"}, {1, "1 = SAF disabled"}};
constexpr Item kWrtapp[] = {{0, "0 = Application Block is write protected"},
                            {1, "1 = Application Block is NOT write protected"}};
constexpr Item kWrtb[] = {{0, "0 = Boot Block is write protected"},
                          {1, "1 = Boot Block is NOT write protected"}};
constexpr Item kWrtc[] = {{0, "0 = Configuration Register is write protected"},
                          {1, "1 = Configuration Register is NOT write protected"}};
constexpr Item kWrtd[] = {{0, "0 = Data EEPROM is write-protected"},
                          {1, "1 = Data EEPROM is NOT write-protected"}};
constexpr Item kWrtsaf[] = {{0, "0 = SAF is write protected"},
                            {1, "1 = SAF is NOT write protected"}};
constexpr Item kLvp[] = {{0, "0 = High Voltage on MCLR/Vpp must be used for programming"},
                         {1, "1 = Low Voltage programming enabled. MCLR/Vpp pin function is MCLR"}};
constexpr Item kCp[] = {{0, "0 = Program Flash Memory code protection is enabled"},
                        {1, "1 = Program Flash Memory code protection is disabled"}};
constexpr Item kCpd[] = {{0, "0 = EEPROM code protection is enabled"},
                         {1, "1 = EEPROM code protection is disabled"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(K(0xFFFF), MaskOf()),
    WordAt(CfgWord(1), "CONFIG2").Load(K(0xFFFF), MaskOf()),
    WordAt(CfgWord(2), "CONFIG3").Load(K(0xFFFF), MaskOf()),
    WordAt(CfgWord(3), "CONFIG4").Load(K(0xFFFF), MaskOf()),
    WordAt(CfgWord(4), "CONFIG5").Load(K(0xFFFF), MaskOf()),
};

constexpr Group kGroups[] = {
    {"GroupBoxCFG1", "CONFIG1"},
    {"GroupBoxCFG2", "CONFIG2"},
    {"GroupBoxCFG4", "CONFIG4"},
    {"GroupBoxCFG5", "CONFIG5"},
};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 2, kFextosc).In(kCfg1).Label("FEXTOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, kRstosc).In(kCfg1).Label("RSTOSC:"),
    Combo("ComBoxCLKEN", W1, 8, 1, kClkouten).In(kCfg1).Label("CLKOUTEN:"),
    Combo("ComBoxVDDAR", W1, 12, 1, kVddar).In(kCfg1).Label("VDDAR:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclre).In(kCfg2).Label("MCLRE:"),
    Combo("ComBoxPWRTS", W2, 1, 2, kPwrts).In(kCfg2).Label("PWRTS:"),
    Combo("ComBoxWDTEN", W2, 3, 2, kWdte).In(kCfg2).Label("WDTE:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBoren).In(kCfg2).Label("BOREN:"),
    Combo("ComBoxDATCU", W2, 8, 1, kDacauto).In(kCfg2).Label("DACAUTOEN:"),
    Combo("ComBoxBORV", W2, 9, 1, kBorv).In(kCfg2).Label("BORV:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcd).In(kCfg2).Label("ZCDDIS:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1way).In(kCfg2).Label("PPS1WAY:"),
    Combo("ComBoxSTRVEN", W2, 12, 1, kStvren).In(kCfg2).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebug).In(kCfg2).Label("DEBUG:"),
    fiveword::Bbsize("ComBoxBBSZ", W4, kCfg4, fiveword::kBbsize2K, FlashKIs<2>),
    fiveword::Bbsize("ComBoxBBSZ", W4, kCfg4, fiveword::kBbsize4K, FlashKIs<4>),
    fiveword::Bbsize("ComBoxBBSZ", W4, kCfg4, fiveword::kBbsize8K, FlashKIs<8>),
    fiveword::Bbsize("ComBoxBBSZ", W4, kCfg4, fiveword::kBbsize16K, fiveword::k16KWords),
    Combo("ComBoxBBEN", W4, 3, 1, kBben).In(kCfg4).Label("BBEN:"),
    Combo("ComBoxSAFEN", W4, 4, 1, kSafen).In(kCfg4).Label("SAFEN:"),
    Combo("ComBoxWRTAPP", W4, 7, 1, kWrtapp).In(kCfg4).Label("WRTAPP:"),
    Combo("ComBoxWRTB", W4, 8, 1, kWrtb).In(kCfg4).Label("WRTB:"),
    Combo("ComBoxWRTC", W4, 9, 1, kWrtc).In(kCfg4).Label("WRTC:"),
    Combo("ComBoxWRTD", W4, 10, 1, kWrtd).In(kCfg4).Label("WRTD:"),
    Combo("ComBoxWRTSAF", W4, 11, 1, kWrtsaf).In(kCfg4).Label("WRTSAF:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvp).In(kCfg4).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCp).In(kCfg5).Label("CP:"),
    Combo("ComBoxCPD", W5, 1, 1, kCpd).In(kCfg5).Label("CPD:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCFG1", " CONFIG1 = 0x%0.4x ", {W1}},
    {"GroupBoxCFG2", " CONFIG2 = 0x%0.4x ", {W2}},
    {"GroupBoxCFG4", " CONFIG4 = 0x%0.4x ", {W4}},
    {"GroupBoxCFG5", " CONFIG5 = 0x%0.4x ", {W5}},
};

}  // namespace

extern constexpr DialogTable Config16F180Xx{
    .formClass = "TCfg16F180XForm",
    .unit = "Config16F180Xx",
    .objectName = "Cfg16F180XForm",
    .caption = "Configure Word  for PIC16(L)F188xx",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
