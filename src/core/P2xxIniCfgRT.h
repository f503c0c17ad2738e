// Default configuration of the PIC24F, PIC24H, PIC24E, dsPIC30F, dsPIC33F and dsPIC33E/EV
// families, and the readers and writers of the configuration words that these parts (and PIC18
// families 0x87 and 0x8A) keep at the end of program flash in the main image.
#pragma once

#include <cstdint>
#include <optional>

#include "core/CfgWordRef.h"
#include "core/DefDIVo4In1.h"

namespace kalmen {

namespace famrow {
struct FamilyRow;
}

// The families whose defaults are one row.
extern const famrow::FamilyRow DefaultCfgFamA0;
extern const famrow::FamilyRow DefaultCfgFamA3;
extern const famrow::FamilyRow DefaultCfgFamA4;
extern const famrow::FamilyRow DefaultCfgFamA5;
extern const famrow::FamilyRow DefaultCfgFamA7;
extern const famrow::FamilyRow DefaultCfgFamAC;
extern const famrow::FamilyRow DefaultCfgFamE0;
extern const famrow::FamilyRow DefaultCfgFamE2;

// The routines of the others.
void DefaultCfgFamA1(State& s);
void DefaultCfgFamA6(State& s);
void DefaultCfgFamA8(State& s);
void DefaultCfgFamB0(State& s);
void DefaultCfgFamC0(State& s);
void DefaultCfgFamD0(State& s);
void DefaultCfgFamE1(State& s);
void DefaultCfgFamE4(State& s);
void DefaultCfgFamE8(State& s);

// Readers: after a load, the words from the main image into the configuration word banks. Several
// normalise or clear the configuration area of the image, so the words live in the state until a
// writer puts them back.
void ReadFlashCfgFamA0(State& s);
void ReadFlashCfgFamA1(State& s);
void ReadFlashCfgFamA3(State& s);
void ReadFlashCfgFamA4(State& s);
void ReadFlashCfgFamA5(State& s);
void ReadFlashCfgFamA6(State& s);
void ReadFlashCfgFamA7(State& s);
void ReadFlashCfgFamA8(State& s);
void ReadFlashCfgFamAC(State& s);
void ReadFlashCfgFamE0(State& s);
void ReadFlashCfgFamE1(State& s);
void ReadFlashCfgFamE2(State& s);
void ReadFlashCfgFamE4(State& s);
void ReadFlashCfgFamE8(State& s);

// Writers: the current words back into the main image before it is sent or saved.
void WriteFlashCfgFamA4(State& s);
void WriteFlashCfgFamAC(State& s);
void WriteFlashCfgFamE0(State& s);
void WriteFlashCfgFamE1(State& s);
void WriteFlashCfgFamE2(State& s);
// The families that keep their words at the end of flash, in the low and middle bytes where
// their reader takes them from; families 0x87 and 0x8A share theirs.
void WriteFlashCfgFam87(State& s);
void WriteFlashCfgFamA0(State& s);
void WriteFlashCfgFamA1(State& s);
void WriteFlashCfgFamA3(State& s);
void WriteFlashCfgFamA5(State& s);
// Families 0xA6 and 0xA7: the nine words of the last page, as their reader leaves them.
void WriteFlashCfgFamA6(State& s);
// For a family that keeps its words in flash, what the chip gets are the words shown: once the
// family's reader took them out of the image, they go back in as its writer puts them.
void KeepFlashCfgAsShown(State& s);
// Words put into the state from elsewhere (a chip's read): into the image, and back as the
// family's reader takes them, so that the words shown are those the image now carries.
void SettleFlashCfg(State& s);
// The writer of the chip's family; nothing for a family without one.
void WriteFlashCfg(State& s);
// The first image byte of the configuration words a family keeps at the end of program flash (the
// words run to the end of flash); nothing for a family that keeps them elsewhere.
std::optional<uint64_t> FlashCfgFirstByte(const State& s);
// Family 0xE0 after its dialog: the low bytes of the eight words into the configuration row.
void WriteCfgRowFamE0(State& s);

// ORs every mask into its word: the eight words, the extension words (crosswise) and the second
// extension bank.
void OrCfgMasksExt(State& s);

}  // namespace kalmen
