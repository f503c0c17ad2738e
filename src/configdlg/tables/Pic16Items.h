// Item lists that several PIC12/16 dialogs show alike: the enhanced mid-range settings whose
// meanings do not change from part to part.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg::pic16 {

inline constexpr Item kFosc3[] = {
    {0, "000 = LP Oscillator, Low-power crystal connected between OSC1 and OSC2 pins"},
    {1, "001 = XT Oscillator, Crystal/resonator connected between OSC1 and OSC2 pins"},
    {2, "010 = HS Oscillator, High-speed crystal/resonator connected between OSC1 and OSC2 pins"},
    {3, "011 = EXTRC oscillator: External RC circuit connected to CLKIN pin"},
    {4, "100 = INTOSC oscillator: I/O function on CLKIN pin"},
    {5,
     "101 = ECL, External Clock, Low Power Mode (0-0.5 MHz): device clock supplied to CLKIN pin"},
    {6,
     "110 = ECM, External Clock, Medium Power Mode (0.5-4 MHz): device clock supplied to CLKIN "
     "pin"},
    {7, "111 = ECH, External Clock, High Power Mode: device clock supplied to CLKIN pin"}};
inline constexpr Item kFosc2[] = {
    {0, "00 = INTOSC oscillator: I/O function on CLKIN pin"},
    {1, "01 = ECL, External Clock, Low Power Mode (0-0.5 MHz): device clock supplied to CLKIN pin"},
    {2,
     "10 = ECM, External Clock, Medium Power Mode (0.5-4 MHz): device clock supplied to CLKIN "
     "pin"},
    {3, "11 = ECH, External Clock, High Power Mode: device clock supplied to CLKIN pin"}};
inline constexpr Item kWdte[] = {
    {0, "00 = WDT disabled"},
    {1, "01 = WDT controlled by the SWDTEN bit in the WDTCON register"},
    {2, "10 = WDT enabled while running and disabled in Sleep"},
    {3, "11 = WDT enabled"}};
inline constexpr Item kPwrte[] = {{0, "0 = PWRT enabled"}, {1, "1 = PWRT disabled"}};
inline constexpr Item kMclre[] = {{0, "0 = MCLR/VPP pin function is digital input"},
                                  {1, "1 = MCLR/VPP pin function is MCLR"}};
inline constexpr Item kCp[] = {{0, "0 = Program memory code protection is enabled"},
                               {1, "1 = Program memory code protection is disabled"}};
inline constexpr Item kCpd[] = {{0, "0 = Data memory code protection is enabled"},
                                {1, "1 = Data memory code protection is disabled"}};
inline constexpr Item kBoren[] = {
    {0, "00 = Brown-out Reset disabled"},
    {1, "01 = Brown-out Reset controlled by the SBOREN bit in the BORCON register"},
    {2, "10 = Brown-out Reset enabled while running and disabled in Sleep"},
    {3, "11 = Brown-out Reset enabled"}};
inline constexpr Item kClkouten[] = {
    {0, "0 = CLKOUT function is enabled on the CLKOUT pin"},
    {1, "1 = CLKOUT function is disabled. I/O or oscillator function on the CLKOUT pin"}};
inline constexpr Item kIeso[] = {{0, "0 = Internal/External Switchover mode is disabled"},
                                 {1, "1 = Internal/External Switchover mode is enabled"}};
inline constexpr Item kFcmen[] = {{0, "0 = Fail-Safe Clock Monitor is disabled"},
                                  {1, "1 = Fail-Safe Clock Monitor is enabled"}};
// The same two meanings with the empty third item some lists end in.
inline constexpr Item kFcmen3[] = {{0, "0 = Fail-Safe Clock Monitor is disabled"},
                                   {1, "1 = Fail-Safe Clock Monitor is enabled"},
                                   {kNoValue, ""}};
inline constexpr Item kWrt[] = {
    {0, "00 = All program memory write protected, no addresses may be modified by PMCON control"},
    {1,
     "01 = Lower half of program memory write protected, upper half may be modified by PMCON "
     "control"},
    {2,
     "10 = Boot block (000h to 1FFh, 000h to 0FFh with 1K words) write protected, the rest may "
     "be modified by PMCON control"},
    {3, "11 = Write protection off"}};
