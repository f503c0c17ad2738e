// Image address maps of the PIC10/12/16 and PIC18 families, and the routines that take user IDs,
// configuration words and EEP data out of a loaded image into the shared state.
#pragma once

#include <cstdint>

#include "core/DefDIVo4In1.h"

namespace kalmen {

void SetPic16ImageMap(State& s, uint8_t family);
void SetPic18ImageMap(State& s);

void ExtractIdAndConfig(State& s, uint32_t idAddr, uint32_t cfgAddr);
void ReadIdFromImage(State& s, uint32_t idAddr);
// The ID word a PIC10/12/16 chip outside UID mode gets for the ID word `v` of a file: the bits
// its ID mask keeps, the others as the family fills them in the parameter block.
uint16_t Pic1xIdWordSent(const State& s, uint16_t v);
void ReadConfigFromImage(State& s, uint32_t cfgAddr);
void ReadPic18CfgFromImage(State& s);
void ReadPic24CfgFromImage(State& s);
void CopyIdAreaFromImage(State& s);

void CopyEepFromImage8(State& s);
void CopyEepFromImage16(State& s);
void CopyEepFromImage24(State& s);

void CopyCfgAreaFromBoot(State& s);

// What a load takes out of the images, by family (the family records name them): EEP data, IDs
// and configuration words.
void LoadCfgPic1x(State& s);
void LoadCfgPic18(State& s);
// The eight words and the IDs of the high configuration area, when the file reached it.
void LoadCfgPic24High(State& s);
void LoadCfgDsPic30(State& s);
void LoadCfgFamA8(State& s);
// Family 0xE4 also clears bit 7 of a marker byte below the configuration page.
void LoadCfgFamE4(State& s);

// After an object file or a project was read: the family's load routine, then words a family
// keeps in flash go back there as they will be shown (KeepFlashCfgAsShown).
void TakeCfgFromImages(State& s);

}  // namespace kalmen
