// Reset of the chip state and the chip set-up after a catalogue choice.
#include "core/HdlChipSetRT.h"

#include <cctype>

#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/PicComRout.h"
#include "platform/Format.h"

namespace kalmen {

void InitChipDefaults(State& s, IRandom& rng) {
    s.FileInfoValid = 0;
    s.FoundDevCount = 0;
    s.ChipOptions2 = 0;
    s.OpOptions = 0;
    s.ChipOptions = chipopt::Volt5;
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

    for (DeviceRecord& d : s.Dev) {
        d.ChanOkCount = 0;
        d.ChanNgCount = 0;
    }
}

}  // namespace kalmen

namespace kalmen {

bool IsLowVoltageName(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])))
        ++i;
    const size_t digits = i;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
        ++i;
    return i > digits && i + 1 < name.size() && name[i] == 'L' && name[i + 1] == 'F';
}

void ApplyChipSelection(State& s, ChipPanelView& v) {
    s.PartitionMode = 0;
    s.FamilyClass = 0;

    s.CfgWords.fill(0x3FFF);
    s.CfgWordsExt.fill(0xFFFF);
    s.CfgWordsExt2.fill(0xFFFF);
    s.CfgMask.fill(0);
    s.CfgMaskExt.fill(0);
    s.CfgMaskExt2.fill(0);

    s.DualBootChip = 0;
    s.ChipSelected = 1;
    s.ImageStart = 0;
    s.ImageBase = 0;

    s.BootImage.fill(0, 128, 0);

    s.UserId.fill(0xFF);
    s.UserIdHi.fill(0x3F);
    s.IdBytes.fill(0xFF);

    s.ChipOptions2 &=
        static_cast<uint8_t>(~(chipopt2::Family0 | chipopt2::Family1 | chipopt2::Family7));

    // Controls a family routine may lock again (families 0x87 and 0x8A).
    s.VolPrgChecked = 0;
    s.VolPrgEnabled = 1;
    s.VoltEnabled = 1;
    s.WrtCfgByteEnabled = 1;

    const bool pic32 = IsPic32(s.ChipFamily);
    v.PanelUID.Visible = !pic32;
    v.RadioGpVolt.Enabled = true;
    v.ChkBoxVolPrg.Checked = false;
    v.ChkBoxVolPrg.Enabled = true;
    v.ChkBoxVolPrg.Visible = false;
    v.SpdBtnWrtCfgByte.Enabled = true;
    v.WriteConfigByte1.Enabled = true;
    v.RadioGrpPIF.Visible = pic32;

    v.LabelCID.Caption = Format("Chip ID:0x%0.3x", s.ChipID);
    v.LabelCID.Visible = s.ChipID != 0;

    if (pic32) {
        s.FamilyClass = 0x80;
        v.PanelUID.Visible = false;
        s.ImageBase = 0x1D000000;
        s.Pic24CfgPageAddr = 0x1D000000 + static_cast<uint32_t>(s.FlashSizeK) * 1024 - 1;
        s.ImageStart = s.ImageBase;
        s.ImageEnd = s.Pic24CfgPageAddr;
    }
}

void SelectConfigDefaults(State& s) {
    ApplyFamilyDefaults(s);
    if (const FamilyRoutine setUp = FamilyOf(s).setUpCfgArea) setUp(s);
}

void ShowMemoryInfo(State& s, ChipPanelView& v) {
    SetMemoryRange(s);
    ShowMemoryLabels(s, v);
}

void SetMemoryRange(State& s) {
    const uint8_t fam = s.ChipFamily;
    if (!IsPic24E(fam) && FamilyOf(s).imageMap == ImageMap::Pic24EepAtTop)
        s.EepBaseAddr = 0x800000u - s.EepDataSize;
    const uint32_t words = static_cast<uint32_t>(s.FlashSizeK) * 1024 + s.FlashSize256 * 256u;
    if (Is8Bit(fam)) {
        s.ImageBase = 0;
        s.Pic24CfgPageAddr = words - 1;
        s.ImageStart = 0;
        s.ImageEnd = s.Pic24CfgPageAddr * 2 + 1;
        if (IsPic1x(fam))
            SetPic16ImageMap(s, fam);
        else
            SetPic18ImageMap(s);
    } else if (IsPic24(fam)) {
        s.ImageBase = 0;
        s.Pic24CfgPageAddr = static_cast<uint32_t>(s.FlashSizeK) * 1024 - 1;
        s.ImageStart = 0;
        s.ImageEnd = s.Pic24CfgPageAddr * 2 + 1 + (s.FlashSize256 ? 0x400 : 0);
    } else {
        s.ImageStart = 0x1D000000;
        s.ImageEnd = s.Pic24CfgPageAddr;
    }
}

void ShowMemoryLabels(const State& s, ChipPanelView& v) {
    const uint8_t fam = s.ChipFamily;
    const FamilyRecord& family = FamilyOf(s);
    if (Is8Bit(fam)) {
        v.RadioGpVolt.ItemIndex = IsLowVoltageName(v.MCUNameEdit) ? 0 : 1;
        // Family 0x87 locks the 3.3 V level too; a name test would pick 5.0 V for its parts.
        if (family.lowVolt == LowVolt::Always ||
            (family.lowVolt == LowVolt::JSeries && s.JSeries > 0))
            v.RadioGpVolt.ItemIndex = 0;
    }
    if (!s.VolPrgEnabled || !s.VoltEnabled || !s.WrtCfgByteEnabled) {
        v.ChkBoxVolPrg.Checked = s.VolPrgChecked != 0;
        v.ChkBoxVolPrg.Enabled = s.VolPrgEnabled != 0;
        if (!s.VoltEnabled) v.RadioGpVolt.ItemIndex = s.VoltItem;
        v.RadioGpVolt.Enabled = s.VoltEnabled != 0;
        v.SpdBtnWrtCfgByte.Enabled = s.WrtCfgByteEnabled != 0;
        v.WriteConfigByte1.Enabled = s.WrtCfgByteEnabled != 0;
    }

    if (IsPic24E(fam)) {
        v.TabSheetEEP.Visible = false;
        v.lbEEPSize.Caption = "Data EEP:NILL";
    } else {
        v.lbEEPSize.Caption = s.EepDataSize ? Format("Data EEP:%d Bytes", s.EepDataSize)
                                            : std::string("Data EEP:NILL");
    }

    if (IsPic1x(fam)) {
        v.lbFlashSize.Caption = s.FlashSizeK
                                    ? Format("Flash Memory: %d KW.", s.FlashSizeK)
                                    : Format("Flash Memory: %d Word.", s.FlashSize256 * 256);
    } else if (IsPic18(fam)) {
        v.lbFlashSize.Caption = Format("Flash Memory: %d KW.", s.FlashSizeK);
    } else if (IsPic24(fam)) {
        v.RadioGpVolt.ItemIndex = 0;
        v.lbFlashSize.Caption = s.FlashSize256 ? Format("Flash Memory: %d.5 KW.", s.FlashSizeK)
                                               : Format("Flash Memory: %d KW.", s.FlashSizeK);
    } else {
        v.RadioGpVolt.ItemIndex = 0;
        v.TabSheetBTF.Visible = (s.Pic32ParamB & 0x02) != 0;
        v.lbFlashSize.Caption = Format("Flash Memory: %dKB.", s.MainFlashKB);
    }
}

}  // namespace kalmen
