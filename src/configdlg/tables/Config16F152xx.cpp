// TCfg16F152xxForm: the configuration words of the PIC16F152xx parts (family 0x1C from ChipType
// 128), loaded with only their implemented bits; OK sets every bit the part does not implement,
// over all 16 bits and in CONFIG3 too, which has no field. The boot block sizes follow the part's
// program memory.
#include "configdlg/Tables16.h"
#include "configdlg/tables/FiveWordTables.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;
using fiveword::Bbsize;
using fiveword::kBbsize16K;
using fiveword::kBbsize2K;
using fiveword::kBbsize4K;
using fiveword::kBbsize8K;

enum : uint8_t { W1, W2, W3, W4, W5 };

constexpr Item kFextosc2[] = {{0, "00 = Reserved"},
                              {1, "01 = Oscillator not enabled"},
                              {2, "10 = ECL (below 16 MHz)"},
                              {3, "11 = ECH (16 MHz and higher)"}};
// The empty fifth item changes nothing.
constexpr Item kRstosc2[] = {{0, "00 = HFINTOSC with FRQ = 32 MHz"},
                             {1, "01 = LFINTOSC"},
                             {2, "10 = HFINTOSC with FRQ = 1 MHz"},
                             {3, "11 = EXTOSC operating per the FEXTOSC bits"},
                             {kNoValue, ""}};
constexpr Item kBorv[] = {{0, "0 = Brown-out Reset Voltage (VBOR) is set to 2.85V"},
                          {1, "1 = Brown-out Reset Voltage (VBOR) set to 1.9V"}};
constexpr Item kVddar[] = {
    {0, "0 = Analog systems are calibrated for operation between VDD = 1.8V - 3.6V"},
    {1, "1 = Analog systems are calibrated for operation between VDD = 2.3V - 5.5V"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(MaskOf()).Store(K(0xFFFF), NotMaskOf(0xFFFF)),
    WordAt(CfgWord(1), "CONFIG2").Load(MaskOf()).Store(K(0xFFFF), NotMaskOf(0xFFFF)),
    WordAt(CfgWord(2), "CONFIG3").Load(MaskOf()).Store(K(0xFFFF), NotMaskOf(0xFFFF)),
    WordAt(CfgWord(3), "CONFIG4").Load(MaskOf()).Store(K(0xFFFF), NotMaskOf(0xFFFF)),
    WordAt(CfgWord(4), "CONFIG5").Load(MaskOf()).Store(K(0xFFFF), NotMaskOf(0xFFFF)),
};

enum : uint8_t { kCfg1, kCfg2, kCfg4, kCfg5 };
constexpr Group kGroups[] = {
    {"GroupBoxCFG1", "CONFIG1"},
    {"GroupBoxCFG2L", "CONFIG2"},
    {"GroupBoxCFG4", "CONFIG4"},
    {"GroupBoxCFG5", "CONFIG5"},
};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 2, kFextosc2).In(kCfg1).Label("FEXTOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 2, kRstosc2).In(kCfg1).Label("RSTOSC:"),
    Combo("ComBoxCLKEN", W1, 8, 1, kClkoutenOsc2).In(kCfg1).Label("CLKEN:"),
    Combo("ComBoxVddr", W1, 12, 1, kVddar).In(kCfg1).Label("VDDAR:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreIo).In(kCfg2).Label("MCLRE:"),
    Combo("ComBoxPWRTS", W2, 1, 2, kPwrts).In(kCfg2).Label("PWRTS:"),
    Combo("ComBoxWDTE", W2, 3, 2, kWdteSwdten).In(kCfg2).Label("WDTE:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenSboren).In(kCfg2).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 9, 1, kBorv).In(kCfg2).Label("BORV:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1wayLocked).In(kCfg2).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvren).In(kCfg2).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugBackground).In(kCfg2).Label("DEBUG:"),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize2K, FlashKIs<2>),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize4K, FlashKIs<4>),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize8K, FlashKIs<8>),
    Bbsize("ComBoxBBSIZ", W4, kCfg4, kBbsize16K, fiveword::k16KWords),
    Combo("ComBoxBBEN", W4, 3, 1, kBben).In(kCfg4).Label("BBEN:"),
    Combo("ComBoxSAFEN", W4, 4, 1, kSafen).In(kCfg4).Label("SAFEN:"),
    Combo("ComBoxWRTAPP", W4, 7, 1, kWrtapp).In(kCfg4).Label("WRTAPP:"),
    Combo("ComBoxWRTB", W4, 8, 1, kWrtb).In(kCfg4).Label("WRTB:"),
    Combo("ComBoxWRTC", W4, 9, 1, kWrtc).In(kCfg4).Label("WRTC:"),
    Combo("ComBoxWRTSAF", W4, 11, 1, kWrtsaf).In(kCfg4).Label("WRTSAF:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpMclr).In(kCfg4).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCpNvm).In(kCfg5).Label("CP:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCFG1", " CONFIG1 = 0x%0.4x ", {W1}},
    {"GroupBoxCFG2L", " CONFIG2 = 0x%0.4x ", {W2}},
    {"GroupBoxCFG4", " CONFIG4 = 0x%0.4x ", {W4}},
    {"GroupBoxCFG5", " CONFIG5 = 0x%0.4x ", {W5}},
};

}  // namespace

extern constexpr DialogTable Config16F152xx{
    .formClass = "TCfg16F152xxForm",
    .unit = "Config16F152xx",
    .objectName = "Cfg16F152xxForm",
    .caption = "Cfg16F152xxForm",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
