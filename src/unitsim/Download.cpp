// Unmasking, checking and storing a download.
#include "unitsim/Download.h"

#include <algorithm>

#include "channels/link/SlipLink.h"
#include "platform/Format.h"
#include "unitsim/WireDefs.h"

namespace kalmen::unitsim {

namespace {

uint16_t Le16(std::span<const uint8_t> b, size_t o) {
    return static_cast<uint16_t>(b[o] | (b[o + 1] << 8));
}
uint32_t Le32(std::span<const uint8_t> b, size_t o) {
    return uint32_t{b[o]} | (uint32_t{b[o + 1]} << 8) | (uint32_t{b[o + 2]} << 16) |
           (uint32_t{b[o + 3]} << 24);
}
std::string Text(std::span<const uint8_t> field) {
    std::string s;
    for (uint8_t c : field) {
        if (c == 0) break;
        s.push_back(static_cast<char>(c));
    }
    return s;
}

}  // namespace

uint8_t DecodeSettingsPacket(std::span<const uint8_t> pkt, MaskKeys keys,
                             std::array<uint8_t, 512>& block, std::array<uint8_t, 1024>& eep,
                             DownloadSettings& out) {
    if (pkt.size() != kHeaderSize + kSettingsPayload + 2 || Le16(pkt, 6) != kSettingsPayload)
        return status::PacketDataError;
    const uint16_t param = Le16(pkt, 1);
    const uint8_t m[2] = {MaskByte0(param, keys), MaskByte1(param, keys)};
    std::vector<uint8_t> plain(pkt.begin(), pkt.end());
    for (size_t i = kHeaderSize; i < kHeaderSize + kSettingsPayload; ++i)
        plain[i] ^= m[i & 1];
    const auto first = std::span(plain).subspan(kHeaderSize, kSettingsBlockSize);
    const auto second = std::span(plain).subspan(kHeaderSize + kSettingsBlockSize, 512);
    if (!std::equal(first.begin(), first.end(), second.begin())) return status::ChecksumError;
    uint16_t sum = 0;
    for (size_t i = 0; i < 510; ++i)
        sum = static_cast<uint16_t>(sum + first[i]);
    if (first[0] != 'C' || first[1] != 'Q' || first[2] != 'R' || first[3] != 'V' ||
        PktCrc16(first, 0, 507) != Le16(first, 508) || sum != Le16(first, 510))
        return status::ChecksumError;

    std::copy(first.begin(), first.end(), block.begin());
    std::copy_n(plain.begin() + kHeaderSize + 1024, kSettingsEepBytes, eep.begin());

    const std::span<const uint8_t> b = block;
    DownloadSettings s;
    s.params = ParseChipParams(b.subspan(4, kParamBlockSize));
    s.snMode = b[68];
    s.snSize = b[69];
    s.snStep = Le16(b, 70);
    s.snAddr = Le32(b, 72);
    s.snValue = Le32(b, 76);
    s.mainSum = Le16(b, 80);
    s.fileChecksum = Le16(b, 82);
    s.countLimitOn = b[84];
    s.opOptions = b[85];
    s.countLimit = static_cast<int32_t>(Le32(b, 86));
    s.shutTime = Le16(b, 90);
    for (int k = 0; k < 8; ++k) {
        s.cfgWords2[k] = Le16(b, 92 + 2 * k);
        s.cfgMask[k] = Le16(b, 108 + 2 * k);
    }
    s.idBytes.fill(0);
    std::copy_n(b.begin() + 124, 16, s.idBytes.begin());
    s.cfgArea.fill(kErased);
    std::copy_n(b.begin() + 144, 96, s.cfgArea.begin());
    s.chipName = Text(b.subspan(240, 16));
    s.dataFileName = Text(b.subspan(256, 48));
    // From byte 304 on: 32 ID bytes and the area's first 172 bytes for a family that keeps both,
    // else the area from its byte 52 on.
    if (s.params.Layout().store == CfgStore::IdsAndArea) {
        std::copy_n(b.begin() + 304, 32, s.idBytes.begin());
        std::copy_n(b.begin() + 336, 172, s.cfgArea.begin());
    } else {
        std::copy_n(b.begin() + 304, 204, s.cfgArea.begin() + 52);
    }
    out = std::move(s);
    return 0;
}

std::string SettingsText(const DownloadSettings& s) {
    const ChipParams& p = s.params;
    std::string t;
    auto line = [&](const char* name, const std::string& value) {
        t += name;
        t += " = ";
        t += value;
        t += '\n';
    };
    auto hex2 = [](unsigned v) { return Format("0x%0.2x", v); };
    auto hex4 = [](unsigned v) { return Format("0x%0.4x", v); };
    auto hex8 = [](uint32_t v) { return Format("0x%0.8x", static_cast<unsigned>(v)); };
    line("ChipName", s.chipName);
    line("DataFileName", s.dataFileName);
    line("ChipFamily", hex2(p.family));
    line("ChipType", hex2(p.type));
    line("PartitionOpt", hex2(p.partitionOpt));
    line("FlashSize256", hex2(p.flashSize256));
    line("FlashSizeK", hex4(p.flashSizeK));
    line("EepDataCount", hex4(p.eepDataCount));
    line("ChipID", hex4(p.chipId));
    line("FamilyClass", hex2(p.familyClass));
    line("ChipOptions", hex2(p.chipOptions));
    line("ChipOptions2", hex2(p.chipOptions2));
    line("ChipOptions3", hex2(p.chipOptions3));
    line("ChipOptions4", hex2(p.chipOptions4));
    line("ChipOptions5", hex2(p.chipOptions5));
    line("ChipOptions6", hex2(p.chipOptions6));
    line("ChipParamA", hex2(p.chipParamA));
    line("ChipParamB", hex2(p.chipParamB));
    line("AutoDetect", hex2(p.autoDetect));
    line("ChipInTime", hex2(p.chipInTime));
    line("PowerUpTime", hex2(p.powerUpTime));
    line("ChipOffTime", hex2(p.chipOffTime));
    line("CfgWordCount", hex2(p.cfgWordCount));
    std::string words;
    for (uint16_t w : p.cfgWords)
        words += hex4(w) + " ";
    words.pop_back();
    line("CfgWords", words);
    line("MainCrc", hex4(p.mainCrc));
    line("MainSum", hex4(p.mainSum));
    line("EepCrc", hex4(p.eepCrc));
    line("EepSum", hex4(p.eepSum));
    line("OpOptions", hex2(s.opOptions));
    line("SnMode", hex2(s.snMode));
    line("SnSize", hex2(s.snSize));
    line("SnStep", hex4(s.snStep));
    line("SnAddr", hex8(s.snAddr));
    line("SnValue", hex8(s.snValue));
    line("CountLimitOn", hex2(s.countLimitOn));
    line("CountLimit", Format("%d", s.countLimit));
    line("ShutTime", hex4(s.shutTime));
    line("MainSum16", hex4(s.mainSum));
    line("FileChecksum16", hex4(s.fileChecksum));
    std::string w2, mk, ids, area;
    for (int k = 0; k < 8; ++k) {
        w2 += hex4(s.cfgWords2[k]) + (k < 7 ? " " : "");
        mk += hex4(s.cfgMask[k]) + (k < 7 ? " " : "");
    }
    for (uint8_t b : s.idBytes)
        ids += Format("%0.2x", b);
    for (uint8_t b : s.cfgArea)
        area += Format("%0.2x", b);
    line("CfgWords2", w2);
    line("CfgMask", mk);
    line("IdBytes", ids);
    line("CfgArea", area);
    return t;
}

bool DownloadStore::Put(uint32_t offset, std::span<const uint8_t> data) {
    if (size_t{offset} + data.size() > kDownloadCapacity) return false;
    if (image.size() < offset + data.size()) image.resize(offset + data.size(), kErased);
    std::copy(data.begin(), data.end(), image.begin() + offset);
    return true;
}

void DownloadStore::Get(uint32_t offset, std::span<uint8_t> out) const {
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t at = size_t{offset} + i;
        out[i] = at < image.size() ? image[at] : kErased;
    }
}

}  // namespace kalmen::unitsim
