// The configuration button's dispatcher: from the chip's family to its dialog, the dialog shown
// modally through a runner, then the main window's configuration display refreshed and the
// configuration marked as edited, whatever the dialog's outcome.
#pragma once

#include <cstdint>
#include <span>

#include "app/AppView.h"
#include "configdlg/CfgDialogTable.h"
#include "configdlg/ConfigModel.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen::cfgdlg {

// Shows a dialog modally and returns when it is closed (OK has stored by then). The program runs
// the Qt dialog; tests answer from a script.
class IConfigDialogRunner {
  public:
    virtual ~IConfigDialogRunner() = default;
    virtual void Run(ConfigModel& model) = 0;
};

// A row of a dispatch table: the first row whose family matches (kAnyFamily: every code of the
// range) and whose rule holds wins. A row without a table opens nothing and only refreshes: the
// display after a dialog is the family record's.
inline constexpr int kAnyFamily = -1;
struct DispatchRow {
    int family;
    ChipPred when;
    std::string_view form;
    const DialogTable* table;
};

std::span<const DispatchRow> DispatchRows16();
std::span<const DispatchRow> DispatchRows18();
std::span<const DispatchRow> DispatchRows24();
std::span<const DispatchRow> DispatchRows32();

// The row that serves the chosen chip, or nothing (a code of the PIC24 range without a row).
const DispatchRow* FindDispatchRow(const State& s);

// What the dispatcher works with.
struct ConfigDialogCtx {
    State& s;
    IConfigDialogRunner& runner;
    IFormControls& ui;  // the main window's named controls
    IInfoMemo& memo;
    IAppView& view;
};

// The dialog of the chip's family from its range's dispatch table, then the family's display
// after a dialog; the configuration is marked as edited whatever the outcome.
void ShowConfigDialog(ConfigDialogCtx& c);

// The dispatch of each range: the first matching row's dialog, then the refresh.
void ShowCfgDialog16(ConfigDialogCtx& c);
void ShowCfgDialog18(ConfigDialogCtx& c);
void ShowCfgDialog24(ConfigDialogCtx& c);
void ShowCfgDialog32(ConfigDialogCtx& c);

}  // namespace kalmen::cfgdlg
