// TFormCfg24FJxDx: the four flash configuration words of family 0xA5, which holds three word
// layouts: the DA parts (ChipType below 32), the GA3 parts (32 to 47) and the GC parts (48 on).
// Some fields sit at other bits per layout; the GC parts show CW2 on a tab sheet of their own.
#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;

enum : uint8_t { kCw1, kCw2, kCw3, kCw4 };
// Tab sheets, and the one frame on each.
enum : uint8_t { kTab1, kTab2, kTab2Gc, kTab3, kTab4 };

// The PIC24FJ128GB206 carries the code 35 of a GA3 part, but it is a GB2 part with the DA words.
constexpr auto Gb206 = NameIs<"PIC24FJ128GB206">;
constexpr auto Da = AnyOf<TypeBelow<32>, Gb206>;
constexpr auto Ga3 = AllOf<TypeIn<32, 47>, Not<Gb206>>;
constexpr auto Gc = TypeAtLeast<48>;
constexpr auto Ga3Gc = AllOf<TypeAtLeast<32>, Not<Gb206>>;
constexpr auto DaGa3 = TypeBelow<48>;

constexpr Item kAltvref[] = {{0, "0 : VREF is on an alternate pin (VREF+ on RB0 and VREF- on RB1)"},
                             {1, "1 : VREF is on a default pin (VREF+ on RA9 and VREF- on RA10)"}};
// Bit 12 places the A/D reference (VREF), bit 11 the comparator reference (CVREF).
constexpr Item kGa3Altvref[] = {
    {0, "00 : A/D and comparator references on their alternate pins"},
    {1, "01 : A/D reference on its alternate pins, comparator reference on its default pins"},
    {2, "10 : A/D reference on its default pins, comparator reference on its alternate pins"},
    {3, "11 : A/D and comparator references on their default pins"}};
constexpr Item kAltadref[] = {{0, "0 : AVREF+/AVREF- are mapped to RB0/RB1"},
                              {1, "1 : AVREF+/AVREF- are mapped to RA9/RA10"}};
constexpr Item kAltcvref[] = {{0, "0 : CVREF+/CVREF- are mapped to RB0/RB1"},
                              {1, "1 : CVREF+/CVREF- are mapped to RA9/RA10"}};
constexpr Item kDaSoscsel[] = {{0, "00 : External clock (SCLKI) mode; SOSC pins are digital I/O"},
                               {1, "01 : Low-power (low drive-strength) secondary oscillator mode"},
                               {2, "10 : Reserved"},
                               {3, "11 : Default (high drive-strength) secondary oscillator mode"}};
constexpr Item kWutsel[] = {{0, "00 : Reserved"},
                            {1, "01 : Fast regulator start-up time used"},
                            {2, "10 : Reserved"},
                            {3, "11 : Default regulator start-up time used"}};
// The GC parts have no VBAT brown-out bit in CW2: the list stays hidden and keeps bit 14.
bool Never(const State&) {
    return false;
}

// The DA and GB2 prescaler divides by 8 where the GB1 parts' divides by 10.
constexpr Item kDaPlldiv[] = {{0, "000 : Oscillator input used directly (4 MHz input)"},
                              {1, "001 : Oscillator input divided by 2 (8 MHz input)"},
                              {2, "010 : Oscillator input divided by 3 (12 MHz input)"},
                              {3, "011 : Oscillator input divided by 4 (16 MHz input)"},
                              {4, "100 : Oscillator input divided by 5 (20 MHz input)"},
                              {5, "101 : Oscillator input divided by 6 (24 MHz input)"},
                              {6, "110 : Oscillator input divided by 8 (32 MHz input)"},
                              {7, "111 : Oscillator input divided by 12 (48 MHz input)"}};

constexpr Item kAltpmp[] = {{0, "0 : EPMP pins are in their alternate locations"},
                            {1, "1 : EPMP pins are in their default locations"}};
constexpr Item kRtcbat[] = {{0, "0 : RTCC operation is discontinued in VBAT"},
                            {1, "1 : RTCC operation is continued through VBAT"}};
constexpr Item kI2c2sel[] = {{0, "0 : I2C2 is multiplexed to SDA2/RF4 and SCL2/RF5"},
                             {1, "1 : I2C2 is multiplexed to SDA2/RA3 and SCL2/RA2"}};
