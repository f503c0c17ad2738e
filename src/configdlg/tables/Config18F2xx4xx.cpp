// TCfgFrm18F2xx4xx: the seven configuration words of the PIC18F2221 to 2685 and 4221 to 4685
// parts (family 0x86), rebuilt on OK from the selections. Three rows of CONFIG4L change their
// bits, label and items with the part name, read with its seventh character as '4' so that a
// 28-pin part takes the rows of its 40/44-pin sibling. Controls of bits a part lacks (protection
// blocks past its memory, the data EEPROM bits, the USB clock and regulator bits, CCP2MX, the
// boot-block size) are hidden there and keep the bits they loaded.
#include <algorithm>
#include <array>
#include <string>

#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

bool NamedAs(const State& s, std::span<const std::string_view> names) {
    std::string n = s.ChipName;
    if (n.size() >= 7) n[6] = '4';
    return std::find(names.begin(), names.end(), n) != names.end();
}

// The USB parts with the in-circuit debug port on bit 5 (the 2553/4553 too, like their
// siblings).
constexpr std::string_view kIcprtNames[] = {"PIC18F4550", "PIC18F4455", "PIC18F4458", "PIC18F4553"};
constexpr std::string_view k4450Names[] = {"PIC18F4450"};
constexpr std::string_view k4x80Names[] = {"PIC18F4480", "PIC18F4580"};
constexpr std::string_view k4685Names[] = {"PIC18F4585", "PIC18F4680", "PIC18F4682", "PIC18F4685"};
bool IcprtPart(const State& s) {
    return NamedAs(s, kIcprtNames);
}
bool Is4450(const State& s) {
    return NamedAs(s, k4450Names);
}
bool Is4x80(const State& s) {
    return NamedAs(s, k4x80Names);
}
bool Is4685(const State& s) {
    return NamedAs(s, k4685Names);
}
constexpr ChipPred UsbPart = AnyOf<IcprtPart, Is4450>;
// The dedicated ICSP port is the 44-pin TQFP's: the 28-pin USB parts have no ICPRT bit.
bool Pin40(const State& s) {
    return s.ChipName.size() > 6 && s.ChipName[6] == '4';
}
constexpr ChipPred OtherPart = Not<AnyOf<IcprtPart, Is4450, Is4x80, Is4685>>;
// Of the other parts only the 2221/2321 lines have a boot-block size.
constexpr std::string_view k4x21Names[] = {"PIC18F4221", "PIC18F4321"};
bool Is4x21(const State& s) {
    return NamedAs(s, k4x21Names);
}
constexpr ChipPred NoCcp2mx = AnyOf<Is4450, Is4x80, Is4685>;
bool HasEeprom(const State& s) {
    return s.EepDataSize > 0;
}

// Protection blocks by part; a name not listed shows all six.
struct BlockCount {
    std::string_view name;
    int blocks;
};
constexpr BlockCount kBlockCounts[] = {
    {"PIC18F4221", 2}, {"PIC18F4321", 2}, {"PIC18F4410", 2}, {"PIC18F4420", 2}, {"PIC18F4423", 2},
    {"PIC18F4450", 2}, {"PIC18F4480", 2}, {"PIC18F4455", 3}, {"PIC18F4458", 3}, {"PIC18F4515", 3},
    {"PIC18F4525", 3}, {"PIC18F4585", 3}, {"PIC18F4510", 4}, {"PIC18F4520", 4}, {"PIC18F4523", 4},
    {"PIC18F4550", 4}, {"PIC18F4553", 4}, {"PIC18F4580", 4}, {"PIC18F4610", 4}, {"PIC18F4620", 4},
    {"PIC18F4680", 4}, {"PIC18F4682", 5}, {"PIC18F4685", 6},
};
template <int K>
bool HasBlock(const State& s) {
    std::string n = s.ChipName;
    if (n.size() >= 7) n[6] = '4';
    for (const BlockCount& b : kBlockCounts)
        if (b.name == n) return K < b.blocks;
    return true;
}

constexpr Item kUsbdiv[] = {
    {0, "0 = USB clock source comes directly from the primary oscillator block with no postscale"},
    {1, "1 = USB clock source comes from the 96 MHz PLL divided by 2"}};
constexpr Item kCpudiv[] = {{0, "00 = Primary oscillator divided by 1 (96 MHz PLL divided by 2)"},
                            {1, "01 = Primary oscillator divided by 2 (96 MHz PLL divided by 3)"},
                            {2, "10 = Primary oscillator divided by 3 (96 MHz PLL divided by 4)"},
                            {3, "11 = Primary oscillator divided by 4 (96 MHz PLL divided by 6)"}};
