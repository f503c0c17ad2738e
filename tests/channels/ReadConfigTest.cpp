// Read-configuration decoders: memo lines, stored words and boxes per family and channel, and
// the reply bytes each decoder reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "SimRig.h"
#include "channels/HdlDpRdCfgRT.h"
#include "core/ChipFamilies.h"
#include "platform/Format.h"

namespace kalmen::chantest {
namespace {

struct Decode {
    State s;
    FixedClock clock{MakeLocalTime(2024, 3, 5, 10, 15, 30)};
    RecordingHost host{clock};

    explicit Decode(uint8_t family, uint8_t type = 0) {
        s.ChipFamily = family;
        s.ChipType = type;
    }
    void Put16(int n, size_t at, uint16_t v) {
        s.Device(n).TxPkt[at] = static_cast<uint8_t>(v);
        s.Device(n).TxPkt[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void Put8(int n, size_t at, uint8_t v) { s.Device(n).TxPkt[at] = v; }
    // The decoder's own lines (time-stamped program lines aside).
    std::vector<std::string> Run(int n) {
        host.memo.clear();
        ShowReadConfig(s, n, host);
        std::vector<std::string> lines;
        for (const auto& l : host.memo)
            if (!l.starts_with("> 10:15:30 ")) lines.push_back(l);
        return lines;
    }
    int Shown() const {
        return static_cast<int>(
            std::count(host.calls.begin(), host.calls.end(), "ShowCfgAfterRead"));
    }
};

TEST(ReadConfig, Pic32WordsComeFromTheConfigurationPage) {
    Decode d(0xF2);
    d.s.CfgBaseAddr = 0x1FC02FF0;  // low byte 0xF0: reply bytes 256..271
    const uint32_t devcfg[4] = {0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF00};
    for (size_t k = 0; k < 4; ++k) {
        d.Put16(1, 256 + 4 * k, static_cast<uint16_t>(devcfg[k]));
        d.Put16(1, 258 + 4 * k, static_cast<uint16_t>(devcfg[k] >> 16));
    }
    d.Put16(1, 8, 0x3412);
    d.Put16(1, 10, 0);
    EXPECT_EQ(d.Run(1), (std::vector<std::string>{
                            "> Config Word 0 = 0xDDEEFF00", "> Config Word 1 = 0x99AABBCC",
                            "> Config Word 2 = 0x55667788", "> Config Word 3 = 0x11223344",
                            "> The Chip Device ID is : 0x12 0x34 0x00 0x00 "}));
    EXPECT_EQ(d.s.CfgWords, (std::array<uint16_t, 8>{0xFF00, 0xDDEE, 0xBBCC, 0x99AA, 0x7788, 0x5566,
                                                     0x3344, 0x1122}));
    // The boxes and the packets take the words from the configuration area.
    EXPECT_EQ(d.s.CfgArea[0xF0], 0x44);
    EXPECT_EQ(d.s.CfgArea[0xFF], 0xDD);
    EXPECT_EQ(d.Shown(), 1);
}

TEST(ReadConfig, DsPic33LinesOnly) {
    Decode gs(0xE4, 0x10);
    for (size_t k = 0; k < 12; ++k)
        gs.Put16(1, 12 + 2 * k, static_cast<uint16_t>(0xA000 + k));
    const auto ten = gs.Run(1);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[0], "> Config Word 1 (FSEC)    = 0xA000.");
    EXPECT_EQ(ten[9], "> Config Word 10 (FALTREG)= 0xA009.");
    gs.s.ChipType = 0x11;
    const auto twelve = gs.Run(1);
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve[11], "> Config Word 12 (FBOOT)  = 0xA00B.");

