// What chosen catalogue entries store: the values the catalogue states for single parts, whole
// series and its formulas, the name parsers, and putting a cancelled visit back.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/ChipSelPIC.h"

namespace kalmen {
namespace {

using catalog::EntryAt;
using catalog::EntryCount;
using catalog::FindEntry;

// As the chip button does it: keep the interface bits, clear the extended-map flag, show.
void Choose(State& s, const std::string& name, int occurrence = 0) {
    const auto index = FindEntry(name, occurrence);
    ASSERT_TRUE(index.has_value()) << name;
    s.ChipOptions &= chipopt::OperatorBits;
    s.UidMode = 0;
    ClearForCatalog(s);
    SelectCatalogEntry(s, *index);
}

constexpr int kAny = -1;

struct Stated {
    const char* name;
    int occurrence;
    int family, type, flashK, flash256, eep, chipId;
};

TEST(CatalogSelect, StatedValuesOfSingleParts) {
    const Stated cases[] = {
        // Duplicate names select by position.
        {"PIC18F2423", 0, 0x82, 32, kAny, kAny, kAny, kAny},
        {"PIC18F2423", 1, 0x86, 0, 8, kAny, 256, 0x2100},
        {"PIC18F4523", 0, 0x82, 35, kAny, kAny, kAny, kAny},
        {"PIC18F4523", 1, 0x86, 0, 16, kAny, 256, 0x2100},
        {"PIC32MM0032GPL028", 0, 0xF1, 0, 32, kAny, 0, 0},
        {"PIC32MM0032GPL028", 1, 0xF1, 0, 32, kAny, 0, 0},
        // Families other than their menu's code.
        {"PIC16F785-ICD", 0, 0x40, 192, kAny, kAny, kAny, kAny},
        {"PIC16HV785", 0, 0x40, 192, kAny, kAny, kAny, kAny},
        {"PIC16F18013", 0, 0x1D, 0, 2, kAny, 256, 0x30F1},
        {"PIC24FJ256GB210", 0, 0xA5, 19, 171, kAny, 0, kAny},
        {"PIC24FJ128GB206", 0, 0xA5, 35, 86, kAny, 0, kAny},
        {"PIC12F629", 0, 0x00, 16, kAny, kAny, kAny, 0x07C},
        {"PIC12F609", 0, 0x41, 0, kAny, kAny, kAny, kAny},
        {"PIC12F519", 0, 0x16, 0, kAny, kAny, 64, 0},
        {"PIC16F527", 0, 0x16, 16, kAny, kAny, 64, 0},
        {"PIC16F57", 0, 0x38, 16, kAny, kAny, kAny, 0},
        {"PIC16F1847", 0, 0x23, 4, kAny, kAny, kAny, kAny},
        {"PIC16F1503", 0, 0x1A, 2, kAny, kAny, kAny, kAny},
        {"MCV08A", 0, 0x18, 0, kAny, kAny, kAny, 0},
        // Irregular codes stay as given.
        {"PIC16LF1828", 0, 0x33, 25, kAny, kAny, kAny, kAny},
        {"PIC18F45K80", 0, 0x81, 6, kAny, kAny, kAny, kAny},
        {"PIC18F65K80", 0, 0x81, 10, kAny, kAny, kAny, kAny},
        {"PIC16(L)F18875", 0, 0x34, 1, kAny, kAny, kAny, 0x3060},
        {"PIC16(L)F18444", 0, 0x34, 64, kAny, kAny, kAny, 0x30C0},
        {"PIC24FV16KA301", 0, 0xA8, 4, kAny, kAny, kAny, kAny},
        {"PIC18F45K50", 0, 0x88, 65, kAny, kAny, kAny, 0},
        {"PIC24FJ32GP202", 0, 0xAC, 16, 22, kAny, kAny, kAny},
        {"PIC18F2331", 0, 0x80, 10, kAny, kAny, kAny, kAny},
        {"PIC16F1713", 0, 0x3A, 0, kAny, kAny, kAny, kAny},
        {"dsPIC33FJ32MC302", 0, 0xD0, 0, kAny, kAny, kAny, kAny},
        {"PIC18F67K22", 0, 0x84, 3, kAny, kAny, kAny, kAny},
        {"PIC24HJ128GP502", 0, 0xC0, 137, 86, kAny, kAny, kAny},
        {"PIC24HJ128GP504", 0, 0xC0, 136, kAny, kAny, kAny, kAny},
        {"PIC12F684", 0, 0x43, 16, kAny, kAny, kAny, kAny},
        {"dsPIC33EP32GP506", 0, 0xE0, 0, 22, kAny, 0, 0x0D08},
        // Auxiliary flash sizes and the exception beside them.
        {"dsPIC33EP512MC806", 0, 0xE8, 0, 342, kAny, 0, kAny},
        {"dsPIC33EP512MU810", 0, 0xE8, 0, 342, kAny, 32768, kAny},
        {"PIC24EP256GU810", 0, 0xE8, 0, 171, kAny, 32768, kAny},
        // Sizes below one K words.
        {"PIC24F08KA101", 0, 0xA8, 0, 5, 2, kAny, kAny},
        {"PIC12F508", 0, 0x18, 8, 0, 2, kAny, 0},
        {"PIC10F222", 0, 0x10, 5, 0, 2, 0, 0},
        {"PIC10LF320", 0, 0x10, 17, 0, 1, kAny, kAny},
        // Telling device IDs.
        {"PIC16F1933", 0, 0x30, 0, kAny, kAny, kAny, 0x118},
        {"PIC16F1823", 0, 0x33, 16, kAny, kAny, kAny, 0x139},
        {"PIC16F1782", 0, 0x3A, 32, kAny, kAny, kAny, 0x150},
        {"PIC16F1788", 0, 0x3A, 37, kAny, kAny, kAny, 0x302B},
        {"PIC16F1703", 0, 0x3A, 0, kAny, kAny, kAny, 0x3061},
        {"PIC16F1613", 0, 0x35, 1, kAny, kAny, kAny, 0x304C},
        {"PC16LF1613", 0, 0x35, 17, kAny, kAny, kAny, kAny},
        {"PIC16(L)F18313", 0, 0x33, 64, kAny, kAny, kAny, 0x3066},
        {"PIC16LF1554", 0, 0x20, 64, kAny, kAny, kAny, 0x2F00},
        {"PIC16F1454", 0, 0x20, 192, kAny, kAny, kAny, 0x3020},
        {"MCP19118", 0, 0x7D, 16, kAny, kAny, kAny, 0x174},
        {"MCP19122", 0, 0x7D, 0, kAny, kAny, kAny, 0x3010},
        {"MCP19125", 0, 0x7D, 3, kAny, kAny, kAny, 0x177},
        {"MCP19132", 0, 0x7D, 32, kAny, kAny, kAny, 0x177},
        {"MCP19133", 0, 0x7D, 33, kAny, kAny, kAny, 0x177},
        {"PIC18F23K22", 0, 0x83, 0, kAny, kAny, kAny, 0x5740},
        {"PIC18F25K80", 0, 0x81, 0, kAny, kAny, kAny, 0x6180},
        {"PIC18F26Q83", 0, 0x90, 0, kAny, kAny, kAny, 0xA306},
        {"PIC24FJ16GA002", 0, 0xA0, 0, 11, kAny, kAny, 0x444},
        {"dsPIC30F2010", 0, 0xB0, 0, 8, kAny, 0, 0x040},
        {"dsPIC33EP32MC202", 0, 0xE0, 0, 22, kAny, kAny, 0x1C01},
        {"PIC16F873A", 0, 0x50, 0, kAny, kAny, kAny, 0x0E4},
        {"PIC16F877A", 0, 0x50, 3, kAny, kAny, kAny, 0x0E4},
        {"PIC16F72", 0, 0x50, 0, kAny, kAny, kAny, 0x005},
        {"PIC16F720", 0, 0x51, 64, kAny, kAny, kAny, 0x005},
        {"PIC16F721", 0, 0x51, 65, kAny, kAny, kAny, 0x005},
        {"PIC16LF720", 0, 0x51, 66, kAny, kAny, kAny, 0x005},
        {"PIC16LF721", 0, 0x51, 67, kAny, kAny, kAny, 0x005},
        {"PIC18F13K50", 0, 0x88, 0, kAny, kAny, kAny, 0},
        {"PIC18F14K50", 0, 0x88, 1, kAny, kAny, kAny, 0x200},
        {"PIC18LF13K50", 0, 0x88, 8, kAny, kAny, kAny, 0x400},
        {"PIC18LF14K50", 0, 0x88, 9, kAny, kAny, kAny, 0x600},
        {"dsPIC33EP128GS808", 0, 0xE4, 168, 86, kAny, 0, 0x4E23},
        {"dsPIC33EP64GS708", 0, 0xE4, 128, 44, kAny, 0, 0x4E23},
        // Shared routines: names, sizes from names.
        {"PIC18LF24K40", 0, 0x8B, 1, 8, kAny, 256, 0x9600},
        {"PIC18F24K40", 0, 0x8B, 0, 8, kAny, 256, 0x9600},
        {"PIC18LF67K40", 0, 0x8B, 19, 64, kAny, 1024, 0x9600},
        {"PIC18LF26K83", 0, 0x8C, 0, 32, kAny, 1024, 0x6E00},
        {"PIC16F15213", 0, 0x1C, 128, 2, kAny, 0, 0x30E3},
        {"PIC16F15276", 0, 0x1C, 141, 16, kAny, 0, 0x30E3},
        {"PIC16(L)F15386", 0, 0x1C, 12, 16, kAny, 0, 0x3000},
        {"PIC16(L)F18857", 0, 0x34, 5, 32, kAny, 256, 0x3060},
        {"PIC18F2682", 0, 0x86, 0, 40, kAny, 256, 0x2100},
        {"PIC18F2685", 0, 0x86, 0, 48, kAny, 256, 0x2100},
        {"PIC18F2410", 0, 0x86, 0, 8, kAny, 0, 0x2100},
        {"PIC18F2420", 0, 0x86, 0, 8, kAny, 256, 0x2100},
        {"PIC18F4515", 0, 0x86, 0, 24, kAny, 0, 0x2100},
        {"PIC18F2221", 0, 0x86, 0, 2, kAny, 256, 0x2100},
        {"PIC24FJ128GA610", 0, 0xA6, 9, 88, kAny, 0, 0x6009},
        {"PIC24FJ1024GB606", 0, 0xA6, 7, 688, kAny, 0, 0x6007},
        {"PIC24FJ64GA705", 0, 0xA7, 130, 44, kAny, 0, kAny},
        {"PIC32MX110F016B", 0, 0xF2, 0, 16, kAny, 0, 0},
        {"PIC32MX270F256DB", 0, 0xF2, 0, 256, kAny, 0, 0},
        {"PIC32MK1024GPD064", 0, 0xF0, 0, 1024, kAny, 4096, 0},
        {"PIC32MZ20484EFG064", 0, 0xF4, 0, 2048, kAny, 0, 0},
        {"PIC32MZ1025DAA169", 0, 0xF4, 0, 1025, kAny, 0, 0},
    };
    State s;
    for (const Stated& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.occurrence));
        s.ChipID = 0x1234;  // whatever the previous choice left
        Choose(s, c.name, c.occurrence);
        EXPECT_EQ(s.ChipName, c.name);
        EXPECT_EQ(s.ChipFamily, c.family);
        EXPECT_EQ(s.ChipType, c.type);
        if (c.flashK != kAny) {
            EXPECT_EQ(s.FlashSizeK, c.flashK);
        }
        if (c.flash256 != kAny) {
            EXPECT_EQ(s.FlashSize256, c.flash256);
        }
        if (c.eep != kAny) {
            EXPECT_EQ(s.EepDataSize, c.eep);
        }
        if (c.chipId != kAny) {
            EXPECT_EQ(s.ChipID, c.chipId);
        }
    }
}

