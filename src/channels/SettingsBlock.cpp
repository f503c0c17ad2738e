// Settings block and the download's settings packet.
#include "channels/SettingsBlock.h"

#include <cstring>

#include "channels/KalmenComm.h"
#include "channels/link/SlipLink.h"
#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/SerialNumber.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

constexpr char kTag[4] = {'C', 'Q', 'R', 'V'};

void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
    Put16(p, static_cast<uint16_t>(v));
    Put16(p + 2, static_cast<uint16_t>(v >> 16));
}

}  // namespace

void BuildSettingsBlock(State& s, IRandom& rnd, int n, bool forDevice) {
    constexpr size_t o = kSettingsBlockOffset;  // block offsets below are relative to it
    uint8_t* p = s.Device(n).TxPkt.data();
    uint8_t* b = p + o;
    std::memcpy(b, kTag, 4);
    FillChipParamBlock(s, rnd, n, o + 4);
    b[68] = s.SnMode;
    b[69] = s.SnSize;
    // Units of a gang count their stand-alone serial numbers in turn, each from its own start.
    const uint16_t step = forDevice ? DeviceSerialStep(s, n).value_or(s.SnStep) : s.SnStep;
    Put16(b + 70, step);
    Put32(b + 72, s.SnAddr);
    Put32(b + 76, forDevice ? DeviceSerialNumber(s, n) : s.SnValue);
    Put16(b + 80, static_cast<uint16_t>(s.MainSum32));
    Put16(b + 82, static_cast<uint16_t>(s.FileChecksum));
    b[84] = s.CountLimitOn;
    b[85] = s.OpOptions;
    Put32(b + 86, static_cast<uint32_t>(s.CountLimit));
    Put16(b + 90, s.ShutTime);
    for (size_t i = 0; i < 8; ++i) {
        Put16(b + 92 + 2 * i, s.CfgWords2[i]);
        Put16(b + 108 + 2 * i, s.CfgMask[i]);
    }
    std::memcpy(b + 124, s.IdBytes.data(), 16);
    std::memcpy(b + 144, s.CfgArea.data(), 96);
    PutPktText(s, n, s.ChipName, o + 240, 16);
    PutPktText(s, n, s.DataFileName, o + 256, 48);
    if (FamilyOf(s).wideIdArea) {
        std::memcpy(b + 304, s.IdBytes.data(), 32);
        std::memcpy(b + 336, s.CfgArea.data(), 172);
    } else {
        std::memcpy(b + 304, s.CfgArea.data() + 52, 204);
    }
    const std::span<const uint8_t> block(b, kSettingsBlockLen);
    Put16(b + 508, PktCrc16(block, 0, 507));
    // The plain byte sum, check word included.
    uint16_t sum = 0;
    for (size_t i = 0; i < 510; ++i)
        sum = static_cast<uint16_t>(sum + b[i]);
    Put16(b + 510, sum);
}

bool SendSettingsBlock(State& s, IRandom& rnd, int n, uint8_t code, uint16_t param, MaskKeys keys) {
    PutPktHeader(s, n, code, param);
    BuildSettingsBlock(s, rnd, n, true);
    uint8_t* p = s.Device(n).TxPkt.data();
    constexpr size_t first = kSettingsBlockOffset;
    constexpr size_t eep = first + 2 * kSettingsBlockLen;
    std::memcpy(p + first + kSettingsBlockLen, p + first, kSettingsBlockLen);
    s.EEPImage.read(0, p + eep, kSettingsEepLen);
    const uint8_t m0 = MaskByte0(param, keys);
    const uint8_t m1 = MaskByte1(param, keys);
    for (size_t i = first; i < eep + kSettingsEepLen; ++i)
        p[i] ^= (i % 2 == 0) ? m0 : m1;
    return SendPkt(s, n, kSettingsPayloadLen);
}

std::optional<std::string> EepBeyondDownload(const State& s, Edition ed) {
    // The auxiliary flash of the PIC24E parts travels in blocks of its own.
    if (IsPic24E(s.ChipFamily) || s.EepDataCount <= kSettingsEepLen) return std::nullopt;
    for (size_t a = kSettingsEepLen; a < s.EepDataCount; ++a) {
        if (s.EEPImage.get(a) == 0xFF) continue;
        return Format(
            EditionText(TextId::EepBeyondDownload, ed), static_cast<unsigned>(kSettingsEepLen),
            static_cast<unsigned>(s.EepDataCount - 1u), static_cast<unsigned>(kSettingsEepLen));
    }
    return std::nullopt;
}

}  // namespace kalmen
