// TConfigForm16F161x: the three configuration words of the PIC12(L)F1612 and PIC16(L)F161x
// parts (family 0x35), each shown in its group box; OK also sets the word count to 3. The words are
// stored as edited, so a hidden control's bits keep what was loaded.
#include <array>

#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables16.h"
#include "configdlg/tables/Pic16Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic16;

enum : uint8_t { W1, W2, W3 };

// ChipType by part, the LF parts 16 above: 1612 (0), 1613 (1), 1614 (2), 1615 (3), 1618 (4),
// 1619 (5). Only the 1615/1619 have the crystal oscillator, a 3-bit FOSC, FCMEN and IESO; the
// 1612/1613 have no PPS.
constexpr auto kCrystal = AnyOf<TypeIs<3>, TypeIs<5>, TypeIs<19>, TypeIs<21>>;
constexpr auto kPps = Not<AnyOf<TypeIs<0>, TypeIs<1>, TypeIs<16>, TypeIs<17>>>;

// FOSC of the 1615/1619: HS is their only crystal mode, 000, 001 and 011 select nothing.
constexpr std::array<Item, 5> kFoscHs{kFosc3[2], kFosc3[4], kFosc3[5], kFosc3[6], kFosc3[7]};

constexpr Item kZcd[] = {
    {0, "0 = ZCD always enabled"},
    {1, "1 = ZCD disable. ZCD can be enabled by setting the ZCDSEN bit of ZCDCON"}};
constexpr Item kWdtcps[] = {{0, "00000 = 1:32 (1 ms period)"},
                            {1, "00001 = 1:64 (2 ms period)"},
                            {2, "00010 = 1:128 (4 ms period)"},
                            {3, "00011 = 1:256 (8 ms period)"},
                            {4, "00100 = 1:512 (16 ms period)"},
                            {5, "00101 = 1:1024 (32 ms period)"},
                            {6, "00110 = 1:2048 (64 ms period)"},
                            {7, "00111 = 1:4096 (128 ms period)"},
                            {8, "01000 = 1:8192 (256 ms period)"},
                            {9, "01001 = 1:16384 (512 ms period)"},
                            {10, "01010 = 1:32768 (1 s period)"},
                            {11, "01011 = 1:65536 (2 s period)"},
                            {12, "01100 = 1:131072 (4 s period)"},
                            {13, "01101 = 1:262144 (8 s period)"},
                            {14, "01110 = 1:524288 (16 s period)"},
                            {15, "01111 = 1:1048576 (32 s period)"},
                            {16, "10000 = 1:2097152 (64 s period)"},
                            {17, "10001 = 1:4194304 (128 s period)"},
                            {18, "10010 = 1:8388608 (256 s period)"},
                            {19, "10011 = Reserved (1:32)"},
                            {20, "10100 = Reserved (1:32)"},
                            {21, "10101 = Reserved (1:32)"},
                            {22, "10110 = Reserved (1:32)"},
                            {23, "10111 = Reserved (1:32)"},
                            {24, "11000 = Reserved (1:32)"},
                            {25, "11001 = Reserved (1:32)"},
                            {26, "11010 = Reserved (1:32)"},
                            {27, "11011 = Reserved (1:32)"},
                            {28, "11100 = Reserved (1:32)"},
                            {29, "11101 = Reserved (1:32)"},
                            {30, "11110 = Reserved (1:32)"},
                            {31, "11111 = Software Control (WDTPS bits of WDTCON0)"}};
constexpr Item kWdtcws[] = {{0, "000 = WDTCWS125 - 12.5 percent window open time"},
                            {1, "001 = WDTCWS25 - 25 percent window open time"},
                            {2, "010 = WDTCWS375 - 37.5 percent window open time"},
                            {3, "011 = WDTCWS50 - 50 percent window open time"},
                            {4, "100 = WDTCWS625 - 62.5 percent window open time"},
                            {5, "101 = WDTCWS75 - 75 percent window open time"},
                            {6, "110 = WDTCWS100 - 100 percent window open time (Legacy WDT)"},
                            {7, "111 = WDTCWSSW  - Software WDT Window Size Control"},
                            {kNoValue, ""}};