TEST(CatalogSelect, ExtrasOfSingleParts) {
    State s;
    s.LatchSize = 0x55;
    Choose(s, "PIC12F629");
    EXPECT_EQ(s.LatchSize, 1);
    EXPECT_EQ(s.CalWordMode, 1);
    // An entry that does not name LatchSize keeps what the previous choice left.
    Choose(s, "PIC16F1933");
    EXPECT_EQ(s.LatchSize, 1);
    EXPECT_EQ(s.CalWordMode, 0);

    Choose(s, "PIC16F57");
    EXPECT_EQ(s.LatchSize, 4);
    EXPECT_EQ(s.CalWordMode, 0);
    EXPECT_EQ(s.Fam80Variant, 1);
    Choose(s, "PIC16F876");
    EXPECT_EQ(s.Fam80Variant, 2);
    Choose(s, "PIC16F737");
    EXPECT_EQ(s.Fam81Variant, 1);
    Choose(s, "PIC16LF720");
    EXPECT_EQ(s.Fam81Variant, 2);
    Choose(s, "PIC16F505");
    EXPECT_EQ(s.CalWordMode, 4);
    Choose(s, "MCP19215");
    EXPECT_EQ(s.LatchSize, 8);
    Choose(s, "MCP19133");
    EXPECT_EQ(s.LatchSize, 4);
    Choose(s, "PIC16F1826");
    EXPECT_EQ(s.LatchSize, 8);
    Choose(s, "PIC16HV616");
    EXPECT_EQ(s.LatchSize, 4);

    Choose(s, "dsPIC30F2011");
    EXPECT_EQ(s.Cfg30Features, 128);
    EXPECT_EQ(s.FlashSizeK, 8);
    EXPECT_EQ(s.EepDataSize, 0);
    Choose(s, "dsPIC30F6015");
    EXPECT_EQ(s.Cfg30Features, 11);
    EXPECT_EQ(s.FlashSizeK, 96);
    EXPECT_EQ(s.EepDataSize, 4096);
}

