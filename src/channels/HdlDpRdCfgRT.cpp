// Read-configuration decoders.
#include "channels/HdlDpRdCfgRT.h"

#include <algorithm>
#include <array>

#include "core/ChipFamilies.h"
#include "core/FamilyRecord.h"
#include "core/P2xxIniCfgRT.h"
#include "platform/EditionTexts.h"
#include "platform/Format.h"

namespace kalmen {

namespace {

const std::vector<uint8_t>& Reply(const State& s, int n) {
    return s.Device(n).TxPkt;
}

uint16_t W(const State& s, int n, size_t at) {
    const std::vector<uint8_t>& r = Reply(s, n);
    return static_cast<uint16_t>(r[at] | (r[at + 1] << 8));
}

// Device 1's read replaces the words that will be written (its chip is the one read for the
// gang, as with every read-back): the boxes show them, words kept in flash go back into the
// image before the next send, and the memo says where the configuration now comes from.
bool Takes(int n) {
    return n == 1;
}

void TookChipWords(State& s, int n, ChannelHost& host, bool erased) {
    s.CfgUpdated = 1;
    SettleFlashCfg(s);
    host.ShowCfgAfterRead();
    host.AddInfoLine(Format(EditionText(TextId::CfgFromChip, s.AppEdition), n));
    if (erased) host.AddInfoLine(Format(EditionText(TextId::CfgReadErased, s.AppEdition), n));
}

// A word as an erased chip reads it: every bit set (byte registers: the low byte).
bool ErasedWord(uint16_t w) {
    return w == 0xFFFF || w == 0x00FF;
}

// "> Config Word k = 0x%0.4x." with the word at `at`; returns the word.
uint16_t ConfigLine(const State& s, int n, ChannelHost& host, int k, size_t at) {
    const uint16_t v = W(s, n, at);
    host.AddMemoLine(Format("> Config Word %d = 0x%0.4x.", k, v));
    return v;
}

void DeviceIdLine(const State& s, int n, ChannelHost& host, size_t at) {
    host.AddMemoLine(Format("> Chip %d Device ID=0x%0.4x", n, W(s, n, at)));
}

std::string HexBytes(const State& s, int n, const char* fmt, size_t first, size_t last) {
    std::string t;
    for (size_t k = first; k <= last; ++k)
        t += Format(fmt, Reply(s, n)[k]);
    return t;
}

size_t P32Base(const State& s) {
    return (s.CfgBaseAddr & 0xFF) + 16;
}

// Reply bytes the decoders read, where they depend on the chip.
template <size_t N>
size_t Fixed(const State&) {
    return N;
}
size_t P32Need(const State& s) {
    return std::max<size_t>(P32Base(s) + 16, 12);
}
size_t FdevoptNeed(const State& s) {
    return s.ChipType > 0x10 ? 36 : 32;
}
size_t CrcNeed(const State& s) {
    return s.ChipType < 0x20 ? 75 : 49;
}
size_t DsPic30Need(const State& s) {
    const uint8_t c = s.CfgWordCount;
    return c > 7 ? 30 : c > 6 ? 26 : c > 5 ? 24 : 22;
}
size_t WordCountNeed(const State& s) {
    const uint8_t c = s.CfgWordCount;
    return c > 7 ? 28 : c > 6 ? 26 : c > 5 ? 24 : c > 4 ? 22 : 20;
}
size_t UserIdsNeed(const State& s) {
    const uint8_t f = s.ChipFamily;
    const size_t base = (IsPic18Classic(f) && (s.ChipOptions & chipopt::ExtCfgMap)) ? 24 : 22;
    const size_t ids = (IsPic18Classic(f) && s.UidMode) ? 24 : 16;
    return std::max({base + 2 * size_t{s.CfgWordCount}, ids, size_t{22}});
}

// A decoder: its routine and the reply bytes it reads.
struct Decoder {
    void (*show)(State& s, int n, ChannelHost& host);
    size_t (*need)(const State& s);
};

Decoder DecoderOf(ReadBack r) {
    switch (r) {
        case ReadBack::Pic32:
            return {ShowRdCfgP32, P32Need};
        case ReadBack::Fdmt:
            return {ShowRdCfgFdmt, Fixed<154>};
        case ReadBack::Fdevopt:
            return {ShowRdCfgFdevopt, FdevoptNeed};
        case ReadBack::FourWords:
            return {ShowRdCfg4Words, Fixed<20>};
        case ReadBack::Fboot:
            return {ShowRdCfgFboot, Fixed<266>};
        case ReadBack::Words10To14:
            // Every channel reads this family's layout; only channel 1 stores what it read.
            return {ShowRdCfgWords10To14, Fixed<266>};
        case ReadBack::BytesPic24E:
        case ReadBack::BytesEP81x:
            return {ShowRdCfgBytes, Fixed<28>};
        case ReadBack::WordsCw1Cw2:
            return {ShowRdCfgWords, Fixed<16>};
        case ReadBack::WordsCw3:
            return {ShowRdCfgWords, Fixed<18>};
        case ReadBack::WordsCw4:
            return {ShowRdCfgWords, Fixed<20>};
        case ReadBack::WordsKA:
            return {ShowRdCfgWords, Fixed<30>};
        case ReadBack::WordsDsPic30:
            return {ShowRdCfgWords, DsPic30Need};
        case ReadBack::WordsAll8:
            return {ShowRdCfgWords, Fixed<28>};
        case ReadBack::Words:
            return {ShowRdCfgWords, WordCountNeed};
        case ReadBack::Crc:
            return {ShowRdCfgCrc, CrcNeed};
        case ReadBack::None:
        case ReadBack::UserIds:
            break;
    }
    return {ShowRdCfgUserIds, UserIdsNeed};
}

}  // namespace

size_t ReadConfigReplyNeed(const State& s) {
    return DecoderOf(FamilyOf(s).readBack).need(s);
}

void ShowRdCfgP32(State& s, int n, ChannelHost& host) {
    const size_t b = P32Base(s);
    constexpr std::array<int, 8> kEntry = {6, 7, 4, 5, 2, 3, 0, 1};
    std::array<uint16_t, 8> w{};
    for (size_t k = 0; k < kEntry.size(); ++k)
        w[static_cast<size_t>(kEntry[k])] = W(s, n, b + 2 * k);
    for (size_t k = 0; k < 4; ++k)
        host.AddMemoLine(
            Format("> Config Word %d = 0x%0.4x%0.4x", static_cast<int>(k), w[2 * k + 1], w[2 * k]));
    host.AddMemoLine("> The Chip Device ID is : " + HexBytes(s, n, "0x%0.2x ", 8, 11));
    if (!Takes(n)) return;
    s.CfgWords = w;
    // The words live in the configuration area, from which the boxes and the packets take them.
    const std::vector<uint8_t>& r = Reply(s, n);
    const size_t area = s.CfgBaseAddr & 0xFF;
    for (size_t i = 0; i < 16 && area + i < s.CfgArea.size(); ++i)
        s.CfgArea[area + i] = r[b + i];
    TookChipWords(s, n, host, std::all_of(w.begin(), w.end(), ErasedWord));
}

void ShowRdCfgFdmt(State& s, int n, ChannelHost& host) {
    static constexpr const char* kText[16] = {
        "> Config Word 1 (FSEC)    = 0x%0.4x.",      "> Config Word 2 (FBSLIM)  = 0x%0.4x.",
        "> Config Word 3 (Reserved)   = 0x%0.4x.",   "> Config Word 4 (FOSCSEL) = 0x%0.4x.",
        "> Config Word 5 (FOSC)    = 0x%0.4x.",      "> Config Word 6 (FWDT)    = 0x%0.4x.",
        "> Config Word 7 (FPOR)    = 0x%0.4x.",      "> Config Word 8 (FICD)    = 0x%0.4x.",
        "> Config Word 9 (FDMTINTVL)    = 0x%0.4x.", "> Config Word 10 (FDMTINTVH)    = 0x%0.4x.",
        "> Config Word 11 (FDMTCNTL)    = 0x%0.4x.", "> Config Word 12 (FDMTCNTH)    = 0x%0.4x.",
        "> Config Word 13 (FDEVOPT) = 0x%0.4x.",     "> Config Word 14 (FALTREG)= 0x%0.4x.",
        "> Config Word 15 (FBTSEQ) = 0x%0.4x.",      "> Config Word 16 (FBOOT)  = 0x%0.4x.",
    };
    for (size_t k = 0; k < 16; ++k)
        host.AddMemoLine(Format(kText[k], W(s, n, k == 0 ? 8 : 40 + 8 * (k - 1))));
}

void ShowRdCfgFdevopt(State& s, int n, ChannelHost& host) {
    static constexpr const char* kText[12] = {
        "> Config Word 1 (FSEC)    = 0x%0.4x.", "> Config Word 2 (FBSLIM)  = 0x%0.4x.",
        "> Config Word 3 (FSIGN)   = 0x%0.4x.", "> Config Word 4 (FOSCSEL) = 0x%0.4x.",
        "> Config Word 5 (FOSC)    = 0x%0.4x.", "> Config Word 6 (FWDT)    = 0x%0.4x.",
        "> Config Word 7 (FPOR)    = 0x%0.4x.", "> Config Word 8 (FICD)    = 0x%0.4x.",
        "> Config Word 9 (FDEVOPT) = 0x%0.4x.", "> Config Word 10 (FALTREG)= 0x%0.4x.",
        "> Config Word 11 (FBTSEQ) = 0x%0.4x.", "> Config Word 12 (FBOOT)  = 0x%0.4x.",
    };
    const size_t count = s.ChipType > 0x10 ? 12 : 10;
    for (size_t k = 0; k < count; ++k)
        host.AddMemoLine(Format(kText[k], W(s, n, 12 + 2 * k)));
}

void ShowRdCfg4Words(State& s, int n, ChannelHost& host) {
    std::array<uint16_t, 4> w{};
    bool erased = true;
    for (int k = 1; k <= 4; ++k) {
        const auto entry = static_cast<size_t>(4 - k);
        w[entry] = ConfigLine(s, n, host, k, 12 + 2 * entry);
        erased = erased && ErasedWord(w[entry]);
    }
    if (!Takes(n)) return;
    for (size_t k = 0; k < 4; ++k)
        s.CfgWords[k] = w[k];
    TookChipWords(s, n, host, erased);
}

namespace {

// Words 1 to 9 of the configuration page; true when all read erased.
bool FbootWords(State& s, int n, ChannelHost& host) {
    std::array<uint16_t, 9> w{};
    w[0] = ConfigLine(s, n, host, 1, 12);
    for (size_t k = 1; k < 9; ++k)
        w[k] = ConfigLine(s, n, host, static_cast<int>(k) + 1, 28 + 4 * (k - 1));
    host.AddMemoLine(Format("> C%d: Config FBOOT = 0x%0.4x.", n, W(s, n, 264)));
    if (Takes(n)) {
        for (size_t k = 0; k < 8; ++k)
            s.CfgWords[k] = w[k];
        s.CfgWordsExt[0] = w[8];
    }
    return std::all_of(w.begin(), w.end(), ErasedWord);
}

}  // namespace

void ShowRdCfgFboot(State& s, int n, ChannelHost& host) {
    const bool erased = FbootWords(s, n, host);
    if (Takes(n)) TookChipWords(s, n, host, erased);
}

void ShowRdCfgWords10To14(State& s, int n, ChannelHost& host) {
    bool erased = FbootWords(s, n, host);
    for (int k = 10; k <= 14; ++k) {
        const uint16_t v = ConfigLine(s, n, host, k, 60 + 4 * static_cast<size_t>(k - 10));
        erased = erased && ErasedWord(v);
        if (!Takes(n)) continue;
        if (k <= 12)
            s.CfgWordsExt[static_cast<size_t>(k - 9)] = v;
        else
            s.CfgWordsExt2[static_cast<size_t>(k - 13)] = v;
    }
    if (Takes(n)) TookChipWords(s, n, host, erased);
}

void ShowRdCfgBytes(State& s, int n, ChannelHost& host) {
    std::array<uint16_t, 8> w{};
    for (size_t k = 0; k < 8; ++k) {
        w[k] = W(s, n, 12 + 2 * k);
        host.AddMemoLine(Format("> Config Word %d = 0x%0.2x.", static_cast<int>(k) + 1, w[k]));
    }
    if (Takes(n)) {
        s.CfgWords = w;
        TookChipWords(s, n, host, std::all_of(w.begin(), w.end(), ErasedWord));
    }
    DeviceIdLine(s, n, host, 8);
}

void ShowRdCfgWords(State& s, int n, ChannelHost& host) {
    // What the decoder reads: reply offset and word entry, in the order of the memo lines.
    struct Read {
        size_t at;
        size_t entry;
        uint16_t fixed = 0;  // bits the chip reads as 1 where the reply may not show them
    };
    std::array<Read, 8> reads{};
    size_t count = 0;
    const uint8_t words = s.CfgWordCount;
    const auto add = [&](size_t at, size_t entry, uint16_t fixed = 0) {
        reads[count++] = {at, entry, fixed};
    };
    switch (FamilyOf(s).readBack) {
        case ReadBack::WordsCw1Cw2:
            add(14, 1);
            add(12, 0);
            break;
        case ReadBack::WordsCw3:
            add(16, 2, 0x0420);
            add(14, 1, s.ChipType < 0x20 ? 0x7808 : 0x0004);
            // CW3 bit 8 is the boundary page's ninth bit, which the reader and the dialog keep.
            add(12, 0, 0x1E00);
            break;
        case ReadBack::WordsCw4:
            for (size_t k = 0; k < 4; ++k)
                add(18 - 2 * k, 3 - k);
            break;
        case ReadBack::WordsKA:
            add(12, 0);
            for (size_t k = 1; k < 8; ++k)
                add(16 + 2 * (k - 1), k);
            break;
        case ReadBack::WordsDsPic30:
            for (size_t k = 0; k < 5; ++k)
                add(12 + 2 * k, k);
            if (words > 5) add(22, 5);
            if (words > 6) add(24, 6);
            if (words > 7) add(28, 7);
            break;
        case ReadBack::WordsAll8:
            for (size_t k = 0; k < 8; ++k)
                add(12 + 2 * k, k);
            break;
        default:
            for (size_t k = 0; k < 8; ++k)
                if (k < 4 || words > k) add(12 + 2 * k, k);
            break;
    }
    // The memo shows the words as read; the stored words keep the bits the chip reads as 1.
    bool erased = true;
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = ConfigLine(s, n, host, static_cast<int>(i) + 1, reads[i].at);
        erased = erased && ErasedWord(v);
        if (Takes(n)) s.CfgWords[reads[i].entry] = v | reads[i].fixed;
    }
    if (Takes(n)) TookChipWords(s, n, host, erased);
    DeviceIdLine(s, n, host, 8);
}

