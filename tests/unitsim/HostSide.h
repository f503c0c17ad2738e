// The host's side of the line for the unit's tests: packets built by hand from the wire
// layout, framed and unframed through the shared link layer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "channels/link/MaskKeys.h"
#include "channels/link/SlipLink.h"
#include "unitsim/SimUnit.h"

namespace kalmen::unitsim::test {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, size_t o, uint16_t v) {
    b[o] = static_cast<uint8_t>(v);
    b[o + 1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, size_t o, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[o + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint16_t Get16(const Bytes& b, size_t o) {
    return static_cast<uint16_t>(b[o] | (b[o + 1] << 8));
}

// The chip a command talks about, as the 64-byte parameter block carries it.
struct TestChip {
    uint8_t family = 0x20;
    uint8_t type = 0;
    uint16_t flashSizeK = 8;
    uint8_t flashSize256 = 0;
    uint16_t eepDataCount = 0;
    uint8_t chipOptions = 0x01;
    uint8_t chipOptions2 = 0;
    uint8_t chipOptions4 = 8;
    uint8_t calWordMode = 0;
    uint8_t cfgWordCount = 2;
    std::array<uint16_t, 8> cfgWords{0x3FFF, 0x3FFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::array<uint8_t, 8> idField{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    uint16_t chipId = 0x1234;
    uint8_t chipInTime = 16, chipOffTime = 16;

    Bytes Block() const {
        Bytes b(64, 0);
        b[0] = 0x0F;
        b[1] = flashSize256;
        b[3] = 9;
        b[4] = family;
        b[5] = type;
        b[6] = 0x37;  // filler
        b[8] = 4;
        b[9] = calWordMode;
        b[14] = 0xA6;
        b[15] = 0xA8;
        Put16(b, 16, flashSizeK);
        Put16(b, 18, eepDataCount);
        Put16(b, 20, cfgWords[6]);
        Put16(b, 22, cfgWords[7]);
        for (int i = 0; i < 8; ++i)
            b[24 + i] = idField[i];
        b[33] = chipOptions2;
        b[34] = chipOptions;
        b[35] = cfgWordCount;
        for (int k = 0; k < 6; ++k)
            Put16(b, 36 + 2 * k, cfgWords[k]);
        b[56] = chipInTime;
        b[57] = 5;
        b[58] = chipOffTime;
        Put16(b, 60, chipId);
        b[62] = chipOptions4;
        return b;
    }
    uint32_t MainBytes() const {
        return family >= 0xF0 ? flashSizeK * 1024u : flashSizeK * 2048u + flashSize256 * 512u;
    }
};

// A command packet: header, payload, check word.
inline Bytes Packet(uint8_t cmd, uint16_t param, uint8_t family, uint8_t type,
                    const Bytes& payload) {
    Bytes p(8 + payload.size() + 2, 0);
    p[0] = cmd;
    Put16(p, 1, param);
    p[3] = 9;
    p[4] = family;
    p[5] = type;
    Put16(p, 6, static_cast<uint16_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), p.begin() + 8);
    Put16(p, p.size() - 2, PktCrc16(p, 0, static_cast<uint32_t>(p.size() - 3)));
    return p;
}

// Parameter block followed by `extra` (a block of data, the configuration area, ...).
inline Bytes ChipCmd(uint8_t cmd, uint16_t param, const TestChip& c, const Bytes& extra = {}) {
    Bytes payload = c.Block();
    payload.insert(payload.end(), extra.begin(), extra.end());
    return Packet(cmd, param, c.family, c.type, payload);
}

inline Bytes Frame(const Bytes& packet, size_t filler = 5) {
    Bytes f(SlipFrameMax(packet.size(), filler));
    f.resize(EncodeSlipFrame(packet, f, filler));
    return f;
}

inline Bytes Mask(Bytes p, MaskKeys keys = CurrentMaskKeys());

// A settings block built field by field, masked into a 0x53 packet.
struct TestSettings {
    TestChip chip;
    uint8_t snMode = 0, snSize = 4;
    uint16_t snStep = 1;
    uint32_t snAddr = 0xFFFFFFFF, snValue = 0;
    uint8_t countLimitOn = 0, opOptions = 0;
    int32_t countLimit = -1;
    std::array<uint8_t, 32> idBytes{};
    std::array<uint8_t, 256> cfgArea{};
    std::string chipName = "PIC16F1516";
    std::string fileName = "demo.hex";

    Bytes Block() const {
        Bytes b(512, 0);
        b[0] = 'C';
        b[1] = 'Q';
        b[2] = 'R';
        b[3] = 'V';
        const Bytes cp = chip.Block();
        std::copy(cp.begin(), cp.end(), b.begin() + 4);
        b[68] = snMode;
        b[69] = snSize;
        Put16(b, 70, snStep);
        Put32(b, 72, snAddr);
        Put32(b, 76, snValue);
        Put16(b, 80, 0x1111);
        Put16(b, 82, 0x2222);
        b[84] = countLimitOn;
        b[85] = opOptions;
        Put32(b, 86, static_cast<uint32_t>(countLimit));
        Put16(b, 90, 66);
        for (int k = 0; k < 8; ++k) {
            Put16(b, 92 + 2 * k, static_cast<uint16_t>(0x100 + k));
            Put16(b, 108 + 2 * k, static_cast<uint16_t>(0x200 + k));
        }
        for (int i = 0; i < 16; ++i)
            b[124 + i] = idBytes[i];
        for (int i = 0; i < 96; ++i)
            b[144 + i] = cfgArea[i];
        for (size_t i = 0; i < chipName.size() && i < 16; ++i)
            b[240 + i] = static_cast<uint8_t>(chipName[i]);
        for (size_t i = 0; i < fileName.size() && i < 48; ++i)
            b[256 + i] = static_cast<uint8_t>(fileName[i]);
        if (chip.family == 0x90) {
            for (int i = 0; i < 32; ++i)
                b[304 + i] = idBytes[i];
            for (int i = 0; i < 172; ++i)
                b[336 + i] = cfgArea[i];
        } else {
            for (int i = 0; i < 204; ++i)
                b[304 + i] = cfgArea[52 + i];
        }
        Put16(b, 508, PktCrc16(b, 0, 507));
        uint16_t sum = 0;
        for (int i = 0; i < 510; ++i)
            sum = static_cast<uint16_t>(sum + b[i]);
        Put16(b, 510, sum);
        return b;
    }

    // The 0x53 packet before masking: header, the block twice, the first 1,024 EEP bytes.
    Bytes Plain(uint16_t param, const Bytes& eep) const {
        Bytes p(2058, 0);
        p[0] = 0x53;
        Put16(p, 1, param);
        p[3] = 9;
        p[4] = chip.family;
        p[5] = chip.type;
        Put16(p, 6, 2048);
        const Bytes blk = Block();
        std::copy(blk.begin(), blk.end(), p.begin() + 8);
        std::copy(blk.begin(), blk.end(), p.begin() + 520);
        for (size_t i = 0; i < 1024; ++i)
            p[1032 + i] = i < eep.size() ? eep[i] : 0xFF;
        return p;
    }
    Bytes Packet(uint16_t param, const Bytes& eep, MaskKeys keys = CurrentMaskKeys()) const {
        return Mask(Plain(param, eep), keys);
    }
};

// Masks bytes 8..2055 by the parameter in bytes 1..2 and closes the packet with its check word.
inline Bytes Mask(Bytes p, MaskKeys keys) {
    const uint16_t param = Get16(p, 1);
    const auto m0 = static_cast<uint8_t>(((param & 0xFF) ^ keys.k0) | 0x80);
    const auto m1 = static_cast<uint8_t>(((param >> 8) ^ keys.k1) | 0x80);
    for (size_t i = 8; i < p.size() - 2; ++i)
        p[i] ^= (i % 2 == 0) ? m0 : m1;
    Put16(p, p.size() - 2, PktCrc16(p, 0, static_cast<uint32_t>(p.size() - 3)));
    return p;
}

// A unit with the host's end of the line attached: what the unit sends piles up in `rx`.
struct Line {
    SimUnit unit;
    Bytes rx;
    size_t reads = 0;

    explicit Line(UnitConfig cfg = {}) : unit(std::move(cfg)) {
        unit.Attach([this](std::span<const uint8_t> b) {
            rx.insert(rx.end(), b.begin(), b.end());
            ++reads;
        });
    }
    void Send(const Bytes& packet) { unit.Receive(Frame(packet)); }
    void SendIdentityQuery() {
        unit.Receive(Bytes{0xC0, 0xA3, 0xA5, 0x35, 0xC0, 0xFF, 0xFF, 0xFF});
    }

    struct Decoded {
        uint8_t result;
        Bytes packet;
    };
    // Cuts every complete frame out of `rx` (a run of 0xC0 opens one frame; bytes outside
    // frames are skipped) and decodes it with the link layer.
    std::vector<Decoded> Take() {
        std::vector<Decoded> out;
        size_t p = 0;
        for (;;) {
            while (p < rx.size() && rx[p] != kSlipEnd)
                ++p;
            if (p >= rx.size()) break;
            size_t start = p++;
            while (p < rx.size() && rx[p] == kSlipEnd)
                start = p++;
            while (p < rx.size() && rx[p] != kSlipEnd)
                ++p;
            if (p >= rx.size()) {
                p = start;
                break;
            }
            Bytes frame(rx.begin() + static_cast<long>(start),
                        rx.begin() + static_cast<long>(p) + 1);
            ++p;
            size_t len = frame.size(), decoded = 0;
            Bytes pkt(8192);
            const uint8_t r = DecodeSlipFrame(frame, len, pkt, decoded);
            pkt.resize(r == kDecodeOk ? decoded : 0);
            out.push_back({r, pkt});
        }
        rx.erase(rx.begin(), rx.begin() + static_cast<long>(p));
        return out;
    }
    // The one reply a command should have produced; an empty packet when there was none.
    Bytes One() {
        auto all = Take();
        if (all.size() != 1 || all[0].result != kDecodeOk) return {};
        return all[0].packet;
    }
    Bytes Exchange(const Bytes& packet) {
        Send(packet);
        return One();
    }
};

// True when the reply's check word holds over the rest.
inline bool CheckWordOk(const Bytes& r) {
    return r.size() >= 10 &&
           PktCrc16(r, 0, static_cast<uint32_t>(r.size() - 3)) == Get16(r, r.size() - 2);
}
inline int StatusOf(const Bytes& r) {
    return (r.size() == 11 && Get16(r, 6) == 1) ? r[8] : -1;
}

}  // namespace kalmen::unitsim::test