inline constexpr Item kPllen[] = {{0, "0 = 4x PLL disabled"}, {1, "1 = 4x PLL enabled"}};
// Where software may still start the PLL with SPLLEN when the bit is clear.
inline constexpr Item kPllenSoftware[] = {
    {0, "0 = 4x PLL is enabled when software sets the SPLLEN bit"},
    {1, "1 = 4x PLL is always enabled"}};
inline constexpr Item kStvren[] = {{0, "0 = Stack Overflow or Underflow will not cause a Reset"},
                                   {1, "1 = Stack Overflow or Underflow will cause a Reset"}};
inline constexpr Item kStvren3[] = {{0, "0 = Stack Overflow or Underflow will not cause a Reset"},
                                    {1, "1 = Stack Overflow or Underflow will cause a Reset"},
                                    {kNoValue, ""}};
inline constexpr Item kBorv[] = {
    {0, "0 = Brown-out Reset Voltage (Vbor), high trip point selected"},
    {1, "1 = Brown-out Reset Voltage (Vbor), low trip point selected"}};
inline constexpr Item kLpbor[] = {{0, "0 = Low-Power BOR is enabled"},
                                  {1, "1 = Low-Power BOR is disabled"}};
inline constexpr Item kLpbor3[] = {
    {0, "0 = Low-Power BOR is enabled"}, {1, "1 = Low-Power BOR is disabled"}, {kNoValue, ""}};
inline constexpr Item kDebug[] = {
    {0, "0 = In-Circuit Debugger enabled, ICSPCLK and ICSPDAT are dedicated to the debugger"},
    {1, "1 = In-Circuit Debugger disabled, ICSPCLK and ICSPDAT are general purpose I/O pins"}};
inline constexpr Item kLvp[] = {{0, "0 = High-voltage on MCLR/VPP must be used for programming"},
                                {1, "1 = Low-voltage programming enabled"}};

// WRT with the protected ranges of a flash size, as "0x0000-0x07FF write-protected".
inline constexpr Item kWrt2K[] = {{0, "00 = 0x0000-0x07FF write-protected, else maybe modified"},
                                  {1, "01 = 0x0000-0x03FF write-protected, else maybe modified"},
                                  {2, "10 = 0x0000-0x01FF write-protected, else maybe modified"},
                                  {3, "11 = Write protection off"}};
inline constexpr Item kWrt4K[] = {{0, "00 = 0x0000-0x0FFF write-protected, else maybe modified"},
                                  {1, "01 = 0x0000-0x07FF write-protected, else maybe modified"},
                                  {2, "10 = 0x0000-0x01FF write-protected, else maybe modified"},
                                  {3, "11 = Write protection off"}};
inline constexpr Item kWrt8K[] = {{0, "00 = 0x0000-0x1FFF write-protected, else maybe modified"},
                                  {1, "01 = 0x0000-0x0FFF write-protected, else maybe modified"},
                                  {2, "10 = 0x0000-0x01FF write-protected, else maybe modified"},
                                  {3, "11 = Write protection off"}};
inline constexpr Item kWrt16K[] = {{0, "00 = 0x0000-0x3FFF write-protected, else maybe modified"},
                                   {1, "01 = 0x0000-0x1FFF write-protected, else maybe modified"},
                                   {2, "10 = 0x0000-0x01FF write-protected, else maybe modified"},
                                   {3, "11 = Write protection off"}};

// Settings of the older mid-range and baseline parts.
inline constexpr Item kMclrDigital[] = {{0, "0 = Is Digital Input"}, {1, "1 = Is MCLR"}};
inline constexpr Item kMclreTied[] = {
    {0, "0 = MCLR pin function is digital input, MCLR internally tied to VDD"},
    {1, "1 = MCLR pin function is MCLR"}};
