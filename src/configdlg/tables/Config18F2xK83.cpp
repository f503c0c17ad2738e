// TCfgFrm18F2xK83: the configuration words of the PIC18(L)F25K83/26K83 parts (family 0x8C), each
// a CONFIGnL/H pair, loaded with the unimplemented bits cleared and edited as working copies;
// each byte's group box shows its value. OK writes CONFIG1 to CONFIG6. A part offers the boot block
// sizes up to half of its program memory.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr Item kCp[] = {{0, "0 = Program Flash Memory and Data EEPROM code protection enabled"},
                        {1, "1 = Program Flash Memory and Data EEPROM code protection disabled"}};

enum : uint8_t { W1, W2, W3, W4, W5, W6 };

// CONFIG6 has no control: it is written back as loaded.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(MaskOf()), WordAt(CfgWord(1), "CONFIG2").Load(MaskOf()),
    WordAt(CfgWord(2), "CONFIG3").Load(MaskOf()), WordAt(CfgWord(3), "CONFIG4").Load(MaskOf()),
    WordAt(CfgWord(4), "CONFIG5").Load(MaskOf()), WordAt(CfgWord(5), "CONFIG6").Load(MaskOf()),
};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, kFextosc).In(kCfg1L).Label("FEXTOSC:"),
    Combo("ComBoxRSTOSC", W1, 4, 3, kRstosc).In(kCfg1L).Label("RSTOSC:"),
    Combo("ComBoxCLKOUT", W1, 8, 1, kClkouten).In(kCfg1H).Label("CLKOUTEN:"),
    Combo("ComBoxPR1WAY", W1, 9, 1, kPr1way).In(kCfg1H).Label("PR1WAY:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1H).Label("CSWEN:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmenNew).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreNew).In(kCfg2L).Label("MCLRE:"),
    Combo("ComBoxPWRTS", W2, 1, 2, kPwrts).In(kCfg2L).Label("PWRTS:"),
    Combo("ComBoxMVEC", W2, 3, 1, kMvecen).In(kCfg2L).Label("MVECEN:"),
    Combo("ComBoxIVT", W2, 4, 1, kIvt1way).In(kCfg2L).Label("IVT1WAY:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2L).Label("LPBOREN:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenNew).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxBORV", W2, 8, 2, kBorvK42).In(kCfg2H).Label("BORV:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcd).In(kCfg2H).Label("ZCD:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1way).In(kCfg2H).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvrenNew).In(kCfg2H).Label("STVREN:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugNew).In(kCfg2H).Label("DEBUG:"),
    Combo("ComBoxXINST", W2, 15, 1, kXinstNew).In(kCfg2H).Label("XINST:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3L).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdte).In(kCfg3L).Label("WDTE:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCfg3H).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, kWdtccsSosc).In(kCfg3H).Label("WDTCCS:"),
    Combo("ComBoxBBSZ", W4, 0, 3, BbsizeFor(16)).In(kCfg4L).Label("BBSIZE:").When(FlashKIs<16>),
    Combo("ComBoxBBSZ", W4, 0, 3, BbsizeFor(32))
        .In(kCfg4L)
        .Label("BBSIZE:")
        .When(Not<FlashKIs<16>>),
    Combo("ComBoxBBEN", W4, 3, 1, kBben).In(kCfg4L).Label("BBEN:"),
    Combo("ComBoxSAFEN", W4, 4, 1, kSafen).In(kCfg4L).Label("SAFEN:"),
    Combo("ComBoxWRTAP", W4, 7, 1, kWrtapp).In(kCfg4L).Label("WRTAPP:"),
    Combo("ComBoxWRTB", W4, 8, 1, kWrtbNew).In(kCfg4H).Label("WRTB:"),
    Combo("ComBoxWRTC", W4, 9, 1, kWrtcNew).In(kCfg4H).Label("WRTC:"),
    Combo("ComBoxWRTD", W4, 10, 1, kWrtdNew).In(kCfg4H).Label("WRTD:"),
    Combo("ComBoxWRTSAF", W4, 11, 1, kWrtsaf).In(kCfg4H).Label("WRTSAF:"),
    Combo("ComBoxLVP", W4, 13, 1, kLvpNew).In(kCfg4H).Label("LVP:"),
    Combo("ComBoxCP", W5, 0, 1, kCp).In(kCfg5L).Label("CP:"),
};

}  // namespace

extern constexpr DialogTable Config18F2xK83{
    .formClass = "TCfgFrm18F2xK83",
    .unit = "Config18F2xK83",
    .objectName = "CfgFrm18F2xK83",
    .caption = "Configure Word  for PIC18F2xK83",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = std::span(kPairGroups).first(9),
    .displays = std::span(kPairDisplays).first(9),
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
