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

// The main window's configuration display after the dialog.
enum class Refresh : uint8_t {
    None,
    Pic16,  // ShowCfgPic16 with ChipOptions bit 3, else the EditCfg1..4 boxes
    Pic18,  // ShowCfgPic18 below family 0x90, else ShowCfgPic18Area
    Pic24,
    Pic24FJGx1,
    Pic24FJGx2,
    Pic24FJ66,
    Pic24FJGPU,
    Pic24FKA,
    DsPic30,
    Pic24HJ,
    Pic24E,
    Pic24EMerge,  // ShowCfgPic24E, the words merged into the flash image, checksums, hex view
    Pic24EP81x,
    DsPic33EPGS,
    DsPic33EV,
    Pic32,
};

// A row of a dispatch table: the first row whose family matches (kAnyFamily: every code of the
// range) and whose rule holds wins. A row without a form opens nothing; a row whose form has no
// table yet only refreshes.
inline constexpr int kAnyFamily = -1;
struct DispatchRow {
    int family;
    ChipPred when;
    std::string_view form;
    const DialogTable* table;
    Refresh refresh;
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

void ShowConfigDialog(ConfigDialogCtx& c);
void ShowCfgDialog16(ConfigDialogCtx& c);
void ShowCfgDialog18(ConfigDialogCtx& c);
void ShowCfgDialog24(ConfigDialogCtx& c);
void ShowCfgDialog32(ConfigDialogCtx& c);

}  // namespace kalmen::cfgdlg
