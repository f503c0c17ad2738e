// TP16F15xConfigForm: the two configuration words of the PIC16(L)F151x/152x, PIC16LF1554/1559
// and PIC16(L)F145x parts (family 0x20). The words are loaded as they are (the PIC16LF155x with
// their unimplemented bits set) and stored as edited; showing the dialog writes nothing.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2 };

constexpr auto k145x = AnyOf<NamePrefix<"PIC16F14">, NamePrefix<"PIC16LF14">>;
constexpr auto kLF155x = NamePrefix<"PIC16LF155">;
constexpr auto k151x = AllOf<TypeBelow<64>, Not<k145x>>;
// The LF parts have no voltage regulator, so no VCAPEN.
constexpr auto kVcap = AllOf<k151x, Not<NamePrefix<"PIC16LF">>>;
// The PIC16(L)F145x have the three-bit oscillator field, the PIC16LF155x the two-bit one.
constexpr auto kOsc3Bits = AnyOf<TypeBelow<64>, k145x>;

constexpr Item kVcapen[] = {{0, "0 = VCAP pin function enabled"},
                            {1, "1 = VCAP pin function disabled"}};
constexpr Item kCpudiv[] = {{0, "00 = No CPU system clock divide."},
                            {1, "01 = CPU system clock divided by 2"},
                            {2, "10 = CPU system clock divided by 3"},
                            {3, "11 = CPU system clock divided by 6"}};
constexpr Item kUsblsclk[] = {
    {0, "0 = System clock expects 24 MHz, FS/LS USB CLKENs divide-by is set to 4"},
    {1, "1 = System clock expects 48 MHz, FS/LS USB CLKENs divide-by is set to 8"}};
constexpr Item kPllmult[] = {{0, "0 = 4x Output Frequency Selected"},
                             {1, "1 = 3x Output Frequency Selected"}};
constexpr Item kPllen145x[] = {{0, "0 = PLL Disabled"}, {1, "1 = PLL Enabled"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1").LoadIf(kLF155x, K(0xFFFF), K(0x3804)),
    WordAt(CfgWord(1), "Configuration Word 2").LoadIf(kLF155x, K(0xFFFF), K(0x01FC)),
};

enum : uint8_t { kCw1, kCw2 };
constexpr Group kGroups[] = {{"", "Configuration Word 1"}, {"", "Configuration Word 2"}};

constexpr Field kFields[] = {
    Combo("ComBoxF151xOSC", W1, 0, 3, kFosc3).In(kCw1).Label("FOSC:", "LabelOSC").When(kOsc3Bits),
    Combo("ComBox55xOSC", W1, 0, 2, kFosc2)
        .In(kCw1)
        .Label("FOSC:", "LabelOSC")
        .When(Not<kOsc3Bits>),
    Combo("ComBoxF151xWDT", W1, 3, 2, kWdte).In(kCw1).Label("WDTE:"),
    Combo("ComBoxF151xPWR", W1, 5, 1, kPwrte).In(kCw1).Label("PWRTE:"),
    Combo("ComBoxF151xMCLR", W1, 6, 1, kMclre).In(kCw1).Label("MCLRE:"),
    Combo("ComBoxF151xCP", W1, 7, 1, kCp).In(kCw1).Label("CP:"),
    Combo("ComBoxF151xBOR", W1, 9, 2, kBoren).In(kCw1).Label("BOREN:"),
    Combo("ComBoxF151xCOE", W1, 11, 1, kClkouten).In(kCw1).Label("CLKOUTEN:"),
    Combo("ComF151xBoxIESO", W1, 12, 1, kIeso)
        .In(kCw1)
        .Label("IESO:", "LabelF150xIESO")
        .Show(kOsc3Bits),
    Combo("ComBoxF151xFCMEN", W1, 13, 1, kFcmen)
        .In(kCw1)
        .Label("FCMEN:", "LabelF150xFCMEN")
        .Show(kOsc3Bits),
    Combo("ComBox151xWRT", W2, 0, 2, kWrt).In(kCw2).Label("WRT:"),
    // Bits 4-5 of word 2 are VCAPEN or, on the PIC16(L)F145x, CPUDIV; their label follows.
    Combo("ComBox151xVCAPEN", W2, 4, 1, kVcapen)
        .In(kCw2)
        .Label("Voltage Regulator Capacitor Enable:  ", "LabelCFx")
        .When(Not<k145x>)
        .Show(kVcap),
    Combo("ComBoxCPUDIV", W2, 4, 2, kCpudiv)
        .In(kCw2)
        .Label("CPU System Clock Selection bits:  ", "LabelCFx")
        .When(k145x),
    Combo("ComBoxUSBLSCLK", W2, 6, 1, kUsblsclk)
        .In(kCw2)
        .Label("USBLSCLK:", "LabelUSB")
        .Show(k145x),
    Combo("ComBoxPLLMULT", W2, 7, 1, kPllmult).In(kCw2).Label("PLLMULT:", "LabelPLLM").Show(k145x),
    Combo("ComBoxPLLEN", W2, 8, 1, kPllen145x).In(kCw2).Label("PLLEN:", "LabelPLLE").Show(k145x),
    Combo("ComBoxSTVREN", W2, 9, 1, kStvren).In(kCw2).Label("STVREN:"),
    Combo("ComBox151xBORV", W2, 10, 1, kBorv).In(kCw2).Label("BORV:"),
    Combo("ComBox151xLPBOR", W2, 11, 1, kLpbor).In(kCw2).Label("LPBOR:"),
    Combo("ComBoxF151xDBE", W2, 12, 1, kDebug).In(kCw2).Label("DEBUG:"),
    Combo("ComBoxF151xLVP", W2, 13, 1, kLvp).In(kCw2).Label("LVP:"),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {W1}, {}, {}, "Configuration Word 1:  ", "LabelCfg1"},
    {"EditCurCfg2", "0x%0.4x", {W2}, {}, {}, "Configuration Word 2:  ", "LabelCfg2"},
};

}  // namespace

extern constexpr DialogTable Config16F151xx{
    .formClass = "TP16F15xConfigForm",
    .unit = "Config16F151xx",
    .objectName = "P16F15xConfigForm",
    .caption = "P16F151x/2x Configure Word Dialog",
    .captionFmt = "%s Configure Word Dialog",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
