// The dialog engine over small tables: load and store rules, split and mirrored fields, items
// that stand for no value, values without an item, checked edits, written-at-once dialogs.
#include <gtest/gtest.h>

#include "configdlg/CfgPredicates.h"
#include "configdlg/ConfigModel.h"
#include "platform/Format.h"

namespace kalmen::cfgdlg {
namespace {

constexpr Item kTwo[] = {{0, "0 = off"}, {1, "1 = on"}};
constexpr Item kFour[] = {{0, "00 = a"}, {1, "01 = b"}, {2, "10 = c"}, {3, "11 = d"}};
constexpr Item kPadded[] = {{0, "0 = off"}, {1, "1 = on"}, {kNoValue, ""}};
constexpr Item kShort[] = {{0, "00 = a"}, {1, "01 = b"}, {3, "1x = c"}};
// Split over two places: value bit 2 at bit 4, value bits 1-0 at bits 1-0.
constexpr Seg kSplit[] = {{0, 0, 2, 0}, {0, 4, 1, 2}};
// Loaded from bits 5-4, stored there and again at bits 13-12.
constexpr Seg kMirror[] = {{0, 4, 2, 0}, {0, 12, 2, 0, false}};
constexpr Item kEight[] = {{0, "000"}, {1, "001"}, {2, "010"}, {3, "011"},
                           {4, "100"}, {5, "101"}, {6, "110"}, {7, "111"}};

constexpr Word kWords[] = {
    WordAt(CfgWord(0), "W1").Load(MaskOf()).Store(K(0xFFFF), NotMaskOf(0x3FFF)),
    WordAt(CfgWord(1), "W2").Store(Covered(), K(0x8000)),
    WordAt(CfgAreaWord32(0x10), "W3"),
    WordAt(CfgWord(2), "W4").When(TypeAtLeast<5>),
};
constexpr Group kGroups[] = {{"GroupA", "A"}};
constexpr Field kFields[] = {
    Combo("ComBoxA", 0, 6, 1, kTwo),
    Combo("ComBoxSplit", 0, 0, 0, kEight).Split(kSplit),
    Combo("ComBoxMirror", 0, 0, 0, kFour).Split(kMirror),
    Combo("ComBoxPad", 1, 0, 1, kPadded),
    Combo("ComBoxShort", 1, 2, 2, kShort),
    Spin("SpinEditS", 1, 8, 4, 0, 12),
    HexEdit("EditW3", 2, 0, 16, "0x%0.4x", 7),
    HexEdit("EditW3Hi", 2, 16, 8, "0x%0.2x", 4),
    Combo("ComBoxHidden", 1, 12, 1, kTwo).Show(TypeAtLeast<5>),
    Combo("ComBoxW4", 3, 0, 1, kTwo),
    // The same control, another bit for the bigger parts.
    Combo("ComBoxMoves", 1, 14, 1, kTwo).When(TypeAtLeast<5>),
    Combo("ComBoxMoves", 1, 13, 1, kTwo),
};
constexpr Display kDisplays[] = {
    {"GroupA", " W1 = 0x%0.4x ", {0}},
    {"EditCur",
     "0x%0.2x/0x%0.2x",
     {1, 8, 0xFF},
     {1, 0, 0xFF},
     "0x%0.4x/0x%0.4x",
     "W2:",
     "LabelCur"},
};
constexpr DialogTable kTable{.formClass = "TTestForm",
                             .unit = "Test",
                             .objectName = "TestForm",
                             .caption = "Test",
                             .captionFmt = "%s-Test",
                             .words = kWords,
                             .fields = kFields,
                             .groups = kGroups,
                             .displays = kDisplays,
                             .okWordCount = 3};

class ConfigModelTest : public ::testing::Test {
  protected:
    ConfigModelTest() {
        s.ChipName = "PICTEST";
        s.ChipType = 1;
        s.CfgWords = {0x3FFF, 0x0F0F, 0x1111, 0, 0, 0, 0, 0};
        s.CfgMask = {0x3FF0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            s.CfgArea[0x10 + i] = static_cast<uint8_t>(0x11 * (i + 1));
        s.CfgWordCount = 2;
    }
    State s;
};

TEST_F(ConfigModelTest, LoadsByTheRulesAndShowsEachField) {
    ConfigModel m(kTable, s);
    m.Load();
    EXPECT_EQ(m.FormCaption(), "PICTEST-Test");
    EXPECT_EQ(m.WorkWord(0), 0x3FF0u);  // AND mask
    EXPECT_EQ(m.WorkWord(2), 0x44332211u);
    EXPECT_FALSE(m.WordPresent(3));
    EXPECT_FALSE(m.HasControl("ComBoxW4"));  // its word is not present for this part
    EXPECT_EQ(m.Control("ComBoxA").itemIndex, 1);
    EXPECT_EQ(m.Control("ComBoxSplit").itemIndex, 4);  // bit 4 set, bits 1-0 clear
    EXPECT_EQ(m.Control("ComBoxMirror").itemIndex, 3);
    EXPECT_EQ(m.Control("ComBoxPad").itemIndex, 1);
    EXPECT_EQ(m.Control("ComBoxShort").itemIndex, 2);  // value 3 is the third item
    EXPECT_EQ(m.Control("SpinEditS").spinValue, 0xF);
    EXPECT_EQ(m.Control("SpinEditS").spinMax, 12);
    EXPECT_EQ(m.Control("EditW3").text, "0x2211");
    EXPECT_EQ(m.Control("EditW3Hi").text, "0x33");
    EXPECT_FALSE(m.Control("ComBoxHidden").visible);
    EXPECT_EQ(m.Caption("GroupA"), " W1 = 0x3FF0 ");
    EXPECT_EQ(m.Caption("EditCur"), "0x0F/0x0F");
    EXPECT_THROW(m.Control("ComBoxNoSuch"), std::out_of_range);
}

TEST_F(ConfigModelTest, AValueWithoutAnItemShowsNoneAndKeepsItsBits) {
    s.CfgWords[1] = 0x0F0B;  // ComBoxShort: bits 3-2 = 10, which no item offers
    ConfigModel m(kTable, s);
    m.Load();
    EXPECT_EQ(m.Control("ComBoxShort").itemIndex, -1);
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(s.CfgWords[1] & 0x000C, 0x0008);
}

TEST_F(ConfigModelTest, ItemsThatStandForNoValueChangeNothing) {
    ConfigModel m(kTable, s);
    m.Load();
    const uint32_t before = m.WorkWord(1);
    EXPECT_TRUE(m.Pick("ComBoxPad", 2));
    EXPECT_EQ(m.WorkWord(1), before);
    EXPECT_EQ(m.Control("ComBoxPad").itemIndex, 2);
    EXPECT_FALSE(m.Pick("ComBoxPad", 3));  // past the list
    EXPECT_FALSE(m.Pick("ComBoxNoSuch", 0));
}

TEST_F(ConfigModelTest, SplitAndMirroredFieldsWriteEveryPlace) {
    ConfigModel m(kTable, s);
    m.Load();
    ASSERT_TRUE(m.Pick("ComBoxSplit", 3));  // 011: bits 1-0 = 11, bit 4 = 0
    EXPECT_EQ(m.WorkWord(0) & 0x0013, 0x0003u);
    ASSERT_TRUE(m.Pick("ComBoxMirror", 1));  // 01 into bits 5-4 and 13-12
    EXPECT_EQ(m.WorkWord(0) & 0x3030, 0x1010u);
    // The split field reads bit 4 again after the mirror wrote it.
    EXPECT_EQ(m.Control("ComBoxSplit").itemIndex, 7);
    EXPECT_EQ(m.Caption("GroupA"), Format(" W1 = 0x%0.4x ", m.WorkWord(0)));
}

TEST_F(ConfigModelTest, OkStoresByTheRulesAndCoveredKeepsOnlyFieldBits) {
    ConfigModel m(kTable, s);
    m.Load();
    ASSERT_TRUE(m.SetSpin("SpinEditS", 5));
    EXPECT_EQ(m.Caption("EditCur"), "0x0005/0x000F");  // the format after a change
    EXPECT_FALSE(m.SetSpin("SpinEditS", 13));
    ASSERT_FALSE(m.Ok());
    // W1: 0x3FF0 OR (NOT mask AND 0x3FFF) = 0x3FFF.
    EXPECT_EQ(s.CfgWords[0], 0x3FFF);
    // W2 keeps the bits its fields cover: 0 (Pad), 3-2 (Short), 11-8 (spin), 12 (hidden but
    // present), 13 (Moves for this part); bit 1 is dropped and 0x8000 set.
    EXPECT_EQ(s.CfgWords[1], 0x850D);
    EXPECT_EQ(s.CfgWords[2], 0x1111);  // W4 is absent for this part
    EXPECT_EQ(s.CfgWordCount, 3);
}

TEST_F(ConfigModelTest, EditsAreCheckedBeforeAnythingIsStored) {
    ConfigModel m(kTable, s);
    m.Load();
    const auto before = s.CfgWords;
    const auto area = s.CfgArea;
    ASSERT_TRUE(m.Pick("ComBoxA", 0));
    struct Case {
        const char* w3;
        const char* w3hi;
        const char* error;
    };
    const Case bad[] = {
        {"GG", "0x33", "'GG' is not a valid integer value"},
        {"", "0x33", "'' is not a valid integer value"},
        {"0x10000", "0x33", "'0x10000' is out of range (0x0000 to 0xFFFF)"},
        {"-1", "0x33", "'-1' is out of range (0x0000 to 0xFFFF)"},
        {"0x1234", "0x", "'0x' is not a valid integer value"},
        // A value wider than its field is refused, not cut to it.
        {"0x1234", "$1A5", "'$1A5' is out of range (0x00 to 0xFF)"},
        // A pasted text longer than the edit: kept whole, refused whole.
        {"0x123456", "0x33", "'0x123456' is out of range (0x0000 to 0xFFFF)"},
        {"0x0001234", "0x33", "'0x0001234' is longer than 7 characters"},
        {"0x001234", "0x33", "'0x001234' is longer than 7 characters"},
    };
    for (const Case& c : bad) {
        ASSERT_TRUE(m.SetText("EditW3", c.w3));
        ASSERT_TRUE(m.SetText("EditW3Hi", c.w3hi));
        const auto refused = m.Ok();
        ASSERT_TRUE(refused) << c.w3;
        EXPECT_EQ(*refused, c.error);
        EXPECT_EQ(s.CfgWords, before);
        EXPECT_EQ(s.CfgArea, area);
    }
    EXPECT_FALSE(m.SetText("ComBoxA", "1"));
    // x alone and $ are hexadecimal prefixes.
    ASSERT_TRUE(m.SetText("EditW3", "x0BCD"));
    ASSERT_TRUE(m.SetText("EditW3Hi", "$A5"));
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(CfgRead(s, CfgAreaWord32(0x10)), 0x44A50BCDu);
    EXPECT_EQ(s.CfgWords[0] & 0x0040, 0);
}

// A hook that stores something besides the words only when the operator chose it needs to know
// which controls were changed; loading and hooks change nothing of that.
TEST_F(ConfigModelTest, OnlyTheOperatorsChoicesMarkAControlTouched) {
    ConfigModel m(kTable, s);
    m.Load();
    for (const std::string& name : m.Controls())
        EXPECT_FALSE(m.Control(name).touched) << name;
    m.ShowItem("ComBoxA", 0);
    m.SetFieldValue("ComBoxPad", 0);
    EXPECT_FALSE(m.Control("ComBoxA").touched);
    EXPECT_FALSE(m.Control("ComBoxPad").touched);
    EXPECT_FALSE(m.Pick("ComBoxA", 5));  // refused: no change
    EXPECT_FALSE(m.SetSpin("SpinEditS", 13));
    EXPECT_FALSE(m.Control("ComBoxA").touched);
    EXPECT_FALSE(m.Control("SpinEditS").touched);
    ASSERT_TRUE(m.Pick("ComBoxA", 1));
    ASSERT_TRUE(m.SetSpin("SpinEditS", 3));
    ASSERT_TRUE(m.SetText("EditW3", "0x12"));
    for (const char* name : {"ComBoxA", "SpinEditS", "EditW3"})
        EXPECT_TRUE(m.Control(name).touched) << name;
    m.Load();
    EXPECT_FALSE(m.Control("ComBoxA").touched);
}

TEST_F(ConfigModelTest, FieldRowsFollowThePart) {
    s.ChipType = 7;
    ConfigModel m(kTable, s);
    m.Load();
    EXPECT_TRUE(m.HasControl("ComBoxW4"));
    EXPECT_TRUE(m.Control("ComBoxHidden").visible);
    ASSERT_TRUE(m.Pick("ComBoxMoves", 0));
    EXPECT_EQ(m.WorkWord(1) & 0x6000, 0x0000u);  // bit 14 for these parts (bit 13 was 0)
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(s.CfgWords[1] & 0x4000, 0);
    EXPECT_EQ(s.CfgWords[2], 0x1111);  // W4 loaded plain and stored back
}

// A dialog that writes at once: each choice stores its word by the once rule; OK by its own.
constexpr Word kOnceWords[] = {
    WordAt(CfgWord(0), "W").Once(K(0x3FFF)).Store(K(0xFFFF), MaskOf()),
};
constexpr Field kOnceFields[] = {Combo("ComBoxA", 0, 3, 1, kTwo)};
constexpr Display kOnceDisplays[] = {{"EditCurCfg1", "0x%0.4x", {0}}};
constexpr DialogTable kOnce{.formClass = "TOnce",
                            .words = kOnceWords,
                            .fields = kOnceFields,
                            .groups = kGroups,
                            .displays = kOnceDisplays,
                            .writes = Writes::AtOnce};

TEST(ConfigModelAtOnce, EveryChoiceIsStoredAtOnce) {
    State s;
    s.CfgWords[0] = 0xC00F;
    s.CfgMask[0] = 0x1000;
    ConfigModel m(kOnce, s);
    m.Load();
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0xC00F");
    ASSERT_TRUE(m.Pick("ComBoxA", 0));
    EXPECT_EQ(s.CfgWords[0], 0x0007);  // bit 3 cleared, bits 14 and 15 dropped
    EXPECT_EQ(m.Caption("EditCurCfg1"), "0x0007");
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(s.CfgWords[0], 0x1007);
}

// One word, loaded and stored by other rules for some parts.
constexpr Word kAltWords[] = {
    WordAt(CfgWord(0), "W")
        .Load(K(0xFFFF), K(0x0004))
        .LoadIf(TypeBelow<32>, K(0xFFFF), K(0x7808))
        .StoreIf(TypeAtLeast<32>, K(0x00FF)),
};
constexpr DialogTable kAlt{.formClass = "TAlt", .words = kAltWords, .groups = kGroups};

TEST(ConfigModelRules, OtherPartsTakeTheOtherRules) {
    struct Case {
        uint8_t type;
        uint16_t loaded, stored;
    };
    for (const Case c : {Case{5, 0x7808, 0x7808}, Case{40, 0x0004, 0x0004}}) {
        State s;
        s.ChipType = c.type;
        s.CfgWords[0] = 0;
        ConfigModel m(kAlt, s);
        m.Load();
        EXPECT_EQ(m.WorkWord(0), c.loaded) << int{c.type};
        ASSERT_FALSE(m.Ok());
        EXPECT_EQ(s.CfgWords[0], c.stored) << int{c.type};
    }
    State s;
    s.ChipType = 40;
    s.CfgWords[0] = 0xAB00;
    ConfigModel m(kAlt, s);
    m.Load();
    ASSERT_FALSE(m.Ok());
    EXPECT_EQ(s.CfgWords[0], 0x0004);  // the other store keeps the low byte only
}

}  // namespace
}  // namespace kalmen::cfgdlg
