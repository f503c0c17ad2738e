// TCfgFrm18F2xK40: the six configuration words of the PIC18(L)FxxK40 parts (family 0x8B), each a
// CONFIGnL/H pair, loaded with the unimplemented bits cleared and edited as working copies; each
// byte's group box shows its value. The write-protect and table-read blocks follow the part's
// program memory.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr auto kLf = NamePrefix<"PIC18LF">;
// Two write-protect blocks on the 8K-word parts, four on the 16K and 32K, eight on the 64K.
constexpr auto kBlocks2To3 = FlashKAbove<8>;
constexpr auto kBlocks4To7 = FlashKAbove<32>;

enum : uint8_t { W1, W2, W3, W4, W5, W6 };

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(MaskOf()), WordAt(CfgWord(1), "CONFIG2").Load(MaskOf()),
    WordAt(CfgWord(2), "CONFIG3").Load(MaskOf()), WordAt(CfgWord(3), "CONFIG4").Load(MaskOf()),
    WordAt(CfgWord(4), "CONFIG5").Load(MaskOf()), WordAt(CfgWord(5), "CONFIG6").Load(MaskOf()),
};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, kFextosc).In(kCfg1L).Label("FEXTOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, kRstosc).In(kCfg1L).Label("RSTOSC:"),
    Combo("ComBoxCLKOUT", W1, 8, 1, kClkouten).In(kCfg1H).Label("CLKOUTEN:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1H).Label("CSWEN:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmenNew).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreNew).In(kCfg2L).Label("MCLRE:"),
    Combo("ComBoxPWRTEN", W2, 1, 1, kPwrte).In(kCfg2L).Label("PWRTE:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2L).Label("LPBOREN:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenNew).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 8, 2, kBorvK40).In(kCfg2H).Label("BORV:").When(Not<kLf>),
    Combo("ComBoxBORV", W2, 8, 2, kBorvK40Lf).In(kCfg2H).Label("BORV:").When(kLf),
    Combo("ComBoxZCD", W2, 10, 1, kZcd).In(kCfg2H).Label("ZCD:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1way).In(kCfg2H).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvrenNew).In(kCfg2H).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugNew).In(kCfg2H).Label("DEBUG:"),
    Combo("ComBoxXINST", W2, 15, 1, kXinstNew).In(kCfg2H).Label("XINST:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3L).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdte).In(kCfg3L).Label("WDTE:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCfg3H).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, kWdtccs).In(kCfg3H).Label("WDTCCS:"),
    Combo("ComBoxWRT0", W4, 0, 1, kWrt0).In(kCfg4L).Label("WRT0:"),
    Combo("ComBoxWRT1", W4, 1, 1, kWrt1).In(kCfg4L).Label("WRT1:"),
    Combo("ComBoxWRT2", W4, 2, 1, kWrt2).In(kCfg4L).Label("WRT2:").Show(kBlocks2To3),
    Combo("ComBoxWRT3", W4, 3, 1, kWrt3).In(kCfg4L).Label("WRT3:").Show(kBlocks2To3),
    Combo("ComBoxWRT4", W4, 4, 1, kWrt4).In(kCfg4L).Label("WRT4:").Show(kBlocks4To7),
    Combo("ComBoxWRT5", W4, 5, 1, kWrt5).In(kCfg4L).Label("WRT5:").Show(kBlocks4To7),
    Combo("ComBoxWRT6", W4, 6, 1, kWrt6).In(kCfg4L).Label("WRT6:").Show(kBlocks4To7),
    Combo("ComBoxWRT7", W4, 7, 1, kWrt7).In(kCfg4L).Label("WRT7:").Show(kBlocks4To7),
    Combo("ComBoxWRTC", W4, 8, 1, kWrtcNew).In(kCfg4H).Label("WRTC:"),
    Combo("ComBoxWRTB", W4, 9, 1, kWrtbNew).In(kCfg4H).Label("WRTB:"),
    Combo("ComBoxWRTD", W4, 10, 1, kWrtdNew).In(kCfg4H).Label("WRTD:"),
    Combo("ComBoxSCANE", W4, 12, 1, kScane).In(kCfg4H).Label("SCANE:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpNew).In(kCfg4H).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCpUser).In(kCfg5L).Label("CP:"),
    Combo("ComBoxCPD", W5, 1, 1, kCpdData).In(kCfg5L).Label("CPD:"),
    Combo("ComBoxEBTR0", W6, 0, 1, kEbtr0).In(kCfg6L).Label("EBTR0:"),
    Combo("ComBoxEBTR1", W6, 1, 1, kEbtr1).In(kCfg6L).Label("EBTR1:"),
    Combo("ComBoxEBTR2", W6, 2, 1, kEbtr2).In(kCfg6L).Label("EBTR2:").Show(kBlocks2To3),
    Combo("ComBoxEBTR3", W6, 3, 1, kEbtr3).In(kCfg6L).Label("EBTR3:").Show(kBlocks2To3),
    Combo("ComBoxEBTR4", W6, 4, 1, kEbtr4).In(kCfg6L).Label("EBTR4:").Show(kBlocks4To7),
    Combo("ComBoxEBTR5", W6, 5, 1, kEbtr5).In(kCfg6L).Label("EBTR5:").Show(kBlocks4To7),
    Combo("ComBoxEBTR6", W6, 6, 1, kEbtr6).In(kCfg6L).Label("EBTR6:").Show(kBlocks4To7),
    Combo("ComBoxEBTR7", W6, 7, 1, kEbtr7).In(kCfg6L).Label("EBTR7:").Show(kBlocks4To7),
    Combo("ComBoxEBTRB", W6, 9, 1, kEbtrb).In(kCfg6H).Label("EBTRB:"),
};

}  // namespace

extern constexpr DialogTable Config18F2xK40{
    .formClass = "TCfgFrm18F2xK40",
    .unit = "Config18F2xK40",
    .objectName = "CfgFrm18F2xK40",
    .caption = "Configure Word  for PIC18F2xK40",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kPairGroups,
    .displays = kPairDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
