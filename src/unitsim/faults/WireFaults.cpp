// Matching packets to fault switches and spoiling replies on the line.
#include "unitsim/faults/WireFaults.h"

#include <algorithm>

#include "channels/link/SlipLink.h"

namespace kalmen::unitsim {

bool AnyHit(const std::vector<PacketMatch>& list, uint8_t cmd, uint16_t param) {
    return std::any_of(list.begin(), list.end(),
                       [&](const PacketMatch& m) { return m.Hits(cmd, param); });
}

const MatchValue* FirstHit(const std::vector<MatchValue>& list, uint8_t cmd, uint16_t param) {
    for (const MatchValue& mv : list)
        if (mv.match.Hits(cmd, param)) return &mv;
    return nullptr;
}

std::vector<std::vector<uint8_t>> FaultyFrame(const FaultSet& f, std::vector<uint8_t> packet,
                                              bool hasCheck, uint8_t cmd, uint16_t param,
                                              std::minstd_rand& noise) {
    if (hasCheck && packet.size() >= 2 && AnyHit(f.badCheck, cmd, param)) {
        packet[packet.size() - 2] ^= 0x5A;
        packet[packet.size() - 1] ^= 0xA5;
    }
    if (AnyHit(f.shortFrame, cmd, param) && packet.size() > 5) packet.resize(5);
    std::vector<uint8_t> frame(SlipFrameMax(packet.size(), 0));
    frame.resize(EncodeSlipFrame(packet, frame, 0));
    if (AnyHit(f.badEscape, cmd, param)) {
        const uint8_t bad[2] = {kSlipEsc, 0x01};
        frame.insert(frame.begin() + 1, std::begin(bad), std::end(bad));
    }
    if (const MatchValue* g = FirstHit(f.garbage, cmd, param)) {
        std::vector<uint8_t> bytes;
        for (uint32_t i = 0; i < g->value; ++i) {
            uint8_t b;
            do {
                b = static_cast<uint8_t>(noise());
            } while (b == kSlipEnd || b == kSlipEsc);
            bytes.push_back(b);
        }
        frame.insert(frame.begin(), bytes.begin(), bytes.end());
    }
    const size_t piece = f.chunk != 0 ? f.chunk : frame.size();
    std::vector<std::vector<uint8_t>> pieces;
    for (size_t o = 0; o < frame.size(); o += piece) {
        const size_t len = std::min(piece, frame.size() - o);
        pieces.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(o),
                            frame.begin() + static_cast<std::ptrdiff_t>(o + len));
    }
    return pieces;
}

}  // namespace kalmen::unitsim
