// Choosing a catalogue part: the rule by which an entry fills the selected-chip descriptor, the
// routines that whole series share, the name parsers, and what a catalogue visit clears and how
// a cancelled visit puts it back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DefDIVo4In1.h"

namespace kalmen {

// Name parsers. Their character positions count from 1 ("the 8th character"); a position beyond
// the end of the name reads as no character, so short names from project files are safe.
uint16_t Pic18FlashFromName(const std::string& name);
uint16_t Pic18EepFromName(const std::string& name);
uint16_t Pic24FlashFromName(const std::string& name);

// Routines shared by whole series. The Index routines take the entry's position in its series
// menu (separators counted; K42: see SelectPic18K42) and set ChipName from the item there.
void SelectPic18Fxxxx(State& s, const std::string& name);
void SelectPic18K40(State& s, const std::string& name, uint8_t variant);
void SelectPic18K83(State& s, const std::string& name, uint8_t variant);
// Index 0..15 are positions; 16 and above stand five positions further up (the LF parts).
void SelectPic18K42(State& s, uint8_t index, uint16_t flashK);
void SelectPic16F153(State& s, const std::string& name, uint8_t variant);
void SelectPic16F152(State& s, const std::string& name, uint8_t variant);
void SelectPic16F188(State& s, const std::string& name, uint8_t variant);
void SelectPic16F184(State& s, const std::string& name, uint8_t variant);
void SelectPic16F180(State& s, const std::string& name, uint8_t variant);
void SelectPic18F6xJ(State& s, uint8_t index, uint16_t flashK);
void SelectPic18F8xJ(State& s, uint8_t index, uint16_t flashK);
void SelectPic18F2xJ(State& s, uint8_t index, uint16_t flashK);
void SelectPic18F4xJ(State& s, uint8_t index, uint16_t flashK);
void SelectPic24FJGx6(State& s, uint8_t index);

// Opening the "PIC18F6xJxx" / "PIC18F8xJxx" submenu.
void PIC18F6xJxx1Click(State& s);
void PIC18F8xJxx1Click(State& s);

// What showing the catalogue clears; entries that need these fields set them again.
void ClearForCatalog(State& s);

// The part entry at `index` (catalogue menu order, 0 .. EntryCount()-1) writes the descriptor.
// Entries of the two J submenus include their submenu's effect, so the result does not depend on
// whether the menu reported the submenu opening.
void SelectCatalogEntry(State& s, size_t index);

// Every descriptor field that a catalogue visit (the caller's preparation, ClearForCatalog, a
// submenu opening or an entry) may change; saved before and put back when nothing was chosen.
struct ChipDescriptor {
    std::string ChipName;
    uint8_t ChipFamily, ChipType, FamilyClass, FlashSize256, LatchSize, CalWordMode;
    uint16_t FlashSizeK, EepDataSize, ChipID, RowWords, PageWords;
    uint8_t Cfg30Features;
    std::array<uint8_t, 4> Cfg33FFeatures;
    uint8_t Fam80Variant, Fam81Variant, JPartFlags, JSeries, UidMode;
    uint32_t CfgBaseAddr, EepBaseAddr;
    uint8_t ChipOptions, ChipOptions3;
};

ChipDescriptor SaveChipDescriptor(const State& s);
void RestoreChipDescriptor(State& s, const ChipDescriptor& d);

}  // namespace kalmen
