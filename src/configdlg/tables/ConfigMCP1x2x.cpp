// TMCPxCfgForm: the configuration words of the MCP19xxx parts (family 0x7D), changed in the shared
// words with every choice, so Cancel keeps what was chosen; OK also sets the always-one bits.
// The MCP19118/19119 and MCP19122 to 19215 have one word (the MCP19118/19119 without BOREN); the
// MCP19132/19133 have five, CONFIG1 to CONFIG5, laid out as the newer PIC16 parts lay theirs.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

constexpr ChipPred FiveWords = TypeAtLeast<32>;
constexpr ChipPred OneWord = TypeBelow<32>;
constexpr ChipPred WithBor = AllOf<OneWord, Not<TypeIn<16, 17>>>;
// The MCP19214/19215 protect 8K words with WRT 00.
constexpr ChipPred Wrt8K = TypeIn<4, 5>;

constexpr Item kWdte[] = {{0, "0 = WDT disabled"}, {1, "1 = WDT enabled"}};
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
constexpr Item kWrt8K[] = {
    {0, "00 = 0000h to 1FFFh write-protected, no addresses may be modified"},
    {1, "01 = 0000h to 07FFh write-protected, 0800h to 0FFFh may be modified"},
    {2, "10 = 0000h to 03FFh write-protected, 0400h to 0FFFh may be modified"},
    {3, "11 = Write protection off"},
    {kNoValue, ""}};
constexpr Item kDbgen[] = {{0, "0 = In-Circuit Debugger enabled"},
                           {1, "1 = In-Circuit Debugger disabled"}};

// MCP19132/19133.
constexpr Item kIcmCm[] = {{0, "0 = Input current monitor high-voltage common-mode range"},
                           {1, "1 = Input current monitor low-voltage common-mode range"}};
constexpr Item kRstosc[] = {
    {0, "00 = LFINTOSC (32 kHz)"}, {1, "01 = HFINTOSC (4 MHz)"}, {2, "10 = HFINTOSC (16 MHz)"}};
constexpr Item kMclre5[] = {{0, "0 = MCLR pin function is port defined function"},
                            {1, "1 = MCLR pin is Master Clear function"}};
constexpr Item kDemdis[] = {{0, "0 = Diode emulation mode enabled"},
                            {1, "1 = Diode emulation mode disabled"}};
constexpr Item kPps1way[] = {
    {0, "0 = The PPSLOCK bit can be set and cleared repeatedly by software"},
    {1, "1 = The PPSLOCK bit can be cleared and set only once in software"}};
constexpr Item kWdtcws5[] = {
    {0, "000 = Window delay 87.5 percent of time; no software control; keyed access required"},
    {1, "001 = Window delay 75 percent of time; no software control; keyed access required"},
    {2, "010 = Window delay 62.5 percent of time; no software control; keyed access required"},
    {3, "011 = Window delay 50 percent of time; no software control; keyed access required"},
    {4, "100 = Window delay 37.5 percent of time; no software control; keyed access required"},
    {5, "101 = Window delay 25 percent of time; no software control; keyed access required"},
    {6, "110 = Window always open (100%); no software control; keyed access required"},
    {7, "111 = Window always open (100%); software control; keyed access not required"}};
constexpr Item kWrt5[] = {{0, "00 = 0x0000 to 0x1FFF write protected"},
                          {1, "01 = 0x0000 to 0x0FFF write protected"},
                          {2, "10 = 0x0000 to 0x01FF write protected"},
                          {3, "11 = Write protection off"}};
constexpr Item kWrtc5[] = {{0, "0 = Configuration Words are write protected"},
                           {1, "1 = Configuration Words are not write protected"}};
constexpr Item kScane[] = {{0, "0 = Scanner module is not available for use"},
                           {1, "1 = Scanner module is available for use"}};
constexpr Item kCp5[] = {{0, "0 = Program memory code protection enabled"},
                         {1, "1 = Program memory code protection disabled"}};
constexpr Item kCpd5[] = {{0, "0 = Data EEPROM code protection enabled"},
                          {1, "1 = Data EEPROM code protection disabled"}};

// A choice keeps bits 0-13 of the word besides its field; OK sets the always-one bits.
constexpr Word Changed(uint8_t i, std::string_view name) {
    return WordAt(CfgWord(i), name).Once(K(0x3FFF)).Store(K(0xFFFF), MaskOf());
}
constexpr Word kWords[] = {
    Changed(0, "Configuration Word"),      Changed(1, "CONFIG2").When(FiveWords),
    Changed(2, "CONFIG3").When(FiveWords), Changed(3, "CONFIG4").When(FiveWords),
    Changed(4, "CONFIG5").When(FiveWords),
};

enum : uint8_t { kOne, kCfg1, kCfg2, kCfg3, kCfg4, kCfg5 };
constexpr Group kGroups[] = {
    {"", "", -1, OneWord},
    {"GroupBoxCFG1", "CONFIG1", -1, FiveWords},
    {"GroupBoxCFG2", "CONFIG2", -1, FiveWords},
    {"GroupBoxCFG3", "CONFIG3", -1, FiveWords},
    {"GroupBoxCFG4", "CONFIG4", -1, FiveWords},
    {"GroupBoxCFG5", "CONFIG5", -1, FiveWords},
};

