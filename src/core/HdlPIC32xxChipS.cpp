// PIC32 part selection by name, family defaults and parameter packing.
#include "core/HdlPIC32xxChipS.h"

#include "core/ChipFamilies.h"

namespace kalmen {

namespace {

// Names can come from project files: a position past the end reads as no character.
char At(const std::string& name, size_t i) {
    return i < name.size() ? name[i] : '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal value of the digits at name[from, from + count); stops at the first non-digit.
uint16_t DigitsAt(const std::string& name, size_t from, size_t count) {
    uint32_t v = 0;
    for (size_t i = from; i < from + count && IsDigit(At(name, i)); ++i)
        v = v * 10 + static_cast<uint32_t>(At(name, i) - '0');
    return static_cast<uint16_t>(v);
}

// The PIC32MX parts with the small boot flash and 32/256-word rows and pages.
bool SmallMxPart(const std::string& name) {
    const char d1 = At(name, 7);
    return (d1 < '3' || d1 > '4') && At(name, 9) == '0';
}

void ClearBootRegions(State& s) {
    s.Pic32BootLen.fill(0);
    s.Pic32BootBase.fill(0);
}

void Common(State& s, const std::string& name, uint8_t family, uint16_t row, uint16_t page) {
    s.ChipType = 0;
    s.RowWords = row;
    s.PageWords = page;
    s.ChipFamily = family;
    s.ChipName = name;
}

}  // namespace

void SelectPic32MX(State& s, const std::string& name) {
    const bool small = SmallMxPart(name);
    Common(s, name, 0xF2, small ? 32 : 128, small ? 256 : 1024);
    s.ChipOptions3 |= chipopt3::Mx;
    const size_t f = name.find('F');
    s.FlashSizeK = f == std::string::npos ? 0 : DigitsAt(name, f + 1, name.size());
    s.EepDataSize = 0;
}

void SelectPic32MM(State& s, const std::string& name) {
    Common(s, name, 0xF1, 64, 512);
    s.ChipOptions3 = static_cast<uint8_t>((s.ChipOptions3 & ~chipopt3::Mx) | chipopt3::Part6);
    s.FlashSizeK = DigitsAt(name, 7, 4);
    s.EepDataSize = 0;
}

void SelectPic32MK(State& s, const std::string& name) {
    Common(s, name, 0xF0, 128, 1024);
    const char c = At(name, 13);
    constexpr uint8_t kPart01 = chipopt3::Part0 | chipopt3::Part1;
    const uint8_t bits = (c == 'D' || c == 'E' || c == 'F') ? kPart01 : kPart01 | chipopt3::Part6;
    s.ChipOptions3 = static_cast<uint8_t>((s.ChipOptions3 & ~chipopt3::Mx) | bits);
    s.FlashSizeK = DigitsAt(name, 7, 4);
    s.EepDataSize = 4096;
}

void SelectPic32MZ(State& s, const std::string& name) {
    Common(s, name, 0xF4, 512, 4096);
    s.ChipOptions3 = static_cast<uint8_t>((s.ChipOptions3 & ~chipopt3::Mx) | chipopt3::Part0 |
                                          chipopt3::Part1 | chipopt3::Part6);
    s.FlashSizeK = DigitsAt(name, 7, 4);
    s.EepDataSize = 0;
}

// Entry 0 of the configuration addresses and the parameter bytes travel to the unit with every
// operation; the families that have no value of their own for them set the reset values, so
// the bytes sent never depend on the part chosen before.

void SetPic32MXDefaultCfg(State& s) {
    s.CfgWordCount = 4;
    s.Pic32BootRegions = 1;
    const bool small = SmallMxPart(s.ChipName);
    s.CfgBaseAddr = small ? 0x1FC00BF0 : 0x1FC02FF0;
    s.Pic32CfgAddrs[0] = 0;
    s.Pic32CfgAddrs[1] = s.CfgBaseAddr;
    for (int i = 2; i < 6; ++i)
        s.Pic32CfgAddrs[i] = 0;
    s.Pic32BootLen[0] = small ? 0xBF0 : 0x2FF0;
    s.Pic32ParamB = 2;
    s.Pic32ParamA = 0;
    s.Pic32BootBase[0] = 0x1FC00000;
    for (int i = 1; i < 4; ++i) {
        s.Pic32BootLen[i] = 0;
        s.Pic32BootBase[i] = 0;
    }
}

void SetPic32MKDefaultCfg(State& s) {
    const char c = At(s.ChipName, 13);
    if (c == 'D' || c == 'E' || c == 'F') {
        s.CfgWordCount = 4;
        s.CfgBaseAddr = 0x1FC43FC0;
        s.Pic32CfgAddrs = {0, 0x1FC43FC0, 0x1FC43FF0, 0x1FC43FD0, 0x1FC43FF0, 0x1FC43FD0};
        s.Pic32ParamB = 0;
        s.Pic32ParamA = 3;
    } else {
        s.CfgWordCount = 5;
        s.CfgBaseAddr = 0x1FC43FBC;
        s.Pic32CfgAddrs = {0x1FC43FBC, 0x1FC43F3C, 0x1FC43FF0, 0x1FC43FD0, 0x1FC43F70, 0x1FC43F50};
        s.Pic32ParamB = 0x32;
        s.Pic32ParamA = 0x77;
    }
    // Two boot flash panels of 20 KB; compilers place start-up code and configuration at their
    // lower alias from 0x1FC00000, the reader takes both addresses to the same place.
    ClearBootRegions(s);
    s.Pic32BootRegions = 2;
    s.Pic32BootBase[0] = 0x1FC40000;
    s.Pic32BootBase[1] = 0x1FC60000;
    s.Pic32BootLen[0] = 0x5000;
    s.Pic32BootLen[1] = 0x5000;
}

void SetPic32MMDefaultCfg(State& s) {
    s.CfgWordCount = 10;
    s.CfgBaseAddr = 0x1FC017C0;
    s.Pic32CfgAddrs[0] = 0;
    s.Pic32CfgAddrs[1] = 0x1FC01740;
    for (int i = 2; i < 6; ++i)
        s.Pic32CfgAddrs[i] = 0x1FC0FFF0;
    s.Pic32ParamA = 0;
    s.Pic32ParamB = 0;
    s.Pic32BootRegions = 0;
    ClearBootRegions(s);
}

void SetPic32MZDefaultCfg(State& s) {
    ClearBootRegions(s);
    const bool da = At(s.ChipName, 11) == 'D' && At(s.ChipName, 12) == 'A';
    if (da) {
        s.CfgWordCount = 5;
        s.CfgBaseAddr = 0x1FC0FFBC;
        s.Pic32CfgAddrs[1] = 0x1FC6FF3C;
        s.Pic32BootRegions = 0;
        s.Pic32BootLen[0] = 0;
        s.Pic32BootLen[1] = 0;
    } else {
        s.CfgWordCount = 8;
        s.CfgBaseAddr = 0x1FC0FFC0;
        s.Pic32CfgAddrs[1] = 0x1FC4FF40;
        s.Pic32BootRegions = 2;
        s.Pic32BootLen[0] = 0x14000;
        s.Pic32BootLen[1] = 0x14000;
    }
    s.Pic32CfgAddrs[0] = 0;
    s.Pic32CfgAddrs[2] = 0x1FC0FFF0;
    s.Pic32CfgAddrs[3] = 0x1FC0FFDC;
    s.Pic32CfgAddrs[4] = 0x1FC4FFF0;
    s.Pic32CfgAddrs[5] = 0x1FC4FFDC;
    s.Pic32BootBase[0] = 0x1FC40000;
    s.Pic32BootBase[1] = 0x1FC60000;
    s.Pic32ParamB = 0x32;
    s.Pic32ParamA = 0x77;
}

void InitCfgAreaPic32MX(State& s) {
    s.CfgArea.fill(0xFF);
    s.CfgArea[((s.CfgBaseAddr & 0xFF) + 4u * s.CfgWordCount - 1) & 0xFF] = 0x7F;
}

void ClearCfgArea(State& s) {
    s.CfgArea.fill(0xFF);
}

void Pic32CfgToWords(State& s) {
    auto lo16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
    auto hi16 = [](uint32_t v) { return static_cast<uint16_t>(v >> 16); };
    auto byte = [](uint32_t v, int n) { return static_cast<uint8_t>(v >> (8 * n)); };

    s.UserId[0] = 0x80;
    s.UserIdHi[0] = 0;
    s.ChipOptions4 = byte(s.BootFlashSize, 0);
    s.UserId[1] = byte(s.BootFlashSize, 1);
    s.UserIdHi[1] = byte(s.BootFlashSize, 2);
    s.UserId[2] = byte(s.Pic32BootBase[0], 0);
    s.UserIdHi[2] = byte(s.Pic32BootBase[0], 1);
    s.UserId[3] = byte(s.Pic32BootBase[0], 2);
    s.UserIdHi[3] = byte(s.Pic32BootBase[0], 3);
    s.Pic32ParamB =
        static_cast<uint8_t>(s.BootPresent ? (s.Pic32ParamB | 0x02) : (s.Pic32ParamB & ~0x02));
    const uint32_t addrs[4] = {s.CfgBaseAddr, s.Pic32CfgAddrs[2], s.Pic32CfgAddrs[3],
                               s.Pic32CfgAddrs[0]};
    for (int i = 0; i < 4; ++i) {
        s.CfgWords[2 * i] = lo16(addrs[i]);
        s.CfgWords[2 * i + 1] = hi16(addrs[i]);
    }
    s.ChipParamB = s.Pic32ParamB;
    s.ChipParamA = s.Pic32ParamA;
    for (int i = 0; i < 4; ++i) {
        s.CfgWords2[2 * i] = lo16(s.Pic32BootLen[i]);
        s.CfgWords2[2 * i + 1] = hi16(s.Pic32BootLen[i]);
    }
    for (int i = 0; i < 8; ++i)
        s.CfgMask[i] = (i % 2 == 0) ? lo16(s.Pic32BootBase[0]) : hi16(s.Pic32BootBase[0]);
}

}  // namespace kalmen