TEST(CatalogSelect, ChipOptionsChanges) {
    struct Case {
        const char* name;
        uint8_t before, after;
    };
    const Case cases[] = {
        {"PIC12F1612", 0xFF, 0xB5},  {"PIC16F1716", 0x01, 0xB1},  {"PIC16F1939", 0x05, 0x15},
        {"PIC16LF1902", 0x05, 0x05}, {"PIC18F24Q10", 0x05, 0x18}, {"PIC18F26Q84", 0x01, 0x18},
        {"PIC18F57K42", 0x05, 0x18}, {"PIC16F18076", 0x04, 0x19}, {"PIC16(L)F15313", 0x01, 0x18},
        {"PIC18F4620", 0x05, 0x05},
    };
    State s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.ChipOptions = c.before;
        Choose(s, c.name);
        EXPECT_EQ(s.ChipOptions, c.after);
    }
}

TEST(CatalogSelect, ExtendedMapParts) {
    struct Case {
        const char* name;
        uint32_t cfgBase, eepBase;
    };
    const Case cases[] = {
        {"PIC18F47Q10", 0x300000, 0x310000}, {"PIC18F57Q84", 0x300000, 0x380000},
        {"PIC18F16Q40", 0x300000, 0x380000}, {"PIC18LF46K40", 0x300000, 0x310000},
        {"PIC18F25K83", 0x300000, 0x310000}, {"PIC18LF27K42", 0x300000, 0x310000},
        {"PIC16(L)F15323", 0x8000, 0},       {"PIC16F15244", 0x8000, 0},
        {"PIC16(L)F18426", 0x8000, 0xF000},  {"PIC16F18055", 0x8000, 0xF000},
    };
    State s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.CfgBaseAddr = s.EepBaseAddr = 0xDEAD;
        Choose(s, c.name);
        EXPECT_EQ(s.UidMode, 1);
        EXPECT_EQ(s.CfgBaseAddr, c.cfgBase);
        EXPECT_EQ(s.EepBaseAddr, c.eepBase);
    }
    Choose(s, "PIC18F4620");
    EXPECT_EQ(s.UidMode, 0);
}

