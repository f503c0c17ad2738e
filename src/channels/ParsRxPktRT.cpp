// Receive framing of a channel.
#include "channels/ParsRxPktRT.h"

#include <algorithm>

#include "channels/link/SlipLink.h"

namespace kalmen {

int ExtractRxFrame(State& s, int n, uint16_t& pos, uint16_t& frameLen) {
    const auto slot = static_cast<size_t>(n - 1);
    const std::vector<uint8_t>& buf = s.Dev.at(slot).ChanRxBuf;
    std::vector<uint8_t>& frame = s.Dev.at(slot).RxFrame;
    const size_t count = std::min<size_t>(s.Dev.at(slot).ChanRxCount, buf.size());
    size_t p = pos;
    size_t len = 0;
    bool started = false;
    while (!started && p < count) {
        if (buf[p] != kSlipEnd) {
            ++p;
            continue;
        }
        frame[0] = kSlipEnd;
        len = 1;
        ++p;
        if (p < count && buf[p] == kSlipEnd) {
            len = 0;  // the frame restarts at the later 0xC0
            continue;
        }
        started = true;
    }
    int found = 0;
    while (started && p < count && len < frame.size()) {
        const uint8_t b = buf[p++];
        frame[len++] = b;
        if (b == kSlipEnd) {
            found = 1;
            break;
        }
    }
    pos = static_cast<uint16_t>(p);
    frameLen = static_cast<uint16_t>(len);
    return found;
}

}  // namespace kalmen