// The GC parts' prescaler only divides the oscillator down for the 96 MHz PLL, or turns it off.
constexpr Item kGcPlldiv[] = {{0, "0000 : Oscillator input used directly (4 MHz input)"},
                              {1, "0001 : Oscillator divided by 2 (8 MHz input)"},
                              {2, "0010 : Oscillator divided by 3 (12 MHz input)"},
                              {3, "0011 : Oscillator divided by 4 (16 MHz input)"},
                              {4, "0100 : Oscillator divided by 5 (20 MHz input)"},
                              {5, "0101 : Oscillator divided by 6 (24 MHz input)"},
                              {6, "0110 : Oscillator divided by 8 (32 MHz input)"},
                              {7, "0111 : Oscillator input divided by 12 (48 MHz input)"},
                              {15, "1111 : PLL is disbaled"}};

// CW4 first in CfgWords. The DA parts have no CW4 sheet: their CW4 goes back as loaded.
constexpr Word kWords[] = {
    WordAt(CfgWord(3), "CW1").Load(MaskOf()),
    WordAt(CfgWord(2), "CW2").Load(MaskOf()),
    WordAt(CfgWord(1), "CW3").Load(MaskOf()),
    WordAt(CfgWord(0), "CW4").Load(MaskOf()),
};

constexpr Tab kTabs[] = {
    {"TabSheetCW1", "CW1"}, {"TabSheetCW2", "CW2", DaGa3}, {"TabSheetCW2GA3GC0", "CW2", Gc},
    {"TabSheetCW3", "CW3"}, {"TabSheetCW4", "CW4", Ga3Gc},
};
constexpr Group kGroups[] = {
    {"", "", kTab1}, {"", "", kTab2}, {"", "", kTab2Gc}, {"", "", kTab3}, {"", "", kTab4}};

