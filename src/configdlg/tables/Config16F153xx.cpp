// TCfg16F153xxForm: the five configuration words of the PIC16(L)F153xx parts (family 0x1C below
// ChipType 128), loaded with only their implemented bits and stored as edited, so the bits no
// part implements are written 0. The boot block sizes follow the part's program memory, and the
// secondary-oscillator settings only the parts that have one.
#include "configdlg/Tables16.h"
#include "configdlg/tables/FiveWordTables.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace fiveword;
using namespace pic16;

constexpr Item kBorv245[] = {
    {0, "0 = Brown-out Reset Voltage (VBOR) is set to 2.7V"},
    {1, "1 = Brown-out Reset Voltage (VBOR) set to 2.45V (1.9V on LF parts)"}};
constexpr Item kFscm[] = {{0, "0 = FSCM timer is disabled"}, {1, "1 = FSCM timer is enabled"}};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, fiveword::kFextosc).In(kCfg1).Label("FOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, fiveword::kRstosc)
        .In(kCfg1)
        .Label("RSTOSC:")
        .When(Not<kNoSosc153>),
    Combo("ComBoxRSTOSC", W1, 4, 3, kRstoscNoSosc).In(kCfg1).Label("RSTOSC:").When(kNoSosc153),
    Combo("ComBoxCLKOUT", W1, 8, 1, kClkoutenOsc2).In(kCfg1).Label("CLKOUT:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1).Label("CSWEN:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFscm).In(kCfg1).Label("FCMEN:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreIo).In(kCfg2).Label("MCLRE:"),
    Combo("ComBoxPWRTEN", W2, 1, 1, kPwrte).In(kCfg2).Label("PWRTEN:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2).Label("LPBOREN:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenSboren).In(kCfg2).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 9, 1, kBorv245).In(kCfg2).Label("BORV:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcddis).In(kCfg2).Label("ZCD:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1wayLocked).In(kCfg2).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvren).In(kCfg2).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugBackground).In(kCfg2).Label("DEBUG:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdteSwdten).In(kCfg3).Label("WDTE:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCfg3).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, fiveword::kWdtccsSosc)
        .In(kCfg3)
        .Label("WDTCCS:")
        .When(Not<kNoSosc153>),
    Combo("ComBoxWDTCCS", W3, 11, 3, pic16::kWdtccs).In(kCfg3).Label("WDTCCS:").When(kNoSosc153),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize2K, FlashKIs<2>),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize4K, FlashKIs<4>),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize8K, FlashKIs<8>),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize16K, k16KWords),
    Combo("ComBoxBBEN", W4, 3, 1, kBben).In(kCfg4).Label("BBEN:"),
    Combo("ComBoxSAFEN", W4, 4, 1, kSafen).In(kCfg4).Label("SAFEN:"),
    Combo("ComBoxWRTAPP", W4, 7, 1, kWrtapp).In(kCfg4).Label("WRTAPP:"),
    Combo("ComBoxWRTB", W4, 8, 1, kWrtb).In(kCfg4).Label("WRTB:"),
    Combo("ComBoxWRTC", W4, 9, 1, kWrtc).In(kCfg4).Label("WRTC:"),
    Combo("ComBoxWRTSAF", W4, 11, 1, kWrtsaf).In(kCfg4).Label("WRTSAF:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpMclr).In(kCfg4).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCpNvm).In(kCfg5).Label("CP:"),
};

}  // namespace

extern constexpr DialogTable Config16F153xx{
    .formClass = "TCfg16F153xxForm",
    .unit = "Config16F153xx",
    .objectName = "Cfg16F153xxForm",
    .caption = "Cfg16F153xxForm",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kImplementedBits,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
