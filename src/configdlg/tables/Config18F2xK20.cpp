// TCfgFrm18F2xK20: the seven configuration words of the PIC18F23K20 to 46K20 parts (family
// 137), edited as working copies loaded with the unimplemented bits cleared. Blocks 2 and 3 can
// be changed only on the parts of 16K words or more.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr std::span<const Item> kFosc{kFoscRa6, 14};
constexpr Item kBorv[] = {{0, "00 = VBOR set to 3.0 V nominal"},
                          {1, "01 = VBOR set to 2.7 V nominal"},
                          {2, "10 = VBOR set to 2.2 V nominal"},
                          {3, "11 = VBOR set to 1.8 V nominal"}};
constexpr Item kCcp2mx3[] = {{0, "0 = CCP2 input/output is multiplexed with RB3"},
                             {1, "1 = CCP2 input/output is multiplexed with RC1"},
                             {kNoValue, ""}};

enum : uint8_t {
    kCfg1H,
    kCfg2L,
    kCfg2H,
    kCfg3H,
    kCfg4L,
    kCfg5L,
    kCfg5H,
    kCfg6L,
    kCfg6H,
    kCfg7,
};

constexpr Group kGroups[] = {
    {"GroupBoxF2xK20CFG1H", "CONFIG1H"}, {"GroupBoxF2xK20CFG2L", "CONFIG2L"},
    {"GroupBoxF2xK20CFG2H", "CONFIG2H"}, {"GroupBoxF2xK20CFG3H", "CONFIG3H"},
    {"GroupBoxF2xK20CFG4L", "CONFIG4L"}, {"GroupBoxF2xK20CFG5L", "CONFIG5L"},
    {"GroupBoxF2xK20CFG5H", "CONFIG5H"}, {"GroupBoxF2xK20CFG6L", "CONFIG6L"},
    {"GroupBoxF2xK20CFG6H", "CONFIG6H"}, {"GroupBoxF2xK20CFG7", "CONFIG7"},
};

constexpr Field kOwn[] = {
    Combo("ComBoxF2xK20IESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBoxF2xK20FCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxF2xK20FOSC", W1, 8, 4, kFosc).In(kCfg1H).Label("FOSC:"),
    Combo("ComBoxF2xK20BORV", W2, 3, 2, kBorv).In(kCfg2L).Label("BORV:"),
    Combo("ComBoxF2xK20BOREN", W2, 1, 2, kBoren).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxF2xK20PWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxF2xK20WDPS", W2, 9, 4, kWdtps16).In(kCfg2H).Label("WDTPS:"),
    Combo("ComBoxF2xK20WDTEN", W2, 8, 1, kWdtenSw).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxF2xK20MCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:"),
    Combo("ComBoxF2xK20HFOFST", W3, 11, 1, kHfofst).In(kCfg3H).Label("HFOFST:"),
    Combo("ComBoxF2xK20LPT1OSC", W3, 10, 1, kLpt1osc).In(kCfg3H).Label("LPT1OSC:"),
    Combo("ComBoxF2xK20PBADEN", W3, 9, 1, kPbaden).In(kCfg3H).Label("PBADEN:"),
    Combo("ComBoxF2xK20CCP2MX", W3, 8, 1, kCcp2mx3).In(kCfg3H).Label("CCP2MX:"),
    Combo("ComBoxF2xK20DEBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxF2xK20XINST", W4, 6, 1, kXinst).In(kCfg4L).Label("XINST:"),
    Combo("ComBoxF2xK20LVP", W4, 2, 1, kLvp).In(kCfg4L).Label("LVP:"),
    Combo("ComBoxF2xK20STVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};

constexpr std::string_view kCpNames[] = {"ComBoxF2xK20CP0", "ComBoxF2xK20CP1", "ComBoxF2xK20CP2",
                                         "ComBoxF2xK20CP3"};
constexpr std::string_view kWrtNames[] = {"ComBoxF2xK20WRT0", "ComBoxF2xK20WRT1",
                                          "ComBoxF2xK20WRT2", "ComBoxF2xK20WRT3"};
constexpr std::string_view kEbtrNames[] = {"ComBoxF2xK20EBTR0", "ComBoxF2xK20EBTR1",
                                           "ComBoxF2xK20EBTR2", "ComBoxF2xK20EBTR3"};
constexpr ProtectionNames kNames{kCpNames,           kWrtNames,          kEbtrNames,
                                 "ComBoxF2xK20CPB",  "ComBoxF2xK20CPD",  "ComBoxF2xK20WRTC",
                                 "ComBoxF2xK20WRTB", "ComBoxF2xK20WRTD", "ComBoxF2xK20EBTRB"};
constexpr auto kFields = Rows(kOwn, ProtectionRows<4>(kNames, {kCfg5L, kCfg5H, kCfg6L, kCfg6H,
                                                               kCfg7, nullptr, FlashKAtLeast<16>}));

constexpr Display kDisplays[] = {
    {"GroupBoxF2xK20CFG1H", " CONFIG1H = 0x%0.4x ", {W1}},
    {"GroupBoxF2xK20CFG2L", " CONFIG2L = 0x%0.2x ", {W2, 0, 0xFF}},
    {"GroupBoxF2xK20CFG2H", " CONFIG2H = 0x%0.2x ", {W2, 8, 0xFF}},
    {"GroupBoxF2xK20CFG3H", " CONFIG3H = 0x%0.4x ", {W3}},
    {"GroupBoxF2xK20CFG4L", " CONFIG4L = 0x%0.4x ", {W4}},
    {"GroupBoxF2xK20CFG5L", " CONFIG5L = 0x%0.2x ", {W5, 0, 0xFF}},
    {"GroupBoxF2xK20CFG5H", " CONFIG5H = 0x%0.2x ", {W5, 8, 0xFF}},
    {"GroupBoxF2xK20CFG6L", " CONFIG6L = 0x%0.2x ", {W6, 0, 0xFF}},
    {"GroupBoxF2xK20CFG6H", " CONFIG6H = 0x%0.2x ", {W6, 8, 0xFF}},
    {"GroupBoxF2xK20CFG7", " CONFIG7H/L = 0x%0.2x/0x%0.2x ", {W7, 8, 0xFF}, {W7, 0, 0xFF}},
};

}  // namespace

extern constexpr DialogTable Config18F2xK20{
    .formClass = "TCfgFrm18F2xK20",
    .unit = "Config18F2xK20",
    .objectName = "CfgFrm18F2xK20",
    .caption = "Configure Word for PIC18F2xK20",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kSevenMaskedWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