constexpr Field kFields[] = {
    Combo("ComBoxWDT", 0, 3, 1, kWdte).In(kOne).Label("WDTE:").When(OneWord),
    Combo("ComBoxPWR", 0, 4, 1, kPwrte).In(kOne).Label("PWRTE:").When(OneWord),
    Combo("ComBoxMCLR", 0, 5, 1, kMclre).In(kOne).Label("MCLRE:").When(OneWord),
    Combo("ComBoxCP", 0, 6, 1, kCp).In(kOne).Label("CP:").When(OneWord),
    Combo("ComBoxBOR", 0, 8, 1, kBoren).In(kOne).Label("BOREN:").When(WithBor),
    Combo("ComBoxWRP", 0, 10, 2, kWrt).In(kOne).Label("WRT:").When(AllOf<OneWord, Not<Wrt8K>>),
    Combo("ComBoxWRP", 0, 10, 2, kWrt8K).In(kOne).Label("WRT:").When(Wrt8K),
    Combo("ComBoxICD", 0, 13, 1, kDbgen).In(kOne).Label("DBGEN:").When(OneWord),

    Combo("ComBoxICMCM", 0, 0, 1, kIcmCm).In(kCfg1).Label("ICM_CM:").When(FiveWords),
    Combo("ComBoxRSTOSC", 0, 4, 2, kRstosc).In(kCfg1).Label("RSTOSC:").When(FiveWords),
    Combo("ComBoxCSWEN", 0, 11, 1, kCswen).In(kCfg1).Label("CSWEN:").When(FiveWords),
    Combo("ComBoxMCLR", 1, 0, 1, kMclre5).In(kCfg2).Label("MCLRE:").When(FiveWords),
    Combo("ComBoxPWR", 1, 1, 1, kPwrte).In(kCfg2).Label("PWRTE:").When(FiveWords),
    Combo("ComBoxLPBOR", 1, 5, 1, kLpboren).In(kCfg2).Label("LPBOREN:").When(FiveWords),
    Combo("ComBoxBOR", 1, 6, 2, kBorenSboren).In(kCfg2).Label("BOREN:").When(FiveWords),
    Combo("ComBoxDEMDIS", 1, 10, 1, kDemdis).In(kCfg2).Label("DEMDIS:").When(FiveWords),
    Combo("ComBoxPPS1WAY", 1, 11, 1, kPps1way).In(kCfg2).Label("PPS1WAY:").When(FiveWords),
    Combo("ComBoxSTVREN", 1, 12, 1, kStvren).In(kCfg2).Label("STVREN:").When(FiveWords),
    Combo("ComBoxICD", 1, 13, 1, kDebugBackground).In(kCfg2).Label("DEBUG:").When(FiveWords),
    Spin("SpinEditWDTCPS", 2, 0, 5, 0, 31).In(kCfg3).Label("WDTCPS:").When(FiveWords),
    Combo("ComBoxWDT", 2, 5, 2, kWdteSwdten).In(kCfg3).Label("WDTE:").When(FiveWords),
    Combo("ComBoxWDTCWS", 2, 8, 3, kWdtcws5).In(kCfg3).Label("WDTCWS:").When(FiveWords),
    Combo("ComBoxWDTCCS", 2, 11, 3, kWdtccs).In(kCfg3).Label("WDTCCS:").When(FiveWords),
    Combo("ComBoxWRP", 3, 0, 2, kWrt5).In(kCfg4).Label("WRT:").When(FiveWords),
    Combo("ComBoxWRTC", 3, 8, 1, kWrtc5).In(kCfg4).Label("WRTC:").When(FiveWords),
    Combo("ComBoxSCANE", 3, 12, 1, kScane).In(kCfg4).Label("SCANE:").When(FiveWords),
    Combo("ComBoxLVP", 3, 13, 1, kLvpMclr).In(kCfg4).Label("LVP:").When(FiveWords),
    Combo("ComBoxCP", 4, 0, 1, kCp5).In(kCfg5).Label("CP:").When(FiveWords),
    Combo("ComBoxCPD", 4, 1, 1, kCpd5).In(kCfg5).Label("CPD:").When(FiveWords),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {0}, {}, {}, "Configuration Word:  ", "LabelCfg1"},
    {"GroupBoxCFG1", " CONFIG1 = 0x%0.4x ", {0}, {}, {}, {}, {}, FiveWords},
    {"GroupBoxCFG2", " CONFIG2 = 0x%0.4x ", {1}, {}, {}, {}, {}, FiveWords},
    {"GroupBoxCFG3", " CONFIG3 = 0x%0.4x ", {2}, {}, {}, {}, {}, FiveWords},
    {"GroupBoxCFG4", " CONFIG4 = 0x%0.4x ", {3}, {}, {}, {}, {}, FiveWords},
    {"GroupBoxCFG5", " CONFIG5 = 0x%0.4x ", {4}, {}, {}, {}, {}, FiveWords},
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