TEST(CatalogSelect, SeriesSharedDeviceIds) {
    struct Case {
        const char* series;
        const char* namePrefix;  // only these entries of the series
        uint16_t chipId;
    };
    const Case cases[] = {
        {"PIC18F2xxxx", "", 0x2100},
        {"PIC18F4xxxx", "", 0x2100},
        {"PIC16(L)F153xxx", "", 0x3000},
        {"PIC16F152xxx", "", 0x30E3},
        {"PIC16(L)F18xxx", "PIC16(L)F188", 0x3060},
        {"PIC16(L)F18xxx", "PIC16(L)F184", 0x30C0},
        {"PIC16F180xx", "", 0x30F1},
        {"PIC18(L)FxxK40", "", 0x9600},
        {"PIC18(L)F2xK83", "", 0x6E00},
        {"PIC16F87xA", "", 0x0E4},
        {"dsPIC33EPxxxGSxxx", "dsPIC33EP64GS7", 0x4E23},
        {"dsPIC33EPxxxGSxxx", "dsPIC33EP64GS8", 0x4E23},
        {"dsPIC33EPxxxGSxxx", "dsPIC33EP128GS", 0x4E23},
    };
    State s;
    for (const Case& c : cases) {
        int matched = 0;
        for (size_t i = 0; i < EntryCount(); ++i) {
            const auto& ref = EntryAt(i);
            const std::string name = ref.entry->name;
            if (std::string(ref.series->caption) != c.series || !name.starts_with(c.namePrefix))
                continue;
            ++matched;
            SelectCatalogEntry(s, i);
            EXPECT_EQ(s.ChipID, c.chipId) << name;
        }
        EXPECT_GT(matched, 0) << c.series << " " << c.namePrefix;
    }
}

