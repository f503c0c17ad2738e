// TCfgFrmP16FxCfg2W: the two configuration words of the PIC16(L)F72x, PIC16(L)F720/721 and
// PIC16F7x7 parts (family 0x51), one tab per Fam81Variant pair; the words are stored as edited.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2 };

constexpr auto k72x = Fam81Is<0>;
constexpr auto k7x7 = Fam81Is<1>;
constexpr auto k720 = Fam81Is<2>;
constexpr auto k72xTab = AnyOf<Fam81Is<0>, Fam81Is<2>>;

constexpr Item kFosc72x[] = {
    {0, "000 = LP oscillator: Low-power crystal on RA6/OSC2/CLKOUT and RA7/OSC1/CLKIN"},
    {1, "001 = XT oscillator: Crystal/resonator on RA6/OSC2/CLKOUT and RA7/OSC1/CLKIN"},
    {2, "010 = HS oscillator: High-speed crystal/resonator on RA6/OSC2/CLKOUT and RA7/OSC1/CLKIN"},
    {3, "011 = EC: I/O function on RA6/OSC2/CLKOUT pin, CLKIN on RA7/OSC1/CLKIN"},
    {4, "100 = INTOSCIO oscillator: I/O function on RA6/OSC2/CLKOUT pin, I/O function on RA7"},
    {5, "101 = INTOSC oscillator: CLKOUT function on RA6/OSC2/CLKOUT pin, I/O function on RA7"},
    {6, "110 = RCIO oscillator: I/O function on RA6/OSC2/CLKOUT pin, RC on RA7/OSC1/CLKIN"},
    {7, "111 = RC oscillator: CLKOUT function on RA6/OSC2/CLKOUT pin, RC on RA7/OSC1/CLKIN"},
    {kNoValue, ""}};
// The PIC16(L)F720/721 implement FOSC<1:0> only; bit 2 reads 1.
constexpr Item kFosc720[] = {
    {4, "100 = INTOSCIO oscillator: I/O function on RA4/CLKO pin, I/O function on RA5/CLKI"},
    {5, "101 = INTOSC oscillator: CLKO function on RA4/CLKO pin, I/O function on RA5/CLKI"},
    {6, "110 = EC oscillator: I/O function on RA4/CLKO pin, CLKI on RA5/CLKI"},
    {7, "111 = EC oscillator: CLKO function on RA4/CLKO pin, CLKI on RA5/CLKI"},
    {kNoValue, ""}};
constexpr Item kBorv72x[] = {{0, "0 = Brown-out Reset Voltage (VBOR) set to 2.5 V nominal"},
                             {1, "1 = Brown-out Reset Voltage (VBOR) set to 1.9 V nominal"}};
constexpr Item kPllen72x[] = {{0, "0 = INTOSC Frequency is 500 kHz"},
                              {1, "1 = INTOSC Frequency is 16MHz (32x)"}};
constexpr Item kVcapen72x[] = {{0, "00 = VCAP functionality is enabled on RA0"},
                               {1, "01 = VCAP functionality is enabled on RA5"},
                               {2, "10 = VCAP functionality is enabled on RA6"},
                               {3, "11 = All VCAP pin functions are disabled"}};
// The PIC16(L)F720/721 implement only WRT in word 2: no VCAPEN row; its bits stay as loaded.
constexpr Item kWrt720[] = {
    {0, "00 = 0h to FFFh of flash memory write protected, no address may be modified"},
    {1, "01 = 0h to 7FFh of flash memory write protected, 800h to FFFh may be modified"},
    {2, "10 = 0h to 1FFh of flash memory write protected, 200h to FFFh may be modified"},
    {3, "11 = Write protection off"}};

// PIC16F737/747/767/777
constexpr Item kFosc7x7[] = {
    {0, "000 = LP oscillator"},
    {1, "001 = XT oscillator"},
    {2, "010 = HS oscillator"},
    {3, "011 = EXTCLK; port I/O function on OSC2/CLKO/RA6"},
    {4, "100 = INTRC oscillator; port I/O function on OSC1/CLKI/RA7 and OSC2/CLKO/RA6"},
    {5, "101 = INTRC oscillator; CLKO function on OSC2/CLKO/RA6, port I/O on OSC1/CLKI/RA7"},
    {6, "110 = EXTRC oscillator; port I/O function on OSC2/CLKO/RA6"},
    {7, "111 = EXTRC oscillator; CLKO function on OSC2/CLKO/RA6"}};
constexpr Item kBor7x7[] = {
    {0, "00 = Brown-out Reset disabled"},
    {1, "01 = Brown-out Reset controlled by software (SBOREN bit)"},
    {2, "10 = Brown-out Reset Enabled during operation and disabled in sleep"},
    {3, "11 = Brown-out Reset enabled"}};
constexpr Item kMclre7x7[] = {
    {0, "0 = MCLR/VPP/RE3 pin function is digital input only, MCLR gated to '1'"},
    {1, "1 = MCLR/VPP/RE3 pin function is MCLR"}};
constexpr Item kBorv7x7[] = {{0, "00 = VBOR set to 4.5V"},
                             {1, "01 = VBOR set to 4.2V"},
                             {2, "10 = VBOR set to 2.7V"},
                             {3, "11 = VBOR set to 2.0V"}};
