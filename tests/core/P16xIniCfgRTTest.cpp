// Default configuration of the PIC10/12/16 families, case by case of the family table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FamilyDefaultsFixture.h"
#include "core/P16xIniCfgRT.h"

namespace kalmen {
namespace {

using namespace kalmen::testing;

constexpr uint16_t F = 0x3FFF;
constexpr Words8 k3FFFx8 = W(F, F, F, F, F, F, F, F);

struct Case {
    const char* what;
    uint8_t family, type;
    uint16_t flashK;
    const char* name;
    uint8_t fam80, fam81;
    uint8_t count;
    Words8 words, masks;
    uint8_t latch, cal, layout;
    std::vector<std::pair<B, uint8_t>> options;  // besides ChipOptions3 and ChipOptions6 := 0
    bool copiesToWords2;
};

// Latch, calibration mode and layout that a case leaves as they were.
constexpr uint8_t keepL = kLatchBefore;
constexpr uint8_t keepC = kCalBefore;
constexpr uint8_t keepY = kLayoutBefore;

// Option bytes before the routine: ChipOptions 0x25, ChipOptions2 0x15 (see OptionBytes).
const std::vector<std::pair<B, uint8_t>> kGroupA{
    {B::Opt, 0x3D}, {B::ParamB, 0x80}, {B::ParamA, 0}, {B::Class, 0}};

// clang-format off
const Case kCases[] = {
    {"00 below 0x10", 0x00, 0x0F, 1, "", 0, 0,
     1, W(0x0FFF), M(0x0FC0), 8, keepC, 3,
     {}, false},
    {"00 from 0x10", 0x00, 0x10, 1, "", 0, 0,
     1, W(0x31FF), M(0x31FF), 1, keepC, 4,
     {}, false},
    {"10 PIC10F20x", 0x10, 2, 0, "PIC10F204", 0, 0,
     1, W(0x0FFF), M(0x0FE3), 1, keepC, keepY,
     {}, false},
    {"10 code 4", 0x10, 4, 0, "PIC10F220", 0, 0,
     1, W(0x0FFF), M(0x0FE0), 1, keepC, keepY,
     {}, false},
    {"10 PIC10(L)F32x", 0x10, 0x10, 0, "PIC10F320", 0, 0,
     1, W(F), M(0x2000), keepL, keepC, keepY,
     {}, false},
    {"16 below 0x10", 0x16, 0x0F, 1, "", 0, 0,
     1, W(0x0FFF), M(0x0F80), 1, 4, 3,
     {}, false},
    {"16 PIC16F526", 0x16, 0, 1, "PIC16F526", 0, 0,
     1, W(0x0FFF), M(0x0F00), 1, 4, 3,
     {}, false},
    {"16 from 0x10", 0x16, 0x10, 1, "", 0, 0,
     1, W(0x0FFF), M(0x0C00), 1, 4, 5,
     {}, false},
    {"18 below 8", 0x18, 7, 1, "", 0, 0,
     1, W(0x0FFF), M(0x0FC0), 1, 4, 3,
     {}, false},
    {"18 8 to 0x0F", 0x18, 8, 1, "", 0, 0,
     1, W(0x0FFF), M(0x0FE0), 1, 4, 3,
     {}, false},
    {"18 from 0x10", 0x18, 0x12, 1, "", 0, 0,
     1, W(0x0FFF), M(0x0FC0), 1, 4, 3,
     {}, false},
    {"18 PIC16F506", 0x18, 0x13, 1, "PIC16F506", 0, 0,
     1, W(0x0FFF), M(0x0F80), 1, 4, 3,
     {}, false},
    {"1A below 0x10", 0x1A, 0x0F, 1, "", 0, 0,
     2, W(F, F), M(0x3104, 0x11FC), keepL, 0, 2,
     {}, false},
    {"1A 0x10", 0x1A, 0x1F, 1, "", 0, 0,
     2, W(F, F), M(0x0100, 0x01FC), keepL, 0, 2,
     {}, false},
    {"1A 0x20", 0x1A, 0x2F, 1, "", 0, 0,
     2, W(F, F), M(0x3104, 0x00FC), keepL, 0, 2,
     {}, false},
    {"1A 0x30", 0x1A, 0x30, 1, "", 0, 0,
     2, W(F, F), M(0x3104, 0x11FC), keepL, 0, 2,
     {}, false},
    {"1A above 0x30", 0x1A, 0x31, 1, "", 0, 0,
     2, W(F, F), M(0x3104, 0x01FC), keepL, 0, 2,
     {}, false},
    {"1C below 0x80", 0x1C, 0x7F, 8, "", 0, 0,
     5, k3FFFx8, M(0x2977, 0x3EE3, 0x3F7F, 0x2B9F, 1), 32, 0, 0,
     kGroupA, true},
    {"1C from 0x80", 0x1C, 0x80, 8, "", 0, 0,
     5, k3FFFx8, M(0x1133, 0x3ADF, 0, 0x2B9F, 1), 32, 0, 0,
     kGroupA, true},
    {"1D", 0x1D, 0, 8, "", 0, 0,
     5, W(F, F, F, F, F, F, F), M(0x2E8C, 0x0020, 0x3FFF, 0x1060, 0x3FFC), 32, 0, 0,
     {{B::Opt, 0x3D}, {B::ParamB, 0x80}, {B::ParamA, 0}, {B::Class, 0}, {B::Opt4, 0}, {B::Opt5, 0}, {B::Opt6, 0x40}}, true},
    {"20 below 0x40", 0x20, 0x3F, 8, "", 0, 0,
     2, W(F, F), M(0x0100, 0x01EC), keepL, 0, keepY,
     {}, false},
    {"20 0x40 to 0xBF", 0x20, 0x40, 8, "", 0, 0,
     2, W(F, F), M(0x3104, 0x01FC), keepL, 0, keepY,
     {}, false},
    {"20 from 0xC0", 0x20, 0xC2, 8, "", 0, 0,
     2, W(F, F), M(0x0100, 0x000C), keepL, 0, keepY,
     {}, false},
    {"23", 0x23, 4, 8, "PIC16F1847", 0, 0,
     2, W(F, F), M(0, 0x08FC), 32, 0, 0,
     {{B::Opt, 0x35}}, false},
    {"25", 0x25, 0, 8, "", 0, 0,
     2, W(), M(0x3104, 0x00F8), 32, keepC, keepY,
     {}, false},
    {"30", 0x30, 0, 8, "PIC16F1947", 0, 0,
     2, W(), M(0, 0x08EC), 8, keepC, 0,
     {}, false},
    {"33 below 0x40", 0x33, 0x3F, 8, "", 0, 0,
     2, W(), M(0, 0x08FC), keepL, keepC, 0,
     {{B::Opt, 0x35}}, false},
    {"33 from 0x40", 0x33, 0x40, 8, "", 0, 0,
     4, W(kWordBefore, kWordBefore, F, F), M(0x1688, 0x0510, 0x1FFC, 0x3FFC), 32, keepC, 5,
     {{B::Opt, 0x35}, {B::Opt2, 0}, {B::Opt6, 0x0E}, {B::ParamB, 0}, {B::ParamA, 0xF0}}, false},
    {"34 below 0x40", 0x34, 0x3F, 8, "", 0, 0,
     5, k3FFFx8, M(0x2977, 0x3EE3, 0x3F7F, 0x3003, 3), 32, 0, 0,
     kGroupA, true},
    {"34 from 0x40", 0x34, 0x40, 8, "", 0, 0,
     5, k3FFFx8, M(0x2977, 0x3EE7, 0x3F7F, 0x2F9F, 1), 32, 0, 0,
     kGroupA, true},
    {"35 below 4 K", 0x35, 0, 3, "", 0, 0,
     3, W(F, F, F), M(0x0118, 0x0078, 0x0080), 16, keepC, keepY,
     {{B::Opt, 0xB5}, {B::Opt2, 0x55}}, false},
    {"35 from 4 K", 0x35, 0, 4, "", 0, 0,
     3, W(F, F, F), M(0x0118, 0x0078, 0x0080), 32, keepC, keepY,
     {{B::Opt, 0xB5}, {B::Opt2, 0x55}}, false},
    {"38", 0x38, 0, 1, "", 0, 0,
     1, W(kWordBefore & 0x0FFF), M(), 4, keepC, keepY,
     {{B::Opt, 0xA5}, {B::Opt2, 0x97}}, false},
    {"3A up to 0x1F", 0x3A, 0x1F, 3, "", 0, 0,
     2, W(F, F), M(0x0100, 0x0078), 16, keepC, keepY,
     {{B::Opt, 0xB5}, {B::Opt2, 0x55}}, false},
    {"3A above 0x1F", 0x3A, 0x20, 4, "", 0, 0,
     2, W(F, F), M(0, 0x00DC), 32, keepC, keepY,
     {{B::Opt, 0xB5}, {B::Opt2, 0x55}}, false},
    {"40 from 0xC0", 0x40, 0xC0, 8, "", 0, 0,
     1, W(), M(0x3000, 0x3FFF), 4, keepC, 2,
     {}, false},
    {"40 below 0x10, 8 K", 0x40, 0x04, 8, "", 0, 0,
     2, W(), M(0, 0x38FF), 8, keepC, 1,
     {}, false},
    {"40 0x10 to 0x1F, 4 K", 0x40, 0x1F, 4, "", 0, 0,
     2, W(), M(0, 0x3FFC), 4, keepC, 1,
     {}, false},
    {"40 from 0x20, 7 K", 0x40, 0x20, 7, "", 0, 0,
     2, W(), M(0, 0x38FF), 4, keepC, 1,
     {{B::Opt6, 0x11}, {B::Opt2, 0x75}}, false},
    {"41 below 0x10", 0x41, 0x0F, 1, "", 0, 0,
     1, W(kWordBefore | 0x3C00), M(0x3C00), 1, 0, keepY,
     {{B::Fs256, 0}, {B::Opt2, 0x55}}, false},
    {"41 0x10 to 0x1F", 0x41, 0x10, 1, "", 0, 0,
     1, W(kWordBefore | 0x3C00), M(0x3C00), 4, 0, keepY,
     {{B::Fs256, 0}, {B::Opt2, 0x55}}, false},
    {"41 from 0x20", 0x41, 0x20, 1, "", 0, 0,
     1, W(kWordBefore | 0x3000), M(0x3000), 4, 0, keepY,
     {{B::Fs256, 0}, {B::Opt2, 0x55}}, false},
    {"43 below 0x10", 0x43, 0x0F, 1, "", 0, 0,
     1, W(kWordBefore | 0x2000), M(0x2000), 4, 0, keepY,
     {{B::Fs256, 0}, {B::Opt2, 0x15}}, false},
    {"43 from 0x10", 0x43, 0x10, 1, "", 0, 0,
     1, W(kWordBefore | 0x3000), M(0x3000), 4, 0, keepY,
     {{B::Fs256, 0}, {B::Opt2, 0x15}}, false},
    {"50 variant 0", 0x50, 0, 8, "", 0, 0,
     1, W(kWordBefore | 0x1030), M(0x1030), 8, keepC, keepY,
     {{B::Opt, 0xA5}, {B::Opt6, 0x21}, {B::Opt2, 0x14}}, false},
    {"50 variant 1 below 0x10", 0x50, 4, 8, "", 1, 0,
     1, W(kWordBefore | 0x3FA0), M(0x3FA0), 2, keepC, keepY,
     {{B::Opt, 0xA5}, {B::Opt2, 0x95}}, false},
    {"50 variant 1 code 0x20", 0x50, 0x20, 8, "", 1, 0,
     1, W(kWordBefore | 0x1F30), M(0x1F30), 4, keepC, keepY,
     {{B::Opt, 0xA5}, {B::Opt2, 0xD5}}, false},
    {"50 variant 1 other", 0x50, 0x10, 8, "", 1, 0,
     1, W(kWordBefore | 0x0FFF), M(0x0FFF), 2, keepC, keepY,
     {{B::Opt, 0xA5}, {B::Opt2, 0x95}}, false},
    {"50 variant 2", 0x50, 0, 8, "", 2, 0,
     1, W(kWordBefore | 0x0400), M(0x0400), 1, keepC, keepY,
     {{B::Opt, 0xA5}, {B::Opt6, 2}, {B::Opt2, 0x14}}, false},
    {"50 other variant", 0x50, 0, 8, "", 3, 0,
     1, W(), M(), 1, keepC, keepY,
     {{B::Opt, 0xA5}, {B::Opt6, 2}, {B::Opt2, 0x14}}, false},
    {"51 variant 0", 0x51, 0, 4, "", 0, 0,
     2, W(kWordBefore | 0x0880, kWordBefore | 0x3FCF), M(0x0880, 0x3FCF), 8, keepC, keepY,
     {}, false},
    {"51 variant 1", 0x51, 0, 4, "", 0, 1,
     2, W(kWordBefore | 0x0600, kWordBefore | 0x3FBC), M(0x0600, 0x3FBC), 8, keepC, keepY,
     {}, false},
    {"51 variant 2", 0x51, 0, 4, "", 0, 2,
     2, W(kWordBefore | 0x0C84, kWordBefore | 0x3FEC), M(0x0C84, 0x3FEC), 8, keepC, keepY,
     {}, false},
    {"51 other variant", 0x51, 0, 4, "", 0, 3,
     2, W(), M(), 8, keepC, keepY,
     {}, false},
    {"52 8 K", 0x52, 0, 8, "", 0, 0,
     1, W(), M(0x2000), 8, keepC, 2,
     {}, false},
    {"52 7 K", 0x52, 0, 7, "", 0, 0,
     1, W(), M(0x2000), 4, keepC, 2,
     {}, false},
    {"7D below 0x20", 0x7D, 0x1F, 4, "", 0, 0,
     1, W(), M(0x1287), keepL, keepC, keepY,
     {{B::Opt, 1}}, false},
    {"7D from 0x20", 0x7D, 0x20, 4, "", 0, 0,
     5, k3FFFx8, M(0x37CE, 0x031C, 0x0080, 0x0EFC, 0x3FFC), 32, 0, 0,
     {{B::Opt, 0x11}, {B::ParamB, 0x80}, {B::ParamA, 0}, {B::Class, 0}}, true},
};
// clang-format on

TEST(P16xFamilyDefaults, EveryCaseOfTheFamilyTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        State s;
        Prepare(s, c.family, c.type, c.flashK, c.name);
        s.Fam80Variant = c.fam80;
        s.Fam81Variant = c.fam81;
        RunDefaults(s);

        EXPECT_EQ(s.CfgWordCount, c.count);
        EXPECT_EQ(s.CfgWords, c.words);
        EXPECT_EQ(s.CfgMask, c.masks);
        EXPECT_EQ(s.LatchSize, c.latch);
        EXPECT_EQ(s.CalWordMode, c.cal);
        EXPECT_EQ(s.CfgLayout, c.layout);
        OptionBytes expected = OptionBytes{}.With({{B::Opt3, 0}, {B::Opt6, 0}});
        for (const auto& [b, v] : c.options)
            expected = expected.With({{b, v}});
        EXPECT_EQ(OptionBytes::Of(s), expected);
        EXPECT_EQ(s.CfgWords2, c.copiesToWords2 ? c.words : Pad<kWords2Before>());
    }
}

TEST(P16xFamilyDefaults, Family30MaskOfWord1ByNamePrefix) {
    const std::pair<const char*, uint16_t> cases[] = {
        {"PIC16F1939", 0x08CC},
        {"PIC16F1947", 0x08EC},
        {"PIC16LF1939", 0x08CC},
        {"PIC16LF1947", 0x08EC},
        {"PIC16F1906", 0x08FC},
        {"PIC16LF1906", 0x01FC},
        // Compared case-sensitively; anything else takes the first value.
        {"pic16f1906", 0x08CC},
        {"PIC16F19", 0x08CC},
        {"", 0x08CC},
    };
    for (const auto& [name, mask1] : cases) {
        SCOPED_TRACE(name);
        State s;
        Prepare(s, 0x30, 0, 8, name);
        RunDefaults(s);
        EXPECT_EQ(s.CfgMask[1], mask1);
        EXPECT_EQ(s.CfgMask[0], 0);
    }
}

TEST(P16xFamilyDefaults, Family38ForcesTwelveBitWordAndUserIds) {
    State s;
    Prepare(s, 0x38, 0x10, 1, "PIC16F57");
    s.CfgWords[0] = 0x3FFF;
    RunDefaults(s);
    EXPECT_EQ(s.CfgWords[0], 0x0FFF);
    EXPECT_EQ(s.UserId, (std::array<uint8_t, 4>{0x0F, 0x0F, 0x0F, 0x0F}));
}

// Values the routines leave alone carry over from one chip choice to the next.
TEST(P16xFamilyDefaults, TwoChipsInARow) {
    State s;
    s.ChipOptions = 0x05;  // 5.0 V interface and low-voltage programming chosen

    Choose(s, {0x1C, 0x10, 8, "PIC16F15325"});
    const Words8 words1C = s.CfgWords;
    EXPECT_EQ(s.CfgWords2, words1C);
    EXPECT_EQ(s.LatchSize, 32);
    EXPECT_EQ(s.CfgLayout, 0);

    // A family that does not copy its words keeps the previous chip's second word set, and the
    // layout of the previous chip stays where the family names none.
    Choose(s, {0x25, 0, 4, "PIC16F1574", 32});
    EXPECT_EQ(s.CfgWords2, words1C);
    EXPECT_EQ(s.CfgLayout, 0);
    EXPECT_EQ(s.LatchSize, 32);

    Choose(s, {0x16, 0x10, 0, "PIC16F527", -1, 4});
    EXPECT_EQ(s.CfgLayout, 5);
    Choose(s, {0x20, 0, 4, "PIC16F1512", 32});
    EXPECT_EQ(s.CfgLayout, 5);
    EXPECT_EQ(s.CalWordMode, 0);
}

// The catalogue gives PIC10F20x, PIC12F1840 and PIC16F1847 no latch size; it must not depend on
// the chip chosen before.
TEST(P16xFamilyDefaults, LatchSizeDoesNotCarryOverForPartsWithoutOne) {
    for (const Catalogue& before :
         {Catalogue{0x1C, 0x10, 8, "PIC16F15325"}, Catalogue{0x16, 0, 0, "PIC12F519", -1, 4},
          Catalogue{0x8D, 0x40, 32, "PIC18F26K83"}}) {
        SCOPED_TRACE(before.name);
        State s;
        Choose(s, before);
        Choose(s, {0x10, 0, 0, "PIC10F200", -1, 4});
        EXPECT_EQ(s.LatchSize, 1);
        Choose(s, {0x23, 0, 4, "PIC12F1840"});
        EXPECT_EQ(s.LatchSize, 32);
        Choose(s, {0x23, 5, 8, "PIC16LF1847"});
        EXPECT_EQ(s.LatchSize, 32);
    }
    // A PIC10(L)F32x part keeps the latch its catalogue series gives.
    State s;
    Choose(s, {0x10, 0x10, 0, "PIC10F320", 8});
    EXPECT_EQ(s.LatchSize, 8);
}

TEST(P16xFamilyDefaults, Family7DLowReplacesTheInterfaceOptions) {
    State s;
    s.ChipOptions = 0x05;
    Choose(s, {0x7D, 0x10, 4, "MCP19118", 4});
    EXPECT_EQ(s.ChipOptions, 1);  // low-voltage bit dropped; the window rewrites it later
    EXPECT_EQ(s.CfgWordCount, 1);
    EXPECT_EQ(s.CfgMask[0], 0x1287);
    EXPECT_EQ(s.CfgWords[0], 0x3FFF);
}

}  // namespace
}  // namespace kalmen
