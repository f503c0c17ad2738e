// Configuration boxes per family: which boxes show which words in which format, the panels, and
// the display after a load with the words taken out of the images.
#include <gtest/gtest.h>

#include <vector>

#include "app/HdlCurCfgDP.h"
#include "core/PicComRout.h"
#include "kit/TestKit.h"
#include "platform/Format.h"

namespace kalmen {
namespace {

// Words whose entries differ, so a box that shows the wrong entry or bank is seen: word i is
// 0xA0 + i, extension word i 0xB0 + i, second-bank word i 0xC0 + i.
struct Fixture {
    State s;
    MemoryFormControls ui = kit::MainWindowControls();
    MemoryInfoMemo memo;
    Fixture(uint8_t family, uint8_t type = 0) {
        s.ChipFamily = family;
        s.ChipType = type;
        for (int i = 0; i < 8; ++i)
            s.CfgWords[i] = static_cast<uint16_t>(0xA0 + i);
        for (int i = 0; i < 4; ++i) {
            s.CfgWordsExt[i] = static_cast<uint16_t>(0xB0 + i);
            s.CfgWordsExt2[i] = static_cast<uint16_t>(0xC0 + i);
        }
    }
    // Box k (1 to 16): "-" when the pair is hidden, else the text shown; "?" when the box was
    // never touched.
    std::string Box(int k) const {
        if (!ui.Has(CfgBoxEdit(k))) return "?";
        EXPECT_EQ(ui.Visible(CfgBoxEdit(k)), ui.Visible(CfgBoxLabel(k))) << "box " << k;
        return ui.Visible(CfgBoxEdit(k)) ? ui.Text(CfgBoxEdit(k)) : "-";
    }
    std::vector<std::string> Boxes(int count) const {
        std::vector<std::string> out;
        for (int k = 1; k <= count; ++k)
            out.push_back(Box(k));
        return out;
    }
};

using Boxes = std::vector<std::string>;

struct Pic24Case {
    uint8_t family;
    uint8_t type;
    Boxes boxes;    // boxes 1 to 16
    int panelCFGx;  // -1 untouched, else the visibility
    int panelCFG4;
    int panelUID;
};

TEST(ShowCfgAfterLoad, Pic24FamiliesShowTheirWordsInTheirBoxes) {
    const Boxes none(16, "?");
    auto eight = [](const char* fmt) {
        Boxes b;
        for (int i = 0; i < 8; ++i)
            b.push_back(std::string(fmt) + std::string(1, "01234567"[i]));
        return b;
    };
    auto with = [](Boxes head, Boxes tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Boxes w4 = eight("0x00A"), w2 = eight("0xA");
    const Boxes ext4{"0x00B0", "0x00B1", "0x00B2", "0x00B3"};
    const Boxes ext2x4{"0x00C0", "0x00C1", "0x00C2", "0x00C3"};
    const Pic24Case cases[] = {
        {0xA0, 0, with({"0x00A1", "0x00A0", "-", "-", "-", "-", "-", "-"}, {}), -1, -1, -1},
        {0xA3, 0, with({"0x00A2", "0x00A1", "0x00A0", "-", "-", "-", "-", "-"}, {}), -1, -1, -1},
        {0xA5, 31, with({"0x00A3", "0x00A2", "0x00A1", "-", "-", "-", "-", "-"}, {}), -1, -1, -1},
        {0xA5, 32, with({"0x00A3", "0x00A2", "0x00A1", "0x00A0", "-", "-", "-", "-"}, {}), -1, -1,
         -1},
        {0xA1, 0, with({"0x00A3", "0x00A2", "0x00A1", "-", "-", "-", "-", "-"}, {}), -1, -1, -1},
        {0xA4, 0, with({"0x00A3", "0x00A2", "0x00A1", "0x00A0", "-", "-", "-", "-"}, {}), -1, -1,
         -1},
        {0xA6, 0, with(w4, {"0x00B0", "-", "-", "-"}), 1, 0, 0},
        {0xA7, 0, with(w4, {"0x00B0", "-", "-", "-"}), 1, 0, 0},
        {0xAC, 0, with(with(w4, ext4), {"0x00C0", "0x00C1", "-", "-"}), 1, 1, 0},
        {0xA8, 0, with(w2, {}), -1, -1, -1},
        {0xB0, 0, with(w4, {}), -1, -1, -1},
        {0xC0, 0, with(w2, {}), -1, -1, -1},
        {0xD0, 0, with(w2, {}), -1, -1, -1},
        {0xE0, 0, with({"0xA0", "0xA1", "0xA2", "0xA3", "0xA4", "0xA5", "-", "-"}, {}), -1, -1, 1},
        {0xE2, 0, with({"0xA0", "0xA1", "0xA2", "0xA3", "0xA4", "0xA5", "-", "-"}, {}), -1, -1, 1},
        {0xE8, 0, with(w2, {}), -1, -1, 0},
        {0xE4, 0, with(w4, ext4), 1, -1, 0},
        {0xE1, 0, with(with(w4, ext4), ext2x4), 1, 1, 0},
        {0xA2, 0, none, -1, -1, -1},  // no routine: nothing beyond the panels
    };
    for (const Pic24Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family 0x" << std::hex << int{c.family} << " type "
                                        << std::dec << int{c.type});
        Fixture f(c.family, c.type);
        f.s.CfgWordCount = 8;
        ShowCfgAfterLoad(f.s, f.ui, f.memo);
        Boxes want = c.boxes;
        want.resize(16, "?");  // boxes a routine leaves alone
        EXPECT_EQ(f.Boxes(16), want);
        EXPECT_TRUE(f.ui.Visible("PanelPIC2xx"));
        EXPECT_FALSE(f.ui.Visible("PanelPIC1xx"));
        EXPECT_FALSE(f.ui.Visible("PanelPIC32xx"));
        auto panel = [&](const char* name, int shown) {
            if (shown < 0)
                EXPECT_FALSE(f.ui.Has(name)) << name;
            else
                EXPECT_EQ(f.ui.Visible(name), shown == 1) << name;
        };
        panel("PanelCFGx", c.panelCFGx);
        panel("PanelCFG4", c.panelCFG4);
        panel("PanelUID", c.panelUID);
        EXPECT_TRUE(f.memo.Lines().empty());
    }
}

TEST(ShowCfgAfterLoad, Pic16OneToFourWordBoxes) {
    for (uint8_t count = 1; count <= 4; ++count) {
        Fixture f(0x20);
        f.s.ChipOptions = 0x01;
        f.s.CfgWordCount = count;
        f.ui.SetVisible("ChkBoxVolPrg", true);
        ShowCfgAfterLoad(f.s, f.ui, f.memo);
        EXPECT_TRUE(f.ui.Visible("PanelPIC1xx"));
        EXPECT_FALSE(f.ui.Visible("PanelPIC2xx"));
        EXPECT_FALSE(f.ui.Visible("PanelPIC32xx"));
        EXPECT_FALSE(f.ui.Visible("ChkBoxVolPrg"));
        for (int k = 1; k <= 4; ++k) {
            const std::string edit = "EditCfg" + std::to_string(k);
            EXPECT_EQ(f.ui.Text(edit), "0x00A" + std::to_string(k - 1));
            EXPECT_EQ(f.ui.Visible(edit), k <= count) << edit << " count " << int{count};
            EXPECT_EQ(f.ui.Visible("LabelCfg" + std::to_string(k)), k <= count);
        }
    }
}

TEST(ShowCfgAfterLoad, Pic16FiveWordLayoutAndPic18FollowTheWordCount) {
    const struct {
        uint8_t family;
        uint8_t options;
        uint8_t count;
        Boxes boxes;
    } cases[] = {
        {0x1C, 0x08, 5, {"0x00A0", "0x00A1", "0x00A2", "0x00A3", "0x00A4", "-", "-", "-"}},
        {0x1C, 0x08, 3, {"0x00A0", "0x00A1", "0x00A2", "-", "-", "-", "-", "-"}},
        {0x84,
         0x01,
         7,
         {"0x00A0", "0x00A1", "0x00A2", "0x00A3", "0x00A4", "0x00A5", "0x00A6", "-"}},
        {0x84, 0x01, 5, {"0x00A0", "0x00A1", "0x00A2", "0x00A3", "0x00A4", "-", "-", "-"}},
    };
    for (const auto& c : cases) {
        Fixture f(c.family);
        f.s.ChipOptions = c.options;
        f.s.CfgWordCount = c.count;
        ShowCfgAfterLoad(f.s, f.ui, f.memo);
        EXPECT_EQ(f.Boxes(8), c.boxes) << "family " << int{c.family} << " count " << int{c.count};
        EXPECT_TRUE(f.ui.Visible("PanelPIC2xx"));
        EXPECT_FALSE(f.ui.Visible("PanelPIC1xx"));
        EXPECT_FALSE(f.ui.Visible("PanelPIC32xx"));
        EXPECT_TRUE(f.ui.Visible("ChkBoxVolPrg"));
    }
}

TEST(ShowCfgAfterLoad, QSeriesBytesWithDashesAndCrcLines) {
    Fixture f(0x90);
    f.s.CfgWordCount = 10;
    for (int i = 0; i < 11; ++i)
        f.s.CfgArea[i] = static_cast<uint8_t>(0x10 + i);
    const uint32_t crc[6] = {0x12345678, 0x9ABCDEF0, 0x0000FFFF, 0xFFFF0000, 1, 0x80000000};
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 4; ++j)
            f.s.CfgArea[11 + 4 * k + j] = static_cast<uint8_t>(crc[k] >> (8 * j));
    f.ui.SetVisible("PanelUID", true);
    ShowCfgAfterLoad(f.s, f.ui, f.memo);

