// TConfigForm16F171x: the two configuration words of the PIC16(L)F170x/171x and
// PIC16(L)F178x parts (family 0x3A), each shown in its group box; OK also sets the word count to 2
// and clears the third word. Words 1 and 2 are stored as edited, so a hidden control's bits keep
// what was loaded.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2, W3 };

// PIC16(L)F170x/171x below ChipType 32, PIC16(L)F178x from 32.
constexpr auto k171x = TypeBelow<32>;
constexpr auto k178x = TypeAtLeast<32>;
// The 2 KB PIC16(L)F1703/1707 run on internal or external clock only: a 2-bit FOSC, no FCMEN
// or IESO.
constexpr auto kNoCrystal = AllOf<k171x, FlashKIs<2>>;
// The PIC16LF178x (ChipType 40 on) have no regulator, so no VCAPEN.
constexpr auto kVcap = TypeIn<32, 39>;

constexpr Item kWrt[] = {{0, "00 = ALL -All Write-Protected."},
                         {1, "01 = HALF -000h to 3FFh/7FFh/FFFh/1FFFh Write-Protected."},
                         {2, "10 = BOOT -000h to 1FFh Write-Protected."},
                         {3, "11 = OFF - Write Protection Off"}};
constexpr Item kVcapen[] = {
    {0, "0 = Vcap functionality is enabled on RA6 (Vddcore is connected to the pad)"},
    {1, "1 = Vcap functionality is disabled on RA6"}};
constexpr Item kZcddis[] = {{0, "0 = Zero-cross detect circuit is enabled at POR"},
                            {1, "1 = Zero-cross detect circuit is disabled at POR"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1"),
    WordAt(CfgWord(1), "Configuration Word 2"),
    // Nothing loads or edits the third word: OK writes it as 0.
    WordAt(CfgWord(2), "Configuration Word 3").Load(K(0)),
};

enum : uint8_t { kCw1, kCw2 };
constexpr Group kGroups[] = {
    {"GroupBoxCW1", "Configuration Word 1=0x3FFF"},
    {"GroupBoxCW2", "Configuration Word 2=0x3FFF"},
};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, kFosc3).In(kCw1).Label("FOSC:").When(Not<kNoCrystal>),
    Combo("ComBoxFOSC", W1, 0, 2, kFosc2).In(kCw1).Label("FOSC:").When(kNoCrystal),
    Combo("ComBoxWDTE", W1, 3, 2, kWdte).In(kCw1).Label("WDTE:"),
    Combo("ComBoxPWRE", W1, 5, 1, kPwrte).In(kCw1).Label("PWRTE:"),
    Combo("ComBoxMCLR", W1, 6, 1, kMclre).In(kCw1).Label("MCLRE:"),
    Combo("ComBoxCP", W1, 7, 1, kCp).In(kCw1).Label("CP:"),
    Combo("ComBoxDCP", W1, 8, 1, kCpd).In(kCw1).Label("CPD:", "LabelDCP").Show(k178x),
    Combo("ComBoxBOREN", W1, 9, 2, kBorenPadded).In(kCw1).Label("BOREN:"),
    Combo("ComBoxCKOEN", W1, 11, 1, kClkouten).In(kCw1).Label("CLKOUTEN:"),
    Combo("ComBoxIESO", W1, 12, 1, kIeso).In(kCw1).Label("IESO:").Show(Not<kNoCrystal>),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmen3).In(kCw1).Label("FCMEN:").Show(Not<kNoCrystal>),
    Combo("ComBoxWRT", W2, 0, 2, kWrt).In(kCw2).Label("WRT:"),
    Combo("ComBoxPPSW", W2, 2, 1, kPps1wayLock).In(kCw2).Label("PPS1WAY:", "LabelPPS").Show(k171x),
    Combo("ComBoxVCAPE", W2, 5, 1, kVcapen).In(kCw2).Label("VCAPEN:", "LabelVCAP").Show(kVcap),
    Combo("ComBoxZCD", W2, 7, 1, kZcddis).In(kCw2).Label("ZCDDIS:", "LabelZCD").Show(k171x),
    Combo("ComBoxPLL", W2, 8, 1, kPllenSoftware).In(kCw2).Label("PLLEN:").When(k171x),
    Combo("ComBoxPLL", W2, 8, 1, kPllen).In(kCw2).Label("PLLEN:").When(k178x),
    Combo("ComBoxSTVR", W2, 9, 1, kStvren3).In(kCw2).Label("STVREN:"),
    Combo("ComboBoxBORV", W2, 10, 1, kBorv).In(kCw2).Label("BORV:"),
    Combo("ComBoxLPBOR", W2, 11, 1, kLpbor3).In(kCw2).Label("LPBOR:"),
    Combo("ComBoxICD", W2, 12, 1, kDebug).In(kCw2).Label("DEBUG:"),
    Combo("ComBoxLVP", W2, 13, 1, kLvp).In(kCw2).Label("LVP:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCW1", "Configuration Word 1=0x%0.4x", {W1}},
    {"GroupBoxCW2", "Configuration Word 2=0x%0.4x", {W2}},
};

}  // namespace

extern constexpr DialogTable Config16F171xx{
    .formClass = "TConfigForm16F171x",
    .unit = "Config16F171xx",
    .objectName = "ConfigForm16F171x",
    .caption = "PIC16F17xx Configure Word ",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okWordCount = 2,
};

}  // namespace kalmen::cfgdlg
