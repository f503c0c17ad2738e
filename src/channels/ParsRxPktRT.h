// Cutting complete frames out of a channel's receive buffer.
#pragma once

#include <cstdint>

#include "core/DefDIVo4In1.h"

namespace kalmen {

// Scans device n's ChanRxBuf (its ChanRxCount bytes) from `pos` for the next complete frame and
// copies it, opening and closing 0xC0 included, into device n's RxFrame. A run of 0xC0 bytes counts
// as one frame start (the last of them). Returns 1 with `pos` behind the closing 0xC0 and
// `frameLen` set, or 0 when no complete frame is left.
int ExtractRxFrame(State& s, int n, uint16_t& pos, uint16_t& frameLen);

}  // namespace kalmen
