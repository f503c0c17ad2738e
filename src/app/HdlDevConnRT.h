// Find and Connect and the loss of a unit's port: which listed ports become devices 1 to 4, the
// identity query on each, and what the window shows when a port goes away. The receive path of
// every port runs in its device's sequencer.
#pragma once

#include "channels/KalmenCmdChk.h"
#include "channels/PortDiscovery.h"
#include "core/DefDIVo4In1.h"
#include "platform/Clock.h"
#include "platform/FormControls.h"
#include "platform/InfoMemo.h"
#include "platform/SerialPortScan.h"

namespace kalmen {

// What connecting works with: the port box, the window's controls and memo, the machine's
// ports, and the four devices' sequencers. Device n's serial port is its ChanComm, bound by
// the window for the whole run.
struct ConnectCtx {
    State& s;
    IPortCombo& combo;
    IFormControls& ui;
    IInfoMemo& memo;
    const IClock& clock;
    IPortScanner& scanner;
    KalmenChannels& chans;
};

// Closes every port, lists the ports again and opens the first four, each with its line and the
// identity query. A port that cannot be opened raises its error and ends the search there.
void BitBtnFindDevClick(ConnectCtx& c);
// Device n's port went away: closed, the device no longer connected, its entry out of the port
// box; the memo says so when it was the last connected unit.
void CommRequestHangup(ConnectCtx& c, int device);

}  // namespace kalmen
