// The simulated unit's table of chip families.
#include "unitsim/FamilyLayout.h"

#include <array>

namespace kalmen::unitsim {

namespace {

// Configuration-read replies.
constexpr CfgReply k8Bit{
    .idsAt = 8, .idCount = 8, .deviceIdAt = 20, .wordsAt = 22, .headWords = 8, .wordCount = 8};
// PIC18 with the extended map: 16 ID bytes, the words two bytes further on.
constexpr CfgReply kPic18Ext{
    .idsAt = 8, .idCount = 16, .wordsAt = 24, .headWords = 8, .wordCount = 8};
// PIC18 Q series: 32 ID bytes, then the first 11 bytes of the configuration area.
constexpr CfgReply kPic18Area{.idsAt = 8, .idCount = 32, .areaAt = 40, .areaCount = 11};
constexpr CfgReply k16Bit{.deviceIdAt = 8, .wordsAt = 12, .headWords = 8, .wordCount = 8};
constexpr CfgReply kA4{.wordsAt = 12, .headWords = 4, .wordCount = 4};
constexpr CfgReply kA8{
    .deviceIdAt = 8, .wordsAt = 12, .headWords = 1, .restAt = 16, .restStride = 2, .wordCount = 8};
constexpr CfgReply kB0{
    .deviceIdAt = 8, .wordsAt = 12, .headWords = 7, .restAt = 28, .restStride = 2, .wordCount = 8};
// Words in a flash page, with the boot-segment register at the end.
constexpr CfgReply kPaged{
    .wordsAt = 12, .headWords = 1, .restAt = 28, .restStride = 4, .wordCount = 14, .fbootAt = 264};
constexpr CfgReply kE1{
    .wordsAt = 8, .headWords = 1, .restAt = 40, .restStride = 8, .wordCount = 16};
constexpr CfgReply kE4{.wordsAt = 12, .headWords = 12, .wordCount = 12};
constexpr CfgReply kPic32{.deviceIdAt = 8, .zeroAt = 10, .areaAt = 16, .areaCount = 256};

constexpr CfgInFlash Tail(uint8_t back, uint8_t step, uint8_t count) {
    return {.place = CfgFlashPlace::Tail, .back = back, .step = step, .count = count};
}
constexpr CfgInFlash TailPairs(uint8_t back, uint8_t step, uint8_t count) {
    return {.place = CfgFlashPlace::TailPairs, .back = back, .step = step, .count = count};
}
constexpr CfgInFlash LastRowPage(uint8_t count) {
    return {.place = CfgFlashPlace::LastRowPage, .count = count};
}
constexpr CfgInFlash LastPage(uint8_t count) {
    return {.place = CfgFlashPlace::LastPage, .count = count};
}

using enum ProgramWord;
using enum BlankReply;
using enum SerialEep;
using enum SerialFlash;

// clang-format off
constexpr std::array kRows = {
    // PIC10/12/16 and MCP.
    FamilyLayout{.first = 0x00, .last = 0x7F, .word = MidRange, .calibration = true,
                 .reply = k8Bit, .blank = Detailed,
                 .serialEep = Always, .serialFlash = WordLowBytes},
    // EEP data comes back one byte in every reply word.
    FamilyLayout{.first = 0x16, .last = 0x16, .word = MidRange, .calibration = true,
                 .reply = k8Bit, .blank = Detailed, .eepReadStride = 2,
                 .serialEep = Always, .serialFlash = WordLowBytes},
    // Baseline words whatever the calibration mode.
    FamilyLayout{.first = 0x38, .last = 0x38, .word = Baseline, .calibration = true,
                 .reply = k8Bit, .blank = Detailed,
                 .serialEep = Always, .serialFlash = WordLowBytes},

    // PIC18.
    FamilyLayout{.first = 0x80, .last = 0x8F, .store = CfgStore::WordsIds16,
                 .reply = k8Bit, .replyExtMap = kPic18Ext, .blank = Detailed,
                 .serialEep = Always, .serialFlash = WordLowBytes},
    FamilyLayout{.first = 0x87, .last = 0x87, .store = CfgStore::WordsIds16,
                 .cfgFlash = Tail(8, 2, 4),
                 .reply = k8Bit, .replyExtMap = kPic18Ext, .blank = Detailed,
                 .serialEep = Always, .serialFlash = WordLowBytes},
    FamilyLayout{.first = 0x8A, .last = 0x8A, .store = CfgStore::WordsIds16,
                 .cfgFlash = Tail(8, 2, 4),
                 .reply = k8Bit, .replyExtMap = kPic18Ext, .blank = Detailed,
                 .serialEep = Always, .serialFlash = WordLowBytes},
    // PIC18 Q series.
    FamilyLayout{.first = 0x90, .last = 0x9F, .store = CfgStore::IdsAndArea,
                 .reply = kPic18Area, .blank = Detailed,
                 .serialEep = Always, .serialFlash = WordLowBytes},

    // PIC24 and dsPIC.
    FamilyLayout{.first = 0xA0, .last = 0xDF,
                 .reply = k16Bit, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xA0, .last = 0xA0, .cfgFlash = Tail(8, 4, 2),
                 .reply = k16Bit, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    // CW1 in the last instruction word, CW2 in the one before.
    FamilyLayout{.first = 0xA1, .last = 0xA1, .cfgFlash = TailPairs(4, 4, 4),
                 .reply = k16Bit, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xA3, .last = 0xA3, .cfgFlash = Tail(12, 4, 3),
                 .reply = k16Bit, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xA4, .last = 0xA4, .cfgFlash = Tail(16, 4, 4),
                 .reply = kA4, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xA5, .last = 0xA5, .cfgFlash = Tail(16, 4, 4),
                 .reply = k16Bit, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xA6, .last = 0xA7, .cfgFlash = LastRowPage(9),
                 .reply = kPaged, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xA8, .last = 0xA8,
                 .reply = kA8, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xAC, .last = 0xAC, .cfgFlash = LastRowPage(14),
                 .reply = kPaged, .serialEep = WhenEep, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xB0, .last = 0xB0,
                 .reply = kB0, .serialEep = WhenEep, .serialFlash = SkipPhantom},

    // PIC24E, dsPIC33E and EV: an auxiliary flash, no EEP data.
    FamilyLayout{.first = 0xE0, .last = 0xEF, .aux = true,
                 .reply = k16Bit, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xE0, .last = 0xE0, .aux = true, .cfgFlash = Tail(32, 4, 8),
                 .reply = k16Bit, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xE1, .last = 0xE1, .aux = true, .cfgFlash = LastPage(16),
                 .reply = kE1, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xE2, .last = 0xE2, .aux = true, .cfgFlash = Tail(32, 4, 8),
                 .reply = k16Bit, .serialFlash = SkipPhantom},
    FamilyLayout{.first = 0xE4, .last = 0xE4, .aux = true, .store = CfgStore::WordsExt,
                 .reply = kE4, .serialFlash = SkipPhantom},

    // PIC32.
    FamilyLayout{.first = 0xF0, .last = 0xFF, .flash = FlashCount::Bytes,
                 .bytes89 = ParamBytes89::RowSize, .boot = true, .store = CfgStore::Area,
                 .reply = kPic32},
};
// clang-format on

}  // namespace

const FamilyLayout& FamilyLayoutOf(uint8_t family) {
    const FamilyLayout* best = nullptr;
    for (const FamilyLayout& row : kRows) {
        if (family < row.first || family > row.last) continue;
        if (!best || row.last - row.first < best->last - best->first) best = &row;
    }
    // The table covers every code (its self-check says so); the first row stands in regardless.
    return best ? *best : kRows.front();
}

std::span<const FamilyLayout> FamilyLayouts() {
    return kRows;
}

}  // namespace kalmen::unitsim
