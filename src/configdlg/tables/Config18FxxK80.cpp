// TCfgFrm18FxxK80: the seven configuration words of the PIC18(L)F25K80 to 66K80 parts
// (family 0x81), edited as working copies loaded with the unimplemented bits cleared. The package
// group decides whether the 64-pin clock input multiplexers T3CKMX and T0CKMX can be set, and
// with it the implemented bits of CONFIG3, which travel to the unit with the chip parameters.
// Only the 64-pin parts have the multiplexers: elsewhere the package group is hidden, so the
// mask stays the part's own. The 64-pin parts have CAN on RE5/RE4 (the others on RC6/RC7) and
// MCLR on RG5 (the others on RE3).
#include <string>

#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr Item kT3ckmx[] = {
    {0, "0 = Timer3 gets its clock input from the RB5/T3CKI pin on 64-pin packages"},
    {1, "1 = Timer3 gets its clock input from the RG2/T3CKI pin on 64-pin packages"},
    {kNoValue, ""}};
constexpr Item kT0ckmx[] = {
    {0, "0 = Timer0 gets its clock input from the RG4/T0CKI pin on 64-pin packages"},
    {1, "1 = Timer0 gets its clock input from the RB5/T0CKI pin on 64-pin packages"},
    {kNoValue, ""}};
constexpr Item kCanmx64[] = {
    {0, "0 = ECAN TX and RX pins are located on RE5 and RE4, respectively"},
    {1, "1 = ECAN TX and RX pins are located on RB2 and RB3, respectively"}};
constexpr Item kCanmx[] = {{0, "0 = ECAN TX and RX pins are located on RC6 and RC7, respectively"},
                           {1, "1 = ECAN TX and RX pins are located on RB2 and RB3, respectively"}};
constexpr Item kMclreRg5[] = {{0, "0 = RG5 input pin enabled; MCLR disabled"},
                              {1, "1 = MCLR pin enabled; RG5 input pin disabled"}};
constexpr Item kBbsiz[] = {{0, "0 = 1K word Boot Block size"}, {1, "1 = 2K word Boot Block size"}};

constexpr int kLqfp64 = 3;
constexpr Item kPackages[] = {
    {0, "SOIC28/QFN28"}, {1, "PDIP40"}, {2, "LQFP44/QFN44"}, {kLqfp64, "LQFP64/QFN64"}};

enum : uint8_t {
    kCfg1L,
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
    {"GroupBox18FxK80CFG1L", "CONFIG1L"}, {"GroupBox18FxK80CFG1H", "CONFIG1H"},
    {"GroupBox18FxK80CFG2L", "CONFIG2L"}, {"GroupBox18FxK80CFG2H", "CONFIG2H"},
    {"GroupBox18FxK80CFG3H", "CONFIG3H"}, {"GroupBox18FxK80CFG4L", "CONFIG4L"},
    {"GroupBox18FxK80CFG5L", "CONFIG5L"}, {"GroupBox18FxK80CFG5H", "CONFIG5H"},
    {"GroupBox18FxK80CFG6L", "CONFIG6L"}, {"GroupBox18FxK80CFG6H", "CONFIG6H"},
    {"GroupBox18FxK80CFG7", "CONFIG7"},
};

bool Never(const State&) {
    return false;
}

// The pin-count digit stands two places before the K (PIC18F65K80, PIC18LF66K80).
bool Pin64(const State& s) {
    const size_t k = s.ChipName.find('K');
    return k != std::string::npos && k >= 2 && s.ChipName[k - 2] == '6';
}

