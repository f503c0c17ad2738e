// The configuration boxes of the chip panel: which box set a family uses, the words in it, and
// the display after an object file was read (words taken out of the images first).
#pragma once

#include "core/DefDIVo4In1.h"
#include "core/FamilyRecord.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen {

// The box set and display routine of the chip's family, from the words in the state.
void ShowCfgAfterLoad(const State& s, IFormControls& ui, IInfoMemo& memo);

// After an object file was read (the words taken out of the images by TakeCfgFromImages): the
// family's boxes, and the user IDs of the PIC24/dsPIC families.
void ShowConfigWords(const State& s, IFormControls& ui);

// The four boxes of the PIC10/12/16 panel (`EditCfg1..4`). After a file load the panel is shown
// and all four words are written; after a configuration dialog only the words that the word
// count reaches (the first two always), and the panels stay as they are.
enum class Pic1xxShow { AfterLoad, AfterDialog };
void ShowCfgPic1xx(const State& s, IFormControls& ui, Pic1xxShow when);

// The boxes of a family display with the words in the state; `when` only matters to the
// PIC10/12/16 boxes.
void ShowCfgDisplay(const State& s, IFormControls& ui, IInfoMemo& memo, CfgDisplay display,
                    Pic1xxShow when);

// One routine per family layout.
void ShowCfgPic16(const State& s, IFormControls& ui);
void ShowCfgPic18(const State& s, IFormControls& ui);
void ShowCfgPic18Area(const State& s, IFormControls& ui, IInfoMemo& memo);
void ShowCfgPic24(const State& s, IFormControls& ui);
void ShowCfgPic24FJGx1(const State& s, IFormControls& ui);
// CW4 .. CW2, and CW1 where the family's record shows it.
void ShowCfgPic24FJGx2(const State& s, IFormControls& ui);
void ShowCfgPic24FJ66(const State& s, IFormControls& ui);
void ShowCfgPic24FJGPU(const State& s, IFormControls& ui);
void ShowCfgPic24FKA(const State& s, IFormControls& ui);
void ShowCfgDsPic30(const State& s, IFormControls& ui);
void ShowCfgPic24HJ(const State& s, IFormControls& ui);
void ShowCfgPic24E(const State& s, IFormControls& ui);
void ShowCfgPic24EP81x(const State& s, IFormControls& ui);
void ShowCfgDsPic33EPGS(const State& s, IFormControls& ui);
void ShowCfgDsPic33EV(const State& s, IFormControls& ui);
void ShowCfgPic32(const State& s, IFormControls& ui);

// Names of the configuration boxes. The word panel, k = 1 to 16 (CFG1 .. CFG16): the edit and
// its label; the PIC10/12/16 panel, k = 1 to 4; the PIC32 panel, k = 0 (DEVCFG3) to 3 (DEVCFG0).
const char* CfgBoxEdit(int k);
const char* CfgBoxLabel(int k);
const char* CfgBoxPic1xxEdit(int k);
const char* CfgBoxPic32Edit(int k);

}  // namespace kalmen
