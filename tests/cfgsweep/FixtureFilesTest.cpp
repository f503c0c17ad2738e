// Compiler output for the parts whose configuration the product used to change: each file is
// auto-programmed into a simulated unit through the chip choice and the object-file reader, and
// the configuration the unit's chip holds must be the file's, byte for byte.
#include <gtest/gtest.h>

#include "Gputils.h"
#include "SweepRig.h"
#include "platform/Format.h"

namespace kalmen::sweep {
namespace {

using chantest::SimRig;

// Where the unit's chip keeps a configuration byte.
enum class At {
    Register,  // configuration register n: byte n of the words (two bytes a word)
    Main,      // program flash, at this index
    FromEnd,   // program flash, this many bytes before the chip's end of flash
    Pic32Cfg,  // the configuration area, by the low byte of the address
    Pic32Boot  // boot flash, at this offset
};

struct Check {
    uint32_t fileAddr;  // byte address in the HEX file
    At at;
    uint32_t unit;  // register byte, index or distance, by `at`
    uint8_t bits;   // the bits the part implements
};

struct FixtureCase {
    const char* file;
    const char* chip;
    WriteBy by;
    std::vector<Check> checks;  // one per configuration byte
    bool edited = false;        // the words go back into the image as the dialog's OK has them
};

// Consecutive file bytes from `file` that the unit keeps at consecutive places from `unit`
// (backwards for At::FromEnd), with the bits the part implements in each; a byte with none is
// not looked at.
std::vector<Check> Bytes(uint32_t file, At at, uint32_t unit, std::vector<uint8_t> bits) {
    std::vector<Check> out;
    for (uint32_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            out.push_back({file + i, at, at == At::FromEnd ? unit - i : unit + i, bits[i]});
    return out;
}

// The low `bytes` bytes of configuration words held one per PIC24 instruction word (4 file
// bytes each).
std::vector<Check> Pic24Words(uint32_t file, At at, uint32_t unit, std::vector<uint8_t> bits,
                              int bytes) {
    std::vector<Check> out;
    for (uint32_t k = 0; k < bits.size() / bytes; ++k) {
        for (int b = 0; b < bytes; ++b) {
            const uint32_t u = at == At::Register  ? 2 * (unit + k) + b
                               : at == At::FromEnd ? unit - 4 * k - b
                                                   : unit + 4 * k + b;
            out.push_back({file + 4 * k + b, at, u, bits[k * bytes + b]});
        }
    }
    return out;
}

std::vector<Check> Join(std::vector<Check> a, const std::vector<Check>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr WriteBy kWrite = WriteBy::ConfigOrProgram;

// The implemented bits are the gputils settings' bits for the 8-bit parts, the registers' for
// the others.
const FixtureCase kCases[] = {
    // gpasm output of the sources beside the files.
    {"pic16f526.hex", "PIC16F526", kWrite, Bytes(0x1FFE, At::Register, 0, {0xFF, 0x00})},
    {"pic16f506.hex", "PIC16F506", kWrite, Bytes(0x1FFE, At::Register, 0, {0x7F, 0x00})},
    {"pic16f1459.hex", "PIC16F1459", kWrite,
     Bytes(0x1000E, At::Register, 0, {0xFF, 0x3E, 0xF3, 0x2F})},
    {"pic16lf1904.hex", "PIC16LF1904", kWrite,
     Bytes(0x1000E, At::Register, 0, {0xFB, 0x0E, 0x03, 0x3E})},
    {"pic16f18076.hex", "PIC16F18076", kWrite,
     Bytes(0x1000E, At::Register, 0, {0x73, 0x11, 0xDF, 0x3F, 0x00, 0x00, 0x9F, 0x2F, 0x03, 0x00})},
    {"pic16f88.hex", "PIC16F88", kWrite, Bytes(0x400E, At::Register, 0, {0xFF, 0x3F, 0x03, 0x00})},
    {"pic12f635.hex", "PIC12F635", kWrite, Bytes(0x400E, At::Register, 0, {0xFF, 0x1F})},
    {"pic18f66k80.hex", "PIC18F66K80", kWrite,
     Bytes(0x300000, At::Register, 0,
           {0x5D, 0xDF, 0x7F, 0x7F, 0x00, 0x8F, 0x11, 0x00, 0x0F, 0xC0, 0x0F, 0xE0, 0x0F, 0x40})},
    {"pic18f8621.hex", "PIC18F8621", kWrite,
     Bytes(0x300000, At::Register, 0,
           {0x00, 0x2F, 0x0F, 0x1F, 0x83, 0x83, 0x85, 0x00, 0x0F, 0xC0, 0x0F, 0xE0, 0x0F, 0x40})},
    {"pic18f87k90.hex", "PIC18F87K90", kWrite,
     Bytes(0x300000, At::Register, 0,
           {0x5D, 0xDF, 0x7F, 0x7F, 0x01, 0x8B, 0x91, 0x00, 0xFF, 0xC0, 0xFF, 0xE0, 0xFF, 0x40})},
    {"pic18f4685.hex", "PIC18F4685", kWrite,
     Bytes(0x300000, At::Register, 0,
           {0x00, 0xCF, 0x1F, 0x1F, 0x00, 0x86, 0xF5, 0x00, 0x3F, 0xC0, 0x3F, 0xE0, 0x3F, 0x40})},
    {"pic18f14k50.hex", "PIC18F14K50", kWrite,
     Bytes(0x300000, At::Register, 0,
           {0x38, 0xFF, 0x1F, 0x1F, 0x00, 0x88, 0xCD, 0x00, 0x03, 0xC0, 0x03, 0xE0, 0x03, 0x40})},
    {"pic18f65j10.hex", "PIC18F65J10", kWrite,
     Bytes(0x7FF8, At::Main, 0x7FF8, {0xE1, 0x04, 0xC7, 0x0F, 0x00, 0x01})},
    {"pic18f46j50.hex", "PIC18(L)F46J50", kWrite,
     Bytes(0xFFF8, At::Main, 0xFFF8, {0xEF, 0x07, 0xDF, 0x0F, 0xFF, 0x09, 0xFF, 0x01})},
    // Built from the configuration registers in the layout the compilers give these parts.
    {"pic24fj128ga204.hex", "PIC24FJ128GA204", kWrite,
     Pic24Words(0x2AFF0, At::FromEnd, 16, std::vector<uint8_t>(8, 0xFF), 2), true},
    {"pic24hj128gp502.hex", "PIC24HJ128GP502", kWrite,
     Pic24Words(0x1F00000, At::Register, 0, {0xCF, 0xCF, 0x07, 0x87, 0xE7, 0xDF, 0xF7, 0xE3}, 1)},
    {"dspic33ep128gm304.hex", "dsPIC33EP128GM304", kWrite,
     Pic24Words(0x2ABE0, At::FromEnd, 32, std::vector<uint8_t>(6, 0xFF), 1)},
    // FICD 0xDE: bit 4, no setting of these parts, as the compiler leaves it.
    {"dspic33ep128gm304_ficd.hex", "dsPIC33EP128GM304", kWrite,
     Pic24Words(0x2ABE0, At::FromEnd, 32, std::vector<uint8_t>(6, 0xFF), 1)},
    {"dspic33ep512gp502.hex", "dsPIC33EP512GP502", kWrite,
     Pic24Words(0xAAFE0, At::FromEnd, 32, std::vector<uint8_t>(6, 0xFF), 1)},
    {"pic32mk1024mcf064.hex", "PIC32MK1024MCF064", WriteBy::AutoProgram,
     Join(Join(Bytes(0x1FC03FC0, At::Pic32Cfg, 0xC0, std::vector<uint8_t>(16, 0xFF)),
               Bytes(0x1FC03FDC, At::Pic32Cfg, 0xDC, std::vector<uint8_t>(4, 0xFF))),
          Join(Bytes(0x1FC00000, At::Pic32Boot, 0, std::vector<uint8_t>(16, 0xFF)),
               Bytes(0x1FC00480, At::Pic32Boot, 0x480, std::vector<uint8_t>(8, 0xFF))))},
};

// The byte as the unit's chip holds it.
int UnitByte(const unitsim::ChipModel& chip, const Check& c) {
    auto byteOf = [](const std::vector<uint8_t>& mem, int64_t at) {
        return at >= 0 && at < static_cast<int64_t>(mem.size()) ? int{mem[size_t(at)]} : -1;
    };
    switch (c.at) {
        case At::Register: {
            const size_t k = c.unit / 2;
            if (k >= chip.Words().size()) return -1;
            return (chip.Words()[k] >> (8 * (c.unit % 2))) & 0xFF;
        }
        case At::Main:
            return byteOf(chip.Main(), c.unit);
        case At::FromEnd:
            return byteOf(chip.Main(), static_cast<int64_t>(chip.Main().size()) - c.unit);
        case At::Pic32Cfg:
            return chip.CfgArea()[c.unit & 0xFF];
        case At::Pic32Boot:
            return byteOf(chip.Boot(), c.unit);
    }
    return -1;
}

class FixtureFile : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureFile, ConfigurationReachesTheUnitAsTheFileHasIt) {
    const FixtureCase& c = GetParam();
    const std::string path = std::string(KALMEN_FIXTURES) + "/config/" + c.file;
    const auto bytes = ReadHexBytes(ReadText(path));
    SimRig rig;
    rig.Connect(1);
    chantest::ChooseChip(rig.s, c.chip);
    const std::string ran = LoadAndWrite(rig, path, c.by, c.edited);
    ASSERT_TRUE(ran.empty()) << ran;
    ASSERT_FALSE(c.checks.empty());
    for (const Check& k : c.checks) {
        const auto it = bytes.find(k.fileAddr);
        ASSERT_NE(it, bytes.end()) << Format("0x%x is not in the file", k.fileAddr);
        const int unit = UnitByte(rig.Unit(1).Chip(), k);
        ASSERT_GE(unit, 0) << Format("file byte 0x%x has no place in the chip", k.fileAddr);
        EXPECT_EQ(unit & k.bits, it->second & k.bits) << Format("file byte 0x%x", k.fileAddr);
    }
}

INSTANTIATE_TEST_SUITE_P(OnePerFamily, FixtureFile, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) {
                             std::string n = param_info.param.file;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace kalmen::sweep
