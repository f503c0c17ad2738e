// TCfgFrmP16FxCfg1W: the one configuration word of the PIC16F87xA, PIC16F7x/716, PIC16F57/59
// and PIC16F87x parts (families 0x50 and 0x38), one tab per Fam80Variant; the word is stored as
// edited.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

constexpr auto k87xA = Fam80Is<0>;
constexpr auto k7x = Fam80Is<1>;
constexpr auto k87x = Fam80Is<2>;
// PIC16F7x (ChipType below 16) and PIC16F716 (32) have PWRTE and BOREN; PIC16F57/59 do not.
constexpr auto k7xFull = AllOf<k7x, AnyOf<TypeBelow<16>, TypeIs<32>>>;

constexpr Item kFosc[] = {{0, "00 = LP oscillator"},
                          {1, "01 = XT oscillator"},
                          {2, "10 = HS oscillator"},
                          {3, "11 = RC oscillator"}};
constexpr Item kLvpRb3[] = {
    {0, "0 = RB3 is digital I/O, HV on MCLR must be used for programming"},
    {1, "1 = RB3/PGM pin has PGM function; low-voltage programming enabled"}};
constexpr Item kCpdEeprom[] = {{0, "0 = Data EEPROM code-protected"},
                               {1, "1 = Data EEPROM code protection off"}};

// PIC16F873A/874A (4K words) and PIC16F876A/877A (8K words)
constexpr Item kWrt87xA4K[] = {
    {0, "00 = 0000h to 07FFh write protected,else maybe modify by EECON control"},
    {1, "01 = 0000h to 03FFh write protected,else maybe modify by EECON control"},
    {2, "10 = 0000h to 00FFh write protected,else maybe modify by EECON control"},
    {3, "11 = Write protection off"}};
constexpr Item kWrt87xA8K[] = {
    {0, "00 = 0000h to 0FFFh write protected,else maybe modify by EECON control"},
    {1, "01 = 0000h to 07FFh write protected,else maybe modify by EECON control"},
    {2, "10 = 0000h to 00FFh write protected,else maybe modify by EECON control"},
    {3, "11 = Write protection off"}};

constexpr Item kCp7x[] = {{0, "0 = Program memory code-protected"}, {1, "1 = Code protection off"}};
constexpr Item kBorv716[] = {{0, "0 = VBOR set to 2.5V"}, {1, "1 = VBOR set to 4.0V"}};

// PIC16F87x: CP1:CP0 by flash size. The 2K parts (PIC16F870/871/872) protect all or nothing.
constexpr Item kCp2K[] = {{0, "00 = 0000h to 07FFh code protected"},
                          {3, "11 = Code protection off"}};
constexpr Item kCp4K[] = {{0, "00 = 0000h to 0FFFh code protected"},
                          {1, "01 = 0800h to 0FFFh code protected"},
                          {2, "10 = 0F00h to 0FFFh code protected"},
                          {3, "11 = Code protection off"}};
constexpr Item kCp8K[] = {{0, "00 = 0000h to 1FFFh code protected"},
                          {1, "01 = 1000h to 1FFFh code protected"},
                          {2, "10 = 1F00h to 1FFFh code protected"},
                          {3, "11 = Code protection off"}};
constexpr Item kWrt87x[] = {
    {0, "0 = Unprotected program memory may not be written to by EECON control"},
    {1, "1 = Unprotected program memory may be written to by EECON control"}};

constexpr Word kWords[] = {WordAt(CfgWord(0), "Configuration Word")};

constexpr Tab kTabs[] = {
    {"TabShtPIC16F87xA", "PIC16F87xA", k87xA},
    {"TabShtPIC16F7x", "PIC16F7x", k7x},
    {"TabShtPIC16F87x", "PIC16F87x", k87x},
};
enum : uint8_t { kOn87xA, kOn7x, kOn87x };
constexpr Group kGroups[] = {{"", "", 0}, {"", "", 1}, {"", "", 2}};

// CP1:CP0 are kept twice, at bits 4-5 and 12-13; the dialog reads the low pair.
constexpr Seg kCpPair[] = {{0, 4, 2, 0, true}, {0, 12, 2, 0, false}};