    Decode ev(0xE1);
    ev.Put16(1, 8, 0x0101);
    ev.Put16(1, 40, 0x0202);
    ev.Put16(1, 152, 0x1616);
    const auto lines = ev.Run(1);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "> Config Word 1 (FSEC)    = 0x0101.");
    EXPECT_EQ(lines[1], "> Config Word 2 (FBSLIM)  = 0x0202.");
    EXPECT_EQ(lines[15], "> Config Word 16 (FBOOT)  = 0x1616.");
    EXPECT_EQ(ev.s.CfgWords, (std::array<uint16_t, 8>{}));
}

TEST(ReadConfig, Pic24FjGa1ShowsWordsAsReadAndStoresFixedBits) {
    for (uint8_t type : std::initializer_list<uint8_t>{0x10, 0x20}) {
        Decode d(0xA3, type);
        d.Put16(1, 16, 0x0001);
        d.Put16(1, 14, 0x0002);
        d.Put16(1, 12, 0x0003);
        d.Put16(1, 8, 0x4567);
        EXPECT_EQ(d.Run(1), (std::vector<std::string>{
                                "> Config Word 1 = 0x0001.", "> Config Word 2 = 0x0002.",
                                "> Config Word 3 = 0x0003.", "> Chip 1 Device ID=0x4567"}));
        const uint16_t w1 = type < 0x20 ? 0x780A : 0x0006;
        EXPECT_EQ(d.s.CfgWords[2], 0x0421);
        EXPECT_EQ(d.s.CfgWords[1], w1);
        // CW3 bit 8 is the boundary page's ninth bit: stored as read, as the reader and the
        // dialog keep it.
        EXPECT_EQ(d.s.CfgWords[0], 0x1E03);
        EXPECT_EQ(d.Shown(), 1);
    }
}

TEST(ReadConfig, FbootFamilyStoresFromDeviceOneOnly) {
    Decode d(0xA6);
    for (int n = 1; n <= 4; ++n) {
        d.Put16(n, 12, static_cast<uint16_t>(0x1000 * n + 1));
        for (size_t k = 1; k < 9; ++k)
            d.Put16(n, 28 + 4 * (k - 1), static_cast<uint16_t>(0x1000 * n + k + 1));
        d.Put16(n, 264, static_cast<uint16_t>(0x0F00 + n));
    }
    for (int n : {2, 1, 3, 4}) {
        const auto lines = d.Run(n);
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[0], Format("> Config Word 1 = 0x%0.4x.", 0x1000 * n + 1));
        EXPECT_EQ(lines[8], Format("> Config Word 9 = 0x%0.4x.", 0x1000 * n + 9));
        EXPECT_EQ(lines[9], Format("> C%d: Config FBOOT = 0x%0.4x.", n, 0x0F00 + n));
    }
    EXPECT_EQ(d.s.CfgWords, (std::array<uint16_t, 8>{0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006,
                                                     0x1007, 0x1008}));
    EXPECT_EQ(d.s.CfgWordsExt[0], 0x1009);
    EXPECT_EQ(d.Shown(), 1);
}

TEST(ReadConfig, GpFamilyReadsOneLayoutOnEveryChannelAndStoresFromDeviceOne) {
    Decode d(0xAC);
    for (int n = 1; n <= 2; ++n) {
        d.Put16(n, 12, static_cast<uint16_t>(0x100 * n));
        for (size_t k = 1; k < 14; ++k)
            d.Put16(n, 28 + 4 * (k - 1), static_cast<uint16_t>(0x100 * n + k));
    }
    const auto one = d.Run(1);
    const std::array<uint16_t, 8> stored = d.s.CfgWords;
    const std::array<uint16_t, 4> ext = d.s.CfgWordsExt, ext2 = d.s.CfgWordsExt2;
    EXPECT_EQ(stored[1], 0x0101);
    EXPECT_EQ(ext[1], 0x0109);
    EXPECT_EQ(ext2[1], 0x010D);
    EXPECT_EQ(d.Shown(), 1);
    ASSERT_EQ(one.size(), 15u);
    EXPECT_EQ(one[14], "> Config Word 14 = 0x010D.");

    const auto two = d.Run(2);
    ASSERT_EQ(two.size(), 15u);
    EXPECT_EQ(two[1], "> Config Word 2 = 0x0201.");
    EXPECT_EQ(two[9].substr(0, 5), "> C2:");
    EXPECT_EQ(two[14], "> Config Word 14 = 0x020D.");
    EXPECT_EQ(d.s.CfgWords, stored);
    EXPECT_EQ(d.s.CfgWordsExt, ext);
    EXPECT_EQ(d.s.CfgWordsExt2, ext2);
}

