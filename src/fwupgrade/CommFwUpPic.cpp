// Packets of the upgrade utility and the checks of the unit's replies.
#include "fwupgrade/CommFwUpPic.h"

#include <cstring>

#include "channels/link/SlipLink.h"
#include "fwupgrade/FTDI2xxFwUpPic.h"
#include "fwupgrade/KalmenPIC_FmWrV3_250617.h"

namespace kalmen::fwup {

namespace {
constexpr size_t kAppNameAt = 26;
constexpr size_t kBootNameAt = 22;
constexpr size_t kBootNameLen = 13;
constexpr size_t kBlockBytes = 2048;
constexpr uint16_t kBlockWords = 1024;

void PutLe16(FwUgState& s, size_t at, uint16_t v) {
    s.PacketBuf[at] = static_cast<uint8_t>(v);
    s.PacketBuf[at + 1] = static_cast<uint8_t>(v >> 8);
}

bool IsIdentityReply(const FwUgState& s) {
    return s.PacketLen >= 4 && s.PacketBuf[0] == 0xA3 && s.PacketBuf[1] == 0xA5 &&
           s.PacketBuf[2] == 0x35 && s.PacketBuf[3] != 0;
}

// Bytes from `from` up to the end of the name field, bounded by the decoded reply and 51
// characters, ending at the first control or non-ASCII byte.
std::string NameField(const FwUgState& s, size_t from) {
    const size_t end = std::min<size_t>(kAppNameAt + s.PacketBuf[3] + 1, s.PacketLen);
    std::string text;
    for (size_t i = from; i < end && text.size() < kDeviceNameMax; ++i) {
        const uint8_t b = s.PacketBuf[i];
        if (b < 0x20 || b >= 0x80) break;
        text.push_back(static_cast<char>(b));
    }
    return text;
}
}  // namespace

uint16_t PacketWord(const FwUgState& s, size_t at) {
    if (at + 1 >= s.PacketBuf.size()) return 0;
    return static_cast<uint16_t>(s.PacketBuf[at] | (s.PacketBuf[at + 1] << 8));
}

bool SendIdentQuery(FwUgState& s) {
    s.PacketBuf[0] = 0xA3;
    s.PacketBuf[1] = 0xA5;
    s.PacketBuf[2] = 0x35;
    return SendSlipFrame(s, s.PacketBuf.data(), 3);
}

uint8_t ReadIdentReply(FwUgState& s) {
    const size_t n = ReadAvailable(s, 30);
    if (n == 0) return kResNoIdent;
    return DecodeSlipReply(s, s.RxFrame.data(), n);
}

uint8_t MatchBootName(const FwUgState& s) {
    if (!IsIdentityReply(s)) return kResNoReply;
    if (s.PacketLen < kBootNameAt + kBootNameLen) return 1;
    return std::memcmp(&s.PacketBuf[kBootNameAt], kBootName, kBootNameLen) == 0 ? 0 : 1;
}

Identity MatchIdentity(const FwUgState& s) {
    if (!IsIdentityReply(s)) return Identity::None;
    if (MatchBootName(s) == 0) return Identity::Boot;
    if (NameField(s, kAppNameAt).starts_with(kAppName)) return Identity::Application;
    return Identity::None;
}

std::string IdentityText(const FwUgState& s, Identity kind) {
    if (s.PacketLen < 4) return {};
    return NameField(s, kind == Identity::Boot ? kBootNameAt : kAppNameAt);
}

uint8_t CheckBootIdentity(FwUgState& s, bool* received) {
    const size_t n = ReadAvailable(s, 40);
    if (received) *received = n > 0;
    if (n == 0) return kResNoReply;
    const uint8_t code = DecodeSlipReply(s, s.RxFrame.data(), n);
    if (code != kResOk) return code;
    return MatchIdentity(s) == Identity::None ? kResIdentMismatch : kResOk;
}

void BuildCommand(FwUgState& s, uint8_t code, uint16_t wordAddr) {
    s.PacketBuf[0] = code;
    PutLe16(s, 1, wordAddr);
    std::memset(&s.PacketBuf[3], 0, 5);
    PutLe16(s, 8, PktCrc16(s.PacketBuf, 0, 7));
}

bool SendCommand(FwUgState& s, uint8_t code, uint16_t wordAddr) {
    BuildCommand(s, code, wordAddr);
    return SendSlipFrame(s, s.PacketBuf.data(), kCommandPacket);
}

bool BuildProgramBlock(FwUgState& s, uint8_t code, uint16_t wordAddr, uint16_t blockCount) {
    if (wordAddr < s.FwStartAddr) return false;
    const size_t offset = 2 * size_t{static_cast<uint16_t>(wordAddr - s.FwStartAddr)};
    if (offset % kBlockBytes != 0 || offset + kBlockBytes > FwImage.size()) return false;
    const size_t k = (wordAddr - s.FwStartAddr) / kBlockWords;
    const size_t pair = k & ~size_t{1};
    s.PacketBuf[0] = code;
    PutLe16(s, 1, wordAddr);
    s.PacketBuf[3] = static_cast<uint8_t>(k);
    s.PacketBuf[4] = static_cast<uint8_t>(blockCount);
    s.PacketBuf[5] = 0x0F;
    PutLe16(s, 6, kBlockBytes);
    for (size_t i = 0; i < kBlockBytes; ++i) {
        const size_t odd = i & 1;
        s.PacketBuf[8 + i] = FwImage[offset + i] ^ FwKeyTable[pair + odd] ^ FwFixedPair[odd];
    }
    PutLe16(s, 8 + kBlockBytes, PktCrc16(s.PacketBuf, 0, 8 + kBlockBytes - 1));
    return true;
}

bool SendProgramBlock(FwUgState& s, uint8_t code, uint16_t wordAddr, uint16_t blockCount) {
    if (!BuildProgramBlock(s, code, wordAddr, blockCount)) return false;
    return SendSlipFrame(s, s.PacketBuf.data(), kProgramPacket);
}

uint8_t ReadBlockAck(FwUgState& s, bool* received) {
    const size_t n = ReadAvailable(s, 10);
    if (received) *received = n >= 2;
    if (n < 2) return kResNoReply;
    const uint8_t code = DecodeSlipReply(s, s.RxFrame.data(), n);
    if (code != kResOk) return code;
    const size_t len = s.PacketLen;
    if (len < 11) return kResShort;
    if (PacketWord(s, 6) == 0) return kResZeroLength;
    if (PktCrc16(s.PacketBuf, 0, 8) != PacketWord(s, len - 2)) return kResCheckWord;
    return s.PacketBuf[8];
}

uint8_t ReadVerifyReply(FwUgState& s, size_t minimum, bool* received) {
    const size_t n = ReadAvailable(s, minimum);
    if (received) *received = n > 0;
    if (n == 0) return kResNoReply;
    const uint8_t code = DecodeSlipReply(s, s.RxFrame.data(), n);
    if (code != kResOk) return code;
    if (s.PacketLen < minimum) return kResShort;
    if (PacketWord(s, 6) == 1) return s.PacketBuf[8];
    return kResOk;
}

}  // namespace kalmen::fwup