// Every PIC24/dsPIC entry's size follows from the figure in its name and its series.
TEST(CatalogSelect, Pic24AndDsPic33SizesFromNames) {
    const std::map<int, int> other = {{6, 4},    {8, 5},     {12, 8},    {16, 11},
                                      {32, 22},  {48, 33},   {64, 43},   {96, 64},
                                      {128, 86}, {192, 131}, {256, 171}, {512, 342}};
    const std::map<int, int> newer = {{16, 11},  {32, 22},   {64, 44},
                                      {128, 86}, {256, 172}, {512, 342}};
    const std::map<int, int> gx67 = {{64, 44}, {128, 88}, {256, 172}, {512, 344}, {1024, 688}};
    const std::set<std::string> newerSeries = {
        "PIC24EPxxxGPxxx",   "PIC24EPxxxMCxxx",   "dsPIC33EPxxxGPxxx", "dsPIC33EPxxxMCxxx",
        "dsPIC33EPxxxGMxxx", "dsPIC33EPxxxGSxxx", "PIC24FJGPxx/GUxx"};
    State s;
    for (size_t i = 0; i < EntryCount(); ++i) {
        const auto& ref = EntryAt(i);
        const std::string name = ref.entry->name;
        const std::string series = ref.series->caption;
        ClearForCatalog(s);
        SelectCatalogEntry(s, i);
        // Every PIC24 and dsPIC33 part, and no other, is named so.
        const bool named = name.starts_with("PIC24") || name.starts_with("dsPIC33");
        EXPECT_EQ(named, IsPic24(s.ChipFamily) && s.ChipFamily != 0xB0) << name;
        if (!named) continue;
        const size_t digits = name.find_first_of("0123456789", name.starts_with("ds") ? 7 : 5);
        const int figure = std::stoi(name.substr(digits));
        const auto& column = series == "PIC24FJxxGx6xx" || series == "PIC24FJxxGx7xx" ? gx67
                             : newerSeries.contains(series)                           ? newer
                                                                                      : other;
        ASSERT_TRUE(column.contains(figure)) << name;
        // The 128 and 256 KB dsPIC33EP GM parts end lower (0x15600 and 0x2AC00).
        const bool gm = series == "dsPIC33EPxxxGMxxx";
        const bool gm128 = gm && figure == 128;
        EXPECT_EQ(s.FlashSizeK, column.at(figure) - (gm && figure <= 256 ? 1 : 0)) << name;
        if (series.starts_with("dsPIC33EP") || series.starts_with("PIC24EP")) {
            EXPECT_EQ(s.FlashSize256, gm128 ? 2 : 0) << name;
        }
    }
}

