// Per-family order of the PIC24/dsPIC configuration registers.
#include "core/P2xxIniCfgRegs.h"

#include <array>

namespace kalmen {

namespace {

constexpr CfgRegister W(std::string_view name, uint8_t i, CfgPart part = CfgPart::Whole) {
    return {name, CfgWord(i), part};
}
constexpr CfgRegister X(std::string_view name, uint8_t i) {
    return {name, CfgExt(i)};
}
constexpr CfgRegister X2(std::string_view name, uint8_t i) {
    return {name, CfgExt2(i)};
}

// PIC24FJ flash configuration words: the highest-numbered word comes first.
constexpr std::array kRegsA0{W("CW2", 0), W("CW1", 1)};
constexpr std::array kRegsA1{W("CW1", 0, CfgPart::Low16), W("CW1", 1, CfgPart::UpperByte),
                             W("CW2", 2, CfgPart::Low16), W("CW2", 3, CfgPart::UpperByte)};
constexpr std::array kRegsA3{W("CW3", 0), W("CW2", 1), W("CW1", 2)};
constexpr std::array kRegsA4A5{W("CW4", 0), W("CW3", 1), W("CW2", 2), W("CW1", 3)};
constexpr std::array kRegsA8{W("FBS", 0),  W("FGS", 1),  W("FOSCSEL", 2), W("FOSC", 3),
                             W("FWDT", 4), W("FPOR", 5), W("FICD", 6),    W("FDS", 7)};
constexpr std::array kRegsAC{
    W("FSEC", 0),     W("FBSLIM", 1),   W("FSIGN", 2), W("FOSCSEL", 3),   W("FOSC", 4),
    W("FWDT", 5),     W("FPOR", 6),     W("FICD", 7),  X("FDMTINTVL", 0), X("FDMTINTVH", 1),
    X("FDMTCNTL", 2), X("FDMTCNTH", 3), X2("FDMT", 0), X2("FDEVOPT1", 1)};
// dsPIC30F: entry 7 holds no register.
constexpr std::array kRegsB0{W("FOSC", 0), W("FWDT", 1), W("FBORPOR", 2), W("FBS", 3),
                             W("FSS", 4),  W("FGS", 5),  W("FICD", 6)};
// PIC24H and dsPIC33F: the registers at 0xF80000 to 0xF8000E.
constexpr std::array kRegsC0D0{W("FBS", 0),  W("FSS", 1),  W("FGS", 2),  W("FOSCSEL", 3),
                               W("FOSC", 4), W("FWDT", 5), W("FPOR", 6), W("FICD", 7)};
// PIC24EP and dsPIC33EP GP/MC/GM: entries 6 and 7 hold no register.
constexpr std::array kRegsE0E2{W("FICD", 0), W("FPOR", 1),    W("FWDT", 2),
                               W("FOSC", 3), W("FOSCSEL", 4), W("FGS", 5)};
constexpr std::array kRegsE8{
    W("FGS", 0),  W("FOSCSEL", 1),           W("FOSC", 2), W("FWDT", 3), W("FPOR", 4),
    W("FICD", 5), W("auxiliary segment", 6), W("FUID0", 7)};
constexpr std::array kRegsE4{W("FSEC", 0),    W("FBSLIM", 1),  W("FSIGN", 2),  W("FOSCSEL", 3),
                             W("FOSC", 4),    W("FWDT", 5),    W("FPOR", 6),   W("FICD", 7),
                             X("FDEVOPT", 0), X("FALTREG", 1), X("FBTSEQ", 2), X("FBOOT", 3)};
constexpr std::array kRegsE1{
    W("FSEC", 0),      W("FBSLIM", 1),    W("FSIGN", 2),    W("FOSCSEL", 3),
    W("FOSC", 4),      W("FWDT", 5),      W("FPOR", 6),     W("FICD", 7),
    X("FDMTINTVL", 0), X("FDMTINTVH", 1), X("FDMTCNTL", 2), X("FDMTCNTH", 3),
    X2("FDMT", 0),     X2("FDEVOPT", 1),  X2("FALTREG", 2), X2("spare", 3)};

struct FamilyRegs {
    uint8_t family;
    std::span<const CfgRegister> regs;
};

constexpr std::array kFamilies{
    FamilyRegs{0xA0, kRegsA0},   FamilyRegs{0xA1, kRegsA1},   FamilyRegs{0xA3, kRegsA3},
    FamilyRegs{0xA4, kRegsA4A5}, FamilyRegs{0xA5, kRegsA4A5}, FamilyRegs{0xA8, kRegsA8},
    FamilyRegs{0xAC, kRegsAC},   FamilyRegs{0xB0, kRegsB0},   FamilyRegs{0xC0, kRegsC0D0},
    FamilyRegs{0xD0, kRegsC0D0}, FamilyRegs{0xE0, kRegsE0E2}, FamilyRegs{0xE1, kRegsE1},
    FamilyRegs{0xE2, kRegsE0E2}, FamilyRegs{0xE4, kRegsE4},   FamilyRegs{0xE8, kRegsE8},
};

}  // namespace

std::span<const CfgRegister> CfgRegisterOrder(uint8_t family) {
    for (const FamilyRegs& f : kFamilies)
        if (f.family == family) return f.regs;
    return {};
}

}  // namespace kalmen
