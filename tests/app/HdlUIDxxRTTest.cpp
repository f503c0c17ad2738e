// User-ID masks per family, the ID boxes and their read-back into the ID state.
#include <gtest/gtest.h>

#include "app/HdlUIDxxRT.h"
#include "app/OperatorNumber.h"
#include "core/ChipFamilies.h"
#include "kit/TestKit.h"

namespace kalmen {
namespace {

struct Fixture {
    State s;
    MemoryFormControls ui = kit::MainWindowControls();
    MemoryInfoMemo memo;
    explicit Fixture(uint8_t family, uint8_t type = 0) {
        s.ChipFamily = family;
        s.ChipType = type;
        SetUserIdMask(s);
    }
    void Boxes(const char* a, const char* b, const char* c, const char* d) {
        ui.SetText("EditUID1", a);
        ui.SetText("EditUID2", b);
        ui.SetText("EditUID3", c);
        ui.SetText("EditUID4", d);
    }
    bool UidBit() const { return (s.ChipOptions2 & chipopt2::UserIds) != 0; }
};

TEST(SetUserIdMask, MasksByFamilyAndType) {
    const struct {
        uint8_t family, type;
        uint16_t lo, hi;
    } cases[] = {
        {16, 15, 0x0F, 0x0F80},  {16, 16, 0x7F, 0x3F80},  {22, 0, 0x0F, 0x0FF0},
        {56, 0, 0x0F, 0x0FF0},   {80, 0, 0x0F, 0x3F80},   {64, 16, 0x0F, 0x3F80},
        {64, 31, 0x0F, 0x3F80},  {64, 15, 0x7F, 0x3F80},  {64, 32, 0x7F, 0x3F80},
        {28, 0, 0x3FFF, 0},      {29, 0, 0x3FFF, 0},      {48, 0, 0x3FFF, 0},
        {51, 0, 0x3FFF, 0},      {52, 0, 0x3FFF, 0},      {0x80, 0, 0xFF, 0xFFFF},
        {0x8D, 0, 0xFF, 0xFFFF}, {0x8E, 0, 0x7F, 0x3F80}, {0x90, 0, 0xFF, 0xFFFF},
        {0xB0, 0, 0xFF, 0xFFFF}, {0xF2, 0, 0xFF, 0xFFFF}, {0x20, 0, 0x7F, 0x3F80},
    };
    for (const auto& c : cases) {
        Fixture f(c.family, c.type);
        EXPECT_EQ(f.s.IdMask, c.lo) << int{c.family} << "/" << int{c.type};
        EXPECT_EQ(f.s.IdMaskHi, c.hi) << int{c.family} << "/" << int{c.type};
    }
}

TEST(ShowUserIdArea, BoxesAndPanelPerFamily) {
    {
        Fixture f(0x20);  // mask 0x7F: the IDs lose their top bit
        f.s.UserId = {0xFF, 0x12, 0x80, 0x7F};
        ShowUserIdArea(f.s, f.ui, f.memo);
        EXPECT_TRUE(f.ui.Visible("PanelUID"));
        EXPECT_EQ(f.s.UserId, (std::array<uint8_t, 4>{0x7F, 0x12, 0x00, 0x7F}));
        EXPECT_EQ(f.ui.Text("EditUID1"), "0x7F");
        EXPECT_EQ(f.ui.Text("EditUID3"), "0x00");
    }
    {
        Fixture f(0x20);  // extended map: byte pairs as 14-bit words
        f.s.UidMode = 1;
        f.s.IdBytes[0] = 0x34;
        f.s.IdBytes[1] = 0xFF;
        ShowUserIdArea(f.s, f.ui, f.memo);
        EXPECT_EQ(f.ui.Text("EditUID1"), "0x3F34");
    }
    {
        Fixture f(0x34);  // mask 0x3FFF: 14-bit IDs shown whole, read back as shown
        f.s.UserId = {0x34, 0xFF, 0, 0};
        f.s.UserIdHi = {0x12, 0xFF, 0, 0};
        ShowUserIdArea(f.s, f.ui, f.memo);
        EXPECT_EQ(f.ui.Text("EditUID1"), "0x1234");
        EXPECT_EQ(f.ui.Text("EditUID2"), "0x3FFF");
        ReadUserIdEdits(f.s, f.ui);
        EXPECT_EQ(f.s.UserId[0], 0x34);
        EXPECT_EQ(f.s.UserIdHi[0], 0x12);
        EXPECT_EQ(f.s.UserIdHi[1], 0x3F);
    }
    {
        Fixture f(0x84);  // PIC18: little-endian byte pairs
        f.s.IdBytes[2] = 0x34;
        f.s.IdBytes[3] = 0x12;
        ShowUserIdArea(f.s, f.ui, f.memo);
        EXPECT_EQ(f.ui.Text("EditUID2"), "0x1234");
        EXPECT_TRUE(f.ui.Visible("PanelUID"));
    }
    for (const auto& [family, shown] : {std::pair{0xA5, false}, std::pair{0xB0, true},
                                        std::pair{0xD0, true}, std::pair{0xE0, false}}) {
        Fixture f(static_cast<uint8_t>(family));
        f.s.UserId = {1, 2, 3, 0xAB};
        ShowUserIdArea(f.s, f.ui, f.memo);
        EXPECT_EQ(f.ui.Visible("PanelUID"), shown) << family;
        EXPECT_EQ(f.ui.Text("EditUID4"), "0xAB") << family;
    }
    {
        Fixture f(0xF4);
        ShowUserIdArea(f.s, f.ui, f.memo);
        EXPECT_FALSE(f.ui.Visible("PanelUID"));
        EXPECT_FALSE(f.ui.Has("EditUID1"));
    }
}

TEST(ShowUserIdArea, QSeriesIdsGoToTheMemo) {
    Fixture f(0x90);
    for (int i = 0; i < 32; ++i)
        f.s.IdBytes[i] = static_cast<uint8_t>(i * 8);
    ShowUserIdArea(f.s, f.ui, f.memo);
    EXPECT_FALSE(f.ui.Visible("PanelUID"));
    EXPECT_EQ(f.memo.Lines(),
              (std::vector<std::string>{
                  "------------------ Chip User ID Data is ---------------------",
                  "   UID0-15  : 00 08 10 18 20 28 30 38 40 48 50 58 60 68 70 78",
                  "   UID16-31 : 80 88 90 98 A0 A8 B0 B8 C0 C8 D0 D8 E0 E8 F0 F8",
                  "-------------------------------------------------------------"}));
}

TEST(ReadUserIdEdits, MidRangeWordsTakeTheFamilyMask) {
    Fixture f(80);
    f.Boxes("0x1234", "0xFF", "15", "$3");
    ReadUserIdEdits(f.s, f.ui);
    EXPECT_EQ(f.s.UserId[0], 0x84);  // (0x1234 AND 0x0F) OR 0x3F80
    EXPECT_EQ(f.s.UserIdHi[0], 0x3F);
    EXPECT_EQ(f.s.UserId[1], 0x8F);
    EXPECT_EQ(f.s.UserId[2], 0x8F);
    EXPECT_EQ(f.s.UserId[3], 0x83);
    // Only the low byte is compared with the mask: 0x8F AND 0x0F equals it, 0x84 does not.
    EXPECT_TRUE(f.UidBit());

    Fixture g(80);
    g.Boxes("0xF", "0xF", "0xF", "0xF");
    g.s.ChipOptions2 = chipopt2::UserIds;
    ReadUserIdEdits(g.s, g.ui);
    EXPECT_FALSE(g.UidBit());

    // A 14-bit mask can never match a single byte: the IDs always count as written.
    Fixture h(28);
    h.Boxes("0x3FFF", "0x3FFF", "0x3FFF", "0x3FFF");
    ReadUserIdEdits(h.s, h.ui);
    EXPECT_TRUE(h.UidBit());
    EXPECT_EQ(h.s.UserId[0], 0xFF);
    EXPECT_EQ(h.s.UserIdHi[0], 0x3F);
}

TEST(ReadUserIdEdits, Pic18AndExtendedMapPairs) {
    // A PIC18 box shows the little-endian word of its byte pair, and reads back into it.
    Fixture f(0x84);
    f.Boxes("0x1234", "0xFFFF", "0xFFFF", "0xFFFF");
    ReadUserIdEdits(f.s, f.ui);
    EXPECT_EQ(f.s.IdBytes[0], 0x34);
    EXPECT_EQ(f.s.IdBytes[1], 0x12);
    EXPECT_EQ(f.s.IdBytes[2], 0xFF);
    EXPECT_EQ(f.s.IdBytes[3], 0xFF);
    EXPECT_TRUE(f.UidBit());
    f.Boxes("0xFFFF", "0xFFFF", "0xFFFF", "0xFFFF");
    ReadUserIdEdits(f.s, f.ui);
    EXPECT_FALSE(f.UidBit());

    // With the extended map a box shows 14 bits; the two bits above stay as they were.
    Fixture k(0x8B);
    k.s.UidMode = 1;
    k.s.IdBytes.fill(0xFF);
    k.s.IdBytes[1] = 0xC0;
    k.Boxes("0x3F34", "0x0012", "0xFFFF", "0xFFFF");
    ReadUserIdEdits(k.s, k.ui);
    EXPECT_EQ(k.s.IdBytes[0], 0x34);
    EXPECT_EQ(k.s.IdBytes[1], 0xFF);
    EXPECT_EQ(k.s.IdBytes[2], 0x12);
    EXPECT_EQ(k.s.IdBytes[3], 0xC0);  // 0xFF before: its top bits stay

    Fixture m(0x20);
    m.s.UidMode = 1;
    m.Boxes("0x3F34", "0xFFFF", "0xFFFF", "0xFFFF");
    ReadUserIdEdits(m.s, m.ui);
    EXPECT_EQ(m.s.UserId[0], 0x34);
    EXPECT_EQ(m.s.UserIdHi[0], 0x3F);
    EXPECT_EQ(m.s.IdBytes[0], 0x34);
    EXPECT_EQ(m.s.IdBytes[1], 0x3F);
    EXPECT_TRUE(m.UidBit());

    Fixture n(0x20);
    n.s.UidMode = 1;
    n.Boxes("0xFFFF", "0xFFFF", "0xFFFF", "0xFFFF");
    n.s.ChipOptions2 = chipopt2::UserIds;
    ReadUserIdEdits(n.s, n.ui);
    EXPECT_FALSE(n.UidBit());
}

// Reading back what the boxes show changes no ID byte, whatever the bytes held.
TEST(ReadUserIdEdits, ShownIdsReadBackUnchanged) {
    const std::array<uint8_t, 8> patterns[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0x12, 0x34, 0x00, 0xF0, 0x0F, 0xA5, 0x80, 0x7F},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    for (const uint8_t family : std::initializer_list<uint8_t>{0x80, 0x84, 0x8A, 0x8B, 0x8D}) {
        for (const uint8_t uid : std::initializer_list<uint8_t>{0, 1}) {
            for (const auto& ids : patterns) {
                Fixture f(family);
                f.s.UidMode = uid;
                std::copy(ids.begin(), ids.end(), f.s.IdBytes.begin());
                ShowUserIdArea(f.s, f.ui, f.memo);
                ReadUserIdEdits(f.s, f.ui);
                EXPECT_TRUE(std::equal(ids.begin(), ids.end(), f.s.IdBytes.begin()))
                    << int{family} << "/" << int{uid} << " " << int{ids[1]};
            }
        }
    }
}

TEST(ReadUserIdEdits, Pic24BytesQSeriesAndPic32) {
    Fixture f(0xB0);
    f.Boxes("255", "0xFF", "$FF", "0x1FF");  // only the low byte is kept
    ReadUserIdEdits(f.s, f.ui);
    EXPECT_EQ(f.s.UserId, (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(f.UidBit());
    f.ui.SetText("EditUID2", "7");
    ReadUserIdEdits(f.s, f.ui);
    EXPECT_TRUE(f.UidBit());

    // The Q-series IDs come from the image, not from the boxes, which are not even read.
    Fixture q(0x90);
    q.s.IdBytes.fill(0xFF);
    q.Boxes("junk", "", "", "");
    ReadUserIdEdits(q.s, q.ui);
    EXPECT_FALSE(q.UidBit());
    q.s.IdBytes[31] = 0;
    ReadUserIdEdits(q.s, q.ui);
    EXPECT_TRUE(q.UidBit());

    Fixture p(0xF2);
    p.s.ChipOptions2 = chipopt2::UserIds;
    p.Boxes("junk", "", "", "");
    ReadUserIdEdits(p.s, p.ui);
    EXPECT_TRUE(p.UidBit());
}

TEST(ReadUserIdEdits, ABadBoxStopsWithTheConversionErrorAndChangesNothing) {
    Fixture f(0xB0);
    f.s.UserId = {1, 2, 3, 4};
    f.Boxes("0x10", "0x20", "0x3G", "0x40");
    try {
        ReadUserIdEdits(f.s, f.ui);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'0x3G' is not a valid integer value");
    }
    EXPECT_EQ(f.s.UserId, (std::array<uint8_t, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace kalmen