constexpr Item kPlldiv[] = {{0, "000 = No prescale (4 MHz oscillator input drives PLL directly)"},
                            {1, "001 = Oscillator divided by 2 (8 MHz oscillator input)"},
                            {2, "010 = Oscillator divided by 3 (12 MHz oscillator input)"},
                            {3, "011 = Oscillator divided by 4 (16 MHz oscillator input)"},
                            {4, "100 = Oscillator divided by 5 (20 MHz oscillator input)"},
                            {5, "101 = Oscillator divided by 6 (24 MHz oscillator input)"},
                            {6, "110 = Oscillator divided by 10 (40 MHz oscillator input)"},
                            {7, "111 = Oscillator divided by 12 (48 MHz oscillator input)"}};
constexpr Item kFoscUsb[] = {
    {0, "0000 = XT oscillator (XT)"},
    {1, "0001 = XT oscillator (XT)"},
    {2, "0010 = XT oscillator, PLL enabled (XTPLL)"},
    {3, "0011 = XT oscillator, PLL enabled (XTPLL)"},
    {4, "0100 = EC oscillator, port function on RA6 (ECIO)"},
    {5, "0101 = EC oscillator, CLKO function on RA6 (EC)"},
    {6, "0110 = EC oscillator, PLL enabled, port function on RA6 (ECPIO)"},
    {7, "0111 = EC oscillator, PLL enabled, CLKO function on RA6 (ECPLL)"},
    {8, "1000 = Internal oscillator, port function on RA6, EC used by USB (INTIO)"},
    {9, "1001 = Internal oscillator, CLKO function on RA6, EC used by USB (INTCKO)"},
    {10, "1010 = Internal oscillator, XT used by USB (INTXT)"},
    {11, "1011 = Internal oscillator, HS oscillator used by USB (INTHS)"},
    {12, "1100 = HS oscillator (HS)"},
    {13, "1101 = HS oscillator (HS)"},
    {14, "1110 = HS oscillator, PLL enabled (HSPLL)"},
    {15, "1111 = HS oscillator, PLL enabled (HSPLL)"}};
constexpr Item kVregen[] = {{0, "0 = USB voltage regulator disabled"},
                            {1, "1 = USB voltage regulator enabled"}};
constexpr Item kIcprt[] = {{0, "0 = ICPORT is Disabled"}, {1, "1 = ICPORT is enabled"}};
constexpr Item kBbsizWords[] = {{0, "0 = 1K words (2 Kbytes) Boot Block"},
                                {1, "1 = 2K words (4 Kbytes) Boot Block"}};
constexpr Item kBbsizLarge[] = {{0, "00 = 1K words (2 Kbytes) Boot Block"},
                                {1, "01 = 2K words (4 Kbytes) Boot Block"},
                                {2, "10 = 4K words (8 Kbytes) Boot Block"},
                                {3, "11 = 4K words (8 Kbytes) Boot Block"}};
// The PIC18F2221/4221 (4 KB) and PIC18F2321/4321 (8 KB): the upper sizes by memory.
constexpr Item kBbsizSmall[] = {{0, "00 = 256 words (512 bytes) Boot Block"},
                                {1, "01 = 512 words (1 Kbyte) Boot Block"},
                                {2, "10 = 512 words (1 Kbyte) Boot Block"},
                                {3, "11 = 512 words (1 Kbyte) Boot Block"}};
constexpr Item kBbsizSmall8K[] = {{0, "00 = 256 words (512 bytes) Boot Block"},
                                  {1, "01 = 512 words (1 Kbyte) Boot Block"},
                                  {2, "10 = 1K words (2 Kbytes) Boot Block"},
                                  {3, "11 = 1K words (2 Kbytes) Boot Block"}};

enum : uint8_t { kCfg1L, kCfg1H, kCfg2L, kCfg2H, kCfg3H, kCfg4L, kCfg5, kCfg6, kCfg7 };

