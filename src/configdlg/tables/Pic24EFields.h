// Fields that two dsPIC33E/PIC24E dialogs share: the byte registers of the GP/MC and the GM
// dialogs (the GM parts add BOREN), and the registers common to the GS and the EV dialogs.
#pragma once

#include <string_view>

#include "configdlg/tables/Pic24Items.h"

namespace kalmen::cfgdlg::pic24 {

// The write protection of the general and configuration segments.
inline constexpr Item kGwrpE[] = {{0, "0 = General Segment is write protected"},
                                  {1, "1 = General Segment may be written"}};
inline constexpr Item kCwrpE[] = {{0, "0 = Configuration Segment is write protected"},
                                  {1, "1 = Configuration Segment may be written"}};

// The clock switching modes: 11 is none.
inline constexpr Item kFcksmE[] = {
    {0, "00 = Clock switching is enabled, Fail-Safe Clock Monitor is enabled"},
    {1, "01 = Clock switching is enabled, Fail-Safe Clock Monitor is disabled"},
    {2, "10 = Clock switching is disabled, Fail-Safe Clock Monitor is disabled"}};

namespace e0 {

enum : uint8_t { kFicd, kFpor, kFwdt, kFosc, kFoscsel, kFgs };

inline constexpr Group kGroups[] = {{"", "FICD"}, {"", "FPOR"},    {"", "FWDT"},
                                    {"", "FOSC"}, {"", "FOSCSEL"}, {"", "FGS"}};

inline constexpr Item kWdtpre[] = {{0, "0 : 1:32"}, {1, "1 : 1:128"}};
// The GP and MC parts have neither a secondary oscillator nor the divide-by-16 FRC.
inline constexpr Item kFnoscGpMc[] = {
    {0, "000 = Fast RC Oscillator (FRC)"},
    {1, "001 = Fast RC Oscillator with divide-by-N and PLL (FRCPLL)"},
    {2, "010 = Primary Oscillator (XT, HS, EC)"},
    {3, "011 = Primary Oscillator with PLL (XTPLL, HSPLL, ECPLL)"},
    {5, "101 = Low-Power RC Oscillator (LPRC)"},
    {7, "111 = Fast RC Oscillator with divide-by-N (FRCDIVN)"}};

// The general-purpose parts have no PWM module and no PWMLOCK bit.
inline bool HasPwmLock(const State& s) {
    return std::string_view(s.ChipName).find("GP") == std::string_view::npos;
}

// The fields of the GP/MC and the GM dialogs, with each family's oscillator list.
constexpr std::array<Field, 19> ByteFields(std::span<const Item> fnosc) {
    return {{
        Combo("ComBoxICSx", kFicd, 0, 2, kIcs).In(kFicd).Label("ICS:"),
        Combo("ComBoxJTAG", kFicd, 5, 1, kJtagen).In(kFicd).Label("JTAGEN:"),
        Combo("ComBoxALTI2C1", kFpor, 4, 1, kAlti2c1).In(kFpor).Label("ALTI2C1:"),
        Combo("ComBoxALTI2C2", kFpor, 5, 1, kAlti2c2).In(kFpor).Label("ALTI2C2:"),
        Combo("ComBoxWDTWIN", kFpor, 6, 2, kWdtwin).In(kFpor).Label("WDTWIN:"),
        Combo("ComBoxWDTPOST", kFwdt, 0, 4, kWdtps).In(kFwdt).Label("WDTPOST:"),
        Combo("ComBoxWDTPRE", kFwdt, 4, 1, kWdtpre).In(kFwdt).Label("WDTPRE:"),
        Combo("ComBoxPLLKEN", kFwdt, 5, 1, kPllken).In(kFwdt).Label("PLLKEN:"),
        Combo("ComBoxWINDIS", kFwdt, 6, 1, kWindis).In(kFwdt).Label("WINDIS:"),
        Combo("ComBoxFWDTEN", kFwdt, 7, 1, kFwdten).In(kFwdt).Label("FWDTEN:"),
        Combo("ComBoxPOSCMD", kFosc, 0, 2, kPoscmd).In(kFosc).Label("POSCMD:"),
        Combo("ComBoxOSCIOFNC", kFosc, 2, 1, kOsciofnc).In(kFosc).Label("OSCIOFNC:"),
        Combo("ComBoxIOL1WAY", kFosc, 5, 1, kIol1way).In(kFosc).Label("IOL1WAY:"),
        Combo("ComBoxSCKSM", kFosc, 6, 2, kFcksmE).In(kFosc).Label("FCKSM:"),
        Combo("ComBoxFONSC", kFoscsel, 0, 3, fnosc).In(kFoscsel).Label("FNOSC:"),
        Combo("ComBoxPWMLOCK", kFoscsel, 6, 1, kPwmlock)
            .In(kFoscsel)
            .Label("PWMLOCK:")
            .Show(HasPwmLock),
        Combo("ComBoxIESO", kFoscsel, 7, 1, kIeso).In(kFoscsel).Label("IESO:"),
        Combo("ComBoxGWRP", kFgs, 0, 1, kGwrpE).In(kFgs).Label("GWRP:"),
        Combo("ComBoxGCP", kFgs, 1, 1, kGcp).In(kFgs).Label("GCP:"),
    }};
}

}  // namespace e0

namespace gsev {

// CfgWords, then the first extension bank.
enum : uint8_t { kFsec, kFbslim, kFsign, kFoscsel, kFosc, kFwdt, kFpor, kFicd, kExt0 };
// The group boxes of the registers both dialogs edit come first.
enum : uint8_t { kGFsec, kGFbslim, kGFoscsel, kGFosc, kGFwdt, kGFicd, kGFirstOwn };

// FSEC code-protection levels: the values not listed are none.
inline constexpr Item kFsecBss[] = {{0, "00 = High security"},
                                    {2, "10 = Standard security"},
                                    {3, "11 = Boot Segment is not code-protected other than BWRP"}};
inline constexpr Item kFsecGssE[] = {{0, "00 = High security"},
                                     {2, "10 = Standard security"},
                                     {3, "11 = General Segment is not code-protected"}};
inline constexpr Item kFsecCss[] = {{0, "000 = High security"},
                                    {4, "100 = Enhanced security"},
                                    {6, "110 = Standard security"},
                                    {7, "111 = No protection (other than CWRP write protection)"}};
// No secondary oscillator.
inline constexpr Item kFnoscGsEv[] = {
    {0, "000 = Fast RC Oscillator (FRC)"},
    {1, "001 = Fast RC Oscillator with divide-by-N and PLL (FRCPLL)"},
    {2, "010 = Primary Oscillator (XT, HS, EC)"},
    {3, "011 = Primary Oscillator with PLL (XTPLL, HSPLL, ECPLL)"},
    {5, "101 = Low-Power RC Oscillator (LPRC)"},
    {6, "110 = Fast RC Oscillator with divide-by-16 (FRCDIV16)"},
    {7, "111 = Fast RC Oscillator with divide-by-N (FRCDIVN)"}};

// The two dialogs name three of these lists differently.
constexpr std::array<Field, 21> SharedFields(std::string_view css, std::string_view fcksm,
                                             std::string_view wdtps) {
    return {{
        Combo("ComBoxBWRP", kFsec, 0, 1, kBwrp).In(kGFsec).Label("BWRP:"),
        Combo("ComBoxBSS", kFsec, 1, 2, kFsecBss).In(kGFsec).Label("BSS:"),
        Combo("ComBoxBSEN", kFsec, 3, 1, kBsen).In(kGFsec).Label("BSEN:"),
        Combo("ComBoxGWRP", kFsec, 5, 1, kFsecGwrp).In(kGFsec).Label("GWRP:"),
        Combo("ComBoxGSS", kFsec, 6, 2, kFsecGssE).In(kGFsec).Label("GSS:"),
        Combo("ComBoxCWRP", kFsec, 8, 1, kCwrpE).In(kGFsec).Label("CWRP:"),
        Combo(css, kFsec, 9, 3, kFsecCss).In(kGFsec).Label("CSS:"),
        Combo("ComBoxAIVTDIS", kFsec, 15, 1, kAivtdis).In(kGFsec).Label("AIVTDIS:"),
        Combo("ComBoxFONSC", kFoscsel, 0, 3, kFnoscGsEv).In(kGFoscsel).Label("FNOSC:"),
        Combo("ComBoxIESO", kFoscsel, 7, 1, kIeso).In(kGFoscsel).Label("IESO:"),
        Combo("ComBoxPOSCMD", kFosc, 0, 2, kPoscmd).In(kGFosc).Label("POSCMD:"),
        Combo("ComBoxOSCIOFNC", kFosc, 2, 1, kOsciofnc).In(kGFosc).Label("OSCIOFNC:"),
        Combo("ComBoxIOL1WAY", kFosc, 5, 1, kIol1way).In(kGFosc).Label("IOL1WAY:"),
        Combo(fcksm, kFosc, 6, 2, kFcksmE).In(kGFosc).Label("FCKSM:"),
        Combo("ComBoxPLLKEN", kFosc, 8, 1, kPllken).In(kGFosc).Label("PLLKEN:"),
        Combo(wdtps, kFwdt, 0, 4, kWdtps).In(kGFwdt).Label("WDTPS:"),
        Combo("ComBoxWDTPRE", kFwdt, 4, 1, kPrescaler).In(kGFwdt).Label("WDTPRE:"),
        Combo("ComBoxFWDTEN", kFwdt, 5, 2, kFwdten2).In(kGFwdt).Label("FWDTEN:"),
        Combo("ComBoxWINDIS", kFwdt, 7, 1, kWindis).In(kGFwdt).Label("WINDIS:"),
        Combo("ComBoxWDTWIN", kFwdt, 8, 2, kWdtwin).In(kGFwdt).Label("WDTWIN:"),
        Combo("ComBoxICSx", kFicd, 0, 2, kIcs).In(kGFicd).Label("ICS:"),
    }};
}

}  // namespace gsev

}  // namespace kalmen::cfgdlg::pic24
