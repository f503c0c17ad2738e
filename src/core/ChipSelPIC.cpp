// Selection of a catalogue part into the selected-chip descriptor.
#include "core/ChipSelPIC.h"

#include <algorithm>
#include <string_view>

#include "core/ChipCatalog.h"
#include "core/ChipFamilies.h"
#include "core/HdlPIC32xxChipS.h"

namespace kalmen {

using catalog::Extras;
using catalog::kKeep;
using catalog::Rule;

namespace {

// Character `pos` of the name, counted from 1; no character beyond the end.
char At1(const std::string& name, size_t pos) {
    return pos >= 1 && pos <= name.size() ? name[pos - 1] : '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The size digit of a K40 or K83 name: the character right before its "K".
char SizeDigitBeforeK(const std::string& name) {
    const size_t k = name.find('K');
    return k == std::string::npos || k == 0 ? '\0' : name[k - 1];
}

uint16_t K40FlashK(char digit) {
    switch (digit) {
        case '4':
            return 8;
        case '5':
            return 16;
        case '6':
            return 32;
        default:
            return 64;
    }
}

// The last digit of a newer PIC16 name gives its size; `other` for any other character.
uint16_t Pic16FlashK(char digit, uint16_t other) {
    switch (digit) {
        case '3':
            return 2;
        case '4':
            return 4;
        case '5':
            return 8;
        case '6':
            return 16;
        case '7':
            return 32;
        default:
            return other;
    }
}

// Caption of the item at `pos` of the series menu an index-taking routine serves; empty for a
// position outside the menu or on a separator.
std::string CaptionAt(Rule rule, size_t pos) {
    const auto items = catalog::SeriesOfRule(rule).items;
    return pos < items.size() && items[pos].name ? items[pos].name : std::string();
}

void ExtendedMap(State& s, uint32_t eepBase) {
    s.UidMode = 1;
    s.CfgBaseAddr = 0x300000;
    s.EepBaseAddr = eepBase;
}

void SelectPic16Newer(State& s, const std::string& name, uint8_t variant, uint16_t flashK,
                      uint16_t chipId, uint16_t eep, uint32_t eepBase, uint8_t family) {
    s.ChipOptions = chipopt::ExtCfgMap | chipopt::Family4;
    s.EepDataSize = eep;
    s.UidMode = 1;
    s.FlashSizeK = flashK;
    s.ChipID = chipId;
    s.CfgBaseAddr = 0x8000;
    s.EepBaseAddr = eepBase;
    s.ChipType = variant;
    s.ChipFamily = family;
    s.ChipName = name;
}

void SelectPic18J(State& s, Rule rule, uint8_t index, uint16_t flashK) {
    s.EepDataSize = 0;
    s.FlashSizeK = flashK;
    s.ChipID = 0;
    s.ChipType = index;
    s.ChipFamily = 0x8A;
    s.ChipName = CaptionAt(rule, index);
}

// The entry's own value, else its series' value, else kKeep.
int32_t Pick(const catalog::EntryRef& ref, int32_t Extras::*field) {
    const int32_t own = ref.entry->x.*field;
    return own != kKeep ? own : ref.series->common.*field;
}

void ApplyExtras(State& s, const catalog::EntryRef& ref) {
    const auto setByte = [&](int32_t Extras::*field, uint8_t& target) {
        const int32_t v = Pick(ref, field);
        if (v != kKeep) target = static_cast<uint8_t>(v);
    };
    setByte(&Extras::flash256, s.FlashSize256);
    setByte(&Extras::latch, s.LatchSize);
    setByte(&Extras::calWord, s.CalWordMode);
    setByte(&Extras::fam80, s.Fam80Variant);
    setByte(&Extras::fam81, s.Fam81Variant);
    setByte(&Extras::cfg30, s.Cfg30Features);
    setByte(&Extras::jPartFlags, s.JPartFlags);
    setByte(&Extras::optSet, s.ChipOptions);
    setByte(&Extras::uidMode, s.UidMode);
    if (const int32_t v = Pick(ref, &Extras::optOr); v != kKeep)
        s.ChipOptions = static_cast<uint8_t>(s.ChipOptions | v);
    if (const int32_t v = Pick(ref, &Extras::cfg33F); v != kKeep) {
        s.Cfg33FFeatures[0] = v & 1;
        s.Cfg33FFeatures[2] = (v >> 2) & 1;
        s.Cfg33FFeatures[3] = (v >> 3) & 1;
    }
    if (const int32_t v = Pick(ref, &Extras::cfgBase); v != kKeep)
        s.CfgBaseAddr = static_cast<uint32_t>(v);
    if (const int32_t v = Pick(ref, &Extras::eepBase); v != kKeep)
        s.EepBaseAddr = static_cast<uint32_t>(v);
}

void SelectPlain(State& s, const catalog::EntryRef& ref) {
    const catalog::Entry& e = *ref.entry;
    s.EepDataSize = e.eep;
    s.FlashSizeK = e.flashK;
    s.ChipID = e.chipId;
    ApplyExtras(s, ref);
    s.ChipType = e.tag;
    const int32_t family = Pick(ref, &Extras::family);
    s.ChipFamily = static_cast<uint8_t>(family != kKeep ? family : ref.series->tag);
    s.ChipName = e.name;
}

}  // namespace

uint16_t Pic18FlashFromName(const std::string& name) {
    const char c = At1(name, 8);
    const char d = At1(name, 10);
    switch (c) {
        case '2':
            return 2;
        case '3':
            return 4;
        case '4':
            return d == '0' || d == '3' ? 8 : 16;
        case '5':
            return d == '0' || d == '3' ? 16 : 24;
        case '6':
            return d == '0' ? 32 : d == '2' ? 40 : 48;
        default:
            return 48;
    }
}

uint16_t Pic18EepFromName(const std::string& name) {
    static constexpr std::string_view kNoEep[] = {
        "PIC18F2410", "PIC18F4410", "PIC18F2450", "PIC18F4450", "PIC18F2510",
        "PIC18F4510", "PIC18F2515", "PIC18F4515", "PIC18F2610", "PIC18F4610",
    };
    return std::find(std::begin(kNoEep), std::end(kNoEep), name) != std::end(kNoEep) ? 0 : 256;
}

uint16_t Pic24FlashFromName(const std::string& name) {
    uint32_t figure = 0;
    // Digits from the 8th character on, never the last character of the name.
    for (size_t pos = 8; pos < name.size() && IsDigit(At1(name, pos)); ++pos) {
        figure = figure * 10 + static_cast<uint32_t>(At1(name, pos) - '0');
        if (figure > 100000) break;  // no size that long; any other number gives the default
    }
    switch (figure) {
        case 32:
            return 22;
        case 64:
            return 44;
        case 128:
            return 88;
        case 256:
            return 172;
        case 512:
            return 344;
        case 1024:
            return 688;
        default:
            return 11;
    }
}

void SelectPic18Fxxxx(State& s, const std::string& name) {
    s.FlashSizeK = Pic18FlashFromName(name);
    s.EepDataSize = Pic18EepFromName(name);
    s.ChipID = 0x2100;
    s.ChipType = 0;
    s.ChipFamily = 0x86;
    s.ChipName = name;
}

void SelectPic18K40(State& s, const std::string& name, uint8_t variant) {
    const char digit = SizeDigitBeforeK(name);
    s.ChipOptions = chipopt::ExtCfgMap | chipopt::Family4;
    s.FlashSizeK = K40FlashK(digit);
    s.EepDataSize = digit == '4' || digit == '5' ? 256 : 1024;
    s.ChipID = 0x9600;
    ExtendedMap(s, 0x310000);
    s.ChipType = variant;
    s.ChipFamily = 0x8B;
    s.ChipName = name;
}

void SelectPic18K83(State& s, const std::string& name, uint8_t variant) {
    s.ChipOptions = chipopt::ExtCfgMap | chipopt::Family4;
    s.ChipID = 0x6E00;
    s.EepDataSize = 1024;
    ExtendedMap(s, 0x310000);
    s.FlashSizeK = K40FlashK(SizeDigitBeforeK(name));
    s.ChipType = variant;
    s.ChipFamily = 0x8C;
    s.ChipName = name;
}

void SelectPic18K42(State& s, uint8_t index, uint16_t flashK) {
    s.ChipOptions = chipopt::ExtCfgMap | chipopt::Family4;
    s.ChipID = index < 16 ? static_cast<uint16_t>(0x6C60 - 32 * index)
                          : static_cast<uint16_t>(0x6DA0 - 32 * (index - 16));
    ExtendedMap(s, 0x310000);
    s.EepDataSize = flashK < 32 ? 256 : 1024;
    s.FlashSizeK = flashK;
    s.ChipType = index;
    s.ChipFamily = 0x8D;
    // The LF parts stand after the ten F parts and a separator.
    s.ChipName = CaptionAt(Rule::Pic18K42, index < 16 ? index : index - 5);
}

void SelectPic16F153(State& s, const std::string& name, uint8_t variant) {
    SelectPic16Newer(s, name, variant, Pic16FlashK(At1(name, 14), 16), 0x3000, 0, 0, 0x1C);
}

void SelectPic16F152(State& s, const std::string& name, uint8_t variant) {
    SelectPic16Newer(s, name, static_cast<uint8_t>(variant + 128), Pic16FlashK(At1(name, 11), 16),
                     0x30E3, 0, 0, 0x1C);
}

void SelectPic16F188(State& s, const std::string& name, uint8_t variant) {
    SelectPic16Newer(s, name, variant, Pic16FlashK(At1(name, 14), 32), 0x3060, 256, 0xF000, 0x34);
}

void SelectPic16F184(State& s, const std::string& name, uint8_t variant) {
    SelectPic16Newer(s, name, variant, Pic16FlashK(At1(name, 14), 32), 0x30C0, 256, 0xF000, 0x34);
}

void SelectPic16F180(State& s, const std::string& name, uint8_t variant) {
    SelectPic16Newer(s, name, variant, Pic16FlashK(At1(name, 11), 32), 0x30F1, 256, 0xF000, 0x1D);
    s.ChipOptions = chipopt::Volt5 | chipopt::ExtCfgMap | chipopt::Family4;
}

void SelectPic18F6xJ(State& s, uint8_t index, uint16_t flashK) {
    SelectPic18J(s, Rule::Pic18F6xJ, index, flashK);
}

void SelectPic18F8xJ(State& s, uint8_t index, uint16_t flashK) {
    s.JPartFlags |= 8;
    SelectPic18J(s, Rule::Pic18F8xJ, index, flashK);
}

void SelectPic18F2xJ(State& s, uint8_t index, uint16_t flashK) {
    s.JSeries = 3;
    SelectPic18J(s, Rule::Pic18F2xJ, index, flashK);
}

void SelectPic18F4xJ(State& s, uint8_t index, uint16_t flashK) {
    s.JSeries = 5;
    SelectPic18J(s, Rule::Pic18F4xJ, index, flashK);
}

void SelectPic24FJGx6(State& s, uint8_t index) {
    const std::string caption = CaptionAt(Rule::Pic24FJGx6, index);
    s.EepDataSize = 0;
    s.FlashSizeK = Pic24FlashFromName(caption);
    s.ChipID = static_cast<uint16_t>(0x6000 + index);
    s.ChipFamily = 0xA6;
    s.ChipType = index;
    s.ChipName = caption;
}

void PIC18F6xJxx1Click(State& s) {
    s.JSeries = 0;
    s.JPartFlags = 0;
}

void PIC18F8xJxx1Click(State& s) {
    s.JSeries = 0;
    s.JPartFlags = 8;
}

void ClearForCatalog(State& s) {
    s.CalWordMode = 0;
    s.FlashSize256 = 0;
    s.ChipOptions3 = 0;
    s.FamilyClass = 0;
}

void SelectCatalogEntry(State& s, size_t index) {
    if (index >= catalog::EntryCount()) return;
    const catalog::EntryRef& ref = catalog::EntryAt(index);
    const catalog::Entry& e = *ref.entry;
    const std::string name = e.name;
    const Rule rule = catalog::RuleOf(ref);
    if (rule == Rule::Pic18F6xJ) PIC18F6xJxx1Click(s);
    if (rule == Rule::Pic18F8xJ) PIC18F8xJxx1Click(s);
    switch (rule) {
        case Rule::Series:
        case Rule::Plain:
            SelectPlain(s, ref);
            return;
        case Rule::Pic18Fxxxx:
            SelectPic18Fxxxx(s, name);
            return;
        case Rule::Pic18K40:
            SelectPic18K40(s, name, e.tag);
            return;
        case Rule::Pic18K83:
            SelectPic18K83(s, name, e.tag);
            return;
        case Rule::Pic18K42:
            SelectPic18K42(s, e.tag, e.flashK);
            return;
        case Rule::Pic16F153:
            SelectPic16F153(s, name, e.tag);
            return;
        case Rule::Pic16F152:
            SelectPic16F152(s, name, e.tag);
            return;
        case Rule::Pic16F188:
            SelectPic16F188(s, name, e.tag);
            return;
        case Rule::Pic16F184:
            SelectPic16F184(s, name, e.tag);
            return;
        case Rule::Pic16F180:
            SelectPic16F180(s, name, e.tag);
            return;
        case Rule::Pic18F6xJ:
            ApplyExtras(s, ref);
            SelectPic18F6xJ(s, e.tag, e.flashK);
            return;
        case Rule::Pic18F8xJ:
            ApplyExtras(s, ref);
            SelectPic18F8xJ(s, e.tag, e.flashK);
            return;
        case Rule::Pic18F2xJ:
            ApplyExtras(s, ref);
            SelectPic18F2xJ(s, e.tag, e.flashK);
            return;
        case Rule::Pic18F4xJ:
            ApplyExtras(s, ref);
            SelectPic18F4xJ(s, e.tag, e.flashK);
            return;
        case Rule::Pic24FJGx6:
            SelectPic24FJGx6(s, e.tag);
            return;
        case Rule::Pic32MK:
            s.ChipID = 0;
            SelectPic32MK(s, name);
            return;
        case Rule::Pic32MM:
            s.ChipID = 0;
            SelectPic32MM(s, name);
            return;
        case Rule::Pic32MX:
            s.ChipID = 0;
            SelectPic32MX(s, name);
            return;
        case Rule::Pic32MZ:
            s.ChipID = 0;
            SelectPic32MZ(s, name);
            return;
    }
}

ChipDescriptor SaveChipDescriptor(const State& s) {
    return {s.ChipName,     s.ChipFamily,  s.ChipType,      s.FamilyClass,    s.FlashSize256,
            s.LatchSize,    s.CalWordMode, s.FlashSizeK,    s.EepDataSize,    s.ChipID,
            s.RowWords,     s.PageWords,   s.Cfg30Features, s.Cfg33FFeatures, s.Fam80Variant,
            s.Fam81Variant, s.JPartFlags,  s.JSeries,       s.UidMode,        s.CfgBaseAddr,
            s.EepBaseAddr,  s.ChipOptions, s.ChipOptions3};
}

void RestoreChipDescriptor(State& s, const ChipDescriptor& d) {
    s.ChipName = d.ChipName;
    s.ChipFamily = d.ChipFamily;
    s.ChipType = d.ChipType;
    s.FamilyClass = d.FamilyClass;
    s.FlashSize256 = d.FlashSize256;
    s.LatchSize = d.LatchSize;
    s.CalWordMode = d.CalWordMode;
    s.FlashSizeK = d.FlashSizeK;
    s.EepDataSize = d.EepDataSize;
    s.ChipID = d.ChipID;
    s.RowWords = d.RowWords;
    s.PageWords = d.PageWords;
    s.Cfg30Features = d.Cfg30Features;
    s.Cfg33FFeatures = d.Cfg33FFeatures;
    s.Fam80Variant = d.Fam80Variant;
    s.Fam81Variant = d.Fam81Variant;
    s.JPartFlags = d.JPartFlags;
    s.JSeries = d.JSeries;
    s.UidMode = d.UidMode;
    s.CfgBaseAddr = d.CfgBaseAddr;
    s.EepBaseAddr = d.EepBaseAddr;
    s.ChipOptions = d.ChipOptions;
    s.ChipOptions3 = d.ChipOptions3;
}

}  // namespace kalmen
