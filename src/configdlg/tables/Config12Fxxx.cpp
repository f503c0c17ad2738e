// TP12FxConfigForm: the baseline PIC12F5xx/PIC16F52x parts, the PIC12F629/675 group and the
// PIC12/16(L)F15xx parts of family 0x1A, one tab per layout; the words are stored as edited.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2 };

// The 12-bit tab serves two bit layouts: FOSC in two bits (PIC12F508/509/510/519, MCV08A) or in
// three (PIC16F527, and the PIC16F526, whose word has the same places without BOREN and DRTEN).
constexpr auto kBaseline = AnyOf<LayoutIs<3>, LayoutIs<5>>;
constexpr auto kWide = AnyOf<LayoutIs<5>, AllOf<LayoutIs<3>, NameIs<"PIC16F526">>>;
constexpr auto kNarrow = AllOf<LayoutIs<3>, Not<NameIs<"PIC16F526">>>;
constexpr auto k62x = LayoutIs<4>;
constexpr auto k150x = LayoutIs<2>;

// Family 0x1A groups by ChipType: below 16 the PIC12(L)F1501, PIC16(L)F1503/1507, then these.
constexpr auto k1508 = TypeIn<16, 30>;  // PIC16(L)F1508/1509
constexpr auto k157x = TypeIn<31, 47>;  // PIC12(L)F1571/1572
constexpr auto kOsc2Bits = Not<k1508>;

// 12-bit tab
constexpr Item kFoscBase2[] = {{0, "00 = LP oscillator"},
                               {1, "01 = XT oscillator"},
                               {2, "10 = INTRC internal RC oscillator"},
                               {3, "11 = EXTRC external RC oscillator"}};
constexpr Item kFoscBase3[] = {{0, "000 = LP oscillator"},
                               {1, "001 = XT oscillator"},
                               {2, "010 = HS oscillator"},
                               {3, "011 = EC oscillator with I/O function on OSC2/CLKOUT"},
                               {4, "100 = INTRC with I/O function on OSC2/CLKOUT"},
                               {5, "101 = INTRC with CLKOUT function on OSC2/CLKOUT"},
                               {6, "110 = EXTRC with I/O function on OSC2/CLKOUT"},
                               {7, "111 = EXTRC with CLKOUT function on OSC2/CLKOUT"}};
constexpr Item kCpdf[] = {{0, "0 = Code protection of the flash data memory on"},
                          {1, "1 = Code protection of the flash data memory off"}};
constexpr Item kDrten[] = {{0, "0 = DRT disabled"}, {1, "1 = DRT enabled (18 ms)"}};

// PIC12F629/675, PIC16F630/676
constexpr Item kFosc629[] = {
    {0, "000 = LP oscillator: Low power crystal on OSC2/CLKOUT and OSC1/CLKIN"},
    {1, "001 = XT oscillator: Crystal/resonator on OSC2/CLKOUT and OSC1/CLKIN"},
    {2, "010 = HS oscillator: High speed crystal/resonator on OSC2/CLKOUT and OSC1/CLKIN"},
    {3, "011 = EC: I/O function on OSC2/CLKOUT pin, CLKIN on OSC1/CLKIN"},
    {4, "100 = INTOSC oscillator: I/O function on OSC2/CLKOUT pin, I/O function on OSC1/CLKIN"},
    {5, "101 = INTOSC oscillator: CLKOUT function on OSC2/CLKOUT pin, I/O function on OSC1/CLKIN"},
    {6, "110 = RC oscillator: I/O function on OSC2/CLKOUT pin, RC on OSC1/CLKIN"},
    {7, "111 = RC oscillator: CLKOUT function on OSC2/CLKOUT pin, RC on OSC1/CLKIN"}};
constexpr Item kMclr629[] = {
    {0, "0 = MCLR pin function is digital I/O, MCLR internally tied to VDD"},
    {1, "1 = MCLR pin function is MCLR"}};
constexpr Item kBoden[] = {{0, "0 = BOD disabled"}, {1, "1 = BOD enabled"}};
constexpr Item kCp629[] = {{0, "0 = Program Memory code protection is enabled"},
                           {1, "1 = Program Memory code protection is disabled"}};
