// The configuration dialog dispatcher and the refresh that follows each dialog.
#include "configdlg/ShowConfigDialog.h"

#include "app/HdlCurCfgDP.h"
#include "app/HdlImageRT.h"
#include "core/FamilyRecord.h"

namespace kalmen::cfgdlg {

namespace {

const DispatchRow* FindIn(std::span<const DispatchRow> rows, const State& s) {
    for (const DispatchRow& r : rows)
        if ((r.family == kAnyFamily || r.family == s.ChipFamily) && (!r.when || r.when(s)))
            return &r;
    return nullptr;
}

// The dispatch table and routine of a range.
struct Range {
    std::span<const DispatchRow> rows;
    void (*show)(ConfigDialogCtx&);
};

Range RangeOf(CfgDialogs dialogs) {
    switch (dialogs) {
        case CfgDialogs::Pic16:
            return {DispatchRows16(), ShowCfgDialog16};
        case CfgDialogs::Pic18:
            return {DispatchRows18(), ShowCfgDialog18};
        case CfgDialogs::Pic24:
            return {DispatchRows24(), ShowCfgDialog24};
        case CfgDialogs::Pic32:
            return {DispatchRows32(), ShowCfgDialog32};
        case CfgDialogs::None:
            break;
    }
    return {};
}

// The family's display after a dialog, and the words merged into the image where its record asks.
void RefreshAfter(ConfigDialogCtx& c) {
    State& s = c.s;
    const FamilyRecord& family = FamilyOf(s);
    ShowCfgDisplay(s, c.ui, c.memo, family.DisplayAfterDialog(), Pic1xxShow::AfterDialog);
    if (!family.mergeAfterDialog) return;
    family.mergeAfterDialog(s);
    ShowImageChecksums(s, c.view, s.ImageStart, s.ImageEnd);
    UpdateHexView(s, c.view, s.ImageStart, s.ImageEnd);
}

void ShowFrom(ConfigDialogCtx& c, std::span<const DispatchRow> rows) {
    const DispatchRow* row = FindIn(rows, c.s);
    if (!row) return;
    if (row->table) {
        ConfigModel model(*row->table, c.s);
        model.Load();
        c.runner.Run(model);
    }
    RefreshAfter(c);
}

}  // namespace

const DispatchRow* FindDispatchRow(const State& s) {
    return FindIn(RangeOf(FamilyOf(s).dialogs).rows, s);
}

void ShowConfigDialog(ConfigDialogCtx& c) {
    if (const Range range = RangeOf(FamilyOf(c.s).dialogs); range.show) range.show(c);
    c.s.CfgUpdated = 1;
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

}  // namespace kalmen::cfgdlg
