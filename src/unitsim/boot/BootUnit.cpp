// Boot mode of the simulated unit: SLIP-framed packets in, identity, acknowledgements and check
// sums out.
#include "unitsim/boot/BootUnit.h"

#include <algorithm>
#include <cstring>

#include "channels/link/SlipLink.h"

namespace kalmen::unitsim {

namespace {
constexpr uint8_t kCmdProgram = 0xB7;
constexpr uint8_t kCmdVerify = 0xBA;
constexpr uint8_t kIdentityKey = 0xA3;  // what the fault switches match the identity query by
constexpr size_t kProgramPacket = 8 + kFwBlockBytes + 2;
constexpr size_t kMaxPacket = 4096;
constexpr char kBootName[] = "Kalmen200STM8";
constexpr char kOtherName[] = "Kalmen100STM8";
constexpr char kBootVersion[] = " BL V3.0";
constexpr size_t kNameAt = 22;
constexpr size_t kVerifyReply = 28;

uint16_t Le16(std::span<const uint8_t> p, size_t at) {
    return static_cast<uint16_t>(p[at] | (p[at + 1] << 8));
}
void PutLe16(std::vector<uint8_t>& p, size_t at, uint16_t v) {
    p[at] = static_cast<uint8_t>(v);
    p[at + 1] = static_cast<uint8_t>(v >> 8);
}
bool CheckWordOk(std::span<const uint8_t> p) {
    if (p.size() < 3) return false;
    const auto last = static_cast<uint32_t>(p.size() - 3);
    return PktCrc16(p, 0, last) == Le16(p, p.size() - 2);
}
}  // namespace

BootUnit::BootUnit() : program_(kFwBytes, 0xFF), recorded_(FirmwareSums(program_)) {}

void BootUnit::Attach(Sink toHost) {
    toHost_ = std::move(toHost);
}

void BootUnit::Advance(uint32_t) {}

void BootUnit::Receive(std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes) {
        if (hungUp_) return;
        if (!inFrame_) {
            // Filler and noise between frames are ignored.
            if (b == kSlipEnd) {
                inFrame_ = true;
                escape_ = false;
                overrun_ = false;
                rx_.clear();
            }
            continue;
        }
        if (b == kSlipEnd) {
            if (rx_.empty() && !overrun_) continue;  // a run of 0xC0 is one frame start
            inFrame_ = false;
            if (!overrun_) HandlePacket(rx_);
            continue;
        }
        if (escape_) {
            escape_ = false;
            b = b == kSlipEscEnd ? kSlipEnd : b == kSlipEscEsc ? kSlipEsc : b;
        } else if (b == kSlipEsc) {
            escape_ = true;
            continue;
        }
        if (rx_.size() >= kMaxPacket)
            overrun_ = true;
        else
            rx_.push_back(b);
    }
}

void BootUnit::HandlePacket(std::span<const uint8_t> p) {
    ++packets_;
    const bool identity = p.size() == 3 && p[0] == 0xA3 && p[1] == 0xA5 && p[2] == 0x35;
    const uint8_t key = identity ? kIdentityKey : p.empty() ? 0 : p[0];
    const uint16_t param = p.size() >= 3 ? Le16(p, 1) : 0;
    if (AnyHit(faults.noReply, key, param)) {
        // Lost on the way: nothing done, nothing said.
        if (p.size() >= 4 && p[0] == kCmdProgram) blocks_.push_back(p[3]);
    } else if (identity) {
        ++identQueries_;
        ReplyIdentity();
    } else if (p.size() < 10) {
        // too short to be any command: no answer
    } else if (p[0] == kCmdProgram) {
        HandleProgram(p);
    } else if (p[0] == kCmdVerify) {
        HandleVerify(p);
    } else if (!CheckWordOk(p)) {
        ReplyStatus(p, kBootBadCheckWord, 0);
    } else {
        ReplyStatus(p, kBootBadCommand, 0);
    }
    // Its last reply is already on its way; then the line goes.
    if (faults.hangupAfter != 0 && packets_ == faults.hangupAfter) hungUp_ = true;
}

