// TCfg16F184xForm: the five configuration words of the PIC16(L)F184xx parts (family 0x34 from
// ChipType 64), loaded with every bit the part does not implement set within bits 0-13 and
// stored as edited. The boot block sizes follow the part's program memory.
#include "configdlg/Tables16.h"
#include "configdlg/tables/FiveWordTables.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace fiveword;
using namespace pic16;

constexpr Item kBorv[] = {{0, "0 = Brown-out Reset Voltage (VBOR) is set to 2.7V"},
                          {1, "1 = Brown-out Reset Voltage (VBOR) set to 2.45V"}};
constexpr Item kWrtd[] = {{0, "0 = Data EEPROM write-protected"},
                          {1, "1 = Data EEPROM NOT write-protected"}};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, fiveword::kFextosc).In(kCfg1).Label("FEXTOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, fiveword::kRstosc).In(kCfg1).Label("RSTOSC:"),
    Combo("ComBoxCLKOUT", W1, 8, 1, kClkoutenOsc2).In(kCfg1).Label("CLKOUT:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1).Label("CSWEN:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmen).In(kCfg1).Label("FCMEN:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreIo).In(kCfg2).Label("MCLRE:"),
    Combo("ComBoxPWRTS", W2, 1, 2, kPwrts).In(kCfg2).Label("PWRTS:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2).Label("LPBOREN:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenSboren).In(kCfg2).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 9, 1, kBorv).In(kCfg2).Label("BORV:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcddis).In(kCfg2).Label("ZCD:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1wayLocked).In(kCfg2).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvren).In(kCfg2).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugBackground).In(kCfg2).Label("DEBUG:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdteSwdten).In(kCfg3).Label("WDTE:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCfg3).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, fiveword::kWdtccsSosc).In(kCfg3).Label("WDTCCS:"),
    Bbsize("ComBoxBBSZ", W4, kCfg4, kBbsize2K, FlashKIs<2>),
    Bbsize("ComBoxBBSZ", W4, kCfg4, kBbsize4K, FlashKIs<4>),
    Bbsize("ComBoxBBSZ", W4, kCfg4, kBbsize8K, FlashKIs<8>),
    Bbsize("ComBoxBBSZ", W4, kCfg4, kBbsize16K, k16KWords),
    Combo("ComBoxBBEN", W4, 3, 1, kBben).In(kCfg4).Label("BBEN:"),
    Combo("ComBoxSAFEN", W4, 4, 1, kSafen).In(kCfg4).Label("SAFEN:"),
    Combo("ComBoxWRTAP", W4, 7, 1, kWrtapp).In(kCfg4).Label("WRTAPP:"),
    Combo("ComBoxWRTB", W4, 8, 1, kWrtb).In(kCfg4).Label("WRTB:"),
    Combo("ComBoxWRTC", W4, 9, 1, kWrtc).In(kCfg4).Label("WRTC:"),
    Combo("ComBoxWRTD", W4, 10, 1, kWrtd).In(kCfg4).Label("WRTD:"),
    Combo("ComBoxWRTSAF", W4, 11, 1, kWrtsaf).In(kCfg4).Label("WRTSAF:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpMclr).In(kCfg4).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCpNvm).In(kCfg5).Label("CP:"),
};

}  // namespace

extern constexpr DialogTable Config16F184xx{
    .formClass = "TCfg16F184xForm",
    .unit = "Config16F184xx",
    .objectName = "Cfg16F184xForm",
    .caption = "Cfg16F184xForm",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kUnimplementedSet,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
