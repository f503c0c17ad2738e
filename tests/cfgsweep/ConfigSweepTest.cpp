// Every 8-bit catalogue part the gputils assembler knows: assembler files whose settings clear and
// set each implemented configuration bit are loaded through the chip choice and the object-file
// reader, written to a simulated unit (Write Config, or Program where the words live in flash),
// and the words the unit holds must be the file's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "Gputils.h"
#include "SweepParts.h"
#include "SweepRig.h"
#include "platform/Format.h"

namespace kalmen::sweep {
namespace {

using chantest::SimRig;

// The package's header file of a catalogue part, present for every part the assembler knows.
bool HasHeader(const std::string& name) {
    static const std::set<std::string> known = KnownProcessors();
    const auto proc = ProcessorOf(name, known);
    if (!proc) return false;
    // gputils names a header after the processor, with a "p" before a name without one
    // ("mcv08a" -> pmcv08a.inc).
    const std::filesystem::path dir(KALMEN_GPUTILS_HEADERS);
    return std::filesystem::exists(dir / (*proc + ".inc")) ||
           std::filesystem::exists(dir / ("p" + *proc + ".inc"));
}

std::vector<uint8_t> SweepFamilies() {
    std::vector<uint8_t> families;
    for (const auto& [family, parts] : Pic8Parts())
        if (std::any_of(parts.begin(), parts.end(),
                        [](const CatalogPart& p) { return HasHeader(p.name); }))
            families.push_back(family);
    return families;
}

// The register's value as the unit's chip holds it.
uint32_t UnitValue(const State& s, const AsmPart& part, const CfgRegister& reg,
                   const unitsim::ChipModel& chip) {
    if (s.ChipOptions & chipopt::CfgInFlash) {
        const auto& main = chip.Main();
        if (part.byteRegisters) return reg.address < main.size() ? main[reg.address] : 0xFFFFu;
        const uint32_t at = 2 * reg.address;
        return at + 1 < main.size() ? static_cast<uint32_t>(main[at] | main[at + 1] << 8) : 0xFFFFu;
    }
    const WordSlot slot = SlotOf(part, reg);
    const auto& words = chip.Words();
    if (slot.index < 0 || slot.index >= static_cast<int>(words.size())) return 0xFFFFu;
    const uint32_t w = words[static_cast<size_t>(slot.index)];
    return part.byteRegisters ? (w >> slot.shift) & 0xFF : w;
}

class ConfigSweep : public ::testing::TestWithParam<uint8_t> {};

TEST_P(ConfigSweep, FileWordsReachTheUnitUnchanged) {
    ASSERT_FALSE(AssemblerPath().empty()) << "gpasm (Debian package gputils) is not installed";
    const std::set<std::string> known = KnownProcessors();
    TempDir dir;
    SimRig rig;
    rig.Connect(1);
    ASSERT_EQ(rig.s.FoundDevCount, 1);

    int swept = 0;
    for (const CatalogPart& cp : Pic8Parts().at(GetParam())) {
        const auto proc = ProcessorOf(cp.name, known);
        if (!proc) continue;
        const AsmPart part = DescribePart(*proc);
        ASSERT_FALSE(part.registers.empty()) << cp.name;
        const std::vector<std::string> sources = SweepSources(part);

        std::vector<uint32_t> seenZero(part.registers.size()), seenOne(part.registers.size());
        std::string faults;
        for (size_t k = 0; k < sources.size(); ++k) {
            const std::string hex =
                Assemble(*proc, sources[k], dir.path(), *proc + "_" + std::to_string(k));
            ASSERT_FALSE(hex.starts_with("error: ")) << hex << sources[k];
            chantest::ChooseEntry(rig.s, cp.entry);
            const std::string ran = LoadAndWrite(rig, hex, WriteBy::ConfigOrProgram);
            ASSERT_TRUE(ran.empty()) << cp.name << ": " << ran;
            const auto bytes = ReadHexBytes(ReadText(hex));
            for (size_t r = 0; r < part.registers.size(); ++r) {
                const CfgRegister& reg = part.registers[r];
                const auto file = FileValue(part, reg, bytes);
                if (!file) {
                    faults += Format("\n  register 0x%x is not in the file", reg.address);
                    continue;
                }
                seenZero[r] |= ~*file & reg.implemented;
                seenOne[r] |= *file & reg.implemented;
                const uint32_t unit = UnitValue(rig.s, part, reg, rig.Unit(1).Chip());
                const uint32_t diff = (*file ^ unit) & reg.implemented;
                if (diff)
                    faults += Format(
                        "\n  file %d, register 0x%x: file 0x%0.4x, unit 0x%0.4x, bits "
                        "0x%0.4x",
                        static_cast<int>(k), reg.address, *file, unit, diff);
            }
        }
        for (size_t r = 0; r < part.registers.size(); ++r) {
            EXPECT_EQ(seenZero[r], part.registers[r].implemented) << cp.name << " cleared bits";
            EXPECT_EQ(seenOne[r], part.registers[r].implemented) << cp.name << " set bits";
        }
        EXPECT_TRUE(faults.empty())
            << cp.name << " (family 0x" << Format("%0.2x", GetParam()) << "):" << faults;
        ++swept;
    }
    EXPECT_GT(swept, 0);
    RecordProperty("parts", swept);
}

INSTANTIATE_TEST_SUITE_P(EveryAssemblerPart, ConfigSweep, ::testing::ValuesIn(SweepFamilies()),
                         [](const auto& param_info) {
                             return "Family" + Format("%0.2x", param_info.param);
                         });

// The sweep covers exactly the catalogue parts the assembler knows.
TEST(ConfigSweepCoverage, EveryPartTheAssemblerKnowsIsSwept) {
    ASSERT_FALSE(AssemblerPath().empty()) << "gpasm (Debian package gputils) is not installed";
    const std::set<std::string> known = KnownProcessors();
    const std::vector<uint8_t> families = SweepFamilies();
    int parts = 0;
    for (const auto& [family, list] : Pic8Parts())
        for (const CatalogPart& cp : list) {
            if (!ProcessorOf(cp.name, known)) continue;
            ++parts;
            EXPECT_TRUE(HasHeader(cp.name)) << cp.name;
            EXPECT_NE(std::find(families.begin(), families.end(), family), families.end())
                << cp.name;
        }
    EXPECT_GT(parts, 0);
    RecordProperty("parts", parts);
}

}  // namespace
}  // namespace kalmen::sweep
