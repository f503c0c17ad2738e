// Walks every catalogue table: menu structure, separators, and what each entry writes into the
// descriptor. The catalogue digest pins every row and so every count.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"
#include "core/FamilyRecord.h"

namespace kalmen {
namespace {

using namespace catalog;

struct SeriesExpect {
    const char* caption;
    uint8_t tag;
    std::set<int> families;  // every family an entry of the series may store
    int codeLo, codeHi;      // range of the variant codes the series states
};

// The series menus in menu order with their tag, families and codes (the catalogue digest pins
// their parts).
const std::vector<SeriesExpect>& Expected() {
    static const std::vector<SeriesExpect> rows = {
        {"PIC10F2xxx", 0x10, {0x10}, 0, 5},
        {"PIC10(L)F32xxx", 0x10, {0x10}, 16, 19},
        {"PIC12(L)F15xxx", 0x00, {0x1A}, 0, 52},
        {"PIC12(L)F161x", 0x00, {0x35}, 0, 16},
        {"PIC12F5xxx", 0x00, {0x18, 0x16}, 0, 9},
        {"PIC12F6xxx", 0x43, {0x41, 0x00, 0x43}, 0, 32},
        {"PIC12(L)F18xx", 0x00, {0x23, 0x33}, 0, 1},
        {"PIC16(L)F14xxx", 0x20, {0x20}, 192, 197},
        {"PIC16F157x", 0x25, {0x25}, 0, 19},
        {"PIC16F152xxx", 0x1C, {0x1C}, 128, 141},
        {"PIC16(L)F15xxx", 0x20, {0x20, 0x1A}, 0, 65},
        {"PIC16(L)F153xxx", 0x1C, {0x1C}, 0, 12},
        {"PIC16(L)F16xxx", 0x00, {0x35}, 1, 21},
        {"PIC16(L)F170x/1x", 0x00, {0x3A}, 0, 20},
        {"PIC16(L)F178xx", 0x00, {0x3A}, 32, 46},
        {"PIC16(L)F18xxx", 0x00, {0x34, 0x23}, 0, 71},
        {"PIC16F180xx", 0x60, {0x1D}, 0, 15},
        {"PIC16(L)F19xxx", 0x30, {0x30}, 0, 164},
        {"PIC16(L)F182xx", 0x33, {0x33}, 16, 29},
        {"PIC16(L)F183xx", 0x33, {0x33}, 64, 71},
        {"PIC16F5xx/7x", 0x50, {0x50, 0x18, 0x38, 0x16}, 0, 32},
        {"PIC16F6xxx", 0x43, {0x43, 0x00}, 1, 24},
        {"PIC16(L)F610/616", 0x00, {0x41}, 4, 18},
        {"PIC16F7x7/785", 0x51, {0x51, 0x40}, 0, 192},
        {"PIC16(L)F72xx", 0x51, {0x51}, 0, 67},
        {"PIC16F87xA", 0x50, {0x50}, 0, 3},
        {"PIC16F87x", 0x50, {0x50}, 0, 6},
        {"PIC16F8xxx", 0x40, {0x40}, 0, 33},
        {"PIC16F9xxx", 0x52, {0x52}, 0, 4},
        {"PIC18Fxx31", 0x80, {0x80}, 1, 10},
        {"PIC18Fxx2/xx8", 0x85, {0x85}, 0, 19},
        {"PIC18Fxx2x", 0x82, {0x82}, 0, 35},
        {"PIC18(L)F2x/4x/5xK42", 0x8D, {0x8D}, 0, 25},
        {"PIC18(L)F2xK22/4xK22", 0x83, {0x83}, 0, 0},
        {"PIC18F6xKxx/8xKxx", 0x84, {0x84}, 0, 18},
        {"PIC18FxxK80", 0x81, {0x81}, 0, 11},
        {"PIC18Fx6J6x/x7J6x", 0x87, {0x87}, 0, 0},
        {"PIC18(L)F1xKxx", 0x88, {0x88}, 0, 19},
        {"PIC18F2xK20/4xK20", 0x89, {0x89}, 0, 0},
        {"PIC18(L)F2x/4xK50", 0x88, {0x88}, 64, 73},
        {"PIC18F2xJxx", 0x8A, {0x8A}, 0, 11},
        {"PIC18F4xJxx", 0x8A, {0x8A}, 0, 11},
        {"PIC18F6xJxx", 0x8A, {0x8A}, 0, 17},
        {"PIC18F8xJxx", 0x8A, {0x8A}, 0, 17},
        {"PIC18F2xxxx", 0x86, {0x86}, 0, 0},
        {"PIC18F4xxxx", 0x86, {0x86}, 0, 0},
        {"PIC18(L)FxxK40", 0x8B, {0x8B}, 0, 19},
        {"PIC18(L)F2xK83", 0x8C, {0x8C}, 0, 0},
        {"PIC18FxxQ10", 0x8D, {0x8D}, 64, 70},
        {"PIC18F26Q8x", 0x90, {0x90}, 0, 0},
        {"PIC18FxxQ4x", 0x90, {0x90}, 32, 72},
        {"MCPxxxx", 0x7D, {0x7D}, 0, 33},
        {"PIC24FJxxDAxxx", 0xA5, {0xA5}, 0, 7},
        {"PIC24Fxx(FVxx)KAxx", 0xA8, {0xA8}, 0, 21},
        {"PIC24FJxxGA0xxx", 0xA0, {0xA0}, 0, 40},
        {"PIC24FJxxGx1xx", 0xA3, {0xA3}, 0, 43},
        {"PIC24FJxxGx2xx", 0xA4, {0xA4, 0xA5}, 0, 35},
        {"PIC24FJxxGx3xx", 0xA5, {0xA5}, 32, 37},
        {"PIC24FJxxGx6xx", 0xA6, {0xA6}, 0, 16},
        {"PIC24FJxxGx7xx", 0xA7, {0xA7}, 128, 136},
        {"PIC24FJxxGCxxx", 0xA5, {0xA5}, 48, 53},
        {"PIC24FJxxMCxxx", 0xA1, {0xA1}, 0, 0},
        {"PIC24FJGPxx/GUxx", 0xAC, {0xAC}, 16, 21},
        {"PIC24HJxxx", 0xC0, {0xC0}, 0, 137},
        {"PIC24EPxxxGPxxx", 0xE0, {0xE0}, 0, 0},
        {"PIC24EPxxxGUxxx", 0xE8, {0xE8}, 0, 0},
        {"PIC24EPxxxMCxxx", 0xE0, {0xE0}, 0, 0},
        {"dsPIC30Fxxx", 0xB0, {0xB0}, 0, 25},
        {"dsPIC33FJ0x/1x/3x", 0xD0, {0xD0}, 0, 51},
        {"dsPIC33FJ64xx", 0xD0, {0xD0}, 0, 136},
        {"dsPIC33FJ128xx", 0xD0, {0xD0}, 6, 137},
        {"dsPIC33FJ256xx", 0xD0, {0xD0}, 0, 4},
        {"dsPIC33EPxxxGMxxx", 0xE2, {0xE2}, 0, 0},
        {"dsPIC33EPxxxGPxxx", 0xE0, {0xE0}, 0, 0},
        {"dsPIC33EPxxxGSxxx", 0xE4, {0xE4}, 0, 168},
        {"dsPIC33EPxxxMCxxx", 0xE0, {0xE0}, 0, 0},
        {"dsPIC33EPxxxMx8xx/GP8xx", 0xE8, {0xE8}, 0, 0},
        {"dsPIC33EVxxxx", 0xE1, {0xE1}, 0, 7},
        {"PIC32MKxxx", 0x00, {0xF0}, 0, 0},
        {"PIC32MMxxx", 0x00, {0xF1}, 0, 0},
        {"PIC32MX1xxx", 0x00, {0xF2}, 0, 0},
        {"PIC32MX2xxx", 0x00, {0xF2}, 0, 0},
        {"PIC32MX3xxx", 0x00, {0xF2}, 0, 0},
        {"PIC32MX4xxx", 0x00, {0xF2}, 0, 0},
        {"PIC32MX5xxxx", 0x00, {0xF2}, 0, 0},
        {"PIC32MX6xxx", 0x00, {0xF2}, 0, 0},
        {"PIC32MX7xxxx", 0x00, {0xF2}, 0, 0},
        {"PIC32MZ0512xxx", 0x00, {0xF4}, 0, 0},
        {"PIC32MZ1024xxx", 0x00, {0xF4}, 0, 0},
        {"PIC32MZ1025xxx", 0x00, {0xF4}, 0, 0},
        {"PIC32MZ1064xxx", 0x00, {0xF4}, 0, 0},
        {"PIC32MZ2048xxx", 0x00, {0xF4}, 0, 0},
        {"PIC32MZ2025xxx", 0x00, {0xF4}, 0, 0},
        {"PIC32MZ2064xxx", 0x00, {0xF4}, 0, 0},
    };
    return rows;
}

int PartsIn(const Series& ser) {
    int n = 0;
    for (const Entry& e : ser.items)
        n += e.name != nullptr;
    return n;
}

TEST(CatalogSelfCheck, TopMenu) {
    struct Top {
        TopKind kind;
        const char* caption;
        uint8_t tag;
    };
    const Top expected[] = {
        {TopKind::Part, "MCV08A", 0x00},         {TopKind::Group, "PIC10Fxxxx", 0x00},
        {TopKind::Group, "PIC12Fxxxx", 0x00},    {TopKind::Group, "PIC16Fxxxx", 0x00},
        {TopKind::Group, "PIC18Fxxxx", 0x00},    {TopKind::Series, "MCPxxxx", 0x7D},
        {TopKind::Separator, nullptr, 0x00},     {TopKind::Group, "PIC24Fxxxx", 0x00},
        {TopKind::Series, "PIC24HJxxx", 0xC0},   {TopKind::Group, "PIC24EPxxx", 0x00},
        {TopKind::Series, "dsPIC30Fxxx", 0xB0},  {TopKind::Group, "dsPIC33Fxxx", 0x00},
        {TopKind::Group, "dsPIC33EPxxxx", 0x00}, {TopKind::Series, "dsPIC33EVxxxx", 0xE1},
        {TopKind::Separator, nullptr, 0x00},     {TopKind::Series, "PIC32MKxxx", 0x00},
        {TopKind::Series, "PIC32MMxxx", 0x00},   {TopKind::Group, "PIC32MXxxx", 0x00},
        {TopKind::Group, "PIC32MZxxx", 0x00},
    };
    const auto top = TopMenu();
    ASSERT_EQ(top.size(), std::size(expected));
    const auto series = SeriesTable();
    int nextRow = 0, parts = 0;
    for (size_t i = 0; i < top.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(top[i].kind, expected[i].kind);
        EXPECT_EQ(top[i].tag, expected[i].tag);
        if (expected[i].caption) {
            EXPECT_STREQ(top[i].caption, expected[i].caption);
        }
        if (top[i].kind == TopKind::Separator) continue;
        // Series rows are laid out in menu order, without gaps; a part or a series of the top
        // menu is one series row, a group holds at least one.
        EXPECT_EQ(top[i].firstSeries, nextRow);
        EXPECT_GE(top[i].seriesCount, 1);
        if (top[i].kind != TopKind::Group) {
            EXPECT_EQ(top[i].seriesCount, 1);
            EXPECT_STREQ(series[nextRow].caption, top[i].caption);
        }
        for (int r = 0; r < top[i].seriesCount; ++r)
            parts += PartsIn(series[nextRow + r]);
        nextRow += top[i].seriesCount;
    }
    // Every series row belongs to one top item, and every part entry to one series row.
    EXPECT_EQ(nextRow, static_cast<int>(series.size()));
    EXPECT_EQ(parts, static_cast<int>(EntryCount()));
    EXPECT_EQ(top.front().kind, TopKind::Part);
    EXPECT_EQ(PartsIn(series[top.front().firstSeries]), 1);
}

TEST(CatalogSelfCheck, SeriesRowsAndSeparators) {
    const auto series = SeriesTable();
    ASSERT_EQ(series.size(), Expected().size() + 1);
    for (size_t row = 1; row < series.size(); ++row) {
        const Series& ser = series[row];
        const SeriesExpect& want = Expected()[row - 1];
        SCOPED_TRACE(want.caption);
        EXPECT_STREQ(ser.caption, want.caption);
        EXPECT_EQ(ser.tag, want.tag);
        // Separators only group entries: never first, last or doubled.
        ASSERT_FALSE(ser.items.empty());
        EXPECT_NE(ser.items.front().name, nullptr);
        EXPECT_NE(ser.items.back().name, nullptr);
        for (size_t pos = 0; pos < ser.items.size(); ++pos) {
            if (ser.items[pos].name) continue;
            EXPECT_NE(ser.items[pos + 1].name, nullptr);
        }
    }
    EXPECT_EQ(SeriesOfRule(Rule::Pic18K42).items[10].name, nullptr);
    EXPECT_EQ(SeriesOfRule(Rule::Pic24FJGx6).items[8].name, nullptr);
}

// The routines that take a position find the entry's own caption there.
TEST(CatalogSelfCheck, IndexRoutinesFindTheirEntryByTag) {
    for (Rule rule : {Rule::Pic18F2xJ, Rule::Pic18F4xJ, Rule::Pic18F6xJ, Rule::Pic18F8xJ,
                      Rule::Pic24FJGx6, Rule::Pic18K42}) {
        const auto items = SeriesOfRule(rule).items;
        for (size_t pos = 0; pos < items.size(); ++pos) {
            if (!items[pos].name) continue;
            const size_t tag = items[pos].tag;
            const size_t expected = rule == Rule::Pic18K42 && tag >= 16 ? tag - 5 : tag;
            EXPECT_EQ(expected, pos) << items[pos].name;
        }
    }
}

TEST(CatalogSelfCheck, NamesAreUniqueButTheStatedDuplicates) {
    std::map<std::string, int> seen;
    for (size_t i = 0; i < EntryCount(); ++i)
        ++seen[EntryAt(i).entry->name];
    std::set<std::string> twice;
    for (const auto& [name, n] : seen) {
        EXPECT_LE(n, 2) << name;
        if (n == 2) twice.insert(name);
    }
    EXPECT_EQ(twice, (std::set<std::string>{"PIC18F2423", "PIC18F2523", "PIC18F4423", "PIC18F4523",
                                            "PIC32MM0032GPL028"}));
    for (const char* odd : {"PC16LF1613", "PIC16F785-ICD", "PIC32MZ20484EFG064", "MCV08A"})
        EXPECT_TRUE(FindEntry(odd).has_value()) << odd;
}

// Whether a family code lies in the range of a top-level group's families.
bool InGroupRange(const std::string& group, uint8_t family) {
    if (group == "PIC18Fxxxx") return IsPic18(family);
    if (group == "PIC24EPxxx" || group == "dsPIC33EPxxxx" || group == "dsPIC33EVxxxx")
        return IsPic24E(family);
    if (group.starts_with("PIC24") || group.starts_with("dsPIC"))
        return IsPic24(family) && !IsPic24E(family);
    if (group.starts_with("PIC32")) return IsPic32(family);
    return IsPic1x(family);
}

// The parts the catalogue gives no device ID.
bool WithoutChipId(const EntryRef& ref) {
    static const std::set<std::string> seriesWithout = {
        "PIC10F2xxx",  "PIC12F5xxx",  "PIC18(L)F2x/4xK50", "PIC18FxxQ10", "PIC18FxxQ4x",
        "PIC18F2xJxx", "PIC18F4xJxx", "PIC18F6xJxx",       "PIC18F8xJxx", "PIC18Fx6J6x/x7J6x"};
    static const std::set<std::string> partsWithout = {
        "MCV08A",      "PIC16F505", "PIC16F506", "PIC16F526", "PIC16F527", "PIC16F57", "PIC16F59",
        "PIC18F13K50", "MCP19119",  "MCP19123",  "MCP19124",  "MCP19214",  "MCP19215"};
    return seriesWithout.contains(ref.series->caption) || partsWithout.contains(ref.entry->name) ||
           std::string_view(ref.series->caption).starts_with("PIC32");
}

// Every entry, chosen as the chip button does, writes every field of its own and stays inside
// its group's family range, a family with a record, and the variant codes of its series.
TEST(CatalogSelfCheck, EveryEntryFillsTheDescriptor) {
    std::map<const Series*, std::string> groupOf;
    const auto series = SeriesTable();
    for (const TopItem& top : TopMenu())
        for (int r = 0; r < top.seriesCount; ++r)
            groupOf[&series[top.firstSeries + r]] = top.caption;
    std::map<const Series*, const SeriesExpect*> expectOf;
    for (const SeriesExpect& want : Expected())
        for (const Series& ser : series)
            if (want.caption == std::string_view(ser.caption)) expectOf[&ser] = &want;

    State s;
    for (size_t i = 0; i < EntryCount(); ++i) {
        const EntryRef& ref = EntryAt(i);
        SCOPED_TRACE(ref.entry->name);
        s.ChipName = "?";
        s.ChipFamily = s.ChipType = 0xEE;
        s.FlashSizeK = s.EepDataSize = s.ChipID = 0xBEEF;
        s.ChipOptions &= chipopt::OperatorBits;
        s.UidMode = 0;
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);

        EXPECT_EQ(s.ChipName, ref.entry->name);
        EXPECT_NE(s.FlashSizeK, 0xBEEF);
        EXPECT_NE(s.EepDataSize, 0xBEEF);
        EXPECT_NE(s.ChipID, 0xBEEF);
        EXPECT_TRUE(s.FlashSizeK != 0 || s.FlashSize256 != 0);
        EXPECT_EQ(s.ChipID == 0, WithoutChipId(ref));
        EXPECT_TRUE(InGroupRange(groupOf[ref.series], s.ChipFamily)) << int{s.ChipFamily};
        EXPECT_TRUE(IsOwnRecord(FamilyOf(s))) << int{s.ChipFamily};
        if (const SeriesExpect* want = expectOf[ref.series]) {
            EXPECT_TRUE(want->families.contains(s.ChipFamily)) << int{s.ChipFamily};
            EXPECT_GE(s.ChipType, want->codeLo);
            EXPECT_LE(s.ChipType, want->codeHi);
        }
    }
}

}  // namespace
}  // namespace kalmen
