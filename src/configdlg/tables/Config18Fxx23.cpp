// TCfgFrm18Fxx23: the seven configuration words of the PIC18F6520/8720, 6525/8621 and
// 2423/4523 parts (family 0x82). The 2423/4523 words are rebuilt on OK from the selections: every
// bit that no field covers is written 0. The older parts have implemented bits no field shows
// (OSCSEN, the CONFIG3L bus mode), so their words load with the unimplemented bits cleared and
// are stored as edited. The 64-pin parts have CCP2 on RE7 and, with MCLRE, MCLR on RG5; the
// 128 KB parts have protection blocks 4 to 7.
#include <array>

#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Rows.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

enum : uint8_t { kCfg1H, kCfg2L, kCfg2H, kCfg3H, kCfg4L, kCfg5, kCfg6, kCfg7 };

// The three lines of the family, by ChipType: 3-bit OSC and WDTPS, no MCLRE (6520/6620/6720,
// 8520/8620/8720); 4-bit OSC with the PLL modes (6525/6621/8525/8621); the 2423/2523/4423/4523.
constexpr auto kThreeBit = TypeBelow<16>;
constexpr auto kPll = TypeIn<16, 31>;
constexpr auto kOlder = TypeBelow<32>;
constexpr auto kNewer = TypeAtLeast<32>;

// 16 KB has blocks 0-1, 48 KB blocks 0-2, 128 KB blocks 0-7.
constexpr auto kBlock2 = FlashKAbove<8>;
constexpr auto kBlock3 = AllOf<FlashKAbove<8>, Not<FlashKIs<24>>>;
constexpr auto kBlocks4To7 = AllOf<kOlder, FlashKIs<64>>;

// The 64-pin parts (6520/6620/6720, 6525/6621) have no external bus: CCP2 goes to RE7 alone.
constexpr auto k64Pin = AnyOf<TypeBelow<3>, TypeIn<16, 17>>;
constexpr auto k80Pin = AnyOf<TypeIn<3, 5>, TypeIn<18, 19>>;

constexpr Item kCcp2mxRe7[] = {{0, "0 = CCP2 input/output is multiplexed with RE7"},
                               {1, "1 = CCP2 input/output is multiplexed with RC1"}};
constexpr Item kCcp2mxBus[] = {
    {0,
     "0 = CCP2 input/output is multiplexed with RE7 in Microcontroller mode, with RB3 in the "
     "other modes"},
    {1, "1 = CCP2 input/output is multiplexed with RC1"}};
constexpr Item kMclreRg5[] = {{0, "0 = RG5 input pin enabled; MCLR disabled"},
                              {1, "1 = MCLR pin enabled; RG5 input pin disabled"}};

// The values below 8 of a 4-bit list, as the 3-bit list of the same setting: each text without
// its leading 0.
template <size_t N>
constexpr std::array<Item, 8> ThreeBitItems(const Item (&four)[N]) {
    static_assert(N >= 8);
    std::array<Item, 8> a{};
    for (size_t i = 0; i < 8; ++i)
        a[i] = {four[i].value, four[i].text.substr(1)};
    return a;
}

constexpr auto kFosc3 = ThreeBitItems(kFoscRa6);
constexpr std::array<Item, 11> kFoscPll = [] {
    std::array<Item, 11> a{};
    for (size_t i = 0; i < 8; ++i)
        a[i] = kFoscRa6[i];
    a[8] = {12,
            "1100 = EC oscillator, port function on RA6, PLL enabled (Clock Frequency = 4 x "
            "FOSC1)"};
    a[9] = {13, "1101 = EC oscillator, port function on RA6, PLL enabled under software control"};
    a[10] = {14, "1110 = HS oscillator, PLL enabled under software control"};
    return a;
}();
constexpr auto kWdtps8 = ThreeBitItems(kWdtps18);

constexpr std::array<Word, 7> kWords = [] {
    std::array<Word, 7> w{};
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = kSevenRebuiltWords[i].LoadIf(kOlder, MaskOf()).StoreIf(kOlder, K(0xFFFFFFFFu));
    return w;
}();

