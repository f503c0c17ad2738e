// TCfgFrm18FxxQ10: the six configuration words of the PIC18FxxQ10 parts (family 0x8D from
// type 64), each a CONFIGnL/H pair, loaded and stored as they are and edited as working copies;
// each byte's group box shows its value. The eight write-protect and eight table-read bits lie
// on tabs inside their group boxes, each named after its block (0-7); the blocks a part's memory
// does not reach are hidden.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1"), WordAt(CfgWord(1), "CONFIG2"), WordAt(CfgWord(2), "CONFIG3"),
    WordAt(CfgWord(3), "CONFIG4"), WordAt(CfgWord(4), "CONFIG5"), WordAt(CfgWord(5), "CONFIG6"),
};

enum : uint8_t {
    kCfg1L,
    kCfg1H,
    kCfg2L,
    kCfg2H,
    kCfg3L,
    kCfg3H,
    kCfg4L,
    kCfg4H,
    kCfg5L,
    kCfg6L,
    kCfg6H,
    kWrtPage,  // eight pages, one per WRT bit
    kEbtrPage = kWrtPage + 8,
};

// Two write-protect and table-read blocks on the 8K-word part, four on the 16K and 32K, eight on
// the 64K: the pages and rows of the blocks a part lacks are hidden.
constexpr auto kBlocks2To3 = FlashKAbove<8>;
constexpr auto kBlocks4To7 = FlashKAbove<32>;

constexpr Tab kTabs[] = {
    {"tsWRT1", "WRT0", nullptr, "pgc1", kCfg4L},
    {"tsWRT2", "WRT1", nullptr, "pgc1", kCfg4L},
    {"tsWRT3", "WRT2", kBlocks2To3, "pgc1", kCfg4L},
    {"tsWRT4", "WRT3", kBlocks2To3, "pgc1", kCfg4L},
    {"tsWRT5", "WRT4", kBlocks4To7, "pgc1", kCfg4L},
    {"tsWRT6", "WRT5", kBlocks4To7, "pgc1", kCfg4L},
    {"tsWRT7", "WRT6", kBlocks4To7, "pgc1", kCfg4L},
    {"tsWRT8", "WRT7", kBlocks4To7, "pgc1", kCfg4L, true},
    {"tsEBTR1", "EBTR0", nullptr, "pgc2", kCfg6L},
    {"tsEBTR2", "EBTR1", nullptr, "pgc2", kCfg6L},
    {"tsEBTR3", "EBTR2", kBlocks2To3, "pgc2", kCfg6L},
    {"tsEBTR4", "EBTR3", kBlocks2To3, "pgc2", kCfg6L},
    {"tsEBTR5", "EBTR4", kBlocks4To7, "pgc2", kCfg6L},
    {"tsEBTR6", "EBTR5", kBlocks4To7, "pgc2", kCfg6L},
    {"tsEBTR7", "EBTR6", kBlocks4To7, "pgc2", kCfg6L},
    {"tsEBTR8", "EBTR7", kBlocks4To7, "pgc2", kCfg6L, true},
};

