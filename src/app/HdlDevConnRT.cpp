// Find and Connect and the hang-up of a port.
#include "app/HdlDevConnRT.h"

#include <algorithm>

#include "app/MainWindowTexts.h"
#include "channels/CommDivo.h"
#include "platform/EditionTexts.h"
#include "platform/FileRead.h"
#include "platform/Format.h"
#include "platform/TComm.h"

namespace kalmen {

void BitBtnFindDevClick(ConnectCtx& c) {
    State& s = c.s;
    // Closing the ports and clearing the devices would drop a run without its end line, and a
    // half-programmed chip would look as if it had not been run.
    if (RefusedWhileBusy(s, EditionText(TextId::CaptionBitBtnFindDev, s.AppEdition), c.box, c.memo,
                         c.clock))
        return;
    s.FoundDevCount = 0;
    c.combo.ClearItems();
    for (int n = 1; n <= kDeviceCount; ++n) {
        c.chans.Chan(n).ResetForFind();
        TComm* comm = s.Device(n).ChanComm;
        if (comm && comm->PortHandle() != 0) comm->ClosePort();
    }

    try {
        FillComPortList(s, c.combo, c.scanner);
    } catch (const EFileError& e) {
        // The search stops here with nothing listed; the log says why.
        AddInfoLine(c.memo, c.clock, e.what());
        c.box.MessageDlg(e.what(), MsgType::Error, MsgButtons::Ok);
        return;
    }
    // Nothing to search: say where the port list belongs.
    if (c.combo.ItemCount() == 0)
        AddInfoLine(
            c.memo, c.clock,
            Format(EditionText(TextId::NoPortFound, s.AppEdition), s.AppPath + kPortListFile));

    const size_t count = std::min(c.combo.ItemCount(), size_t{kDeviceCount});
    for (size_t k = 0; k < count; ++k) {
        const int n = static_cast<int>(k) + 1;
        s.Dev[k].ChanDevFound = 0;
        s.Dev[k].ChanPortName = c.combo.Item(k);
        TComm* comm = s.Dev[k].ChanComm;
        std::string openError;
        if (comm) {
            comm->CommName = s.Dev[k].ChanPortName;
            // One port that cannot be opened (a unit unplugged, a port held elsewhere) must not
            // keep the units after it from being searched.
            try {
                comm->OpenPort();
            } catch (const ECommsError& e) {
                openError = e.what();
            }
        }
        const EditionLine line = EditionMemoLine(TextId::FindDevice, s.AppEdition);
        const std::string text = Format(line.text, n, s.Dev[k].ChanPortName);
        if (line.timed)
            AddInfoLine(c.memo, c.clock, text);
        else
            c.memo.AddLine(text);
        if (!openError.empty())
            AddInfoLine(c.memo, c.clock,
                        Format(EditionText(TextId::PortOpenFailed, s.AppEdition), n, openError));
        // The port queues the query at once; nothing needs to wait for its writer here.
        if (comm && comm->PortHandle() != 0) SendIdentQuery(s, n);
    }
}

void CommRequestHangup(ConnectCtx& c, int device) {
    State& s = c.s;
    const auto i = static_cast<size_t>(device - 1);
    const bool wasConnected = s.Dev[i].ChanDevFound != 0;
    if (TComm* comm = s.Dev[i].ChanComm) comm->ClosePort();
    c.chans.Chan(device).OnHangup();
    // Greyed gauges alone are easily missed when the last unit goes.
    const bool anyConnected = std::any_of(
        s.Dev.begin(), s.Dev.end(), [](const DeviceRecord& d) { return d.ChanDevFound != 0; });
    if (wasConnected && !anyConnected)
        AddInfoLine(c.memo, c.clock, EditionText(TextId::AllDevicesLost, s.AppEdition));
    // The entry of the port that went away leaves the list, so it keeps naming the ports still
    // attached.
    for (size_t e = 0; e < c.combo.ItemCount(); ++e) {
        if (c.combo.Item(e) != s.Dev[i].ChanPortName) continue;
        c.combo.RemoveItem(e);
        break;
    }
    if (c.combo.ItemCount() == 0) {
        c.combo.SetText(EditionText(TextId::ConnectDevice, s.AppEdition));
        c.ui.SetText("InfoPanel", mainwin::kNoDevicePanel);
    }
}

}  // namespace kalmen
