// Frames and packets the tests make as a unit would.
#include "FwTestSupport.h"

#include "channels/link/SlipLink.h"

namespace kalmen::fwup::test {

Bytes Frame(const Bytes& packet) {
    Bytes f(SlipFrameMax(packet.size(), 0));
    f.resize(EncodeSlipFrame(packet, f, 0));
    return f;
}

Bytes WithCheckWord(Bytes p) {
    const uint16_t crc = PktCrc16(p, 0, static_cast<uint32_t>(p.size() - 1));
    p.push_back(static_cast<uint8_t>(crc));
    p.push_back(static_cast<uint8_t>(crc >> 8));
    return p;
}

Bytes IdentityReply(const std::string& name, size_t at) {
    Bytes r(at + name.size(), 0);
    r[0] = 0xA3;
    r[1] = 0xA5;
    r[2] = 0x35;
    r[3] = static_cast<uint8_t>(r.size() - 26 - 1);
    std::copy(name.begin(), name.end(), r.begin() + static_cast<std::ptrdiff_t>(at));
    return r;
}

}  // namespace kalmen::fwup::test
