// Every PIC10/12/16 dialog on a part of each of its layouts and variants, loaded over the family's
// defaults: the dispatch row's form, OK twice against OK once, Cancel, and item texts that name
// the bits of the value they store.
#include <gtest/gtest.h>

#include <bitset>

#include "Pic16DialogFixture.h"

namespace kalmen::cfgdlg::test {
namespace {

struct Case {
    const char* part;
    const char* form;
};

constexpr Case kCases[] = {
    {"PIC10F200", "TConfig10FxxForm"},     {"PIC10F222", "TConfig10FxxForm"},
    {"PIC10F320", "TConfig10FxxForm"},     {"PIC10LF322", "TConfig10FxxForm"},
    {"PIC12F510", "TP12FxConfigForm"},     {"PIC12F508", "TP12FxConfigForm"},
    {"MCV08A", "TP12FxConfigForm"},        {"PIC12F519", "TP12FxConfigForm"},
    {"PIC16F526", "TP12FxConfigForm"},     {"PIC16F527", "TP12FxConfigForm"},
    {"PIC12F629", "TP12FxConfigForm"},     {"PIC16F676", "TP12FxConfigForm"},
    {"PIC12F1501", "TP12FxConfigForm"},    {"PIC16F1509", "TP12FxConfigForm"},
    {"PIC12F1572", "TP12FxConfigForm"},    {"PIC12LF1552", "TP12FxConfigForm"},
    {"PIC12LF1567", "TP12FxConfigForm"},   {"PIC16F505", "TCfg16F50xFrm"},
    {"PIC16F506", "TCfg16F50xFrm"},        {"PIC12F615", "TCfgFrm16Fx6xxCfg"},
    {"PIC16F616", "TCfgFrm16Fx6xxCfg"},    {"PIC12F617", "TCfgFrm16Fx6xxCfg"},
    {"PIC12F635", "TCfgFrm16Fx6xxCfg"},    {"PIC16F690", "TCfgFrm16Fx6xxCfg"},
    {"PIC16F873A", "TCfgFrmP16FxCfg1W"},   {"PIC16F877A", "TCfgFrmP16FxCfg1W"},
    {"PIC16F74", "TCfgFrmP16FxCfg1W"},     {"PIC16F716", "TCfgFrmP16FxCfg1W"},
    {"PIC16F57", "TCfgFrmP16FxCfg1W"},     {"PIC16F870", "TCfgFrmP16FxCfg1W"},
    {"PIC16F874", "TCfgFrmP16FxCfg1W"},    {"PIC16F877", "TCfgFrmP16FxCfg1W"},
    {"PIC16F722", "TCfgFrmP16FxCfg2W"},    {"PIC16F737", "TCfgFrmP16FxCfg2W"},
    {"PIC16F721", "TCfgFrmP16FxCfg2W"},    {"PIC16F1939", "TConfig16FxForm"},
    {"PIC16F1947", "TConfig16FxForm"},     {"PIC16LF1904", "TConfig16FxForm"},
    {"PIC12F1822", "TConfig16FxForm"},     {"PIC16F882", "TConfig16FxForm"},
    {"PIC16F886", "TConfig16FxForm"},      {"PIC16F88", "TConfig16FxForm"},
    {"PIC16F818", "TConfig16FxForm"},      {"PIC16F819", "TConfig16FxForm"},
    {"PIC16F785", "TConfig16FxForm"},      {"PIC16F917", "TConfig16FxForm"},
    {"PIC16(L)F18313", "TConfig16FxForm"}, {"PIC16(L)F18345", "TConfig16FxForm"},
    {"PIC16(L)F18326", "TConfig16FxForm"}, {"PIC16F1516", "TP16F15xConfigForm"},
    {"PIC16LF1554", "TP16F15xConfigForm"}, {"PIC16F1459", "TP16F15xConfigForm"},
    {"PIC12F1840", "TConfig12F18xForm"},   {"PIC16F1847", "TConfig12F18xForm"},
    {"PIC16F1575", "TConfig16F157xForm"},  {"PIC16F1709", "TConfigForm16F171x"},
    {"PIC16F1789", "TConfigForm16F171x"},  {"PIC12F1612", "TConfigForm16F161x"},
    {"PIC16F1619", "TConfigForm16F161x"},  {"PIC16(L)F15376", "TCfg16F153xxForm"},
    {"PIC16F15244", "TCfg16F152xxForm"},   {"PIC16(L)F18877", "TCfg16F188xxForm"},
    {"PIC16(L)F18446", "TCfg16F184xForm"},
};

// The dialogs that change the shared words before OK.
bool WritesBeforeOk(const std::string& form) {
    return form == "TConfig16F157xForm";
}

// A pattern with both values in every bit, so that no rule hides behind erased words.
void Striped(State& s) {
    for (size_t i = 0; i < s.CfgWords.size(); ++i)
        s.CfgWords[i] = i % 2 ? 0x2AAA : 0x1555;
}

TEST(Pic16Dialogs, EachPartOpensItsFormAndOkIsStableAndCancelKeepsTheWords) {
    for (const Case& c : kCases) {
        for (const bool striped : {false, true}) {
            SCOPED_TRACE(std::string(c.part) + (striped ? " striped" : " defaults"));
            Pic16Dialog d(c.part);
            EXPECT_EQ(d.Form(), c.form);
            const std::function<void(State&)> set = striped ? Striped : nullptr;
            d.Open(set);
            const auto words = d.s.CfgWords;
            const auto count = d.s.CfgWordCount;
            if (!WritesBeforeOk(c.form)) {
                EXPECT_EQ(d.s.CfgWords, words);  // shown and closed by Cancel
                EXPECT_EQ(d.s.CfgWordCount, count);
            }
            ASSERT_FALSE(d.m->Ok());
            const auto once = d.s.CfgWords;
            const auto onceCount = d.s.CfgWordCount;
            ConfigModel again(d.m->Table(), d.s);
            again.Load();
            ASSERT_FALSE(again.Ok());
            EXPECT_EQ(d.s.CfgWords, once);
            EXPECT_EQ(d.s.CfgWordCount, onceCount);
            EXPECT_EQ(d.s.CfgWords2, Pic16Dialog(c.part).s.CfgWords2);  // never touched
        }
    }
}

// Every item reads as the bits of the value it stores ("01 = ...", "0 : ..."), so a list whose
// texts and values drift apart shows up here.
TEST(Pic16Dialogs, ItemTextsBeginWithTheBitsOfTheirValues) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.part);
        Pic16Dialog d(c.part);
        ConfigModel& m = d.Open();
        for (const std::string& name : m.Controls()) {
            const ControlState& cs = m.Control(name);
            if (cs.kind != Kind::Combo) continue;
            unsigned width = cs.field->width;
            for (const Seg& g : cs.field->segs)
                width = std::max<unsigned>(width, g.vshift + g.width);
            for (const Item& i : cs.field->items) {
                if (i.value == kNoValue) {
                    EXPECT_TRUE(i.text.empty()) << name;
                    continue;
                }
                const std::string bits =
                    std::bitset<8>(static_cast<unsigned>(i.value)).to_string().substr(8 - width);
                const std::string_view t = i.text;
                EXPECT_TRUE(t.substr(0, bits.size() + 3) == bits + " = " ||
                            t.substr(0, bits.size() + 3) == bits + " : ")
                    << name << ": " << t;
            }
        }
    }
}

