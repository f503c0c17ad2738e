// Default configuration of the PIC24/dsPIC families, case by case of the family table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FamilyDefaultsFixture.h"
#include "core/P2xxIniCfgRT.h"

namespace kalmen {
namespace {

using namespace kalmen::testing;

using Ext4 = std::array<uint16_t, 4>;

template <uint16_t pad, class... V>
constexpr Ext4 Pad4(V... v) {
    Ext4 e{pad, pad, pad, pad};
    size_t i = 0;
    ((e[i++] = static_cast<uint16_t>(v)), ...);
    return e;
}
// Extension banks: the given entries, the rest as before.
template <class... V>
constexpr Ext4 XW(V... v) {
    return Pad4<kWordBefore>(v...);
}
template <class... V>
constexpr Ext4 XM(V... v) {
    return Pad4<kMaskBefore>(v...);
}

constexpr uint32_t kImageBaseBefore = 0x123;
constexpr uint32_t kCfgBaseBefore = 0x456;
constexpr uint32_t kEepBaseBefore = 0x789;

struct Case {
    const char* what;
    uint8_t family, type;
    const char* name;
    uint8_t cfg30;
    uint16_t eepSize;
    uint8_t count, cls, cal;
    Words8 masks, words;
    Ext4 maskExt, wordsExt, maskExt2, wordsExt2;
    uint32_t imageBase, cfgBase, eepBase;
    Changes options;  // besides ChipOptions3 := class and FamilyClass
};

constexpr uint16_t X = 0xFFFF;
constexpr uint32_t keepImg = kImageBaseBefore;
constexpr uint32_t keepCfg = kCfgBaseBefore;
constexpr uint32_t keepEep = kEepBaseBefore;
// Before the routine ChipOptions is 0x25: or 0x40 gives 0x65, and 0xBF leaves 0x25.
const Changes kInFlash{{B::Opt, 0x65}};

// clang-format off
const Case kCases[] = {
    {"A0", 0xA0, 0, "PIC24FJ64GA002", 0, 0,
     2, 1, 2, M(X, 0x7FFF, 0, 0, 0, 0, 0, 0), W(0xFFBF, 0x7FFF, 0, 0, 0, 0, 0, 0),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash},
    {"A1", 0xA1, 0, "PIC24FJ32MC102", 0, 0,
     4, 1, 2, M(X, 0x00FF, 0x37FF, 0x00FF, 0, 0, 0, 0), W(X, 0x00FF, 0x37FF, 0x00FF, 0, 0, 0, 0),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x7FFE00, kInFlash},
    {"A3", 0xA3, 0x20, "PIC24FJ64GB106", 0, 0,
     3, 9, 2, M(X, X, 0x7FFF, 0, 0, 0, 0, 0), W(X, X, 0x7FFF, 0, 0, 0, 0, 0),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash},
    {"A4", 0xA4, 0, "PIC24FJ64GA202", 0, 0,
     4, 9, 2, M(X, X, X, 0x7FFF, 0, 0, 0, 0), W(X, X, X, 0x7FFF, 0, 0, 0, 0),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash + Changes{{B::Opt4, 0}}},
    {"A5", 0xA5, 33, "PIC24FJ64GA308", 0, 0,
     4, 9, 2, M(X, X, X, 0x7FFF, 0, 0, 0, 0), W(X, X, X, 0x7FFF, 0, 0, 0, 0),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash},
    {"A6", 0xA6, 0, "PIC24FJ1024GA606", 0, 0,
     9, 0x19, 2, M(kMaskBefore, 0, 0x7010, 0xE000, X, 0xFF00, 0xFF00, 0x9400), W(X, X, X, X, X, X, X, X),
     XM(kMaskBefore, 0xFFF0), XW(X), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash},
    {"A7", 0xA7, 128, "PIC24FJ256GA702", 0, 0,
     9, 0x19, 2, M(X, X, 0x7FFF, 0xFCFF, X, X, X, X), W(X, X, 0x7FFF, 0xFCFF, X, X, X, X),
     XM(kMaskBefore, X), XW(X), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash},
    {"A8 PIC24F08KA", 0xA8, 1, "PIC24F08KA102", 0, 512,
     9, 2, 3, M(0xFF0F, 0xFF03, 0xFFE7, X, X, X, 0xFFC3, X),
     W(0xFF0F, 0xFF03, 0xFFE7, X, 0xFFDF, 0xFFFB, 0xFFC3, X),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x7FFE00,
     {{B::ParamB, 0}, {B::ParamA, 0xFE}, {B::Fs256, 5}}},
    // The KA10x parts keep FDS bit 5, their RTCC clock; the KA30x parts have no such bit.
    {"A8 KA10x", 0xA8, 2, "PIC24F16KA101", 0, 512,
     9, 2, 3, M(0xFF0F, 0xFF03, 0xFFE7, X, X, X, 0xFFC3, X),
     W(0xFF0F, 0xFF03, 0xFFE7, X, 0xFFDF, 0xFFFB, 0xFFC3, X),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x7FFE00, {{B::ParamB, 0}, {B::ParamA, 0xFE}}},
    {"A8 KA30x", 0xA8, 7, "PIC24F32KA301", 0, 512,
     9, 2, 3, M(0xFF0F, 0xFF03, 0xFFE7, X, X, X, 0xFFC3, 0xFFDF),
     W(0xFF0F, 0xFF03, 0xFFE7, X, 0xFFDF, 0xFFFB, 0xFFC3, 0xFFDF),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x7FFE00, {{B::ParamB, 0}, {B::ParamA, 0xFE}}},
    {"AC", 0xAC, 16, "PIC24FJ64GP202", 0, 0,
     14, 0x19, 2, M(X, X, 0x7FFF, X, X, X, X, X), W(0x8FEF, 0x1FFF, 0, 0x00FF, 0x00FF, 0x65FF, 0x000F, 0x0023),
     XM(X, X, X, X), XW(X, X, X, X), XM(X, 0x0FFF), XW(0x0001, 0x041E),
     keepImg, keepCfg, keepEep, kInFlash},
    {"B0 feature bit 4 set", 0xB0, 1, "dsPIC30F3010", 0x13, 1024,
     7, 4, 0, M(0xC30F, 0x803F, 0x87B3, 0x310F, 0x330F, 0x0007, 0xC003, 0),
     W(0xC30F, 0x803F, 0x87B3, 0x310F, 0x330F, 0x0007, 0xC003, 0),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x7FFC00, {{B::ParamB, 0x00}, {B::ParamA, 0xFC}}},
    {"B0 feature bit 4 clear", 0xB0, 20, "dsPIC30F6011", 0x0B, 2048,
     7, 4, 0, M(0xC71F, 0x803F, 0x87B3, 0x310F, 0x330F, 0x0007, 0xC003, 0),
     W(0xC70F, 0x803F, 0x87B3, 0x310F, 0x330F, 0x0007, 0xC003, 0),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x7FF800, {{B::ParamB, 0x00}, {B::ParamA, 0xF8}}},
    {"B0 without EEPROM", 0xB0, 0, "dsPIC30F2010", 0x1C, 0,
     7, 4, 0, M(0xC30F, 0x803F, 0x87B3, 0x310F, 0x330F, 0x0007, 0xC003, 0),
     W(0xC30F, 0x803F, 0x87B3, 0x310F, 0x330F, 0x0007, 0xC003, 0),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x800000, {{B::ParamB, 0x00}, {B::ParamA, 0x00}}},
    // The switch-mode parts' PIC24H registers: FBS, FGS, FOSCSEL, FOSC, FWDT and FPOR.
    {"B0 switch-mode", 0xB0, 0, "dsPIC30F2020", 0x1C, 0,
     7, 4, 0, M(0x000F, 0, 0x0007, 0x0003, 0x00E7, 0x00DF, 0x0007, 0),
     W(0x000F, 0, 0x0007, 0x0003, 0x00E7, 0x00DF, 0x0007, 0),
     XM(), XW(), XM(), XW(), 0, 0xF80000, 0x800000, {{B::ParamB, 0x00}, {B::ParamA, 0x00}}},
    {"C0 12GP20", 0xC0, 0, "PIC24HJ12GP201", 0, 0,
     8, 0, 0, M(0x0F, 0, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3), W(0x0F, 0, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"C0 128GP2", 0xC0, 0, "PIC24HJ128GP206", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3), W(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"C0 64GP502 (pin select)", 0xC0, 0, "PIC24HJ64GP502", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3), W(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"C0 128GP502 (pin select)", 0xC0, 0, "PIC24HJ128GP502", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3), W(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"C0 64GP506 is not 64GP50x", 0xC0, 0, "PIC24HJ64GP506", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3), W(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"C0 other", 0xC0, 0, "PIC24HJ128GP506", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3), W(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"C0 name too short", 0xC0, 0, "PIC24HJ", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3), W(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"D0 GS", 0xD0, 0, "dsPIC33FJ06GS101", 0, 0,
     8, 0, 0, M(0x0F, 0, 0x07, 0x87, 0xE7, 0xDF, 0x0F, 0xE3), W(0x0F, 0, 0x07, 0x87, 0xE7, 0xDF, 0x0F, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"D0 32MC30", 0xD0, 0, "dsPIC33FJ32MC302", 0, 0,
     8, 0, 0, M(0x0F, 0, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3), W(0x0F, 0, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"D0 128MC8", 0xD0, 0, "dsPIC33FJ128MC802", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3), W(0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"D0 other", 0xD0, 0, "dsPIC33FJ128GP706", 0, 0,
     8, 0, 0, M(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3), W(0xCF, 0xCF, 0x07, 0xA7, 0xC7, 0xDF, 0xE7, 0xE3),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, {}},
    {"E0", 0xE0, 0, "PIC24EP64GP202", 0, 0,
     6, 0, 2, M(0xFFEF, X, X, X, X, X, X, X), W(0xFFEF, X, X, X, X, X, X, X),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash},
    {"E1 words ORed with masks", 0xE1, 0, "dsPIC33EV256GM106", 0, 0,
     32, 0, 0, M(0x7010, 0xE000, 0x7FFF, 0xFF78, 0xFE18, 0xFC00, 0xFFFE, 0xFFDC),
     W(X, X, 0x7FFF, X, X, X, 0xFFFF, X),
     XM(0, 0, 0, 0), XW(X, X, X, X), XM(0xFFFE, 0xFFF6, 0xFF88, X), XW(X, X, X, X),
     keepImg, keepCfg, 0, kInFlash + Changes{{B::Opt4, 0}}},
    {"E2", 0xE2, 0, "dsPIC33EP64GM304", 0, 0,
     6, 0, 2, M(0xFFEF, X, X, X, X, X, X, X), W(0xFFAB, 0xFFF8, X, 0xFFE7, 0xFFC7, 0xFF03, 0xFF00, 0xFF00),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, keepEep, kInFlash},
    {"E4 code 0, nine words", 0xE4, 0, "dsPIC33EP16GS202", 0, 0,
     9, 0, 0, M(0x7010, 0xE000, 0x7FFF, 0xFF78, 0xFE18, 0xFC00, X, 0xFFDC), W(X, X, 0x7FFF, X, X, X, X, X),
     XM(0xFF88, 0xFFF6, 0, X), XW(X, X, X, 0), XM(), XW(), keepImg, keepCfg, 0, {}},
    {"E4 0x20 to 0x7F: extension words ORed crosswise", 0xE4, 33, "dsPIC33EP32GS502", 0, 0,
     10, 0, 0, M(0x7010, 0xE000, 0x7FFF, 0xFF78, 0xFE18, 0xFC00, X, 0x7FDC), W(X, 0xE000, 0x7FFF, X, X, X, X, 0xFFDF),
     XM(0xFF88, 0xFFA6, 0xFFFC, 0), XW(0xFFA7, X, 0, X), XM(), XW(), keepImg, keepCfg, 0, {}},
    {"E4 from 0x80", 0xE4, 160, "dsPIC33EP128GS702", 0, 0,
     10, 0, 0, M(0x7010, 0xE000, 0x7FFF, 0xFF78, 0xFE18, 0xFC00, X, 0x7FDC), W(X, X, 0x7FFF, X, X, X, X, X),
     XM(0x8888, 0xFFA6, 0xFFFC, 0), XW(X, X, X, X), XM(), XW(), keepImg, keepCfg, 0, {}},
    {"E8", 0xE8, 0, "PIC24EP512GU810", 0, 32768,
     8, 0, 0, M(0xFFCC, 0xFF78, 0xFF18, 0xFF00, 0xFFC0, 0xFFD8, 0xFFCC, 0xFF00),
     W(0xFFCF, 0xFFF8, 0xFF5D, 0xFF7F, 0xFFEF, 0xFFDA, 0xFFCF, 0x00FF),
     XM(), XW(), XM(), XW(), keepImg, keepCfg, 0xE8000, {}},
};
// clang-format on

TEST(P2xxFamilyDefaults, EveryCaseOfTheFamilyTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        State s;
        Prepare(s, c.family, c.type, 64, c.name);
        s.Cfg30Features = c.cfg30;
        s.EepDataSize = c.eepSize;
        s.CfgMaskExt.fill(kMaskBefore);
        s.CfgMaskExt2.fill(kMaskBefore);
        s.CfgWordsExt.fill(kWordBefore);
        s.CfgWordsExt2.fill(kWordBefore);
        s.ImageBase = kImageBaseBefore;
        s.CfgBaseAddr = kCfgBaseBefore;
        s.EepBaseAddr = kEepBaseBefore;
        RunDefaults(s);

        EXPECT_EQ(s.CfgWordCount, c.count);
        EXPECT_EQ(s.CalWordMode, c.cal);
        EXPECT_EQ(s.CfgMask, c.masks);
        EXPECT_EQ(s.CfgWords, c.words);
        EXPECT_EQ(s.CfgMaskExt, c.maskExt);
        EXPECT_EQ(s.CfgWordsExt, c.wordsExt);
        EXPECT_EQ(s.CfgMaskExt2, c.maskExt2);
        EXPECT_EQ(s.CfgWordsExt2, c.wordsExt2);
        EXPECT_EQ(s.ImageBase, c.imageBase);
        EXPECT_EQ(s.CfgBaseAddr, c.cfgBase);
        EXPECT_EQ(s.EepBaseAddr, c.eepBase);
        EXPECT_EQ(s.CfgWords2, Pad<kWords2Before>());
        EXPECT_EQ(s.LatchSize, kLatchBefore);
        OptionBytes expected =
            OptionBytes{}.With({{B::Opt3, c.cls}, {B::Class, c.family >= 0xE0 ? 0x40 : 0x10}});
        for (const auto& [b, v] : c.options)
            expected = expected.With({{b, v}});
        EXPECT_EQ(OptionBytes::Of(s), expected);
    }
}

// Bit 6 of ChipOptions: the words are kept at the end of flash (no separate configuration write).
TEST(P2xxFamilyDefaults, WordsInFlashBit) {
    const std::pair<uint8_t, int> cases[] = {
        {0xA0, 1}, {0xA1, 1}, {0xA3, 1},  {0xA4, 1},  {0xA5, 1},  {0xA6, 1},
        {0xA7, 1}, {0xAC, 1}, {0xE0, 1},  {0xE1, 1},  {0xE2, 1},  {0xA8, 0},
        {0xB0, 0}, {0xE8, 0}, {0xC0, -1}, {0xD0, -1}, {0xE4, -1},
    };
    for (const auto& [family, inFlash] : cases) {
        for (const uint8_t before : {uint8_t{0x05}, uint8_t{0x45}}) {
            SCOPED_TRACE(::testing::Message() << std::hex << int{family} << " " << int{before});
            State s;
            Prepare(s, family, 0, 64, "dsPIC33EP64GS502");
            s.ChipOptions = before;
            RunDefaults(s);
            const uint8_t expected = inFlash < 0 ? before : inFlash ? 0x45 : 0x05;
            EXPECT_EQ(s.ChipOptions, expected);
        }
    }
}

TEST(P2xxFamilyDefaults, FamilyA6PreparesTheFbootWord) {
    State s;
    s.BootImage.fill(0, 8, 0x00);
    Choose(s, {0xA6, 3, 172, "PIC24FJ256GA606"});
    EXPECT_EQ(s.DualBootChip, 1);
    for (uint64_t i = 0; i < 3; ++i)
        EXPECT_EQ(s.BootImage.get(i), 0xFF);
    EXPECT_EQ(s.BootImage.get(3), 0x00);
}

// Values a routine does not set stay as the previous choice left them.
TEST(P2xxFamilyDefaults, TwoChipsInARow) {
    State s;
    Choose(s, {0xA8, 0, 5, "PIC24F08KA101"});
    EXPECT_EQ(s.FlashSize256, 5);
    EXPECT_EQ(s.EepBaseAddr, 0x7FFE00u);

    // The PIC24F KA parts of code 2 and above keep the catalogue's FlashSize256 (0 here, as the
    // catalogue clears it) and the map of the previous chip stays until this family sets its own.
    Choose(s, {0xA8, 2, 11, "PIC24F16KA101"});
    EXPECT_EQ(s.FlashSize256, 0);

    // Families 0xC0 and 0xD0 set no address map: the previous chip's stays.
    Choose(s, {0xD0, 0, 43, "dsPIC33FJ64GP206"});
    EXPECT_EQ(s.CfgBaseAddr, 0xF80000u);
    EXPECT_EQ(s.EepBaseAddr, 0x7FFE00u);
    EXPECT_EQ(s.CfgWordsExt, (Ext4{X, X, X, X}));  // the selection's reset

    // Family 0xE1 sets the second extension bank; the next family's selection resets it.
    Choose(s, {0xE1, 0, 86, "dsPIC33EV128GM006"});
    EXPECT_EQ(s.CfgMaskExt2, (Ext4{0xFFFE, 0xFFF6, 0xFF88, X}));
    Choose(s, {0xE4, 33, 22, "dsPIC33EP32GS502"});
    EXPECT_EQ(s.CfgMaskExt2, (Ext4{0, 0, 0, 0}));
    EXPECT_EQ(s.CfgWordsExt2, (Ext4{X, X, X, X}));
    EXPECT_EQ(s.EepBaseAddr, 0u);
}

}  // namespace
}  // namespace kalmen
