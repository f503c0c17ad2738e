// While a unit runs, nothing may change what the units are given: the images, the chip, its
// configuration words, the serial numbers or the options the running operations read. Every
// command that would is refused alike, with a box and a memo line naming it and the busy devices;
// the runs go on untouched and always end by themselves.
#pragma once

#include <functional>
#include <string>

#include "app/AppView.h"
#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/InfoMemo.h"

namespace kalmen {

// The busy devices as a refusal names them ("Device 1, Device 3"); empty when none is busy.
std::string BusyDevices(const State& s);

// True while any device is busy: `command` (named as the window shows it) is then refused with a
// memo line, written through `say`, and a warning box of the same text. False when every device
// is idle, and nothing is said.
bool RefusedWhileBusy(const State& s, const std::string& command, IMessageBox& box,
                      const std::function<void(const std::string&)>& say);
// The same with the memo line written with the time of day into `memo`.
bool RefusedWhileBusy(const State& s, const std::string& command, IMessageBox& box, IInfoMemo& memo,
                      const IClock& clock);
// The same for a file command.
bool RefusedWhileBusy(AppCtx& c, const std::string& command);

}  // namespace kalmen
