// The operation commands of the main window's tool buttons and Command menu: their checks, the
// option collection that precedes them, the serial numbers of the devices that take part, and
// the start of each operation on those devices. The window binds its controls to them.
#pragma once

#include <span>

#include "app/AppView.h"
#include "channels/KalmenCmdChk.h"
#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"

namespace kalmen {

// Everything an operation command works with: the window's controls, views and memo, its boxes,
// and the four devices' sequencers.
struct OpCtx {
    State& s;
    IFormControls& ui;
    IAppView& view;
    IInfoMemo& memo;
    const IClock& clock;
    IMessageBox& box;
    KalmenChannels& chans;
};

// How a control of the window stands for the bits of its option byte.
enum class OptionReads : uint8_t {
    Ticked,       // a check box: ticked sets the bits, unticked clears them
    Unticked,     // a check box: unticked sets the bits, ticked clears them
    TickedAdds,   // a check box: ticked sets the bits, unticked leaves them as they are
    TickedWhole,  // a check box: ticked makes the byte the bits, unticked 0; restored ticked when
                  // the byte is not 0
    NotFirst,     // a radio group: any item but the first sets the bits; restored as item 1 or 0
    Second,       // a radio group: item 1 sets the bits; restored as item 1 or 0
    Spin,         // a spin box of milliseconds: the byte counts them in units of `bits` ms
};

// An option control of the window and the byte it stands for, read both ways: the option
// collection writes the byte from the control, the restore after a project load the control
// from the byte. A new option is one row.
struct OptionControl {
    const char* control;
    uint8_t State::*field;
    uint8_t bits;  // the bits the control stands for; for a spin box its unit in ms
    OptionReads reads;
    bool pic32Only = false;  // on other parts the control and the bits are left alone both ways
};
// Every option control, in the order the restore sets them.
std::span<const OptionControl> OptionControls();

// The window's options into the option bytes, and the settings line. Throws EConvertError when
// a serial-number text is not a number.
void CollectSettings(State& s, IFormControls& ui, IAppView& view, IInfoMemo& memo,
                     const IClock& clock);
inline void CollectSettings(OpCtx& c) {
    CollectSettings(c.s, c.ui, c.view, c.memo, c.clock);
}
// Restored option bytes back into the controls (after a project load).
void ApplySettingsToUI(State& s, IFormControls& ui);
// `SpinEditNum` follows `CheckBoxCtrl`, and so does the count-limit flag.
void CheckBoxCtrlClick(State& s, IFormControls& ui);
// The chip-in and chip-off times follow `ChkBoxAuto`.
void ChkBoxAutoClick(IFormControls& ui);

// The commands, each run by its button and its menu item. While any device runs, each is
// refused as a whole (RefusedWhileBusy): nothing of the running operations' state changes.
void SpdBtnDownLoadClick(OpCtx& c);
void AutoSpdBtnClick(OpCtx& c);
void SpdBtnBlankChkClick(OpCtx& c);
void SpdBtnEraseClick(OpCtx& c);
void SpdBtnProgClick(OpCtx& c);
void SpdBtnVerifyClick(OpCtx& c);
void SpdBtnWrtCfgByteClick(OpCtx& c);
void WriteEEPData1Click(OpCtx& c);
void ReadEEPData1Click(OpCtx& c);
void ReadProgramMemory1Click(OpCtx& c);
void ReadBootFlash1Click(OpCtx& c);
void ReadConfigByte1Click(OpCtx& c);
void ResetProgrammer1Click(OpCtx& c);

// The download on one device, with its start line (the batch download starts each device so).
void StartDownload(OpCtx& c, int device);

// A control of the window and the command it runs.
struct OpCommand {
    const char* control;
    void (*run)(OpCtx&);
};
// Every button and menu item that runs an operation command.
std::span<const OpCommand> OpCommands();

}  // namespace kalmen
