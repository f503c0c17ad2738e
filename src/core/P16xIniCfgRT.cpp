// Default configuration of the PIC10/12/16 families: one row of values per family case, chosen by
// the variant code, the flash size, the sub-series byte or the part name.
#include "core/P16xIniCfgRT.h"

#include <array>
#include <string_view>

#include "core/ChipFamilies.h"
#include "core/P16xIniCfgRow.h"

namespace kalmen {

namespace {

using namespace famrow;

constexpr Entries kAll3FFF = E(0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF);
constexpr Entries kTwo3FFF = E(0x3FFF, 0x3FFF);

// One family case, columns in the order of the family tables: word count, default words, masks,
// latch size, calibration mode, dialog layout, option changes; kKeep leaves a value as it was.
constexpr DefaultRow Row(int32_t count, Entries words, Entries masks, int32_t latch, int32_t cal,
                         int32_t layout, OptionList options = {}) {
    return DefaultRow{}
        .Count(count)
        .Words(words)
        .Masks(masks)
        .Latch(latch)
        .Cal(cal)
        .Layout(layout)
        .Options(options);
}

// What every family of this module starts with; the rows of the families that are one row
// start with it too.
constexpr OptionList kBegin{Set(Opt::ChipOptions3, 0), Set(Opt::ChipOptions6, 0)};

// Option group of the families with the extended configuration map.
constexpr OptionList kGroupA{Or(Opt::ChipOptions, chipopt::ExtCfgMap | chipopt::Family4),
                             Set(Opt::ChipParamB, 0x80), Set(Opt::ChipParamA, 0),
                             Set(Opt::FamilyClass, 0)};

constexpr DefaultRow k00Low = Row(1, E(0x0FFF), E(0x0FC0), 8, kKeep, 3);
constexpr DefaultRow k00High = Row(1, E(0x31FF), E(0x31FF), 1, kKeep, 4);

// The catalogue gives the PIC10F20x parts no latch size; they write one word at a time like the
// other baseline families, so 1 rather than whatever the previous chip left.
constexpr DefaultRow k10Below4 = Row(1, E(0x0FFF), E(0x0FE3), 1, kKeep, kKeep);
constexpr DefaultRow k10Below10 = Row(1, E(0x0FFF), E(0x0FE0), 1, kKeep, kKeep);
constexpr DefaultRow k10High = Row(1, E(0x3FFF), E(0x2000), kKeep, kKeep, kKeep);

constexpr DefaultRow k16Low = Row(1, E(0x0FFF), E(0x0F80), 1, 4, 3);
constexpr DefaultRow k16High = Row(1, E(0x0FFF), E(0x0C00), 1, 4, 5);
constexpr DefaultRow k18Low = Row(1, E(0x0FFF), E(0x0FC0), 1, 4, 3);
constexpr DefaultRow k18Mid = Row(1, E(0x0FFF), E(0x0FE0), 1, 4, 3);
constexpr DefaultRow k18High = Row(1, E(0x0FFF), E(0x0FC0), 1, 4, 3);

// Baseline parts that implement more bits than their family row leaves free: the forced bits of
// word 0 stop below CPDF (PIC16F526) and IOSCFS (PIC16F506).
struct PartMask0 {
    std::string_view name;
    uint16_t mask0;
};
constexpr std::array<PartMask0, 2> kBaselineByName{{
    {"PIC16F526", 0x0F00},
    {"PIC16F506", 0x0F80},
}};

constexpr DefaultRow k1ABelow10 = Row(2, kTwo3FFF, E(0x3104, 0x11FC), kKeep, 0, 2);
constexpr DefaultRow k1A10 = Row(2, kTwo3FFF, E(0x0100, 0x01FC), kKeep, 0, 2);
constexpr DefaultRow k1A20 = Row(2, kTwo3FFF, E(0x3104, 0x00FC), kKeep, 0, 2);
constexpr DefaultRow k1A30 = Row(2, kTwo3FFF, E(0x3104, 0x11FC), kKeep, 0, 2);
constexpr DefaultRow k1AAbove30 = Row(2, kTwo3FFF, E(0x3104, 0x01FC), kKeep, 0, 2);

constexpr DefaultRow k1CLow =
    Row(5, kAll3FFF, E(0x2977, 0x3EE3, 0x3F7F, 0x2B9F, 0x0001), 32, 0, 0, kGroupA);
constexpr DefaultRow k1CHigh =
    Row(5, kAll3FFF, E(0x1133, 0x3ADF, 0, 0x2B9F, 0x0001), 32, 0, 0, kGroupA);

constexpr FamilyRow k1D{
    .base = Row(5, E(0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF),
                E(0x2E8C, 0x0020, 0x3FFF, 0x1060, 0x3FFC), 32, 0, 0,
                kBegin + kGroupA +
                    OptionList{Set(Opt::ChipOptions4, 0), Set(Opt::ChipOptions5, 0),
                               Set(Opt::ChipOptions6, 0x40)}),
    .copyToSecondSet = true};

constexpr DefaultRow k20Low = Row(2, kTwo3FFF, E(0x0100, 0x01EC), kKeep, 0, kKeep);
// PIC16LF1554/1559: no FOSC bit 2, IESO or FCMEN, but a CLKOUTEN.
constexpr DefaultRow k20High = Row(2, kTwo3FFF, E(0x3104, 0x01FC), kKeep, 0, kKeep);
// PIC16(L)F1454/1455/1459 (codes 0xC0 and above) implement all of word 0 but bit 8, and the USB
// clock settings in word 1.
constexpr DefaultRow k20Usb = Row(2, kTwo3FFF, E(0x0100, 0x000C), kKeep, 0, kKeep);

// PIC12F1840 and PIC16F1847: the catalogue gives them no latch size; their write latches hold 32
// words like the other enhanced mid-range families here.
constexpr FamilyRow k23{Row(2, kTwo3FFF, E(0, 0x08FC), 32, 0, 0,
                            kBegin + OptionList{Or(Opt::ChipOptions, chipopt::Family4)})};

constexpr FamilyRow k25{Row(2, E(), E(0x3104, 0x00F8), 32, kKeep, kKeep, kBegin)};

// Family 0x30: the mask of word 1 comes from the part name.
constexpr DefaultRow k30 = Row(2, E(), E(0), 8, kKeep, 0);
struct NamePrefixMask {
    std::string_view prefix;
    uint16_t mask1;
};
constexpr std::array<NamePrefixMask, 6> k30ByName{{
    {"PIC16F193", 0x08CC},
    {"PIC16F194", 0x08EC},
    {"PIC16LF193", 0x08CC},
    {"PIC16LF194", 0x08EC},
    {"PIC16F190", 0x08FC},
    {"PIC16LF190", 0x01FC},  // LPBOR (bit 11) is a setting of these parts
}};
constexpr uint16_t k30OtherMask1 = 0x08CC;

constexpr DefaultRow k33Low =
    Row(2, E(), E(0, 0x08FC), kKeep, kKeep, 0, {Or(Opt::ChipOptions, chipopt::Family4)});
// CONFIG2<13> is DEBUG, which the part implements: its mask leaves it to the file.
constexpr DefaultRow k33High =
    Row(4, E(kKeep, kKeep, 0x3FFF, 0x3FFF), E(0x1688, 0x0510, 0x1FFC, 0x3FFC), 32, kKeep, 5,
        {Or(Opt::ChipOptions, chipopt::Family4), Set(Opt::ChipOptions2, 0),
         Set(Opt::ChipOptions6, 0x0E), Set(Opt::ChipParamB, 0), Set(Opt::ChipParamA, 0xF0)});

constexpr DefaultRow k34Low =
    Row(5, kAll3FFF, E(0x2977, 0x3EE3, 0x3F7F, 0x3003, 0x0003), 32, 0, 0, kGroupA);
constexpr DefaultRow k34High =
    Row(5, kAll3FFF, E(0x2977, 0x3EE7, 0x3F7F, 0x2F9F, 0x0001), 32, 0, 0, kGroupA);

// Families 0x35 and 0x3A: the latch depends on the flash size.
constexpr OptionList kB0Options{
    Or(Opt::ChipOptions, chipopt::Family4 | chipopt::Family5 | chipopt::Family7),
    Or(Opt::ChipOptions2, chipopt2::Family6)};
constexpr DefaultRow k35 =
    Row(3, E(0x3FFF, 0x3FFF, 0x3FFF), E(0x0118, 0x0078, 0x0080), kKeep, kKeep, kKeep, kB0Options);

// Word 0 is then ANDed with 0x0FFF.
constexpr DefaultRow k38 = Row(1, E(), E(), 4, kKeep, kKeep,
                               {Or(Opt::ChipOptions, chipopt::Family7),
                                Or(Opt::ChipOptions2, chipopt2::Family1 | chipopt2::Family7)});

constexpr DefaultRow k3ALow = Row(2, kTwo3FFF, E(0x0100, 0x0078), kKeep, kKeep, kKeep, kB0Options);
constexpr DefaultRow k3AHigh = Row(2, kTwo3FFF, E(0, 0x00DC), kKeep, kKeep, kKeep, kB0Options);

// Below variant code 0xC0 the latch depends on the flash size.
constexpr DefaultRow k40High = Row(1, E(), E(0x3000, 0x3FFF), 4, kKeep, 2);
constexpr DefaultRow k40Low = Row(2, E(), E(0, 0x38FF), kKeep, kKeep, 1);
// PIC16F87/88 (codes 0x10 to 0x1F): FCMEN and IESO are the low bits of word 1.
constexpr DefaultRow k40Pic16F88 = Row(2, E(), E(0, 0x3FFC), kKeep, kKeep, 1);
constexpr OptionList k40From20{Or(Opt::ChipOptions6, 0x11),
                               Or(Opt::ChipOptions2, chipopt2::Family5 | chipopt2::Family6)};

// Families 0x41 and 0x43: word 0 is then ORed with its mask; 0x41 takes mask and latch from the
// variant code.
constexpr DefaultRow k41 =
    Row(1, E(), E(), kKeep, 0, kKeep,
        {Set(Opt::FlashSize256, 0), Or(Opt::ChipOptions2, chipopt2::Family6)});
constexpr OptionList k43Options{Set(Opt::FlashSize256, 0),
                                Clear(Opt::ChipOptions2, chipopt2::Family6)};
constexpr DefaultRow k43 = Row(1, E(), E(0x3000), 4, 0, kKeep, k43Options);
// PIC12F635 and PIC16F636/639 (codes below 0x10) have WURE at bit 12.
constexpr DefaultRow k43WakeUp = Row(1, E(), E(0x2000), 4, 0, kKeep, k43Options);

// Family 0x50 by `Fam80Variant` and variant code; word 0 is then ORed with its mask.
constexpr OptionList k50Variant2Options{
    Or(Opt::ChipOptions, chipopt::Family7), Set(Opt::ChipOptions6, 2),
    Clear(Opt::ChipOptions2, chipopt2::Family0 | chipopt2::Family7)};
constexpr DefaultRow k50Variant0 =
    Row(1, E(), E(0x1030), 8, kKeep, kKeep,
        {Or(Opt::ChipOptions, chipopt::Family7), Set(Opt::ChipOptions6, 0x21),
         Clear(Opt::ChipOptions2, chipopt2::Family0 | chipopt2::Family7)});
constexpr DefaultRow k50Variant1Low =
    Row(1, E(), E(0x3FA0), 2, kKeep, kKeep,
        {Or(Opt::ChipOptions, chipopt::Family7), Or(Opt::ChipOptions2, chipopt2::Family7)});
constexpr DefaultRow k50Variant1T20 =
    Row(1, E(), E(0x1F30), 4, kKeep, kKeep,
        {Or(Opt::ChipOptions, chipopt::Family7),
         Or(Opt::ChipOptions2, chipopt2::Family6 | chipopt2::Family7)});
constexpr DefaultRow k50Variant1Other =
    Row(1, E(), E(0x0FFF), 2, kKeep, kKeep,
        {Or(Opt::ChipOptions, chipopt::Family7), Or(Opt::ChipOptions2, chipopt2::Family7)});
constexpr DefaultRow k50Variant2 = Row(1, E(), E(0x0400), 1, kKeep, kKeep, k50Variant2Options);
constexpr DefaultRow k50OtherVariant = Row(1, E(), E(), 1, kKeep, kKeep, k50Variant2Options);

// Family 0x51 by `Fam81Variant`; the words are then ORed with their masks.
constexpr std::array<DefaultRow, 3> k51ByVariant{
    Row(2, E(), E(0x0880, 0x3FCF), 8, kKeep, kKeep),
    Row(2, E(), E(0x0600, 0x3FBC), 8, kKeep, kKeep),
    Row(2, E(), E(0x0C84, 0x3FEC), 8, kKeep, kKeep),
};
constexpr DefaultRow k51OtherVariant = Row(2, E(), E(), 8, kKeep, kKeep);

// The latch depends on the flash size.
constexpr DefaultRow k52 = Row(1, E(), E(0x2000), kKeep, kKeep, 2);

constexpr DefaultRow k7DLow =
    Row(1, E(), E(0x1287), kKeep, kKeep, kKeep, {Set(Opt::ChipOptions, chipopt::Volt5)});
constexpr DefaultRow k7DHigh =
    Row(5, kAll3FFF, E(0x37CE, 0x031C, 0x0080, 0x0EFC, 0x3FFC), 32, 0, 0,
        {Set(Opt::ChipOptions, chipopt::Volt5 | chipopt::Family4), Set(Opt::ChipParamB, 0x80),
         Set(Opt::ChipParamA, 0), Set(Opt::FamilyClass, 0)});

// What every routine of this module starts with.
void Begin(State& s) {
    ApplyOptions(s, kBegin);
}

void CopyWordsToSecondSet(State& s) {
    s.CfgWords2 = s.CfgWords;
}

void BaselineMasksByName(State& s) {
    for (const PartMask0& p : kBaselineByName)
        if (s.ChipName == p.name) s.CfgMask[0] = p.mask0;
}

void OrWordsWithMasks(State& s, int count) {
    for (int i = 0; i < count; ++i)
        s.CfgWords[i] |= s.CfgMask[i];
}

}  // namespace

// The families whose defaults are one row.
constexpr FamilyRow DefaultCfgFam1D = k1D;
constexpr FamilyRow DefaultCfgFam23 = k23;
constexpr FamilyRow DefaultCfgFam25 = k25;

void DefaultCfgFam00(State& s) {
    Begin(s);
    ApplyRow(s, s.ChipType < 0x10 ? k00Low : k00High);
}

void DefaultCfgFam10(State& s) {
    Begin(s);
    const uint8_t t = s.ChipType;
    ApplyRow(s, t < 4 ? k10Below4 : t < 0x10 ? k10Below10 : k10High);
}

void DefaultCfgFam16(State& s) {
    Begin(s);
    ApplyRow(s, s.ChipType < 0x10 ? k16Low : k16High);
    BaselineMasksByName(s);
}

void DefaultCfgFam18(State& s) {
    Begin(s);
    const uint8_t t = s.ChipType;
    ApplyRow(s, t < 8 ? k18Low : t < 0x10 ? k18Mid : k18High);
    BaselineMasksByName(s);
}

void DefaultCfgFam1A(State& s) {
    Begin(s);
    const uint8_t t = s.ChipType;
    if (t < 0x10)
        ApplyRow(s, k1ABelow10);
    else if (t < 0x20)
        ApplyRow(s, k1A10);
    else if (t < 0x30)
        ApplyRow(s, k1A20);
    else if (t == 0x30)
        ApplyRow(s, k1A30);
    else
        ApplyRow(s, k1AAbove30);
}

void DefaultCfgFam1C(State& s) {
    Begin(s);
    ApplyRow(s, s.ChipType < 0x80 ? k1CLow : k1CHigh);
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam20(State& s) {
    Begin(s);
    const uint8_t t = s.ChipType;
    ApplyRow(s, t < 0x40 ? k20Low : t < 0xC0 ? k20High : k20Usb);
}

void DefaultCfgFam30(State& s) {
    Begin(s);
    ApplyRow(s, k30);
    const std::string_view name = s.ChipName;
    s.CfgMask[1] = k30OtherMask1;
    for (const NamePrefixMask& p : k30ByName) {
        if (name.starts_with(p.prefix)) {
            s.CfgMask[1] = p.mask1;
            break;
        }
    }
}

void DefaultCfgFam33(State& s) {
    Begin(s);
    ApplyRow(s, s.ChipType < 0x40 ? k33Low : k33High);
}

void DefaultCfgFam34(State& s) {
    Begin(s);
    ApplyRow(s, s.ChipType < 0x40 ? k34Low : k34High);
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam35(State& s) {
    Begin(s);
    ApplyRow(s, k35);
    s.LatchSize = s.FlashSizeK < 4 ? 16 : 32;
}

void DefaultCfgFam38(State& s) {
    Begin(s);
    ApplyRow(s, k38);
    s.CfgWords[0] &= 0x0FFF;
    s.UserId.fill(0x0F);
}

void DefaultCfgFam3A(State& s) {
    Begin(s);
    ApplyRow(s, s.ChipType <= 0x1F ? k3ALow : k3AHigh);
    s.LatchSize = s.FlashSizeK < 4 ? 16 : 32;
}

void DefaultCfgFam40(State& s) {
    Begin(s);
    if (s.ChipType >= 0xC0) {
        ApplyRow(s, k40High);
        return;
    }
    ApplyRow(s, (s.ChipType & 0xF0) == 0x10 ? k40Pic16F88 : k40Low);
    s.LatchSize = s.FlashSizeK >= 8 ? 8 : 4;
    if (s.ChipType >= 0x20) ApplyOptions(s, k40From20);
}

void DefaultCfgFam41(State& s) {
    Begin(s);
    ApplyRow(s, k41);
    s.CfgMask[0] = s.ChipType < 0x20 ? 0x3C00 : 0x3000;
    s.LatchSize = s.ChipType < 0x10 ? 1 : 4;
    OrWordsWithMasks(s, 1);
}

void DefaultCfgFam43(State& s) {
    Begin(s);
    ApplyRow(s, s.ChipType < 0x10 ? k43WakeUp : k43);
    OrWordsWithMasks(s, 1);
}

void DefaultCfgFam50(State& s) {
    Begin(s);
    switch (s.Fam80Variant) {
        case 0:
            ApplyRow(s, k50Variant0);
            break;
        case 1:
            if (s.ChipType < 0x10)
                ApplyRow(s, k50Variant1Low);
            else if (s.ChipType == 0x20)
                ApplyRow(s, k50Variant1T20);
            else
                ApplyRow(s, k50Variant1Other);
            break;
        case 2:
            ApplyRow(s, k50Variant2);
            break;
        default:
            ApplyRow(s, k50OtherVariant);
            return;
    }
    OrWordsWithMasks(s, 1);
}

void DefaultCfgFam51(State& s) {
    Begin(s);
    if (s.Fam81Variant >= k51ByVariant.size()) {
        ApplyRow(s, k51OtherVariant);
        return;
    }
    ApplyRow(s, k51ByVariant[s.Fam81Variant]);
    OrWordsWithMasks(s, 2);
}

void DefaultCfgFam52(State& s) {
    Begin(s);
    ApplyRow(s, k52);
    s.LatchSize = s.FlashSizeK >= 8 ? 8 : 4;
}

void DefaultCfgFam7D(State& s) {
    Begin(s);
    if (s.ChipType < 0x20) {
        ApplyRow(s, k7DLow);
        return;
    }
    ApplyRow(s, k7DHigh);
    CopyWordsToSecondSet(s);
}

}  // namespace kalmen
