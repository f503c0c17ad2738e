// Every command packet rebuilt here field by field from its layout, for a real part of every
// family branch, and compared byte for byte with what the channel puts on the line.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ChannelTestUtil.h"
#include "SimRig.h"
#include "channels/KalmenComm.h"
#include "channels/P32xProgExcut.h"
#include "channels/SettingsBlock.h"
#include "core/ChipFamilies.h"
#include "core/SerialNumber.h"

namespace kalmen {
namespace {

using Bytes = std::vector<uint8_t>;

// Every draw at the top of its range, so each filler byte shows the range it was drawn from.
class TopRandom final : public IRandom {
  public:
    void Randomize() override {}
    uint32_t Next(uint32_t range) override { return range ? range - 1 : 0; }
};

// The check word, written out again here so that a slip in the shared one cannot hide.
uint16_t Crc(const uint8_t* p, size_t len) {
    uint16_t crc = 0;
    for (size_t i = 0; i < len; ++i) {
        const bool carry = crc & 1;
        crc = static_cast<uint16_t>((crc >> 1) ^ p[i] ^ (carry ? 0x4A12 : 0));
    }
    return crc;
}

TEST(PacketLayoutReview, CheckWordOfTheLayoutExample) {
    const uint8_t abc[] = {0x61, 0x62, 0x63};
    EXPECT_EQ(Crc(abc, 3), 0x2543);
}

// The packet of one host frame: 0xC0, the escaped packet, 0xC0 and five 0xFF; nothing else.
std::optional<Bytes> Unframe(const Bytes& w) {
    if (w.size() < 7 || w[0] != 0xC0) return std::nullopt;
    const size_t end = w.size() - 6;
    if (w[end] != 0xC0) return std::nullopt;
    for (size_t i = end + 1; i < w.size(); ++i)
        if (w[i] != 0xFF) return std::nullopt;
    Bytes p;
    for (size_t i = 1; i < end; ++i) {
        if (w[i] == 0xC0) return std::nullopt;
        if (w[i] != 0xDB) {
            p.push_back(w[i]);
            continue;
        }
        if (++i == end) return std::nullopt;
        if (w[i] == 0xDC)
            p.push_back(0xC0);
        else if (w[i] == 0xDD)
            p.push_back(0xDB);
        else
            return std::nullopt;
    }
    return p;
}

// An expected packet: every byte either has a value with the name of its field, or is declared
// as carrying no meaning. A byte that is neither is a gap in the expectation itself.
class Layout {
  public:
    void U8(size_t at, uint8_t v, const std::string& field) { Set(at, v, field); }
    void U16(size_t at, uint16_t v, const std::string& field) {
        Set(at, static_cast<uint8_t>(v), field);
        Set(at + 1, static_cast<uint8_t>(v >> 8), field);
    }
    void U32(size_t at, uint32_t v, const std::string& field) {
        U16(at, static_cast<uint16_t>(v), field);
        U16(at + 2, static_cast<uint16_t>(v >> 16), field);
    }
    void Raw(size_t at, const uint8_t* p, size_t len, const std::string& field) {
        for (size_t i = 0; i < len; ++i)
            Set(at + i, p[i], field + "[" + std::to_string(i) + "]");
    }
    void Free(size_t at, size_t len) {
        for (size_t i = 0; i < len; ++i)
            Set(at + i, -1, "free");
    }
    // Packet header with the payload length; the check word behind the payload is checked over
    // the packet as received.
    void Header(uint8_t code, uint16_t param, uint8_t family, uint8_t type, uint16_t n) {
        U8(0, code, "command");
        U16(1, param, "parameter");
        U8(3, 9, "product code");
        U8(4, family, "ChipFamily");
        U8(5, type, "ChipType");
        U16(6, n, "payload length");
        CheckWord(n);
    }
    // The check word behind a payload of n bytes.
    void CheckWord(uint16_t n) {
        crcAt_ = 8 + size_t{n};
        hasCrc_ = true;
        Grow(crcAt_ + 2);
        name_[crcAt_] = name_[crcAt_ + 1] = "check word";
    }
    // Differences, one line per byte (at most 40); empty when the packet matches.
    // The check word is taken over `sent` when given (a packet masked after its fields were set).
    std::string Diff(const Bytes& got, const Bytes* sent = nullptr) const {
        std::ostringstream o;
        int lines = 0;
        auto line = [&](const std::string& text) {
            if (lines++ < 40) o << text << '\n';
        };
        if (got.size() != want_.size())
            line("length " + std::to_string(got.size()) + ", expected " +
                 std::to_string(want_.size()));
        for (size_t i = 0; i < want_.size() && i < got.size(); ++i) {
            if (hasCrc_ && (i == crcAt_ || i == crcAt_ + 1)) continue;
            if (name_[i].empty()) {
                line("offset " + std::to_string(i) + ": no expectation (gap in the layout)");
            } else if (want_[i] >= 0 && want_[i] != got[i]) {
                line("offset " + std::to_string(i) + " (" + name_[i] + "): got " +
                     std::to_string(got[i]) + ", expected " + std::to_string(want_[i]));
            }
        }
        if (hasCrc_ && got.size() == want_.size()) {
            const uint16_t crc = Crc((sent ? *sent : got).data(), crcAt_);
            if (got[crcAt_] != (crc & 0xFF) || got[crcAt_ + 1] != (crc >> 8))
                line("check word does not cover bytes 0.." + std::to_string(crcAt_ - 1));
        }
        return o.str();
    }

