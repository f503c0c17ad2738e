// The catalogue's menu structure: the top-level items, the series rows and the index of part
// entries in menu order.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/ChipCatalogTables.h"

namespace kalmen::catalog {

namespace {

// The series menus of each item of the top menu, in menu order: a row is the menu's caption, its
// part table, its tag (as a rule its parts' family code), its routine and the extras all its parts
// store.
constexpr Series kPartMCV08A[] = {
    Menu("MCV08A", kMCV08A).Tag(0x00).Family(0x18).CalWord(4),
};
constexpr Series kPic10[] = {
    Menu("PIC10F2xxx", kPIC10F2xxx).Tag(0x10).CalWord(4),
    Menu("PIC10(L)F32xxx", kPIC10LF32xxx).Tag(0x10).Latch(8).CalWord(0),
};
constexpr Series kPic12[] = {
    Menu("PIC12(L)F15xxx", kPIC12LF15xxx).Tag(0x00).Family(0x1A).Latch(16),
    Menu("PIC12(L)F161x", kPIC12LF161x).Tag(0x00).Family(0x35).OptOr(0xB0),
    Menu("PIC12F5xxx", kPIC12F5xxx).Tag(0x00).Family(0x18).CalWord(4),
    Menu("PIC12F6xxx", kPIC12F6xxx).Tag(0x43).Family(0x41),
    Menu("PIC12(L)F18xx", kPIC12LF18xx).Tag(0x00).Family(0x23),
};
constexpr Series kPic16[] = {
    Menu("PIC16(L)F14xxx", kPIC16LF14xxx).Tag(0x20).Latch(32),
    Menu("PIC16F157x", kPIC16F157x).Tag(0x25).Latch(32),
    Menu("PIC16F152xxx", kPIC16F152xxx).Tag(0x1C).Routine(Rule::Pic16F152),
    Menu("PIC16(L)F15xxx", kPIC16LF15xxx).Tag(0x20),
    Menu("PIC16(L)F153xxx", kPIC16LF153xxx).Tag(0x1C).Routine(Rule::Pic16F153),
    Menu("PIC16(L)F16xxx", kPIC16LF16xxx).Tag(0x00).Family(0x35).OptOr(0xB0),
    Menu("PIC16(L)F170x/1x", kPIC16LF170x1x).Tag(0x00).Family(0x3A).OptOr(0xB0),
    Menu("PIC16(L)F178xx", kPIC16LF178xx).Tag(0x00).Family(0x3A).OptOr(0xB0),
    Menu("PIC16(L)F18xxx", kPIC16LF18xxx).Tag(0x00).Family(0x34),
    Menu("PIC16F180xx", kPIC16F180xx).Tag(0x60).Routine(Rule::Pic16F180),
    Menu("PIC16(L)F19xxx", kPIC16LF19xxx).Tag(0x30).OptOr(0x10),
    Menu("PIC16(L)F182xx", kPIC16LF182xx).Tag(0x33),
    Menu("PIC16(L)F183xx", kPIC16LF183xx).Tag(0x33).Latch(32),
    Menu("PIC16F5xx/7x", kPIC16F5xx7x).Tag(0x50),
    Menu("PIC16F6xxx", kPIC16F6xxx).Tag(0x43),
    Menu("PIC16(L)F610/616", kPIC16LF610616).Tag(0x00).Family(0x41),
    Menu("PIC16F7x7/785", kPIC16F7x7785).Tag(0x51),
    Menu("PIC16(L)F72xx", kPIC16LF72xx).Tag(0x51),
    Menu("PIC16F87xA", kPIC16F87xA).Tag(0x50).Fam80(0),
    Menu("PIC16F87x", kPIC16F87x).Tag(0x50).Fam80(2),
    Menu("PIC16F8xxx", kPIC16F8xxx).Tag(0x40),
    Menu("PIC16F9xxx", kPIC16F9xxx).Tag(0x52),
};
constexpr Series kPic18[] = {
    Menu("PIC18Fxx31", kPIC18Fxx31).Tag(0x80),
    Menu("PIC18Fxx2/xx8", kPIC18Fxx2xx8).Tag(0x85),
    Menu("PIC18Fxx2x", kPIC18Fxx2x).Tag(0x82),
    Menu("PIC18(L)F2x/4x/5xK42", kPIC18LF2x4x5xK42).Tag(0x8D).Routine(Rule::Pic18K42),
    Menu("PIC18(L)F2xK22/4xK22", kPIC18LF2xK224xK22).Tag(0x83),
    Menu("PIC18F6xKxx/8xKxx", kPIC18F6xKxx8xKxx).Tag(0x84),
    Menu("PIC18FxxK80", kPIC18FxxK80).Tag(0x81),
    Menu("PIC18Fx6J6x/x7J6x", kPIC18Fx6J6xx7J6x).Tag(0x87),
    Menu("PIC18(L)F1xKxx", kPIC18LF1xKxx).Tag(0x88),
    Menu("PIC18F2xK20/4xK20", kPIC18F2xK204xK20).Tag(0x89),
    Menu("PIC18(L)F2x/4xK50", kPIC18LF2x4xK50).Tag(0x88),
    Menu("PIC18F2xJxx", kPIC18F2xJxx).Tag(0x8A).Routine(Rule::Pic18F2xJ).JPartFlags(128),
    Menu("PIC18F4xJxx", kPIC18F4xJxx).Tag(0x8A).Routine(Rule::Pic18F4xJ).JPartFlags(128),
    Menu("PIC18F6xJxx", kPIC18F6xJxx).Tag(0x8A).Routine(Rule::Pic18F6xJ),
    Menu("PIC18F8xJxx", kPIC18F8xJxx).Tag(0x8A).Routine(Rule::Pic18F8xJ),
    Menu("PIC18F2xxxx", kPIC18F2xxxx).Tag(0x86).Routine(Rule::Pic18Fxxxx),
    Menu("PIC18F4xxxx", kPIC18F4xxxx).Tag(0x86).Routine(Rule::Pic18Fxxxx),
    Menu("PIC18(L)FxxK40", kPIC18LFxxK40).Tag(0x8B).Routine(Rule::Pic18K40),
    Menu("PIC18(L)F2xK83", kPIC18LF2xK83).Tag(0x8C).Routine(Rule::Pic18K83),
    Menu("PIC18FxxQ10", kPIC18FxxQ10)
        .Tag(0x8D)
        .OptSet(0x18)
        .UidMode(1)
        .CfgBase(0x300000)
        .EepBase(0x310000),
    Menu("PIC18F26Q8x", kPIC18F26Q8x)
        .Tag(0x90)
        .OptSet(0x18)
        .UidMode(1)
        .CfgBase(0x300000)
        .EepBase(0x380000),
    Menu("PIC18FxxQ4x", kPIC18FxxQ4x)
        .Tag(0x90)
        .OptSet(0x18)
        .UidMode(1)
        .CfgBase(0x300000)
        .EepBase(0x380000),
};
constexpr Series kMcp[] = {
    Menu("MCPxxxx", kMCPxxxx).Tag(0x7D).Latch(4),
};
constexpr Series kPic24F[] = {
    Menu("PIC24FJxxDAxxx", kPIC24FJxxDAxxx).Tag(0xA5),
    Menu("PIC24Fxx(FVxx)KAxx", kPIC24FxxFVxxKAxx).Tag(0xA8),
    Menu("PIC24FJxxGA0xxx", kPIC24FJxxGA0xxx).Tag(0xA0),
    Menu("PIC24FJxxGx1xx", kPIC24FJxxGx1xx).Tag(0xA3),
    Menu("PIC24FJxxGx2xx", kPIC24FJxxGx2xx).Tag(0xA4),
    Menu("PIC24FJxxGx3xx", kPIC24FJxxGx3xx).Tag(0xA5),
    Menu("PIC24FJxxGx6xx", kPIC24FJxxGx6xx).Tag(0xA6).Routine(Rule::Pic24FJGx6),
    Menu("PIC24FJxxGx7xx", kPIC24FJxxGx7xx).Tag(0xA7),
    Menu("PIC24FJxxGCxxx", kPIC24FJxxGCxxx).Tag(0xA5),
    Menu("PIC24FJxxMCxxx", kPIC24FJxxMCxxx).Tag(0xA1),
    Menu("PIC24FJGPxx/GUxx", kPIC24FJGPxxGUxx).Tag(0xAC),
};
constexpr Series kPic24HJ[] = {
    Menu("PIC24HJxxx", kPIC24HJxxx).Tag(0xC0).Cfg33F(0b0000),
};
constexpr Series kPic24EP[] = {
    Menu("PIC24EPxxxGPxxx", kPIC24EPxxxGPxxx).Tag(0xE0),
    Menu("PIC24EPxxxGUxxx", kPIC24EPxxxGUxxx).Tag(0xE8),
    Menu("PIC24EPxxxMCxxx", kPIC24EPxxxMCxxx).Tag(0xE0),
};
constexpr Series kDsPic30F[] = {
    Menu("dsPIC30Fxxx", kdsPIC30Fxxx).Tag(0xB0),
};
constexpr Series kDsPic33F[] = {
    Menu("dsPIC33FJ0x/1x/3x", kdsPIC33FJ0x1x3x).Tag(0xD0).Cfg33F(0b0000),
    Menu("dsPIC33FJ64xx", kdsPIC33FJ64xx).Tag(0xD0).Cfg33F(0b0000),
    Menu("dsPIC33FJ128xx", kdsPIC33FJ128xx).Tag(0xD0).Cfg33F(0b0000),
    Menu("dsPIC33FJ256xx", kdsPIC33FJ256xx).Tag(0xD0).Cfg33F(0b0000),
};
constexpr Series kDsPic33EP[] = {
    Menu("dsPIC33EPxxxGMxxx", kdsPIC33EPxxxGMxxx).Tag(0xE2),
    Menu("dsPIC33EPxxxGPxxx", kdsPIC33EPxxxGPxxx).Tag(0xE0),
    Menu("dsPIC33EPxxxGSxxx", kdsPIC33EPxxxGSxxx).Tag(0xE4),
    Menu("dsPIC33EPxxxMCxxx", kdsPIC33EPxxxMCxxx).Tag(0xE0),
    Menu("dsPIC33EPxxxMx8xx/GP8xx", kdsPIC33EPxxxMx8xxGP8xx).Tag(0xE8),
};
constexpr Series kDsPic33EV[] = {
    Menu("dsPIC33EVxxxx", kdsPIC33EVxxxx).Tag(0xE1),
};
constexpr Series kPic32MK[] = {
    Menu("PIC32MKxxx", kPIC32MKxxx).Tag(0x00).Routine(Rule::Pic32MK),
};
constexpr Series kPic32MM[] = {
    Menu("PIC32MMxxx", kPIC32MMxxx).Tag(0x00).Routine(Rule::Pic32MM),
};
constexpr Series kPic32MX[] = {
    Menu("PIC32MX1xxx", kPIC32MX1xxx).Tag(0x00).Routine(Rule::Pic32MX),
    Menu("PIC32MX2xxx", kPIC32MX2xxx).Tag(0x00).Routine(Rule::Pic32MX),
    Menu("PIC32MX3xxx", kPIC32MX3xxx).Tag(0x00).Routine(Rule::Pic32MX),
    Menu("PIC32MX4xxx", kPIC32MX4xxx).Tag(0x00).Routine(Rule::Pic32MX),
    Menu("PIC32MX5xxxx", kPIC32MX5xxxx).Tag(0x00).Routine(Rule::Pic32MX),
    Menu("PIC32MX6xxx", kPIC32MX6xxx).Tag(0x00).Routine(Rule::Pic32MX),
    Menu("PIC32MX7xxxx", kPIC32MX7xxxx).Tag(0x00).Routine(Rule::Pic32MX),
};
constexpr Series kPic32MZ[] = {
    Menu("PIC32MZ0512xxx", kPIC32MZ0512xxx).Tag(0x00).Routine(Rule::Pic32MZ),
    Menu("PIC32MZ1024xxx", kPIC32MZ1024xxx).Tag(0x00).Routine(Rule::Pic32MZ),
    Menu("PIC32MZ1025xxx", kPIC32MZ1025xxx).Tag(0x00).Routine(Rule::Pic32MZ),
    Menu("PIC32MZ1064xxx", kPIC32MZ1064xxx).Tag(0x00).Routine(Rule::Pic32MZ),
    Menu("PIC32MZ2048xxx", kPIC32MZ2048xxx).Tag(0x00).Routine(Rule::Pic32MZ),
    Menu("PIC32MZ2025xxx", kPIC32MZ2025xxx).Tag(0x00).Routine(Rule::Pic32MZ),
    Menu("PIC32MZ2064xxx", kPIC32MZ2064xxx).Tag(0x00).Routine(Rule::Pic32MZ),
};

// The top menu: a part or a series of its own (captioned as its one series menu), a group of
// series menus, or a separator.
struct TopRow {
    TopKind kind;
    const char* caption = nullptr;  // a group's; the others take their series menu's
    std::span<const Series> series{};
};
constexpr TopRow kMenu[] = {
    {TopKind::Part, nullptr, kPartMCV08A},
    {TopKind::Group, "PIC10Fxxxx", kPic10},
    {TopKind::Group, "PIC12Fxxxx", kPic12},
    {TopKind::Group, "PIC16Fxxxx", kPic16},
    {TopKind::Group, "PIC18Fxxxx", kPic18},
    {TopKind::Series, nullptr, kMcp},
    {TopKind::Separator},
    {TopKind::Group, "PIC24Fxxxx", kPic24F},
    {TopKind::Series, nullptr, kPic24HJ},
    {TopKind::Group, "PIC24EPxxx", kPic24EP},
    {TopKind::Series, nullptr, kDsPic30F},
    {TopKind::Group, "dsPIC33Fxxx", kDsPic33F},
    {TopKind::Group, "dsPIC33EPxxxx", kDsPic33EP},
    {TopKind::Series, nullptr, kDsPic33EV},
    {TopKind::Separator},
    {TopKind::Series, nullptr, kPic32MK},
    {TopKind::Series, nullptr, kPic32MM},
    {TopKind::Group, "PIC32MXxxx", kPic32MX},
    {TopKind::Group, "PIC32MZxxx", kPic32MZ},
};

constexpr size_t kSeriesCount = [] {
    size_t n = 0;
    for (const TopRow& r : kMenu)
        n += r.series.size();
    return n;
}();

// Every series menu in one table, in menu order.
constexpr auto kSeries = [] {
    std::array<Series, kSeriesCount> all{};
    size_t row = 0;
    for (const TopRow& r : kMenu)
        for (const Series& ser : r.series)
            all[row++] = ser;
    return all;
}();

// The top menu's items with the rows of their series menus in that table.
constexpr auto kTop = [] {
    std::array<TopItem, std::size(kMenu)> top{};
    size_t row = 0;
    for (size_t i = 0; i < top.size(); ++i) {
        const TopRow& r = kMenu[i];
        TopItem& item = top[i];
        item.kind = r.kind;
        if (r.kind == TopKind::Separator) continue;
        const bool single = r.kind != TopKind::Group;
        item.caption = single ? r.series.front().caption : r.caption;
        item.tag = r.kind == TopKind::Series ? r.series.front().tag : 0;
        item.firstSeries = static_cast<uint8_t>(row);
        item.seriesCount = static_cast<uint8_t>(r.series.size());
        row += r.series.size();
    }
    return top;
}();

constexpr bool MenuIsWellFormed() {
    for (const TopRow& r : kMenu) {
        if (r.kind == TopKind::Separator) {
            if (!r.series.empty() || r.caption) return false;
        } else if (r.kind == TopKind::Group ? r.series.empty() || !r.caption
                                            : r.series.size() != 1 || r.caption) {
            return false;
        }
    }
    return kSeriesCount <= 0xFF;
}
static_assert(MenuIsWellFormed(), "a top item without its series menus, or with too many");

const std::vector<EntryRef>& Index() {
    static const std::vector<EntryRef> index = [] {
        std::vector<EntryRef> v;
        for (size_t row = 0; row < std::size(kSeries); ++row) {
            const Series& ser = kSeries[row];
            for (size_t pos = 0; pos < ser.items.size(); ++pos)
                if (ser.items[pos].name)
                    v.push_back({&ser, &ser.items[pos], static_cast<uint16_t>(row),
                                 static_cast<uint16_t>(pos)});
        }
        return v;
    }();
    return index;
}

}  // namespace

std::span<const TopItem> TopMenu() {
    return kTop;
}

std::span<const Series> SeriesTable() {
    return kSeries;
}

size_t EntryCount() {
    return Index().size();
}

const EntryRef& EntryAt(size_t index) {
    return Index().at(index);
}

std::optional<size_t> FindEntry(std::string_view name, int occurrence) {
    const auto& idx = Index();
    for (size_t i = 0; i < idx.size(); ++i)
        if (name == idx[i].entry->name && occurrence-- == 0) return i;
    return std::nullopt;
}

const Series& SeriesOfRule(Rule rule) {
    const auto it = std::find_if(std::begin(kSeries), std::end(kSeries),
                                 [rule](const Series& ser) { return ser.rule == rule; });
    return it != std::end(kSeries) ? *it : kSeries[0];
}

Rule RuleOf(const EntryRef& ref) {
    return ref.entry->rule == Rule::Series ? ref.series->rule : ref.entry->rule;
}

}  // namespace kalmen::catalog
