// Reset of the chip state and the chip set-up after a catalogue choice.
#include "core/HdlChipSetRT.h"

namespace kalmen {

void InitChipDefaults(State& s, IRandom& rng) {
    s.FileInfoValid = 0;
    s.FoundDevCount = 0;
    s.ChipOptions2 = 0;
    s.OpOptions = 0;
    s.ChipOptions = 1;
    s.LatchSize = 4;
    s.CalWordMode = 0;

    s.ChipInTime = 16;
    s.ChipOffTime = 16;
    s.PowerUpTime = 5;
    s.EepDataCount = 0;
    s.FlashSizeK = 16;
    s.ChipFamily = 0;
    s.ChipType = 0;

    s.CfgWords[0] = 0x3FFF;
    s.CfgWords[1] = 0x3FFF;
    for (int i = 2; i < 8; ++i)
        s.CfgWords[i] = 0x00FF;
    s.CfgWordsExt.fill(0xFFFF);
    s.CfgWordCount = 2;
    s.CfgLayout = 0;
    s.ChipOptions3 = 0;
    s.FlashSize256 = 0;
    s.FamilyClass = 0;

    s.ChipOptions4 = 8;
    s.ChipOptions6 = 0;
    s.ChipParamA = 0xA8;
    s.ChipParamB = 0xA6;

    s.UserId.fill(0xFF);
    s.UserIdHi.fill(0xFF);
    for (int i = 0; i < 8; ++i)
        s.IdBytes[i] = 0x0F;

    s.IdImageAddr = 0x2000;
    s.CfgImageAddr = 0x2007;
    s.EepBaseAddr = 0x4200;
    s.BootPresent = 0;
    s.DataLoaded = 0;
    s.ChipSelected = 0;
    s.ImageBase = 0;
    s.Pic24CfgPageAddr = 0xFFFF;
    s.SnAddr = 0xFFF;

    s.TotalOk = 0;
    s.TotalNg = 0;
    s.ResultsSinceSave = 0;
    s.Pic32ParamB = 0;
    s.Pic32ParamA = 0;
    s.Pic32BootLen.fill(0);

    for (uint8_t& b : s.CfgArea)
        b = static_cast<uint8_t>(rng.Next(255));

    s.ChanOkCount.fill(0);
    s.ChanNgCount.fill(0);
}

}  // namespace kalmen
