// The oscillator calibration word that the simulated unit keeps in a chip's last program
// location, checked against device data for every 8-bit catalogue part gputils knows: its
// processor header defines the OSCCAL register exactly for the parts whose factory calibration
// value lies there (baseline parts behind a MOVLW, the PIC12F629/675 and PIC16F630/676 behind a
// RETLW); no PIC18 part has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Gputils.h"
#include "SweepParts.h"
#include "SweepRig.h"

namespace kalmen::sweep {
namespace {

using chantest::SimRig;

// The header gputils installs for an assembler processor name ("p16f88", "mcv08a").
bool HeaderDefinesOscCal(const std::string& processor) {
    const std::string file = processor.starts_with("p") ? processor : "p" + processor;
    std::ifstream in(std::filesystem::path(KALMEN_GPUTILS_HEADERS) / (file + ".inc"));
    EXPECT_TRUE(in.good()) << file << ".inc";
    // A register line: "OSCCAL   EQU  H'0005'".
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name, equ;
        if (words >> name >> equ && name == "OSCCAL" && equ == "EQU") return true;
    }
    return false;
}

TEST(CalibrationWord, TheUnitKeepsOneExactlyWhereTheHeaderHasOscCal) {
    ASSERT_FALSE(AssemblerPath().empty()) << "gpasm (Debian package gputils) is not installed";
    const std::set<std::string> known = KnownProcessors();
    SimRig rig;
    rig.Connect(1);
    ASSERT_EQ(rig.s.FoundDevCount, 1);
    int parts = 0, withCalibration = 0, pic18 = 0;
    std::string wrong;
    for (const auto& [family, list] : Pic8Parts()) {
        for (const CatalogPart& cp : list) {
            const auto proc = ProcessorOf(cp.name, known);
            if (!proc) continue;
            const bool osccal = HeaderDefinesOscCal(*proc);
            chantest::ChooseEntry(rig.s, cp.entry);
            // Any command sizes the unit's chip from the block the program sends.
            rig.Chan(1).StartErase();
            ASSERT_TRUE(rig.RunUntilIdle()) << cp.name;
            const bool kept = rig.Unit(1).Chip().HasCalibration();
            if (kept != osccal)
                wrong += cp.name + (kept ? ": the unit keeps a calibration word, OSCCAL is not "
                                           "in its header\n"
                                         : ": OSCCAL is in its header, the unit keeps no "
                                           "calibration word\n");
            ++parts;
            withCalibration += osccal ? 1 : 0;
            pic18 += IsPic18(family) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, "");
    // The walk reached parts of both kinds, PIC18 among them.
    EXPECT_GT(parts, 300);
    EXPECT_GT(withCalibration, 10);
    EXPECT_GT(pic18, 100);
}

}  // namespace
}  // namespace kalmen::sweep