constexpr Field kFields[] = {
    // CW1
    Combo("ComBox_WDTPS", kCw1, 0, 4, kFjWdtps).In(kTab1).Label("WDTPS:"),
    Combo("ComBox_FWPSA", kCw1, 4, 1, kFjFwpsa).In(kTab1).Label("FWPSA:"),
    Combo("ComBoxALTVRF", kCw1, 5, 1, kAltvref).In(kTab1).Label("ALTVREF:", "LabelALTVER").When(Da),
    Combo("ComBox_WINDIS", kCw1, 6, 1, kFjWindis).In(kTab1).Label("WINDIS:").When(Da),
    Combo("ComBox_WINDIS", kCw1, 7, 1, kFjWindis2).In(kTab1).Label("WINDIS:").When(Ga3),
    Combo("ComBox_WINDIS", kCw1, 5, 1, kFjWindis2).In(kTab1).Label("WINDIS:").When(Gc),
    Combo("ComBox_FWDTEN", kCw1, 7, 1, kFjFwdten).In(kTab1).Label("FWDTEN:").When(Da),
    Combo("ComBoxGA3_FWDTEN", kCw1, 5, 2, kFjFwdten2).In(kTab1).Label("FWDTEN:").When(Ga3),
    Combo("ComBoxGA3_FWDTEN", kCw1, 6, 2, kFjFwdten2).In(kTab1).Label("FWDTEN:").When(Gc),
    Combo("ComBox_ICS1", kCw1, 8, 2, kFjIcs).In(kTab1).Label("ICS:"),
    Combo("ComBoxGA3xLPCFG", kCw1, 10, 1, kFjLpcfg)
        .In(kTab1)
        .Label("LPCFG:", "LabelGA3LPCFG")
        .When(Ga3Gc),
    // The debug bit is the debugger's (the parts' device data lists no setting there): hidden,
    // kept as loaded.
    Combo("ComBox_DEBUG", kCw1, 11, 1, kFjDebug).In(kTab1).Label("DEBUG:").Show(Never),
    Combo("ComBox_GWRP", kCw1, 12, 1, kFjGwrp).In(kTab1).Label("GWRP:").When(Da),
    Combo("ComBox_GWRP", kCw1, 12, 1, kFjGwrpProtect).In(kTab1).Label("GWRP:").When(Ga3Gc),
    Combo("ComBox_GCP", kCw1, 13, 1, kFjGcp).In(kTab1).Label("GCP:"),
    Combo("ComBox_JTAGEN", kCw1, 14, 1, kFjJtagen).In(kTab1).Label("JTAGEN:"),

    // CW2 of the DA and GA3 parts
    Combo("ComBox_POSCMD", kCw2, 0, 2, kFjPoscmd).In(kTab2).Label("POSCMD:").When(DaGa3),
    Combo("ComBox_IOL1WAY", kCw2, 4, 1, kFjIol1way).In(kTab2).Label("IOL1WAY:").When(DaGa3),
    Combo("ComBox_OSCIOFNC", kCw2, 5, 1, kFjOsciofnc).In(kTab2).Label("OSCIOFNC:").When(DaGa3),
    Combo("ComBox_FCKSMx", kCw2, 6, 2, kFjFcksm).In(kTab2).Label("FCKSM:").When(DaGa3),
    Combo("ComBox_FNOSC", kCw2, 8, 3, kFjFnosc).In(kTab2).Label("FNOSC:").When(DaGa3),
    Combo("ComBox_PLL96MHZ", kCw2, 11, 1, kFjPll96mhz)
        .In(kTab2)
        .Label("PLL96MHZ:", "LabelPLL96MHZ")
        .When(Da),
    Combo("ComBox_PLLDIV", kCw2, 12, 3, kDaPlldiv)
        .In(kTab2)
        .Label("PLLDIV:", "LabelPLLDIV")
        .When(Da),
    Combo("ComBoxGA3_ALTVRF", kCw2, 11, 2, kGa3Altvref)
        .In(kTab2)
        .Label("ALTVREF:", "LabelALTVRF")
        .When(Ga3),
    Combo("ComBox_IESO", kCw2, 15, 1, kFjIeso).In(kTab2).Label("IESO:").When(DaGa3),

    // CW2 of the GC parts
    Combo("ComBoxGC0xPOSCMD", kCw2, 0, 2, kFjPoscmd).In(kTab2Gc).Label("POSCMD:").When(Gc),
    Combo("ComBoxGC0xWDTCLK", kCw2, 3, 2, kFjWdtclk).In(kTab2Gc).Label("WDTCLK:").When(Gc),
    Combo("ComBoxGC0_OSCIOFCN", kCw2, 5, 1, kFjOsciofnc).In(kTab2Gc).Label("OSCIOFNC:").When(Gc),
    Combo("ComBoxGC0xFCKSM", kCw2, 6, 2, kFjFcksm).In(kTab2Gc).Label("FCKSM:").When(Gc),
    Combo("ComBoxGC0_FNOSC", kCw2, 8, 3, kFjFnosc).In(kTab2Gc).Label("FNOSC:").When(Gc),
    Combo("ComBoxALTADREF", kCw2, 11, 1, kAltadref).In(kTab2Gc).Label("ALTADREF:").When(Gc),
    Combo("ComBoxALTCVREF", kCw2, 12, 1, kAltcvref).In(kTab2Gc).Label("ALTCVREF:").When(Gc),
    Combo("ComBoxGC0xWDTMX", kCw2, 13, 1, kFjWdtcmx).In(kTab2Gc).Label("WDTCMX:").When(Gc),
    Combo("ComBoxGC0VBTOR", kCw2, 14, 1, kFjVbtbor)
        .In(kTab2Gc)
        .Label("VBTBOR:")
        .When(Gc)
        .Show(Never),
    Combo("ComBoxGC0xIESO", kCw2, 15, 1, kFjIeso).In(kTab2Gc).Label("IESO:").When(Gc),

    // CW3
    Spin("SpinEditWPFP", kCw3, 0, 8, 0, 255).In(kTab3).Label("WPFP:").When(Da),
    Spin("SpinEditGA3WPFP", kCw3, 0, 7, 0, 127).In(kTab3).Label("WPFP:").When(Ga3Gc),
    Combo("ComBoxGA3_VBTBOR", kCw3, 7, 1, kFjVbtbor)
        .In(kTab3)
        .Label("VBTBOR:", "LabelVBTBOR")
        .When(Ga3),
    Combo("ComBoxSOSCEL", kCw3, 8, 2, kDaSoscsel).In(kTab3).Label("SOSCSEL:").When(Da),
    Combo("ComBoxGA3xSOSCEL", kCw3, 8, 1, kFjSoscsel1).In(kTab3).Label("SOSCSEL:").When(Ga3Gc),
    Combo("ComBoxWUTSEL", kCw3, 10, 2, kWutsel).In(kTab3).Label("WUTSEL:", "LabelWUTSEL").When(Da),
    Combo("ComBoxGA3_WDTWIN", kCw3, 10, 2, kFjWdtwin)
        .In(kTab3)
        .Label("WDTWIN:", "LabelWDTWIN")
        .When(Ga3),
    Combo("ComBoxGA3_WDTWIN", kCw3, 9, 2, kFjWdtwin)
        .In(kTab3)
        .Label("WDTWIN:", "LabelWDTWIN")
        .When(Gc),
    Combo("ComBoxALTPMP", kCw3, 12, 1, kAltpmp).In(kTab3).Label("ALTPMP:", "LabelALTPMP").When(Da),
    Combo("ComBoxGA3BOREN", kCw3, 12, 1, kFjBoren)
        .In(kTab3)
        .Label("BOREN:", "LabelGA3BOREN")
        .When(Ga3Gc),
    Combo("ComBoxWPDIS", kCw3, 13, 1, kFjWpdis).In(kTab3).Label("WPDIS:"),
    Combo("ComBoxWPCFG", kCw3, 14, 1, kFjWpcfg).In(kTab3).Label("WPCFG:"),
    Combo("ComBoxWPEND", kCw3, 15, 1, kFjWpend).In(kTab3).Label("WPEND:"),

    // CW4 of the GA3 and GC parts
    Combo("ComBoxDSWDPS", kCw4, 0, 5, kFjDswdps).In(kTab4).Label("DSWDTPS:").When(Ga3Gc),
    Combo("ComBoxDSWDTOSC", kCw4, 5, 1, kFjDswdtosc).In(kTab4).Label("DSWDTOSC:").When(Ga3Gc),
    Combo("ComBoxDSBOREN", kCw4, 6, 1, kFjDsboren).In(kTab4).Label("DSBOREN:").When(Ga3Gc),
    Combo("ComBoxDSWDTEN", kCw4, 7, 1, kFjDswdten).In(kTab4).Label("DSWDTEN:").When(Ga3Gc),
    Combo("ComBoxDSSWEN", kCw4, 8, 1, kFjDsswen).In(kTab4).Label("DSSWEN:").When(Ga3Gc),
    Combo("ComBoxRTCBAT", kCw4, 9, 1, kRtcbat)
        .In(kTab4)
        .Label("RTCBAT:", "LabelGC0RTCBAT")
        .When(Gc),
    Combo("ComBoxGC0_PPLDIV", kCw4, 10, 4, kGcPlldiv)
        .In(kTab4)
        .Label("PLLDIV:", "LabelGC0PLLDIV")
        .When(Gc),
    Combo("ComBoxGC0xI2C2SEL", kCw4, 14, 1, kI2c2sel).In(kTab4).Label("I2C2SEL:").When(Gc),
    Combo("ComBoxGC0IOL1WAY", kCw4, 15, 1, kFjIol1way)
        .In(kTab4)
        .Label("IOL1WAY:", "LabelGC0WAY")
        .When(Gc),
};

constexpr Display kDisplays[] = {
    {"TabSheetCW1", "CW1 - 0x%0.4x ", {kCw1}},       {"TabSheetCW2", "CW2 - 0x%0.4x ", {kCw2}},
    {"TabSheetCW2GA3GC0", "CW2 - 0x%0.4x ", {kCw2}}, {"TabSheetCW3", "CW3 - 0x%0.4x ", {kCw3}},
    {"TabSheetCW4", "CW4 - 0x%0.4x ", {kCw4}},
};

}  // namespace

extern constexpr DialogTable Config24FJxDx{
    .formClass = "TFormCfg24FJxDx",
    .unit = "Config24FJxDx",
    .objectName = "FormCfg24FJxDx",
    .caption = "",
    .captionFmt = "Configuration Setting for %s",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .okName = "BitBtn2",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