TEST(ReadConfig, Pic18QSeriesPrintsIdsConfigurationAndCrcValues) {
    Decode d(0x90, 0x10);
    for (size_t k = 8; k < 40; ++k)
        d.Put8(1, k, static_cast<uint8_t>(k));
    for (size_t k = 40; k < 75; ++k)
        d.Put8(1, k, static_cast<uint8_t>(0xA0 + k - 40));
    const auto lines = d.Run(1);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "> Read UID0-15  : 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17");
    EXPECT_EQ(lines[2], "> Read Config 1-11 : A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA");
    EXPECT_EQ(lines[3], "> CRC Boot Polynomial is : 0xAEADACAB");
    EXPECT_EQ(lines[8], "> CRC Expected Value is  : 0xC2C1C0BF");
    d.s.ChipType = 0x20;
    const auto q = d.Run(1);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[2], "> Read Config 1-9 : A0 A1 A2 A3 A4 A5 A6 A7 A8");
}

TEST(ReadConfig, Pic16And18WordsUserIdsAndDeviceId) {
    Decode d(0x23);
    d.s.CfgWordCount = 2;
    d.s.IdMask = 0x0F;
    d.Put16(4, 22, 0x3FA4);
    d.Put16(4, 24, 0x1FFF);
    for (size_t k = 0; k < 4; ++k)
        d.Put16(4, 8 + 2 * k, static_cast<uint16_t>(0x3F70 + k));
    d.Put16(4, 20, 0x1234);
    EXPECT_EQ(d.Run(4),
              (std::vector<std::string>{"> Config Word 1 = 0x3FA4.", "> Config Word 2 = 0x1FFF.",
                                        "> User ID1  = 0x0000.", "> User ID2  = 0x0001.",
                                        "> User ID3  = 0x0002.", "> User ID4  = 0x0003.",
                                        "> Chip 4 Device ID=0x1234"}));

    Decode k(0x83);
    k.s.CfgWordCount = 1;
    k.s.ChipOptions = chipopt::ExtCfgMap;  // words two bytes further on
    k.s.UidMode = 1;
    for (size_t i = 8; i < 24; ++i)
        k.Put8(1, i, static_cast<uint8_t>(i - 8));
    k.Put16(1, 24, 0xC8FF);
    EXPECT_EQ(k.Run(1), (std::vector<std::string>{
                            "> Config Word 1 = 0xC8FF.",
                            "> UID Data= 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F ",
                            "> Chip 1 Device ID=0x0D0C"}));
}

TEST(ReadConfig, Pic24EBytesCallTheFamilysDisplay) {
    for (uint8_t fam : std::initializer_list<uint8_t>{0xE0, 0xE2}) {
        Decode d(fam);
        for (int n : {1, 2}) {
            d.Put16(n, 12, static_cast<uint16_t>(0x00C0 + n));
            d.Put16(n, 26, 0x1234);
            d.Put16(n, 8, 0x1842);
        }
        const auto lines = d.Run(2);
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[0], "> Config Word 1 = 0xC2.");
        EXPECT_EQ(lines[7], "> Config Word 8 = 0x1234.");
        EXPECT_EQ(lines[8], "> Chip 2 Device ID=0x1842");
        EXPECT_EQ(d.s.CfgWords[0], 0);  // device 2 reports only
        EXPECT_EQ(d.Shown(), 0);
        d.Run(1);
        EXPECT_EQ(d.s.CfgWords[0], 0x00C1);
        EXPECT_EQ(d.Shown(), 1);
    }
}

