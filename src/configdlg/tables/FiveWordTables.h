// What the five-word PIC16 dialogs share: their working words by load rule, their group boxes,
// the words shown in the group captions, and the item lists whose meaning depends on the part
// (its program memory size, whether it has a secondary oscillator).
#pragma once

#include <string_view>

#include "configdlg/CfgDialogTable.h"
#include "configdlg/CfgPredicates.h"

namespace kalmen::cfgdlg::fiveword {

enum : uint8_t { W1, W2, W3, W4, W5 };
enum : uint8_t { kCfg1, kCfg2, kCfg3, kCfg4, kCfg5 };

// Loaded with only the bits the part implements.
inline constexpr Word kImplementedBits[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(MaskOf()), WordAt(CfgWord(1), "CONFIG2").Load(MaskOf()),
    WordAt(CfgWord(2), "CONFIG3").Load(MaskOf()), WordAt(CfgWord(3), "CONFIG4").Load(MaskOf()),
    WordAt(CfgWord(4), "CONFIG5").Load(MaskOf()),
};
// Loaded with every bit of 0-13 that the part does not implement set.
inline constexpr Word kUnimplementedSet[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(1), "CONFIG2").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(2), "CONFIG3").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(3), "CONFIG4").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(4), "CONFIG5").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
};

inline constexpr Group kGroups[] = {
    {"GroupBoxCFG1", "CONFIG1"}, {"GroupBoxCFG2L", "CONFIG2"}, {"GroupBoxCFG3", "CONFIG3"},
    {"GroupBoxCFG4", "CONFIG4"}, {"GroupBoxCFG5", "CONFIG5"},
};

inline constexpr Display kDisplays[] = {
    {"GroupBoxCFG1", " CONFIG1 = 0x%0.4x ", {W1}}, {"GroupBoxCFG2L", " CONFIG2 = 0x%0.4x ", {W2}},
    {"GroupBoxCFG3", " CONFIG3 = 0x%0.4x ", {W3}}, {"GroupBoxCFG4", " CONFIG4 = 0x%0.4x ", {W4}},
    {"GroupBoxCFG5", " CONFIG5 = 0x%0.4x ", {W5}},
};

// FEXTOSC<2:0> of the PIC16(L)F153xx, 184xx and 188xx.
inline constexpr Item kFextosc[] = {{0, "000 = LP (crystal oscillator) optimized for 32.768 kHz"},
                                    {1, "001 = XT (crystal oscillator) above 500 kHz, below 4 MHz"},
                                    {2, "010 = HS (crystal oscillator) above 4 MHz"},
                                    {3, "011 = Reserved"},
                                    {4, "100 = Oscillator not enabled"},
                                    {5, "101 = ECL (external clock) below 500 kHz"},
                                    {6, "110 = ECM (external clock) for 500 kHz to 8 MHz"},
                                    {7, "111 = ECH (external clock) above 8 MHz"}};

