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
void ReadConfigFromImage(State& s, uint32_t cfgAddr);
void ReadPic18CfgFromImage(State& s);
void ReadPic24CfgFromImage(State& s);
void CopyIdAreaFromImage(State& s);

void CopyEepFromImage8(State& s);
void CopyEepFromImage16(State& s);
void CopyEepFromImage24(State& s);

void CopyCfgAreaFromBoot(State& s);

}  // namespace kalmen