constexpr Item kWdtccs[] = {{0, "000 = WDT reference clock is the 31.0 kHz LFINTOSC output"},
                            {1, "001 = WDT reference clock is the 31.25KHZ MFINTOSC output"},
                            {2, "010 = Reserved"},
                            {3, "011 = Reserved"},
                            {4, "100 = Reserved"},
                            {5, "101 = Reserved"},
                            {6, "110 = Reserved"},
                            {7, "111 = SWC - Software Control, Controlled by WDTCS bit."}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "Configuration Word 1"),
    WordAt(CfgWord(1), "Configuration Word 2"),
    WordAt(CfgWord(2), "Configuration Word 3"),
};

enum : uint8_t { kCw1, kCw2, kCw3 };
constexpr Group kGroups[] = {
    {"GroupBoxCW1", "Configuration Word 1=0x3FFF"},
    {"GroupBoxCW2", "Configuration Word 2=0x3FFF"},
    {"GroupBoxCW3", "Configuration Word 3=0x3FFF"},
};

constexpr Field kFields[] = {
    Combo("ComBoxFOSC", W1, 0, 3, kFoscHs).In(kCw1).Label("FOSC:").When(kCrystal),
    Combo("ComBoxFOSC", W1, 0, 2, kFosc2).In(kCw1).Label("FOSC:").When(Not<kCrystal>),
    Combo("ComBoxPWRE", W1, 5, 1, kPwrte).In(kCw1).Label("PWRTE:"),
    Combo("ComBoxMCLR", W1, 6, 1, kMclre).In(kCw1).Label("MCLRE:"),
    Combo("ComBoxCP", W1, 7, 1, kCp).In(kCw1).Label("CP:"),
    Combo("ComBoxBOREN", W1, 9, 2, kBorenPadded).In(kCw1).Label("BOREN:"),
    Combo("ComBoxCKOEN", W1, 11, 1, kClkouten).In(kCw1).Label("CLKOUTEN:"),
    Combo("ComBoxIESO", W1, 12, 1, kIeso).In(kCw1).Label("IESO:").Show(kCrystal),
    Combo("ComBoxFCMEN", W1, 13, 1, kFcmen3).In(kCw1).Label("FCMEN:").Show(kCrystal),
    Combo("ComBoxWRT", W2, 0, 2, kWrt).In(kCw2).Label("WRT:"),
    Combo("ComBoxPPSW", W2, 2, 1, kPps1wayLock).In(kCw2).Label("PPS1WAY:").Show(kPps),
    Combo("ComBoxZCD", W2, 7, 1, kZcd).In(kCw2).Label("ZCD:"),
    Combo("ComBoxPLL", W2, 8, 1, kPllenSoftware).In(kCw2).Label("PLLEN:"),
    Combo("ComBoxSTVR", W2, 9, 1, kStvren3).In(kCw2).Label("STVREN:"),
    Combo("ComboBoxBORV", W2, 10, 1, kBorv).In(kCw2).Label("BORV:"),
    Combo("ComBoxLPBOR", W2, 11, 1, kLpbor3).In(kCw2).Label("LPBOR:"),
    Combo("ComBoxICD", W2, 12, 1, kDebug).In(kCw2).Label("DEBUG:"),
    Combo("ComBoxLVP", W2, 13, 1, kLvp).In(kCw2).Label("LVP:"),
    Combo("ComBoxWDTCPS", W3, 0, 5, kWdtcps).In(kCw3).Label("WDTCPS:"),
    Combo("ComBoxWDTE", W3, 5, 2, kWdte).In(kCw3).Label("WDTE:"),
    Combo("ComBoxWDTCWS", W3, 8, 3, kWdtcws).In(kCw3).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", W3, 11, 3, kWdtccs).In(kCw3).Label("WDTCCS:"),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCW1", "Configuration Word 1=0x%0.4x", {W1}},
    {"GroupBoxCW2", "Configuration Word 2=0x%0.4x", {W2}},
    {"GroupBoxCW3", "Configuration Word 3=0x%0.4x", {W3}},
};

}  // namespace

extern constexpr DialogTable Config16F161xx{
    .formClass = "TConfigForm16F161x",
    .unit = "Config16F161xx",
    .objectName = "ConfigForm16F161x",
    .caption = "Configure Word ",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .displays = kDisplays,
    .okWordCount = 3,
};

}  // namespace kalmen::cfgdlg
