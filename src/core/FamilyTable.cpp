// The table of family records: one per family code of the catalogue, one per range for the codes
// without one, and the records of the variant codes within a family whose parts differ. It names
// the routines of the modules below it, which know only the record's type (FamilyRecord.h).
#include "core/FamilyRecord.h"

#include <array>

#include "core/HdlPIC32xxChipS.h"
#include "core/P16xIniCfgRT.h"
#include "core/P16xIniCfgRow.h"
#include "core/P18xIniCfgRT.h"
#include "core/P2xxIniCfgRT.h"
#include "core/PicComRout.h"

namespace kalmen {

namespace {

using D = CfgDisplay;
using R = ReadBack;

// What every family of a group shares; a family's record changes what is its own.
constexpr FamilyRecord kPic1x = FamilyRecord{}
                                    .ImageMap(ImageMap::Pic1x)
                                    .ObjectMap(ObjectMap::Relative)
                                    .LoadCfg(LoadCfgPic1x)
                                    .ImageWords(ImageWords::Words)
                                    .Display(D::Pic1x)
                                    .Dialogs(CfgDialogs::Pic16)
                                    .ReadBack(R::UserIds)
                                    .BlankCfg(BlankCfg::Words);
constexpr FamilyRecord kExtended = kPic1x.ImageMap(ImageMap::Pic1xExtended);

constexpr FamilyRecord kPic18 = FamilyRecord{}
                                    .ImageMap(ImageMap::Pic18)
                                    .IdMask(0xFF, 0xFFFF)
                                    .ObjectMap(ObjectMap::Pic18)
                                    .LoadCfg(LoadCfgPic18)
                                    .ImageWords(ImageWords::Pic18Masked)
                                    .Display(D::Pic18)
                                    .Dialogs(CfgDialogs::Pic18)
                                    .ReadBack(R::UserIds)
                                    .IdField(IdField::IdBytes);
constexpr FamilyRecord kPic18Area = kPic18.ObjectMap(ObjectMap::Pic18Ext)
                                        .Display(D::Pic18Area)
                                        .ReadBack(R::Crc)
                                        .IdField(IdField::UserIds);

constexpr FamilyRecord kPic24 = FamilyRecord{}
                                    .ImageMap(ImageMap::Pic24)
                                    .IdMask(0xFF, 0xFFFF)
                                    .ObjectMap(ObjectMap::Pic24)
                                    .LoadCfg(LoadCfgPic24High)
                                    .Dialogs(CfgDialogs::Pic24)
                                    .ReadBack(R::Words);
constexpr FamilyRecord kPic24E = kPic24.ReadBack(R::BytesEP81x);

constexpr FamilyRecord kPic32 = FamilyRecord{}
                                    .ImageMap(ImageMap::Pic32)
                                    .IdMask(0xFF, 0xFFFF)
                                    .ObjectMap(ObjectMap::Pic32)
                                    .LoadCfg(CopyCfgAreaFromBoot)
                                    .Display(D::Pic32)
                                    .Dialogs(CfgDialogs::Pic32)
                                    .ReadBack(R::Pic32)
                                    .Exec(Pic32Exec::Mz);

// clang-format off
constexpr FamilyRecord kFamilies[] = {
    // PIC10/12/16 and MCP19xxx.
    kPic1x.Code(0x00).Defaults(DefaultCfgFam00),
    kPic1x.Code(0x10).Defaults(DefaultCfgFam10).ImageMap(ImageMap::Pic10F32x)
        .ImageWords(ImageWords::WordsMasked).IdHighNibble(),
    kPic1x.Code(0x16).Defaults(DefaultCfgFam16).ImageMap(ImageMap::BaselineEep).Core12()
        .IdMask(0x0F, 0x0FF0).ImageWords(ImageWords::Baseline).EepPerWord(),
    kPic1x.Code(0x18).Defaults(DefaultCfgFam18).ImageMap(ImageMap::Baseline).Core12()
        .ImageWords(ImageWords::Baseline).IdHighNibble(),
    kExtended.Code(0x1A).Defaults(DefaultCfgFam1A).ImageWords(ImageWords::WordsMasked),
    kExtended.Code(0x1C).Defaults(DefaultCfgFam1C).IdMask(0x3FFF, 0).ImageWords(ImageWords::Five)
        .RstErsChecked(),
    kExtended.Code(0x1D).DefaultRow(DefaultCfgFam1D).IdMask(0x3FFF, 0),
    kExtended.Code(0x20).Defaults(DefaultCfgFam20).ImageWords(ImageWords::WordsMasked),
    kExtended.Code(0x23).DefaultRow(DefaultCfgFam23),
    kExtended.Code(0x25).DefaultRow(DefaultCfgFam25).ImageWords(ImageWords::WordsMasked),
    kExtended.Code(0x30).Defaults(DefaultCfgFam30).IdMask(0x3FFF, 0),
    kExtended.Code(0x33).Defaults(DefaultCfgFam33).IdMask(0x3FFF, 0)
        .ImageWords(ImageWords::FourMasked),
    kExtended.Code(0x34).Defaults(DefaultCfgFam34).IdMask(0x3FFF, 0)
        .ImageWords(ImageWords::FiveUnimplemented),
    kExtended.Code(0x35).Defaults(DefaultCfgFam35).ImageWords(ImageWords::WordsMasked),
    kPic1x.Code(0x38).Defaults(DefaultCfgFam38).ImageMap(ImageMap::Baseline2K).Core12()
        .IdMask(0x0F, 0x0FF0).ImageWords(ImageWords::BaselineFixed).BlankCfg(BlankCfg::Baseline12),
    kExtended.Code(0x3A).Defaults(DefaultCfgFam3A).ImageWords(ImageWords::WordsMasked)
        .IdField(IdField::UserIds7Bit),
    kPic1x.Code(0x40).Defaults(DefaultCfgFam40).ImageWords(ImageWords::WordsMasked),
    kPic1x.Code(0x41).Defaults(DefaultCfgFam41).ImageWords(ImageWords::Word400E),
    kPic1x.Code(0x43).Defaults(DefaultCfgFam43).ImageWords(ImageWords::WordsMasked),
    kPic1x.Code(0x50).Defaults(DefaultCfgFam50).IdMask(0x0F, 0x3F80)
        .ImageWords(ImageWords::WordsMasked),
    kPic1x.Code(0x51).Defaults(DefaultCfgFam51),
    kPic1x.Code(0x52).Defaults(DefaultCfgFam52),
    kPic1x.Code(0x7D).Defaults(DefaultCfgFam7D).ImageMap(ImageMap::Mcp)
        .ImageWords(ImageWords::WordsMasked),

    // PIC18.
    kPic18.Code(0x80).Defaults(DefaultCfgFam80),
    kPic18.Code(0x81).Defaults(DefaultCfgFam81),
    kPic18.Code(0x82).Defaults(DefaultCfgFam82),
    kPic18.Code(0x83).Defaults(DefaultCfgFam83),
    kPic18.Code(0x84).Defaults(DefaultCfgFam84),
    kPic18.Code(0x85).Defaults(DefaultCfgFam85),
    kPic18.Code(0x86).Defaults(DefaultCfgFam86),
    kPic18.Code(0x87).Defaults(DefaultCfgFam87).LowVolt(LowVolt::Always)
        .ImageWords(ImageWords::Pic18FlashEnd).WriteFlashCfg(WriteFlashCfgFam87).CfgTailBytes(8),
    kPic18.Code(0x88).Defaults(DefaultCfgFam88).ImageWords(ImageWords::Pic18MaskedByType),
    kPic18.Code(0x89).Defaults(DefaultCfgFam89).LowVolt(LowVolt::Always),
    kPic18.Code(0x8A).Defaults(DefaultCfgFam8A).LowVolt(LowVolt::JSeries)
        .ImageWords(ImageWords::Pic18FlashEndJ).WriteFlashCfg(WriteFlashCfgFam87).CfgTailBytes(8)
        .CfgRowsAtEnd(0),
    kPic18.Code(0x8B).Defaults(DefaultCfgFam8B).ImageWords(ImageWords::Pic18Plain),
    kPic18.Code(0x8C).DefaultRow(DefaultCfgFam8C),
    kPic18.Code(0x8D).Defaults(DefaultCfgFam8D),
    kPic18Area.Code(0x90).Defaults(DefaultCfgFam90).WideIdArea(),

    // PIC24F.
    kPic24.Code(0xA0).DefaultRow(DefaultCfgFamA0).LoadCfg(ReadFlashCfgFamA0)
        .WriteFlashCfg(WriteFlashCfgFamA0).CfgTailBytes(8).Display(D::Pic24)
        .ReadBack(R::WordsCw1Cw2),
    kPic24.Code(0xA1).Defaults(DefaultCfgFamA1).LoadCfg(ReadFlashCfgFamA1)
        .WriteFlashCfg(WriteFlashCfgFamA1).CfgTailBytes(8).Display(D::Pic24FJGx2)
        .AfterDialog(D::Pic24),
    kPic24.Code(0xA3).DefaultRow(DefaultCfgFamA3).LoadCfg(ReadFlashCfgFamA3)
        .WriteFlashCfg(WriteFlashCfgFamA3).CfgTailBytes(12).Display(D::Pic24FJGx1)
        .ReadBack(R::WordsCw3),
    kPic24.Code(0xA4).DefaultRow(DefaultCfgFamA4).LoadCfg(ReadFlashCfgFamA4)
        .WriteFlashCfg(WriteFlashCfgFamA4).CfgTailBytes(16).Display(D::Pic24FJGx2Four)
        .ReadBack(R::FourWords),
    kPic24.Code(0xA5).DefaultRow(DefaultCfgFamA5).LoadCfg(ReadFlashCfgFamA5)
        .WriteFlashCfg(WriteFlashCfgFamA5).CfgTailBytes(16).Display(D::Pic24FJGx2)
        .ReadBack(R::WordsCw4),
    kPic24.Code(0xA6).Defaults(DefaultCfgFamA6).LoadCfg(ReadFlashCfgFamA6)
        .WriteFlashCfg(WriteFlashCfgFamA6).CfgTailBytes(512).Display(D::Pic24FJ66)
        .ReadBack(R::Fboot),
    kPic24.Code(0xA7).DefaultRow(DefaultCfgFamA7).LoadCfg(ReadFlashCfgFamA7)
        .WriteFlashCfg(WriteFlashCfgFamA6).CfgTailBytes(512).Display(D::Pic24FJ66)
        .ReadBack(R::Fboot),
    kPic24.Code(0xA8).Defaults(DefaultCfgFamA8).LoadCfg(LoadCfgFamA8).Display(D::Pic24FKA)
        .ReadBack(R::WordsKA),
    kPic24.Code(0xAC).DefaultRow(DefaultCfgFamAC).LoadCfg(ReadFlashCfgFamAC)
        .WriteFlashCfg(WriteFlashCfgFamAC).CfgTailBytes(512).Display(D::Pic24FJGPU)
        .ReadBack(R::Words10To14),

    // dsPIC30F, PIC24H, dsPIC33F.
    kPic24.Code(0xB0).Defaults(DefaultCfgFamB0).ImageMap(ImageMap::Pic24EepAtTop).UidPanel()
        .LoadCfg(LoadCfgDsPic30).Display(D::DsPic30).ReadBack(R::WordsDsPic30),
    kPic24.Code(0xC0).Defaults(DefaultCfgFamC0).UidPanel().Display(D::Pic24HJ)
        .ReadBack(R::WordsAll8),
    kPic24.Code(0xD0).Defaults(DefaultCfgFamD0).UidPanel().Display(D::Pic24HJ),

    // PIC24E, dsPIC33E, dsPIC33EV.
    kPic24E.Code(0xE0).DefaultRow(DefaultCfgFamE0).LoadCfg(ReadFlashCfgFamE0)
        .WriteFlashCfg(WriteFlashCfgFamE0).CfgTailBytes(32).Display(D::Pic24E)
        .MergeAfterDialog(WriteCfgRowFamE0).ReadBack(R::BytesPic24E),
    kPic24E.Code(0xE1).Defaults(DefaultCfgFamE1).LoadCfg(ReadFlashCfgFamE1)
        .WriteFlashCfg(WriteFlashCfgFamE1).CfgTailBytes(256).Display(D::DsPic33EV)
        .ReadBack(R::Fdmt),
    kPic24E.Code(0xE2).DefaultRow(DefaultCfgFamE2).LoadCfg(ReadFlashCfgFamE2)
        .WriteFlashCfg(WriteFlashCfgFamE2).CfgTailBytes(32).Display(D::Pic24E),
    kPic24E.Code(0xE4).Defaults(DefaultCfgFamE4).LoadCfg(LoadCfgFamE4).CfgTailBytes(0x100)
        .Display(D::DsPic33EPGS).ReadBack(R::Fdevopt).IdField(IdField::ExtendedWords)
        .Options4Variant(5).CfgNotInFlash(),
    kPic24E.Code(0xE8).Defaults(DefaultCfgFamE8).LoadCfg(ReadFlashCfgFamE8).Display(D::Pic24EP81x)
        .AuxAsBoot().Options4Variant(0x10).CfgNotInFlash(),

    // PIC32.
    kPic32.Code(0xF0).Defaults(SetPic32MKDefaultCfg).SetUpCfgArea(ClearCfgArea).Exec(Pic32Exec::Mk),
    kPic32.Code(0xF1).Defaults(SetPic32MMDefaultCfg).SetUpCfgArea(ClearCfgArea).Exec(Pic32Exec::Mm),
    kPic32.Code(0xF2).Defaults(SetPic32MXDefaultCfg).SetUpCfgArea(InitCfgAreaPic32MX)
        .Exec(Pic32Exec::MxByRow),
    kPic32.Code(0xF4).Defaults(SetPic32MZDefaultCfg).SetUpCfgArea(ClearCfgArea).KeepsBootCfgPage(),
};
// clang-format on

// The codes no catalogue part has: what their range does.
struct Range {
    uint8_t first, last;
    FamilyRecord record;
};
constexpr Range kRanges[] = {
    {0x00, 0x7F, kPic1x},
    // PIC18 codes 0x8E and 0x8F keep the 14-bit user-ID masks.
    {0x80, 0x8F, kPic18.IdMask(0x7F, 0x3F80)},
    {0x90, 0x9F, kPic18Area},
    {0xA0, 0xAF, kPic24},
    {0xB0, 0xDF, kPic24.UidPanel()},
    {0xE0, 0xEF, kPic24E},
    {0xF0, 0xFF, kPic32},
};

// Families whose parts of some variant codes differ from the rest.
struct Variant {
    uint8_t family, firstType, lastType;
    FamilyRecord record;
};
constexpr const FamilyRecord& Base(uint8_t code) {
    for (const FamilyRecord& f : kFamilies)
        if (f.code == code) return f;
    return kFamilies[0];
}
constexpr Variant kVariants[] = {
    // PIC10F20x: 12-bit words, IDs and configuration after the program.
    {0x10, 0x00, 0x0F,
     Base(0x10)
         .ImageMap(ImageMap::BaselineAtEnd)
         .Core12()
         .IdMask(0x0F, 0x0F80)
         .ImageWords(ImageWords::Baseline)},
    // PIC16F87/88: four-bit user IDs.
    {0x40, 0x10, 0x1F, Base(0x40).IdMask(0x0F, 0x3F80)},
    // MCP19132/19133: IDs, five configuration words and the EEPROM where the newer PIC16 parts
    // keep theirs (0x8000, 0x8007, 0xF000).
    {0x7D, 0x20, 0xFF, Base(0x7D).ImageMap(ImageMap::Pic1xExtended)},
    // The parts from variant code 32 show CW1 too.
    {0xA1, 0x20, 0xFF, Base(0xA1).Display(D::Pic24FJGx2Four).AfterDialog(D::Pic24)},
    {0xA5, 0x20, 0xFF, Base(0xA5).Display(D::Pic24FJGx2Four)},
    // The GS parts of variant code 0 (GS20x): their words lie in the same last 0x100 bytes.
    {0xE4, 0x00, 0x00, Base(0xE4).Options4Variant(7)},
};

constexpr auto kByCode = [] {
    std::array<const FamilyRecord*, 256> a{};
    for (const Range& r : kRanges)
        for (int c = r.first; c <= r.last; ++c)
            a[static_cast<size_t>(c)] = &r.record;
    for (const FamilyRecord& f : kFamilies)
        a[f.code] = &f;
    return a;
}();

constexpr bool EveryCodeOnce() {
    for (size_t i = 0; i < std::size(kFamilies); ++i)
        for (size_t j = i + 1; j < std::size(kFamilies); ++j)
            if (kFamilies[i].code == kFamilies[j].code) return false;
    for (const FamilyRecord* f : kByCode)
        if (!f) return false;
    for (const Variant& v : kVariants)
        if (Base(v.family).code != v.family) return false;
    return true;
}
static_assert(EveryCodeOnce(), "a family code without a record, or with two");

}  // namespace

const FamilyRecord& FamilyOf(uint8_t family, uint8_t type) {
    for (const Variant& v : kVariants)
        if (v.family == family && type >= v.firstType && type <= v.lastType) return v.record;
    return *kByCode[family];
}

bool IsOwnRecord(const FamilyRecord& f) {
    for (const FamilyRecord& own : kFamilies)
        if (&own == &f) return true;
    for (const Variant& v : kVariants)
        if (&v.record == &f) return true;
    return false;
}

std::span<const FamilyRecord> FamilyRecords() {
    return kFamilies;
}

bool HasFamilyDefaults(const FamilyRecord& f) {
    return f.defaults != nullptr || f.defaultRow != nullptr;
}

void ApplyFamilyDefaults(State& s) {
    const FamilyRecord& f = FamilyOf(s);
    if (f.defaultRow)
        famrow::ApplyFamilyRow(s, *f.defaultRow);
    else if (f.defaults)
        f.defaults(s);
}

}  // namespace kalmen
