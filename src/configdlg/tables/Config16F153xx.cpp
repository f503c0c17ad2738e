// TCfg16F153xxForm: the five configuration words of the PIC16(L)F153xx parts (family 28 below
// ChipType 128), loaded with only their implemented bits and stored as edited, so the bits no
// part implements are written 0.
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2, W3, W4, W5 };

constexpr Item kRstosc[] = {{0, "000 = HFINTOSC (32 MHz)"},
                            {1, "001 = HFINTOSC with 2x PLL (32 MHz)"},
                            {2, "010 = EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
                            {3, "011 = Reserved"},
                            {4, "100 = SOSC"},
                            {5, "101 = LFINTOSC"},
                            {6, "110 = HFINTOSC (1 MHz)"},
                            {7, "111 = EXTOSC operating per FEXTOSC bits"}};
constexpr Item kFscm[] = {{0, "0 = FSCM timer is disabled"}, {1, "1 = FSCM timer is enabled"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(MaskOf()), WordAt(CfgWord(1), "CONFIG2").Load(MaskOf()),
    WordAt(CfgWord(2), "CONFIG3").Load(MaskOf()), WordAt(CfgWord(3), "CONFIG4").Load(MaskOf()),
    WordAt(CfgWord(4), "CONFIG5").Load(MaskOf()),
};

enum : uint8_t { kCfg1, kCfg2, kCfg3, kCfg4, kCfg5 };
constexpr Group kGroups[] = {
    {"GroupBoxCFG1", "CONFIG1"}, {"GroupBoxCFG2L", "CONFIG2"}, {"GroupBoxCFG3", "CONFIG3"},
    {"GroupBoxCFG4", "CONFIG4"}, {"GroupBoxCFG5", "CONFIG5"},
};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, kFextosc).In(kCfg1).Label("FOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, kRstosc).In(kCfg1).Label("RSTOSC:"),
    Combo("ComBoxCLKOUT", W1, 8, 1, kClkoutenOsc2).In(kCfg1).Label("CLKOUT:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1).Label("CSWEN:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFscm).In(kCfg1).Label("FCMEN:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreIo).In(kCfg2).Label("MCLRE:"),
    Combo("ComBoxPWRTEN", W2, 1, 1, kPwrte).In(kCfg2).Label("PWRTEN:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2).Label("LPBOREN:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenSboren).In(kCfg2).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 9, 1, kBorvLowHigh).In(kCfg2).Label("BORV:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcddis).In(kCfg2).Label("ZCD:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1wayLocked).In(kCfg2).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvren).In(kCfg2).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugBackground).In(kCfg2).Label("DEBUG:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdteSwdten).In(kCfg3).Label("WDTE:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCfg3).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, kWdtccs).In(kCfg3).Label("WDTCCS:"),
    Combo("ComBoxBBSIZ", W4, 0, 3, kBbsize).In(kCfg4).Label("BBSIZE:"),
    Combo("ComBoxBBEN", W4, 3, 1, kBben).In(kCfg4).Label("BBEN:"),
    Combo("ComBoxSAFEN", W4, 4, 1, kSafen).In(kCfg4).Label("SAFEN:"),
    Combo("ComBoxWRTAPP", W4, 7, 1, kWrtapp).In(kCfg4).Label("WRTAPP:"),
    Combo("ComBoxWRTB", W4, 8, 1, kWrtb).In(kCfg4).Label("WRTB:"),
    Combo("ComBoxWRTC", W4, 9, 1, kWrtc).In(kCfg4).Label("WRTC:"),
    Combo("ComBoxWRTSAF", W4, 11, 1, kWrtsaf).In(kCfg4).Label("WRTSAF:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpMclr).In(kCfg4).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCpNvm).In(kCfg5).Label("CP:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCFG1", " CONFIG1 = 0x%0.4x ", {W1}}, {"GroupBoxCFG2L", " CONFIG2 = 0x%0.4x ", {W2}},
    {"GroupBoxCFG3", " CONFIG3 = 0x%0.4x ", {W3}}, {"GroupBoxCFG4", " CONFIG4 = 0x%0.4x ", {W4}},
    {"GroupBoxCFG5", " CONFIG5 = 0x%0.4x ", {W5}},
};

}  // namespace

extern constexpr DialogTable Config16F153xx{
    .formClass = "TCfg16F153xxForm",
    .unit = "Config16F153xx",
    .objectName = "Cfg16F153xxForm",
    .caption = "Cfg16F153xxForm",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
