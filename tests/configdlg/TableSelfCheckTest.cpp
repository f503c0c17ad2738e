// A check over every dialog table: words and segments in range, items unique and inside their
// fields, OK constants off the field bits, and, for every part of the catalogue, no two fields
// shown and enabled together that share a bit.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "configdlg/ShowConfigDialog.h"
#include "core/ChipCatalog.h"
#include "kit/TestKit.h"

namespace kalmen::cfgdlg {
namespace {

std::vector<const DialogTable*> AllTables() {
    std::set<const DialogTable*> seen;
    std::vector<const DialogTable*> out;
    for (auto rows : {DispatchRows16(), DispatchRows18(), DispatchRows24(), DispatchRows32()})
        for (const DispatchRow& r : rows)
            if (r.table && seen.insert(r.table).second) out.push_back(r.table);
    return out;
}

std::vector<Seg> SegsOf(const Field& f) {
    if (!f.segs.empty()) return {f.segs.begin(), f.segs.end()};
    if (f.width == 0) return {};
    return {Seg{f.word, f.shift, f.width, 0, true}};
}

uint64_t Bits(unsigned width) {
    return (uint64_t{1} << width) - 1;
}

TEST(TableSelfCheck, EveryTableIsWellFormed) {
    const auto tables = AllTables();
    ASSERT_FALSE(tables.empty());
    for (const DialogTable* t : tables) {
        SCOPED_TRACE(std::string(t->formClass));
        EXPECT_FALSE(t->objectName.empty());
        EXPECT_FALSE(t->unit.empty());
        EXPECT_NE(t->okName, t->cancelName);
        ASSERT_FALSE(t->groups.empty());
        for (const Word& w : t->words)
            EXPECT_TRUE(CfgRefValid(w.ref)) << w.name;
        for (const Group& g : t->groups)
            EXPECT_LT(g.tab, static_cast<int>(t->tabs.size())) << g.name;
        for (const Display& d : t->displays) {
            EXPECT_LT(d.a.word, static_cast<int>(t->words.size())) << d.control;
            EXPECT_LT(d.b.word, static_cast<int>(t->words.size())) << d.control;
        }
        std::map<size_t, uint64_t> covered;  // every field's bits, per word
        for (const Field& f : t->fields) {
            SCOPED_TRACE(std::string(f.name));
            EXPECT_FALSE(f.name.empty());
            EXPECT_LT(f.group, t->groups.size());
            unsigned width = 0;
            for (const Seg& g : SegsOf(f)) {
                ASSERT_LT(g.word, t->words.size());
                EXPECT_GT(g.width, 0);
                EXPECT_LE(g.shift + g.width, CfgBits(t->words[g.word].ref));
                width = std::max<unsigned>(width, g.vshift + g.width);
                covered[g.word] |= Bits(g.width) << g.shift;
            }
            EXPECT_LE(width, 32u);
            std::set<int32_t> values;
            for (const Item& i : f.items) {
                if (i.value == kNoValue) continue;
                EXPECT_TRUE(values.insert(i.value).second) << "value " << i.value << " twice";
                if (width) {
                    EXPECT_LE(static_cast<uint64_t>(i.value), Bits(width)) << i.text;
                }
                EXPECT_FALSE(i.text.empty()) << "value " << i.value;
            }
            if (f.kind == Kind::Combo && width) {
                EXPECT_FALSE(f.items.empty());
            }
            if (f.kind == Kind::Spin && width && f.max >= 0) {
                EXPECT_LE(static_cast<uint64_t>(f.max), Bits(width));
            }
            if (f.kind == Kind::HexEdit) {
                EXPECT_FALSE(f.fmt.empty());
                EXPECT_GT(f.maxLen, 0);
            }
        }
        // An OK constant sets no bit a field covers.
        for (size_t i = 0; i < t->words.size(); ++i) {
            const Word& w = t->words[i];
            for (const Term& o : {w.storeOr, w.altStoreOr})
                if (o.kind == TermKind::Const) {
                    EXPECT_EQ(o.c & covered[i], 0u) << w.name;
                }
        }
        for (const Tab& tab : t->tabs)
            EXPECT_LT(tab.inGroup, static_cast<int>(t->groups.size())) << tab.name;
    }
}

// For every part of the catalogue: one row per control name, and no bit that two fields shown
// and enabled together both edit.
TEST(TableSelfCheck, NoTwoLiveFieldsShareABitOnAnyPart) {
    size_t opened = 0;
    for (size_t e = 0; e < catalog::EntryCount(); ++e) {
        State s;
        MemoryFormControls ui = kit::MainWindowControls();
        kit::ChooseEntry(s, e, ui);
        const DispatchRow* row = FindDispatchRow(s);
        if (!row || !row->table) continue;
        SCOPED_TRACE(s.ChipName + " in " + std::string(row->table->formClass));
        ++opened;
        ConfigModel m(*row->table, s);
        m.Load();
        std::map<std::string_view, int> rows;
        for (const Field& f : row->table->fields) {
            bool present = !f.when || f.when(s);
            for (const Seg& g : SegsOf(f))
                present = present && m.WordPresent(g.word);
            if (present) {
                EXPECT_EQ(++rows[f.name], 1) << f.name << ": two rows hold";
            }
        }
        std::map<size_t, std::map<int, std::string>> owner;  // word -> bit -> control
        for (const std::string& name : m.Controls()) {
            const ControlState& c = m.Control(name);
            if (!c.visible || !c.enabled) continue;
            for (const Seg& g : SegsOf(*c.field)) {
                if (!g.load) continue;  // a mirrored copy of the same field
                for (int b = g.shift; b < g.shift + g.width; ++b) {
                    const auto [it, fresh] = owner[g.word].emplace(b, name);
                    EXPECT_TRUE(fresh) << name << " and " << it->second << " share bit " << b
                                       << " of " << row->table->words[g.word].name;
                }
            }
        }
    }
    EXPECT_GT(opened, 0u);
}

}  // namespace
}  // namespace kalmen::cfgdlg
