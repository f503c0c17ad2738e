// Item lists that several PIC18 dialogs show with the same meanings: the protection bits of the
// seven-word parts, the classic oscillator, reset and watchdog settings, and the settings of the
// newer parts whose registers come in CONFIGnL/H pairs or bytes.
#pragma once

#include <span>

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg::pic18 {

// --- protection of the seven-word parts (CONFIG5 to CONFIG7) ----------------------------------

inline constexpr Item kCp0[] = {{0, "0 = Block 0 code-protected"},
                                {1, "1 = Block 0 not code-protected"}};
inline constexpr Item kCp1[] = {{0, "0 = Block 1 code-protected"},
                                {1, "1 = Block 1 not code-protected"}};
inline constexpr Item kCp2[] = {{0, "0 = Block 2 code-protected"},
                                {1, "1 = Block 2 not code-protected"}};
inline constexpr Item kCp3[] = {{0, "0 = Block 3 code-protected"},
                                {1, "1 = Block 3 not code-protected"}};
inline constexpr Item kCp4[] = {{0, "0 = Block 4 code-protected"},
                                {1, "1 = Block 4 not code-protected"}};
inline constexpr Item kCp5[] = {{0, "0 = Block 5 code-protected"},
                                {1, "1 = Block 5 not code-protected"}};
inline constexpr Item kCp6[] = {{0, "0 = Block 6 code-protected"},
                                {1, "1 = Block 6 not code-protected"}};
inline constexpr Item kCp7[] = {{0, "0 = Block 7 code-protected"},
                                {1, "1 = Block 7 not code-protected"}};
inline constexpr Item kCpb[] = {{0, "0 = Boot block code-protected"},
                                {1, "1 = Boot block not code-protected"}};
inline constexpr Item kCpd[] = {{0, "0 = Data EEPROM code-protected"},
                                {1, "1 = Data EEPROM not code-protected"}};

inline constexpr Item kWrt0[] = {{0, "0 = Block 0 write-protected"},
                                 {1, "1 = Block 0 not write-protected"}};
inline constexpr Item kWrt1[] = {{0, "0 = Block 1 write-protected"},
                                 {1, "1 = Block 1 not write-protected"}};
inline constexpr Item kWrt2[] = {{0, "0 = Block 2 write-protected"},
                                 {1, "1 = Block 2 not write-protected"}};
inline constexpr Item kWrt3[] = {{0, "0 = Block 3 write-protected"},
                                 {1, "1 = Block 3 not write-protected"}};
inline constexpr Item kWrt4[] = {{0, "0 = Block 4 write-protected"},
                                 {1, "1 = Block 4 not write-protected"}};
inline constexpr Item kWrt5[] = {{0, "0 = Block 5 write-protected"},
                                 {1, "1 = Block 5 not write-protected"}};
inline constexpr Item kWrt6[] = {{0, "0 = Block 6 write-protected"},
                                 {1, "1 = Block 6 not write-protected"}};
inline constexpr Item kWrt7[] = {{0, "0 = Block 7 write-protected"},
                                 {1, "1 = Block 7 not write-protected"}};
inline constexpr Item kWrtc[] = {{0, "0 = Configuration registers write-protected"},
                                 {1, "1 = Configuration registers not write-protected"}};
inline constexpr Item kWrtb[] = {{0, "0 = Boot block write-protected"},
                                 {1, "1 = Boot block not write-protected"}};
inline constexpr Item kWrtd[] = {{0, "0 = Data EEPROM write-protected"},
                                 {1, "1 = Data EEPROM not write-protected"}};

inline constexpr Item kEbtr0[] = {
    {0, "0 = Block 0 protected from table reads executed in other blocks"},
    {1, "1 = Block 0 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtr1[] = {
    {0, "0 = Block 1 protected from table reads executed in other blocks"},
    {1, "1 = Block 1 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtr2[] = {
    {0, "0 = Block 2 protected from table reads executed in other blocks"},
    {1, "1 = Block 2 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtr3[] = {
    {0, "0 = Block 3 protected from table reads executed in other blocks"},
    {1, "1 = Block 3 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtr4[] = {
    {0, "0 = Block 4 protected from table reads executed in other blocks"},
    {1, "1 = Block 4 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtr5[] = {
    {0, "0 = Block 5 protected from table reads executed in other blocks"},
    {1, "1 = Block 5 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtr6[] = {
    {0, "0 = Block 6 protected from table reads executed in other blocks"},
    {1, "1 = Block 6 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtr7[] = {
    {0, "0 = Block 7 protected from table reads executed in other blocks"},
    {1, "1 = Block 7 not protected from table reads executed in other blocks"}};
inline constexpr Item kEbtrb[] = {
    {0, "0 = Boot block protected from table reads executed in other blocks"},
    {1, "1 = Boot block not protected from table reads executed in other blocks"}};

// --- the classic seven-word parts ---------------------------------------------------------------

inline constexpr Item kIeso[] = {{0, "0 = Oscillator Switchover mode disabled"},
                                 {1, "1 = Oscillator Switchover mode enabled"}};
inline constexpr Item kFcmen[] = {{0, "0 = Fail-Safe Clock Monitor disabled"},
                                  {1, "1 = Fail-Safe Clock Monitor enabled"}};
// FOSC<3:0> of the parts with an internal oscillator block on RA6/RA7.
inline constexpr Item kFoscRa6[] = {
    {0, "0000 = LP oscillator"},
    {1, "0001 = XT oscillator"},
    {2, "0010 = HS oscillator"},
    {3, "0011 = External RC oscillator, CLKO function on RA6"},
    {4, "0100 = EC oscillator, CLKO function on RA6"},
    {5, "0101 = EC oscillator, port function on RA6"},
    {6, "0110 = HS oscillator, PLL enabled (Clock Frequency = 4 x FOSC1)"},
    {7, "0111 = External RC oscillator, port function on RA6"},
    {8, "1000 = Internal oscillator block, port function on RA6 and RA7"},
    {9, "1001 = Internal oscillator block, CLKO function on RA6, port function on RA7"},
    {10, "1010 = External RC oscillator, CLKO function on RA6"},
    {11, "1011 = External RC oscillator, CLKO function on RA6"},
    {12, "1100 = External RC oscillator, CLKO function on RA6"},
    {13, "1101 = External RC oscillator, CLKO function on RA6"},
    {14, "1110 = External RC oscillator, CLKO function on RA6"},
    {15, "1111 = External RC oscillator, CLKO function on RA6"}};
// BOREN<1:0> with the software-controlled setting.
inline constexpr Item kBoren[] = {
    {0, "00 = Brown-out Reset disabled in hardware and software"},
    {1, "01 = Brown-out Reset enabled and controlled by software (SBOREN is enabled)"},
    {2, "10 = Brown-out Reset enabled in hardware only and disabled in Sleep mode"},
    {3, "11 = Brown-out Reset enabled in hardware only (SBOREN is disabled)"}};
inline constexpr Item kBorenOnOff[] = {{0, "0 = Brown-out Reset disabled"},
                                       {1, "1 = Brown-out Reset enabled"}};
inline constexpr Item kBorvMaxMin[] = {{0, "00 = Maximum setting"},
                                       {1, "01 = Brown-out Reset voltage setting 1"},
                                       {2, "10 = Brown-out Reset voltage setting 2"},
                                       {3, "11 = Minimum setting"}};
inline constexpr Item kPwrten[] = {{0, "0 = PWRT enabled"}, {1, "1 = PWRT disabled"}};
// WDTPS<3:0>; some forms list two empty items after the sixteen values.
inline constexpr Item kWdtps18[] = {
    {0, "0000 = 1:1"},     {1, "0001 = 1:2"},     {2, "0010 = 1:4"},      {3, "0011 = 1:8"},
    {4, "0100 = 1:16"},    {5, "0101 = 1:32"},    {6, "0110 = 1:64"},     {7, "0111 = 1:128"},
    {8, "1000 = 1:256"},   {9, "1001 = 1:512"},   {10, "1010 = 1:1024"},  {11, "1011 = 1:2048"},
    {12, "1100 = 1:4096"}, {13, "1101 = 1:8192"}, {14, "1110 = 1:16384"}, {15, "1111 = 1:32768"},
    {kNoValue, ""},        {kNoValue, ""}};
inline constexpr std::span<const Item> kWdtps16{kWdtps18, 16};
// The same postscaler written with thousands separators, as the J-series lists have it.
inline constexpr Item kWdtpsJ[] = {
    {0, "0000 = 1:1"},      {1, "0001 = 1:2"},      {2, "0010 = 1:4"},
    {3, "0011 = 1:8"},      {4, "0100 = 1:16"},     {5, "0101 = 1:32"},
    {6, "0110 = 1:64"},     {7, "0111 = 1:128"},    {8, "1000 = 1:256"},
    {9, "1001 = 1:512"},    {10, "1010 = 1:1,024"}, {11, "1011 = 1:2,048"},
    {12, "1100 = 1:4,096"}, {13, "1101 = 1:8,192"}, {14, "1110 = 1:16,384"},
    {15, "1111 = 1:32,768"}};
// WDTPS<4:0> up to 1:1048576; the values above 20 are reserved.
// WDTPS<4:0> of the K22, K90 and K80 parts: 1:1048576 is 11111, the erased value; 10100 to 11110
// are reserved.
inline constexpr Item kWdtps32[] = {
    {0, "00000 = 1:1"},       {1, "00001 = 1:2"},       {2, "00010 = 1:4"},
    {3, "00011 = 1:8"},       {4, "00100 = 1:16"},      {5, "00101 = 1:32"},
    {6, "00110 = 1:64"},      {7, "00111 = 1:128"},     {8, "01000 = 1:256"},
    {9, "01001 = 1:512"},     {10, "01010 = 1:1024"},   {11, "01011 = 1:2048"},
    {12, "01100 = 1:4096"},   {13, "01101 = 1:8192"},   {14, "01110 = 1:16384"},
    {15, "01111 = 1:32768"},  {16, "10000 = 1:65536"},  {17, "10001 = 1:131072"},
    {18, "10010 = 1:262144"}, {19, "10011 = 1:524288"}, {20, "10100 = Reserved"},
    {21, "10101 = Reserved"}, {22, "10110 = Reserved"}, {23, "10111 = Reserved"},
    {24, "11000 = Reserved"}, {25, "11001 = Reserved"}, {26, "11010 = Reserved"},
    {27, "11011 = Reserved"}, {28, "11100 = Reserved"}, {29, "11101 = Reserved"},
    {30, "11110 = Reserved"}, {31, "11111 = 1:1048576"}};
inline constexpr Item kWdten[] = {{0, "0 = WDT disabled (control is placed on the SWDTEN bit)"},
                                  {1, "1 = WDT enabled"}};
inline constexpr Item kWdtenSw[] = {
    {0, "0 = WDT is controlled by SWDTEN bit of the WDTCON register"},
    {1, "1 = WDT is always enabled. SWDTEN bit has no effect"}};
// WDTEN<1:0> of the parts with a two-bit watchdog enable.
inline constexpr Item kWdten2[] = {
    {0, "00 = WDT disabled in hardware; SWDTEN bit disabled"},
    {1,
     "01 = WDT enabled only while device is active and disabled in Sleep mode; SWDTEN bit "
     "disabled"},
    {2, "10 = WDT controlled by SWDTEN bit setting"},
    {3, "11 = WDT enabled in hardware; SWDTEN bit disabled"}};
inline constexpr Item kMclreRe3[] = {{0, "0 = RE3 input pin enabled; MCLR disabled"},
                                     {1, "1 = MCLR pin enabled; RE3 input pin disabled"}};
inline constexpr Item kLpt1osc[] = {{0, "0 = Timer1 configured for higher power operation"},
                                    {1, "1 = Timer1 configured for low-power operation"}};
inline constexpr Item kPbaden[] = {
    {0, "0 = PORTB<4:0> pins are configured as digital I/O on Reset"},
    {1, "1 = PORTB<4:0> pins are configured as analog input channels on Reset"}};
inline constexpr Item kCcp2mx[] = {{0, "0 = CCP2 input/output is multiplexed with RB3"},
                                   {1, "1 = CCP2 input/output is multiplexed with RC1"}};
inline constexpr Item kHfofst[] = {
    {0, "0 = The system clock is held off until the HFINTOSC is stable"},
    {1, "1 = HFINTOSC starts clocking the CPU without waiting for the oscillator to stabilize"}};
inline constexpr Item kDebug[] = {
    {0, "0 = Background debugger enabled, RB6 and RB7 are dedicated to In-Circuit Debug"},
    {1, "1 = Background debugger disabled, RB6 and RB7 configured as general purpose I/O pins"}};
inline constexpr Item kXinst[] = {
    {0, "0 = Instruction set extension and Indexed Addressing mode disabled (Legacy mode)"},
    {1, "1 = Instruction set extension and Indexed Addressing mode enabled"}};
inline constexpr Item kLvpLow[] = {{0, "0 = Low-voltage ICSP disabled"},
                                   {1, "1 = Low-voltage ICSP enabled"}};
inline constexpr Item kLvp[] = {{0, "0 = Single-Supply ICSP disabled"},
                                {1, "1 = Single-Supply ICSP enabled"}};
inline constexpr Item kStvren[] = {{0, "0 = Stack full/underflow will not cause Reset"},
                                   {1, "1 = Stack full/underflow will cause Reset"}};
// The K80/K90 oscillator, power and bus settings.
inline constexpr Item kFoscK80[] = {
    {0, "0000 = LP oscillator"},
    {1, "0001 = XT oscillator"},
    {2, "0010 = HS oscillator (High power, 16 MHz - 25 MHz)"},
    {3, "0011 = HS oscillator (Medium power, 4 MHz - 16 MHz)"},
    {4, "0100 = EC oscillator, CLKOUT function on OSC2 (High power, 16 MHz - 64 MHz)"},
    {5, "0101 = EC oscillator (High power, 16 MHz - 64 MHz)"},
    {6, "0110 = External RC oscillator, CLKOUT function on OSC2"},
    {7, "0111 = External RC oscillator"},
    {8, "1000 = Internal RC oscillator"},
    {9, "1001 = Internal RC oscillator, CLKOUT function on OSC2"},
    {10, "1010 = EC oscillator, CLKOUT function on OSC2 (Medium power, 160 kHz - 16 MHz)"},
    {11, "1011 = EC oscillator (Medium power, 160 kHz - 16 MHz)"},
    {12, "1100 = EC oscillator, CLKOUT function on OSC2 (Low power, DC - 160 kHz)"},
    {13, "1101 = EC oscillator (Low power, DC - 160 kHz)"}};
inline constexpr Item kSoscsel[] = {{0, "00 = Reserved"},
                                    {1, "01 = Low-power SOSC circuit selected"},
                                    {2, "10 = Digital (SCLKI) mode"},
                                    {3, "11 = High-power SOSC circuit selected"}};
inline constexpr Item kIntoscsel[] = {{0, "0 = LF-INTOSC in Low-power mode during Sleep"},
                                      {1, "1 = LF-INTOSC in High-power mode during Sleep"}};
inline constexpr Item kReten[] = {
    {0, "0 = Ultra low-power regulator is enabled (controlled by the SRETEN bit)"},
    {1,
     "1 = Ultra low-power regulator is disabled (regulator power in Sleep is controlled by "
     "REGSLP)"}};
inline constexpr Item kPllcfg[] = {{0, "0 = Oscillator used directly"},
                                   {1, "1 = Oscillator multiplied by 4"}};
inline constexpr Item kBorpwr[] = {{0, "00 = BORMV set to low power level"},
                                   {1, "01 = BORMV set to medium power level"},
                                   {2, "10 = BORMV set to high power level"},
                                   {3, "11 = ZPBORMV instead of BORMV is selected"}};
inline constexpr Item kBorvK80[] = {{0, "00 = VBOR set to 3.0V"},
                                    {1, "01 = VBOR set to 2.7V"},
                                    {2, "10 = VBOR set to 2.0V"},
                                    {3, "11 = VBOR set to 1.8V"}};
inline constexpr Item kBorenK80[] = {
    {0, "00 = Brown-out Reset disabled in hardware, SBOREN disabled"},
    {1, "01 = Brown-out Reset controlled with the SBOREN bit"},
    {2, "10 = Brown-out Reset enabled while active, disabled in Sleep, SBOREN disabled"},
    {3, "11 = Brown-out Reset enabled in hardware, SBOREN disabled"}};
inline constexpr Item kMsspmsk[] = {{0, "0 = 5-bit address masking mode"},
                                    {1, "1 = 7-bit address masking mode"}};

// --- the newer parts (registers in CONFIGnL/H pairs or bytes) ---------------------------------

// FEXTOSC<2:0> of the K40, K42, K83, Q10 and Q-series parts.
inline constexpr Item kFextosc[] = {{0, "000 = LP (crystal oscillator) optimized for 32.768 kHz"},
                                    {1, "001 = XT (crystal oscillator) above 100 kHz, below 8 MHz"},
                                    {2, "010 = HS (crystal oscillator) above 8 MHz"},
                                    {3, "011 = Reserved (do not use)"},
                                    {4, "100 = Oscillator not enabled"},
                                    {5, "101 = ECL (external clock) below 100 kHz"},
                                    {6, "110 = ECM (external clock) for 500 kHz to 8 MHz"},
                                    {7, "111 = ECH (external clock) above 8 MHz"}};
inline constexpr Item kRstosc[] = {
    {0, "000 = HFINTOSC with HFFRQ = 64 MHz and CDIV = 1:1"},
    {1, "001 = Reserved"},
    {2, "010 = EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
    {3, "011 = Reserved"},
    {4, "100 = SOSC"},
    {5, "101 = LFINTOSC"},
    {6, "110 = HFINTOSC with HFFRQ = 4 MHz and CDIV = 4:1"},
    {7, "111 = EXTOSC operating per FEXTOSC bits"}};
inline constexpr Item kClkouten[] = {{0, "0 = CLKOUT function is enabled"},
                                     {1, "1 = CLKOUT function is disabled"}};
inline constexpr Item kPr1way[] = {{0, "0 = PRLOCK bit can be set and cleared repeatedly"},
                                   {1, "1 = PRLOCK bit can be cleared and set only once"}};
inline constexpr Item kCswen[] = {
    {0, "0 = The NOSC and NDIV bits cannot be changed by user software"},
    {1, "1 = Writing to NOSC and NDIV is allowed"}};
inline constexpr Item kFcmenNew[] = {{0, "0 = Fail-Safe Clock Monitor disabled"},
                                     {1, "1 = Fail-Safe Clock Monitor enabled"}};
inline constexpr Item kMclreNew[] = {
    {0,
     "0 = If LVP = 0, MCLR pin function is port defined function; if LVP = 1, MCLR pin "
     "function is MCLR"},
    {1, "1 = If LVP = 0, MCLR pin is MCLR; if LVP = 1, MCLR pin function is MCLR"}};
inline constexpr Item kPwrte[] = {{0, "0 = Power-up Timer enabled"},
                                  {1, "1 = Power-up Timer disabled"}};
inline constexpr Item kPwrts[] = {{0, "00 = PWRT set at 1 ms"},
                                  {1, "01 = PWRT set at 16 ms"},
                                  {2, "10 = PWRT set at 64 ms"},
                                  {3, "11 = PWRT disabled"}};
inline constexpr Item kMvecen[] = {
    {0, "0 = Legacy interrupt behavior (no interrupt vector table)"},
    {1, "1 = Multi-vector enabled, vector table used for interrupts"}};
inline constexpr Item kIvt1way[] = {{0, "0 = IVTLOCK bit can be set and cleared repeatedly"},
                                    {1, "1 = IVTLOCK bit can be cleared and set only once"}};
inline constexpr Item kLpboren[] = {{0, "0 = ULPBOR enabled"}, {1, "1 = ULPBOR disabled"}};
inline constexpr Item kBorenNew[] = {
    {0, "00 = Brown-out Reset disabled"},
    {1, "01 = Brown-out Reset enabled according to SBOREN"},
    {2, "10 = Brown-out Reset enabled while running, disabled in Sleep; SBOREN is ignored"},
    {3, "11 = Brown-out Reset enabled, SBOREN bit is ignored"}};
inline constexpr Item kBorvNew[] = {
    {0, "00 = Brown-out Reset Voltage (VBOR) set to 2.85V"},
    {1, "01 = Brown-out Reset Voltage (VBOR) set to 2.7V"},
    {2, "10 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
    {3, "11 = Brown-out Reset Voltage (VBOR) set to 2.45V (1.90V on LF parts)"}};
// BORV<1:0> of the F parts of the K40 line.
inline constexpr Item kBorvK40[] = {{0, "00 = Brown-out Reset Voltage (VBOR) set to 2.85V"},
                                    {1, "01 = Brown-out Reset Voltage (VBOR) set to 2.70V"},
                                    {2, "10 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
                                    {3, "11 = Brown-out Reset Voltage (VBOR) set to 2.45V"}};
// BORV<1:0> of the K42 and K83 parts, whose highest level is 2.8V (the K83's LF parts too).
inline constexpr Item kBorvK42[] = {{0, "00 = Brown-out Reset Voltage (VBOR) set to 2.8V"},
                                    {1, "01 = Brown-out Reset Voltage (VBOR) set to 2.7V"},
                                    {2, "10 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
                                    {3, "11 = Brown-out Reset Voltage (VBOR) set to 2.45V"}};
// The LF parts of the K40 and K42 lines reach down to 1.90V; the K83's LF parts do not.
inline constexpr Item kBorvK40Lf[] = {{0, "00 = Brown-out Reset Voltage (VBOR) set to 2.85V"},
                                      {1, "01 = Brown-out Reset Voltage (VBOR) set to 2.70V"},
                                      {2, "10 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
                                      {3, "11 = Brown-out Reset Voltage (VBOR) set to 1.90V"}};
inline constexpr Item kBorvK42Lf[] = {{0, "00 = Brown-out Reset Voltage (VBOR) set to 2.8V"},
                                      {1, "01 = Brown-out Reset Voltage (VBOR) set to 2.7V"},
                                      {2, "10 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
                                      {3, "11 = Brown-out Reset Voltage (VBOR) set to 1.90V"}};
// BORV<1:0> of the Q10 parts, all of which reach down to 1.90V.
inline constexpr Item kBorvQ10[] = {{0, "00 = Brown-out Reset Voltage (VBOR) set to 2.85V"},
                                    {1, "01 = Brown-out Reset Voltage (VBOR) set to 2.70V"},
                                    {2, "10 = Brown-out Reset Voltage (VBOR) set to 2.45V"},
                                    {3, "11 = Brown-out Reset Voltage (VBOR) set to 1.90V"}};
inline constexpr Item kZcd[] = {
    {0, "0 = ZCD always enabled"},
    {1, "1 = ZCD disabled; ZCD can be enabled by setting the ZCDSEN bit of ZCDCON"}};
inline constexpr Item kPps1way[] = {
    {0, "0 = PPSLOCK bit can be set and cleared repeatedly (subject to the unlock sequence)"},
    {1, "1 = PPSLOCK bit can be cleared and set only once; PPS registers remain locked"}};
inline constexpr Item kStvrenNew[] = {{0, "0 = Stack full/underflow will not cause Reset"},
                                      {1, "1 = Stack full/underflow will cause Reset"}};
inline constexpr Item kDebugNew[] = {{0, "0 = Background debugger enabled"},
                                     {1, "1 = Background debugger disabled"}};
inline constexpr Item kXinstNew[] = {
    {0, "0 = Extended Instruction Set and Indexed Addressing Mode enabled"},
    {1, "1 = Extended Instruction Set and Indexed Addressing Mode disabled (Legacy mode)"}};
inline constexpr Item kWdte[] = {
    {0, "00 = WDT disabled, SWDTEN is ignored"},
    {1, "01 = WDT enabled/disabled by SWDTEN bit"},
    {2, "10 = WDT enabled while Sleep = 0, suspended when Sleep = 1; SWDTEN is ignored"},
    {3, "11 = WDT enabled regardless of Sleep; SWDTEN is ignored"}};
inline constexpr Item kWdtcws[] = {
    {0,
     "000 = Window delay 87.5%, window opening 12.5%; no software control; keyed access "
     "required"},
    {1, "001 = Window delay 75%, window opening 25%; no software control; keyed access required"},
    {2,
     "010 = Window delay 62.5%, window opening 37.5%; no software control; keyed access "
     "required"},
    {3, "011 = Window delay 50%, window opening 50%; no software control; keyed access required"},
    {4,
     "100 = Window delay 37.5%, window opening 62.5%; no software control; keyed access "
     "required"},
    {5, "101 = Window delay 25%, window opening 75%; no software control; keyed access required"},
    {6, "110 = Window always open (100%); no software control; keyed access required"},
    {7, "111 = Window always open (100%); software control; keyed access not required"}};
// WDTCCS<2:0> of the parts whose 010 selects the secondary oscillator.
inline constexpr Item kWdtccsSosc[] = {
    {0, "000 = WDT reference clock is the 31.0 kHz LFINTOSC"},
    {1, "001 = WDT reference clock is the 31.25 kHz HFINTOSC (MFINTOSC)"},
    {2, "010 = WDT reference clock is the SOSC"},
    {3, "011 = Reserved"},
    {4, "100 = Reserved"},
    {5, "101 = Reserved"},
    {6, "110 = Reserved"},
    {7, "111 = Software control"}};
// WDTCCS<2:0> of the parts that reserve 010 to 110, as the Q10 and Q-series lists word it.
inline constexpr Item kWdtccs[] = {
    {0, "000 = WDT reference clock is the 31.0 kHz LFINTOSC (default value)"},
    {1, "001 = WDT reference clock is the 31.25 kHz HFINTOSC (MFINTOSC)"},
    {2, "010 = Reserved (default to LFINTOSC)"},
    {3, "011 = Reserved (default to LFINTOSC)"},
    {4, "100 = Reserved (default to LFINTOSC)"},
    {5, "101 = Reserved (default to LFINTOSC)"},
    {6, "110 = Reserved (default to LFINTOSC)"},
    {7, "111 = Software control"}};
// BBSIZE<2:0>; a part offers only the sizes up to half of its program memory (BbsizeFor).
inline constexpr Item kBbsize[] = {
    {0, "000 = Boot Block size is 32768 words"}, {1, "001 = Boot Block size is 32768 words"},
    {2, "010 = Boot Block size is 16384 words"}, {3, "011 = Boot Block size is 8192 words"},
    {4, "100 = Boot Block size is 4096 words"},  {5, "101 = Boot Block size is 2048 words"},
    {6, "110 = Boot Block size is 1024 words"},  {7, "111 = Boot Block size is 512 words"}};
// The BBSIZE items of a part of `kwords` K words of program memory.
constexpr std::span<const Item> BbsizeFor(int kwords) {
    return std::span(kBbsize).subspan(kwords <= 8 ? 4 : kwords <= 16 ? 3 : kwords <= 32 ? 2 : 1);
}
inline constexpr Item kBben[] = {{0, "0 = Boot Block enabled"}, {1, "1 = Boot Block disabled"}};
inline constexpr Item kSafen[] = {{0, "0 = Storage Area Flash enabled"},
                                  {1, "1 = Storage Area Flash disabled"}};
inline constexpr Item kWrtapp[] = {{0, "0 = Application Block write-protected"},
                                   {1, "1 = Application Block not write-protected"}};
inline constexpr Item kWrtbNew[] = {{0, "0 = Boot Block write-protected"},
                                    {1, "1 = Boot Block not write-protected"}};
inline constexpr Item kWrtcNew[] = {{0, "0 = Configuration registers write-protected"},
                                    {1, "1 = Configuration registers not write-protected"}};
inline constexpr Item kWrtdNew[] = {{0, "0 = Data EEPROM write-protected"},
                                    {1, "1 = Data EEPROM not write-protected"}};
inline constexpr Item kWrtsaf[] = {{0, "0 = Storage Area Flash write-protected"},
                                   {1, "1 = Storage Area Flash not write-protected"}};
inline constexpr Item kScane[] = {
    {0, "0 = Scanner module is not available for use, SCANMD bit is ignored"},
    {1, "1 = Scanner module is available for use, SCANMD bit can control the module"}};
inline constexpr Item kCpUser[] = {{0, "0 = User NVM code protection is enabled"},
                                   {1, "1 = User NVM code protection is disabled"}};
inline constexpr Item kCpdData[] = {{0, "0 = Data NVM code protection is enabled"},
                                    {1, "1 = Data NVM code protection is disabled"}};
inline constexpr Item kLvpNew[] = {
    {0, "0 = HV on MCLR/VPP must be used for programming"},
    {1, "1 = Low voltage programming enabled; MCLR/VPP pin function is MCLR; MCLRE is ignored"}};

// --- the group boxes of the K40, K83 and K42 dialogs -------------------------------------------

// One box per register byte, each showing its byte: CONFIG1, 3 and 4 with four digits, the
// others with two. The K83 and K42 dialogs have the first nine.
inline constexpr Group kPairGroups[] = {
    {"GroupBoxCFG1L", "CONFIG1L"}, {"GroupBoxCFG1H", "CONFIG1H"}, {"GroupBoxCFG2L", "CONFIG2L"},
    {"GroupBoxCFG2H", "CONFIG2H"}, {"GroupBoxCFG3L", "CONFIG3L"}, {"GroupBoxCFG3H", "CONFIG3H"},
    {"GroupBoxCFG4L", "CONFIG4L"}, {"GroupBoxCFG4H", "CONFIG4H"}, {"GroupBoxCFG5L", "CONFIG5L"},
    {"GroupBoxCFG6L", "CONFIG6L"}, {"GroupBoxCFG6H", "CONFIG6H"},
};
enum : uint8_t {
    kCfg1L,
    kCfg1H,
    kCfg2L,
    kCfg2H,
    kCfg3L,
    kCfg3H,
    kCfg4L,
    kCfg4H,
    kCfg5L,
    kCfg6L,
    kCfg6H,
};
inline constexpr Display kPairDisplays[] = {
    {"GroupBoxCFG1L", " CONFIG1L = 0x%0.4x ", {0, 0, 0xFF}},
    {"GroupBoxCFG1H", " CONFIG1H = 0x%0.4x ", {0, 8, 0xFF}},
    {"GroupBoxCFG2L", " CONFIG2L = 0x%0.2x ", {1, 0, 0xFF}},
    {"GroupBoxCFG2H", " CONFIG2H = 0x%0.2x ", {1, 8, 0xFF}},
    {"GroupBoxCFG3L", " CONFIG3L = 0x%0.4x ", {2, 0, 0xFF}},
    {"GroupBoxCFG3H", " CONFIG3H = 0x%0.4x ", {2, 8, 0xFF}},
    {"GroupBoxCFG4L", " CONFIG4L = 0x%0.4x ", {3, 0, 0xFF}},
    {"GroupBoxCFG4H", " CONFIG4H = 0x%0.4x ", {3, 8, 0xFF}},
    {"GroupBoxCFG5L", " CONFIG5L = 0x%0.2x ", {4, 0, 0xFF}},
    {"GroupBoxCFG6L", " CONFIG6L = 0x%0.2x ", {5, 0, 0xFF}},
    {"GroupBoxCFG6H", " CONFIG6H = 0x%0.2x ", {5, 8, 0xFF}},
};

}  // namespace kalmen::cfgdlg::pic18
