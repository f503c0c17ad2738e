// Default configuration of the PIC18 families: one row of masks, words and options per family
// case, chosen by variant code, flash size, sub-series or part name.
#include "core/P18xIniCfgRT.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ChipFamilies.h"
#include "core/P16xIniCfgRow.h"

namespace kalmen {

namespace {

using namespace famrow;

// What every family of this module starts with; the rows of the families that are one row
// start with it too.
constexpr OptionList kBegin{Set(Opt::ChipOptions3, 0), Set(Opt::FamilyClass, 0x20)};

constexpr OptionList kGroupP{Set(Opt::ChipOptions4, 0x80), Set(Opt::ChipParamA, 0xA8),
                             Set(Opt::ChipParamB, 0xA6), Set(Opt::ChipOptions6, 0)};
constexpr OptionList kGroupQ{Set(Opt::ChipOptions4, 0x87), Set(Opt::ChipParamA, 0xA8),
                             Set(Opt::ChipParamB, 0xA6), Set(Opt::ChipOptions6, 0x11)};
constexpr OptionList kGroupR{Set(Opt::ChipOptions4, 0x8F), Set(Opt::ChipParamA, 0xA8),
                             Set(Opt::ChipParamB, 0xA6), Set(Opt::ChipOptions6, 0x11)};
constexpr OptionList kGroupS{Set(Opt::ChipOptions4, 0),
                             Set(Opt::ChipOptions5, 0),
                             Or(Opt::ChipOptions, chipopt::ExtCfgMap | chipopt::Family4),
                             Set(Opt::ChipParamB, 0),
                             Set(Opt::ChipParamA, 0x30),
                             Set(Opt::CalWordMode, 0)};

// One family case, columns in the order of the family tables: word count, masks, words, latch
// size, option changes; kKeep leaves a value as it was.
constexpr DefaultRow Row(int32_t count, Entries masks, Entries words, int32_t latch,
                         OptionList options) {
    return DefaultRow{}.Count(count).Masks(masks).Words(words).Latch(latch).Options(options);
}

// Entries 4 to 6 of many rows differ by flash size only.
constexpr Entries With456(Entries e, int32_t v4, int32_t v5, int32_t v6) {
    e[4] = v4;
    e[5] = v5;
    e[6] = v6;
    return e;
}

constexpr Entries k80Large = E(0xCF00, 0x3F0F, 0x9D3C, 0x0085, 0xC00F, 0xE00F, 0x400F, 0x00FF);
constexpr Entries k80Small = With456(k80Large, 0xC003, 0xE003, 0x4003);
constexpr OptionList k80Options =
    kGroupP + OptionList{Set(Opt::ChipOptions5, 0), Clear(Opt::ChipOptions, chipopt::LowVoltProg),
                         Set(Opt::CalWordMode, 0)};
constexpr DefaultRow k80Below8 = Row(7, k80Small, k80Small, 32, k80Options);
constexpr DefaultRow k80From8 = Row(7, k80Large, k80Large, 32, k80Options);

constexpr DefaultRow k81 =
    Row(7, E(0xDF5D, 0x7F7F, 0x8900, 0x0091, 0xC00F, 0xE00F, 0x400F, 0x00FF),
        E(0x085D, 0x7F7F, 0x8F00, 0x0091, 0xC00F, 0xE00F, 0x400F, 0x00FF), 32,
        {Or(Opt::ChipOptions2, chipopt2::Family0 | chipopt2::Family1), Set(Opt::ChipOptions4, 1),
         Set(Opt::ChipOptions5, 0), Set(Opt::ChipParamA, 0x73), Set(Opt::ChipParamB, 0x7F),
         Set(Opt::ChipOptions6, 0x22), Clear(Opt::ChipOptions, chipopt::LowVoltProg),
         Set(Opt::CalWordMode, 1)});
// The 64-pin parts add T0CKMX and T3CKMX to CONFIG3H.
constexpr uint16_t k81Mask2Pin64 = 0x8F00;

// Family 0x82, variant codes below 0x10: mask 2 by variant code, masks 4 to 6 by flash size.
constexpr DefaultRow k82Low =
    Row(7, E(0x2700, 0x0F0F, kKeep, 0x0085, 0xC00F, 0xE00F, 0x400F, 0),
        E(0x2700, 0x0F0F, 0x0383, 0x0085, 0xC0FF, 0xE0FF, 0x40FF, 0), 4,
        kGroupP + OptionList{Set(Opt::ChipOptions5, 0), Set(Opt::CalWordMode, 0)});
// Variant codes 0x10 to 0x1F: FOSC3 in CONFIG1H; masks 4 to 6 by flash size, mask 2 by pin count
// (the 80-pin parts' CONFIG3L holds the MODE bits).
constexpr Entries k82MidWords = E(0x2700, 0x1F0F, 0x8383, 0x0085, 0xC00F, 0xE00F, 0x400F, 0);
constexpr DefaultRow k82Mid24 =
    Row(7, E(0x2F00, 0x1F0F, kKeep, 0x0085, 0xC007, 0xE007, 0x4007, 0), k82MidWords, 4, kGroupP);
constexpr DefaultRow k82MidOther =
    Row(7, E(0x2F00, 0x1F0F, kKeep, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), k82MidWords, 4, kGroupP);
constexpr uint16_t k82MidMask2Pin80 = 0x8383;
constexpr uint16_t k82MidMask2Pin64 = 0x8381;
// Variant codes 0x20 and above.
constexpr Entries k82HighMasks = E(0xCF00, 0x1F1F, 0x8700, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0);
constexpr Entries k82HighWords = E(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC00F, 0xE00F, 0x400F, 0);
constexpr DefaultRow k82HighFrom16 = Row(7, k82HighMasks, k82HighWords, 16, kGroupQ);
constexpr DefaultRow k82HighBelow16 =
    Row(7, With456(k82HighMasks, 0xC003, 0xE003, 0x4003), k82HighWords, 16, kGroupQ);

constexpr Entries k83Masks = E(0xFF00, 0x3F1F, 0xBF00, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0);
constexpr Entries k83Words = E(0x2500, 0x3F1F, 0xBF00, 0x0085, 0xC00F, 0xE00F, 0x400F, kKeep);
constexpr OptionList k83Options =
    kGroupR + OptionList{Clear(Opt::ChipOptions, chipopt::LowVoltProg)};
constexpr DefaultRow k83From16 = Row(7, k83Masks, k83Words, 32, k83Options);
constexpr DefaultRow k83Below16 = Row(7, With456(k83Masks, 0xC003, 0xE003, 0x4003),
                                      With456(k83Words, 0xC003, 0xE003, 0x4003), 32, k83Options);

// Family 0x84: mask 2 by part name: the 64-pin parts, the 80-pin K90 parts (ECCPMX but no
// external bus), the 80-pin K22 parts.
constexpr uint16_t k84Mask2Pin64 = 0x8901;
constexpr uint16_t k84Mask2K90Pin80 = 0x8B01;
constexpr uint16_t k84Mask2K22Pin80 = 0x8BF9;
constexpr Entries k84Masks = E(0xDF5D, 0x7F7F, kKeep, 0x0091, 0xC0FF, 0xE0FF, 0x40FF, 0);
constexpr Entries k84Words = E(0x085D, 0x7F7F, 0x8BF9, 0x0091, 0xC0FF, 0xE0FF, 0x40FF, 0);
constexpr OptionList k84Options{Or(Opt::ChipOptions2, chipopt2::Family0 | chipopt2::Family1),
                                Clear(Opt::ChipOptions, chipopt::LowVoltProg),
                                Set(Opt::ChipOptions4, 1),
                                Set(Opt::ChipParamA, 0x61),
                                Set(Opt::ChipParamB, 0x7F),
                                Set(Opt::ChipOptions6, 0x22)};
constexpr DefaultRow k84From64 = Row(7, k84Masks, k84Words, 64, k84Options);
constexpr DefaultRow k84Below64 =
    Row(7, With456(k84Masks, 0xC00F, 0xE00F, 0x400F), k84Words, 32, k84Options);

// Family 0x85: mask 2 by variant code.
constexpr DefaultRow k85 = Row(7, E(0x2700, 0x0F0F, kKeep, 0x0085, 0xC00F, 0xE00F, 0x400F, 0),
                               E(0x2700, 0x0F0F, 0x0100, 0x0085, 0xC00F, 0xE00F, 0x400F, 0), 4,
                               kGroupP + OptionList{Clear(Opt::ChipOptions, chipopt::LowVoltProg)});

// Family 0x86: masks and latch then by part name.
constexpr DefaultRow k86 =
    Row(7, E(0xCF00, 0x1F1F, 0x8700, 0x00F5, 0xC00F, 0xE00F, 0x400F, 0xFFFF),
        E(0x0700, 0x1F1F, 0x8300, 0x0085, 0xC03F, 0xE03F, 0x403F, 0xFFFF), kKeep,
        kGroupR + OptionList{Set(Opt::ChipOptions5, 0x3F), Set(Opt::CalWordMode, 1)});

// Families 0x87 and 0x8A keep their words in the last flash page.
constexpr OptionList kLastPageOptions =
    OptionList{Set(Opt::ChipOptions, chipopt::Family1 | chipopt::LowVoltProg | chipopt::CfgInFlash |
                                         chipopt::Family7)} +
    kGroupP +
    OptionList{Set(Opt::ChipOptions6, 0x33), Set(Opt::ChipOptions5, 0), Set(Opt::CalWordMode, 0)};

constexpr DefaultRow k87 =
    Row(4, E(0xF4E1, 0xFFC7, 0xF7F8, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF),
        E(0xF4E1, 0xFFC7, 0xF7F8, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF), 64, kLastPageOptions);

// Family 0x88: the latch below variant code 0x40 by flash size; below 0x10 mask and word 1 by
// variant code.
constexpr OptionList k88Options =
    kGroupR + OptionList{Set(Opt::ChipOptions5, 0x0F),
                         Clear(Opt::ChipOptions, chipopt::LowVoltProg), Set(Opt::CalWordMode, 0)};
// DEBUG (bit 7 of CONFIG4L) is a setting of the K50 parts too.
constexpr DefaultRow k88Below10 =
    Row(7, E(0xFF38, kKeep, 0x8800, 0x00CD, 0xC003, 0xE003, 0x4003, 0xFFFF),
        E(0x2700, kKeep, 0x8800, 0x0085, 0xC003, 0xE003, 0x4003, 0x00FF), kKeep, k88Options);
constexpr DefaultRow k88From10 =
    Row(7, E(0xFF00, 0x1F1F, 0x8800, 0x00CD, 0xC003, 0xE003, 0x4003, 0xFFFF),
        E(0x2700, 0x1F1F, 0x8800, 0x0085, 0xC003, 0xE003, 0x4003, 0x00FF), kKeep, k88Options);
constexpr DefaultRow k88From20 = Row(7, E(), E(), kKeep, k88Options);
constexpr DefaultRow k88From40 =
    Row(7, E(0xEF7B, 0x3F5F, 0xD300, 0x00E5, 0xC00F, 0xE00F, 0x400F, 0xFFFF),
        E(0x2500, 0x3F5F, 0xD300, 0x00A5, 0xC00F, 0xE00F, 0x400F, 0x00FF), 32, k88Options);

// Family 0x89: the latch by flash size.
constexpr Entries k89Masks = E(0xCF00, 0x1F1F, 0x8F00, 0x00C5, 0xC00F, 0xE00F, 0x400F, 0);
constexpr Entries k89Words = E(0x0700, 0x1F1F, 0x8B00, 0x0085, 0xC00F, 0xE00F, 0x400F, 0);
constexpr OptionList k89Options =
    OptionList{Set(Opt::ChipOptions, chipopt::Family4)} + kGroupQ +
    OptionList{Set(Opt::ChipOptions5, 0x0F), Set(Opt::CalWordMode, 0)};
constexpr DefaultRow k89From16 = Row(7, k89Masks, k89Words, kKeep, k89Options);
constexpr DefaultRow k89Below16 = Row(7, With456(k89Masks, 0xC003, 0xE003, 0x4003),
                                      With456(k89Words, 0xC003, 0xE003, 0x4003), kKeep, k89Options);

// Family 0x8A (J series); the J6x/J8x masks then follow `JPartFlags`.
constexpr DefaultRow kJ6x8x =
    Row(3, E(0x07EF, 0x0FC7, 0x0100, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF),
        E(0xF7EF, 0xFFC7, 0xF100, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF), 64, kLastPageOptions);
constexpr DefaultRow kJ2x4x =
    Row(3, E(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF),
        E(0xF7FF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF), 64, kLastPageOptions);
// Bits of `JPartFlags` that add implemented bits to mask and word 2.
struct JFlagBits {
    uint8_t flag;
    uint16_t bits;
};
constexpr std::array<JFlagBits, 4> kJFlagWord2{{
    {0x08, 0x02F8},
    {0x20, 0x0800},
    {0x40, 0x0400},
    {0x80, 0x0200},
}};

// Family 0x8B: masks 3 and 5 by part name, the latch by flash size.
constexpr DefaultRow k8B = Row(6, E(0x2977, 0xBFE3, 0x3F7F, kKeep, 0x0003, kKeep, 0, 0),
                               E(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFE, 0xFFFF, 0xFFFF, 0xFFFF),
                               kKeep, kGroupS + OptionList{Set(Opt::ChipOptions6, 0x11)});
struct SizeDigitMasks {
    char digit;
    uint16_t m3, m5;
};
constexpr std::array<SizeDigitMasks, 2> k8BBySizeDigit{
    {{'4', 0x3703, 0x0203}, {'7', 0x37FF, 0x02FF}}};
constexpr SizeDigitMasks k8BOtherDigit{0, 0x370F, 0x020F};
constexpr SizeDigitMasks k8BOtherName{0, 0x37FF, 0x02FF};

constexpr FamilyRow k8C{
    .base = Row(5, E(0x2B77, 0xBFFF, 0x3F7F, 0x2F9F, 0x0001, 0, 0, 0),
                E(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFE, 0xFFFF, 0xFFFF, 0xFFFF), 64,
                kBegin + kGroupS + OptionList{Set(Opt::ChipOptions6, 0x11)}),
    .copyToSecondSet = true};

// Family 0x8D: the latch below variant code 0x40 by part name.
constexpr DefaultRow k8DBelow40 =
    Row(5, E(0x2B77, 0xBFFF, 0x3F7F, 0x2F9F, 0x0001, 0xFFFF, 0xFFFF, 0xFFFF),
        E(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0), kKeep,
        kGroupS + OptionList{Set(Opt::ChipOptions6, 0)});
constexpr DefaultRow k8DFrom40 =
    Row(6, E(0x2977, 0xBFE3, 0x3F7F, 0x37FF, 0x0003, 0x02FF, 0xFFFF, 0xFFFF),
        E(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0), 1,
        kGroupS + OptionList{Set(Opt::ChipOptions6, 0), Set(Opt::ChipOptions3, 4)});
constexpr std::array<std::string_view, 4> k8DLatch32Prefixes{"PIC18F24", "PIC18F25", "PIC18LF24",
                                                             "PIC18LF25"};

// Family 0x90: CONFIG1..CONFIG11 defaults and their implemented-bit masks, by high nibble of the
// variant code.
constexpr size_t kQConfigBytes = 11;
constexpr size_t kQMaskOffset = 0x50;
struct QSeriesRow {
    int highNibble;  // -1: any other
    uint8_t count;
    std::array<uint8_t, kQConfigBytes> config;
    std::array<uint8_t, kQConfigBytes> masks;
};
constexpr std::array<QSeriesRow, 3> k90Rows{{
    {0x20,
     9,
     {0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
     {0x77, 0xEB, 0xFF, 0xBF, 0x7F, 0x3F, 0x3F, 0x8F, 0x01, 0xFF, 0xFF}},
    {0x40,
     10,
     {0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
     {0x77, 0x2B, 0xFF, 0xBF, 0x7F, 0x3F, 0x3F, 0x8F, 0x00, 0x01, 0xFF}},
    {-1,
     35,
     {0xFF, 0xFF, 0x3F, 0xFF, 0x9F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
     {0x77, 0xFB, 0xFF, 0xBF, 0x7F, 0x3F, 0x3F, 0x8F, 0x33, 0x01, 0xFF}},
}};
constexpr DefaultRow k90 = DefaultRow{}.Latch(1).Options(
    kGroupS + OptionList{Or(Opt::ChipOptions, chipopt::ExtCfgMap | chipopt::Family4),
                         Set(Opt::ChipOptions6, 0), Set(Opt::ChipOptions3, 5)});

// What every routine of this module starts and (but family 0x90) ends with.
void Begin(State& s) {
    ApplyOptions(s, kBegin);
}

void CopyWordsToSecondSet(State& s) {
    s.CfgWords2 = s.CfgWords;
}

// 1-based character of a part name, 0 past its end.
char NameChar(const std::string& name, size_t position) {
    return position >= 1 && position <= name.size() ? name[position - 1] : '\0';
}

// The first digit after "PIC18F" or "PIC18LF", which tells the pin count ('6': 64, '8': 80).
char PinDigit(const std::string& name) {
    if (name.starts_with("PIC18F")) return NameChar(name, 7);
    if (name.starts_with("PIC18LF")) return NameChar(name, 8);
    return '\0';
}

bool StartsWithAny(std::string_view name, const auto& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view p) { return name.starts_with(p); });
}

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The configuration-write command and the voltage choices are fixed by families 0x87 and 0x8A.
void LockLastPagePanel(State& s, bool voltEnabled) {
    s.VolPrgChecked = 1;
    s.VolPrgEnabled = 0;
    s.VoltItem = 0;
    s.VoltEnabled = voltEnabled ? 1 : 0;
    s.WrtCfgByteEnabled = 0;
}

}  // namespace

// The family whose defaults are one row.
constexpr FamilyRow DefaultCfgFam8C = k8C;

void DefaultCfgFam80(State& s) {
    Begin(s);
    ApplyRow(s, s.FlashSizeK < 8 ? k80Below8 : k80From8);
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam81(State& s) {
    Begin(s);
    ApplyRow(s, k81);
    if (PinDigit(s.ChipName) == '6') s.CfgMask[2] = k81Mask2Pin64;
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam82(State& s) {
    s.ChipOptions &= static_cast<uint8_t>(~chipopt::LowVoltProg);
    if (s.ChipType < 0x10)
        DefaultCfgFam82Low(s);
    else if (s.ChipType < 0x20)
        DefaultCfgFam82Mid(s);
    else
        DefaultCfgFam82High(s);
}

void DefaultCfgFam82Low(State& s) {
    Begin(s);
    ApplyRow(s, k82Low);
    s.CfgMask[2] = (s.ChipType == 3 || s.ChipType == 4) ? 0x0383 : 0x0183;
    if (s.FlashSizeK >= 40) {
        s.CfgMask[4] = 0xC0FF;
        s.CfgMask[5] = 0xE0FF;
        s.CfgMask[6] = 0x40FF;
    }
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam82Mid(State& s) {
    Begin(s);
    ApplyRow(s, s.FlashSizeK == 24 ? k82Mid24 : k82MidOther);
    s.CfgMask[2] = PinDigit(s.ChipName) == '8' ? k82MidMask2Pin80 : k82MidMask2Pin64;
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam82High(State& s) {
    Begin(s);
    ApplyRow(s, s.FlashSizeK >= 16 ? k82HighFrom16 : k82HighBelow16);
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam83(State& s) {
    Begin(s);
    ApplyRow(s, s.FlashSizeK >= 16 ? k83From16 : k83Below16);
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam84(State& s) {
    Begin(s);
    ApplyRow(s, s.FlashSizeK >= 64 ? k84From64 : k84Below64);
    s.CfgMask[2] = NameChar(s.ChipName, 7) == '6'    ? k84Mask2Pin64
                   : NameChar(s.ChipName, 10) == '9' ? k84Mask2K90Pin80
                                                     : k84Mask2K22Pin80;
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam85(State& s) {
    Begin(s);
    ApplyRow(s, k85);
    s.CfgMask[2] = s.ChipType < 0x10 ? 0x0100 : 0;
    CopyWordsToSecondSet(s);
}

uint8_t LatchSizeByName(std::string_view n) {
    if (IsAnyOf(n, {"PIC18F4221", "PIC18F4231"})) return 4;
    if (n == "PIC18F4450") return 8;
    if (IsAnyOf(n, {"PIC18F4515", "PIC18F4525", "PIC18F4585", "PIC18F4610", "PIC18F4620",
                    "PIC18F4680", "PIC18F4682", "PIC18F4685"}))
        return 32;
    return 16;
}

void DefaultCfgFam86(State& s) {
    Begin(s);
    ApplyRow(s, k86);
    // The 28-pin parts share the values of their 40-pin twins.
    std::string lookup = s.ChipName;
    if (lookup.size() >= 7) lookup[6] = '4';
    const std::string_view n = lookup;

    s.LatchSize = LatchSizeByName(n);
    if (IsAnyOf(n, {"PIC18F4550", "PIC18F4455", "PIC18F4458", "PIC18F4553", "PIC18F4450"})) {
        s.CfgMask[0] = 0xCF3F;
        s.CfgMask[1] = 0x1F3F;
    } else {
        s.CfgMask[1] = 0x1F1F;
    }
    s.CfgMask[2] = IsAnyOf(n, {"PIC18F4682", "PIC18F4480", "PIC18F4680", "PIC18F4580", "PIC18F4450",
                               "PIC18F4685"})
                       ? 0x8600
                       : 0x8700;
    if (IsAnyOf(n, {"PIC18F4480", "PIC18F4580"}))
        s.CfgMask[3] = 0x00D5;
    else if (n == "PIC18F4450")
        s.CfgMask[3] = 0x00ED;
    else if (n == "PIC18F4520")
        s.CfgMask[3] = 0x00C5;  // XINST, but no ICPRT
    else
        s.CfgMask[3] = 0x00F5;
    // Five flash blocks of code, write and table-read protection; six on the 96 KB parts.
    if (n == "PIC18F4682") {
        s.CfgMask[4] = 0xC01F;
        s.CfgMask[5] = 0xE01F;
        s.CfgMask[6] = 0x401F;
    } else if (n == "PIC18F4685") {
        s.CfgMask[4] = 0xC03F;
        s.CfgMask[5] = 0xE03F;
        s.CfgMask[6] = 0x403F;
    }
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam87(State& s) {
    Begin(s);
    ApplyRow(s, k87);
    LockLastPagePanel(s, false);
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam88(State& s) {
    Begin(s);
    const uint8_t t = s.ChipType;
    if (t < 0x10) {
        ApplyRow(s, k88Below10);
        const uint16_t m1 = (t & 0x08) == 0 ? 0x1F3F : 0x1F1F;
        s.CfgMask[1] = m1;
        s.CfgWords[1] = m1;
    } else if (t < 0x20) {
        ApplyRow(s, k88From10);
    } else if (t < 0x40) {
        ApplyRow(s, k88From20);
    } else {
        ApplyRow(s, k88From40);
    }
    if (t < 0x40) s.LatchSize = s.FlashSizeK == 4 ? 8 : 16;
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam89(State& s) {
    Begin(s);
    const uint16_t k = s.FlashSizeK;
    ApplyRow(s, k >= 16 ? k89From16 : k89Below16);
    s.LatchSize = k == 4 ? 8 : k < 64 ? 16 : 32;
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam8A(State& s) {
    if (s.JSeries == 0)
        DefaultCfgJ6x8x(s);
    else
        DefaultCfgJ2x4x(s);
}

void DefaultCfgJ6x8x(State& s) {
    Begin(s);
    ApplyRow(s, kJ6x8x);
    const uint8_t flags = s.JPartFlags;
    if ((flags & 0x01) == 0) {
        s.CfgMask[0] = 0x04E1;
        s.CfgWords[0] = 0x04E1;
    }
    for (const JFlagBits& f : kJFlagWord2) {
        if (flags & f.flag) {
            s.CfgMask[2] |= f.bits;
            s.CfgWords[2] |= f.bits;
        }
    }
    LockLastPagePanel(s, true);
    CopyWordsToSecondSet(s);
}

void DefaultCfgJ2x4x(State& s) {
    Begin(s);
    ApplyRow(s, kJ2x4x);
    LockLastPagePanel(s, true);
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam8B(State& s) {
    Begin(s);
    ApplyRow(s, k8B);
    const std::string& name = s.ChipName;
    SizeDigitMasks m = k8BOtherName;
    // The size digit is the second digit after the F of "PIC18F" or "PIC18LF".
    size_t digitAt = 0;
    if (name.starts_with("PIC18F"))
        digitAt = 8;
    else if (name.starts_with("PIC18LF"))
        digitAt = 9;
    if (digitAt != 0) {
        m = k8BOtherDigit;
        const char digit = NameChar(name, digitAt);
        for (const SizeDigitMasks& d : k8BBySizeDigit)
            if (d.digit == digit) m = d;
    }
    s.CfgMask[3] = m.m3;
    s.CfgMask[5] = m.m5;
    const uint16_t k = s.FlashSizeK;
    s.LatchSize = (k <= 16 || k == 32) ? 32 : 64;
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam8D(State& s) {
    Begin(s);
    if (s.ChipType < 0x40) {
        ApplyRow(s, k8DBelow40);
        s.LatchSize = StartsWithAny(s.ChipName, k8DLatch32Prefixes) ? 32 : 64;
    } else {
        ApplyRow(s, k8DFrom40);
    }
    CopyWordsToSecondSet(s);
}

void DefaultCfgFam90(State& s) {
    Begin(s);
    s.IdBytes.fill(0xFF);
    s.CfgArea.fill(0xFF);
    const int nibble = s.ChipType & 0xF0;
    const QSeriesRow* row = &k90Rows.back();
    for (const QSeriesRow& r : k90Rows)
        if (r.highNibble == nibble) {
            row = &r;
            break;
        }
    s.CfgWordCount = row->count;
    std::copy(row->config.begin(), row->config.end(), s.CfgArea.begin());
    std::copy(row->masks.begin(), row->masks.end(), s.CfgArea.begin() + kQMaskOffset);
    ApplyRow(s, k90);
}

}  // namespace kalmen