// RSTOSC<2:0>: 000 runs the HFINTOSC at 32 MHz itself, 001 doubles 16 MHz with the PLL.
inline constexpr Item kRstosc[] = {
    {0, "000 = HFINTOSC with OSCFRQ = 32 MHz and CDIV = 1:1"},
    {1, "001 = HFINTOSC with 2x PLL (32 MHz)"},
    {2, "010 = EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
    {3, "011 = Reserved"},
    {4, "100 = SOSC"},
    {5, "101 = LFINTOSC"},
    {6, "110 = HFINTOSC (1 MHz)"},
    {7, "111 = EXTOSC operating per FEXTOSC bits"}};
// The same on a part without a secondary oscillator.
inline constexpr Item kRstoscNoSosc[] = {
    {0, "000 = HFINTOSC with OSCFRQ = 32 MHz and CDIV = 1:1"},
    {1, "001 = HFINTOSC with 2x PLL (32 MHz)"},
    {2, "010 = EXTOSC with 4x PLL, with EXTOSC operating per FEXTOSC bits"},
    {3, "011 = Reserved"},
    {4, "100 = Reserved"},
    {5, "101 = LFINTOSC"},
    {6, "110 = HFINTOSC (1 MHz)"},
    {7, "111 = EXTOSC operating per FEXTOSC bits"}};

// WDTCCS<2:0> where 010 clocks the watchdog from the secondary oscillator.
inline constexpr Item kWdtccsSosc[] = {
    {0, "000 = WDT reference clock is the 31.0 kHz LFINTOSC output"},
    {1, "001 = WDT reference clock is the 31.25 kHz HFINTOSC (MFINTOSC) output"},
    {2, "010 = WDT reference clock is the 32 kHz SOSC (secondary oscillator)"},
    {3, "011 = Reserved"},
    {4, "100 = Reserved"},
    {5, "101 = Reserved"},
    {6, "110 = Reserved"},
    {7, "111 = Software Control"}};

// The parts of the PIC16(L)F153xx line without a secondary oscillator.
inline constexpr auto kNoSosc153 = AnyOf<NameIs<"PIC16(L)F15313">, NameIs<"PIC16(L)F15323">,
                                         NameIs<"PIC16(L)F15324">, NameIs<"PIC16(L)F15344">>;

// BBSIZE<2:0>: a boot block is never larger than half of the program memory, so the sizes above
// that half give the half.
inline constexpr Item kBbsize2K[] = {{0, "000 = 1024 words (0000h-03FFh), half of program memory"},
                                     {1, "001 = 1024 words (0000h-03FFh), half of program memory"},
                                     {2, "010 = 1024 words (0000h-03FFh), half of program memory"},
                                     {3, "011 = 1024 words (0000h-03FFh), half of program memory"},
                                     {4, "100 = 1024 words (0000h-03FFh), half of program memory"},
                                     {5, "101 = 1024 words (0000h-03FFh), half of program memory"},
                                     {6, "110 = 1024 words (0000h-03FFh)"},
                                     {7, "111 = 512 words (0000h-01FFh)"}};
inline constexpr Item kBbsize4K[] = {{0, "000 = 2048 words (0000h-07FFh), half of program memory"},
                                     {1, "001 = 2048 words (0000h-07FFh), half of program memory"},
                                     {2, "010 = 2048 words (0000h-07FFh), half of program memory"},
                                     {3, "011 = 2048 words (0000h-07FFh), half of program memory"},
                                     {4, "100 = 2048 words (0000h-07FFh), half of program memory"},
                                     {5, "101 = 2048 words (0000h-07FFh)"},
                                     {6, "110 = 1024 words (0000h-03FFh)"},
                                     {7, "111 = 512 words (0000h-01FFh)"}};
inline constexpr Item kBbsize8K[] = {{0, "000 = 4096 words (0000h-0FFFh), half of program memory"},
                                     {1, "001 = 4096 words (0000h-0FFFh), half of program memory"},
                                     {2, "010 = 4096 words (0000h-0FFFh), half of program memory"},
                                     {3, "011 = 4096 words (0000h-0FFFh), half of program memory"},
                                     {4, "100 = 4096 words (0000h-0FFFh)"},
                                     {5, "101 = 2048 words (0000h-07FFh)"},
                                     {6, "110 = 1024 words (0000h-03FFh)"},
                                     {7, "111 = 512 words (0000h-01FFh)"}};
inline constexpr Item kBbsize16K[] = {{0, "000 = 8192 words (0000h-1FFFh), half of program memory"},
                                      {1, "001 = 8192 words (0000h-1FFFh), half of program memory"},
                                      {2, "010 = 8192 words (0000h-1FFFh), half of program memory"},
                                      {3, "011 = 8192 words (0000h-1FFFh)"},
                                      {4, "100 = 4096 words (0000h-0FFFh)"},
                                      {5, "101 = 2048 words (0000h-07FFh)"},
                                      {6, "110 = 1024 words (0000h-03FFh)"},
                                      {7, "111 = 512 words (0000h-01FFh)"}};

// The BBSIZE row of a part of 2K, 4K, 8K or 16K words; the four rows share one control.
inline constexpr auto k16KWords = Not<AnyOf<FlashKIs<2>, FlashKIs<4>, FlashKIs<8>>>;
constexpr Field Bbsize(std::string_view name, uint8_t word, uint8_t group,
                       std::span<const Item> items, ChipPred size) {
    return Combo(name, word, 0, 3, items).In(group).Label("BBSIZE:").When(size);
}

}  // namespace kalmen::cfgdlg::fiveword
