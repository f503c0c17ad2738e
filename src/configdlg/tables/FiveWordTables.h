// What three of the five-word PIC16 dialogs share: their working words by load rule, their group
// boxes and the words shown in the group captions.
#pragma once

#include "configdlg/CfgDialogTable.h"

namespace kalmen::cfgdlg::fiveword {

enum : uint8_t { W1, W2, W3, W4, W5 };
enum : uint8_t { kCfg1, kCfg2, kCfg3, kCfg4, kCfg5 };

// Loaded with only the bits the part implements.
inline constexpr Word kImplementedBits[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(MaskOf()), WordAt(CfgWord(1), "CONFIG2").Load(MaskOf()),
    WordAt(CfgWord(2), "CONFIG3").Load(MaskOf()), WordAt(CfgWord(3), "CONFIG4").Load(MaskOf()),
    WordAt(CfgWord(4), "CONFIG5").Load(MaskOf()),
};
// Loaded with every bit of 0-13 that the part does not implement set.
inline constexpr Word kUnimplementedSet[] = {
    WordAt(CfgWord(0), "CONFIG1").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(1), "CONFIG2").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(2), "CONFIG3").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(3), "CONFIG4").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(4), "CONFIG5").Load(K(0xFFFF), NotMaskOf(0x3FFF)),
};

inline constexpr Group kGroups[] = {
    {"GroupBoxCFG1", "CONFIG1"}, {"GroupBoxCFG2L", "CONFIG2"}, {"GroupBoxCFG3", "CONFIG3"},
    {"GroupBoxCFG4", "CONFIG4"}, {"GroupBoxCFG5", "CONFIG5"},
};

inline constexpr Display kDisplays[] = {
    {"GroupBoxCFG1", " CONFIG1 = 0x%0.4x ", {W1}}, {"GroupBoxCFG2L", " CONFIG2 = 0x%0.4x ", {W2}},
    {"GroupBoxCFG3", " CONFIG3 = 0x%0.4x ", {W3}}, {"GroupBoxCFG4", " CONFIG4 = 0x%0.4x ", {W4}},
    {"GroupBoxCFG5", " CONFIG5 = 0x%0.4x ", {W5}},
};

}  // namespace kalmen::cfgdlg::fiveword
