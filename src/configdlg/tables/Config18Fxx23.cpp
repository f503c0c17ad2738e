// TCfgFrm18Fxx23: the seven configuration words of the PIC18F6520/8720, 6525/8621 and
// 2423/4523 parts (family 130), rebuilt on OK from the selections: every bit that no field
// covers is written 0.
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

enum : uint8_t { kCfg1H, kCfg2L, kCfg2H, kCfg3H, kCfg4L, kCfg5, kCfg6, kCfg7 };

constexpr Group kGroups[] = {
    {"GroupBoxCFG1H", "CONFIG1H"},
    {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"},
    {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"},
    kGroup5LH,
    kGroup6LH,
    kGroup7LH,
};

constexpr Field kOwn[] = {
    Combo("ComBoxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBoxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxFOSC", W1, 8, 4, kFoscRa6).In(kCfg1H).Label("FOSCx:"),
    Combo("ComBoxBORV", W2, 3, 2, kBorvMaxMin).In(kCfg2L).Label("BORV:"),
    Combo("ComBoxBOREN", W2, 1, 2, kBoren).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxWDTPS", W2, 9, 4, kWdtps16).In(kCfg2H).Label("WDTPSx:"),
    Combo("ComBoxWDTEN", W2, 8, 1, kWdten).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxMCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:"),
    Combo("ComBoxLPT1OSC", W3, 10, 1, kLpt1osc).In(kCfg3H).Label("LPT1OSC:"),
    Combo("ComBoxPBADEN", W3, 9, 1, kPbaden).In(kCfg3H).Label("PBADEN:"),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:"),
    Combo("ComBoxDBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxXINST", W4, 6, 1, kXinst).In(kCfg4L).Label("XINST:"),
    Combo("ComBoxLVP", W4, 2, 1, kLvp).In(kCfg4L).Label("LVP:"),
    Combo("ComBoxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};
constexpr auto kFields =
    Rows(kOwn, ProtectionRows<4>(kRebuildNames, {kCfg5, kCfg5, kCfg6, kCfg6, kCfg7}));

}  // namespace

extern constexpr DialogTable Config18Fxx23{
    .formClass = "TCfgFrm18Fxx23",
    .unit = "Config18Fxx23",
    .objectName = "CfgFrm18Fxx23",
    .caption = "Configuration Word",
    .captionFmt = "Configuration for %s",
    .words = kSevenRebuiltWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