    EXPECT_EQ(f.Boxes(12), (Boxes{"0x10", "0x11", "0x12", "0x13", "0x14", "0x15", "0x16", "0x17",
                                  "0x18", "0x19", "-", "-"}));
    EXPECT_EQ(f.ui.Text("P2xEditCFGC"), "---");
    EXPECT_EQ(f.ui.Text("P2xEditCFGB"), "0x1A");
    EXPECT_TRUE(f.ui.Visible("PanelCFGx"));
    EXPECT_FALSE(f.ui.Visible("PanelUID"));
    EXPECT_FALSE(f.ui.Visible("PanelCFG4"));
    EXPECT_TRUE(f.ui.Visible("ChkBoxVolPrg"));
    EXPECT_FALSE(f.ui.Enabled("ChkBoxVolPrg"));
    EXPECT_EQ(f.memo.Lines(),
              (std::vector<std::string>{
                  "------------------ Other Config Data is ---------------------",
                  "   CRC Boot Polynomial is : 0x12345678.", "   CRC Boot Seed is : 0x9ABCDEF0.",
                  "   CRC Boot Expected is : 0x0000FFFF.", "   CRC Polynomial is : 0xFFFF0000.",
                  "   CRC Seed is : 0x00000001.", "   CRC Expected is : 0x80000000."}));

