// Reply check, identity query and identity check of a channel.
#include "channels/CommDivo.h"

#include <algorithm>
#include <cstring>

#include "channels/link/SlipLink.h"
#include "platform/TComm.h"

namespace kalmen {

namespace {
constexpr uint8_t kIdentQuery[] = {0xA3, 0xA5, 0x35};
constexpr uint8_t kIdentFrame[] = {0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF};
}  // namespace

uint8_t CheckRxPkt(State& s, int n, uint16_t decodedLen) {
    const std::vector<uint8_t>& pkt = s.Device(n).TxPkt;
    if (decodedLen < 3 || decodedLen > pkt.size()) return kStatusPacketError;
    const uint16_t crc = PktCrc16(pkt, 0, decodedLen - 3u);
    const auto got = static_cast<uint16_t>(pkt[decodedLen - 2] | (pkt[decodedLen - 1] << 8));
    if (crc != got) return kStatusPacketError;
    const auto payloadLen = static_cast<uint16_t>(pkt[6] | (pkt[7] << 8));
    return payloadLen == 1 ? pkt[8] : 0;
}

int CheckDevIdentity(std::span<const uint8_t> packet, std::string& name, size_t nameOffset) {
    if (packet.size() < 4 ||
        !std::equal(std::begin(kIdentQuery), std::end(kIdentQuery), packet.begin()))
        return kIdentNotIdentity;
    if (packet[3] == 0) return kIdentNotIdentity;
    // The name has packet[3] + 1 characters but never reaches beyond the decoded reply.
    const size_t want = size_t{packet[3]} + 1;
    std::string received;
    for (size_t i = 0; i < want && nameOffset + i < packet.size(); ++i) {
        const uint8_t c = packet[nameOffset + i];
        if (c < 0x20 || c >= 0x80) break;
        received.push_back(static_cast<char>(c));
    }
    const int cmp = std::strncmp(received.c_str(), name.c_str(), name.size());
    if (cmp != 0) return cmp;
    name = received;
    return 0;
}

bool SendIdentQuery(State& s, int n) {
    std::vector<uint8_t>& frame = s.Device(n).TxFrame;
    std::copy(std::begin(kIdentFrame), std::end(kIdentFrame), frame.begin());
    TComm* comm = s.Device(n).ChanComm;
    return comm && comm->WritePortData(frame.data(), sizeof kIdentFrame);
}

}  // namespace kalmen
