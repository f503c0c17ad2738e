// TFormCfg33EPxxGSxx: the named configuration registers of the dsPIC33EP GS parts (family 0xE4),
// eight in CfgWords and four in CfgWordsExt, rebuilt on OK from the controls and then ORed with
// the family's masks, the bits each register always has set.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;
using namespace pic24::gsev;

enum : uint8_t { kFdevopt = kExt0, kFaltreg, kFbtseq, kFboot };
enum : uint8_t { kGFdevopt = kGFirstOwn, kGFaltreg, kGFbtseq, kGFboot };

// The GS7xx and GS8xx parts have four alternate register sets; they and the 64 KB GS50x parts
// have the DAC cross connection and the boot sequence and mode registers; the GS20x parts have
// neither a second I2C nor the BOOTSWP instruction. A hidden control's bits stay as loaded.
constexpr auto FourContexts = TypeAtLeast<128>;
constexpr auto DualBoot = AnyOf<TypeAtLeast<128>, FlashKIs<44>>;
constexpr auto NotGs20x = TypeAtLeast<32>;

constexpr Item kBtswp[] = {{0, "0 = BOOTSWP instruction is enabled"},
                           {1, "1 = BOOTSWP instruction is disabled"}};
constexpr Item kDbcc[] = {{0, "0 = DACOUT1 and DACOUT2 are connected together"},
                          {1, "1 = No cross connection between the DAC outputs"}};
constexpr Item kBtmod[] = {{0, "00 = Device is in Dual Boot Privilege mode"},
                           {1, "01 = Device is in Protected Dual Boot mode"},
                           {2, "10 = Device is in Dual Boot mode"},
                           {3, "11 = Device is in Single Boot (legacy) mode"}};

// Loaded as they are; OK composes each register from its controls and sets its mask's bits.
// FSIGN and FPOR have no control: they keep their value, with the mask's bits set.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FSEC").Store(Covered(), MaskOf()),
    WordAt(CfgWord(1), "FBSLIM").Store(Covered(), MaskOf()),
    WordAt(CfgWord(2), "FSIGN").Store(K(0xFFFF), MaskOf()),
    WordAt(CfgWord(3), "FOSCSEL").Store(Covered(), MaskOf()),
    WordAt(CfgWord(4), "FOSC").Store(Covered(), MaskOf()),
    WordAt(CfgWord(5), "FWDT").Store(Covered(), MaskOf()),
    WordAt(CfgWord(6), "FPOR").Store(K(0xFFFF), MaskOf()),
    WordAt(CfgWord(7), "FICD").Store(Covered(), MaskOf()),
    WordAt(CfgExt(0), "FDEVOPT").Store(Covered(), MaskOf()),
    WordAt(CfgExt(1), "FALTREG").Store(Covered(), MaskOf()),
    WordAt(CfgExt(2), "FBTSEQ").Store(Covered(), MaskOf()),
    WordAt(CfgExt(3), "FBOOT").Store(Covered(), MaskOf()),
};

constexpr Group kGroups[] = {{"", "FSEC"},
                             {"", "FBSLIM"},
                             {"", "FOSCSEL"},
                             {"", "FOSC"},
                             {"", "FWDT"},
                             {"", "FICD"},
                             {"", "FDEVOPT"},
                             {"", "FALTREG"},
                             {"", "FBTSEQ", -1, DualBoot},
                             {"", "FBOOT", -1, DualBoot}};

constexpr Field kOwnFields[] = {
    // The spins take the values their bits can hold; BSLIM is FBSLIM bits 12:0.
    Spin("SpinEditbslim", kFbslim, 0, 13, 0, 0x1FFF).In(kGFbslim).Label("BSLIM:"),
    Combo("ComBoxJTAG", kFicd, 5, 1, kJtagen).In(kGFicd).Label("JTAGEN:"),
    Combo("ComBoxBTSWP", kFicd, 15, 1, kBtswp).In(kGFicd).Label("BTSWP:").Show(NotGs20x),
    Combo("ComBoxPWMLOCK", kFdevopt, 0, 1, kPwmlock).In(kGFdevopt).Label("PWMLOCK:"),
    Combo("ComBoxALTI2C1", kFdevopt, 3, 1, kAlti2c1).In(kGFdevopt).Label("ALTI2C1:"),
    Combo("ComBoxALTI2C2", kFdevopt, 4, 1, kAlti2c2).In(kGFdevopt).Label("ALTI2C2:").Show(NotGs20x),
    Combo("ComBoxDBCC", kFdevopt, 6, 1, kDbcc).In(kGFdevopt).Label("DBCC:").Show(DualBoot),
    Combo("ComBoxCTXT1", kFaltreg, 0, 3, kCtxt).In(kGFaltreg).Label("CTXT1:"),
    Combo("ComBoxCTXT2", kFaltreg, 4, 3, kCtxt).In(kGFaltreg).Label("CTXT2:"),
    Combo("ComBoxCTXT3", kFaltreg, 8, 3, kCtxt)
        .In(kGFaltreg)
        .Label("CTXT3:", "LabelCTX3")
        .When(FourContexts),
    Combo("ComBoxCTXT4", kFaltreg, 12, 3, kCtxt)
        .In(kGFaltreg)
        .Label("CTXT4:", "LabelCTX4")
        .When(FourContexts),
    Spin("SpinEditBSEQ", kFbtseq, 0, 12, 0, 0xFFF).In(kGFbtseq).Label("BSEQ:").Show(DualBoot),
    Spin("SpinEditIBSEQ", kFbtseq, 12, 4, 0, 0xF).In(kGFbtseq).Label("IBSEQ:").Show(DualBoot),
    Combo("ComBoxBTMOD", kFboot, 0, 2, kBtmod).In(kGFboot).Label("BTMODE:").Show(DualBoot),
};

constexpr auto kFields =
    Joined(SharedFields("ComCSSBox", "ComBoxSCKSM", "ComBoxWDTPOST"), kOwnFields);

}  // namespace

extern constexpr DialogTable Config33EPxxGSxx{
    .formClass = "TFormCfg33EPxxGSxx",
    .unit = "Config33EPxxGSxx",
    .objectName = "FormCfg33EPxxGSxx",
    .caption = "",
    .captionFmt = "Configuration Byte for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
