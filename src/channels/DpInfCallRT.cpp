// Channel lines and result totals of stand-alone programming.
#include "channels/DpInfCallRT.h"

#include "platform/Format.h"

namespace kalmen {

void AddChannelLog(ChannelHost& host, int n, const std::string& text) {
    host.AddInfoLine(Format("Channel %d: %s", n, text));
}

std::string AutoProgLogPath(const State& s, WallTime t) {
    std::string stamp = DateText(t) + "_" + TimeText(t);
    for (char& c : stamp)
        if (c == '-' || c == '/' || c == ':') c = '_';
    return s.AppPath + "DIVo_" + stamp + ".log";
}

void CountAutoProgResult(State& s, ChannelHost& host, const IClock& clock) {
    ++s.ResultsSinceSave;
    host.AddMemoLine(
        Format(">---------- Total OK Number is : %d, NG is %d ----------", s.TotalOk, s.TotalNg));
    if (s.ResultsSinceSave < kResultsPerMemoSave) return;
    s.ResultsSinceSave = 0;
    host.SaveMemo(AutoProgLogPath(s, clock.Now()));
}

}  // namespace kalmen
