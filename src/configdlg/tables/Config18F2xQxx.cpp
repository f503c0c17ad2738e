// TCfgFrm18F2xQxx: the configuration bytes of the PIC18F Q83/Q84, Q43 and Q40 parts (family
// 144), kept in CfgArea with their implemented-bit masks 80 bytes above them, edited as working
// copies; OK sets every bit the mask leaves out. The Q83/Q84 parts also have the six 32-bit values
// of their CRC-on-boot function. The kind of part decides which bytes are written and shown; a part
// offers the boot block sizes up to half of its program memory.
#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "configdlg/Tables18.h"
#include "configdlg/tables/Pic18Items.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic18;

constexpr ChipPred Q8x = TypeBelow<0x20>;
constexpr ChipPred Q43 = AllOf<TypeAtLeast<0x20>, TypeBits<0x40>>;
constexpr ChipPred Q40 = AllOf<TypeAtLeast<0x20>, Not<TypeBits<0x40>>>;

constexpr Item kRstosc[] = {
    {0, "000 = HFINTOSC with HFFRQ = 64 MHz"},
    {1, "001 = Reserved"},
    {2, "010 = EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
    {3, "011 = Reserved"},
    {4, "100 = SOSC"},
    {5, "101 = LFINTOSC"},
    {6, "110 = HFINTOSC with HFFRQ = 4 MHz"},
    {7, "111 = EXTOSC operating per FEXTOSC bits (device manufacturing default)"}};
constexpr Item kJtagen[] = {
    {0, "0 = Disable JTAG Boundary Scan mode, JTAG pins revert to user functions"},
    {1, "1 = Enable JTAG Boundary Scan mode and pins"}};
constexpr Item kFcmenp[] = {
    {0, "0 = FSCM timer will not set FSCMP bit and OSFIF interrupt on Primary XTAL failure"},
    {1, "1 = FSCM timer will set FSCMP bit and OSFIF interrupt on Primary XTAL failure"}};
constexpr Item kFcmens[] = {
    {0, "0 = FSCM timer will not set FSCMS bit and OSFIF interrupt on Secondary XTAL failure"},
    {1, "1 = FSCM timer will set FSCMS bit and OSFIF interrupt on Secondary XTAL failure"}};
constexpr Item kMclre[] = {{0, "0 = MCLR pin function is a port-defined function"},
                           {1, "1 = MCLR pin is MCLR"}};
constexpr Item kBorv[] = {{0, "00 = Brown-out Reset Voltage (VBOR) is set to 2.8V"},
                          {1, "01 = Brown-out Reset Voltage (VBOR) is set to 2.7V"},
                          {2, "10 = Brown-out Reset Voltage (VBOR) is set to 2.45V"},
                          {3, "11 = Brown-out Reset Voltage (VBOR) is set to 1.9V"}};
constexpr Item kBootpinsel[] = {{0, "00 = CRC-on-boot output pin is RA4"},
                                {1, "01 = CRC-on-boot output pin is RA2"},
                                {2, "10 = CRC-on-boot output pin is RC4"},
                                {3, "11 = CRC-on-boot output pin is RC5"}};
constexpr Item kBpen[] = {{0, "0 = CRC-on-boot output pin determined by BOOTPINSEL"},
                          {1, "1 = CRC-on-boot output pin disabled"}};
constexpr Item kOdcon[] = {
    {0, "0 = CRC-on-boot output drives only low-going signals (sink current only)"},
    {1, "1 = CRC-on-boot output drives both high-going and low-going signals"}};
constexpr Item kCp[] = {{0, "0 = PFM and Data EEPROM code protection enabled"},
                        {1, "1 = PFM and Data EEPROM code protection disabled"}};
constexpr Item kBootscen[] = {
    {0, "0 = CRC on boot will include the boot area of program memory in its calculation"},
    {1, "1 = CRC on boot will not include the boot area of program memory in its calculation"}};
constexpr Item kBootcoe[] = {
    {0, "0 = CRC on boot will continue if an error is detected in the boot area"},
    {1, "1 = CRC on boot will stop the device if an error is detected in the boot area"}};
constexpr Item kAppscen[] = {
    {0, "0 = CRC on boot will include the application area of program memory"},
    {1, "1 = CRC on boot will not include the application area of program memory"}};
constexpr Item kSafscen[] = {{0, "0 = CRC on boot will include the Storage Area Flash"},
                             {1, "1 = CRC on boot will not include the Storage Area Flash"}};
constexpr Item kDatscen[] = {{0, "0 = CRC on boot will include the data EEPROM"},
                             {1, "1 = CRC on boot will not include the data EEPROM"}};
constexpr Item kCfgscen[] = {{0, "0 = CRC on boot will include the configuration fuses"},
                             {1, "1 = CRC on boot will not include the configuration fuses"}};
constexpr Item kCoe[] = {
    {0, "0 = Device will continue if a CRC mismatch is found in the non-boot areas"},
    {1, "1 = Device will halt if a CRC mismatch is found in the non-boot areas"}};
constexpr Item kBootpor[] = {
    {0, "0 = CRC-on-boot enabled: memory is checked before user code runs after a Reset"},
    {1, "1 = CRC-on-boot disabled: user code runs at once after a Reset"}};

// Working bytes are plain copies; OK sets the bits the part does not implement.
constexpr Word Byte(uint8_t i, std::string_view name) {
    return WordAt(CfgAreaByte(i), name).Store(K(0xFF), NotMaskOf(0xFF));
}
enum : uint8_t { C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, Pol, Seed, Bev, Crc, CSeed, Ev };
constexpr Word kWords[] = {
    Byte(0, "CONFIG1"),
    Byte(1, "CONFIG2"),
    Byte(2, "CONFIG3"),
    Byte(3, "CONFIG4"),
    Byte(4, "CONFIG5"),
    Byte(5, "CONFIG6"),
    Byte(6, "CONFIG7"),
    Byte(7, "CONFIG8"),
    Byte(8, "CONFIG9").LoadIf(Q40, K(0xFF), K(0xFE)),
    Byte(9, "CONFIG10").When(Not<Q40>),
    Byte(10, "CONFIG11").When(Q8x),
    WordAt(CfgAreaWord32(11), "CRC Boot Polynomial").When(Q8x),
    WordAt(CfgAreaWord32(15), "CRC Boot Seed").When(Q8x),
    WordAt(CfgAreaWord32(19), "CRC Boot Expected Value").When(Q8x),
    WordAt(CfgAreaWord32(23), "CRC Polynomial").When(Q8x),
    WordAt(CfgAreaWord32(27), "CRC Seed").When(Q8x),
    WordAt(CfgAreaWord32(31), "CRC Expected Value").When(Q8x),
};

enum : uint8_t { kTabC1, kTabC2, kTabC3, kTabCrc };
constexpr Tab kTabs[] = {
    {"TabSheetC1", "Config 1-3"},
    {"TabSheetC2", "Config 4/7,10"},
    {"TabSheetC3", "Config 8/9,11"},
    {"TabSheetCRC", "CRC Set", Q8x},
};

enum : uint8_t { G1, G2, G3, G4, G5, G6, G7, G10, G8, G9, G11, GQ40, GCrc };
constexpr Group kGroups[] = {
    {"GroupBoxCFG1", "CONFIG1", kTabC1},
    {"GroupBoxCFG2", "CONFIG2", kTabC1},
    {"GroupBoxCFG3", "CONFIG3", kTabC1},
    {"GroupBoxCFG4", "CONFIG4", kTabC2},
    {"GroupBoxCFG5", "CONFIG5", kTabC2},
    {"GroupBoxCFG6", "CONFIG6", kTabC2},
    {"GroupBoxCFG7", "CONFIG7", kTabC2},
    {"GroupBoxCFG10", "CONFIG10", kTabC2, Not<Q40>},
    {"GroupBoxCFG8", "CONFIG8", kTabC3},
    {"GroupBoxCFG9", "CONFIG9", kTabC3, Q8x},
    {"GroupBoxCFG11", "CONFIG11", kTabC3, Q8x},
    {"GroupBoxQ40", "CONFIG9", kTabC3, Q40},
    {"", "", kTabCrc},
};

constexpr Field kFields[] = {
    Combo("ComBoxFEXTOSC", C1, 0, 3, kFextosc).In(G1).Label("FEXTOSC:"),
    Combo("ComBoxRSTOSC", C1, 4, 3, kRstosc).In(G1).Label("RSTOSC:"),
    Combo("ComBoxCLKOUTEN", C2, 0, 1, kClkouten).In(G2).Label("CLKOUTEN:"),
    Combo("ComBoxPR1WAY", C2, 1, 1, kPr1way).In(G2).Label("PR1WAY:"),
    Combo("ComBoxCSWEN", C2, 3, 1, kCswen).In(G2).Label("CSWEN:"),
    Combo("ComBoxJTAGEN", C2, 4, 1, kJtagen).In(G2).Label("JTAGEN:", "LabelJTAG").Show(Q8x),
    Combo("ComBoxFCMEN", C2, 5, 1, kFcmenNew).In(G2).Label("FCMEN:"),
    Combo("ComBoxFCMENP", C2, 6, 1, kFcmenp).In(G2).Label("FCMENP:", "LabelFCP").Show(Not<Q43>),
    Combo("ComBoxFCMENS", C2, 7, 1, kFcmens).In(G2).Label("FCMENS:", "LabelFCM").Show(Not<Q43>),
    Combo("ComBoxMCLRE", C3, 0, 1, kMclre).In(G3).Label("MCLRE:"),
    Combo("ComBoxPWRTS", C3, 1, 2, kPwrts).In(G3).Label("PWRTS:"),
    Combo("ComBoxMVECEN", C3, 3, 1, kMvecen).In(G3).Label("MVECEN:"),
    Combo("ComBoxIVT1WAY", C3, 4, 1, kIvt1way).In(G3).Label("IVT1WAY:"),
    Combo("ComBoxLPBOREN", C3, 5, 1, kLpboren).In(G3).Label("LPBOREN:"),
    Combo("ComBoxBOREN", C3, 6, 2, kBorenNew).In(G3).Label("BOREN:"),
    Combo("ComBoxBORV", C4, 0, 2, kBorv).In(G4).Label("BORV:"),
    Combo("ComBoxZCD", C4, 2, 1, kZcd).In(G4).Label("ZCD:"),
    Combo("ComBoxPPSWAY", C4, 3, 1, kPps1way).In(G4).Label("PPS1WAY:"),
    Combo("ComBoxSTVREN", C4, 4, 1, kStvrenNew).In(G4).Label("STVREN:"),
    Combo("ComBoxLVPX", C4, 5, 1, kLvpNew).In(G4).Label("LVP:"),
    Combo("ComBoxXINST", C4, 7, 1, kXinstNew).In(G4).Label("XINST:"),
    Spin("SpinEditWDTCPS", C5, 0, 5, 0, 31).In(G5).Label("WDTCPS:"),
    Combo("ComBoxWDTEN", C5, 5, 2, kWdte).In(G5).Label("WDTE:"),
    Spin("SpinEditWDTCWS", C6, 0, 3, 0, 7).In(G6).Label("WDTCWS:"),
    Combo("ComBoxWDTCCS", C6, 3, 3, kWdtccsSosc).In(G6).Label("WDTCCS:"),
    Combo("ComBoxBBSIZE", C7, 0, 3, BbsizeFor(8)).In(G7).Label("BBSIZE:").When(FlashKIs<8>),
    Combo("ComBoxBBSIZE", C7, 0, 3, BbsizeFor(16)).In(G7).Label("BBSIZE:").When(FlashKIs<16>),
    Combo("ComBoxBBSIZE", C7, 0, 3, BbsizeFor(32)).In(G7).Label("BBSIZE:").When(FlashKIs<32>),
    Combo("ComBoxBBSIZE", C7, 0, 3, BbsizeFor(64))
        .In(G7)
        .Label("BBSIZE:")
        .When(Not<AnyOf<FlashKIs<8>, FlashKIs<16>, FlashKIs<32>>>),
    Combo("ComBoxBBEN", C7, 3, 1, kBben).In(G7).Label("BBEN:"),
    Combo("ComBoxSAFEN", C7, 4, 1, kSafen).In(G7).Label("SAFEN:"),
    Combo("ComBoxDEBUG", C7, 5, 1, kDebugNew).In(G7).Label("DEBUG:"),
    Combo("ComBoxWRTB", C8, 0, 1, kWrtbNew).In(G8).Label("WRTB:"),
    Combo("ComBoxWRTC", C8, 1, 1, kWrtcNew).In(G8).Label("WRTC:"),
    Combo("ComBoxWRTD", C8, 2, 1, kWrtdNew).In(G8).Label("WRTD:"),
    Combo("ComBoxWRTSAF", C8, 3, 1, kWrtsaf).In(G8).Label("WRTSAF:"),
    Combo("ComBoxWRTAPP", C8, 7, 1, kWrtapp).In(G8).Label("WRTAPP:"),
    Combo("ComBoxBOTSPIN", C9, 0, 2, kBootpinsel).In(G9).Label("BOOTPINSEL:").When(Q8x),
    Combo("ComBoxBPEN", C9, 4, 1, kBpen).In(G9).Label("BPEN:").When(Q8x),
    Combo("ComBoxODCON", C9, 5, 1, kOdcon).In(G9).Label("ODCON:").When(Q8x),
    Combo("ComBoxCPQ4", C9, 0, 1, kCp).In(GQ40).Label("CP:").When(Q40),
    Combo("ComBoxCP", C10, 0, 1, kCp).In(G10).Label("CP:"),
    Combo("ComBoxBOTSEN", C11, 0, 1, kBootscen).In(G11).Label("BOOTSCEN:"),
    Combo("ComBoxBotCOE", C11, 1, 1, kBootcoe).In(G11).Label("BOOTCOE:"),
    Combo("ComBoxAPSCEN", C11, 2, 1, kAppscen).In(G11).Label("APPSCEN:"),
    Combo("ComBoxSAFSCEN", C11, 3, 1, kSafscen).In(G11).Label("SAFSCEN:"),
    Combo("ComBoxDatSCEN", C11, 4, 1, kDatscen).In(G11).Label("DATSCEN:"),
    Combo("ComBoxCFGSCEN", C11, 5, 1, kCfgscen).In(G11).Label("CFGSCEN:"),
    Combo("ComBoxCOE", C11, 6, 1, kCoe).In(G11).Label("COE:"),
    Combo("ComBoxBOTPOR", C11, 7, 1, kBootpor).In(G11).Label("BOOTPOR:"),
    HexEdit("EditCrcBTP", Pol, 0, 32, "0x%0.8x", 10).In(GCrc).Label("CRC Boot Polynomial :  "),
    HexEdit("EditCrcBtSd", Seed, 0, 32, "0x%0.8x", 10).In(GCrc).Label("CRC Boot Seed:  "),
    HexEdit("EditCrcBEV", Bev, 0, 32, "0x%0.8x", 10).In(GCrc).Label("CRC Boot Expected Value:  "),
    HexEdit("EditCrcPol", Crc, 0, 32, "0x%0.8x", 10).In(GCrc).Label("CRC Polynomial :  "),
    HexEdit("EditCrcSed", CSeed, 0, 32, "0x%0.8x", 10).In(GCrc).Label("CRC Seed:  "),
    HexEdit("EditCrcEV", Ev, 0, 32, "0x%0.8x", 10).In(GCrc).Label("CRC Expected Value:  "),
};

constexpr Display kDisplays[] = {
    {"GroupBoxCFG1", " CONFIG1 = 0x%0.2x ", {C1}},
    {"GroupBoxCFG2", " CONFIG2 = 0x%0.2x ", {C2}},
    {"GroupBoxCFG3", " CONFIG3 = 0x%0.2x ", {C3}},
    {"GroupBoxCFG4", " CONFIG4 = 0x%0.2x ", {C4}},
    {"GroupBoxCFG5", " CONFIG5 = 0x%0.2x ", {C5}},
    {"GroupBoxCFG6", " CONFIG6 = 0x%0.2x ", {C6}},
    {"GroupBoxCFG7", " CONFIG7 = 0x%0.2x ", {C7}},
    {"GroupBoxCFG8", " CONFIG8 = 0x%0.2x ", {C8}},
    {"GroupBoxCFG9", " CONFIG9 = 0x%0.2x ", {C9}},
    {"GroupBoxCFG10", " CONFIG10 = 0x%0.2x ", {C10}},
    {"GroupBoxCFG11", " CONFIG11 = 0x%0.2x ", {C11}, {}, " CONFIG11 = 0x%0.4x "},
    {"GroupBoxQ40", " CONFIG9 = 0x%0.2x ", {C9}},
};

// The middle tabs name the bytes the kind of part has.
void CaptionTabs(ConfigModel& m) {
    const State& s = m.S();
    m.SetCaption("TabSheetC2", Q40(s) ? "Config 4/7" : "Config 4/7,10");
    m.SetCaption("TabSheetC3", Q8x(s) ? "Config 8/9,11" : Q43(s) ? "Config 8" : "Config 8/9");
}

constexpr Hooks kHooks{.afterLoad = CaptionTabs};

}  // namespace

extern constexpr DialogTable Config18F2xQxx{
    .formClass = "TCfgFrm18F2xQxx",
    .unit = "Config18F2xQxx",
    .objectName = "CfgFrm18F2xQxx",
    .caption = "Configure Word for PIC18F2xQxx",
    .captionFmt = "%s-Configuration Words Setup",
    .words = kWords,
    .fields = kFields,
    .groups = kGroups,
    .tabs = kTabs,
    .displays = kDisplays,
    .okName = "BitBtnOK",
    .cancelName = "BitBtnCancel",
    .hooks = &kHooks,
};

}  // namespace kalmen::cfgdlg
