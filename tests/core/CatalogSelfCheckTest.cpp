// Walks every catalogue table: menu structure, counts, separators, and what each of the 1,251
// entries writes into the descriptor.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"

namespace kalmen {
namespace {

using namespace catalog;

struct SeriesExpect {
    const char* caption;
    uint8_t tag;
    int parts;
    std::set<int> families;  // every family an entry of the series may store
    int codeLo, codeHi;      // range of the variant codes the series states
};

// The series menus in menu order with their tag, part count, families and codes.
const std::vector<SeriesExpect>& Expected() {
    static const std::vector<SeriesExpect> rows = {
        {"PIC10F2xxx", 16, 6, {16}, 0, 5},
        {"PIC10(L)F32xxx", 16, 4, {16}, 16, 19},
        {"PIC12(L)F15xxx", 0, 11, {26}, 0, 52},
        {"PIC12(L)F161x", 0, 2, {53}, 0, 16},
        {"PIC12F5xxx", 0, 4, {24, 22}, 0, 9},
        {"PIC12F6xxx", 67, 10, {65, 0, 67}, 0, 32},
        {"PIC12(L)F18xx", 0, 4, {35, 51}, 0, 1},
        {"PIC16(L)F14xxx", 32, 6, {32}, 192, 197},
        {"PIC16F157x", 37, 8, {37}, 0, 19},
        {"PIC16F152xxx", 28, 14, {28}, 128, 141},
        {"PIC16(L)F15xxx", 32, 26, {32, 26}, 0, 65},
        {"PIC16(L)F153xxx", 28, 13, {28}, 0, 12},
        {"PIC16(L)F16xxx", 0, 10, {53}, 1, 21},
        {"PIC16(L)F170x/1x", 0, 22, {58}, 0, 20},
        {"PIC16(L)F178xx", 0, 14, {58}, 32, 46},
        {"PIC16(L)F18xxx", 0, 17, {52, 35}, 0, 71},
        {"PIC16F180xx", 96, 16, {29}, 0, 15},
        {"PIC16(L)F19xxx", 48, 21, {48}, 0, 164},
        {"PIC16(L)F182xx", 51, 14, {51}, 16, 29},
        {"PIC16(L)F183xx", 51, 8, {51}, 64, 71},
        {"PIC16F5xx/7x", 80, 12, {80, 24, 56, 22}, 0, 32},
        {"PIC16F6xxx", 67, 12, {67, 0}, 1, 24},
        {"PIC16(L)F610/616", 0, 4, {65}, 4, 18},
        {"PIC16F7x7/785", 81, 7, {81, 64}, 0, 192},
        {"PIC16(L)F72xx", 81, 18, {81}, 0, 67},
        {"PIC16F87xA", 80, 4, {80}, 0, 3},
        {"PIC16F87x", 80, 7, {80}, 0, 6},
        {"PIC16F8xxx", 64, 9, {64}, 0, 33},
        {"PIC16F9xxx", 82, 5, {82}, 0, 4},
        {"PIC18Fxx31", 128, 4, {128}, 1, 10},
        {"PIC18Fxx2/xx8", 133, 8, {133}, 0, 19},
        {"PIC18Fxx2x", 130, 14, {130}, 0, 35},
        {"PIC18(L)F2x/4x/5xK42", 141, 20, {141}, 0, 25},
        {"PIC18(L)F2xK22/4xK22", 131, 16, {131}, 0, 0},
        {"PIC18F6xKxx/8xKxx", 132, 12, {132}, 0, 18},
        {"PIC18FxxK80", 129, 12, {129}, 0, 11},
        {"PIC18Fx6J6x/x7J6x", 135, 9, {135}, 0, 0},
        {"PIC18(L)F1xKxx", 136, 8, {136}, 0, 19},
        {"PIC18F2xK20/4xK20", 137, 8, {137}, 0, 0},
        {"PIC18(L)F2x/4xK50", 136, 10, {136}, 64, 73},
        {"PIC18F2xJxx", 138, 12, {138}, 0, 11},
        {"PIC18F4xJxx", 138, 12, {138}, 0, 11},
        {"PIC18F6xJxx", 138, 18, {138}, 0, 17},
        {"PIC18F8xJxx", 138, 18, {138}, 0, 17},
        {"PIC18F2xxxx", 134, 22, {134}, 0, 0},
        {"PIC18F4xxxx", 134, 23, {134}, 0, 0},
        {"PIC18(L)FxxK40", 139, 20, {139}, 0, 19},
        {"PIC18(L)F2xK83", 140, 4, {140}, 0, 0},
        {"PIC18FxxQ10", 141, 7, {141}, 64, 70},
        {"PIC18F26Q8x", 144, 12, {144}, 0, 0},
        {"PIC18FxxQ4x", 144, 15, {144}, 32, 72},
        {"MCPxxxx", 125, 10, {125}, 0, 33},
        {"PIC24FJxxDAxxx", 165, 8, {165}, 0, 7},
        {"PIC24Fxx(FVxx)KAxx", 168, 16, {168}, 0, 21},
        {"PIC24FJxxGA0xxx", 160, 17, {160}, 0, 40},
        {"PIC24FJxxGx1xx", 163, 24, {163}, 0, 43},
        {"PIC24FJxxGx2xx", 164, 12, {164, 165}, 0, 35},
        {"PIC24FJxxGx3xx", 165, 6, {165}, 32, 37},
        {"PIC24FJxxGx6xx", 166, 16, {166}, 0, 16},
        {"PIC24FJxxGx7xx", 167, 9, {167}, 128, 136},
        {"PIC24FJxxGCxxx", 165, 6, {165}, 48, 53},
        {"PIC24FJxxMCxxx", 161, 5, {161}, 0, 0},
        {"PIC24FJGPxx/GUxx", 172, 12, {172}, 16, 21},
        {"PIC24HJxxx", 192, 28, {192}, 0, 137},
        {"PIC24EPxxxGPxxx", 224, 16, {224}, 0, 0},
        {"PIC24EPxxxGUxxx", 232, 5, {232}, 0, 0},
        {"PIC24EPxxxMCxxx", 224, 16, {224}, 0, 0},
        {"dsPIC30Fxxx", 176, 29, {176}, 0, 25},
        {"dsPIC33FJ0x/1x/3x", 208, 21, {208}, 0, 51},
        {"dsPIC33FJ64xx", 208, 19, {208}, 0, 136},
        {"dsPIC33FJ128xx", 208, 19, {208}, 6, 137},
        {"dsPIC33FJ256xx", 208, 5, {208}, 0, 4},
        {"dsPIC33EPxxxGMxxx", 226, 18, {226}, 0, 0},
        {"dsPIC33EPxxxGPxxx", 224, 16, {224}, 0, 0},
        {"dsPIC33EPxxxGSxxx", 228, 28, {228}, 0, 168},
        {"dsPIC33EPxxxMCxxx", 224, 32, {224}, 0, 0},
        {"dsPIC33EPxxxMx8xx/GP8xx", 232, 7, {232}, 0, 0},
        {"dsPIC33EVxxxx", 225, 8, {225}, 0, 7},
        {"PIC32MKxxx", 0, 12, {0xF0}, 0, 0},
        {"PIC32MMxxx", 0, 21, {0xF1}, 0, 0},
        {"PIC32MX1xxx", 0, 23, {0xF2}, 0, 0},
        {"PIC32MX2xxx", 0, 24, {0xF2}, 0, 0},
        {"PIC32MX3xxx", 0, 14, {0xF2}, 0, 0},
        {"PIC32MX4xxx", 0, 16, {0xF2}, 0, 0},
        {"PIC32MX5xxxx", 0, 16, {0xF2}, 0, 0},
        {"PIC32MX6xxx", 0, 10, {0xF2}, 0, 0},
        {"PIC32MX7xxxx", 0, 8, {0xF2}, 0, 0},
        {"PIC32MZ0512xxx", 0, 11, {0xF4}, 0, 0},
        {"PIC32MZ1024xxx", 0, 32, {0xF4}, 0, 0},
        {"PIC32MZ1025xxx", 0, 10, {0xF4}, 0, 0},
        {"PIC32MZ1064xxx", 0, 10, {0xF4}, 0, 0},
        {"PIC32MZ2048xxx", 0, 23, {0xF4}, 0, 0},
        {"PIC32MZ2025xxx", 0, 10, {0xF4}, 0, 0},
        {"PIC32MZ2064xxx", 0, 10, {0xF4}, 0, 0},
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
        int seriesMenus;
        int parts;
    };
    const Top expected[] = {
        {TopKind::Part, "MCV08A", 0, 0, 1},           {TopKind::Group, "PIC10Fxxxx", 0, 2, 10},
        {TopKind::Group, "PIC12Fxxxx", 0, 5, 31},     {TopKind::Group, "PIC16Fxxxx", 0, 22, 267},
        {TopKind::Group, "PIC18Fxxxx", 0, 22, 284},   {TopKind::Series, "MCPxxxx", 125, 1, 10},
        {TopKind::Separator, nullptr, 0, 0, 0},       {TopKind::Group, "PIC24Fxxxx", 0, 11, 131},
        {TopKind::Series, "PIC24HJxxx", 192, 1, 28},  {TopKind::Group, "PIC24EPxxx", 0, 3, 37},
        {TopKind::Series, "dsPIC30Fxxx", 176, 1, 29}, {TopKind::Group, "dsPIC33Fxxx", 0, 4, 64},
        {TopKind::Group, "dsPIC33EPxxxx", 0, 5, 101}, {TopKind::Series, "dsPIC33EVxxxx", 225, 1, 8},
        {TopKind::Separator, nullptr, 0, 0, 0},       {TopKind::Series, "PIC32MKxxx", 0, 1, 12},
        {TopKind::Series, "PIC32MMxxx", 0, 1, 21},    {TopKind::Group, "PIC32MXxxx", 0, 7, 111},
        {TopKind::Group, "PIC32MZxxx", 0, 7, 106},
    };
    const auto top = TopMenu();
    ASSERT_EQ(top.size(), std::size(expected));
    const auto series = SeriesTable();
    int nextRow = 0, menusInGroups = 0, menusAtTop = 0, parts = 0;
    for (size_t i = 0; i < top.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(top[i].kind, expected[i].kind);
        EXPECT_EQ(top[i].tag, expected[i].tag);
        if (expected[i].caption) {
            EXPECT_STREQ(top[i].caption, expected[i].caption);
        }
        if (top[i].kind == TopKind::Separator) continue;
        // Series rows are laid out in menu order, without gaps.
        EXPECT_EQ(top[i].firstSeries, nextRow);
        const int menus = top[i].kind == TopKind::Part ? 0 : top[i].seriesCount;
        EXPECT_EQ(menus, expected[i].seriesMenus);
        int groupParts = 0;
        for (int r = 0; r < top[i].seriesCount; ++r)
            groupParts += PartsIn(series[nextRow + r]);
        EXPECT_EQ(groupParts, expected[i].parts);
        if (top[i].kind == TopKind::Series) {
            EXPECT_STREQ(series[nextRow].caption, top[i].caption);
        }
        nextRow += top[i].seriesCount;
        (top[i].kind == TopKind::Group ? menusInGroups : menusAtTop) += menus;
        parts += groupParts;
    }
    EXPECT_EQ(nextRow, static_cast<int>(series.size()));
    EXPECT_EQ(menusInGroups, 88);
    EXPECT_EQ(menusAtTop, 6);
    EXPECT_EQ(parts, 1251);
    EXPECT_EQ(EntryCount(), 1251u);
}

TEST(CatalogSelfCheck, SeriesRowsAndSeparators) {
    const auto series = SeriesTable();
    ASSERT_EQ(series.size(), Expected().size() + 1);
    int separators = 0;
    for (size_t row = 1; row < series.size(); ++row) {
        const Series& ser = series[row];
        const SeriesExpect& want = Expected()[row - 1];
        SCOPED_TRACE(want.caption);
        EXPECT_STREQ(ser.caption, want.caption);
        EXPECT_EQ(ser.tag, want.tag);
        EXPECT_EQ(PartsIn(ser), want.parts);
        // Separators only group entries: never first, last or doubled.
        ASSERT_FALSE(ser.items.empty());
        EXPECT_NE(ser.items.front().name, nullptr);
        EXPECT_NE(ser.items.back().name, nullptr);
        for (size_t pos = 0; pos < ser.items.size(); ++pos) {
            if (ser.items[pos].name) continue;
            ++separators;
            EXPECT_NE(ser.items[pos + 1].name, nullptr);
        }
    }
    EXPECT_EQ(separators, 57);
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

// Family range of a series by its place in the top-level menu.
std::pair<int, int> FamilyRange(const std::string& group) {
    if (group == "PIC18Fxxxx") return {0x80, 0x9F};
    if (group == "PIC24Fxxxx") return {0xA0, 0xAC};
    if (group == "dsPIC30Fxxx") return {0xB0, 0xB0};
    if (group == "PIC24HJxxx") return {0xC0, 0xC0};
    if (group == "dsPIC33Fxxx") return {0xD0, 0xD0};
    if (group == "PIC24EPxxx" || group == "dsPIC33EPxxxx" || group == "dsPIC33EVxxxx")
        return {0xE0, 0xE8};
    if (group.starts_with("PIC32")) return {0xF0, 0xF4};
    return {0, 0x7F};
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
// its family range and the variant codes of its series.
TEST(CatalogSelfCheck, EveryEntryFillsTheDescriptor) {
    std::map<const Series*, std::string> groupOf;
    const auto series = SeriesTable();
    for (const TopItem& top : TopMenu())
        for (int r = 0; r < top.seriesCount; ++r)
            groupOf[&series[top.firstSeries + r]] = top.caption;
    std::map<const Series*, const SeriesExpect*> expectOf;
    for (size_t row = 1; row < series.size(); ++row)
        expectOf[&series[row]] = &Expected()[row - 1];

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
        const auto [lo, hi] = FamilyRange(groupOf[ref.series]);
        EXPECT_GE(s.ChipFamily, lo);
        EXPECT_LE(s.ChipFamily, hi);
        if (const SeriesExpect* want = expectOf[ref.series]) {
            EXPECT_TRUE(want->families.contains(s.ChipFamily)) << int{s.ChipFamily};
            EXPECT_GE(s.ChipType, want->codeLo);
            EXPECT_LE(s.ChipType, want->codeHi);
        }
    }
}

}  // namespace
}  // namespace kalmen
