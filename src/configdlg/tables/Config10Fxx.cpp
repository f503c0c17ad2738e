// TConfig10FxxForm: the one configuration word of the PIC10F20x and PIC10(L)F32x parts (family
// 16), one tab per group; OK sets the family's always-one bits.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

constexpr auto k20x = TypeBelow<16>;
constexpr auto k32x = TypeAtLeast<16>;

// PIC10F20x
constexpr Item kIoscfs[] = {{0, "0 = 4MHz"}, {1, "1 = 8MHz"}};
constexpr Item kMcpu[] = {{0, "0 = MCPU enabled"}, {1, "1 = MCPU disabled"}};
constexpr Item kWdte20x[] = {{0, "0 = WDT Disabled"}, {1, "1 = WDT Enabled"}};
constexpr Item kCp20x[] = {{0, "0 = Code protection On"}, {1, "1 = Code protection Off"}};

// PIC10(L)F32x
constexpr Item kFosc[] = {{0, "0 = INTOSC oscillator: CLKIN function disabled"},
                          {1, "1 = EC: CLKIN function enabled"}};
constexpr Item kLpbor32x[] = {{0, "0 = Low-Power BOR is disabled"},
                              {1, "1 = Low-Power BOR is enabled"}};
constexpr Item kWrt320[] = {
    {0, "00 = 000h to 0FFh write protected, no addresses may be modified by PMCON control"},
    {1, "01 = 000h to 07Fh write protected, 080h to 0FFh may be modified by PMCON control"},
    {2, "10 = 000h to 03Fh write protected, 040h to 0FFh may be modified by PMCON control"},
    {3, "11 = Write protection off"}};
constexpr Item kWrt322[] = {
    {0, "00 = 000h to 1FFh write protected, no addresses may be modified by PMCON control"},
    {1, "01 = 000h to 0FFh write protected, 100h to 1FFh may be modified by PMCON control"},
    {2, "10 = 000h to 07Fh write protected, 080h to 1FFh may be modified by PMCON control"},
    {3, "11 = Write protection off"}};

// OK sets the bits the part does not implement.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word").Store(K(0xFFFF), MaskOf()),
};

constexpr Tab kTabs[] = {
    {"TabSheet10F20x", "PIC10F20x", k20x},
    {"TabSheet10F32x", "PIC10F32x", k32x},
};
enum : uint8_t { kOn20x, kOn32x };
constexpr Group kGroups[] = {{"", "", 0}, {"", "", 1}};

constexpr Field kFields[] = {
    Combo("ComBox120F20xOTSC", 0, 0, 1, kIoscfs)
        .In(kOn20x)
        .Label("IOSCFS:", "LabelFSCS")
        .When(k20x)
        .Show(TypeAtLeast<4>),
    Combo("ComBox120F20xMCPU", 0, 1, 1, kMcpu)
        .In(kOn20x)
        .Label("MCPU:", "LabelMCPU")
        .When(k20x)
        .Show(TypeAtLeast<4>),
    Combo("ComBox10F20xWDTE", 0, 2, 1, kWdte20x).In(kOn20x).Label("WDTE:").When(k20x),
    Combo("ComBox120F20xCP", 0, 3, 1, kCp20x).In(kOn20x).Label("CP:").When(k20x),
    Combo("ComBox10F20xMCLR", 0, 4, 1, kMclrDigital).In(kOn20x).Label("MCLRE:").When(k20x),

    Combo("ComBox10F3xFOSC", 0, 0, 1, kFosc).In(kOn32x).Label("FOSC:").When(k32x),
    Combo("ComBox10F3xBORE", 0, 1, 2, kBoren).In(kOn32x).Label("BOREN:").When(k32x),
    Combo("ComBox10F3xWDTE", 0, 3, 2, kWdte).In(kOn32x).Label("WDTE:").When(k32x),
    Combo("ComBox10F3xPWRT", 0, 5, 1, kPwrte).In(kOn32x).Label("PWRTE:").When(k32x),
    Combo("ComBox10F3xMCLR", 0, 6, 1, kMclreTied).In(kOn32x).Label("MCLRE:").When(k32x),
    Combo("ComBox10F3xCP", 0, 7, 1, kCp).In(kOn32x).Label("CP:").When(k32x),
    Combo("ComBox10F3xLVP", 0, 8, 1, kLvp).In(kOn32x).Label("LVP:").When(k32x),
    Combo("ComBox10F3xLPBOR", 0, 9, 1, kLpbor32x).In(kOn32x).Label("LPBOR:").When(k32x),
    Combo("ComBox10F3xBORV", 0, 10, 1, kBorv).In(kOn32x).Label("BORV:").When(k32x),
    // Write protection is the operator's to choose, as every protection setting is.
    Combo("ComBox10F3xWRT", 0, 11, 2, kWrt320).In(kOn32x).Label("WRT:").When(TypeIn<16, 17>),
    Combo("ComBox10F3xWRT", 0, 11, 2, kWrt322).In(kOn32x).Label("WRT:").When(TypeAtLeast<18>),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {0}, {}, {}, "Configuration Word 1:  ", "LabelCfg1"},
};

constexpr Hooks kHooks{.afterLoad = CaptionShownTabsWithChipName};

}  // namespace

extern constexpr DialogTable Config10Fxx{
    .formClass = "TConfig10FxxForm",
    .unit = "Config10Fxx",
    .objectName = "Config10FxxForm",
    .caption = "Configuration Word",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
