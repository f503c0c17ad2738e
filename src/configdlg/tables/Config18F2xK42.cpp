// TCfgFrm18F2xK42: the configuration bytes CONFIG1L to CONFIG5L of the PIC18(L)F24K42 to 57K42
// parts (family 0x8D below type 64), edited as working copies of the word pairs; each byte's
// group box shows its value. OK writes CONFIG1 to CONFIG6. A part offers the boot block sizes up to
// half of its program memory.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr auto kLf = NamePrefix<"PIC18LF">;
constexpr Item kPwrts[] = {{0, "00 = PWRT is set at 1 ms"},
                           {1, "01 = PWRT is set at 16 ms"},
                           {2, "10 = PWRT is set at 64 ms"},
                           {3, "11 = PWRT is disabled"}};
constexpr Item kCp[] = {{0, "0 = Program Flash Memory and Data EEPROM code protection enabled"},
                        {1, "1 = Program Flash Memory and Data EEPROM code protection disabled"}};

// CONFIG6 has no control: it is written back as loaded.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1"), WordAt(CfgWord(1), "CONFIG2"), WordAt(CfgWord(2), "CONFIG3"),
    WordAt(CfgWord(3), "CONFIG4"), WordAt(CfgWord(4), "CONFIG5"), WordAt(CfgWord(5), "CONFIG6"),
};

constexpr Field kFields[] = {
    Combo("ComBoxRSTOSC", W1, 4, 3, kRstosc).In(kCfg1L).Label("RSTOSC:"),
    Combo("ComBoxFOSC", W1, 0, 3, kFextosc).In(kCfg1L).Label("FOSC:"),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmenNew).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxCSWEN", W1, 11, 1, kCswen).In(kCfg1H).Label("CSWEN:"),
    Combo("ComBoxPR1WAY", W1, 9, 1, kPr1way).In(kCfg1H).Label("PR1WAY:"),
    Combo("ComBoxCLKOUT", W1, 8, 1, kClkouten).In(kCfg1H).Label("CLKOUT:"),
    Combo("ComBoxBOREN", W2, 6, 2, kBorenNew).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxLPBOREN", W2, 5, 1, kLpboren).In(kCfg2L).Label("LPBOREN:"),
    Combo("ComBoxIVT1WAY", W2, 4, 1, kIvt1way).In(kCfg2L).Label("IVT1WAY:"),
    Combo("ComBoxMVECEN", W2, 3, 1, kMvecen).In(kCfg2L).Label("MVECEN:"),
    Combo("ComBoxPWRTS", W2, 1, 2, kPwrts).In(kCfg2L).Label("PWRTS:"),
    Combo("ComBoxMCLR", W2, 0, 1, kMclreNew).In(kCfg2L).Label("MCLRE:"),
    Combo("ComBoxXINST", W2, 15, 1, kXinstNew).In(kCfg2H).Label("XINST:"),
    Combo("ComBoxDEBUG", W2, 13, 1, kDebugNew).In(kCfg2H).Label("DEBUG:"),
    Combo("ComBoxSTVREN", W2, 12, 1, kStvrenNew).In(kCfg2H).Label("STVREN:"),
    Combo("ComBoxPPSWAY", W2, 11, 1, kPps1way).In(kCfg2H).Label("PPS1WAY:"),
    Combo("ComBoxZCD", W2, 10, 1, kZcd).In(kCfg2H).Label("ZCD:"),
    Combo("ComBoxBORV", W2, 8, 2, kBorvK42).In(kCfg2H).Label("BORV:").When(Not<kLf>),
    Combo("ComBoxBORV", W2, 8, 2, kBorvK42Lf).In(kCfg2H).Label("BORV:").When(kLf),
    Combo("ComBoxWDTEN", W3, 5, 2, kWdte).In(kCfg3L).Label("WDTE:"),
    Spin("SpinEditWDTCPS", W3, 0, 5, 0, 31).In(kCfg3L).Label("WDTCPS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, kWdtccsSosc).In(kCfg3H).Label("WDTCCS:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCfg3H).Label("WDTCWS:"),
    Combo("ComBoxWRTAPP", W4, 7, 1, kWrtapp).In(kCfg4L).Label("WRTAPP:"),
    Combo("ComBoxSAFEN", W4, 4, 1, kSafen).In(kCfg4L).Label("SAFEN:"),
    Combo("ComBoxBBEN", W4, 3, 1, kBben).In(kCfg4L).Label("BBEN:"),
    Combo("ComBoxBBSIZE", W4, 0, 3, BbsizeFor(8)).In(kCfg4L).Label("BBSIZE:").When(FlashKIs<8>),
    Combo("ComBoxBBSIZE", W4, 0, 3, BbsizeFor(16)).In(kCfg4L).Label("BBSIZE:").When(FlashKIs<16>),
    Combo("ComBoxBBSIZE", W4, 0, 3, BbsizeFor(32)).In(kCfg4L).Label("BBSIZE:").When(FlashKIs<32>),
    Combo("ComBoxBBSIZE", W4, 0, 3, BbsizeFor(64))
        .In(kCfg4L)
        .Label("BBSIZE:")
        .When(Not<AnyOf<FlashKIs<8>, FlashKIs<16>, FlashKIs<32>>>),
    Combo("ComBoxLVP", W4, 13, 1, kLvpNew).In(kCfg4H).Label("LVP:"),
    Combo("ComBoxWTSAF", W4, 11, 1, kWrtsaf).In(kCfg4H).Label("WRTSAF:"),
    Combo("ComBoxWRTD", W4, 10, 1, kWrtdNew).In(kCfg4H).Label("WRTD:"),
    Combo("ComBoxWRTC", W4, 9, 1, kWrtcNew).In(kCfg4H).Label("WRTC:"),
    Combo("ComBoxWRTB", W4, 8, 1, kWrtbNew).In(kCfg4H).Label("WRTB:"),
    Combo("ComBoxCP", W5, 0, 1, kCp).In(kCfg5L).Label("CP:"),
};

}  // namespace

extern constexpr DialogTable Config18F2xK42{
    .formClass = "TCfgFrm18F2xK42",
    .unit = "Config18F2xK42",
    .objectName = "CfgFrm18F2xK42",
    .caption = "Configure Word  for PIC18F2xK40",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = std::span(kPairGroups).first(9),
    .displays = std::span(kPairDisplays).first(9),
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
