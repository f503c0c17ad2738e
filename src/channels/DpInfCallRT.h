// Memo lines of the stand-alone progress reports, the running totals of chip results and the
// memo saved every 2,000 results.
#pragma once

#include <cstdint>
#include <string>

#include "channels/ChannelHost.h"

namespace kalmen {

constexpr int32_t kResultsPerMemoSave = 2000;

// "> ", the time of day, " Channel n: " and the text.
void AddChannelLog(ChannelHost& host, int n, const std::string& text);

// Counts one stand-alone result: the total line, and every 2,000 results the memo saved to
// AutoProgLogPath. A failed save propagates the host's exception; the count is already reset.
void CountAutoProgResult(State& s, ChannelHost& host, const IClock& clock);

// AppPath + "DIVo_" + date + "_" + time + ".log", every '-', '/' and ':' of the date and time
// made '_' ("DIVo_2024_03_05_10_15_30.log" in the program folder).
std::string AutoProgLogPath(const State& s, WallTime t);

}  // namespace kalmen
