// Pins the whole catalogue: a digest of every stored field of every row, and how many parts each
// family receives when every entry is chosen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "core/ChipCatalog.h"
#include "core/ChipSelPIC.h"

namespace kalmen {
namespace {

using namespace catalog;

void WriteExtras(std::ostream& out, const Extras& x) {
    for (const int32_t v :
         {x.family, x.flash256, x.latch, x.calWord, x.fam80, x.fam81, x.cfg30, x.cfg33F,
          x.jPartFlags, x.optOr, x.optSet, x.uidMode, x.cfgBase, x.eepBase})
        out << ' ' << v;
}

// One line per top-level item, series row and series menu item (separators too), every field in
// declaration order.
std::string CatalogText() {
    std::ostringstream out;
    for (const TopItem& top : TopMenu())
        out << "top " << int{static_cast<uint8_t>(top.kind)} << " \""
            << (top.caption ? top.caption : "") << "\" " << int{top.tag} << ' '
            << int{top.firstSeries} << ' ' << int{top.seriesCount} << '\n';
    for (const Series& ser : SeriesTable()) {
        out << "series \"" << ser.caption << "\" " << int{ser.tag} << ' '
            << int{static_cast<uint8_t>(ser.rule)};
        WriteExtras(out, ser.common);
        out << ' ' << ser.items.size() << '\n';
        for (const Entry& e : ser.items) {
            out << (e.name ? "part \"" + std::string(e.name) + '"' : std::string("separator"))
                << ' ' << int{e.tag} << ' ' << e.flashK << ' ' << e.eep << ' ' << e.chipId;
            WriteExtras(out, e.x);
            out << ' ' << int{static_cast<uint8_t>(e.rule)} << '\n';
        }
    }
    return out.str();
}

uint64_t Fnv1a64(std::string_view text) {
    uint64_t h = 0xCBF29CE484222325;
    for (const char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001B3;
    }
    return h;
}

std::string Hex(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llX", static_cast<unsigned long long>(v));
    return buf;
}

// Changing, adding or removing a row changes the digest: update it together with the row.
TEST(CatalogDigest, EveryRowAsStored) {
    const std::string text = CatalogText();
    EXPECT_EQ(Hex(Fnv1a64(text)), "0x812C9FE059E67375");
}

std::string FamilyCounts(const std::map<int, int>& counts) {
    std::string s;
    for (const auto& [family, n] : counts) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "0x%02X:%d ", family, n);
        s += buf;
    }
    return s;
}

TEST(CatalogDigest, PartsPerFamilyWhenChosen) {
    const std::map<int, int> expected = {
        {0x00, 4},  {0x10, 10},  {0x16, 3},   {0x18, 6},  {0x1A, 19}, {0x1C, 27}, {0x1D, 16},
        {0x20, 24}, {0x23, 4},   {0x25, 8},   {0x30, 21}, {0x33, 24}, {0x34, 15}, {0x35, 12},
        {0x38, 2},  {0x3A, 36},  {0x40, 12},  {0x41, 9},  {0x43, 13}, {0x50, 17}, {0x51, 22},
        {0x52, 5},  {0x7D, 10},  {0x80, 4},   {0x81, 12}, {0x82, 14}, {0x83, 16}, {0x84, 12},
        {0x85, 8},  {0x86, 45},  {0x87, 9},   {0x88, 18}, {0x89, 8},  {0x8A, 60}, {0x8B, 20},
        {0x8C, 4},  {0x8D, 27},  {0x90, 27},  {0xA0, 17}, {0xA1, 5},  {0xA3, 24}, {0xA4, 8},
        {0xA5, 24}, {0xA6, 16},  {0xA7, 9},   {0xA8, 16}, {0xAC, 12}, {0xB0, 29}, {0xC0, 28},
        {0xD0, 64}, {0xE0, 80},  {0xE1, 8},   {0xE2, 18}, {0xE4, 28}, {0xE8, 12}, {0xF0, 12},
        {0xF1, 21}, {0xF2, 111}, {0xF4, 106},
    };
    std::map<int, int> counts;
    State s;  // every entry writes ChipFamily, so one descriptor serves them all
    for (size_t i = 0; i < EntryCount(); ++i) {
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);
        ++counts[s.ChipFamily];
    }
    EXPECT_EQ(FamilyCounts(counts), FamilyCounts(expected));
}

}  // namespace
}  // namespace kalmen
