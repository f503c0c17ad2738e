// Chip choice and chip-name handling of the chip panel.
#include "app/ChipPanel.h"

#include "app/HdlCurCfgDP.h"
#include "app/HdlUIDxxRT.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/HdlChipSetRT.h"
#include "platform/Format.h"

namespace kalmen {

ChipPanelView ReadChipPanelView(const IFormControls& ui) {
    ChipPanelView v;
    v.MCUNameEdit = ui.Text("MCUNameEdit");
    v.PanelUID.Visible = ui.Visible("PanelUID");
    v.RadioGpVolt.Enabled = ui.Enabled("RadioGpVolt");
    v.RadioGpVolt.ItemIndex = ui.ItemIndex("RadioGpVolt");
    v.ChkBoxVolPrg.Checked = ui.Checked("ChkBoxVolPrg");
    v.ChkBoxVolPrg.Enabled = ui.Enabled("ChkBoxVolPrg");
    v.ChkBoxVolPrg.Visible = ui.Visible("ChkBoxVolPrg");
    v.SpdBtnWrtCfgByte.Enabled = ui.Enabled("SpdBtnWrtCfgByte");
    v.WriteConfigByte1.Enabled = ui.Enabled("WriteConfigByte1");
    v.RadioGrpPIF.Visible = ui.Visible("RadioGrpPIF");
    v.LabelCID.Visible = ui.Visible("LabelCID");
    v.LabelCID.Caption = ui.Text("LabelCID");
    v.lbFlashSize.Caption = ui.Text("lbFlashSize");
    v.lbEEPSize.Caption = ui.Text("lbEEPSize");
    v.TabSheetEEP.Visible = ui.Visible("TabSheetEEP");
    v.TabSheetBTF.Visible = ui.Visible("TabSheetBTF");
    return v;
}

void WriteChipPanelView(const ChipPanelView& v, IFormControls& ui) {
    ui.SetVisible("PanelUID", v.PanelUID.Visible);
    ui.SetEnabled("RadioGpVolt", v.RadioGpVolt.Enabled);
    ui.SetItemIndex("RadioGpVolt", v.RadioGpVolt.ItemIndex);
    ui.SetChecked("ChkBoxVolPrg", v.ChkBoxVolPrg.Checked);
    ui.SetEnabled("ChkBoxVolPrg", v.ChkBoxVolPrg.Enabled);
    ui.SetVisible("ChkBoxVolPrg", v.ChkBoxVolPrg.Visible);
    ui.SetEnabled("SpdBtnWrtCfgByte", v.SpdBtnWrtCfgByte.Enabled);
    ui.SetEnabled("WriteConfigByte1", v.WriteConfigByte1.Enabled);
    ui.SetVisible("RadioGrpPIF", v.RadioGrpPIF.Visible);
    ui.SetVisible("LabelCID", v.LabelCID.Visible);
    ui.SetText("LabelCID", v.LabelCID.Caption);
    ui.SetText("lbFlashSize", v.lbFlashSize.Caption);
    ui.SetText("lbEEPSize", v.lbEEPSize.Caption);
    ui.SetVisible("TabSheetEEP", v.TabSheetEEP.Visible);
    ui.SetVisible("TabSheetBTF", v.TabSheetBTF.Visible);
}

void PrepareChipChoice(State& s) {
    s.ChipOptions &= chipopt::OperatorBits;
    s.UidMode = 0;
}

bool ChipChosen(ChipPanelCtx& c) {
    State& s = c.s;
    if (s.ChipName.empty()) return false;

    s.CatalogFlashSizeK = s.FlashSizeK;
    s.CfgUpdated = 0;
    s.ChipOptions2 = 0;
    s.ChipOptions4 = 0;
    s.ChipOptions6 = 0;
    if (!IsPic32(s.ChipFamily)) s.ChipOptions3 = 0;
    s.FamilyClass = 0;
    s.DataLoaded = 0;

    ChipPanelView v = ReadChipPanelView(c.ui);
    ApplyChipSelection(s, v);
    WriteChipPanelView(v, c.ui);
    SelectConfigDefaults(s);

    // The handling also runs when the same part was chosen again: the set-up has just reset its
    // configuration, and the panel must show that rather than what it showed before.
    c.ui.SetText("MCUNameEdit", s.ChipName);
    MCUNameEditChange(c);
    return true;
}

void MCUNameEditChange(ChipPanelCtx& c) {
    State& s = c.s;
    IFormControls& ui = c.ui;
    const uint8_t fam = s.ChipFamily;

    c.host.ClearHexViews();
    AddInfoLine(c.memo, c.clock, Format("Chip \"%s\" is selectd.", ui.Text("MCUNameEdit")));

    ui.SetEnabled("BitBtnCFG", true);
    ui.SetVisible("PanelCFGx", false);
    ui.SetVisible("PanelCFG4", false);
    ui.SetVisible("PanelPIC32xx", false);

    const bool eep = s.EepDataSize != 0;
    for (const char* name : {"EnWrtEep", "ReadEEPData1", "WriteEEPData1", "TabSheetEEP"})
        ui.SetVisible(name, eep);
    ui.SetVisible("TabSheetBTF", false);

    s.MainFlashKB = static_cast<uint16_t>(IsPic32(fam) ? s.FlashSizeK : 2 * s.FlashSizeK);
    AddInfoLine(c.memo, c.clock, Format("Chip Main Flash is %dKB.", s.MainFlashKB));
    AddInfoLine(c.memo, c.clock,
                eep ? Format("This Chip EEP Data is %dB.", s.EepDataSize)
                    : std::string("This Chip Has no EEP Data!"));

    ui.SetChecked("ChkBoxRstERS", false);
    ui.SetVisible("ChkBoxRstERS", IsPic1x(fam));

    ChipPanelView v = ReadChipPanelView(ui);
    ShowMemoryInfo(s, v);
    WriteChipPanelView(v, ui);
    ShowCfgAfterLoad(s, ui, c.memo);
    SetUserIdMask(s);
    ShowUserIdArea(s, ui, c.memo);

    s.CfgWriteEnabled = (s.ChipOptions & chipopt::CfgInFlash) ? 0 : 1;
    ui.SetEnabled("SpdBtnWrtCfgByte", s.CfgWriteEnabled != 0);
    ui.SetEnabled("WriteConfigByte1", s.CfgWriteEnabled != 0);

    if (FamilyOf(s).rstErsChecked) ui.SetChecked("ChkBoxRstERS", true);

    if (!IsPic32(fam)) {
        s.PartitionOpt = partopt::NotPic32;
        return;
    }
    s.PartitionOpt = 0;
    uint32_t boot = 0;
    for (const uint32_t len : s.Pic32BootLen)
        boot += len;
    s.BootFlashSize = boot;
    ui.SetVisible("TabSheetBTF", boot != 0);
    AddInfoLine(c.memo, c.clock,
                boot ? Format("This Chip Has Boot Flash=%dB(%dKB).", boot, boot / 1024)
                     : std::string("This Chip Has no Boot Flash Memory!"));
}

bool ShowChipName(ChipPanelCtx& c, const std::string& name) {
    if (c.ui.Text("MCUNameEdit") == name) return false;
    c.ui.SetText("MCUNameEdit", name);
    MCUNameEditChange(c);
    return true;
}

}  // namespace kalmen