// Over erased words every field shows one of its items: no list lacks the all-ones value.
TEST(Pic16Dialogs, ErasedWordsShowAnItemInEveryList) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.part);
        Pic16Dialog d(c.part);
        ConfigModel& m = d.Open([](State& s) { s.CfgWords.fill(0x3FFF); });
        for (const std::string& name : m.Controls()) {
            const ControlState& cs = m.Control(name);
            if (cs.kind == Kind::Combo) {
                EXPECT_GE(cs.itemIndex, 0) << name;
            }
        }
    }
}

// The shown tab sheet takes the part's name; the others keep their resource captions.
TEST(Pic16Dialogs, TheShownTabIsCaptionedWithThePart) {
    struct TabCase {
        const char* part;
        const char* tab;
    };
    for (const TabCase& t :
         {TabCase{"PIC10F222", "TabSheet10F20x"}, TabCase{"PIC10F320", "TabSheet10F32x"},
          TabCase{"PIC12F519", "TabSheet12F510"}, TabCase{"PIC16F527", "TabSheet12F510"},
          TabCase{"PIC16F630", "TabSheet12F62x"}, TabCase{"PIC16F1508", "TabSheetF150x"},
          TabCase{"PIC16F1937", "TabShCfgF19xx"}, TabCase{"PIC16F887", "TabShtCFGF88x"},
          TabCase{"PIC16F946", "TabShtCfgF9xx"}, TabCase{"PIC16(L)F18324", "TabShtCfgF183x"}}) {
        SCOPED_TRACE(t.part);
        Pic16Dialog d(t.part);
        ConfigModel& m = d.Open();
        const auto tabs = m.Table().tabs;
        size_t shown = 0;
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (!m.TabVisible(i)) {
                EXPECT_EQ(m.Caption(tabs[i].name), tabs[i].caption);
                continue;
            }
            ++shown;
            EXPECT_EQ(tabs[i].name, t.tab);
            EXPECT_EQ(m.Caption(tabs[i].name), t.part);
        }
        EXPECT_EQ(shown, 1u);
    }
}

}  // namespace
}  // namespace kalmen::cfgdlg::test
