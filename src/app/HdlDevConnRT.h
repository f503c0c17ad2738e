// Find and Connect and the loss of a unit's port: which listed ports become devices 1 to 4, the
// identity query on each, and what the window shows when a port goes away. The receive path of
// every port runs in its device's sequencer.
#pragma once

#include <string>

#include "app/RunGuard.h"
#include "channels/KalmenCmdChk.h"
#include "channels/PortDiscovery.h"
#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"
#include "platform/SerialPortScan.h"

namespace kalmen {

// What connecting works with: the port box, the window's controls, memo and boxes, the
// machine's ports, and the four devices' sequencers. Device n's serial port is its ChanComm, bound
// by the window for the whole run.
struct ConnectCtx {
    State& s;
    IPortCombo& combo;
    IFormControls& ui;
    IInfoMemo& memo;
    IMessageBox& box;
    const IClock& clock;
    IPortScanner& scanner;
    KalmenChannels& chans;
};

// Closes every port, lists the ports again and opens the first four, each with its line and the
// identity query. A port that cannot be opened gets its line naming the device and the port, and
// the search goes on with the next; a port list that cannot be read (or is refused unread) gets
// a line and a box, and nothing is searched. While any device is busy nothing of this happens:
// the command is refused (RefusedWhileBusy), and the runs end by themselves (success, failure
// or time-out).
void BitBtnFindDevClick(ConnectCtx& c);
// Device n's port went away: closed, the device no longer connected, its entry out of the port
// box; the memo says so when it was the last connected unit.
void CommRequestHangup(ConnectCtx& c, int device);

}  // namespace kalmen