constexpr Field kFields[] = {
    Combo("ComBox7xAFOSC", 0, 0, 2, kFosc).In(kOn87xA).Label("FOSC:").When(k87xA),
    Combo("ComBox7xAWDT", 0, 2, 1, kWdteOnOff).In(kOn87xA).Label("WDTE:").When(k87xA),
    Combo("ComBox7xAPTR", 0, 3, 1, kPwrte).In(kOn87xA).Label("PWRTE:").When(k87xA),
    Combo("ComBox7xABOR", 0, 6, 1, kBorenOnOff).In(kOn87xA).Label("BOREN:").When(k87xA),
    Combo("ComBox7xALVP", 0, 7, 1, kLvpRb3).In(kOn87xA).Label("LVP:").When(k87xA),
    Combo("ComBox7xACPD", 0, 8, 1, kCpdEeprom).In(kOn87xA).Label("CPD:").When(k87xA),
    Combo("ComBox7xAWRT4K", 0, 9, 2, kWrt87xA4K)
        .In(kOn87xA)
        .Label("WRT:", "Label7xAWRT")
        .When(k87xA)
        .Show(Not<FlashKAbove<4>>),
    Combo("ComBox7xAWRT8K", 0, 9, 2, kWrt87xA8K)
        .In(kOn87xA)
        .Label("WRT:", "Label7xAWRT")
        .When(k87xA)
        .Show(FlashKAbove<4>),
    Combo("ComBox7xADBM", 0, 11, 1, kDebugRb67).In(kOn87xA).Label("DEBUG:").When(k87xA),
    Combo("ComBox7xACP", 0, 13, 1, kCpAll).In(kOn87xA).Label("CP:").When(k87xA),

    Combo("ComBox7xOSC", 0, 0, 2, kFosc).In(kOn7x).Label("FOSC:").When(k7x),
    Combo("ComBox7xWDT", 0, 2, 1, kWdteOnOff).In(kOn7x).Label("WDTE:").When(k7x),
    Combo("ComBox7xPWR", 0, 3, 1, kPwrte).In(kOn7x).Label("PWRTE:", "LabelPTE").When(k7xFull),
    Combo("ComBox7xCP", 0, 4, 1, kCp7x).In(kOn7x).Label("CP:").When(AllOf<k7x, TypeBelow<16>>),
    Combo("ComBox7xCP", 0, 13, 1, kCp7x).In(kOn7x).Label("CP:").When(AllOf<k7x, TypeIs<32>>),
    Combo("ComBox7xCP", 0, 3, 1, kCp7x).In(kOn7x).Label("CP:").When(AllOf<k7x, Not<k7xFull>>),
    Combo("ComBox7xBOR", 0, 6, 1, kBorenOnOff)
        .In(kOn7x)
        .Label("BOREN:", "Label7xBORE")
        .When(k7xFull),
    Combo("ComBoxBORV", 0, 7, 1, kBorv716)
        .In(kOn7x)
        .Label("BORV:", "LabelBRV")
        .When(AllOf<k7x, TypeIs<32>>),

    Combo("ComBox87xFOSC", 0, 0, 2, kFosc).In(kOn87x).Label("FOSC:").When(k87x),
    Combo("ComBox87xWDT", 0, 2, 1, kWdteOnOff).In(kOn87x).Label("WDTE:").When(k87x),
    Combo("ComBox87xPWR", 0, 3, 1, kPwrte).In(kOn87x).Label("PWRTE:").When(k87x),
    Combo("ComBox87xCPx2K", 0, 0, 0, kCp2K)
        .In(kOn87x)
        .Label("CP1:CP0:", "Label87xCP")
        .When(k87x)
        .Show(FlashKIs<2>)
        .Split(kCpPair),
    Combo("ComBox87xCPx4K", 0, 0, 0, kCp4K)
        .In(kOn87x)
        .Label("CP1:CP0:", "Label87xCP")
        .When(k87x)
        .Show(FlashKIs<4>)
        .Split(kCpPair),
    Combo("ComBox87xCPx8K", 0, 0, 0, kCp8K)
        .In(kOn87x)
        .Label("CP1:CP0:", "Label87xCP")
        .When(k87x)
        .Show(FlashKIs<8>)
        .Split(kCpPair),
    Combo("ComBox87xBOR", 0, 6, 1, kBorenOnOff).In(kOn87x).Label("BOREN:").When(k87x),
    Combo("ComBox87xLVP", 0, 7, 1, kLvpRb3).In(kOn87x).Label("LVP:").When(k87x),
    Combo("ComBox87xCPD", 0, 8, 1, kCpdEeprom).In(kOn87x).Label("CPD:").When(k87x),
    Combo("ComBox87xWRT", 0, 9, 1, kWrt87x).In(kOn87x).Label("WRT:").When(k87x),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {0}, {}, {}, "Configuration Word:  ", "LabelCfg1"},
};

// Each variant sets its bits before the fields are shown: constants for the PIC16F87xA and
// PIC16F87x, the family's always-one bits for the PIC16F7x group.
void SetVariantBits(ConfigModel& m) {
    const State& s = m.S();
    const uint32_t bits = s.Fam80Variant == 0   ? 0x1030
                          : s.Fam80Variant == 1 ? s.CfgMask[0]
                          : s.Fam80Variant == 2 ? 0x0400
                                                : 0;
    m.SetWorkWord(0, m.WorkWord(0) | bits);
}

constexpr Hooks kHooks{.afterLoad = SetVariantBits};

}  // namespace

extern constexpr DialogTable Config16FxCfg1W{
    .formClass = "TCfgFrmP16FxCfg1W",
    .unit = "Config16FxCfg1W",
    .objectName = "CfgFrmP16FxCfg1W",
    .caption = "Configuration Word",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
