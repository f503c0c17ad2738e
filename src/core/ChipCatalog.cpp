// The catalogue's menu structure: the top-level items, the series rows and the index of part
// entries in menu order.
#include <algorithm>
#include <vector>

#include "core/ChipCatalogTables.h"

namespace kalmen::catalog {

namespace {

// Row 0 is the top-level part; then the series menus in menu order.
const Series kSeries[] = {
    {"MCV08A", 0, Rule::Plain, {.family = 24, .calWord = 4}, kMCV08A},
    {"PIC10F2xxx", 16, Rule::Plain, {.calWord = 4}, kPIC10F2xxx},
    {"PIC10(L)F32xxx", 16, Rule::Plain, {.latch = 8, .calWord = 0}, kPIC10LF32xxx},
    {"PIC12(L)F15xxx", 0, Rule::Plain, {.family = 26, .latch = 16}, kPIC12LF15xxx},
    {"PIC12(L)F161x", 0, Rule::Plain, {.family = 53, .optOr = 0xB0}, kPIC12LF161x},
    {"PIC12F5xxx", 0, Rule::Plain, {.family = 24, .calWord = 4}, kPIC12F5xxx},
    {"PIC12F6xxx", 67, Rule::Plain, {.family = 65}, kPIC12F6xxx},
    {"PIC12(L)F18xx", 0, Rule::Plain, {.family = 35}, kPIC12LF18xx},
    {"PIC16(L)F14xxx", 32, Rule::Plain, {.latch = 32}, kPIC16LF14xxx},
    {"PIC16F157x", 37, Rule::Plain, {.latch = 32}, kPIC16F157x},
    {"PIC16F152xxx", 28, Rule::Pic16F152, {}, kPIC16F152xxx},
    {"PIC16(L)F15xxx", 32, Rule::Plain, {}, kPIC16LF15xxx},
    {"PIC16(L)F153xxx", 28, Rule::Pic16F153, {}, kPIC16LF153xxx},
    {"PIC16(L)F16xxx", 0, Rule::Plain, {.family = 53, .optOr = 0xB0}, kPIC16LF16xxx},
    {"PIC16(L)F170x/1x", 0, Rule::Plain, {.family = 58, .optOr = 0xB0}, kPIC16LF170x1x},
    {"PIC16(L)F178xx", 0, Rule::Plain, {.family = 58, .optOr = 0xB0}, kPIC16LF178xx},
    {"PIC16(L)F18xxx", 0, Rule::Plain, {.family = 52}, kPIC16LF18xxx},
    {"PIC16F180xx", 96, Rule::Pic16F180, {}, kPIC16F180xx},
    {"PIC16(L)F19xxx", 48, Rule::Plain, {.optOr = 0x10}, kPIC16LF19xxx},
    {"PIC16(L)F182xx", 51, Rule::Plain, {}, kPIC16LF182xx},
    {"PIC16(L)F183xx", 51, Rule::Plain, {.latch = 32}, kPIC16LF183xx},
    {"PIC16F5xx/7x", 80, Rule::Plain, {}, kPIC16F5xx7x},
    {"PIC16F6xxx", 67, Rule::Plain, {}, kPIC16F6xxx},
    {"PIC16(L)F610/616", 0, Rule::Plain, {.family = 65}, kPIC16LF610616},
    {"PIC16F7x7/785", 81, Rule::Plain, {}, kPIC16F7x7785},
    {"PIC16(L)F72xx", 81, Rule::Plain, {}, kPIC16LF72xx},
    {"PIC16F87xA", 80, Rule::Plain, {.fam80 = 0}, kPIC16F87xA},
    {"PIC16F87x", 80, Rule::Plain, {.fam80 = 2}, kPIC16F87x},
    {"PIC16F8xxx", 64, Rule::Plain, {}, kPIC16F8xxx},
    {"PIC16F9xxx", 82, Rule::Plain, {}, kPIC16F9xxx},
    {"PIC18Fxx31", 128, Rule::Plain, {}, kPIC18Fxx31},
    {"PIC18Fxx2/xx8", 133, Rule::Plain, {}, kPIC18Fxx2xx8},
    {"PIC18Fxx2x", 130, Rule::Plain, {}, kPIC18Fxx2x},
    {"PIC18(L)F2x/4x/5xK42", 141, Rule::Pic18K42, {}, kPIC18LF2x4x5xK42},
    {"PIC18(L)F2xK22/4xK22", 131, Rule::Plain, {}, kPIC18LF2xK224xK22},
    {"PIC18F6xKxx/8xKxx", 132, Rule::Plain, {}, kPIC18F6xKxx8xKxx},
    {"PIC18FxxK80", 129, Rule::Plain, {}, kPIC18FxxK80},
    {"PIC18Fx6J6x/x7J6x", 135, Rule::Plain, {}, kPIC18Fx6J6xx7J6x},
    {"PIC18(L)F1xKxx", 136, Rule::Plain, {}, kPIC18LF1xKxx},
    {"PIC18F2xK20/4xK20", 137, Rule::Plain, {}, kPIC18F2xK204xK20},
    {"PIC18(L)F2x/4xK50", 136, Rule::Plain, {}, kPIC18LF2x4xK50},
    {"PIC18F2xJxx", 138, Rule::Pic18F2xJ, {.jPartFlags = 128}, kPIC18F2xJxx},
    {"PIC18F4xJxx", 138, Rule::Pic18F4xJ, {.jPartFlags = 128}, kPIC18F4xJxx},
    {"PIC18F6xJxx", 138, Rule::Pic18F6xJ, {}, kPIC18F6xJxx},
    {"PIC18F8xJxx", 138, Rule::Pic18F8xJ, {}, kPIC18F8xJxx},
    {"PIC18F2xxxx", 134, Rule::Pic18Fxxxx, {}, kPIC18F2xxxx},
    {"PIC18F4xxxx", 134, Rule::Pic18Fxxxx, {}, kPIC18F4xxxx},
    {"PIC18(L)FxxK40", 139, Rule::Pic18K40, {}, kPIC18LFxxK40},
    {"PIC18(L)F2xK83", 140, Rule::Pic18K83, {}, kPIC18LF2xK83},
    {"PIC18FxxQ10",
     141,
     Rule::Plain,
     {.optSet = 0x18, .uidMode = 1, .cfgBase = 0x300000, .eepBase = 0x310000},
     kPIC18FxxQ10},
    {"PIC18F26Q8x",
     144,
     Rule::Plain,
     {.optSet = 0x18, .uidMode = 1, .cfgBase = 0x300000, .eepBase = 0x380000},
     kPIC18F26Q8x},
    {"PIC18FxxQ4x",
     144,
     Rule::Plain,
     {.optSet = 0x18, .uidMode = 1, .cfgBase = 0x300000, .eepBase = 0x380000},
     kPIC18FxxQ4x},
    {"MCPxxxx", 125, Rule::Plain, {.latch = 4}, kMCPxxxx},
    {"PIC24FJxxDAxxx", 165, Rule::Plain, {}, kPIC24FJxxDAxxx},
    {"PIC24Fxx(FVxx)KAxx", 168, Rule::Plain, {}, kPIC24FxxFVxxKAxx},
    {"PIC24FJxxGA0xxx", 160, Rule::Plain, {}, kPIC24FJxxGA0xxx},
    {"PIC24FJxxGx1xx", 163, Rule::Plain, {}, kPIC24FJxxGx1xx},
    {"PIC24FJxxGx2xx", 164, Rule::Plain, {}, kPIC24FJxxGx2xx},
    {"PIC24FJxxGx3xx", 165, Rule::Plain, {}, kPIC24FJxxGx3xx},
    {"PIC24FJxxGx6xx", 166, Rule::Pic24FJGx6, {}, kPIC24FJxxGx6xx},
    {"PIC24FJxxGx7xx", 167, Rule::Plain, {}, kPIC24FJxxGx7xx},
    {"PIC24FJxxGCxxx", 165, Rule::Plain, {}, kPIC24FJxxGCxxx},
    {"PIC24FJxxMCxxx", 161, Rule::Plain, {}, kPIC24FJxxMCxxx},
    {"PIC24FJGPxx/GUxx", 172, Rule::Plain, {}, kPIC24FJGPxxGUxx},
    {"PIC24HJxxx", 192, Rule::Plain, {.cfg33F = 0b0000}, kPIC24HJxxx},
    {"PIC24EPxxxGPxxx", 224, Rule::Plain, {}, kPIC24EPxxxGPxxx},
    {"PIC24EPxxxGUxxx", 232, Rule::Plain, {}, kPIC24EPxxxGUxxx},
    {"PIC24EPxxxMCxxx", 224, Rule::Plain, {}, kPIC24EPxxxMCxxx},
    {"dsPIC30Fxxx", 176, Rule::Plain, {}, kdsPIC30Fxxx},
    {"dsPIC33FJ0x/1x/3x", 208, Rule::Plain, {.cfg33F = 0b0000}, kdsPIC33FJ0x1x3x},
    {"dsPIC33FJ64xx", 208, Rule::Plain, {.cfg33F = 0b0000}, kdsPIC33FJ64xx},
    {"dsPIC33FJ128xx", 208, Rule::Plain, {.cfg33F = 0b0000}, kdsPIC33FJ128xx},
    {"dsPIC33FJ256xx", 208, Rule::Plain, {.cfg33F = 0b0000}, kdsPIC33FJ256xx},
    {"dsPIC33EPxxxGMxxx", 226, Rule::Plain, {}, kdsPIC33EPxxxGMxxx},
    {"dsPIC33EPxxxGPxxx", 224, Rule::Plain, {}, kdsPIC33EPxxxGPxxx},
    {"dsPIC33EPxxxGSxxx", 228, Rule::Plain, {}, kdsPIC33EPxxxGSxxx},
    {"dsPIC33EPxxxMCxxx", 224, Rule::Plain, {}, kdsPIC33EPxxxMCxxx},
    {"dsPIC33EPxxxMx8xx/GP8xx", 232, Rule::Plain, {}, kdsPIC33EPxxxMx8xxGP8xx},
    {"dsPIC33EVxxxx", 225, Rule::Plain, {}, kdsPIC33EVxxxx},
    {"PIC32MKxxx", 0, Rule::Pic32MK, {}, kPIC32MKxxx},
    {"PIC32MMxxx", 0, Rule::Pic32MM, {}, kPIC32MMxxx},
    {"PIC32MX1xxx", 0, Rule::Pic32MX, {}, kPIC32MX1xxx},
    {"PIC32MX2xxx", 0, Rule::Pic32MX, {}, kPIC32MX2xxx},
    {"PIC32MX3xxx", 0, Rule::Pic32MX, {}, kPIC32MX3xxx},
    {"PIC32MX4xxx", 0, Rule::Pic32MX, {}, kPIC32MX4xxx},
    {"PIC32MX5xxxx", 0, Rule::Pic32MX, {}, kPIC32MX5xxxx},
    {"PIC32MX6xxx", 0, Rule::Pic32MX, {}, kPIC32MX6xxx},
    {"PIC32MX7xxxx", 0, Rule::Pic32MX, {}, kPIC32MX7xxxx},
    {"PIC32MZ0512xxx", 0, Rule::Pic32MZ, {}, kPIC32MZ0512xxx},
    {"PIC32MZ1024xxx", 0, Rule::Pic32MZ, {}, kPIC32MZ1024xxx},
    {"PIC32MZ1025xxx", 0, Rule::Pic32MZ, {}, kPIC32MZ1025xxx},
    {"PIC32MZ1064xxx", 0, Rule::Pic32MZ, {}, kPIC32MZ1064xxx},
    {"PIC32MZ2048xxx", 0, Rule::Pic32MZ, {}, kPIC32MZ2048xxx},
    {"PIC32MZ2025xxx", 0, Rule::Pic32MZ, {}, kPIC32MZ2025xxx},
    {"PIC32MZ2064xxx", 0, Rule::Pic32MZ, {}, kPIC32MZ2064xxx},
};

constexpr TopItem kTop[] = {
    {TopKind::Part, "MCV08A", 0, 0, 1},           {TopKind::Group, "PIC10Fxxxx", 0, 1, 2},
    {TopKind::Group, "PIC12Fxxxx", 0, 3, 5},      {TopKind::Group, "PIC16Fxxxx", 0, 8, 22},
    {TopKind::Group, "PIC18Fxxxx", 0, 30, 22},    {TopKind::Series, "MCPxxxx", 125, 52, 1},
    {TopKind::Separator, nullptr, 0, 0, 0},       {TopKind::Group, "PIC24Fxxxx", 0, 53, 11},
    {TopKind::Series, "PIC24HJxxx", 192, 64, 1},  {TopKind::Group, "PIC24EPxxx", 0, 65, 3},
    {TopKind::Series, "dsPIC30Fxxx", 176, 68, 1}, {TopKind::Group, "dsPIC33Fxxx", 0, 69, 4},
    {TopKind::Group, "dsPIC33EPxxxx", 0, 73, 5},  {TopKind::Series, "dsPIC33EVxxxx", 225, 78, 1},
    {TopKind::Separator, nullptr, 0, 0, 0},       {TopKind::Series, "PIC32MKxxx", 0, 79, 1},
    {TopKind::Series, "PIC32MMxxx", 0, 80, 1},    {TopKind::Group, "PIC32MXxxx", 0, 81, 7},
    {TopKind::Group, "PIC32MZxxx", 0, 88, 7},
};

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
