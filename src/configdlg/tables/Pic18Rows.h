// Rows that the seven-word PIC18 dialogs share: their working words by load and store style, and
// the protection controls of CONFIG5 to CONFIG7 (CPn, WRTn, EBTRn per block and the boot block,
// data EEPROM and configuration bits), laid out the same way in every one of them.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "configdlg/CfgDialogTable.h"
#include "configdlg/tables/Pic18Items.h"

namespace kalmen::cfgdlg::pic18 {

// Wn holds CONFIGnL in its low byte and CONFIGnH in its high byte.
enum : uint8_t { W1, W2, W3, W4, W5, W6, W7 };

// Loaded and stored as they are.
inline constexpr Word kSevenWords[] = {
    WordAt(CfgWord(0), "CONFIG1"), WordAt(CfgWord(1), "CONFIG2"), WordAt(CfgWord(2), "CONFIG3"),
    WordAt(CfgWord(3), "CONFIG4"), WordAt(CfgWord(4), "CONFIG5"), WordAt(CfgWord(5), "CONFIG6"),
    WordAt(CfgWord(6), "CONFIG7"),
};
// Loaded with the bits the part does not implement cleared; stored as they are.
inline constexpr Word kSevenMaskedWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(MaskOf()), WordAt(CfgWord(1), "CONFIG2").Load(MaskOf()),
    WordAt(CfgWord(2), "CONFIG3").Load(MaskOf()), WordAt(CfgWord(3), "CONFIG4").Load(MaskOf()),
    WordAt(CfgWord(4), "CONFIG5").Load(MaskOf()), WordAt(CfgWord(5), "CONFIG6").Load(MaskOf()),
    WordAt(CfgWord(6), "CONFIG7").Load(MaskOf()),
};
// Rebuilt on OK from the selections: every bit no field covers is written 0.
inline constexpr Word kSevenRebuiltWords[] = {
    WordAt(CfgWord(0), "CONFIG1").Store(Covered()), WordAt(CfgWord(1), "CONFIG2").Store(Covered()),
    WordAt(CfgWord(2), "CONFIG3").Store(Covered()), WordAt(CfgWord(3), "CONFIG4").Store(Covered()),
    WordAt(CfgWord(4), "CONFIG5").Store(Covered()), WordAt(CfgWord(5), "CONFIG6").Store(Covered()),
    WordAt(CfgWord(6), "CONFIG7").Store(Covered()),
};

// The names of one dialog's protection controls; the block arrays hold at least `blocks` names.
struct ProtectionNames {
    std::span<const std::string_view> cp, wrt, ebtr;
    std::string_view cpb, cpd, wrtc, wrtb, wrtd, ebtrb;
};

// Where the rows go and how they behave: group boxes of CONFIG5L/H, CONFIG6L/H and CONFIG7 (the
// same index twice for a box that holds both bytes); blocks 2 and 3 may be shown or enabled by
// the part; some forms name each label after its field; one dialog keeps WRT5 at CONFIG6L<6>.
struct ProtectionLayout {
    uint8_t g5L, g5H, g6L, g6H, g7;
    ChipPred upperVisible = nullptr;
    ChipPred upperEnabled = nullptr;
    bool namedLabels = false;
    uint8_t wrt5Shift = 5;
};

inline constexpr std::span<const Item> kCpItems[] = {kCp0, kCp1, kCp2, kCp3,
                                                     kCp4, kCp5, kCp6, kCp7};
inline constexpr std::span<const Item> kWrtItems[] = {kWrt0, kWrt1, kWrt2, kWrt3,
                                                      kWrt4, kWrt5, kWrt6, kWrt7};
inline constexpr std::span<const Item> kEbtrItems[] = {kEbtr0, kEbtr1, kEbtr2, kEbtr3,
                                                       kEbtr4, kEbtr5, kEbtr6, kEbtr7};
inline constexpr std::string_view kCpLabels[] = {
    "CP0:", "CP1:", "CP2:", "CP3:", "CP4:", "CP5:", "CP6:", "CP7:"};
inline constexpr std::string_view kWrtLabels[] = {
    "WRT0:", "WRT1:", "WRT2:", "WRT3:", "WRT4:", "WRT5:", "WRT6:", "WRT7:"};
inline constexpr std::string_view kEbtrLabels[] = {
    "EBTR0:", "EBTR1:", "EBTR2:", "EBTR3:", "EBTR4:", "EBTR5:", "EBTR6:", "EBTR7:"};
inline constexpr std::string_view kCpLabelNames[] = {
    "LabelCP0", "LabelCP1", "LabelCP2", "LabelCP3", "LabelCP4", "LabelCP5", "LabelCP6", "LabelCP7"};
inline constexpr std::string_view kWrtLabelNames[] = {"LabelWRT0", "LabelWRT1", "LabelWRT2",
                                                      "LabelWRT3", "LabelWRT4", "LabelWRT5",
                                                      "LabelWRT6", "LabelWRT7"};
inline constexpr std::string_view kEbtrLabelNames[] = {"LabelEBTR0", "LabelEBTR1", "LabelEBTR2",
                                                       "LabelEBTR3", "LabelEBTR4", "LabelEBTR5",
                                                       "LabelEBTR6", "LabelEBTR7"};

