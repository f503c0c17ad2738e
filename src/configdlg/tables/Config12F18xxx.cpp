// TConfig12F18xForm: the two configuration words of the PIC12(L)F1840 and PIC16(L)F1847 (family
// 35), rebuilt on OK from the selections: word 1 from its fields alone, word 2 with the family's
// always-one bits.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2 };

constexpr Item kDebug18[] = {{0, "0 = In-Circuit Debugger enabled"},
                             {1, "1 = In-Circuit Debugger disabled"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1").Store(Covered()),
    WordAt(CfgWord(1), "Configuration Word 2").Store(Covered(), MaskOf()),
};

constexpr Group kGroups[] = {{"", ""}};

constexpr Field kFields[] = {
    Combo("ComBoxF12xOSC", W1, 0, 3, kFosc3).Label("FOSC:"),
    Combo("ComBoxF12xWDT", W1, 3, 2, kWdte).Label("WDTE:"),
    Combo("ComBoxF12xPWR", W1, 5, 1, kPwrte).Label("PWRTE:"),
    Combo("ComBoxF12xMCLR", W1, 6, 1, kMclre).Label("MCLRE:"),
    Combo("ComBoxF12xCP", W1, 7, 1, kCp).Label("CP:"),
    Combo("ComBoxF12xDCP", W1, 8, 1, kCpd).Label("CPD:"),
    Combo("ComBoxF12xBOR", W1, 9, 2, kBoren).Label("BOREN:"),
    Combo("ComBoxF12xCOE", W1, 11, 1, kClkouten).Label("CLKOUTEN:"),
    Combo("ComBoxF12xIESO", W1, 12, 1, kIeso).Label("IESO:"),
    Combo("ComBoxF12xFCMEN", W1, 13, 1, kFcmen3).Label("FCMEN:"),
    // Both WRT lists follow the word; OK takes the shown one's value.
    Combo("ComBox4KWRT", W2, 0, 2, kWrt4K).Label("WRT:", "LabelWRT").Show(FlashKIs<4>),
    Combo("ComBox8KWRT", W2, 0, 2, kWrt8K).Label("WRT:", "LabelWRT").Show(FlashKAbove<4>),
    Combo("ComBoxPLL", W2, 8, 1, kPllen).Label("PLLEN:"),
    Combo("ComBoxF12xSOR", W2, 9, 1, kStvren3).Label("STVREN:"),
    Combo("ComboBoxBORV", W2, 10, 1, kBorv).Label("BORV:"),
    Combo("ComBoxF12xICD", W2, 12, 1, kDebug18).Label("DEBUG:"),
    Combo("ComBoxF12xLVP", W2, 13, 1, kLvp).Label("LVP:"),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {W1}, {}, {}, "Configuration Word 1:  ", "LabelCfg1"},
    {"EditCurCfg2", "0x%0.4x", {W2}, {}, {}, "Configuration Word 2:  ", "LabelCfg2"},
};

}  // namespace

extern constexpr DialogTable Config12F18xxx{
    .formClass = "TConfig12F18xForm",
    .unit = "Config12F18xxx",
    .objectName = "Config12F18xForm",
    .caption = "Config12F18xForm",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
};

}  // namespace kalmen::cfgdlg