    Fixture twelve(0x90);
    twelve.s.CfgWordCount = 12;
    ShowCfgAfterLoad(twelve.s, twelve.ui, twelve.memo);
    EXPECT_EQ(twelve.Box(12), "---");
}

TEST(ShowCfgAfterLoad, Pic32WordsFromTheConfigurationAreaLowestInTheLastBox) {
    Fixture f(0xF2);
    f.s.CfgBaseAddr = 0x1FC02FF0;
    f.s.CfgWordCount = 4;
    const uint32_t devcfg[4] = {0x33333333, 0x22222222, 0x11111111, 0x7FFFFFFE};  // 3, 2, 1, 0
    for (unsigned k = 0; k < 4; ++k)
        for (unsigned j = 0; j < 4; ++j)
            f.s.CfgArea[0xF0 + 4 * k + j] = static_cast<uint8_t>(devcfg[k] >> (8 * j));
    f.ui.SetVisible("ChkBoxUsePE", true);
    ShowCfgAfterLoad(f.s, f.ui, f.memo);
    EXPECT_EQ(f.ui.Text("P32xEditCfg3"), "0x33333333");
    EXPECT_EQ(f.ui.Text("P32xEditCfg2"), "0x22222222");
    EXPECT_EQ(f.ui.Text("P32xEditCfg1"), "0x11111111");
    EXPECT_EQ(f.ui.Text("P32xEditCfg0"), "0x7FFFFFFE");
    EXPECT_TRUE(f.ui.Visible("PanelPIC32xx"));
    EXPECT_FALSE(f.ui.Visible("PanelPIC2xx"));
    EXPECT_FALSE(f.ui.Visible("PanelPIC1xx"));
    EXPECT_FALSE(f.ui.Visible("ChkBoxUsePE"));
    EXPECT_FALSE(f.ui.Visible("ChkBoxVolPrg"));

    // Words past the end of the area read round to its start; no box beyond the word count.
    Fixture g(0xF1);
    g.s.CfgBaseAddr = 0x1FC017F0;
    g.s.CfgWordCount = 2;
    g.s.CfgArea[0xF0] = 0x44;
    g.s.CfgArea[0xF4] = 0x55;
    ShowCfgAfterLoad(g.s, g.ui, g.memo);
    EXPECT_EQ(g.ui.Text("P32xEditCfg3").substr(8), "44");
    EXPECT_EQ(g.ui.Text("P32xEditCfg2").substr(8), "55");
    EXPECT_FALSE(g.ui.Has("P32xEditCfg1"));
    Fixture h(0xF1);
    h.s.CfgBaseAddr = 0x1FC017FC;
    h.s.CfgWordCount = 3;
    h.s.CfgArea[0] = 0x66;
    ShowCfgAfterLoad(h.s, h.ui, h.memo);
    EXPECT_EQ(h.ui.Text("P32xEditCfg3").substr(8), "66");
    EXPECT_FALSE(h.ui.Has("P32xEditCfg1"));
}

// Every PIC32 layout shows DEVCFG3 to DEVCFG0 in boxes 3 to 0: the eight-word PIC32MZ layout
// goes on with DEVCP3 to DEVCP0, the five-word layouts start with DEVCFG4.
TEST(ShowCfgAfterLoad, Pic32DevcfgWordsInTheirBoxesForEveryLayout) {
    struct Case {
        const char* what;
        uint8_t family;
        uint32_t base;
        uint8_t count;
    } cases[] = {
        {"PIC32MX", 0xF2, 0x1FC00BF0, 4},         {"PIC32MZ EF", 0xF4, 0x1FC0FFC0, 8},
        {"PIC32MZ DA", 0xF4, 0x1FC0FFBC, 5},      {"PIC32MK GPD/GPE/MCF", 0xF0, 0x1FC43FC0, 4},
        {"PIC32MK GPK/MCM", 0xF0, 0x1FC43FBC, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.family);
        f.s.CfgBaseAddr = c.base;
        f.s.CfgWordCount = c.count;
        // Each word shows its own address's low byte in every byte.
        for (unsigned a = 0; a < 256; ++a)
            f.s.CfgArea[a] = static_cast<uint8_t>(a & 0xFC);
        ShowCfgAfterLoad(f.s, f.ui, f.memo);
        const unsigned devcfg3 =
            (c.base & 0xF0) == (c.base & 0xFF) ? c.base & 0xFF : (c.base + 4) & 0xFF;
        for (unsigned n = 0; n < 4; ++n) {
            const unsigned a = devcfg3 + 12 - 4 * n;  // DEVCFGn
            EXPECT_EQ(f.ui.Text(Format("P32xEditCfg%d", n)),
                      Format("0x%0.2x%0.2x%0.2x%0.2x", a, a, a, a))
                << n;
        }
    }
}

// After a load: the model takes the words out of the images, then the boxes show them.
void TakeAndShow(Fixture& f) {
    TakeCfgFromImages(f.s);
    ShowConfigWords(f.s, f.ui);
}

TEST(ShowConfigWords, TakesWordsOutOfTheImageThenShowsThem) {
    // PIC16: ID and configuration words from the image map, EEP data from the words' low bytes.
    Fixture a(0x20);
    a.s.DataLoaded = 1;
    a.s.ChipOptions = 0x01;
    a.s.CfgWordCount = 2;
    a.s.CfgMask.fill(0);
    a.s.IdImageAddr = 0x4000;
    a.s.CfgImageAddr = 0x400E;
    a.s.EepBaseAddr = 0x4200;
    a.s.EepDataSize = 256;
    a.s.MainImage.fillAll(0xFF);
    a.s.MainImage.set16(0x400E, 0x1234);
    a.s.MainImage.set16(0x4010, 0x2345);
    a.s.MainImage.set(0x4202, 0x5A);
    TakeAndShow(a);
    EXPECT_EQ(a.ui.Text("EditCfg1"), "0x1234");
    EXPECT_EQ(a.ui.Text("EditCfg2"), "0x2345");
    EXPECT_EQ(a.s.EEPImage.get(1), 0x5A);

    // dsPIC33EP81x: words from the configuration row, two-digit boxes, the IDs erased.
    Fixture e(0xE8);
    e.s.DataLoaded = 1;
    e.s.CfgMask.fill(0);
    e.s.MainImage.fillAll(0xFF);
    for (int i = 0; i < 8; ++i)
        e.s.MainImage.set16(0xF0008 + 4 * i, static_cast<uint16_t>(0x10 + i));
    e.s.UserId = {1, 2, 3, 4};
    TakeAndShow(e);
    EXPECT_EQ(e.Boxes(8), (Boxes{"0x10", "0x11", "0x12", "0x13", "0x14", "0x15", "0x16", "0x17"}));
    EXPECT_EQ(e.ui.Text("EditUID1"), "0xFF");
    EXPECT_FALSE(e.ui.Visible("PanelUID"));

    // dsPIC30F: words and IDs from the high configuration area, EEP data copied after.
    Fixture d(0xB0);
    d.s.CfgWordCount = 7;
    d.s.DataLoaded = 1;
    d.s.CfgMask.fill(0xFFFF);
    d.s.MainImage.fillAll(0xFF);
    d.s.MainImage.set16(0xF0000, 0xC0DE);
    d.s.MainImage.set(0xF0024, 0x42);
    d.s.EepDataSize = 1024;
    d.s.EepBaseAddr = 0x800000 - 1024;
    d.s.MainImage.set(2 * d.s.EepBaseAddr - 0xF10000, 0x77);
    TakeAndShow(d);
    EXPECT_EQ(d.Box(1), "0xC0DE");
    // The eighth word is not the part's: no box shows it.
    EXPECT_FALSE(d.ui.Visible(CfgBoxEdit(8)));
    EXPECT_TRUE(d.ui.Visible(CfgBoxEdit(7)));
    EXPECT_EQ(d.ui.Text("EditUID2"), "0x42");
    EXPECT_EQ(d.s.EEPImage.get(0), 0x77);
}

TEST(ShowConfigWords, HighAreaOnlyWhenTheFileReachedItForOtherPic24Families) {
    for (const uint8_t high : std::initializer_list<uint8_t>{0, 1}) {
        Fixture f(0xC0);
        f.s.DataLoaded = 1;
        f.s.HighImage = high;
        f.s.CfgMask.fill(0xFFFF);
        f.s.MainImage.fillAll(0xFF);
        f.s.MainImage.set16(0xF0000, 0x00CF);
        TakeAndShow(f);
        EXPECT_EQ(f.Box(1), high ? "0xCF" : "0xA0");
    }
}

TEST(ShowConfigWords, Ep_GsClearsTheTopBitOfItsMarkerByte) {
    Fixture f(0xE4);
    f.s.DataLoaded = 1;
    f.s.FlashSizeK = 64;
    f.s.MainImage.fillAll(0xFF);
    TakeAndShow(f);
    EXPECT_EQ(f.s.MainImage.get(64 * 2048 - 215), 0x7F);
    EXPECT_TRUE(f.ui.Visible("PanelCFGx"));
}

TEST(ShowConfigWords, Pic32ConfigurationPageLeavesTheBootImage) {
    Fixture f(0xF2);
    f.s.CfgBaseAddr = 0x1FC02FF0;
    f.s.CfgWordCount = 4;
    f.s.BootImage.fillAll(0xFF);
    f.s.BootImage.set32(0x2FF0, 0x01020304);
    TakeAndShow(f);
    EXPECT_EQ(f.ui.Text("P32xEditCfg3"), "0x01020304");
    EXPECT_EQ(f.s.BootImage.get(0x2FF0), 0xFF);
}

}  // namespace
}  // namespace kalmen