inline constexpr Item kWdteOnOff[] = {{0, "0 = WDT disabled"}, {1, "1 = WDT enabled"}};
inline constexpr Item kCpOnOff[] = {{0, "0 = Code protection on"}, {1, "1 = Code protection off"}};
inline constexpr Item kIoscfs[] = {{0, "0 = 4 MHz INTOSC speed"}, {1, "1 = 8 MHz INTOSC speed"}};
inline constexpr Item kBorenOnOff[] = {{0, "0 = BOR disabled"}, {1, "1 = BOR enabled"}};
inline constexpr Item kRstoscPll[] = {
    {0, "000 = HFINTOSC (32 MHz)"},
    {1, "001 = HFINTOSC with 2x PLL (32 MHz)"},
    {2, "010 = EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
    {3, "011 = Reserved"},
    {4, "100 = SOSC"},
    {5, "101 = LFINTOSC"},
    {6, "110 = HFINTOSC (1 MHz)"},
    {7, "111 = EXTOSC operating per FEXTOSC bits"}};
inline constexpr Item kBorenPadded[] = {
    {0, "00 = Brown-out Reset disabled"},
    {1, "01 = Brown-out Reset controlled by the SBOREN bit in the BORCON register"},
    {2, "10 = Brown-out Reset enabled while running and disabled in Sleep"},
    {3, "11 = Brown-out Reset enabled"},
    {kNoValue, ""},
    {kNoValue, ""}};
inline constexpr Item kPps1wayLock[] = {
    {0, "0 = The PPSLOCK bit can be set and cleared repeatedly by software"},
    {1, "1 = The PPSLOCK bit cannot be cleared once it is set by software"}};
inline constexpr Item kWdteSoftware[] = {
    {0, "0 = WDT disabled and can be enabled by SWDTEN bit of the WDTCON register"},
    {1, "1 = WDT enabled"}};
inline constexpr Item kBorenNoSoftware[] = {
    {0, "00 = BOR disabled"},
    {1, "01 = BOR disabled"},
    {2, "10 = BOR enabled during operation and disabled in Sleep"},
    {3, "11 = BOR enabled"}};
inline constexpr Item kFcmenBrief[] = {{0, "0 = Fail-Safe Clock Monitor disabled"},
                                       {1, "1 = Fail-Safe Clock Monitor enabled"}};
inline constexpr Item kDebugRb67[] = {
    {0, "0 = In-Circuit Debugger enabled, RB6 and RB7 are dedicated to the debugger"},
    {1, "1 = In-Circuit Debugger disabled, RB6 and RB7 are general purpose I/O pins"}};
inline constexpr Item kCpAll[] = {{0, "0 = All program memory code-protected"},
                                  {1, "1 = Code protection off"}};
inline constexpr Item kDebugIcsp67[] = {
    {0,
     "0 = In-Circuit Debugger enabled, RB6/ICSPCLK and RB7/ICSPDAT are dedicated to the "
     "debugger"},
    {1,
     "1 = In-Circuit Debugger disabled, RB6/ICSPCLK and RB7/ICSPDAT are general purpose I/O "
     "pins"}};
inline constexpr Item kIesoBrief[] = {{0, "0 = Internal External Switchover mode disabled"},
                                      {1, "1 = Internal External Switchover mode enabled"}};

// The five-word parts (PIC16(L)F152xx/153xx/184xx/188xx).
inline constexpr Item kFextosc[] = {{0, "000 = LP (crystal oscillator) optimized for 32.768 kHz"},
                                    {1, "001 = XT (crystal oscillator) above 100 kHz, below 4 MHz"},
                                    {2, "010 = HS (crystal oscillator) above 4 MHz"},
                                    {3, "011 = Reserved"},
                                    {4, "100 = Oscillator not enabled"},
                                    {5, "101 = ECL (external clock), low power"},
                                    {6, "110 = ECM (external clock), medium power"},
                                    {7, "111 = ECH (external clock), high power"}};
inline constexpr Item kClkoutenOsc2[] = {
    {0, "0 = CLKOUT function is enabled; FOSC/4 clock appears at OSC2"},
    {1, "1 = CLKOUT function is disabled; I/O or oscillator function on OSC2"}};
inline constexpr Item kCswen[] = {
    {0, "0 = The NOSC and NDIV bits cannot be changed by user software"},
    {1, "1 = Writing to NOSC and NDIV is allowed"}};
inline constexpr Item kMclreIo[] = {
    {0, "0 = If LVP = 0, MCLR pin is a port-defined function; if LVP = 1, MCLR pin is MCLR"},
    {1, "1 = MCLR pin is MCLR"}};
inline constexpr Item kPwrts[] = {{0, "00 = PWRT set at 1 ms"},
                                  {1, "01 = PWRT set at 16 ms"},
                                  {2, "10 = PWRT set at 64 ms"},
                                  {3, "11 = PWRT disabled"}};
inline constexpr Item kWdteSwdten[] = {
    {0, "00 = WDT disabled, SWDTEN is ignored"},
    {1, "01 = WDT enabled/disabled by the SWDTEN bit in WDTCON0"},
    {2, "10 = WDT enabled while running and disabled in Sleep; SWDTEN is ignored"},
    {3, "11 = WDT enabled regardless of Sleep; SWDTEN is ignored"}};
inline constexpr Item kLpboren[] = {{0, "0 = ULPBOR enabled"}, {1, "1 = ULPBOR disabled"}};
inline constexpr Item kBorenSboren[] = {
    {0, "00 = Brown-out Reset disabled"},
    {1, "01 = Brown-out Reset enabled according to SBOREN"},
    {2, "10 = Brown-out Reset enabled while running, disabled in Sleep; SBOREN is ignored"},
    {3, "11 = Brown-out Reset enabled, SBOREN is ignored"}};
inline constexpr Item kBorvLowHigh[] = {
    {0, "0 = Brown-out Reset voltage (VBOR) set to the higher trip point level"},
    {1, "1 = Brown-out Reset voltage (VBOR) set to the lower trip point level"}};
inline constexpr Item kZcddis[] = {
    {0, "0 = ZCD always enabled"},
    {1, "1 = ZCD disabled; ZCD can be enabled by setting the ZCDSEN bit of ZCDCON"}};
inline constexpr Item kPps1wayLocked[] = {
    {0, "0 = The PPSLOCKED bit can be set and cleared as needed"},
    {1, "1 = The PPSLOCKED bit can be cleared and set only once"}};
inline constexpr Item kDebugBackground[] = {{0, "0 = Background debugger enabled"},
                                            {1, "1 = Background debugger disabled"}};
inline constexpr Item kWdtcws[] = {
    {0, "000 = Window delay 87.5 percent of time, window opening 12.5 percent"},
    {1, "001 = Window delay 75 percent of time, window opening 25 percent"},
    {2, "010 = Window delay 62.5 percent of time, window opening 37.5 percent"},
    {3, "011 = Window delay 50 percent of time, window opening 50 percent"},
    {4, "100 = Window delay 37.5 percent of time, window opening 62.5 percent"},
    {5, "101 = Window delay 25 percent of time, window opening 75 percent"},
    {6, "110 = Window always open (100 percent)"},
    {7, "111 = Window always open (100 percent); software control of the window"}};
inline constexpr Item kWdtccs[] = {
    {0, "000 = WDT reference clock is the 31.0 kHz LFINTOSC output"},
    {1, "001 = WDT reference clock is the 31.25 kHz HFINTOSC (MFINTOSC) output"},
    {2, "010 = Reserved"},
    {3, "011 = Reserved"},
    {4, "100 = Reserved"},
    {5, "101 = Reserved"},
    {6, "110 = Reserved"},
    {7, "111 = Software Control"}};
inline constexpr Item kBbsize[] = {{0, "000 = 3FFFh"}, {1, "001 = 3FFFh"}, {2, "010 = 3FFFh"},
                                   {3, "011 = 1FFFh"}, {4, "100 = 0FFFh"}, {5, "101 = 07FFh"},
                                   {6, "110 = 03FFh"}, {7, "111 = 01FFh"}};
inline constexpr Item kBben[] = {{0, "0 = Boot Block enabled"}, {1, "1 = Boot Block disabled"}};
inline constexpr Item kSafen[] = {{0, "0 = SAF enabled"}, {1, "1 = SAF disabled"}};
inline constexpr Item kWrtapp[] = {{0, "0 = Application Block is write protected"},
                                   {1, "1 = Application Block is NOT write protected"}};
inline constexpr Item kWrtb[] = {{0, "0 = Boot Block is write protected"},
                                 {1, "1 = Boot Block is NOT write protected"}};
inline constexpr Item kWrtc[] = {{0, "0 = Configuration Register is write protected"},
                                 {1, "1 = Configuration Register is NOT write protected"}};
inline constexpr Item kWrtsaf[] = {{0, "0 = SAF is write protected"},
                                   {1, "1 = SAF is NOT write protected"}};
inline constexpr Item kLvpMclr[] = {
    {0, "0 = High Voltage on MCLR/Vpp must be used for programming"},
    {1, "1 = Low Voltage programming enabled. MCLR/Vpp pin function is MCLR"}};
inline constexpr Item kCpNvm[] = {{0, "0 = Program Flash Memory code protection is enabled"},
                                  {1, "1 = Program Flash Memory code protection is disabled"}};

}  // namespace kalmen::cfgdlg::pic16