constexpr Item kCcpmx[] = {{0, "0 = CCP2 is on RB3"}, {1, "1 = CCP2 is on RC1"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1"),
    WordAt(CfgWord(1), "Configuration Word 2"),
};

constexpr Tab kTabs[] = {
    {"TabShtPIC16F72x", "PIC16(L)F72x", k72xTab},
    {"TabShtPIC16F7x7", "PIC16F7x7", k7x7},
};
enum : uint8_t { kCw1, kCw2of72x, kCw2of720, kOn7x7 };
constexpr Group kGroups[] = {
    {"", "Configuration Word 1", 0},
    {"GroupBox72x", "Configuration Word 2 ", 0, k72x},
    {"GroupBox720", "Configuration Word 2 ", 0, k720},
    {"", "", 1},
};

// FOSC<2> lies at bit 4, apart from FOSC<1:0>; BOREN (word 1) and BORSEN (word 2) make one
// two-bit choice.
constexpr Seg kFoscSplit[] = {{W1, 0, 2, 0, true}, {W1, 4, 1, 2, true}};
constexpr Seg kBorSplit[] = {{W1, 6, 1, 1, true}, {W2, 6, 1, 0, true}};

constexpr Field kFields[] = {
    Combo("ComBoxF72xOSC", W1, 0, 3, kFosc72x).In(kCw1).Label("FOSC:").When(k72x),
    Combo("ComBoxF72xOSC", W1, 0, 3, kFosc720).In(kCw1).Label("FOSC:").When(k720),
    Combo("ComBoxF72xWDT", W1, 3, 1, kWdteSoftware).In(kCw1).Label("WDTEN:").When(k72xTab),
    Combo("ComBoxF72xPWRT", W1, 4, 1, kPwrte).In(kCw1).Label("PWRTE:").When(k72xTab),
    Combo("ComBoxF72xMCLR", W1, 5, 1, kMclreTied).In(kCw1).Label("MCLRE:").When(k72xTab),
    Combo("ComBoxF72xCP", W1, 6, 1, kCp).In(kCw1).Label("CP:").When(k72xTab),
    Combo("ComBoxF72xBOR", W1, 8, 2, kBorenNoSoftware).In(kCw1).Label("BOREN:").When(k72xTab),
    Combo("ComBoxF72xBRVS", W1, 10, 1, kBorv72x)
        .In(kCw1)
        .Label("BORV:", "LabelBRVS")
        .When(k72xTab)
        .Show(k72x),
    Combo("ComBoxF72xPLLEN", W1, 12, 1, kPllen72x).In(kCw1).Label("PLLEN:").When(k72xTab),
    Combo("ComBoxF72xDBUG", W1, 13, 1, kDebugIcsp67).In(kCw1).Label("DEBUG:").When(k72xTab),
    Combo("ComBoxF72xVCAPE", W2, 4, 2, kVcapen72x).In(kCw2of72x).Label("VCAPEN:").When(k72x),
    Combo("ComBoxWRT", W2, 0, 2, kWrt720).In(kCw2of720).Label("WRT:").When(k720),

    Combo("ComBoxF7x7OSC", W1, 0, 0, kFosc7x7)
        .In(kOn7x7)
        .Label("FOSC:")
        .When(k7x7)
        .Split(kFoscSplit),
    Combo("ComBoxF7x7WDT", W1, 2, 1, kWdteOnOff).In(kOn7x7).Label("WDTEN:").When(k7x7),
    Combo("ComBoxF7x7PWR", W1, 3, 1, kPwrte).In(kOn7x7).Label("PWRTEN:").When(k7x7),
    Combo("ComBoxF7x7MCLR", W1, 5, 1, kMclre7x7).In(kOn7x7).Label("MCLRE:").When(k7x7),
    Combo("ComBoxF7x7BOR", W1, 0, 0, kBor7x7)
        .In(kOn7x7)
        .Label("BOREN:BORSEN:")
        .When(k7x7)
        .Split(kBorSplit),
    Combo("ComBoxF7x7BRV", W1, 7, 2, kBorv7x7).In(kOn7x7).Label("BORV:").When(k7x7),
    Combo("ComBoxF7x7CCP", W1, 12, 1, kCcpmx).In(kOn7x7).Label("CCPMX:").When(k7x7),
    Combo("ComBoxF7x7CP", W1, 13, 1, kCpAll).In(kOn7x7).Label("CP:").When(k7x7),
    Combo("ComBoxF7x7FSC", W2, 0, 1, kFcmenBrief).In(kOn7x7).Label("FCMEN:").When(k7x7),
    Combo("ComBoxF7x7IES", W2, 1, 1, kIesoBrief).In(kOn7x7).Label("IESO:").When(k7x7),
};

constexpr Display kDisplays[] = {
    {"EditCurCfg1", "0x%0.4x", {W1}, {}, {}, "Configuration Word 1:  ", "LabelCfg1"},
    {"EditCurCfg2", "0x%0.4x", {W2}, {}, {}, "Configuration Word 2:  ", "LabelCfg2"},
};

// Each variant sets its constant bits in both words before the fields are shown.
void SetVariantBits(ConfigModel& m) {
    struct Bits {
        uint16_t w1, w2;
    };
    constexpr Bits kByVariant[] = {{0x0880, 0x3FCF}, {0x0600, 0x3FBC}, {0x0C84, 0x3FEC}};
    const uint8_t v = m.S().Fam81Variant;
    if (v >= std::size(kByVariant)) return;
    m.SetWorkWord(W1, m.WorkWord(W1) | kByVariant[v].w1);
    m.SetWorkWord(W2, m.WorkWord(W2) | kByVariant[v].w2);
}

constexpr Hooks kHooks{.afterLoad = SetVariantBits};

}  // namespace

extern constexpr DialogTable Config16FxCfg2W{
    .formClass = "TCfgFrmP16FxCfg2W",
    .unit = "Config16FxCfg2W",
    .objectName = "CfgFrmP16FxCfg2W",
    .caption = "Configuration Word",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