void BootUnit::HandleProgram(std::span<const uint8_t> p) {
    const int k = p[3];
    blocks_.push_back(k);
    if (p.size() != kProgramPacket || Le16(p, 6) != kFwBlockBytes) {
        ReplyStatus(p, kBootBadLength, 0);
        return;
    }
    if (!CheckWordOk(p)) {
        ReplyStatus(p, kBootBadCheckWord, 0);
        return;
    }
    const uint16_t addr = Le16(p, 1);
    if (addr < kFwFirstWord || (addr - kFwFirstWord) % kFwBlockWords != 0 ||
        static_cast<size_t>(k) != (addr - kFwFirstWord) / kFwBlockWords || k >= int(kFwBlocks)) {
        ReplyStatus(p, kBootBadCommand, 0);
        return;
    }
    if (const MatchValue* st = FirstHit(faults.status, kCmdProgram, addr)) {
        ReplyStatus(p, static_cast<uint8_t>(st->value), 0);
        return;
    }
    const size_t base = static_cast<size_t>(k) * kFwBlockBytes;
    for (size_t i = 0; i < kFwBlockBytes; ++i)
        program_[base + i] = p[8 + i] ^ WireMask(k, i) ^ CarryMask(base + i);
    if (static_cast<size_t>(k) == kFwBlocks - 1) recorded_ = FirmwareSums(program_);
    ReplyStatus(p, kBootOk, 0);
}

void BootUnit::HandleVerify(std::span<const uint8_t> p) {
    ++verifyCommands_;
    if (!CheckWordOk(p)) {
        ReplyStatus(p, kBootBadCheckWord, kVerifyReply);
        return;
    }
    if (const MatchValue* st = FirstHit(faults.status, kCmdVerify, Le16(p, 1))) {
        ReplyStatus(p, static_cast<uint8_t>(st->value), kVerifyReply);
        return;
    }
    // Computed sums first, then the sums recorded at the last complete upgrade.
    const FwSums now = FirmwareSums(program_);
    std::vector<uint8_t> r(kVerifyReply, 0);
    r[0] = kCmdVerify;
    r[1] = p[1];
    r[2] = p[2];
    PutLe16(r, 6, kVerifyReply - 8);
    PutLe16(r, 8, now.sum2);
    PutLe16(r, 10, now.sum1);
    PutLe16(r, 24, recorded_.sum1);
    PutLe16(r, 26, recorded_.sum2);
    Send(std::move(r), true, kCmdVerify, Le16(p, 1));
}

void BootUnit::ReplyIdentity() {
    const char* name = faults.wrongIdentity ? kOtherName : kBootName;
    const size_t textLen = std::strlen(name) + std::strlen(kBootVersion);
    std::vector<uint8_t> r(kNameAt + textLen, 0);
    r[0] = 0xA3;
    r[1] = 0xA5;
    r[2] = 0x35;
    // Byte 3 counts the text from byte 26 on, less one.
    r[3] = static_cast<uint8_t>(r.size() - 26 - 1);
    std::copy_n(name, std::strlen(name), &r[kNameAt]);
    std::copy_n(kBootVersion, std::strlen(kBootVersion), &r[kNameAt + std::strlen(name)]);
    Send(std::move(r), false, kIdentityKey, 0x35A5);
}

void BootUnit::ReplyStatus(std::span<const uint8_t> cmd, uint8_t status, size_t minLen) {
    std::vector<uint8_t> r(minLen > 9 ? minLen : 9, 0);
    r[0] = cmd[0];
    r[1] = cmd[1];
    r[2] = cmd[2];
    r[3] = cmd[3];
    PutLe16(r, 6, 1);
    r[8] = status;
    Send(std::move(r), true, cmd[0], Le16(cmd, 1));
}

void BootUnit::Send(std::vector<uint8_t> packet, bool withCheckWord, uint8_t cmd, uint16_t param) {
    if (withCheckWord) {
        // Every reply but the identity closes with the check word of all bytes before it.
        const uint16_t crc = PktCrc16(packet, 0, static_cast<uint32_t>(packet.size() - 1));
        packet.push_back(static_cast<uint8_t>(crc));
        packet.push_back(static_cast<uint8_t>(crc >> 8));
    }
    if (!toHost_) return;
    for (const std::vector<uint8_t>& piece :
         FaultyFrame(faults, std::move(packet), withCheckWord, cmd, param, noise_))
        toHost_(piece);
}

}  // namespace kalmen::unitsim