TEST(ReadConfig, WordFamiliesByCount) {
    struct Case {
        uint8_t family;
        uint8_t count;
        size_t lines;  // configuration lines before the device-ID line
        size_t lastAt;
    };
    for (const Case& c :
         {Case{0xA0, 2, 2, 12}, Case{0xA5, 2, 4, 12}, Case{0xA8, 2, 8, 28}, Case{0xB0, 5, 5, 20},
          Case{0xB0, 8, 8, 28}, Case{0xC0, 2, 8, 26}, Case{0xD0, 5, 5, 20}, Case{0xD0, 7, 7, 24}}) {
        SCOPED_TRACE(int(c.family));
        Decode d(c.family);
        d.s.CfgWordCount = c.count;
        for (size_t at = 12; at < 30; at += 2)
            d.Put16(1, at, static_cast<uint16_t>(0x5000 + at));
        const auto lines = d.Run(1);
        ASSERT_EQ(lines.size(), c.lines + 1);
        EXPECT_EQ(lines[c.lines - 1],
                  Format("> Config Word %d = 0x%0.4x.", int(c.lines), int(0x5000 + c.lastAt)));
        EXPECT_EQ(lines.back().substr(0, 19), "> Chip 1 Device ID=");
    }
    Decode a5(0xA5);
    for (size_t at = 12; at < 20; at += 2)
        a5.Put16(1, at, static_cast<uint16_t>(at));
    a5.Run(1);
    EXPECT_EQ(a5.s.CfgWords[3], 0x12);
    EXPECT_EQ(a5.s.CfgWords[0], 0x0C);
    EXPECT_EQ(a5.Shown(), 1);
}

// Device 1's read replaces the words that will be written, whatever the family keeps them in:
// the memo says so, and says when the chip returned only erased words; the other devices report.
TEST(ReadConfig, DeviceOnesReadReplacesTheWordsAndSaysSo) {
    const std::string from =
        "> 10:15:30 The configuration words to be written now come from the chip of Device 1, "
        "as the boxes show them.";
    const std::string erased =
        "> 10:15:30 The chip of Device 1 returned only erased configuration words: they are what "
        "will be written now!";
    for (const uint8_t fam : {uint8_t{0xA8}, uint8_t{0xB0}, uint8_t{0xC0}, uint8_t{0xD0},
                              uint8_t{0xA0}, uint8_t{0xE0}, uint8_t{0xF2}}) {
        SCOPED_TRACE(int{fam});
        Decode d(fam);
        d.s.CfgWordCount = 8;
        d.s.CfgWords.fill(0x1234);
        for (size_t at = 0; at < 300; at += 2) {
            d.Put16(1, at, 0xFFFF);
            d.Put16(2, at, 0x00A5);
        }
        d.Run(2);
        EXPECT_EQ(d.s.CfgWords[0], 0x1234);
        EXPECT_EQ(d.Shown(), 0);
        d.Run(1);
        EXPECT_EQ(d.s.CfgWords[0], 0xFFFF);
        EXPECT_EQ(d.s.CfgUpdated, 1);
        EXPECT_EQ(d.Shown(), 1);
        EXPECT_EQ(d.host.Lines(from).size(), 1u);
        EXPECT_EQ(d.host.Lines(erased).size(), 1u);

        for (size_t at = 0; at < 300; at += 2)
            d.Put16(1, at, 0x00A5);
        d.Run(1);
        EXPECT_EQ(d.s.CfgWords[0] & 0xFF, 0xA5);
        EXPECT_EQ(d.host.Lines(from).size(), 1u);
        EXPECT_TRUE(d.host.Lines(erased).empty());
    }
}