constexpr Field kOwn[] = {
    Combo("ComBox18FxK80XINST", W1, 6, 1, kXinst).In(kCfg1L).Label("XINST:"),
    Combo("ComBox18FxK80SOSEL", W1, 3, 2, kSoscsel).In(kCfg1L).Label("SOSCSEL:"),
    Combo("ComBox18FxK80INTOS", W1, 2, 1, kIntoscsel).In(kCfg1L).Label("INTOSCSEL:"),
    Combo("ComBox18FxK80RETN", W1, 0, 1, kReten).In(kCfg1L).Label("RETEN:"),
    Combo("ComBox18FxK80IESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBox18FxK80FCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBox18FxK80PLL", W1, 12, 1, kPllcfg).In(kCfg1H).Label("PLLCFG:"),
    Combo("ComBox18FxK80FOSC", W1, 8, 4, kFoscK80).In(kCfg1H).Label("FOSC:"),
    Combo("ComBox18FxK80BORPWR", W2, 5, 2, kBorpwr).In(kCfg2L).Label("BORPWR:"),
    Combo("ComBox18FxK80BORV", W2, 3, 2, kBorvK80).In(kCfg2L).Label("BORV:"),
    Combo("ComBox18FxK80BOREN", W2, 1, 2, kBorenK80).In(kCfg2L).Label("BOREN:"),
    Combo("ComBox18FxK80PWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBox18FxK80WDPS", W2, 10, 5, kWdtps32).In(kCfg2H).Label("WDPS:"),
    Combo("ComBox18FxK80WDTEN", W2, 8, 2, kWdten2).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBox18FxK80MCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:").When(Not<Pin64>),
    Combo("ComBox18FxK80MCLR", W3, 15, 1, kMclreRg5).In(kCfg3H).Label("MCLRE:").When(Pin64),
    Combo("ComBox18FxK80MSK", W3, 11, 1, kMsspmsk).In(kCfg3H).Label("MSSPMSK:"),
    Combo("ComBox18FxK80T3CK", W3, 10, 1, kT3ckmx).In(kCfg3H).Label("T3CKMX:").Enable(Never),
    Combo("ComBox18FxK80T0CK", W3, 9, 1, kT0ckmx).In(kCfg3H).Label("T0CKMX:").Enable(Never),
    Combo("ComBox18FxK80CAN", W3, 8, 1, kCanmx).In(kCfg3H).Label("CANMX:").When(Not<Pin64>),
    Combo("ComBox18FxK80CAN", W3, 8, 1, kCanmx64).In(kCfg3H).Label("CANMX:").When(Pin64),
    Radio("RadioGrpPack", kPackages).In(kCfg3H).Label("Package").Show(Pin64),
    Combo("ComBox18FxK80BKBUG", W4, 7, 1, kDebugNew).In(kCfg4L).Label("BKBUG:"),
    Combo("ComBox18FxK80BBSIZ", W4, 4, 1, kBbsiz).In(kCfg4L).Label("BBSIZ:"),
    Combo("ComBox18FxK80STVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};

constexpr std::string_view kCpNames[] = {"ComBox18FxK80CP0", "ComBox18FxK80CP1", "ComBox18FxK80CP2",
                                         "ComBox18FxK80CP3"};
constexpr std::string_view kWrtNames[] = {"ComBox18FxK80WRT0", "ComBox18FxK80WRT1",
                                          "ComBox18FxK80WRT2", "ComBox18FxK80WRT3"};
constexpr std::string_view kEbtrNames[] = {"ComBox18FxK80EBTR0", "ComBox18FxK80EBTR1",
                                           "ComBox18FxK80EBTR2", "ComBox18FxK80EBTR3"};
constexpr ProtectionNames kNames{kCpNames,
                                 kWrtNames,
                                 kEbtrNames,
                                 "ComBox18FxK80CPB",
                                 "ComBox18FxK80CPD",
                                 "ComBox18FxK80WRTC",
                                 "ComBox18FxK80WRTB",
                                 "ComBox18FxK80WRTD",
                                 "ComBox18FxK80EBTRB"};
constexpr auto kFields =
    Rows(kOwn, ProtectionRows<4>(kNames, {kCfg5L, kCfg5H, kCfg6L, kCfg6H, kCfg7}));

constexpr Display kDisplays[] = {
    {"GroupBox18FxK80CFG1L", " CONFIG1L = 0x%0.2x ", {W1, 0, 0xFF}},
    {"GroupBox18FxK80CFG1H", " CONFIG1H = 0x%0.2x ", {W1, 8, 0xFF}},
    {"GroupBox18FxK80CFG2L", " CONFIG2L = 0x%0.2x ", {W2, 0, 0xFF}},
    {"GroupBox18FxK80CFG2H", " CONFIG2H = 0x%0.2x ", {W2, 8, 0xFF}},
    {"GroupBox18FxK80CFG3H", " CONFIG3H = 0x%0.2x ", {W3, 8, 0xFF}},
    {"GroupBox18FxK80CFG4L", " CONFIG4L = 0x%0.2x ", {W4, 0, 0xFF}},
    {"GroupBox18FxK80CFG5L", " CONFIG5L = 0x%0.2x ", {W5, 0, 0xFF}},
    {"GroupBox18FxK80CFG5H", " CONFIG5H = 0x%0.2x ", {W5, 8, 0xFF}},
    {"GroupBox18FxK80CFG6L", " CONFIG6L = 0x%0.2x ", {W6, 0, 0xFF}},
    {"GroupBox18FxK80CFG6H", " CONFIG6H = 0x%0.2x ", {W6, 8, 0xFF}},
    {"GroupBox18FxK80CFG7", " CONFIG7H/L = 0x%0.2x/0x%0.2x ", {W7, 8, 0xFF}, {W7, 0, 0xFF}},
};

// The group opens on its first package; the multiplexers stay as loaded until a package is
// picked.
void ShowPackage(ConfigModel& m) {
    m.ShowItem("RadioGrpPack", 0);
}

// A 64-pin package makes both multiplexers selectable and sets them; any other package clears
// them and locks them. The other CONFIG3 fields keep the operator's choices.
void PackagePicked(ConfigModel& m, std::string_view control) {
    if (control != "RadioGrpPack") return;
    const bool wide = m.Control("RadioGrpPack").itemIndex == kLqfp64;
    for (const char* mux : {"ComBox18FxK80T3CK", "ComBox18FxK80T0CK"}) {
        m.SetFieldValue(mux, wide ? 1 : 0);
        m.SetEnabled(mux, wide);
    }
}

// The package picked decides the implemented bits of CONFIG3; nothing changes when none was.
void StorePackageMask(ConfigModel& m, State& s) {
    if (!m.Control("RadioGrpPack").touched) return;
    const bool wide = m.Control("RadioGrpPack").itemIndex == kLqfp64;
    CfgMaskWrite(s, CfgWord(2), wide ? 0x8F00 : 0x8900);
}

constexpr Hooks kHooks{
    .afterLoad = ShowPackage, .afterChange = PackagePicked, .afterStore = StorePackageMask};

}  // namespace

extern constexpr DialogTable Config18FxxK80{
    .formClass = "TCfgFrm18FxxK80",
    .unit = "Config18FxxK80",
    .objectName = "CfgFrm18FxxK80",
    .caption = "Configure Word for PIC18FxxK80",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kSevenMaskedWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtn1",
    .cancelName = "BitBtn2",
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
