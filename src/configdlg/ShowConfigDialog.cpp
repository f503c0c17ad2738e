// The configuration dialog dispatcher and the refresh that follows each dialog.
#include "configdlg/ShowConfigDialog.h"

#include "app/HdlCurCfgDP.h"
#include "app/HdlImageRT.h"
#include "core/ChipFamilies.h"
#include "core/P2xxIniCfgRT.h"

namespace kalmen::cfgdlg {

namespace {

const DispatchRow* FindIn(std::span<const DispatchRow> rows, const State& s) {
    for (const DispatchRow& r : rows)
        if ((r.family == kAnyFamily || r.family == s.ChipFamily) && (!r.when || r.when(s)))
            return &r;
    return nullptr;
}

std::span<const DispatchRow> RowsOf(uint8_t family) {
    if (IsPic1x(family)) return DispatchRows16();
    if (IsPic18(family)) return DispatchRows18();
    if (IsPic32(family)) return DispatchRows32();
    return DispatchRows24();
}

void RefreshAfter(ConfigDialogCtx& c, Refresh r) {
    State& s = c.s;
    IFormControls& ui = c.ui;
    switch (r) {
        case Refresh::None:
            return;
        case Refresh::Pic16:
            if (s.ChipOptions & chipopt::ExtCfgMap)
                ShowCfgPic16(s, ui);
            else
                ShowCfgPic1xx(s, ui, Pic1xxShow::AfterDialog);
            return;
        case Refresh::Pic18:
            if (IsPic18Classic(s.ChipFamily))
                ShowCfgPic18(s, ui);
            else
                ShowCfgPic18Area(s, ui, c.memo);
            return;
        case Refresh::Pic24:
            return ShowCfgPic24(s, ui);
        case Refresh::Pic24FJGx1:
            return ShowCfgPic24FJGx1(s, ui);
        case Refresh::Pic24FJGx2:
            return ShowCfgPic24FJGx2(s, ui);
        case Refresh::Pic24FJ66:
            return ShowCfgPic24FJ66(s, ui);
        case Refresh::Pic24FJGPU:
            return ShowCfgPic24FJGPU(s, ui);
        case Refresh::Pic24FKA:
            return ShowCfgPic24FKA(s, ui);
        case Refresh::DsPic30:
            return ShowCfgDsPic30(s, ui);
        case Refresh::Pic24HJ:
            return ShowCfgPic24HJ(s, ui);
        case Refresh::Pic24E:
            return ShowCfgPic24E(s, ui);
        case Refresh::Pic24EMerge:
            ShowCfgPic24E(s, ui);
            WriteCfgRowFamE0(s);
            ShowImageChecksums(s, c.view, s.ImageStart, s.ImageEnd);
            UpdateHexView(s, c.view, s.ImageStart, s.ImageEnd);
            return;
        case Refresh::Pic24EP81x:
            return ShowCfgPic24EP81x(s, ui);
        case Refresh::DsPic33EPGS:
            return ShowCfgDsPic33EPGS(s, ui);
        case Refresh::DsPic33EV:
            return ShowCfgDsPic33EV(s, ui);
        case Refresh::Pic32:
            return ShowCfgPic32(s, ui);
    }
}

void ShowFrom(ConfigDialogCtx& c, std::span<const DispatchRow> rows) {
    const DispatchRow* row = FindIn(rows, c.s);
    if (!row) return;
    if (row->table) {
        ConfigModel model(*row->table, c.s);
        model.Load();
        c.runner.Run(model);
    }
    RefreshAfter(c, row->refresh);
}

}  // namespace

const DispatchRow* FindDispatchRow(const State& s) {
    return FindIn(RowsOf(s.ChipFamily), s);
}

void ShowCfgDialog16(ConfigDialogCtx& c) {
    ShowFrom(c, DispatchRows16());
}

void ShowCfgDialog18(ConfigDialogCtx& c) {
    ShowFrom(c, DispatchRows18());
}

void ShowCfgDialog24(ConfigDialogCtx& c) {
    ShowFrom(c, DispatchRows24());
}

void ShowCfgDialog32(ConfigDialogCtx& c) {
    ShowFrom(c, DispatchRows32());
}

void ShowConfigDialog(ConfigDialogCtx& c) {
    const uint8_t f = c.s.ChipFamily;
    if (IsPic1x(f))
        ShowCfgDialog16(c);
    else if (IsPic18(f))
        ShowCfgDialog18(c);
    else if (IsPic32(f))
        ShowCfgDialog32(c);
    else
        ShowCfgDialog24(c);
    c.s.CfgUpdated = 1;
}

}  // namespace kalmen::cfgdlg
