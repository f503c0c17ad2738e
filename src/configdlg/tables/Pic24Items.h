// Item lists that several PIC24 and dsPIC dialogs show alike, and two helpers to build a list
// from others (a list padded with empty items, two lists joined).
#pragma once

#include <array>
#include <cstddef>

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg::pic24 {

// `a` followed by `Extra` empty items (picking one changes no bit).
template <size_t Extra, size_t N>
constexpr std::array<Item, N + Extra> Padded(const Item (&a)[N]) {
    std::array<Item, N + Extra> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = a[i];
    for (size_t i = N; i < N + Extra; ++i)
        out[i] = {kNoValue, ""};
    return out;
}

// `a` followed by `b`.
template <class T, size_t N, size_t M>
constexpr std::array<T, N + M> Joined(const std::array<T, N>& a, const T (&b)[M]) {
    std::array<T, N + M> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = a[i];
    for (size_t i = 0; i < M; ++i)
        out[N + i] = b[i];
    return out;
}
template <class T, size_t N, size_t M>
constexpr std::array<T, N + M> Joined(const T (&a)[N], const T (&b)[M]) {
    return Joined(std::to_array(a), b);
}

// --- PIC24FJ flash configuration words: "bits : meaning" -----------------------------------

inline constexpr Item kFjWdtps[] = {
    {0, "0000 : 1:1"},     {1, "0001 : 1:2"},     {2, "0010 : 1:4"},      {3, "0011 : 1:8"},
    {4, "0100 : 1:16"},    {5, "0101 : 1:32"},    {6, "0110 : 1:64"},     {7, "0111 : 1:128"},
    {8, "1000 : 1:256"},   {9, "1001 : 1:512"},   {10, "1010 : 1:1024"},  {11, "1011 : 1:2048"},
    {12, "1100 : 1:4096"}, {13, "1101 : 1:8192"}, {14, "1110 : 1:16384"}, {15, "1111 : 1:32768"}};
inline constexpr Item kFjFwpsa[] = {{0, "0 : 1:32"}, {1, "1 : 1:128"}};
inline constexpr Item kFjWindis[] = {
    {0, "0 : Windowed Watchdog Timer enabled"},
    {1, "1 : Standard Watchdog Timer enabled (Windowed mode is disabled)"}};
// The later parts' window bit, which names no FWDTEN condition.
inline constexpr Item kFjWindis2[] = {{0, "0 : Windowed Watchdog Timer"},
                                      {1, "1 : Standard Watchdog Timer"}};
inline constexpr Item kFjFwdten[] = {{0, "0 : Watchdog Timer is disabled"},
                                     {1, "1 : Watchdog Timer is enabled"}};
inline constexpr Item kFjFwdten2[] = {
    {0, "00 : WDT is disabled; SWDTEN bit has no effect"},
    {1, "01 : WDT is enabled only while device is active and disabled in Sleep"},
    {2, "10 : WDT is enabled and controlled using the SWDTEN bit"},
    {3, "11 : WDT is enabled in hardware"}};
// 00 is no emulator pin pair of these parts.
inline constexpr Item kFjIcs[] = {{1, "01 : Emulator functions are shared with PGEC3/PGED3"},
                                  {2, "10 : Emulator functions are shared with PGEC2/PGED2"},
                                  {3, "11 : Emulator functions are shared with PGEC1/PGED1"}};
inline constexpr Item kFjDebug[] = {{0, "0 : Device resets into Debug mode"},
                                    {1, "1 : Device resets into Operational mode"}};
inline constexpr Item kFjGwrp[] = {{0, "0 : Writes to program memory are disabled"},
                                   {1, "1 : Writes to program memory are allowed"}};
// The same bit where the device data speaks of the protection rather than the writes.
inline constexpr Item kFjGwrpProtect[] = {{0, "0 : Program memory is write-protected"},
                                          {1, "1 : Program memory is not write-protected"}};
inline constexpr Item kFjGcp[] = {
    {0, "0 : Code protection is enabled for the entire program memory space"},
    {1, "1 : Code protection is disabled"}};
inline constexpr Item kFjJtagen[] = {{0, "0 : JTAG disabled"}, {1, "1 : JTAG enabled"}};
inline constexpr Item kFjLpcfg[] = {
    {0,
     "0 : Low-voltage/retention regulator is available and controlled by the RETEN bit in "
     "Sleep"},
    {1, "1 : Retention regulator disabled regardless of RETEN"}};

inline constexpr Item kFjPoscmd[] = {{0, "00 : EC Oscillator mode selected"},
                                     {1, "01 : XT Oscillator mode selected"},
                                     {2, "10 : HS Oscillator mode selected"},
                                     {3, "11 : Primary oscillator disabled"}};
inline constexpr Item kFjIol1way[] = {
    {0, "0 : IOLOCK can be set and cleared as needed (unlock sequence required)"},
    {1,
     "1 : Once set, IOLOCK cannot be cleared (the Peripheral Pin Select registers stay locked)"}};
inline constexpr Item kFjOsciofnc[] = {{0, "0 : Clock output pin functions as port I/O"},
                                       {1, "1 : OSCO/CLKO pin functions as CLKO (FOSC/2)"}};
// Three items: a loaded 11 has none and shows no selection.
inline constexpr Item kFjFcksm[] = {
    {0, "00 : Clock switching is enabled, Fail-Safe Clock Monitor is enabled"},
    {1, "01 : Clock switching is enabled, Fail-Safe Clock Monitor is disabled"},
    {2, "1x : Clock switching and Fail-Safe Clock Monitor are disabled"}};
inline constexpr Item kFjFnosc[] = {
    {0, "000 : Fast RC Oscillator (FRC)"},
    {1, "001 : Fast RC Oscillator with PLL module (FRCPLL)"},
    {2, "010 : Primary Oscillator (XT, HS, EC)"},
    {3, "011 : Primary Oscillator with PLL module (XTPLL, HSPLL, ECPLL)"},
    {4, "100 : Secondary Oscillator (SOSC)"},
    {5, "101 : Low-Power RC Oscillator (LPRC)"},
    {7, "111 : Fast RC Oscillator with Postscaler (FRCDIV)"}};
inline constexpr Item kFjIeso[] = {{0, "0 : IESO mode (Two-Speed Start-up) disabled"},
                                   {1, "1 : IESO mode (Two-Speed Start-up) enabled"}};
inline constexpr Item kFjWdtclk[] = {
    {0, "00 = Peripheral clock when not in Sleep and not clocked by LPRC; LPRC otherwise"},
    {1, "01 = SOSC input"},
    {2, "10 = FRC when windowed and not in Sleep; LPRC otherwise"},
    {3, "11 = LPRC"}};
inline constexpr Item kFjWdtcmx[] = {{0, "0 : WDT always uses LPRC as its clock source"},
                                     {1, "1 : WDT clock source is selected by WDTCLK"}};

inline constexpr Item kFjPll96mhz[] = {
    {0, "0 : 96 MHz PLL is enabled by user software (PLLEN bit)"},
    {1, "1 : 96 MHz PLL is enabled automatically on start-up"}};
inline constexpr Item kFjPlldiv3[] = {{0, "000 : Oscillator input used directly (4 MHz input)"},
                                      {1, "001 : Oscillator input divided by 2 (8 MHz input)"},
                                      {2, "010 : Oscillator input divided by 3 (12 MHz input)"},
                                      {3, "011 : Oscillator input divided by 4 (16 MHz input)"},
                                      {4, "100 : Oscillator input divided by 5 (20 MHz input)"},
                                      {5, "101 : Oscillator input divided by 6 (24 MHz input)"},
                                      {6, "110 : Oscillator input divided by 10 (40 MHz input)"},
                                      {7, "111 : Oscillator input divided by 12 (48 MHz input)"}};
inline constexpr Item kFjSoscsel1[] = {{0, "0 : Digital (SCLKI) mode"},
                                       {1, "1 : SOSC circuit selected (crystal on SOSCI/SOSCO)"}};
inline constexpr Item kFjVbtbor[] = {{0, "0 : VBAT BOR is disabled"},
                                     {1, "1 : VBAT BOR is enabled"}};

inline constexpr Item kFjWpdis[] = {{0, "0 : Segmented code protection enabled"},
                                    {1, "1 : Segmented code protection disabled"}};
inline constexpr Item kFjWpcfg[] = {
    {0, "0 : Last page and Flash Configuration Words are code-protected"},
    {1, "1 : Last page and Flash Configuration Words are not protected"}};
inline constexpr Item kFjWpend[] = {
    {0, "0 : Protected from the start of program memory up to the page set by WPFP"},
    {1, "1 : Protected from the page set by WPFP up to the last page of program memory"}};
inline constexpr Item kFjWdtwin[] = {
    {0, "00 : 75%"}, {1, "01 : 50%"}, {2, "10 : 37.5%"}, {3, "11 : 25%"}};
inline constexpr Item kFjBoren[] = {{0, "0 : BOR is disabled"},
                                    {1, "1 : BOR is enabled (all modes except Deep Sleep)"}};

inline constexpr Item kFjDswdps[] = {{0, "00000 : 1:32 (1 ms)"},
                                     {1, "00001 : 1:64 (2.1 ms)"},
                                     {2, "00010 : 1:128 (4.1 ms)"},
                                     {3, "00011 : 1:256 (8.3 ms)"},
                                     {4, "00100 : 1:512 (16.5 ms)"},
                                     {5, "00101 : 1:1,024 (33 ms)"},
                                     {6, "00110 : 1:2,048 (66.1 ms)"},
                                     {7, "00111 : 1:4,096 (132.1 ms)"},
                                     {8, "01000 : 1:8,192 (264.3 ms)"},
                                     {9, "01001 : 1:16,384 (528.5 ms)"},
                                     {10, "01010 : 1:32,768 (1.057 s)"},
                                     {11, "01011 : 1:65,536 (2.114 s)"},
                                     {12, "01100 : 1:131,072 (4.228 s)"},
                                     {13, "01101 : 1:262,144 (8.456 s)"},
                                     {14, "01110 : 1:524,288 (16.912 s)"},
                                     {15, "01111 : 1:1,048,576 (33.825 s)"},
                                     {16, "10000 : 1:2,097,152 (67.7 s)"},
                                     {17, "10001 : 1:4,194,304 (135.3 s)"},
                                     {18, "10010 : 1:8,388,608 (4.5 min)"},
                                     {19, "10011 : 1:16,777,216 (9 min)"},
                                     {20, "10100 : 1:33,554,432 (18 min)"},
                                     {21, "10101 : 1:67,108,864 (36.1 min)"},
                                     {22, "10110 : 1:134,217,728 (72.2 min)"},
                                     {23, "10111 : 1:268,435,456 (2.4 hours)"},
                                     {24, "11000 : 1:536,870,912 (4.8 hours)"},
                                     {25, "11001 : 1:1,073,741,824 (9.6 hours)"},
                                     {26, "11010 : 1:2,147,483,648 (19.2 hours)"},
                                     {27, "11011 : 1:4,294,967,296 (38.5 hours)"},
                                     {28, "11100 : 1:8,589,934,592 (77 hours)"},
                                     {29, "11101 : 1:17,179,869,184 (6.4 days)"},
                                     {30, "11110 : 1:34,359,738,368 (12.8 days)"},
                                     {31, "11111 : 1:68,719,476,736 (25.7 days)"}};
inline constexpr Item kFjDswdtosc[] = {{0, "0 : DSWDT uses SOSC as reference clock"},
                                       {1, "1 : DSWDT uses LPRC as reference clock"}};
inline constexpr Item kFjDsboren[] = {{0, "0 : BOR disabled in Deep Sleep"},
                                      {1, "1 : BOR enabled in Deep Sleep"}};
inline constexpr Item kFjDswdten[] = {{0, "0 : DSWDT disabled"}, {1, "1 : DSWDT enabled"}};
inline constexpr Item kFjDsswen[] = {
    {0, "0 : Deep Sleep operation is disabled"},
    {1, "1 : Deep Sleep operation is enabled and controlled by the DSEN bit"}};
// The four-bit PLL prescaler of the later parts: the 96 MHz PLL's input dividers and the 4x/6x/8x
// multipliers; each part joins the groups it has (1000..1011 are no values).
inline constexpr Item kFjPlldivUsb[] = {
    {0, "0000 : Oscillator input used directly (4 MHz input)"},
    {1, "0001 : Oscillator input divided by 2 (8 MHz input)"},
    {2, "0010 : Oscillator input divided by 3 (12 MHz input)"},
    {3, "0011 : Oscillator input divided by 4 (16 MHz input)"},
    {4, "0100 : Oscillator input divided by 5 (20 MHz input)"},
    {5, "0101 : Oscillator input divided by 6 (24 MHz input)"},
    {6, "0110 : Oscillator input divided by 8 (32 MHz input)"},
    {7, "0111 : Oscillator input divided by 12 (48 MHz input)"}};
inline constexpr Item kFjPlldivMult[] = {{12, "1100 : 4x PLL is selected"},
                                         {13, "1101 : 6x PLL is selected"},
                                         {14, "1110 : 8x PLL is selected"}};

// --- the other PIC24 and dsPIC registers: "bits = meaning" -------------------------------

inline constexpr Item kWdtps[] = {
    {0, "0000 = 1:1"},      {1, "0001 = 1:2"},      {2, "0010 = 1:4"},
    {3, "0011 = 1:8"},      {4, "0100 = 1:16"},     {5, "0101 = 1:32"},
    {6, "0110 = 1:64"},     {7, "0111 = 1:128"},    {8, "1000 = 1:256"},
    {9, "1001 = 1:512"},    {10, "1010 = 1:1,024"}, {11, "1011 = 1:2,048"},
    {12, "1100 = 1:4,096"}, {13, "1101 = 1:8,192"}, {14, "1110 = 1:16,384"},
    {15, "1111 = 1:32,768"}};
// The same list with two empty items after it.
inline constexpr auto kWdtps18 = Padded<2>(kWdtps);
inline constexpr Item kPrescaler[] = {{0, "0 = 1:32"}, {1, "1 = 1:128"}};
inline constexpr Item kWindis[] = {{0, "0 = Watchdog Timer in Window mode"},
                                   {1, "1 = Watchdog Timer in Non-Window mode"}};
inline constexpr Item kFwdten[] = {
    {0, "0 = Watchdog Timer enabled/disabled by user software (SWDTEN bit)"},
    {1, "1 = Watchdog Timer always enabled"}};
inline constexpr Item kWdtwin[] = {{0, "00 = WDT Window is 75% of WDT period"},
                                   {1, "01 = WDT Window is 50% of WDT period"},
                                   {2, "10 = WDT Window is 37.5% of WDT period"},
                                   {3, "11 = WDT Window is 25% of WDT period"}};
inline constexpr Item kFwdten2[] = {
    {0, "00 = WDT and SWDTEN are disabled"},
    {1,
     "01 = WDT is enabled only while device is active and disabled in Sleep; SWDTEN bit is "
     "disabled"},
    {2, "10 = WDT is controlled through the SWDTEN bit"},
    {3, "11 = WDT is enabled in hardware"}};
inline constexpr Item kPllken[] = {
    {0, "0 = Clock switch will not wait for the PLL lock signal"},
    {1, "1 = Clock switch to PLL source will wait until the PLL lock signal is valid"}};

inline constexpr Item kPoscmd[] = {{0, "00 = EC (External Clock) mode"},
                                   {1, "01 = XT Crystal Oscillator mode"},
                                   {2, "10 = HS Crystal Oscillator mode"},
                                   {3, "11 = Primary Oscillator is disabled"}};
inline constexpr Item kIol1way[] = {{0, "0 = Allow multiple reconfigurations"},
                                    {1, "1 = Allow only one reconfiguration"}};
inline constexpr Item kOsciofnc[] = {{0, "0 = OSC2 is a general purpose digital I/O pin"},
                                     {1, "1 = OSC2 is the clock output"}};
inline constexpr Item kFcksm3[] = {
    {0, "00 = Clock switching is enabled, Fail-Safe Clock Monitor is enabled"},
    {1, "01 = Clock switching is enabled, Fail-Safe Clock Monitor is disabled"},
    {2, "1x = Clock switching is disabled, Fail-Safe Clock Monitor is disabled"}};
inline constexpr Item kFcksm4[] = {
    {0, "00 = Clock switching is enabled, Fail-Safe Clock Monitor is enabled"},
    {1, "01 = Clock switching is enabled, Fail-Safe Clock Monitor is disabled"},
    {2, "10 = Clock switching is disabled, Fail-Safe Clock Monitor is disabled"},
    {3, "11 = Clock switching is disabled, Fail-Safe Clock Monitor is disabled"}};
inline constexpr Item kIeso[] = {
    {0, "0 = Start up device with the user-selected oscillator source"},
    {1, "1 = Start up device with FRC, then switch to the user-selected oscillator source"}};
// The oscillator choice of the parts without a secondary oscillator.
inline constexpr Item kFnoscNoSosc[] = {
    {0, "000 = Fast RC Oscillator (FRC)"},
    {1, "001 = Fast RC Oscillator with divide-by-N and PLL (FRCPLL)"},
    {2, "010 = Primary Oscillator (XT, HS, EC)"},
    {3, "011 = Primary Oscillator with PLL (XTPLL, HSPLL, ECPLL)"},
    {4, "100 = Reserved"},
    {5, "101 = Low-Power RC Oscillator (LPRC)"},
    {6, "110 = Fast RC Oscillator with divide-by-16 (FRCDIV16)"},
    {7, "111 = Fast RC Oscillator with divide-by-N (FRCDIVN)"}};
inline constexpr Item kFnoscSosc[] = {
    {0, "000 = Fast RC Oscillator (FRC)"},
    {1, "001 = Fast RC Oscillator with divide-by-N and PLL (FRCPLL)"},
    {2, "010 = Primary Oscillator (XT, HS, EC)"},
    {3, "011 = Primary Oscillator with PLL (XTPLL, HSPLL, ECPLL)"},
    {4, "100 = Secondary Oscillator (SOSC)"},
    {5, "101 = Low-Power RC Oscillator (LPRC)"},
    {6, "110 = Fast RC Oscillator with divide-by-16 (FRCDIV16)"},
    {7, "111 = Fast RC Oscillator with divide-by-N (FRCDIVN)"}};

inline constexpr Item kIcs[] = {{0, "00 = Reserved, do not use"},
                                {1, "01 = Communicate on PGEC3 and PGED3"},
                                {2, "10 = Communicate on PGEC2 and PGED2"},
                                {3, "11 = Communicate on PGEC1 and PGED1"}};
inline constexpr Item kJtagen[] = {{0, "0 : JTAG is disabled"}, {1, "1 : JTAG is enabled"}};
inline constexpr Item kAlti2c1[] = {{0, "0 = I2C1 mapped to ASDA1/ASCL1 pins"},
                                    {1, "1 = I2C1 mapped to SDA1/SCL1 pins"}};
inline constexpr Item kAlti2c2[] = {{0, "0 = I2C2 mapped to ASDA2/ASCL2 pins"},
                                    {1, "1 = I2C2 mapped to SDA2/SCL2 pins"}};
inline constexpr Item kBoren1[] = {{0, "0 = BOR is disabled"}, {1, "1 = BOR is enabled"}};
inline constexpr Item kPwmlock[] = {
    {0, "0 = PWM registers may be written without a key sequence"},
    {1, "1 = Certain PWM registers may only be written after a key sequence"}};

// Boot, secure and general segments of the byte-register parts.
inline constexpr Item kBwrp[] = {{0, "0 = Boot Segment is write-protected"},
                                 {1, "1 = Boot Segment may be written"}};
inline constexpr Item kBss3[] = {{0, "000 = High security; large-sized Boot Segment"},
                                 {1, "001 = High security; medium-sized Boot Segment"},
                                 {2, "010 = High security; small-sized Boot Segment"},
                                 {3, "011 = No Boot Segment"},
                                 {4, "100 = Standard security; large-sized Boot Segment"},
                                 {5, "101 = Standard security; medium-sized Boot Segment"},
                                 {6, "110 = Standard security; small-sized Boot Segment"},
                                 {7, "111 = No Boot Segment"}};
inline constexpr Item kSwrp[] = {{0, "0 = Secure Segment is write-protected"},
                                 {1, "1 = Secure Segment may be written"}};
inline constexpr Item kSss3[] = {{0, "000 = High security; large-sized Secure Segment"},
                                 {1, "001 = High security; medium-sized Secure Segment"},
                                 {2, "010 = High security; small-sized Secure Segment"},
                                 {3, "011 = No Secure Segment"},
                                 {4, "100 = Standard security; large-sized Secure Segment"},
                                 {5, "101 = Standard security; medium-sized Secure Segment"},
                                 {6, "110 = Standard security; small-sized Secure Segment"},
                                 {7, "111 = No Secure Segment"}};
inline constexpr Item kGwrp[] = {{0, "0 = User program memory is write-protected"},
                                 {1, "1 = User program memory is not write-protected"}};
inline constexpr Item kGss2[] = {{0, "00 = High security"},
                                 {1, "01 = High security"},
                                 {2, "10 = Standard security"},
                                 {3, "11 = User program memory is not code-protected"}};
inline constexpr Item kGcp[] = {{0, "0 = Code protection is enabled for the program memory"},
                                {1, "1 = User program memory is not code-protected"}};

// The debug modes of the older parts' FICD.
inline constexpr Item kCoe[] = {{0, "0 = Device resets into Clip-On Emulation mode"},
                                {1, "1 = Device resets into Operational mode"}};
inline constexpr Item kBkbug[] = {{0, "0 = Device resets into Debug mode"},
                                  {1, "1 = Device resets into Operational mode"}};

// PWM output pins of the motor-control parts.
inline constexpr Item kPwmpin[] = {
    {0, "0 = PWM module pins controlled by the PWM module at device Reset"},
    {1, "1 = PWM module pins controlled by the PORT register at device Reset (tri-stated)"}};
inline constexpr Item kHpol[] = {
    {0, "0 = PWM module high-side output pins have active-low output polarity"},
    {1, "1 = PWM module high-side output pins have active-high output polarity"}};
inline constexpr Item kLpol[] = {
    {0, "0 = PWM module low-side output pins have active-low output polarity"},
    {1, "1 = PWM module low-side output pins have active-high output polarity"}};

// FSEC of the newer parts.
inline constexpr Item kAivtdis[] = {{0, "0 = Enables AIVT"}, {1, "1 = Disables AIVT"}};
inline constexpr Item kCss[] = {
    {0, "000 = High security"},     {1, "001 = High security"},
    {2, "010 = High security"},     {3, "011 = High security"},
    {4, "100 = Enhanced security"}, {5, "101 = Enhanced security"},
    {6, "110 = Standard security"}, {7, "111 = No protection (other than CWRP write protection)"}};
inline constexpr Item kCwrp[] = {{0, "0 = Configuration Segment is write-protected"},
                                 {1, "1 = Configuration Segment is not write-protected"}};
inline constexpr Item kFsecGss[] = {{0, "00 = High security"},
                                    {1, "01 = High security"},
                                    {2, "10 = Standard security"},
                                    {3, "11 = General Segment is not code-protected"}};
inline constexpr Item kFsecGwrp[] = {{0, "0 = General Segment is write-protected"},
                                     {1, "1 = General Segment may be written"}};
inline constexpr Item kBsen[] = {{0, "0 = Boot Segment size is set by FBSLIM"},
                                 {1, "1 = No Boot Segment"}};
inline constexpr Item kBss2[] = {{0, "00 = High security"},
                                 {1, "01 = High security"},
                                 {2, "10 = Standard security"},
                                 {3, "11 = Boot Segment is not code-protected other than BWRP"}};
// An alternate working register set and the interrupt priority level it serves.
inline constexpr Item kCtxt[] = {{0, "000 = Alternate Register Set assigned to IPL level 1"},
                                 {1, "001 = Alternate Register Set assigned to IPL level 2"},
                                 {2, "010 = Alternate Register Set assigned to IPL level 3"},
                                 {3, "011 = Alternate Register Set assigned to IPL level 4"},
                                 {4, "100 = Alternate Register Set assigned to IPL level 5"},
                                 {5, "101 = Alternate Register Set assigned to IPL level 6"},
                                 {6, "110 = Alternate Register Set assigned to IPL level 7"},
                                 {7, "111 = Not assigned"}};

}  // namespace kalmen::cfgdlg::pic24