constexpr Group kGroups[] = {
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
    Combo("ComBoxIESO", W1, 15, 1, kIeso).In(kCfg1H).Label("IESO:").Show(kNewer),
    Combo("ComBoxFCMEN", W1, 14, 1, kFcmen).In(kCfg1H).Label("FCMEN:").Show(kNewer),
    Combo("ComBoxFOSC", W1, 8, 4, kFoscRa6).In(kCfg1H).Label("FOSCx:").When(kNewer),
    Combo("ComBoxFOSC", W1, 8, 4, kFoscPll).In(kCfg1H).Label("FOSCx:").When(kPll),
    Combo("ComBoxFOSC", W1, 8, 3, kFosc3).In(kCfg1H).Label("FOSCx:").When(kThreeBit),
    Combo("ComBoxBORV", W2, 3, 2, kBorvMaxMin).In(kCfg2L).Label("BORV:").When(kNewer),
    Combo("ComBoxBORV", W2, 2, 2, kBorvMaxMin).In(kCfg2L).Label("BORV:").When(kOlder),
    Combo("ComBoxBOREN", W2, 1, 2, kBoren).In(kCfg2L).Label("BOREN:").When(kNewer),
    Combo("ComBoxBOREN", W2, 1, 1, kBorenOnOff).In(kCfg2L).Label("BOREN:").When(kOlder),
    Combo("ComBoxPWRTEN", W2, 0, 1, kPwrten).In(kCfg2L).Label("PWRTEN:"),
    Combo("ComBoxWDTPS", W2, 9, 4, kWdtps16).In(kCfg2H).Label("WDTPSx:").When(Not<kThreeBit>),
    Combo("ComBoxWDTPS", W2, 9, 3, kWdtps8).In(kCfg2H).Label("WDTPSx:").When(kThreeBit),
    Combo("ComBoxWDTEN", W2, 8, 1, kWdten).In(kCfg2H).Label("WDTEN:"),
    Combo("ComBoxMCLR", W3, 15, 1, kMclreRe3).In(kCfg3H).Label("MCLRE:").When(kNewer),
    Combo("ComBoxMCLR", W3, 15, 1, kMclreRg5).In(kCfg3H).Label("MCLRE:").When(kPll),
    Combo("ComBoxLPT1OSC", W3, 10, 1, kLpt1osc).In(kCfg3H).Label("LPT1OSC:").Show(kNewer),
    Combo("ComBoxPBADEN", W3, 9, 1, kPbaden).In(kCfg3H).Label("PBADEN:").Show(kNewer),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mx).In(kCfg3H).Label("CCP2MX:").When(kNewer),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mxRe7).In(kCfg3H).Label("CCP2MX:").When(k64Pin),
    Combo("ComBoxCCP2MX", W3, 8, 1, kCcp2mxBus).In(kCfg3H).Label("CCP2MX:").When(k80Pin),
    Combo("ComBoxDBUG", W4, 7, 1, kDebug).In(kCfg4L).Label("DEBUG:"),
    Combo("ComBoxXINST", W4, 6, 1, kXinst).In(kCfg4L).Label("XINST:").Show(kNewer),
    Combo("ComBoxLVP", W4, 2, 1, kLvp).In(kCfg4L).Label("LVP:"),
    Combo("ComBoxSTVREN", W4, 0, 1, kStvren).In(kCfg4L).Label("STVREN:"),
};
constexpr ProtectionLayout kProtection{
    .g5L = kCfg5, .g5H = kCfg5, .g6L = kCfg6, .g6H = kCfg6, .g7 = kCfg7, .upperVisible = kBlock2};
// Fewer parts have block 3 than block 2; only the 128 KB parts have blocks 4 to 7.
constexpr auto kBlockRows = [] {
    auto rows = ShownOn(ProtectionRows<8>(kRebuildNames, kProtection),
                        {kRebuildCp[3], kRebuildWrt[3], kRebuildEbtr[3]}, kBlock3);
    for (size_t k = 4; k < 8; ++k)
        rows = PresentOn(rows, {kRebuildCp[k], kRebuildWrt[k], kRebuildEbtr[k]}, kBlocks4To7);
    return rows;
}();
constexpr auto kFields = Rows(kOwn, kBlockRows);

}  // namespace

extern constexpr DialogTable Config18Fxx23{
    .formClass = "TCfgFrm18Fxx23",
    .unit = "Config18Fxx23",
    .objectName = "CfgFrm18Fxx23",
    .caption = "Configuration Word",
    .captionFmt = "Configuration for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
};

}  // namespace kalmen::cfgdlg