constexpr Item kBg[] = {{0, "00 = Lowest bandgap voltage"},
                        {1, "01 = Second lowest bandgap voltage"},
                        {2, "10 = Second highest bandgap voltage"},
                        {3, "11 = Highest bandgap voltage"}};

// Family 0x1A
constexpr Item kBoren[] = {{0, "00 = BOR Disabled"},
                           {1, "01 = BOR controlled by the SBOREN bit in the BORCON register"},
                           {2, "10 = BOR Enabled during operation and disabled in sleep"},
                           {3, "11 = BOR Enabled"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1"),
    WordAt(CfgWord(1), "Configuration Word 2"),
};

constexpr Tab kTabs[] = {
    {"TabSheet12F510", "PIC12F510", kBaseline},
    {"TabSheet12F62x", "PIC12F629/630/675/676", k62x},
    {"TabSheetF150x", "PIC12F150x", k150x},
};
enum : uint8_t { kOn510, kOn62x, kCw1, kCw2 };
constexpr Group kGroups[] = {
    {"", "", 0},
    {"", "", 1},
    {"", "Configuration Word 1", 2},
    {"", "Configuration Word 2", 2},
};

constexpr Field kFields[] = {
    // 12-bit tab: the two oscillator rows share one place.
    Combo("ComBox12F51OS", W1, 0, 2, kFoscBase2)
        .In(kOn510)
        .Label("FOSC:", "LabelFOSC")
        .When(kNarrow),
    Combo("ComBoxFOSC527x", W1, 0, 3, kFoscBase3)
        .In(kOn510)
        .Label("FOSC:", "LabelFOSC")
        .When(kWide),
    Combo("ComBox12F51WDT", W1, 2, 1, kWdteOnOff).In(kOn510).Label("WDTE:").When(kNarrow),
    Combo("ComBox12F51WDT", W1, 3, 1, kWdteOnOff).In(kOn510).Label("WDTE:").When(kWide),
    Combo("ComBox12F51CP", W1, 3, 1, kCpOnOff).In(kOn510).Label("CP:").When(kNarrow),
    Combo("ComBox12F51CP", W1, 4, 1, kCpOnOff).In(kOn510).Label("CP:").When(kWide),
    Combo("ComBox12F51MCLR", W1, 4, 1, kMclrDigital).In(kOn510).Label("MCLRE:").When(kNarrow),
    Combo("ComBox12F51MCLR", W1, 5, 1, kMclrDigital).In(kOn510).Label("MCLRE:").When(kWide),
    // The PIC12F508/509 have no IOSCFS bit.
    Combo("ComBox12F51xIOF", W1, 5, 1, kIoscfs)
        .In(kOn510)
        .Label("IOSCFS:", "LabelIOSCFS")
        .When(kNarrow)
        .Show(Not<AnyOf<NameIs<"PIC12F508">, NameIs<"PIC12F509">>>),
    Combo("ComBox12F51xIOF", W1, 6, 1, kIoscfs)
        .In(kOn510)
        .Label("IOSCFS:", "LabelIOSCFS")
        .When(kWide),
    Combo("ComBox12F519CPDF", W1, 6, 1, kCpdf)
        .In(kOn510)
        .Label("CPDF:", "LabelCPDF")
        .When(kNarrow)
        .Show(NameIs<"PIC12F519">),
    Combo("ComBox12F519CPDF", W1, 7, 1, kCpdf).In(kOn510).Label("CPDF:", "LabelCPDF").When(kWide),
    Combo("ComBoxBOREN", W1, 8, 1, kBorenOnOff)
        .In(kOn510)
        .Label("BOREN:", "LabelBOREN")
        .When(LayoutIs<5>),
    Combo("ComBoxDRTEN", W1, 9, 1, kDrten)
        .In(kOn510)
        .Label("DRTEN:", "LabelDRTEN")
        .When(LayoutIs<5>),

    Combo("ComBox629xFOSC", W1, 0, 3, kFosc629).In(kOn62x).Label("FOSC:").When(k62x),
    Combo("ComBox629xWDTE", W1, 3, 1, kWdteOnOff).In(kOn62x).Label("WDTE:").When(k62x),
    Combo("Comox629xPWRT", W1, 4, 1, kPwrte).In(kOn62x).Label("PWRTE:").When(k62x),
    Combo("ComBox629xMCLR", W1, 5, 1, kMclr629).In(kOn62x).Label("MCLRE:").When(k62x),
    Combo("ComBox629xBORE", W1, 6, 1, kBoden).In(kOn62x).Label("BODEN:").When(k62x),
    Combo("ComBox629xCP", W1, 7, 1, kCp629).In(kOn62x).Label("CP:").When(k62x),
    Combo("ComBox629xCPD", W1, 8, 1, kCpd).In(kOn62x).Label("CPD:").When(k62x),
    Combo("ComBox629xBG", W1, 12, 2, kBg).In(kOn62x).Label("BG1:BG0:").When(k62x),

    Combo("ComBoxF150xOSC", W1, 0, 2, kFosc2)
        .In(kCw1)
        .Label("FOSC:", "LabelF150xOSC")
        .When(AllOf<k150x, kOsc2Bits>),
    Combo("ComBoxF1508xOSC", W1, 0, 3, kFosc3)
        .In(kCw1)
        .Label("FOSC:", "LabelF150xOSC")
        .When(AllOf<k150x, k1508>),
    Combo("ComBoxF150xWDT", W1, 3, 2, kWdte).In(kCw1).Label("WDTE:").When(k150x),
    Combo("ComBoxF150xPWR", W1, 5, 1, kPwrte).In(kCw1).Label("PWRTE:").When(k150x),
    Combo("ComBoxF150xMCLR", W1, 6, 1, kMclre).In(kCw1).Label("MCLRE:").When(k150x),
    Combo("ComBoxF150xCP", W1, 7, 1, kCp).In(kCw1).Label("CP:").When(k150x),
    Combo("ComBoxF150xBOR", W1, 9, 2, kBoren).In(kCw1).Label("BOREN:").When(k150x),
    Combo("ComBoxF150xCOE", W1, 11, 1, kClkouten).In(kCw1).Label("CLKOUTEN:").When(k150x),
    Combo("ComF150xBoxIESO", W1, 12, 1, kIeso)
        .In(kCw1)
        .Label("IESO:", "LabelF150xIESO")
        .When(k150x)
        .Show(k1508),
    Combo("ComBoxF150xFCMEN", W1, 13, 1, kFcmen)
        .In(kCw1)
        .Label("FCMEN:", "LabelF150xFCMEN")
        .When(k150x)
        .Show(k1508),
    Combo("ComBox150xWRT", W2, 0, 2, kWrt).In(kCw2).Label("WRT:").When(k150x),
    Combo("ComBoxPLLEN", W2, 8, 1, kPllen)
        .In(kCw2)
        .Label("PLLEN:", "LabelPllEn")
        .When(k150x)
        .Show(k157x),
    Combo("ComBoxF150xSTVREN", W2, 9, 1, kStvren).In(kCw2).Label("STVREN:").When(k150x),
    Combo("ComboBox150xBORV", W2, 10, 1, kBorv).In(kCw2).Label("BORV:").When(k150x),
    Combo("ComBox150xLPBOR", W2, 11, 1, kLpbor).In(kCw2).Label("LPBOR:").When(k150x),
    Combo("ComBoxF150xDBE", W2, 12, 1, kDebug)
        .In(kCw2)
        .Label("DEBUG:", "LabelF150xDB")
        .When(k150x)
        .Show(AnyOf<k1508, k157x, TypeAtLeast<49>>),
    Combo("ComBoxF150xLVP", W2, 13, 1, kLvp).In(kCw2).Label("LVP:").When(k150x),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {W1}, {}, {}, "Configuration Word 1:  ", "LabelCfg1"},
    {"EditCurCfg2", "0x%0.4x", {W2}, {}, {}, "Configuration Word 2:  ", "LabelCfg2", k150x},
};

constexpr Hooks kHooks{.afterLoad = CaptionShownTabsWithChipName};

}  // namespace

extern constexpr DialogTable Config12Fxxx{
    .formClass = "TP12FxConfigForm",
    .unit = "Config12Fxxx",
    .objectName = "P12FxConfigForm",
    .caption = "Configuration Word",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