void ShowRdCfgCrc(State& s, int n, ChannelHost& host) {
    host.AddMemoLine("> Read UID0-15  :" + HexBytes(s, n, " %0.2x", 8, 23));
    host.AddMemoLine("> Read UID16-31 :" + HexBytes(s, n, " %0.2x", 24, 39));
    const bool crc = s.ChipType < 0x20;
    const size_t c = crc ? 11 : 9;
    host.AddMemoLine(Format("> Read Config 1-%d :", static_cast<int>(c)) +
                     HexBytes(s, n, " %0.2x", 40, 40 + c - 1));
    if (!crc) return;
    static constexpr const char* kLabel[6] = {
        "> CRC Boot Polynomial is : 0x", "> CRC Boot Seed is       : 0x",
        "> CRC Boot Expected Value: 0x", "> CRC Polynomial is      : 0x",
        "> CRC Seed is            : 0x", "> CRC Expected Value is  : 0x",
    };
    const std::vector<uint8_t>& r = Reply(s, n);
    for (size_t k = 0; k < 6; ++k) {
        const size_t at = 51 + 4 * k;  // little-endian, printed most significant byte first
        host.AddMemoLine(kLabel[k] +
                         Format("%0.2x%0.2x%0.2x%0.2x", r[at + 3], r[at + 2], r[at + 1], r[at]));
    }
}

void ShowRdCfgUserIds(State& s, int n, ChannelHost& host) {
    const bool pic18 = IsPic18Classic(s.ChipFamily);
    const size_t base = (pic18 && (s.ChipOptions & chipopt::ExtCfgMap)) ? 24 : 22;
    for (int k = 1; k <= s.CfgWordCount; ++k)
        host.AddMemoLine(Format("> Config Word %d = 0x%0.4x.", k,
                                W(s, n, base + 2 * static_cast<size_t>(k - 1))));
    if (pic18 && s.UidMode) {
        host.AddMemoLine("> UID Data= " + HexBytes(s, n, "%0.2x ", 8, 23));
    } else {
        for (int k = 1; k <= 4; ++k)
            host.AddMemoLine(Format("> User ID%d  = 0x%0.4x.", k,
                                    W(s, n, 8 + 2 * static_cast<size_t>(k - 1)) & s.IdMask));
    }
    DeviceIdLine(s, n, host, 20);
}

void ShowReadConfig(State& s, int n, ChannelHost& host) {
    DecoderOf(FamilyOf(s).readBack).show(s, n, host);
}

}  // namespace kalmen
