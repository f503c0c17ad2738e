// The refusal of commands while a unit runs.
#include "app/RunGuard.h"

#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

std::string BusyDevices(const State& s) {
    std::string names;
    for (int n = 1; n <= kDeviceCount; ++n) {
        if (s.Device(n).ChanBusy == 0) continue;
        if (!names.empty()) names += ", ";
        names += Format("Device %d", n);
    }
    return names;
}

bool RefusedWhileBusy(const State& s, const std::string& command, IMessageBox& box,
                      const std::function<void(const std::string&)>& say) {
    const std::string busy = BusyDevices(s);
    if (busy.empty()) return false;
    const std::string text =
        Format(EditionText(TextId::CommandRefusedBusy, s.AppEdition), command, busy);
    say(text);
    box.MessageDlg(text, MsgType::Warning, MsgButtons::Ok);
    return true;
}

bool RefusedWhileBusy(const State& s, const std::string& command, IMessageBox& box, IInfoMemo& memo,
                      const IClock& clock) {
    return RefusedWhileBusy(s, command, box,
                            [&](const std::string& text) { AddInfoLine(memo, clock, text); });
}

bool RefusedWhileBusy(AppCtx& c, const std::string& command) {
    return RefusedWhileBusy(c.s, command, c.box,
                            [&c](const std::string& text) { c.view.AddInfoLine(text); });
}

}  // namespace kalmen