constexpr Group kGroups[] = {
    {"GroupBoxCFG1L", "CONFIG1L"},
    {"GroupBoxCFG1H", "CONFIG1H"},
    {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"},
    {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"},
    kGroup5LH,
    kGroup6LH,
    kGroup7LH,
};

constexpr Field kOwn[] = {
    Combo("ComBoxUSBDIV", W1, 5, 1, kUsbdiv).In(kCfg1L).Label("USBDIV:").Show(UsbPart),
    Combo("ComBoxCPUDIV", W1, 3, 2, kCpudiv).In(kCfg1L).Label("CPUDIV:").Show(UsbPart),
    Combo("ComBoxPLLDIV", W1, 0, 3, kPlldiv).In(kCfg1L).Label("PLLDIVx:").Show(UsbPart),
    Combo("ComBoxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:"),
    Combo("ComBoxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:"),
    Combo("ComBoxFOSC", W1, 8, 4, kFoscUsb).In(kCfg1H).Label("FOSC:").When(UsbPart),
    Combo("ComBoxFOSC", W1, 8, 4, kFoscRa6).In(kCfg1H).Label("FOSC:").When(Not<UsbPart>),
    Combo("ComBoxVREGN", W2, 5, 1, kVregen).In(kCfg2L).Label("VREGN:").Show(UsbPart),
    Combo("ComBoxBORV", W2, 3, 2, kBorvMaxMin).In(kCfg2L).Label("BORV:"),
    Combo("ComBoxBOREN", W2, 1, 2, kBoren).In(kCfg2L).Label("BOREN:"),
    Combo("ComBoxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxWDPS", W2, 9, 4, kWdtps16).In(kCfg2H).Label("WDPS:"),
    Combo("ComBoxWDTEN", W2, 8, 1, kWdten).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxMCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:"),
    Combo("ComBoxLPT1OSC", W3, 10, 1, kLpt1osc).In(kCfg3H).Label("LPT1OSC:"),
    Combo("ComBoxPBADEN", W3, 9, 1, kPbaden).In(kCfg3H).Label("PBADEN:"),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:").Show(Not<NoCcp2mx>),
    Combo("ComBoxDBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxXINST", W4, 6, 1, kXinst).In(kCfg4L).Label("XINST:"),
    Combo("ComBoxLVP", W4, 2, 1, kLvp).In(kCfg4L).Label("LVP:"),
    Combo("ComBoxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
    // The rows of the part name: only the row of the part is present, so it alone is loaded
    // and stored.
    Combo("ComBoxCfgB3", W4, 3, 1, kBbsizWords)
        .In(kCfg4L)
        .Label("BBSIZ:", "LabelBit3")
        .When(Is4450),
    Combo("ComBoxCfgB4", W4, 4, 1, kBbsizWords)
        .In(kCfg4L)
        .Label("BBSIZ:", "LabelBit4")
        .When(Is4x80),
    Combo("ComBoxCfgB4", W4, 4, 2, kBbsizLarge)
        .In(kCfg4L)
        .Label("BBSIZ:", "LabelBit4")
        .When(Is4685),
    Combo("ComBoxCfgB4", W4, 4, 2, kBbsizSmall)
        .In(kCfg4L)
        .Label("BBSIZ:", "LabelBit4")
        .When(AllOf<OtherPart, Not<FlashKAbove<2>>>)
        .Show(Is4x21),
    Combo("ComBoxCfgB4", W4, 4, 2, kBbsizSmall8K)
        .In(kCfg4L)
        .Label("BBSIZ:", "LabelBit4")
        .When(AllOf<OtherPart, FlashKAbove<2>>)
        .Show(Is4x21),
    Combo("ComBoxCfgB5", W4, 5, 1, kIcprt)
        .In(kCfg4L)
        .Label("ICPRT:", "LabelBit5")
        .When(AllOf<UsbPart, Pin40>),
};
constexpr auto kProtection = [] {
    auto rows = ProtectionRows<6>(kRebuildNames,
                                  {kCfg5, kCfg5, kCfg6, kCfg6, kCfg7, nullptr, nullptr, false, 6});
    rows = ShownOn(rows, {"ComBoxCP2", "ComBoxWRT2", "ComBoxEBTR2"}, HasBlock<2>);
    rows = ShownOn(rows, {"ComBoxCP3", "ComBoxWRT3", "ComBoxEBTR3"}, HasBlock<3>);
    rows = ShownOn(rows, {"ComBoxCP4", "ComBoxWRT4", "ComBoxEBTR4"}, HasBlock<4>);
    rows = ShownOn(rows, {"ComBoxCP5", "ComBoxWRT5", "ComBoxEBTR5"}, HasBlock<5>);
    return ShownOn(rows, {"ComBoxCPD", "ComBoxWRTD"}, HasEeprom);
}();
// The parts with block 5 keep WRT5 at CONFIG6L<5>, where the others' row, at <6>, would leave it
// uncovered and so write it 0 (block 5 write-protected) on every OK. The row follows the other.
constexpr auto kProtectionWrt5 = [] {
    std::array<Field, kProtection.size() + 1> rows{};
    size_t at = 0;
    for (Field f : kProtection) {
        const bool wrt5 = f.name == "ComBoxWRT5";
        rows[at++] = wrt5 ? f.When(Not<HasBlock<5>>) : f;
        if (wrt5)
            rows[at++] = Combo(f.name, W6, 5, 1, kWrt5).In(kCfg6).Label("WRT5:").When(HasBlock<5>);
    }
    return rows;
}();
constexpr auto kFields = Rows(kOwn, kProtectionWrt5);

}  // namespace

extern constexpr DialogTable Config18F2xx4xx{
    .formClass = "TCfgFrm18F2xx4xx",
    .unit = "Config18F2xx4xx",
    .objectName = "CfgFrm18F2xx4xx",
    .caption = "Configure Word for PIC18F2xx4xx",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kSevenRebuiltWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