// CP0.., CPB, CPD, WRT0.., WRTC, WRTB, WRTD, EBTR0.., EBTRB.
template <size_t Blocks>
constexpr std::array<Field, 3 * Blocks + 6> ProtectionRows(const ProtectionNames& n,
                                                           const ProtectionLayout& l) {
    static_assert(Blocks >= 1 && Blocks <= 8);
    std::array<Field, 3 * Blocks + 6> rows{};
    size_t at = 0;
    auto block = [&](Field f, size_t k, std::string_view labelName) {
        if (l.namedLabels) f = f.Label(f.label, labelName);
        if (k == 2 || k == 3) f = f.Show(l.upperVisible).Enable(l.upperEnabled);
        rows[at++] = f;
    };
    for (size_t k = 0; k < Blocks; ++k)
        block(Combo(n.cp[k], W5, static_cast<uint8_t>(k), 1, kCpItems[k])
                  .In(l.g5L)
                  .Label(kCpLabels[k]),
              k, kCpLabelNames[k]);
    rows[at++] = Combo(n.cpb, W5, 14, 1, kCpb).In(l.g5H).Label("CPB:");
    rows[at++] = Combo(n.cpd, W5, 15, 1, kCpd).In(l.g5H).Label("CPD:");
    for (size_t k = 0; k < Blocks; ++k) {
        const auto shift = static_cast<uint8_t>(k == 5 ? l.wrt5Shift : k);
        block(Combo(n.wrt[k], W6, shift, 1, kWrtItems[k]).In(l.g6L).Label(kWrtLabels[k]), k,
              kWrtLabelNames[k]);
    }
    rows[at++] = Combo(n.wrtc, W6, 13, 1, kWrtc).In(l.g6H).Label("WRTC:");
    rows[at++] = Combo(n.wrtb, W6, 14, 1, kWrtb).In(l.g6H).Label("WRTB:");
    rows[at++] = Combo(n.wrtd, W6, 15, 1, kWrtd).In(l.g6H).Label("WRTD:");
    for (size_t k = 0; k < Blocks; ++k)
        block(Combo(n.ebtr[k], W7, static_cast<uint8_t>(k), 1, kEbtrItems[k])
                  .In(l.g7)
                  .Label(kEbtrLabels[k]),
              k, kEbtrLabelNames[k]);
    rows[at++] = Combo(n.ebtrb, W7, 14, 1, kEbtrb).In(l.g7).Label("EBTRB:");
    return rows;
}

// A dialog's own rows followed by its protection rows, as one field table.
template <size_t A, size_t B>
constexpr std::array<Field, A + B> Rows(const Field (&own)[A], const std::array<Field, B>& more) {
    std::array<Field, A + B> all{};
    for (size_t i = 0; i < A; ++i)
        all[i] = own[i];
    for (size_t i = 0; i < B; ++i)
        all[A + i] = more[i];
    return all;
}

// The rows among `rows` named in `names`, shown only on the parts `p` holds for; a hidden row
// stays present, so it keeps the bits it loaded.
template <size_t N>
constexpr std::array<Field, N> ShownOn(std::array<Field, N> rows,
                                       std::initializer_list<std::string_view> names, ChipPred p) {
    for (Field& f : rows)
        for (std::string_view n : names)
            if (f.name == n) f = f.Show(p);
    return rows;
}

// The rows among `rows` named in `names`, present only on the parts `p` holds for: elsewhere
// they are neither shown nor stored.
template <size_t N>
constexpr std::array<Field, N> PresentOn(std::array<Field, N> rows,
                                         std::initializer_list<std::string_view> names,
                                         ChipPred p) {
    for (Field& f : rows)
        for (std::string_view n : names)
            if (f.name == n) f = f.When(p);
    return rows;
}

// The names of the rebuild-style dialogs (`ComBoxCP0` ...).
inline constexpr std::string_view kRebuildCp[] = {"ComBoxCP0", "ComBoxCP1", "ComBoxCP2",
                                                  "ComBoxCP3", "ComBoxCP4", "ComBoxCP5",
                                                  "ComBoxCP6", "ComBoxCP7"};
inline constexpr std::string_view kRebuildWrt[] = {"ComBoxWRT0", "ComBoxWRT1", "ComBoxWRT2",
                                                   "ComBoxWRT3", "ComBoxWRT4", "ComBoxWRT5",
                                                   "ComBoxWRT6", "ComBoxWRT7"};
inline constexpr std::string_view kRebuildEbtr[] = {"ComBoxEBTR0", "ComBoxEBTR1", "ComBoxEBTR2",
                                                    "ComBoxEBTR3", "ComBoxEBTR4", "ComBoxEBTR5",
                                                    "ComBoxEBTR6", "ComBoxEBTR7"};
inline constexpr ProtectionNames kRebuildNames{kRebuildCp,   kRebuildWrt,  kRebuildEbtr,
                                               "ComBoxCPB",  "ComBoxCPD",  "ComBoxWRTC",
                                               "ComBoxWRTB", "ComBoxWRTD", "ComBoxEBTRB"};

// The group boxes of the protection words in the rebuild-style dialogs, and their value-free
// captions.
inline constexpr Group kGroup5LH{"GroupBoxCFG5LH", "CONFIG5L/H"};
inline constexpr Group kGroup6LH{"GroupBoxCFG6LH", "CONFIG6L/H"};
inline constexpr Group kGroup7LH{"GroupBox18FxK80CFG7", "CONFIG7L/H"};

}  // namespace kalmen::cfgdlg::pic18