TEST(CatalogSelect, DsPic30SizesFromNames) {
    struct Case {
        const char* names;  // space-separated
        uint16_t flashK, eep;
    };
    const Case cases[] = {
        {"dsPIC30F1010", 4, 0},
        {"dsPIC30F2010 dsPIC30F2011 dsPIC30F2012 dsPIC30F2020 dsPIC30F2023", 8, 0},
        {"dsPIC30F3010 dsPIC30F3011 dsPIC30F3012 dsPIC30F3013 dsPIC30F3014", 16, 1024},
        {"dsPIC30F4011 dsPIC30F4012 dsPIC30F4013", 32, 1024},
        {"dsPIC30F5011 dsPIC30F5013 dsPIC30F5015 dsPIC30F5016", 44, 1024},
        {"dsPIC30F6011 dsPIC30F6013 dsPIC30F6011A dsPIC30F6013A", 88, 2048},
        {"dsPIC30F6010 dsPIC30F6012 dsPIC30F6014 dsPIC30F6015 dsPIC30F6010A dsPIC30F6012A "
         "dsPIC30F6014A",
         96, 4096},
    };
    State s;
    int checked = 0;
    for (const Case& c : cases) {
        std::istringstream names(c.names);
        for (std::string name; names >> name; ++checked) {
            Choose(s, name);
            EXPECT_EQ(s.FlashSizeK, c.flashK) << name;
            EXPECT_EQ(s.EepDataSize, c.eep) << name;
        }
    }
    EXPECT_EQ(checked, 29);
}

// Byte 0: pin select, which the 18- to 44-pin parts (numbers ending 01, 02, 04) have; byte 2:
// boot and secure RAM of the 64 KB and larger parts; byte 3: BOREN, which none of these parts has.
TEST(CatalogSelect, Cfg33FFeatureFlags) {
    State s;
    int pinSelect = 0, checked = 0;
    for (size_t i = 0; i < EntryCount(); ++i) {
        const std::string name = EntryAt(i).entry->name;
        if (!name.starts_with("PIC24HJ") && !name.starts_with("dsPIC33FJ")) continue;
        s.Cfg33FFeatures = {9, 9, 9, 9};
        SelectCatalogEntry(s, i);
        const size_t digits = name.find_first_of("0123456789", name.starts_with("ds") ? 7 : 5);
        const bool big = std::stoi(name.substr(digits)) >= 64;
        const std::string pins = name.substr(name.size() - 2);
        const bool pps = pins == "01" || pins == "02" || pins == "04";
        pinSelect += pps;
        ++checked;
        EXPECT_EQ(s.Cfg33FFeatures, (std::array<uint8_t, 4>{pps, 9, big, 0})) << name;
    }
    EXPECT_EQ(checked, 28 + 64);
    EXPECT_EQ(pinSelect, 15 + 37);
}