// Whatever lies beyond the bytes a decoder needs changes nothing it shows or stores.
TEST(ReadConfig, DecodersReadNothingBeyondTheirNeed) {
    struct Case {
        uint8_t family, type, options, uid, count;
        uint32_t cfgBase;
    };
    const Case cases[] = {
        {0xF2, 0, 0, 0, 4, 0x1FC02FF0}, {0xF4, 0, 0, 0, 8, 0x1FC0FFC0}, {0xE1, 0, 0, 0, 2, 0},
        {0xE4, 0x10, 0, 0, 2, 0},       {0xE4, 0x11, 0, 0, 2, 0},       {0xA4, 0, 0, 0, 2, 0},
        {0xA6, 0, 0, 0, 2, 0},          {0xAC, 0, 0, 0, 2, 0},          {0xE0, 0, 0, 0, 2, 0},
        {0xE8, 0, 0, 0, 2, 0},          {0xA0, 0, 0, 0, 2, 0},          {0xA3, 0x20, 0, 0, 2, 0},
        {0xA5, 0, 0, 0, 2, 0},          {0xA8, 0, 0, 0, 2, 0},          {0xB0, 0, 0, 0, 5, 0},
        {0xB0, 0, 0, 0, 6, 0},          {0xB0, 0, 0, 0, 7, 0},          {0xB0, 0, 0, 0, 8, 0},
        {0xC0, 0, 0, 0, 2, 0},          {0xD0, 0, 0, 0, 4, 0},          {0xD0, 0, 0, 0, 5, 0},
        {0xD0, 0, 0, 0, 8, 0},          {0x90, 0x10, 0, 0, 2, 0},       {0x90, 0x20, 0, 0, 2, 0},
        {0x83, 0, 0x08, 1, 7, 0},       {0x83, 0, 0, 0, 1, 0},          {0x23, 0, 0, 0, 2, 0},
        {0x23, 0, 0, 0, 5, 0},
    };
    for (const Case& c : cases) {
        for (int n : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << std::hex << int(c.family) << " type "
                                              << int(c.type) << " count " << int(c.count));
            auto run = [&](uint8_t beyond) {
                Decode d(c.family, c.type);
                d.s.ChipOptions = c.options;
                d.s.UidMode = c.uid;
                d.s.CfgWordCount = c.count;
                d.s.CfgBaseAddr = c.cfgBase;
                d.s.IdMask = 0xFF;
                const size_t need = ReadConfigReplyNeed(d.s);
                auto& p = d.s.Device(n).TxPkt;
                for (size_t k = 0; k < p.size(); ++k)
                    p[k] = k < need ? static_cast<uint8_t>(k * 37 + 5) : beyond;
                d.Run(n);
                return std::make_tuple(d.host.memo, d.s.CfgWords, d.s.CfgWordsExt, d.s.CfgWordsExt2,
                                       d.s.CfgArea, d.host.calls);
            };
            EXPECT_EQ(run(0x00), run(0xFF));
        }
    }
}

// Four devices read a family-0xAC chip each: the stored words are device 1's.
TEST(ReadConfig, GpFamilyOnFourDevicesKeepsDeviceOnesWords) {
    SimRig rig;
    State& s = rig.s;
    ChooseChip(s, "PIC24FJ32GP202");
    ASSERT_EQ(s.ChipFamily, 0xAC);
    s.ChipOptions &= static_cast<uint8_t>(~chipopt::CfgInFlash);
    rig.Connect(4);
    s.CfgWords[0] = 0x1111;
    s.CfgWords[1] = 0x2222;
    rig.Chan(1).StartWriteConfig();
    ASSERT_TRUE(rig.RunUntilIdle());
    s.CfgWords[0] = 0x3333;
    s.CfgWords[1] = 0x4444;
    for (int n = 2; n <= 4; ++n)
        rig.Chan(n).StartWriteConfig();
    ASSERT_TRUE(rig.RunUntilIdle());

    s.CfgWords.fill(0);
    for (int n = 1; n <= 4; ++n)
        rig.Chan(n).StartReadConfig();
    ASSERT_TRUE(rig.RunUntilIdle());
    EXPECT_EQ(s.CfgWords[0], 0x1111);
    EXPECT_EQ(s.CfgWords[1], 0x2222);
    EXPECT_EQ(rig.host.Lines("come from the chip of Device 1").size(), 1u);
    EXPECT_EQ(rig.host.Lines("> Config Word 2 = 0x4444.").size(), 3u);
    EXPECT_EQ(rig.host.Lines("> C4: Config FBOOT = 0xFFFF.").size(), 1u);
}

}  // namespace
}  // namespace kalmen::chantest
