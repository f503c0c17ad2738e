// Default configuration of the PIC18 families, case by case of the family table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FamilyDefaultsFixture.h"
#include "core/ChipFamilies.h"
#include "core/P18xIniCfgRT.h"

namespace kalmen {
namespace {

using namespace kalmen::testing;

// Option groups as absolute values; before the routine ChipOptions is 0x25 (see OptionBytes).
const Changes P{{B::Opt4, 0x80}, {B::ParamA, 0xA8}, {B::ParamB, 0xA6}, {B::Opt6, 0}};
const Changes Q{{B::Opt4, 0x87}, {B::ParamA, 0xA8}, {B::ParamB, 0xA6}, {B::Opt6, 0x11}};
const Changes R{{B::Opt4, 0x8F}, {B::ParamA, 0xA8}, {B::ParamB, 0xA6}, {B::Opt6, 0x11}};
const Changes S{{B::Opt4, 0}, {B::Opt5, 0}, {B::Opt, 0x3D}, {B::ParamB, 0}, {B::ParamA, 0x30}};
const Changes kNoLowVolt{{B::Opt, 0x21}};  // ChipOptions and 0xFB
const Changes kLastPage{{B::Opt, 0xC6},    {B::Opt4, 0x80}, {B::ParamA, 0xA8},
                        {B::ParamB, 0xA6}, {B::Opt6, 0x33}, {B::Opt5, 0}};

struct Case {
    const char* what;
    uint8_t family, type;
    uint16_t flashK;
    const char* name;
    uint8_t jSeries, jFlags;
    uint8_t count;
    Words8 masks, words;
    uint8_t latch, cal;
    Changes options;  // besides ChipOptions3 := 0 and FamilyClass := 0x20
};

constexpr uint8_t keepC = kCalBefore;
constexpr uint16_t X = 0xFFFF;

// clang-format off
const Case kCases[] = {
    {"80 below 8 K", 0x80, 0, 4, "", 0, 0,
     7, M(0xCF00, 0x3F0F, 0x9D3C, 0x0085, 0xC003, 0xE003, 0x4003, 0x00FF),
        W(0xCF00, 0x3F0F, 0x9D3C, 0x0085, 0xC003, 0xE003, 0x4003, 0x00FF), 32, 0,
     P + Changes{{B::Opt5, 0}} + kNoLowVolt},
    {"80 from 8 K", 0x80, 0, 8, "", 0, 0,
     7, M(0xCF00, 0x3F0F, 0x9D3C, 0x0085, 0xC00F, 0xE00F, 0x400F, 0x00FF),
        W(0xCF00, 0x3F0F, 0x9D3C, 0x0085, 0xC00F, 0xE00F, 0x400F, 0x00FF), 32, 0,
     P + Changes{{B::Opt5, 0}} + kNoLowVolt},
    {"81", 0x81, 0, 16, "", 0, 0,
     7, M(0xDF5D, 0x7F7F, 0x8900, 0x0091, 0xC00F, 0xE00F, 0x400F, 0x00FF),
        W(0x085D, 0x7F7F, 0x8F00, 0x0091, 0xC00F, 0xE00F, 0x400F, 0x00FF), 32, 1,
     {{B::Opt2, 0x17}, {B::Opt4, 1}, {B::Opt5, 0}, {B::ParamA, 0x73}, {B::ParamB, 0x7F},
      {B::Opt6, 0x22}, {B::Opt, 0x21}}},
    {"81 64-pin LF part", 0x81, 0x0B, 32, "PIC18LF66K80", 0, 0,
     7, M(0xDF5D, 0x7F7F, 0x8F00, 0x0091, 0xC00F, 0xE00F, 0x400F, 0x00FF),
        W(0x085D, 0x7F7F, 0x8F00, 0x0091, 0xC00F, 0xE00F, 0x400F, 0x00FF), 32, 1,
     {{B::Opt2, 0x17}, {B::Opt4, 1}, {B::Opt5, 0}, {B::ParamA, 0x73}, {B::ParamB, 0x7F},
      {B::Opt6, 0x22}, {B::Opt, 0x21}}},
    {"82 low, code 3, 32 K", 0x82, 3, 32, "", 0, 0,
     7, M(0x2700, 0x0F0F, 0x0383, 0x0085, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x2700, 0x0F0F, 0x0383, 0x0085, 0xC0FF, 0xE0FF, 0x40FF, 0), 4, 0,
     P + Changes{{B::Opt5, 0}} + kNoLowVolt},
    {"82 low, code 0, 40 K", 0x82, 0, 40, "", 0, 0,
     7, M(0x2700, 0x0F0F, 0x0183, 0x0085, 0xC0FF, 0xE0FF, 0x40FF, 0),
        W(0x2700, 0x0F0F, 0x0383, 0x0085, 0xC0FF, 0xE0FF, 0x40FF, 0), 4, 0,
     P + Changes{{B::Opt5, 0}} + kNoLowVolt},
    {"82 mid, 24 K, 80 pins", 0x82, 0x12, 24, "PIC18F8525", 0, 0,
     7, M(0x2F00, 0x1F0F, 0x8383, 0x0085, 0xC007, 0xE007, 0x4007, 0),
        W(0x2700, 0x1F0F, 0x8383, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 4, keepC,
     P + kNoLowVolt},
    {"82 mid, other K, 64 pins", 0x82, 0x11, 32, "PIC18F6621", 0, 0,
     7, M(0x2F00, 0x1F0F, 0x8381, 0x0085, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x2700, 0x1F0F, 0x8383, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 4, keepC,
     P + kNoLowVolt},
    {"82 mid, other K, 80 pins", 0x82, 0x13, 32, "PIC18F8621", 0, 0,
     7, M(0x2F00, 0x1F0F, 0x8383, 0x0085, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x2700, 0x1F0F, 0x8383, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 4, keepC,
     P + kNoLowVolt},
    {"82 high, 16 K", 0x82, 0x20, 16, "", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8700, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 16, keepC,
     Q + kNoLowVolt},
    {"82 high, below 16 K", 0x82, 0x23, 8, "", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8700, 0x00C5, 0xC003, 0xE003, 0x4003, 0),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 16, keepC,
     Q + kNoLowVolt},
    {"83 16 K", 0x83, 0, 16, "", 0, 0,
     7, M(0xFF00, 0x3F1F, 0xBF00, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x2500, 0x3F1F, 0xBF00, 0x0085, 0xC00F, 0xE00F, 0x400F, kWordBefore), 32, keepC,
     R + kNoLowVolt},
    {"83 below 16 K", 0x83, 0, 8, "", 0, 0,
     7, M(0xFF00, 0x3F1F, 0xBF00, 0x00C5, 0xC003, 0xE003, 0x4003, 0),
        W(0x2500, 0x3F1F, 0xBF00, 0x0085, 0xC003, 0xE003, 0x4003, kWordBefore), 32, keepC,
     R + kNoLowVolt},
    {"84 64 K", 0x84, 16, 64, "PIC18F85K22", 0, 0,
     7, M(0xDF5D, 0x7F7F, 0x8BF9, 0x0091, 0xC0FF, 0xE0FF, 0x40FF, 0),
        W(0x085D, 0x7F7F, 0x8BF9, 0x0091, 0xC0FF, 0xE0FF, 0x40FF, 0), 64, keepC,
     {{B::Opt2, 0x17}, {B::Opt, 0x21}, {B::Opt4, 1}, {B::ParamA, 0x61}, {B::ParamB, 0x7F},
      {B::Opt6, 0x22}}},
    {"84 below 64 K, seventh character 6", 0x84, 0, 32, "PIC18F65K22", 0, 0,
     7, M(0xDF5D, 0x7F7F, 0x8901, 0x0091, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x085D, 0x7F7F, 0x8BF9, 0x0091, 0xC0FF, 0xE0FF, 0x40FF, 0), 32, keepC,
     {{B::Opt2, 0x17}, {B::Opt, 0x21}, {B::Opt4, 1}, {B::ParamA, 0x61}, {B::ParamB, 0x7F},
      {B::Opt6, 0x22}}},
    {"84 64 K, tenth character 9", 0x84, 11, 64, "PIC18F85K90", 0, 0,
     7, M(0xDF5D, 0x7F7F, 0x8B01, 0x0091, 0xC0FF, 0xE0FF, 0x40FF, 0),
        W(0x085D, 0x7F7F, 0x8BF9, 0x0091, 0xC0FF, 0xE0FF, 0x40FF, 0), 64, keepC,
     {{B::Opt2, 0x17}, {B::Opt, 0x21}, {B::Opt4, 1}, {B::ParamA, 0x61}, {B::ParamB, 0x7F},
      {B::Opt6, 0x22}}},
    {"85 below 0x10", 0x85, 0x0F, 16, "", 0, 0,
     7, M(0x2700, 0x0F0F, 0x0100, 0x0085, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x2700, 0x0F0F, 0x0100, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 4, keepC,
     P + kNoLowVolt},
    {"85 from 0x10", 0x85, 0x10, 16, "", 0, 0,
     7, M(0x2700, 0x0F0F, 0, 0x0085, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x2700, 0x0F0F, 0x0100, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 4, keepC,
     P + kNoLowVolt},
    {"86 PIC18F2550 as PIC18F4550", 0x86, 0, 16, "PIC18F2550", 0, 0,
     7, M(0xCF3F, 0x1F3F, 0x8700, 0x00F5, 0xC00F, 0xE00F, 0x400F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 16, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"86 PIC18F2685", 0x86, 0, 48, "PIC18F2685", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8600, 0x00F5, 0xC03F, 0xE03F, 0x403F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 32, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"86 PIC18F2682", 0x86, 0, 40, "PIC18F2682", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8600, 0x00F5, 0xC01F, 0xE01F, 0x401F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 32, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"86 PIC18F4450", 0x86, 0, 8, "PIC18F4450", 0, 0,
     7, M(0xCF3F, 0x1F3F, 0x8600, 0x00ED, 0xC00F, 0xE00F, 0x400F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 8, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"86 PIC18F2580", 0x86, 0, 16, "PIC18F2580", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8600, 0x00D5, 0xC00F, 0xE00F, 0x400F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 16, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"86 PIC18F2520", 0x86, 0, 16, "PIC18F2520", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8700, 0x00C5, 0xC00F, 0xE00F, 0x400F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 16, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"86 PIC18F2221", 0x86, 0, 2, "PIC18F2221", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8700, 0x00F5, 0xC00F, 0xE00F, 0x400F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 4, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"86 PIC18F2620", 0x86, 0, 32, "PIC18F2620", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8700, 0x00F5, 0xC00F, 0xE00F, 0x400F, X),
        W(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, X), 32, 1,
     R + Changes{{B::Opt5, 0x3F}}},
    {"87", 0x87, 0, 64, "PIC18F97J60", 0, 0,
     4, M(0xF4E1, 0xFFC7, 0xF7F8, X, X, X, X, kMaskBefore),
        W(0xF4E1, 0xFFC7, 0xF7F8, X, X, X, X, X), 64, 0,
     kLastPage},
    {"88 below 0x10, bit 3 clear, 4 K", 0x88, 0, 4, "", 0, 0,
     7, M(0xFF38, 0x1F3F, 0x8800, 0x00CD, 0xC003, 0xE003, 0x4003, X),
        W(0x2700, 0x1F3F, 0x8800, 0x0085, 0xC003, 0xE003, 0x4003, 0x00FF), 8, 0,
     R + Changes{{B::Opt5, 0x0F}} + kNoLowVolt},
    {"88 below 0x10, bit 3 set", 0x88, 8, 8, "", 0, 0,
     7, M(0xFF38, 0x1F1F, 0x8800, 0x00CD, 0xC003, 0xE003, 0x4003, X),
        W(0x2700, 0x1F1F, 0x8800, 0x0085, 0xC003, 0xE003, 0x4003, 0x00FF), 16, 0,
     R + Changes{{B::Opt5, 0x0F}} + kNoLowVolt},
    {"88 0x10 to 0x1F", 0x88, 0x1F, 4, "", 0, 0,
     7, M(0xFF00, 0x1F1F, 0x8800, 0x00CD, 0xC003, 0xE003, 0x4003, X),
        W(0x2700, 0x1F1F, 0x8800, 0x0085, 0xC003, 0xE003, 0x4003, 0x00FF), 8, 0,
     R + Changes{{B::Opt5, 0x0F}} + kNoLowVolt},
    {"88 0x20 to 0x3F", 0x88, 0x25, 16, "", 0, 0,
     7, M(), W(), 16, 0,
     R + Changes{{B::Opt5, 0x0F}} + kNoLowVolt},
    {"88 from 0x40", 0x88, 0x40, 4, "", 0, 0,
     7, M(0xEF7B, 0x3F5F, 0xD300, 0x00E5, 0xC00F, 0xE00F, 0x400F, X),
        W(0x2500, 0x3F5F, 0xD300, 0x00A5, 0xC00F, 0xE00F, 0x400F, 0x00FF), 32, 0,
     R + Changes{{B::Opt5, 0x0F}} + kNoLowVolt},
    {"89 4 K", 0x89, 0, 4, "", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8F00, 0x00C5, 0xC003, 0xE003, 0x4003, 0),
        W(0x0700, 0x1F1F, 0x8B00, 0x0085, 0xC003, 0xE003, 0x4003, 0), 8, 0,
     Changes{{B::Opt, 0x10}} + Q + Changes{{B::Opt5, 0x0F}}},
    {"89 8 K", 0x89, 0, 8, "", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8F00, 0x00C5, 0xC003, 0xE003, 0x4003, 0),
        W(0x0700, 0x1F1F, 0x8B00, 0x0085, 0xC003, 0xE003, 0x4003, 0), 16, 0,
     Changes{{B::Opt, 0x10}} + Q + Changes{{B::Opt5, 0x0F}}},
    {"89 63 K", 0x89, 0, 63, "", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8F00, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x0700, 0x1F1F, 0x8B00, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 16, 0,
     Changes{{B::Opt, 0x10}} + Q + Changes{{B::Opt5, 0x0F}}},
    {"89 64 K", 0x89, 0, 64, "", 0, 0,
     7, M(0xCF00, 0x1F1F, 0x8F00, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0),
        W(0x0700, 0x1F1F, 0x8B00, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 32, 0,
     Changes{{B::Opt, 0x10}} + Q + Changes{{B::Opt5, 0x0F}}},
    {"8A J6x/J8x, no flags", 0x8A, 0, 64, "PIC18F67J60", 0, 0x00,
     3, M(0x04E1, 0x0FC7, 0x0100, X, X, X, X, kMaskBefore),
        W(0x04E1, 0xFFC7, 0xF100, X, X, X, X, X), 64, 0,
     kLastPage},
    {"8A J6x/J8x, flags 0x69", 0x8A, 0, 64, "PIC18F87J10", 0, 0x69,
     3, M(0x07EF, 0x0FC7, 0x0FF8, X, X, X, X, kMaskBefore),
        W(0xF7EF, 0xFFC7, 0xFFF8, X, X, X, X, X), 64, 0,
     kLastPage},
    {"8A J6x/J8x, flags 0x80", 0x8A, 0, 64, "PIC18F66J10", 0, 0x80,
     3, M(0x04E1, 0x0FC7, 0x0300, X, X, X, X, kMaskBefore),
        W(0x04E1, 0xFFC7, 0xF300, X, X, X, X, X), 64, 0,
     kLastPage},
    {"8A J2x/J4x", 0x8A, 3, 32, "PIC18F26J50", 3, 0x80,
     3, M(X, X, X, X, X, X, X, kMaskBefore),
        W(0xF7FF, X, X, X, X, X, X, X), 64, 0,
     kLastPage},
    {"8B PIC18LF27K40", 0x8B, 0, 64, "PIC18LF27K40", 0, 0,
     6, M(0x2977, 0xBFE3, 0x3F7F, 0x37FF, 0x0003, 0x02FF, 0, 0),
        W(X, X, X, X, 0xFFFE, X, X, X), 64, 0,
     S + Changes{{B::Opt6, 0x11}}},
    {"8B PIC18F45K40", 0x8B, 0, 16, "PIC18F45K40", 0, 0,
     6, M(0x2977, 0xBFE3, 0x3F7F, 0x370F, 0x0003, 0x020F, 0, 0),
        W(X, X, X, X, 0xFFFE, X, X, X), 32, 0,
     S + Changes{{B::Opt6, 0x11}}},
    {"8B PIC18F24K40", 0x8B, 0, 8, "PIC18F24K40", 0, 0,
     6, M(0x2977, 0xBFE3, 0x3F7F, 0x3703, 0x0003, 0x0203, 0, 0),
        W(X, X, X, X, 0xFFFE, X, X, X), 32, 0,
     S + Changes{{B::Opt6, 0x11}}},
    {"8B 32 K", 0x8B, 0, 32, "PIC18LF26K40", 0, 0,
     6, M(0x2977, 0xBFE3, 0x3F7F, 0x370F, 0x0003, 0x020F, 0, 0),
        W(X, X, X, X, 0xFFFE, X, X, X), 32, 0,
     S + Changes{{B::Opt6, 0x11}}},
    {"8B name without either prefix", 0x8B, 0, 17, "PIC18(L)F24K40", 0, 0,
     6, M(0x2977, 0xBFE3, 0x3F7F, 0x37FF, 0x0003, 0x02FF, 0, 0),
        W(X, X, X, X, 0xFFFE, X, X, X), 64, 0,
     S + Changes{{B::Opt6, 0x11}}},
    {"8C", 0x8C, 0, 32, "PIC18F26K83", 0, 0,
     5, M(0x2B77, 0xBFFF, 0x3F7F, 0x2F9F, 0x0001, 0, 0, 0),
        W(X, X, X, X, 0xFFFE, X, X, X), 64, 0,
     S + Changes{{B::Opt6, 0x11}}},
    {"8D PIC18F25K42", 0x8D, 2, 16, "PIC18F25K42", 0, 0,
     5, M(0x2B77, 0xBFFF, 0x3F7F, 0x2F9F, 0x0001, X, X, X),
        W(X, X, X, X, X, 0, 0, 0), 32, 0,
     S + Changes{{B::Opt6, 0}}},
    {"8D PIC18LF24K42", 0x8D, 0x10, 8, "PIC18LF24K42", 0, 0,
     5, M(0x2B77, 0xBFFF, 0x3F7F, 0x2F9F, 0x0001, X, X, X),
        W(X, X, X, X, X, 0, 0, 0), 32, 0,
     S + Changes{{B::Opt6, 0}}},
    {"8D PIC18F26K42", 0x8D, 3, 32, "PIC18F26K42", 0, 0,
     5, M(0x2B77, 0xBFFF, 0x3F7F, 0x2F9F, 0x0001, X, X, X),
        W(X, X, X, X, X, 0, 0, 0), 64, 0,
     S + Changes{{B::Opt6, 0}}},
    {"8D Q10", 0x8D, 0x40, 32, "PIC18F26Q10", 0, 0,
     6, M(0x2977, 0xBFE3, 0x3F7F, 0x37FF, 0x0003, 0x02FF, X, X),
        W(X, X, X, X, X, X, 0, 0), 1, 0,
     S + Changes{{B::Opt6, 0}, {B::Opt3, 4}}},
};
// clang-format on

TEST(P18xFamilyDefaults, EveryCaseOfTheFamilyTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        State s;
        Prepare(s, c.family, c.type, c.flashK, c.name);
        s.JSeries = c.jSeries;
        s.JPartFlags = c.jFlags;
        RunDefaults(s);

        EXPECT_EQ(s.CfgWordCount, c.count);
        EXPECT_EQ(s.CfgMask, c.masks);
        EXPECT_EQ(s.CfgWords, c.words);
        EXPECT_EQ(s.CfgWords2, c.words);
        EXPECT_EQ(s.LatchSize, c.latch);
        EXPECT_EQ(s.CalWordMode, c.cal);
        OptionBytes expected = OptionBytes{}.With({{B::Opt3, 0}, {B::Class, 0x20}});
        for (const auto& [b, v] : c.options)
            expected = expected.With({{b, v}});
        EXPECT_EQ(OptionBytes::Of(s), expected);
    }
}

TEST(P18xFamilyDefaults, Family90ConfigurationBytesByVariantNibble) {
    struct QCase {
        uint8_t type, count;
        std::array<uint8_t, 11> config, masks;
    };
    const QCase cases[] = {
        {0x21,
         9,
         {0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         {0x77, 0xEB, 0xFF, 0xBF, 0x7F, 0x3F, 0x3F, 0x8F, 0x01, 0xFF, 0xFF}},
        {0x48,
         10,
         {0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         {0x77, 0x2B, 0xFF, 0xBF, 0x7F, 0x3F, 0x3F, 0x8F, 0x00, 0x01, 0xFF}},
        {0x00,
         35,
         {0xFF, 0xFF, 0x3F, 0xFF, 0x9F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         {0x77, 0xFB, 0xFF, 0xBF, 0x7F, 0x3F, 0x3F, 0x8F, 0x33, 0x01, 0xFF}},
    };
    for (const QCase& c : cases) {
        SCOPED_TRACE(int{c.type});
        State s;
        Prepare(s, 0x90, c.type, 64, "PIC18F26Q83");
        s.CfgArea.fill(0x12);
        s.IdBytes.fill(0x34);
        RunDefaults(s);

        EXPECT_EQ(s.CfgWordCount, c.count);
        EXPECT_TRUE(std::equal(c.config.begin(), c.config.end(), s.CfgArea.begin()));
        EXPECT_TRUE(std::equal(c.masks.begin(), c.masks.end(), s.CfgArea.begin() + 0x50));
        for (size_t i = 0; i < s.CfgArea.size(); ++i) {
            if (i > 10 && (i < 0x50 || i > 0x5A)) {
                EXPECT_EQ(s.CfgArea[i], 0xFF) << i;
            }
        }
        EXPECT_TRUE(
            std::all_of(s.IdBytes.begin(), s.IdBytes.end(), [](uint8_t b) { return b == 0xFF; }));
        EXPECT_EQ(s.LatchSize, 1);
        EXPECT_EQ(s.CalWordMode, 0);
        EXPECT_EQ(OptionBytes::Of(s), OptionBytes{}.With({{B::Opt3, 5},
                                                          {B::Class, 0x20},
                                                          {B::Opt4, 0},
                                                          {B::Opt5, 0},
                                                          {B::Opt, 0x3D},
                                                          {B::ParamB, 0},
                                                          {B::ParamA, 0x30},
                                                          {B::Opt6, 0}}));
        // The words are not used: neither they nor the second set are touched.
        EXPECT_EQ(s.CfgWords, W());
        EXPECT_EQ(s.CfgWords2, Pad<kWords2Before>());
    }
}

TEST(P18xFamilyDefaults, LastPageFamiliesFixThePanelControls) {
    State s;
    Choose(s, {0x87, 0, 64, "PIC18F97J60"});
    EXPECT_EQ(s.VolPrgChecked, 1);
    EXPECT_EQ(s.VolPrgEnabled, 0);
    EXPECT_EQ(s.VoltItem, 0);
    EXPECT_EQ(s.VoltEnabled, 0);
    EXPECT_EQ(s.WrtCfgByteEnabled, 0);
    EXPECT_EQ(s.ChipOptions & chipopt::CfgInFlash, chipopt::CfgInFlash);

    State j;
    j.JSeries = 5;
    Choose(j, {0x8A, 4, 32, "PIC18F46J11"});
    EXPECT_EQ(j.VolPrgChecked, 1);
    EXPECT_EQ(j.VolPrgEnabled, 0);
    EXPECT_EQ(j.VoltItem, 0);
    EXPECT_EQ(j.VoltEnabled, 1);
    EXPECT_EQ(j.WrtCfgByteEnabled, 0);

    // Other families leave the controls to the selection, which enables them again.
    State o;
    Choose(o, {0x8C, 0, 32, "PIC18F26K83"});
    EXPECT_EQ(o.VolPrgChecked, 0);
    EXPECT_EQ(o.WrtCfgByteEnabled, 1);
}

TEST(P18xFamilyDefaults, LatchSizeByNameLooksUpTheFortyPinName) {
    EXPECT_EQ(LatchSizeByName("PIC18F4221"), 4);
    EXPECT_EQ(LatchSizeByName("PIC18F4231"), 4);
    EXPECT_EQ(LatchSizeByName("PIC18F4450"), 8);
    for (const char* n : {"PIC18F4515", "PIC18F4525", "PIC18F4585", "PIC18F4610", "PIC18F4620",
                          "PIC18F4680", "PIC18F4682", "PIC18F4685"})
        EXPECT_EQ(LatchSizeByName(n), 32) << n;
    EXPECT_EQ(LatchSizeByName("PIC18F2620"), 16);  // the routine substitutes the '4' first
    EXPECT_EQ(LatchSizeByName("PIC18F4550"), 16);
    EXPECT_EQ(LatchSizeByName(""), 16);
}

TEST(P18xFamilyDefaults, TwoChipsInARow) {
    State s;
    s.ChipOptions = 0x05;
    Choose(s, {0x8C, 0, 32, "PIC18F26K83"});
    const Words8 words8C = s.CfgWords;

    // Family 0x90 keeps its configuration in CfgArea and leaves the second word set alone.
    Choose(s, {0x90, 0x40, 64, "PIC18F47Q43"});
    EXPECT_EQ(s.CfgWords2, words8C);
    EXPECT_EQ(s.CfgWords, Pad<0x3FFF>());

    // A family-0x88 part of codes 0x20 to 0x3F takes the selection's words and zero masks, and
    // copies those words.
    Choose(s, {0x88, 0x25, 16, "PIC18F2455"});
    EXPECT_EQ(s.CfgMask, Pad<0>());
    EXPECT_EQ(s.CfgWords, Pad<0x3FFF>());
    EXPECT_EQ(s.CfgWords2, Pad<0x3FFF>());

    // Family 0x83 names no word 7: it keeps the selection's 0x3FFF.
    Choose(s, {0x83, 0, 16, "PIC18F8722"});
    EXPECT_EQ(s.CfgWords[7], 0x3FFF);
    EXPECT_EQ(s.CfgWords2[7], 0x3FFF);

    // Family 0x82 drops low-voltage programming chosen before.
    s.ChipOptions = 0x05;
    Choose(s, {0x82, 0x20, 16, "PIC18F2423"});
    EXPECT_EQ(s.ChipOptions, 0x01);
}

}  // namespace
}  // namespace kalmen