TEST(CatalogSelect, K42DeviceIdsAndNamesByPosition) {
    State s;
    const auto items = catalog::SeriesOfRule(catalog::Rule::Pic18K42).items;
    for (const auto& e : items) {
        if (!e.name) continue;
        Choose(s, e.name);
        const auto id =
            static_cast<uint16_t>(e.tag < 16 ? 0x6C60 - 32 * e.tag : 0x6DA0 - 32 * (e.tag - 16));
        EXPECT_EQ(s.ChipID, id) << e.name;
        EXPECT_EQ(s.ChipType, e.tag);
        EXPECT_EQ(s.EepDataSize, e.flashK < 32 ? 256 : 1024) << e.name;
    }
    SelectPic18K42(s, 16, 8);
    EXPECT_EQ(s.ChipName, "PIC18LF24K42");
    EXPECT_EQ(s.ChipID, 0x6DA0);
    SelectPic18K42(s, 0, 8);
    EXPECT_EQ(s.ChipName, "PIC18F24K42");
    EXPECT_EQ(s.ChipID, 0x6C60);
    SelectPic18K42(s, 25, 64);
    EXPECT_EQ(s.ChipName, "PIC18LF57K42");
    EXPECT_EQ(s.ChipID, 0x6C80);
    EXPECT_EQ(s.EepDataSize, 1024);
    // A position outside the menu names nothing rather than reading past it.
    SelectPic18K42(s, 200, 8);
    EXPECT_EQ(s.ChipName, "");
}

TEST(CatalogSelect, JSeriesFlags) {
    struct Case {
        const char* name;
        uint8_t jPartFlags, jSeries, type;
        uint16_t flashK;
    };
    const Case cases[] = {
        {"PIC18F65J50", 33, 0, 7, 16},      {"PIC18F85J50", 105, 0, 7, 16},
        {"PIC18F83J11", 8, 0, 0, 4},        {"PIC18F63J11", 0, 0, 0, 4},
        {"PIC18F85J10", 136, 0, 4, 16},     {"PIC18F86J55", 105, 0, 14, 48},
        {"PIC18F66J11", 32, 0, 10, 32},     {"PIC18(L)F24J10", 128, 3, 0, 8},
        {"PIC18(L)F47J53", 128, 5, 11, 64}, {"PIC18F65J15", 0, 0, 6, 24},
    };
    State s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.JPartFlags = 0xFF;
        s.JSeries = 0xFF;
        Choose(s, c.name);
        EXPECT_EQ(s.JPartFlags, c.jPartFlags);
        EXPECT_EQ(s.JSeries, c.jSeries);
        EXPECT_EQ(s.ChipType, c.type);
        EXPECT_EQ(s.FlashSizeK, c.flashK);
        EXPECT_EQ(s.EepDataSize, 0);
        EXPECT_EQ(s.ChipID, 0);
        EXPECT_EQ(s.ChipFamily, 0x8A);
    }
    // The submenu handlers on their own.
    PIC18F8xJxx1Click(s);
    EXPECT_EQ(s.JPartFlags, 8);
    EXPECT_EQ(s.JSeries, 0);
    PIC18F6xJxx1Click(s);
    EXPECT_EQ(s.JPartFlags, 0);
}

TEST(CatalogSelect, NameParsers) {
    struct Pic18 {
        const char* name;
        uint16_t flashK, eep;
    };
    const Pic18 pic18[] = {
        {"PIC18F2221", 2, 256},  {"PIC18F2321", 4, 256},  {"PIC18F4410", 8, 0},
        {"PIC18F2423", 8, 256},  {"PIC18F2455", 16, 256}, {"PIC18F2510", 16, 0},
        {"PIC18F4523", 16, 256}, {"PIC18F2525", 24, 256}, {"PIC18F2610", 32, 0},
        {"PIC18F2682", 40, 256}, {"PIC18F2685", 48, 256}, {"PIC18F2x", 48, 256},
        {"PIC18F", 48, 256},     {"", 48, 256},           {"PIC18F24", 16, 256},
    };
    for (const Pic18& c : pic18) {
        EXPECT_EQ(Pic18FlashFromName(c.name), c.flashK) << c.name;
        EXPECT_EQ(Pic18EepFromName(c.name), c.eep) << c.name;
    }
    struct Pic24 {
        const char* name;
        uint16_t flashK;
    };
    const Pic24 pic24[] = {
        {"PIC24FJ128GA606", 88},
        {"PIC24FJ1024GB610", 688},
        {"PIC24FJ64GA705", 44},
        {"PIC24FJ32x", 22},
        {"PIC24FJ256GB606", 172},
        {"PIC24FJ512GA610", 344},
        {"PIC24FJ128", 11},  // the last character is never read: 12
        {"PIC24FJ", 11},
        {"", 11},
        {"PIC24FJ99999999999999999999x", 11},
    };
    for (const Pic24& c : pic24)
        EXPECT_EQ(Pic24FlashFromName(c.name), c.flashK) << c.name;
}