  private:
    void Grow(size_t n) {
        if (want_.size() < n) {
            want_.resize(n, -1);
            name_.resize(n);
        }
    }
    void Set(size_t at, int v, const std::string& field) {
        Grow(at + 1);
        ASSERT_TRUE(name_[at].empty())
            << "offset " << at << " set twice: " << name_[at] << ", " << field;
        want_[at] = v;
        name_[at] = field;
    }
    std::vector<int> want_;
    std::vector<std::string> name_;
    size_t crcAt_ = 0;
    bool hasCrc_ = false;
};

// The 64-byte chip parameter block at `at`, drawn with TopRandom.
void ParamBlock(Layout& L, size_t at, const State& s) {
    const bool pic32 = s.ChipFamily >= 0xF0;
    L.U8(at + 0, s.PartitionOpt, "PartitionOpt");
    L.U8(at + 1, s.FlashSize256, "FlashSize256");
    L.U8(at + 2, s.ChipOptions3, "ChipOptions3");
    L.U8(at + 3, 9, "block product code");
    L.U8(at + 4, s.ChipFamily, "block ChipFamily");
    L.U8(at + 5, s.ChipType, "block ChipType");
    L.U8(at + 6, 254, "random 0..254 at 6");
    L.U8(at + 7, s.AutoDetect, "AutoDetect");
    L.U8(at + 8, pic32 ? static_cast<uint8_t>(s.RowWords & 0xFF) : s.LatchSize,
         "LatchSize / RowWords low");
    L.U8(at + 9, pic32 ? static_cast<uint8_t>(s.RowWords >> 8) : s.CalWordMode,
         "CalWordMode / RowWords high");
    L.U8(at + 10, 255, "random 0..255 at 10");
    L.U8(at + 11, 0, "zero at 11");
    L.U8(at + 12, 254, "random 0..254 at 12");
    L.U8(at + 13, 254, "random 0..254 at 13");
    L.U8(at + 14, s.ChipParamB, "ChipParamB");
    L.U8(at + 15, s.ChipParamA, "ChipParamA");
    L.U16(at + 16, s.FlashSizeK, "FlashSizeK");
    L.U16(at + 18, s.EepDataCount, "EepDataCount");
    L.U16(at + 20, s.CfgWords[6], "CfgWords[6]");
    L.U16(at + 22, s.CfgWords[7], "CfgWords[7]");
    uint8_t id[8];
    const uint8_t f = s.ChipFamily;
    for (int i = 0; i < 4; ++i) {
        if (f == 0xE4) {
            id[2 * i] = static_cast<uint8_t>(s.CfgWordsExt[i]);
            id[2 * i + 1] = static_cast<uint8_t>(s.CfgWordsExt[i] >> 8);
        } else if (f >= 0x80 && f <= 0x8F) {
            id[2 * i] = s.IdBytes[2 * i];
            id[2 * i + 1] = s.IdBytes[2 * i + 1];
        } else if (f == 0x3A) {
            id[2 * i] = s.UserId[i] | 0x80;
            id[2 * i + 1] = 0x3F;
        } else {
            id[2 * i] = s.UserId[i];
            id[2 * i + 1] = s.UserIdHi[i];
        }
        if (f == 0x10 || f == 0x18) id[2 * i + 1] = 0x0F;
    }
    L.Raw(at + 24, id, 8, "identity field");
    L.U8(at + 32, s.FamilyClass, "FamilyClass");
    L.U8(at + 33, s.ChipOptions2, "ChipOptions2");
    L.U8(at + 34, s.ChipOptions, "ChipOptions");
    L.U8(at + 35, s.CfgWordCount, "CfgWordCount");
    for (int i = 0; i < 6; ++i)
        L.U16(at + 36 + 2 * i, s.CfgWords[i], "CfgWords[" + std::to_string(i) + "]");
    L.U16(at + 48, s.MainCrc, "MainCrc");
    L.U16(at + 50, s.MainSum, "MainSum");
    L.U16(at + 52, s.EepCrc, "EepCrc");
    L.U16(at + 54, s.EepSum, "EepSum");
    L.U8(at + 56, s.ChipInTime, "ChipInTime");
    L.U8(at + 57, s.PowerUpTime, "PowerUpTime");
    L.U8(at + 58, s.ChipOffTime, "ChipOffTime");
    L.U8(at + 59, s.ChipOptions5, "ChipOptions5");
    L.U16(at + 60, s.ChipID, "ChipID");
    L.U8(at + 62, s.ChipOptions4, "ChipOptions4");
    L.U8(at + 63, s.ChipOptions6, "ChipOptions6");
}

// CfgWords2 entries 0..7, then CfgMask entries 0..7.
void CfgWordArea(Layout& L, size_t at, const State& s) {
    for (int i = 0; i < 8; ++i) {
        L.U16(at + 2 * i, s.CfgWords2[i], "CfgWords2[" + std::to_string(i) + "]");
        L.U16(at + 16 + 2 * i, s.CfgMask[i], "CfgMask[" + std::to_string(i) + "]");
    }
}

// The executive a PIC32 family takes, chosen here from the family and row size.
ProgExecKind ExecKind(const State& s) {
    if (s.ChipFamily == 0xF2)
        return s.RowWords >= 64 ? ProgExecKind::MxLargeRow : ProgExecKind::MxSmallRow;
    if (s.ChipFamily == 0xF0) return ProgExecKind::Mk;
    if (s.ChipFamily == 0xF1) return ProgExecKind::Mm;
    return ProgExecKind::Mz;
}
uint16_t ExecCount(const State& s) {
    switch (ExecKind(s)) {
        case ProgExecKind::MxLargeRow:
            return 2088;
        case ProgExecKind::MxSmallRow:
            return 848;
        case ProgExecKind::Mk:
            return 1608;
        case ProgExecKind::Mm:
            return 1046;
        case ProgExecKind::Mz:
            break;
    }
    return 2102;
}
size_t ExecField(const State& s) {
    return 2u * ExecCount(s) + 6;
}
// W, then the first 2W + 4 bytes of the family's executive image.
void Exec(Layout& L, size_t at, const State& s) {
    const uint16_t w = ExecCount(s);
    const ProgExecTable& t = ProgExec(ExecKind(s));
    ASSERT_EQ(t.count, w);
    ASSERT_EQ(t.data.size(), 2u * w + 4);
    L.U16(at, w, "executive count");
    L.Raw(at + 2, t.data.data(), 2u * w + 4, "executive");
}

uint8_t MainAt(uint64_t a) {
    return static_cast<uint8_t>(a ^ (a >> 8) ^ (a >> 15) ^ 0x3C);
}
uint8_t BootAt(uint64_t a) {
    return static_cast<uint8_t>((a * 5) ^ (a >> 9) ^ 0x96);
}
uint8_t EepAt(uint64_t a) {
    return static_cast<uint8_t>((a * 11) ^ (a >> 7) ^ 0x5A);
}

void ImageBytes(Layout& L, size_t at, size_t len, uint8_t (*pattern)(uint64_t), uint64_t from,
                const char* name) {
    for (size_t i = 0; i < len; ++i)
        L.U8(at + i, pattern(from + i), std::string(name) + " @" + std::to_string(from + i));
}

bool IsPic32(const State& s) {
    return s.ChipFamily >= 0xF0;
}

// A real part as the main window leaves it before an operation, with distinct values in the
// fields the set-up leaves alike, so a field at the wrong place shows.
void PreparePart(State& s, const std::string& name) {
    TopRandom rnd;
    InitChipDefaults(s, rnd);
    chantest::ChooseChip(s, name);
    s.AutoDetect = 15;
    s.ChipInTime = 17;
    s.PowerUpTime = 6;
    s.ChipOffTime = 19;
    s.OpOptions = 0x8B;
    s.ChipOptions2 |= chipopt2::SlowClock;
    s.EepDataCount = 300;
    s.MainCrc = 0xC1C2;
    s.MainSum = 0xD1D2;
    s.MainSum32 = 0x0BADD3D4;
    s.EepCrc = 0xE1E2;
    s.EepSum = 0xF1F2;
    s.FileChecksum = 0x5566A1A2;
    for (size_t i = 0; i < s.IdBytes.size(); ++i)
        s.IdBytes[i] = static_cast<uint8_t>(0x40 + 3 * i);
    for (size_t i = 0; i < s.CfgArea.size(); ++i)
        s.CfgArea[i] = static_cast<uint8_t>(7 * i + 1);
    if (!IsPic32(s)) {
        s.UserId = {0x11, 0x12, 0x13, 0x14};
        s.UserIdHi = {0x21, 0x22, 0x23, 0x24};
        for (int i = 0; i < 8; ++i) {
            s.CfgWords2[i] = static_cast<uint16_t>(0x3100 + 0x11 * i);
            if (s.CfgMask[i] == 0) s.CfgMask[i] = static_cast<uint16_t>(0x0F00 + i);
        }
        s.CfgWords[6] = 0x6606;
        s.CfgWords[7] = 0x7707;
    }
    s.CfgWordsExt = {0xE0E1, 0xE2E3, 0xE4E5, 0xE6E7};
    s.SnMode = 0;
    for (uint64_t a = 0; a < 0x4000; ++a) {
        s.MainImage.set(a, MainAt(a));
        s.BootImage.set(a, BootAt(a));
        s.EEPImage.set(a, EepAt(a));
    }
    const uint64_t aux = s.EepBaseAddr & ~uint64_t{0xF};
    for (uint64_t a = aux; a < aux + 0x4000; ++a)
        s.MainImage.set(a, MainAt(a));
}

struct Part {
    const char* name;
    uint8_t family;  // what the catalogue must give, so the branch is the one meant
};

// One part per branch of the layouts: identity field, row bytes, configuration write payload,
// settings family area, auxiliary flash and each executive table.
const Part kParts[] = {
    {"PIC12F629", 0x00},         {"PIC10F200", 0x10},         {"MCV08A", 0x18},
    {"PIC16F1703", 0x3A},        {"PIC16(L)F18854", 0x34},    {"PIC18F242", 0x85},
    {"PIC18(L)F24J10", 0x8A},    {"PIC18F26Q83", 0x90},       {"PIC24FJ64GA202", 0xA4},
    {"dsPIC30F1010", 0xB0},      {"dsPIC33EP16GS202", 0xE4},  {"PIC24EP256GU810", 0xE8},
    {"PIC32MX110F016B", 0xF2},   {"PIC32MX795F512L", 0xF2},   {"PIC32MZ0512EFE064", 0xF4},
    {"PIC32MK1024GPD100", 0xF0}, {"PIC32MM0064GPL028", 0xF1},
};

// One builder run: how to call it, and the packet it must produce for the state as it stands.
struct Builder {
    const char* name;
    std::function<bool(const State&)> applies;
    std::function<void(State&, int n)> setup;
    std::function<bool(State&, IRandom&, int n)> send;
    std::function<void(Layout&, const State&, int n)> expect;
};

auto Always = [](const State&) { return true; };
auto Pic32Only = [](const State& s) { return IsPic32(s); };

// 0x93 and the block reads: parameter block, configuration-word area, and for PIC32 the
// executive unless it is a later 0x9B block.
void ChipCmd(Layout& L, const State& s, int n, uint8_t code, uint16_t param) {
    const bool exec = IsPic32(s) && !(code == 0x9B && s.Device(n).ChanBlockKB != 0);
    const size_t len = 96 + (exec ? ExecField(s) : 0);
    L.Header(code, param, s.ChipFamily, s.ChipType, static_cast<uint16_t>(len));
    ParamBlock(L, 8, s);
    CfgWordArea(L, 72, s);
    if (exec) Exec(L, 104, s);
}

std::vector<Builder> Builders() {
    std::vector<Builder> b;
    for (uint16_t op : {uint16_t{3}, uint16_t{5}}) {
        b.push_back({op == 3 ? "0x93 erase" : "0x93 blank check", Always, nullptr,
                     [op](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, 0x93, op); },
                     [op](Layout& L, const State& s, int n) { ChipCmd(L, s, n, 0x93, op); }});
    }
    // The executive rule follows the channel's own block counter, not the parameter and not
    // another channel's counter: those are set otherwise on purpose.
    struct Read {
        const char* name;
        uint8_t code;
        uint16_t kb, param;
    };
    for (Read rd : {Read{"0x9B first block", 0x9B, 0, 0}, Read{"0x9B later block", 0x9B, 8, 8},
                    Read{"0x9B counter 0", 0x9B, 0, 4}, Read{"0x9B counter 4", 0x9B, 4, 0},
                    Read{"0x9C later block", 0x9C, 4, 4}, Read{"0x9D later block", 0x9D, 12, 12}}) {
        b.push_back(
            {rd.name, Always,
             [rd](State& s, int n) {
                 for (DeviceRecord& d : s.Dev)
                     d.ChanBlockKB = rd.kb == 0 ? 8 : 0;
                 s.Device(n).ChanBlockKB = rd.kb;
             },
             [rd](State& s, IRandom& r, int n) { return SendChipCmd(s, r, n, rd.code, rd.param); },
             [rd](Layout& L, const State& s, int n) { ChipCmd(L, s, n, rd.code, rd.param); }});
    }
    b.push_back({"0x93 read configuration", Always, nullptr,
                 [](State& s, IRandom& r, int n) { return SendReadConfig(s, r, n); },
                 [](Layout& L, const State& s, int) {
                     const bool exec = IsPic32(s);
                     L.Header(0x93, 0x33, s.ChipFamily, s.ChipType,
                              static_cast<uint16_t>(96 + (exec ? ExecField(s) : 0)));
                     ParamBlock(L, 8, s);
                     L.Free(72, 32);
                     if (exec) Exec(L, 104, s);
                 }});
    b.push_back({"0x93 write configuration", Always, nullptr,
                 [](State& s, IRandom& r, int n) { return SendWriteConfig(s, r, n); },
                 [](Layout& L, const State& s, int) {
                     if (s.ChipFamily == 0x90) {
                         L.Header(0x93, 0x35, s.ChipFamily, s.ChipType, 352);
                         ParamBlock(L, 8, s);
                         L.Raw(72, s.IdBytes.data(), 32, "IdBytes");
                         L.Raw(104, s.CfgArea.data(), 256, "CfgArea");
                     } else if (IsPic32(s)) {
                         L.Header(0x93, 0x35, s.ChipFamily, s.ChipType,
                                  static_cast<uint16_t>(320 + ExecField(s)));
                         ParamBlock(L, 8, s);
                         L.Raw(72, s.CfgArea.data(), 256, "CfgArea");
                         Exec(L, 328, s);
                     } else {
                         L.Header(0x93, 0x35, s.ChipFamily, s.ChipType, 256);
                         ParamBlock(L, 8, s);
                         CfgWordArea(L, 72, s);
                         L.Raw(104, s.IdBytes.data(), 16, "IdBytes");
                         L.Free(120, 144);
                     }
                 }});
    b.push_back({"0x95 program block 8", Always,
                 [](State& s, int n) { s.Device(n).ChanP32Start = 1; },
                 [](State& s, IRandom& r, int n) {
                     const bool sent = SendProgBlock(s, r, n, 0x95, 8);
                     EXPECT_EQ(s.Device(n).ChanP32Start, 0);
                     return sent;
                 },
                 [](Layout& L, const State& s, int) {
                     L.Header(0x95, 8, s.ChipFamily, s.ChipType, 4160);
                     ParamBlock(L, 8, s);
                     ImageBytes(L, 72, 4096, MainAt, 8 * 1024, "MainImage");
                 }});
    for (uint16_t count : {uint16_t{300}, uint16_t{0}, uint16_t{5000}}) {
        b.push_back({"0x99 EEP data", [](const State& s) { return !IsPic32(s); },
                     [count](State& s, int) { s.EepDataCount = count; },
                     [](State& s, IRandom& r, int n) { return SendEepBlock(s, r, n); },
                     [](Layout& L, const State& s, int) {
                         const size_t c = std::min<size_t>(s.EepDataCount, 4096);
                         L.Header(0x99, 0x8000, s.ChipFamily, s.ChipType, 4160);
                         ParamBlock(L, 8, s);
                         ImageBytes(L, 72, c, EepAt, 0, "EEPImage");
                         L.Free(72 + c, 4096 - c);
                     }});
    }
    // Sent for the PIC32 boot flash and the auxiliary flash of families 0xE0 and above.
    b.push_back(
        {"0x99/0x96 auxiliary or boot block", [](const State& s) { return s.ChipFamily >= 0xE0; },
         [](State& s, int n) { s.Device(n).ChanBlockKB = 4; },
         [](State& s, IRandom& r, int n) { return SendAuxBootBlock(s, r, n); },
         [](Layout& L, const State& s, int) {
             if (IsPic32(s)) {
                 L.Header(0x96, 4, s.ChipFamily, s.ChipType, 4160);
                 ParamBlock(L, 8, s);
                 ImageBytes(L, 72, 4096, BootAt, 4096, "BootImage");
             } else {
                 L.Header(0x99, 4, s.ChipFamily, s.ChipType, 4160);
                 ParamBlock(L, 8, s);
                 ImageBytes(L, 72, 4096, MainAt, (s.EepBaseAddr & ~0xFu) + 4096, "MainImage aux");
             }
         }});
    b.push_back({"0x55 download block 12", Always, nullptr,
                 [](State& s, IRandom&, int n) { return SendDownloadBlock(s, n, 0x55, 12); },
                 [](Layout& L, const State& s, int) {
                     L.Header(0x55, 12, s.ChipFamily, s.ChipType, 4096);
                     ImageBytes(L, 8, 4096, MainAt, 12 * 1024, "MainImage");
                 }});
    b.push_back({"0x55 download auxiliary block",
                 [](const State& s) { return s.ChipFamily >= 0xE0 && !IsPic32(s); }, nullptr,
                 [](State& s, IRandom&, int n) {
                     return SendDownloadAuxBlock(s, n, 0x55, 8, s.EepBaseAddr);
                 },
                 [](Layout& L, const State& s, int) {
                     L.Header(0x55, static_cast<uint16_t>(8 + (s.EepBaseAddr >> 10)), s.ChipFamily,
                              s.ChipType, 4096);
                     ImageBytes(L, 8, 4096, MainAt, (s.EepBaseAddr & ~0xFu) + 8 * 1024,
                                "MainImage aux");
                 }});
    b.push_back({"0x55 download boot block", Pic32Only, nullptr,
                 [](State& s, IRandom&, int n) { return SendDownloadBootBlock(s, n, 3); },
                 [](Layout& L, const State& s, int) {
                     L.Header(0x55, static_cast<uint16_t>(s.MainFlashKB + 3), s.ChipFamily,
                              s.ChipType, 4096);
                     ImageBytes(L, 8, 4096, BootAt, 3 * 1024, "BootImage");
                 }});
    b.push_back({"0xAD executive", Pic32Only, nullptr,
                 [](State& s, IRandom&, int n) { return SendProgExec(s, n); },
                 [](Layout& L, const State& s, int) {
                     L.Header(0xAD, 0, s.ChipFamily, s.ChipType,
                              static_cast<uint16_t>(ExecField(s)));
                     Exec(L, 8, s);
                 }});
    b.push_back({"0x94 programming start", Pic32Only, nullptr,
                 [](State& s, IRandom& r, int n) { return SendP32ProgStart(s, r, n); },
                 [](Layout& L, const State& s, int) {
                     L.Header(0x94, 0, s.ChipFamily, s.ChipType,
                              static_cast<uint16_t>(64 + ExecField(s)));
                     ParamBlock(L, 8, s);
                     Exec(L, 72, s);
                 }});
    b.push_back({"0x8A control", Always, nullptr,
                 [](State& s, IRandom& r, int n) {
                     const bool sent = SendCtrlCmd(s, r, n, 0x8A);
                     EXPECT_EQ(s.Device(n).ChanState, 0xF0);
                     return sent;
                 },
                 [](Layout& L, const State&, int) {
                     // The word's letters take the places of the header's fields.
                     L.U8(0, 0x8A, "command");
                     L.U8(1, 'R', "control word");
                     L.U8(2, 'E', "control word");
                     L.U8(3, 'S', "control word");
                     L.U8(4, 'T', "control word");
                     L.U8(5, 0xA8, "control tail");
                     L.U16(6, 2, "payload length");
                     L.U8(8, 254, "random 0..254 at 8");
                     L.U8(9, 254, "random 0..254 at 9");
                     L.CheckWord(2);
                 }});
    return b;
}

TEST(PacketLayoutReview, EveryBuilderForEveryFamilyBranch) {
    const std::vector<Builder> builders = Builders();
    std::set<ProgExecKind> execs;
    int channel = 0;
    for (const Part& part : kParts) {
        chantest::Bench bench;
        State& s = bench.s;
        PreparePart(s, part.name);
        ASSERT_EQ(s.ChipFamily, part.family) << part.name;
        if (part.family == 0x34) {
            ASSERT_EQ(s.UidMode, 1);  // the extended-map PIC16
        }
        if (IsPic32(s)) execs.insert(ExecKind(s));
        for (const Builder& b : builders) {
            if (!b.applies(s)) continue;
            const int n = 1 + (channel++ % 4);
            SCOPED_TRACE(std::string(part.name) + ", " + b.name + ", channel " + std::to_string(n));
            std::fill(s.Device(n).TxPkt.begin(), s.Device(n).TxPkt.end(), 0xEE);
            if (b.setup) b.setup(s, n);
            TopRandom rnd;
            ASSERT_TRUE(b.send(s, rnd, n));
            const std::optional<Bytes> p = Unframe(bench.Sent(n));
            ASSERT_TRUE(p.has_value()) << "not one host frame";
            Layout L;
            b.expect(L, s, n);
            EXPECT_EQ(L.Diff(*p), "");
        }
    }
    EXPECT_EQ(execs.size(), 5u);  // the parts reach every executive table
}

TEST(PacketLayoutReview, MxExecutiveAtTheRowSizeBoundary) {
    for (uint16_t rowWords : {uint16_t{63}, uint16_t{64}}) {
        SCOPED_TRACE(rowWords);
        chantest::Bench bench;
        State& s = bench.s;
        PreparePart(s, "PIC32MX110F016B");
        s.RowWords = rowWords;
        ASSERT_TRUE(SendProgExec(s, 1));
        const std::optional<Bytes> p = Unframe(bench.Sent(1));
        ASSERT_TRUE(p.has_value());
        Layout L;
        L.Header(0xAD, 0, 0xF2, s.ChipType, rowWords < 64 ? 2 * 848 + 6 : 2 * 2088 + 6);
        Exec(L, 8, s);
        EXPECT_EQ(L.Diff(*p), "");
    }
}

// A text field: the first `width` characters, zero-filled; "?" for an empty text.
void TextField(Layout& L, size_t at, const std::string& text, size_t width, const char* name) {
    const std::string t = text.empty() ? std::string("?") : text.substr(0, width);
    for (size_t i = 0; i < width; ++i)
        L.U8(at + i, i < t.size() ? static_cast<uint8_t>(t[i]) : 0, name);
}

// The 512-byte settings block at `at`, with the serial step and number the unit is to use.
// Its last four bytes (check word and sum) are checked on the block as received.
void SettingsBlock(Layout& L, size_t at, const State& s, uint16_t snStep, uint32_t snValue) {
    const uint8_t tag[] = {'C', 'Q', 'R', 'V'};
    L.Raw(at, tag, 4, "tag");
    ParamBlock(L, at + 4, s);
    L.U8(at + 68, s.SnMode, "SnMode");
    L.U8(at + 69, s.SnSize, "SnSize");
    L.U16(at + 70, snStep, "SnStep");
    L.U32(at + 72, s.SnAddr, "SnAddr");
    L.U32(at + 76, snValue, "SnValue");
    L.U16(at + 80, static_cast<uint16_t>(s.MainSum32), "MainSum32 low");
    L.U16(at + 82, static_cast<uint16_t>(s.FileChecksum), "FileChecksum low");
    L.U8(at + 84, s.CountLimitOn, "CountLimitOn");
    L.U8(at + 85, s.OpOptions, "OpOptions");
    L.U32(at + 86, static_cast<uint32_t>(s.CountLimit), "CountLimit");
    L.U16(at + 90, s.ShutTime, "ShutTime");
    for (int i = 0; i < 8; ++i) {
        L.U16(at + 92 + 2 * i, s.CfgWords2[i], "settings CfgWords2");
        L.U16(at + 108 + 2 * i, s.CfgMask[i], "settings CfgMask");
    }
    L.Raw(at + 124, s.IdBytes.data(), 16, "settings IdBytes");
    L.Free(at + 140, 4);
    L.Raw(at + 144, s.CfgArea.data(), 96, "settings CfgArea");
    TextField(L, at + 240, s.ChipName, 16, "ChipName");
    TextField(L, at + 256, s.DataFileName, 48, "DataFileName");
    if (s.ChipFamily == 0x90) {
        L.Raw(at + 304, s.IdBytes.data(), 32, "family area IdBytes");
        L.Raw(at + 336, s.CfgArea.data(), 172, "family area CfgArea");
    } else {
        L.Raw(at + 304, s.CfgArea.data() + 52, 204, "family area CfgArea+52");
    }
    L.Free(at + 508, 4);
}

// The check word over block bytes 0..507 and the plain sum over 0..509 behind it.
std::string BlockTail(const uint8_t* b) {
    const uint16_t crc = Crc(b, 508);
    uint16_t sum = 0;
    for (size_t i = 0; i < 510; ++i)
        sum = static_cast<uint16_t>(sum + b[i]);
    std::string out;
    if (b[508] != (crc & 0xFF) || b[509] != (crc >> 8)) out += "block check word wrong; ";
    if (b[510] != (sum & 0xFF) || b[511] != (sum >> 8)) out += "block sum wrong; ";
    return out;
}

// Settings a download carries, distinct per field.
void PrepareSettings(State& s, const std::string& fileName) {
    s.SnMode = 15;
    s.SnSize = 4;
    s.SnStep = 0x0102;
    s.SnAddr = 0x0001FFE0;
    s.SnValue = 0x12345678;
    s.CountLimitOn = 15;
    s.CountLimit = 100000;
    s.ShutTime = 0x0203;
    s.DataFileName = fileName;
}

TEST(PacketLayoutReview, SettingsPacketForEveryFamilyBranch) {
    const std::string longName = "a_data_file_name_that_runs_well_past_forty_eight_characters.hex";
    const uint16_t params[] = {0x0000, 0x7F01, 0xFFFE};
    const MaskKeys keys{0x5A, 0x13};
    int round = 0;
    for (const Part& part : kParts) {
        chantest::Bench bench;
        State& s = bench.s;
        PreparePart(s, part.name);
        PrepareSettings(s, round % 3 == 0 ? longName : round % 3 == 1 ? "" : "blink.hex");
        // Devices 1 to 3 take part in the gang; device 4 runs alone with the number as it stands.
        const int gang[] = {1, 2, 3};
        AssignSerialSlots(s, gang);
        for (int n = 1; n <= 4; ++n, ++round) {
            const uint16_t param = params[round % 3];
            SCOPED_TRACE(std::string(part.name) + ", device " + std::to_string(n) + ", parameter " +
                         std::to_string(param));
            TopRandom rnd;
            ASSERT_TRUE(SendSettingsBlock(s, rnd, n, 0x53, param, keys));
            const std::optional<Bytes> sent = Unframe(bench.Sent(n));
            ASSERT_TRUE(sent.has_value()) << "not one host frame";
            ASSERT_EQ(sent->size(), 2058u);
            const auto m0 = static_cast<uint8_t>(((param & 0xFF) ^ 0x5A) | 0x80);
            const auto m1 = static_cast<uint8_t>(((param >> 8) ^ 0x13) | 0x80);
            Bytes plain = *sent;
            for (size_t i = 8; i < 2056; ++i)
                plain[i] ^= (i % 2 == 0) ? m0 : m1;

            const uint16_t step = n <= 3 ? 3 * s.SnStep : s.SnStep;
            const uint32_t value = n <= 3 ? s.SnValue + (n - 1) * s.SnStep : s.SnValue;
            Layout L;
            L.Header(0x53, param, s.ChipFamily, s.ChipType, 2048);
            SettingsBlock(L, 8, s, step, value);
            L.Free(520, 512);  // the copy, compared with the first below
            ImageBytes(L, 1032, 1024, EepAt, 0, "EEPImage");
            EXPECT_EQ(L.Diff(plain, &*sent), "");
            EXPECT_TRUE(std::equal(plain.begin() + 8, plain.begin() + 520, plain.begin() + 520));
            EXPECT_EQ(BlockTail(plain.data() + 8), "");
        }
    }
}

TEST(PacketLayoutReview, ProjectSettingsBlockKeepsTheSettingsAsTheyStand) {
    for (const Part& part : {kParts[0], kParts[7], kParts[13]}) {
        SCOPED_TRACE(part.name);
        State s;
        PreparePart(s, part.name);
        PrepareSettings(s, "blink.hex");
        s.ChipName += "-SEVENTEEN";  // longer than its field
        const int gang[] = {1, 2};
        AssignSerialSlots(s, gang);
        TopRandom rnd;
        BuildSettingsBlock(s, rnd);
        const Bytes block(s.Dev[0].TxPkt.begin() + 8, s.Dev[0].TxPkt.begin() + 520);
        Layout L;
        SettingsBlock(L, 0, s, s.SnStep, s.SnValue);
        EXPECT_EQ(L.Diff(block), "");
        EXPECT_EQ(BlockTail(block.data()), "");
    }
}

}  // namespace
}  // namespace kalmen