constexpr Group kGroups[] = {
    {"GroupBoxCFG1L", "CONFIG1L"},
    {"GroupBoxCFG1H", "CONFIG1H"},
    {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"},
    {"GroupBoxCFG3L", "CONFIG3L"},
    {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"},
    {"GroupBoxCFG4H", "CONFIG4H"},
    {"GroupBoxCFG5L", "CONFIG5L"},
    {"GroupBoxCFG6L", "CONFIG6L"},
    {"GroupBoxCFG6H", "CONFIG6H"},
    {"", "", 0},
    {"", "", 1},
    {"", "", 2},
    {"", "", 3},
    {"", "", 4},
    {"", "", 5},
    {"", "", 6},
    {"", "", 7},
    {"", "", 8},
    {"", "", 9},
    {"", "", 10},
    {"", "", 11},
    {"", "", 12},
    {"", "", 13},
    {"", "", 14},
    {"", "", 15},
};

constexpr Field kFields[] = {
    Combo("ComBoxFEXTOSC", W1, 0, 3, kFextosc).In(kCfg1L).Label("FEXTOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, kRstosc).In(kCfg1L).Label("RSTOSC:"),
    Combo("ComBoxCLKOUTEN", W1, 8, 1, kClkouten).In(kCfg1H).Label("CLKOUTEN:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1H).Label("CSWEN:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmenNew).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxMCLRE", W2, 0, 1, kMclreNew).In(kCfg2L).Label("MCLRE:"),
    Combo("ComBoxPWRTE", W2, 1, 1, kPwrte).In(kCfg2L).Label("PWRTE:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2L).Label("LPBOREN:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenNew).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 8, 2, kBorvQ10).In(kCfg2H).Label("BORV:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcd).In(kCfg2H).Label("ZCD:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1way).In(kCfg2H).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvrenNew).In(kCfg2H).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugNew).In(kCfg2H).Label("DEBUG:"),
    Combo("ComBoxXINST", W2, 15, 1, kXinstNew).In(kCfg2H).Label("XINST:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3L).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdte).In(kCfg3L).Label("WDTE:"),
    Spin("SpinEditWDTCWS", W3, 8, 3, 0, 7).In(kCfg3H).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, kWdtccs).In(kCfg3H).Label("WDTCCS:"),
    Combo("ComboBoxWRT1", W4, 0, 1, kWrt0).In(kWrtPage + 0).Label("WRT0:"),
    Combo("ComboBoxWRT2", W4, 1, 1, kWrt1).In(kWrtPage + 1).Label("WRT1:"),
    Combo("ComboBoxWRT3", W4, 2, 1, kWrt2).In(kWrtPage + 2).Label("WRT2:").Show(kBlocks2To3),
    Combo("ComboBoxWRT4", W4, 3, 1, kWrt3).In(kWrtPage + 3).Label("WRT3:").Show(kBlocks2To3),
    Combo("ComboBoxWRT5", W4, 4, 1, kWrt4).In(kWrtPage + 4).Label("WRT4:").Show(kBlocks4To7),
    Combo("ComboBoxWRT6", W4, 5, 1, kWrt5).In(kWrtPage + 5).Label("WRT5:").Show(kBlocks4To7),
    Combo("ComboBoxWRT7", W4, 6, 1, kWrt6).In(kWrtPage + 6).Label("WRT6:").Show(kBlocks4To7),
    Combo("ComboBoxWRT8", W4, 7, 1, kWrt7).In(kWrtPage + 7).Label("WRT7:").Show(kBlocks4To7),
    Combo("ComBoxWRTC", W4, 8, 1, kWrtcNew).In(kCfg4H).Label("WRTC:"),
    Combo("ComBoxWRTB", W4, 9, 1, kWrtbNew).In(kCfg4H).Label("WRTB:"),
    Combo("ComBoxWRTD", W4, 10, 1, kWrtdNew).In(kCfg4H).Label("WRTD:"),
    Combo("ComBoxSCANE", W4, 12, 1, kScane).In(kCfg4H).Label("SCANE:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpNew).In(kCfg4H).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCpUser).In(kCfg5L).Label("CP:"),
    Combo("ComBoxCPD", W5, 1, 1, kCpdData).In(kCfg5L).Label("CPD:"),
    Combo("ComboBoxEBTR1", W6, 0, 1, kEbtr0).In(kEbtrPage + 0).Label("EBTR0:"),
    Combo("ComboBoxEBTR2", W6, 1, 1, kEbtr1).In(kEbtrPage + 1).Label("EBTR1:"),
    Combo("ComboBoxEBTR3", W6, 2, 1, kEbtr2).In(kEbtrPage + 2).Label("EBTR2:").Show(kBlocks2To3),
    Combo("ComboBoxEBTR4", W6, 3, 1, kEbtr3).In(kEbtrPage + 3).Label("EBTR3:").Show(kBlocks2To3),
    Combo("ComboBoxEBTR5", W6, 4, 1, kEbtr4).In(kEbtrPage + 4).Label("EBTR4:").Show(kBlocks4To7),
    Combo("ComboBoxEBTR6", W6, 5, 1, kEbtr5).In(kEbtrPage + 5).Label("EBTR5:").Show(kBlocks4To7),
    Combo("ComboBoxEBTR7", W6, 6, 1, kEbtr6).In(kEbtrPage + 6).Label("EBTR6:").Show(kBlocks4To7),
    Combo("ComboBoxEBTR8", W6, 7, 1, kEbtr7).In(kEbtrPage + 7).Label("EBTR7:").Show(kBlocks4To7),
    Combo("ComBoxEBTRB", W6, 9, 1, kEbtrb).In(kCfg6H).Label("EBTRB:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCFG1L", " CONFIG1L = 0x%0.4x ", {W1, 0, 0xFF}},
    {"GroupBoxCFG1H", " CONFIG1H = 0x%0.4x ", {W1, 8, 0xFF}},
    {"GroupBoxCFG2L", " CONFIG2L = 0x%0.4x ", {W2, 0, 0xFF}},
    {"GroupBoxCFG2H", " CONFIG2H = 0x%0.4x ", {W2, 8, 0xFF}},
    {"GroupBoxCFG3L", " CONFIG3L = 0x%0.4x ", {W3, 0, 0xFF}},
    {"GroupBoxCFG3H", " CONFIG3H = 0x%0.4x ", {W3, 8, 0xFF}},
    {"GroupBoxCFG4L", " CONFIG4L = 0x%0.4x ", {W4, 0, 0xFF}},
    {"GroupBoxCFG4H", " CONFIG4H = 0x%0.4x ", {W4, 8, 0xFF}},
    {"GroupBoxCFG5L", " CONFIG5L = 0x%0.4x ", {W5, 0, 0xFF}},
    {"GroupBoxCFG6L", " CONFIG6L = 0x%0.4x ", {W6, 0, 0xFF}},
    {"GroupBoxCFG6H", " CONFIG6H = 0x%0.4x ", {W6, 8, 0xFF}},
};

}  // namespace

extern constexpr DialogTable Config18FxxQ10{
    .formClass = "TCfgFrm18FxxQ10",
    .unit = "Config18FxxQ10",
    .objectName = "CfgFrm18FxxQ10",
    .caption = "Configure Word  for PIC18FxxQ10",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
