// Default configuration of the PIC24/dsPIC families and the configuration words kept at the end
// of program flash. The main image holds four bytes per 24-bit instruction word (low, middle,
// upper, phantom 0); a configuration word takes the low and middle bytes of one such word.
#include "core/P2xxIniCfgRT.h"

#include <array>
#include <string>
#include <string_view>

#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/P16xIniCfgRow.h"

namespace kalmen {

namespace {

using namespace famrow;

// Count, class (`ChipOptions3`) and calibration mode, with the rest of a row; every row starts
// with the family class of the PIC24F/H and dsPIC30F/33F parts (Row) or of the PIC24E ones (RowE).
constexpr DefaultRow RowOfClass(uint8_t familyClass, int32_t count, uint8_t cls, int32_t cal,
                                Entries masks, Entries words, OptionList more) {
    return DefaultRow{}.Count(count).Masks(masks).Words(words).Cal(cal).Options(
        OptionList{Set(Opt::FamilyClass, familyClass), Set(Opt::ChipOptions3, cls)} + more);
}
constexpr DefaultRow Row(int32_t count, uint8_t cls, int32_t cal, Entries masks, Entries words,
                         OptionList more = {}) {
    return RowOfClass(FamilyClassOf(0xA0), count, cls, cal, masks, words, more);
}
constexpr DefaultRow RowE(int32_t count, uint8_t cls, int32_t cal, Entries masks, Entries words,
                          OptionList more = {}) {
    return RowOfClass(FamilyClassOf(0xE0), count, cls, cal, masks, words, more);
}

// The words live in the last flash page, or in registers of their own.
constexpr OptionList kInFlash{Or(Opt::ChipOptions, chipopt::CfgInFlash)};
constexpr OptionList kNotInFlash{Clear(Opt::ChipOptions, chipopt::CfgInFlash)};
constexpr Entries kAllFFFF = E(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);

// The families whose defaults are one row.
constexpr Entries kA0 = E(0xFFBF, 0x7FFF, 0, 0, 0, 0, 0, 0);
constexpr FamilyRow kRowA0{Row(2, 1, 2, E(0xFFFF, 0x7FFF, 0, 0, 0, 0, 0, 0), kA0, kInFlash)};

constexpr Entries kA3 = E(0xFFFF, 0xFFFF, 0x7FFF, 0, 0, 0, 0, 0);
constexpr FamilyRow kRowA3{Row(3, 9, 2, kA3, kA3, kInFlash)};

constexpr Entries kA4 = E(0xFFFF, 0xFFFF, 0xFFFF, 0x7FFF, 0, 0, 0, 0);
constexpr FamilyRow kRowA4{
    Row(4, 9, 2, kA4, kA4, kInFlash + OptionList{Set(Opt::ChipOptions4, 0)})};
constexpr FamilyRow kRowA5{Row(4, 9, 2, kA4, kA4, kInFlash)};

constexpr Entries kA7 = E(0xFFFF, 0xFFFF, 0x7FFF, 0xFCFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);
constexpr FamilyRow kRowA7{Row(9, 0x19, 2, kA7, kA7, kInFlash),
                           {kKeep, 0xFFFF, kKeep, kKeep},
                           {0xFFFF, kKeep, kKeep, kKeep}};

constexpr FamilyRow kRowAC{
    Row(14, 0x19, 2, E(0xFFFF, 0xFFFF, 0x7FFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF),
        E(0x8FEF, 0x1FFF, 0, 0x00FF, 0x00FF, 0x65FF, 0x000F, 0x0023), kInFlash),
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
    {0xFFFF, 0x0FFF, kKeep, kKeep},
    {0x0001, 0x041E, kKeep, kKeep}};

constexpr Entries kE0 = E(0xFFEF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF);
constexpr FamilyRow kRowE0{RowE(6, 0, 2, kE0, kE0, kInFlash)};

constexpr FamilyRow kRowE2{RowE(
    6, 0, 2, kE0, E(0xFFAB, 0xFFF8, 0xFFFF, 0xFFE7, 0xFFC7, 0xFF03, 0xFF00, 0xFF00), kInFlash)};

// The families whose defaults need a routine.
constexpr Entries kA1 = E(0xFFFF, 0x00FF, 0x37FF, 0x00FF, 0, 0, 0, 0);
constexpr FamilyRow kRowA1{Row(4, 1, 2, kA1, kA1, kInFlash)};
constexpr FamilyRow kRowA6{
    Row(9, 0x19, 2, E(kKeep, 0, 0x7010, 0xE000, 0xFFFF, 0xFF00, 0xFF00, 0x9400), kAllFFFF,
        kInFlash),
    {kKeep, 0xFFF0, kKeep, kKeep},
    {0xFFFF, kKeep, kKeep, kKeep}};
constexpr FamilyRow kRowA8{
    Row(9, 2, 3, E(0xFF0F, 0xFF03, 0xFFE7, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFC3, 0xFFDF),
        E(0xFF0F, 0xFF03, 0xFFE7, 0xFFFF, 0xFFDF, 0xFFFB, 0xFFC3, 0xFFDF),
        kNotInFlash + OptionList{Set(Opt::ChipParamB, 0), Set(Opt::ChipParamA, 0xFE)})};
// Family 0xB0: entry 0 of masks and words by `Cfg30Features` bit 4.
constexpr Entries kB0 = E(kKeep, 0x803F, 0x87B3, 0x310F, 0x330F, 0x0007, 0xC003, 0);
constexpr FamilyRow kRowB0{Row(7, 4, 0, kB0, kB0, kNotInFlash)};
// The switch-mode power parts keep PIC24H registers at these addresses: FBS, FGS, FOSCSEL, FOSC,
// FWDT and FPOR (0xF80002 is none of theirs, FICD at 0xF8000E no word of the seven).
constexpr Entries kB0Smps = E(0x000F, 0, 0x0007, 0x0003, 0x00E7, 0x00DF, 0x0007, 0);
constexpr FamilyRow kRowB0Smps{Row(7, 4, 0, kB0Smps, kB0Smps, kNotInFlash)};
// Families 0xC0 and 0xD0 start from these, then change entries by part name.
constexpr Entries kC0D0 = E(0x00CF, 0x00CF, 0x0007, 0x0087, 0x00C7, 0x00DF, 0x00E7, 0x00E3);
constexpr FamilyRow kRowC0D0{Row(8, 0, 0, kC0D0, kC0D0)};
// The GS parts below code 0x20 (family 0xE4), the GS20x: FDEVOPT holds PWMLOCK and ALTI2C1;
// their words are then ORed with their masks.
constexpr Entries kE4LowMasks = E(0x7010, 0xE000, 0x7FFF, 0xFF78, 0xFE18, 0xFC00, 0xFFFF, 0xFFDC);
// Family 0xE1, whose words are then ORed with their masks; FPOR bit 0 is BOREN, erased 1.
constexpr Entries kE1Masks = E(0x7010, 0xE000, 0x7FFF, 0xFF78, 0xFE18, 0xFC00, 0xFFFE, 0xFFDC);
constexpr FamilyRow kRowE1{
    RowE(32, 0, 0, kE1Masks, E(0x8FEF, 0x1FFF, 0, 0x0087, 0x01E7, 0x03FF, 0x0001, 0x0023),
         kInFlash + OptionList{Set(Opt::ChipOptions4, 0)}),
    {0, 0, 0, 0},
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
    {0xFFFE, 0xFFF6, 0xFF88, 0xFFFF},
    {0x0001, 0x0009, 0x0077, 0}};
// Family 0xE4 by variant code (the count comes from the part name); words then ORed with masks.
constexpr Entries kE4UpperMasks = E(0x7010, 0xE000, 0x7FFF, 0xFF78, 0xFE18, 0xFC00, 0xFFFF, 0x7FDC);
constexpr FamilyRow kRowE4Low{
    RowE(kKeep, 0, 0, kE4LowMasks, E(0x8FEF, 0x1FFF, 0, 0x0087, 0x01E7, 0x03FF, 0, 0x0023)),
    {0xFF88, 0xFFF6, 0, 0xFFFF},
    {0x0009, 0x0077, 0, 0}};
constexpr FamilyRow kRowE4Mid{
    RowE(kKeep, 0, 0, kE4UpperMasks, E(0x8FEF, 0, 0, 0x0087, 0x01E7, 0x03FF, 0, 0x8003)),
    {0xFF88, 0xFFA6, 0xFFFC, 0},
    {0x0001, 0x0077, 0, 0x0003}};
constexpr FamilyRow kRowE4High{
    RowE(kKeep, 0, 0, kE4UpperMasks, E(0x8FEF, 0x1FFF, 0, 0x0087, 0x01E7, 0x03FF, 0, 0x8023)),
    {0x8888, 0xFFA6, 0xFFFC, 0},
    {0x0059, 0x7777, 0xFFFF, 0x0003}};
constexpr FamilyRow kRowE8{
    RowE(8, 0, 0, E(0xFFCC, 0xFF78, 0xFF18, 0xFF00, 0xFFC0, 0xFFD8, 0xFFCC, 0xFF00),
         E(0xFFCF, 0xFFF8, 0xFF5D, 0xFF7F, 0xFFEF, 0xFFDA, 0xFFCF, 0x00FF), kNotInFlash)};

// PIC24H and dsPIC33F: groups of name fragments (six characters, or longer where six would take
// in parts of another layout) and the entries (of masks and words alike) they change; the last
// group of a family matches any other fragment.
struct FragmentGroup {
    std::array<std::string_view, 8> fragments;
    Entries changes;
};
constexpr std::array<FragmentGroup, 3> kC0Groups{{
    {{"12GP20", "32GP20", "16GP30", "32GP30"}, E(0x000F, 0, kKeep, kKeep, 0x00E7, kKeep, 0x00F7)},
    // The parts with peripheral pin select: IOL1WAY in FOSC, ALTI2C in FPOR.
    {{"64GP202", "64GP204", "64GP502", "64GP504", "128GP2", "128GP502", "128GP504"},
     E(kKeep, kKeep, kKeep, kKeep, 0x00E7, kKeep, 0x00F7)},
    {{}, E(kKeep, kKeep, kKeep, 0x00A7)},
}};
constexpr std::array<FragmentGroup, 4> kD0Groups{{
    {{"06GS10", "06GS20", "16GS40", "16GS50"}, E(0x000F, 0, kKeep, kKeep, 0x00E7, kKeep, 0x000F)},
    {{"12GP20", "12MC20", "32GP20", "32MC20", "16GP30", "16MC30", "32MC30", "32GP30"},
     E(0x000F, 0, kKeep, kKeep, 0x00E7, kKeep, 0x00F7)},
    {{"64GP20", "64GP80", "64MC20", "64MC80", "128GP2", "128GP8", "128MC2", "128MC8"},
     E(kKeep, kKeep, kKeep, kKeep, 0x00E7, kKeep, 0x00F7)},
    {{}, E(kKeep, kKeep, kKeep, 0x00A7)},
}};

template <size_t N>
void ApplyFragmentGroups(State& s, const std::array<FragmentGroup, N>& groups, size_t first) {
    // `first` is the 1-based character where the fragment starts.
    const std::string_view name = s.ChipName;
    const std::string_view rest =
        name.size() >= first ? name.substr(first - 1) : std::string_view();
    for (size_t g = 0; g < N; ++g) {
        const FragmentGroup& group = groups[g];
        bool match = g + 1 == N;
        for (std::string_view f : group.fragments)
            if (!f.empty() && rest.size() >= 6 && rest.starts_with(f)) match = true;
        if (match) {
            ApplyEntries(s.CfgMask, group.changes);
            ApplyEntries(s.CfgWords, group.changes);
            return;
        }
    }
}

// The families whose configuration registers sit at 0xF80000 map them and the EEPROM this way.
void SetHighConfigMap(State& s) {
    s.ImageBase = 0;
    s.CfgBaseAddr = 0xF80000;
    s.EepBaseAddr = 0x7FFE00;
}

// --- Main-image access. Every address derived from the flash size may lie before the image or
// beyond it; such bytes read as erased and are not written.

// Just past the last flash word, with the half-K of the PIC24/dsPIC parts that have one.
int64_t FlashEnd(const State& s) {
    const int64_t halfK = IsPic24(s.ChipFamily) && s.FlashSize256 ? 0x400 : 0;
    return int64_t{s.FlashSizeK} * 2048 + halfK;
}
int64_t LastPcAddr(const State& s) {
    return int64_t{s.Pic24CfgPageAddr};
}

uint8_t Byte(const State& s, int64_t a) {
    return a < 0 ? kErased : s.MainImage.get(static_cast<uint64_t>(a));
}
uint16_t Word(const State& s, int64_t a) {
    return static_cast<uint16_t>(Byte(s, a) | (Byte(s, a + 1) << 8));
}
void SetByte(State& s, int64_t a, uint8_t v) {
    if (a >= 0) s.MainImage.set(static_cast<uint64_t>(a), v);
}
void ClearBits(State& s, int64_t a, uint8_t bits) {
    SetByte(s, a, static_cast<uint8_t>(Byte(s, a) & ~bits));
}
// A configuration word into its instruction word: low, middle, then the upper byte 0xFF.
void SetCfgWord(State& s, int64_t a, uint16_t w) {
    SetByte(s, a, static_cast<uint8_t>(w));
    SetByte(s, a + 1, static_cast<uint8_t>(w >> 8));
    SetByte(s, a + 2, 0xFF);
}
// Only the low and middle bytes; the upper and phantom bytes stay as they are.
void SetLowWord(State& s, int64_t a, uint16_t w) {
    SetByte(s, a, static_cast<uint8_t>(w));
    SetByte(s, a + 1, static_cast<uint8_t>(w >> 8));
}
// `count` instruction words from `a` as FF FF FF 00.
void EraseInstructionWords(State& s, int64_t a, int count) {
    for (int i = 0; i < count; ++i) {
        SetByte(s, a + 4 * i, 0xFF);
        SetByte(s, a + 4 * i + 1, 0xFF);
        SetByte(s, a + 4 * i + 2, 0xFF);
        SetByte(s, a + 4 * i + 3, 0);
    }
}

// Words 0 .. count-1 in the low and middle bytes of the last `count` slots of `stride` bytes
// before the end of flash, where the family's reader takes them from.
void WriteWordsBeforeEnd(State& s, int count, int stride) {
    const int64_t first = FlashEnd(s) - int64_t{count} * stride;
    for (int i = 0; i < count; ++i)
        SetLowWord(s, first + int64_t{i} * stride, s.CfgWords[static_cast<size_t>(i)]);
}

// --- The configuration page of families 0xA6, 0xA7, 0xAC and 0xE1: word slot 0 at the page
// base, slot 1 at +32, every further slot 8 bytes on; slots 0-7 are the eight words, 8-11 the
// extension words, 12-15 the second extension bank.

constexpr int64_t PageSlotOffset(int slot) {
    return slot == 0 ? 0 : 32 + 8 * (slot - 1);
}

uint16_t& SlotWord(State& s, int slot) {
    if (slot < 8) return s.CfgWords[slot];
    if (slot < 12) return s.CfgWordsExt[slot - 8];
    return s.CfgWordsExt2[slot - 12];
}
uint16_t SlotMask(const State& s, int slot) {
    if (slot < 8) return s.CfgMask[slot];
    if (slot < 12) return s.CfgMaskExt[CfgMaskExtIndex(static_cast<uint8_t>(slot - 8))];
    return s.CfgMaskExt2[slot - 12];
}

void ReadPageSlots(State& s, int64_t base, int slots, bool masked) {
    for (int k = 0; k < slots; ++k) {
        const uint16_t w = Word(s, base + PageSlotOffset(k));
        SlotWord(s, k) = masked ? static_cast<uint16_t>(w & SlotMask(s, k)) : w;
    }
}

void WritePageSlots(State& s, int64_t base, int slots) {
    for (int k = 0; k < slots; ++k)
        SetCfgWord(s, base + PageSlotOffset(k), SlotWord(s, k));
}

// First word of the last flash page of families 0xA6, 0xA7 and 0xAC.
int64_t LastPageBase(const State& s) {
    return 2 * (LastPcAddr(s) & 0xFFF00);
}

// Bits of words 2 and 3 that the reader clears in the image after taking them.
void ClearPageBitsAfterRead(State& s, int64_t base) {
    ClearBits(s, base + PageSlotOffset(2) + 1, 0x80);
    ClearBits(s, base + PageSlotOffset(3) + 1, 0x03);
}

// The words as the image keeps them once the two bit clears are made, so that the words shown
// are the words the chip gets.
void ReadFlashCfgPageA6A7(State& s, bool masked) {
    const int64_t b = LastPageBase(s);
    ClearPageBitsAfterRead(s, b);
    ReadPageSlots(s, b, 9, masked);
}

// FICD, the first word of the row, holds only ICS<1:0> and JTAGEN on the PIC24EP and dsPIC33EP
// GP, MC and GM parts: bit 4 is no setting of theirs, so it stays as the file has it where the
// mask would clear it.
constexpr std::array<uint8_t, 6> kRowFileBits{0x10, 0, 0, 0, 0, 0};

// Configuration row of families 0xE0 and 0xE2: the low byte of each word is kept (masked, with
// fixed bits) and written back, the rest of every instruction word erased.
void ReadCfgRow(State& s, int64_t r, const std::array<uint16_t, 6>& fixed, uint16_t word67) {
    for (int i = 0; i < 6; ++i) {
        const auto kept = static_cast<uint8_t>(s.CfgMask[i] | kRowFileBits[i]);
        const auto w = static_cast<uint16_t>((Byte(s, r + 4 * i) & kept) | fixed[i]);
        s.CfgWords[i] = w;
        SetByte(s, r + 4 * i, static_cast<uint8_t>(w));
    }
    s.CfgWords[6] = word67;
    s.CfgWords[7] = word67;
    for (int i = 0; i < 8; ++i) {
        SetByte(s, r + 4 * i + 1, 0xFF);
        SetByte(s, r + 4 * i + 2, 0xFF);
        SetByte(s, r + 4 * i + 3, 0);
    }
}

int64_t CfgRowE0(const State& s) {
    return 2 * (LastPcAddr(s) & 0xFFFFFFF0);
}

constexpr std::array<uint16_t, 6> kE0RowFixed{0xFFCC, 0xFF0F, 0xFF00, 0xFF18, 0xFF38, 0xFFFC};
constexpr std::array<uint16_t, 6> kE2RowFixed{0xFF88, 0xFF00, 0xFF00, 0xFF00, 0xFF00, 0xFF00};

// Family 0xE1 keeps its 15 words in the last 256 bytes of flash.
constexpr int kE1Slots = 15;

// Family 0xA1 keeps CW1 in the last instruction word of flash and CW2 in the one before; the
// eight words hold their low 16 bits in entries 0 and 2.
constexpr int64_t kA1Cw1FromEnd = 4;
constexpr int64_t kA1Cw2FromEnd = 8;

}  // namespace

// --- Defaults of the families that are one row ---

constexpr FamilyRow DefaultCfgFamA0 = kRowA0;
constexpr FamilyRow DefaultCfgFamA3 = kRowA3;
constexpr FamilyRow DefaultCfgFamA4 = kRowA4;
constexpr FamilyRow DefaultCfgFamA5 = kRowA5;
constexpr FamilyRow DefaultCfgFamA7 = kRowA7;
constexpr FamilyRow DefaultCfgFamAC = kRowAC;
constexpr FamilyRow DefaultCfgFamE0 = kRowE0;
constexpr FamilyRow DefaultCfgFamE2 = kRowE2;

// --- Defaults of the families that need a routine ---

void DefaultCfgFamA1(State& s) {
    ApplyFamilyRow(s, kRowA1);
    SetHighConfigMap(s);
}

void DefaultCfgFamA6(State& s) {
    ApplyFamilyRow(s, kRowA6);
    s.DualBootChip = 1;
    for (uint64_t i = 0; i < 3; ++i)
        s.BootImage.set(i, 0xFF);
}

void DefaultCfgFamA8(State& s) {
    ApplyFamilyRow(s, kRowA8);
    SetHighConfigMap(s);
    if (s.ChipType < 2) s.FlashSize256 = 5;
    // The KA10x parts (codes 0 to 3) choose their RTCC clock with FDS bit 5, erased 1.
    if (s.ChipType < 4) {
        s.CfgMask[7] |= 0x0020;
        s.CfgWords[7] |= 0x0020;
    }
}

void DefaultCfgFamB0(State& s) {
    const std::string_view name = s.ChipName;
    if (name == "dsPIC30F1010" || name == "dsPIC30F2020" || name == "dsPIC30F2023") {
        ApplyFamilyRow(s, kRowB0Smps);
    } else {
        ApplyFamilyRow(s, kRowB0);
        const uint16_t m0 = (s.Cfg30Features & 0x10) ? 0xC30F : 0xC70F;
        // Three oscillator group bits go with five primary mode bits: bit 4 picks the HS/2 and
        // HS/3 PLL inputs.
        s.CfgMask[0] = (s.Cfg30Features & 0x10) ? m0 : uint16_t{0xC71F};
        s.CfgWords[0] = m0;
    }
    SetHighConfigMap(s);
    s.EepBaseAddr = 0x800000 - uint32_t{s.EepDataSize};
    s.ChipParamB = static_cast<uint8_t>(s.EepBaseAddr);
    s.ChipParamA = static_cast<uint8_t>(s.EepBaseAddr >> 8);
}

void DefaultCfgFamC0(State& s) {
    ApplyFamilyRow(s, kRowC0D0);
    ApplyFragmentGroups(s, kC0Groups, 8);
}

void DefaultCfgFamD0(State& s) {
    ApplyFamilyRow(s, kRowC0D0);
    ApplyFragmentGroups(s, kD0Groups, 10);
}

void DefaultCfgFamE1(State& s) {
    ApplyFamilyRow(s, kRowE1);
    s.EepBaseAddr = 0;
    OrCfgMasksExt(s);
}

void DefaultCfgFamE4(State& s) {
    const uint8_t t = s.ChipType;
    ApplyFamilyRow(s, t < 0x20 ? kRowE4Low : t < 0x80 ? kRowE4Mid : kRowE4High);
    s.EepBaseAddr = 0;
    s.CfgWordCount = (s.ChipName.size() >= 14 && s.ChipName[13] == '2') ? 9 : 10;
    for (int i = 0; i < 8; ++i)
        s.CfgWords[i] |= s.CfgMask[i];
    for (uint8_t i = 0; i < 4; ++i)
        s.CfgWordsExt[i] |= s.CfgMaskExt[CfgMaskExtIndex(i)];
}

void DefaultCfgFamE8(State& s) {
    ApplyFamilyRow(s, kRowE8);
    s.EepBaseAddr = 0xE8000;
}

void OrCfgMasksExt(State& s) {
    for (int i = 0; i < 8; ++i)
        s.CfgWords[i] |= s.CfgMask[i];
    for (uint8_t i = 0; i < 4; ++i) {
        s.CfgWordsExt[i] |= s.CfgMaskExt[CfgMaskExtIndex(i)];
        s.CfgWordsExt2[i] |= s.CfgMaskExt2[i];
    }
}

// --- Readers ---

void ReadFlashCfgFamA0(State& s) {
    const int64_t f = FlashEnd(s);
    s.CfgWords[0] = Word(s, f - 8) & s.CfgMask[0];
    s.CfgWords[1] = Word(s, f - 4) & s.CfgMask[1];
}

void ReadFlashCfgFamA1(State& s) {
    const int64_t f = FlashEnd(s);
    s.CfgWords[0] = Word(s, f - kA1Cw1FromEnd);
    s.CfgWords[2] = Word(s, f - kA1Cw2FromEnd);
    // Their upper bytes are kept as erased, as the words' upper entries are.
    SetByte(s, f - kA1Cw1FromEnd + 2, 0xFF);
    SetByte(s, f - kA1Cw2FromEnd + 2, 0xFF);
    s.CfgWords[1] = 0x00FF;
    s.CfgWords[3] = 0x00FF;
}

void ReadFlashCfgFamA3(State& s) {
    const int64_t f = FlashEnd(s);
    // CW3 bits 12..9 are unused; bit 8 is the top bit of the protected-page boundary.
    s.CfgWords[0] = (Word(s, f - 12) & s.CfgMask[0]) | 0x1E00;
    s.CfgWords[1] = (Word(s, f - 8) & s.CfgMask[1]) | (s.ChipType >= 0x20 ? 0x0004 : 0x7808);
    s.CfgWords[2] = (Word(s, f - 4) & s.CfgMask[2]) | 0x0420;
}

void ReadFlashCfgFamA4(State& s) {
    const int64_t b = FlashEnd(s) - 16;
    s.CfgWords[3] = Word(s, b + 12) & s.CfgMask[3];
    ClearBits(s, b + 13, 0x80);
    // The words as the chip gets them: the image keeps the file's bits, so none is set here
    // that the file leaves clear (bit 14 of CW2 is 0 in the compiler's GB2 files).
    s.CfgWords[2] = Word(s, b + 8) & s.CfgMask[2];
    s.CfgWords[1] = Word(s, b + 4) & s.CfgMask[1];
    s.CfgWords[0] = Word(s, b) & s.CfgMask[0];
}

void ReadFlashCfgFamA5(State& s) {
    const int64_t b = FlashEnd(s) - 16;
    for (int i = 0; i < 4; ++i)
        s.CfgWords[i] = Word(s, b + 4 * i);
}

void ReadFlashCfgFamA6(State& s) {
    ReadFlashCfgPageA6A7(s, false);
}

void ReadFlashCfgFamA7(State& s) {
    ReadFlashCfgPageA6A7(s, true);
}

void ReadFlashCfgFamA8(State& s) {
    if (!s.DataLoaded) return;
    s.CfgWords[0] = Word(s, 0xF0000) & s.CfgMask[0];
    for (int i = 1; i < 8; ++i)
        s.CfgWords[i] = Word(s, 0xF0004 + 4 * i) & s.CfgMask[i];
}

void ReadFlashCfgFamAC(State& s) {
    const int64_t b = LastPageBase(s);
    ReadPageSlots(s, b, 14, true);
    ClearPageBitsAfterRead(s, b);
    s.CfgWords[0] |= 0x7010;
    s.CfgWords[1] |= 0xE000;
    s.CfgWords[2] &= 0x7FFF;
    s.CfgWords[3] |= 0xFF00;
    s.CfgWords[4] |= 0xFF00;
    // FWDT bits 15, 12 and 10 are unused; 11 is WDTCMX and 14..13 WDTCLK, kept as read.
    s.CfgWords[5] |= 0x9400;
    s.CfgWords[6] |= 0xFFF0;
    s.CfgWords[7] |= 0xFFDC;
    s.CfgWordsExt2[0] |= 0xFFFE;
    // FDEVOPT1 bit 5 is ALTCMP2, kept as read.
    s.CfgWordsExt2[1] |= 0xFBC1;
}

void ReadFlashCfgFamE0(State& s) {
    ReadCfgRow(s, CfgRowE0(s), kE0RowFixed, 0xFFFF);
}

void ReadFlashCfgFamE1(State& s) {
    const int64_t f = FlashEnd(s);
    const int64_t b = f - 256;
    ReadPageSlots(s, b, kE1Slots, false);
    OrCfgMasksExt(s);
    for (int64_t a = b; a < f; ++a)
        SetByte(s, a, 0xFF);
    // The page is now erased in the image: the words must be written back before the image is
    // sent or saved, or the chip would get an erased configuration.
    s.CfgUpdated = 1;
}

void ReadFlashCfgFamE2(State& s) {
    ReadCfgRow(s, FlashEnd(s) - 32, kE2RowFixed, 0xFF00);
}

// The GS words sit where the compiler puts them: FSEC 0x80 program addresses below the end of
// flash, the next word 0x10 above it, then one every four program addresses. From code 0x11 the
// boot words' places are read too (the 64 KB GS50x and the GS7xx/8xx parts have the words):
// FBTSEQ four program addresses below the end, FBOOT at 0x801000, which an object file brings
// into the boot image at its start.
void ReadFlashCfgFamE4(State& s) {
    if (!s.DataLoaded) return;
    s.CfgUpdated = 1;
    const bool bootWords = s.ChipType > 0x10;
    const int64_t f = FlashEnd(s);
    const int64_t b = f - 0x100;
    s.CfgWords[0] = Word(s, b);
    int64_t a = b + 0x20;
    for (int i = 1; i < 8; ++i, a += 8)
        s.CfgWords[i] = Word(s, a);
    for (int i = 0; i < 2; ++i, a += 8)
        s.CfgWordsExt[i] = Word(s, a);
    if (bootWords) {
        s.CfgWordsExt[2] = Word(s, f - 8);
        if (s.FbootLoaded)
            s.CfgWordsExt[3] = static_cast<uint16_t>(s.BootImage.get(0) | s.BootImage.get(1) << 8);
    }
    for (int i = 0; i < 8; ++i)
        s.CfgWords[i] |= s.CfgMask[i];
    for (uint8_t i = 0; i < 4; ++i)
        s.CfgWordsExt[i] |= s.CfgMaskExt[CfgMaskExtIndex(i)];
    EraseInstructionWords(s, b, 0x40);
}

void ReadFlashCfgFamE8(State& s) {
    if (!s.DataLoaded) return;
    for (int i = 0; i < 8; ++i)
        s.CfgWords[i] = Word(s, 0xF0008 + 4 * i);
    s.UserId.fill(0xFF);
    for (int i = 0; i < 8; ++i)
        s.CfgWords[i] |= s.CfgMask[i];
    if (s.CfgWords[6] == 0xFFFF) s.CfgWords[6] = 0xFFCF;
}

// --- Writers ---

void WriteFlashCfgFamA4(State& s) {
    const int64_t b = FlashEnd(s) - 16;
    for (int i = 3; i >= 0; --i) {
        uint16_t w = s.CfgWords[i];
        if (i == 3) w &= 0x7FFF;
        SetCfgWord(s, b + 4 * i, w);
    }
}

void WriteFlashCfgFamAC(State& s) {
    const int64_t b = LastPageBase(s);
    WritePageSlots(s, b, 14);
    ClearBits(s, b + PageSlotOffset(2) + 1, 0x80);
}

void WriteFlashCfgFamE0(State& s) {
    const int64_t r = CfgRowE0(s);
    for (int i = 0; i < 8; ++i)
        SetLowWord(s, r + 4 * i, s.CfgWords[i]);
}

void WriteFlashCfgFamE1(State& s) {
    WritePageSlots(s, FlashEnd(s) - 256, kE1Slots);
}

void WriteFlashCfgFamE2(State& s) {
    const int64_t r = FlashEnd(s) - 32;
    for (int i = 0; i < 7; ++i)
        SetByte(s, r + 4 * i, static_cast<uint8_t>(s.CfgWords[i]));
    for (int i = 0; i < 8; ++i) {
        SetByte(s, r + 4 * i + 1, 0xFF);
        SetByte(s, r + 4 * i + 2, 0xFF);
        SetByte(s, r + 4 * i + 3, 0);
    }
}

void WriteFlashCfgFamA6(State& s) {
    const int64_t b = LastPageBase(s);
    WritePageSlots(s, b, 9);
    ClearPageBitsAfterRead(s, b);
}

void KeepFlashCfgAsShown(State& s) {
    if (s.ChipOptions & chipopt::CfgInFlash) WriteFlashCfg(s);
}

void SettleFlashCfg(State& s) {
    if (!(s.ChipOptions & chipopt::CfgInFlash)) return;
    WriteFlashCfg(s);
    FamilyOf(s).loadCfg(s);
    WriteFlashCfg(s);
}

void WriteFlashCfgFam87(State& s) {
    WriteWordsBeforeEnd(s, 4, 2);
}

void WriteFlashCfgFamA0(State& s) {
    WriteWordsBeforeEnd(s, 2, 4);
}

void WriteFlashCfgFamA1(State& s) {
    const int64_t f = FlashEnd(s);
    SetLowWord(s, f - kA1Cw1FromEnd, s.CfgWords[0]);
    SetLowWord(s, f - kA1Cw2FromEnd, s.CfgWords[2]);
}

void WriteFlashCfgFamA3(State& s) {
    WriteWordsBeforeEnd(s, 3, 4);
}

void WriteFlashCfgFamA5(State& s) {
    WriteWordsBeforeEnd(s, 4, 4);
}

void WriteFlashCfg(State& s) {
    if (const FamilyRoutine write = FamilyOf(s).writeFlashCfg) write(s);
}

std::optional<uint64_t> FlashCfgFirstByte(const State& s) {
    const uint16_t tail = FamilyOf(s).cfgTailBytes;
    const int64_t first = FlashEnd(s) - tail;
    if (tail == 0 || first < 0) return std::nullopt;
    return static_cast<uint64_t>(first);
}

void WriteCfgRowFamE0(State& s) {
    const int64_t r = CfgRowE0(s);
    for (int i = 0; i < 8; ++i) {
        SetByte(s, r + 4 * i, static_cast<uint8_t>(s.CfgWords[i]));
        SetByte(s, r + 4 * i + 1, 0xFF);
        SetByte(s, r + 4 * i + 2, 0xFF);
        SetByte(s, r + 4 * i + 3, 0);
    }
}

}  // namespace kalmen