TEST(CatalogSelect, RoutinesOnShortNames) {
    State s;
    SelectPic18K40(s, "", 3);
    EXPECT_EQ(s.FlashSizeK, 64);
    EXPECT_EQ(s.EepDataSize, 1024);
    SelectPic18K40(s, "K", 3);
    EXPECT_EQ(s.FlashSizeK, 64);
    SelectPic18K83(s, "PIC18F25K83", 0);
    EXPECT_EQ(s.FlashSizeK, 16);
    SelectPic16F153(s, "PIC16", 0);
    EXPECT_EQ(s.FlashSizeK, 16);
    SelectPic16F152(s, "PIC", 255);
    EXPECT_EQ(s.FlashSizeK, 16);
    EXPECT_EQ(s.ChipType, 127);  // variant + 128, modulo 256
    SelectPic16F188(s, "", 0);
    EXPECT_EQ(s.FlashSizeK, 32);
    SelectPic16F180(s, "PIC16F1801", 0);
    EXPECT_EQ(s.FlashSizeK, 32);
    EXPECT_EQ(s.ChipOptions, 0x19);
    SelectPic24FJGx6(s, 8);  // the separator
    EXPECT_EQ(s.ChipName, "");
    EXPECT_EQ(s.FlashSizeK, 11);
}

TEST(CatalogSelect, PicThirtyTwoEntryClearsTheChipId) {
    State s;
    Choose(s, "PIC16F1933");
    ASSERT_NE(s.ChipID, 0);
    Choose(s, "PIC32MZ2064DAH176");
    EXPECT_EQ(s.ChipID, 0);
    EXPECT_EQ(s.ChipFamily, 0xF4);
    EXPECT_EQ(s.RowWords, 512);
    Choose(s, "PIC32MX340F512H");
    EXPECT_EQ(s.RowWords, 128);
    EXPECT_EQ(s.ChipOptions3 & chipopt3::Mx, chipopt3::Mx);
}

TEST(CatalogSelect, CancelledVisitPutsTheDescriptorBack) {
    State s;
    Choose(s, "PIC12F629");
    s.ChipOptions = 0x4D;
    s.ChipOptions3 = 0x12;
    s.FamilyClass = 0x20;
    s.UidMode = 1;
    const ChipDescriptor before = SaveChipDescriptor(s);

    // The caller's preparation, the dialog's clearing and a submenu opening; then a cancel.
    s.ChipOptions &= chipopt::OperatorBits;
    s.UidMode = 0;
    ClearForCatalog(s);
    EXPECT_EQ(s.CalWordMode, 0);
    EXPECT_EQ(s.ChipOptions3, 0);
    EXPECT_EQ(s.FamilyClass, 0);
    PIC18F8xJxx1Click(s);
    RestoreChipDescriptor(s, before);

    EXPECT_EQ(s.ChipName, "PIC12F629");
    EXPECT_EQ(s.CalWordMode, 1);
    EXPECT_EQ(s.ChipOptions, 0x4D);
    EXPECT_EQ(s.ChipOptions3, 0x12);
    EXPECT_EQ(s.FamilyClass, 0x20);
    EXPECT_EQ(s.UidMode, 1);
    EXPECT_EQ(s.JPartFlags, before.JPartFlags);
}

}  // namespace
}  // namespace kalmen
