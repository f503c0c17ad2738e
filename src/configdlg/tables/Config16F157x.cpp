// TConfig16F157xForm: the two configuration words of the PIC16(L)F1574/1575/1578/1579 (family
// 37), kept in the shared words themselves: showing the dialog sets the family's always-one bits
// there, and every choice rebuilds its word from the selections, so Cancel keeps what was chosen.
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2 };

constexpr Item kPps1way[] = {{0, "0 = The PPSLOCKED bit can be set and cleared repeatedly"},
                             {1, "1 = The PPSLOCKED bit can be cleared and set only once"}};
constexpr Item kBorv3[] = {{0, "0 = Brown-out Reset Voltage (Vbor), high trip point selected"},
                           {1, "1 = Brown-out Reset Voltage (Vbor), low trip point selected"},
                           {kNoValue, ""}};
constexpr Item kIcd[] = {{0, "0 = ICD Enabled"}, {1, "1 = ICD Disabled"}};

// Loaded with the always-one bits (the hook writes that back at once); every choice and OK
// store the selections' bits with them.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1").Load(K(0xFFFF), MaskOf()).Store(Covered(), MaskOf()),
    WordAt(CfgWord(1), "Configuration Word 2").Load(K(0xFFFF), MaskOf()).Store(Covered(), MaskOf()),
};

enum : uint8_t { kCw1, kCw2 };
constexpr Group kGroups[] = {{"", "Configuration Word 1"}, {"", "Configuration Word 2"}};

constexpr Field kFields[] = {
    Combo("ComBoxFxOSC", W1, 0, 2, kFosc2).In(kCw1).Label("FOSC:"),
    Combo("ComBoxWDTE", W1, 3, 2, kWdte).In(kCw1).Label("WDTE:"),
    Combo("ComBoxPWR", W1, 5, 1, kPwrte).In(kCw1).Label("PWRTE:"),
    Combo("ComBoxMCLR", W1, 6, 1, kMclre).In(kCw1).Label("MCLRE:"),
    Combo("ComBoxCP", W1, 7, 1, kCp).In(kCw1).Label("CP:"),
    Combo("ComBoxBORE", W1, 9, 2, kBoren).In(kCw1).Label("BOREN:"),
    Combo("ComBoxCOE", W1, 11, 1, kClkouten).In(kCw1).Label("CLKOUTEN:"),
    Combo("ComBoxWRT", W2, 0, 2, kWrt).In(kCw2).Label("WRT:"),
    Combo("ComBoxWAY", W2, 2, 1, kPps1way).In(kCw2).Label("PPS1WAY:"),
    Combo("ComBoxPLLEN", W2, 8, 1, kPllen).In(kCw2).Label("PLLEN:"),
    Combo("ComBoxSTVREN", W2, 9, 1, kStvren3).In(kCw2).Label("STVREN:"),
    Combo("ComBoxBORV", W2, 10, 1, kBorv3).In(kCw2).Label("BORV:"),
    Combo("ComboBoxLPBORE", W2, 11, 1, kLpbor).In(kCw2).Label("LPBOREN:"),
    Combo("ComBoxICD", W2, 12, 1, kIcd).In(kCw2).Label("DEBUG:"),
    Combo("ComBoxLVP", W2, 13, 1, kLvp).In(kCw2).Label("LVP:"),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {W1}, {}, {}, "Configuration Word 1:  ", "LabelCfg1"},
    {"EditCurCfg2", "0x%0.4x", {W2}, {}, {}, "Configuration Word 2:  ", "LabelCfg2"},
};

// Showing the dialog already sets the always-one bits in the shared words.
void SetMaskBitsInSharedWords(ConfigModel& m) {
    for (uint8_t i : {W1, W2})
        m.S().CfgWords[i] = static_cast<uint16_t>(m.WorkWord(i));
}

constexpr Hooks kHooks{.afterLoad = SetMaskBitsInSharedWords};

}  // namespace

extern constexpr DialogTable Config16F157x{
    .formClass = "TConfig16F157xForm",
    .unit = "Config16F157x",
    .objectName = "Config16F157xForm",
    .caption = "Config16F157xForm",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .writes = Writes::AtOnce,
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
