// TCfgFrm18F6x8xJxx: the three configuration words of the PIC18F63J11 to 67J50 and PIC18F83J11
// to 87J50 parts (family 0x8A without a J series), edited as working copies; each group box
// shows its whole word. Rows a part lacks are hidden by the part's feature flags or its name, their
// bits kept as loaded.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18JItems.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr ChipPred HasPll = JFlagsAny<0x01>;
// The 80-pin LCD parts have no external bus; the 64-pin parts of the J11, J16, J50 and J55 lines
// have no PORTH and so no ECCPMX, though their flags name it.
constexpr ChipPred NoBus =
    AnyOf<NameIs<"PIC18F83J90">, NameIs<"PIC18F84J90">, NameIs<"PIC18F85J90">>;
constexpr ChipPred NoEccpmx =
    AnyOf<NameIs<"PIC18F65J50">, NameIs<"PIC18F66J11">, NameIs<"PIC18F66J16">,
          NameIs<"PIC18F66J50">, NameIs<"PIC18F66J55">, NameIs<"PIC18F67J11">,
          NameIs<"PIC18F67J50">>;
constexpr ChipPred HasBus = AllOf<JFlagsAny<0x08>, Not<NoBus>>;
constexpr ChipPred HasEccpmx = AllOf<JFlagsAny<0xB0>, Not<NoEccpmx>>;
constexpr ChipPred HasPmpmx = JFlagsAny<0x40>;
constexpr ChipPred HasMsspsel = JFlagsAny<0x20>;

// Without the external bus there is no Extended Microcontroller mode: CCP2 has RE7 alone.
constexpr Item kCcp2mxNoBus[] = {{0, "0 = ECCP2/P2A is multiplexed with RE7"},
                                 {1, "1 = ECCP2/P2A is multiplexed with RC1"}};
constexpr Item kPmpmx[] = {{0, "0 = PMP pins placed elsewhere"},
                           {1, "1 = PMP pins placed on the external memory bus"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "CONFIG1"),
    WordAt(CfgWord(1), "CONFIG2"),
    WordAt(CfgWord(2), "CONFIG3"),
};

enum : uint8_t { kCfg1, kCfg2, kCfg3 };

constexpr Group kGroups[] = {
    {"Config1HL", "CONFIG1H/L"},
    {"Config2HL", "CONFIG2H/L"},
    {"Config3HL", "CONFIG3H/L"},
};

constexpr Field kFields[] = {
    Combo("Cmb18FxDEBUG", W1, 7, 1, kDebugJ).In(kCfg1).Label("DEBUG:"),
    Combo("Cmb18FxXINST", W1, 6, 1, kXinstJ).In(kCfg1).Label("XINST:"),
    Combo("Cmb18FxSTVREN", W1, 5, 1, kStvrenJ).In(kCfg1).Label("STVREN:"),
    Combo("Cmb18FxPLLDIV", W1, 1, 3, kPlldivJ)
        .In(kCfg1)
        .Label("PLLDIV:", "LabelPLLDIV")
        .Show(HasPll),
    Combo("Cmb18FxWDTEN", W1, 0, 1, kWdtenJ).In(kCfg1).Label("WDTEN:"),
    Combo("ComBoxCP0", W1, 10, 1, kCp0J).In(kCfg1).Label("CP0:"),
    Combo("ComBoxCPDIV", W1, 8, 2, kCpdivJ).In(kCfg1).Label("CPDIV:", "LabelCPDIV").Show(HasPll),
    Combo("Cmb18FxIESO", W2, 7, 1, kIesoJ).In(kCfg2).Label("IESO:"),
    Combo("Cmb18FxFCMEN", W2, 6, 1, kFcmenJ).In(kCfg2).Label("FCMEN:"),
    Combo("ComBoxFOSC2", W2, 2, 1, kFosc2J).In(kCfg2).Label("FOSC2:"),
    Combo("Cmb18FxFOSCx", W2, 0, 2, kFoscJ).In(kCfg2).Label("FOSC:"),
    Combo("Cmb18FxWDTPSx", W2, 8, 4, kWdtpsJ).In(kCfg2).Label("WDTPSx:"),
    Combo("Cmb18FxWAIT", W3, 7, 1, kWaitJ).In(kCfg3).Label("WAIT:", "LabelWait").Show(HasBus),
    Combo("Cmb18FxBW", W3, 6, 1, kBwJ).In(kCfg3).Label("BW:", "LabelBW").Show(HasBus),
    Combo("Cmb18FxEMBx", W3, 4, 2, kEmbJ).In(kCfg3).Label("EMBx:", "LabelEMBx").Show(HasBus),
    Combo("Cmb18FxEASHFT", W3, 3, 1, kEashftJ)
        .In(kCfg3)
        .Label("EASHFT:", "LabelEASBFT")
        .Show(HasBus),
    Combo("ComBoxMSSPSEL", W3, 11, 1, kMsspmskJ)
        .In(kCfg3)
        .Label("MSSPSEL:", "LabelMSSPSEL")
        .Show(HasMsspsel),
    Combo("Cmb18FxPMPMX", W3, 10, 1, kPmpmx)
        .In(kCfg3)
        .Label("PMPMX:", "Label1PMPMX")
        .Show(HasPmpmx),
    Combo("Cmb18FxECCPMx", W3, 9, 1, kEccpmxJ)
        .In(kCfg3)
        .Label("ECCPMX:", "Label1ECCP")
        .Show(HasEccpmx),
    Combo("Cmb18FxCCP2Mx", W3, 8, 1, kCcp2mxJ).In(kCfg3).Label("CCP2MX:").When(HasBus),
    Combo("Cmb18FxCCP2Mx", W3, 8, 1, kCcp2mxNoBus).In(kCfg3).Label("CCP2MX:").When(Not<HasBus>),
};

constexpr Display kDisplays[] = {
    {"Config1HL", " CONFIG1H/L = 0x%0.4x ", {W1}},
    {"Config2HL", " CONFIG2H/L = 0x%0.4x ", {W2}},
    {"Config3HL", " CONFIG3H/L = 0x%0.4x ", {W3}},
};

}  // namespace

extern constexpr DialogTable Config18F6x8xJxx{
    .formClass = "TCfgFrm18F6x8xJxx",
    .unit = "Config18F6x8xJxx",
    .objectName = "CfgFrm18F6x8xJxx",
    .caption = "Configure Word for PIC18F6x8xJxx",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
