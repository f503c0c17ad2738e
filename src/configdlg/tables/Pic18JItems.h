// Item lists that the PIC18 J-series dialogs share.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg::pic18 {

inline constexpr Item kDebugJ[] = {
    {0, "0 = Background debugger enabled; RB6 and RB7 are dedicated to In-Circuit Debug"},
    {1, "1 = Background debugger disabled; RB6 and RB7 configured as general purpose I/O pins"}};
inline constexpr Item kXinstJ[] = {
    {0, "0 = Instruction set extension and Indexed Addressing mode disabled (Legacy mode)"},
    {1, "1 = Instruction set extension and Indexed Addressing mode enabled"}};
inline constexpr Item kStvrenJ[] = {{0, "0 = Reset on stack overflow/underflow disabled"},
                                    {1, "1 = Reset on stack overflow/underflow enabled"}};
inline constexpr Item kPlldivJ[] = {{0, "000 = Oscillator divided by 12 (48 MHz input)"},
                                    {1, "001 = Oscillator divided by 10 (40 MHz input)"},
                                    {2, "010 = Oscillator divided by 6 (24 MHz input)"},
                                    {3, "011 = Oscillator divided by 5 (20 MHz input)"},
                                    {4, "100 = Oscillator divided by 4 (16 MHz input)"},
                                    {5, "101 = Oscillator divided by 3 (12 MHz input)"},
                                    {6, "110 = Oscillator divided by 2 (8 MHz input)"},
                                    {7, "111 = Oscillator used directly (4 MHz input)"}};
inline constexpr Item kWdtenJ[] = {{0, "0 = WDT disabled (control is placed on SWDTEN bit)"},
                                   {1, "1 = WDT enabled"}};
inline constexpr Item kCp0J[] = {{0, "0 = Program memory is code-protected"},
                                 {1, "1 = Program memory is not code-protected"}};
inline constexpr Item kCpdivJ[] = {{0, "00 = CPU system clock divided by 6"},
                                   {1, "01 = CPU system clock divided by 3"},
                                   {2, "10 = CPU system clock divided by 2"},
                                   {3, "11 = No CPU system clock divide"}};
inline constexpr Item kIesoJ[] = {{0, "0 = Two-Speed Start-up disabled"},
                                  {1, "1 = Two-Speed Start-up enabled"}};
inline constexpr Item kFcmenJ[] = {{0, "0 = Fail-Safe Clock Monitor disabled"},
                                   {1, "1 = Fail-Safe Clock Monitor enabled"}};
inline constexpr Item kFosc2J[] = {
    {0, "0 = Default primary oscillator on start-up is INTRC"},
    {1,
     "1 = Default primary oscillator on start-up is EC or HS, depending on the FOSC1:FOSC0 "
     "bits"}};
inline constexpr Item kFoscJ[] = {
    {0, "00 = HS oscillator"},
    {1, "01 = HS oscillator, PLL enabled and under software control"},
    {2, "10 = EC oscillator, CLKO function on OSC2"},
    {3, "11 = EC oscillator, PLL enabled and under software control, CLKO function on OSC2"}};
inline constexpr Item kWaitJ[] = {
    {0, "0 = Wait states on the external bus are enabled and selected by MEMCON<5:4>"},
    {1, "1 = Wait states on the external bus are disabled"}};
inline constexpr Item kBwJ[] = {{0, "0 = 8-bit external bus mode"},
                                {1, "1 = 16-bit external bus mode"}};
inline constexpr Item kEmbJ[] = {{0, "00 = Extended Microcontroller mode, 20-bit Address mode"},
                                 {1, "01 = Extended Microcontroller mode, 16-bit Address mode"},
                                 {2, "10 = Extended Microcontroller mode, 12-bit Address mode"},
                                 {3, "11 = Microcontroller mode, external bus disabled"},
                                 {kNoValue, ""}};
inline constexpr Item kEashftJ[] = {
    {0, "0 = Address shifting disabled; address on external bus reflects the PC value"},
    {1, "1 = Address shifting enabled; address on external bus is offset to start at 000000h"}};
inline constexpr Item kEccpmxJ[] = {
    {0,
     "0 = ECCP1 outputs (P1B/P1C) multiplexed with RH7 and RH6; ECCP3 outputs (P3B/P3C) with "
     "RH5 and RH4"},
    {1,
     "1 = ECCP1 outputs (P1B/P1C) multiplexed with RE6 and RE5; ECCP3 outputs (P3B/P3C) with "
     "RE4 and RE3"}};
inline constexpr Item kCcp2mxJ[] = {
    {0,
     "0 = ECCP2/P2A is multiplexed with RE7 in Microcontroller mode or with RB3 in Extended "
     "Microcontroller mode"},
    {1, "1 = ECCP2/P2A is multiplexed with RC1"}};
inline constexpr Item kMsspmskJ[] = {{0, "0 = 5-bit address masking mode"},
                                     {1, "1 = 7-bit address masking mode"}};

}  // namespace kalmen::cfgdlg::pic18
