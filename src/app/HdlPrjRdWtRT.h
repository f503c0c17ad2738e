// Project files (*.TBP): the writer and reader of the binary format, the restore of the settings
// block inside it, and the Project menu's open and save commands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppFileIO.h"
#include "app/AppView.h"

namespace kalmen {

constexpr uint8_t kProjectProductCode = 9;

// Result codes of ReadProject.
namespace prj {
constexpr int Ok = 0;
constexpr int NotProject = 5;
constexpr int NoCfgTag = 10;
constexpr int NoMainTag = 13;
constexpr int NoEepTag = 15;  // also the boot tag
constexpr int BadSum = 16;
}  // namespace prj

// The message of a result code.
const char* ProjectResultText(int code);

// What a project file holds, as read.
struct ProjectContent {
    uint8_t version = 0;
    uint8_t productCode = 0;
    std::string productName, chipName, dataFileName;
    uint32_t mainSum32 = 0, fileChecksum = 0, eepFileSum = 0;
    uint32_t fileStartAddr = 0, fileEndAddr = 0;
    uint8_t projectFlags = 0;
    uint32_t mainCount = 0;  // N
    uint16_t eepDataSize = 0;
    uint32_t imageBase = 0, eepBaseAddr = 0, cfgBaseAddr = 0;
    std::array<uint32_t, 6> pic32CfgAddrs{};
    uint8_t chipOptions = 0;
    // MainSum, MainCrc, EepSum, EepCrc, BootSum, BootCrc.
    std::array<uint32_t, 6> sums{};
    std::array<uint8_t, 1024> settings{};
    std::array<uint8_t, 256> cfgArea{};
    std::vector<uint8_t> main, eep, boot;  // section data, cut to the size of their images
    // Where the stored byte sum stands and what the bytes before it add up to.
    size_t sumOffset = 0;
    uint32_t runningSum = 0;
};

// Reads a project file's bytes; returns the result code.
int ParseProject(const uint8_t* data, size_t size, ProjectContent& out);

// The file's bytes for the current state, with `settingsArea` (1,024 bytes) as its settings area.
FileBytes BuildProjectBytes(const State& s, IRandom& rng, uint8_t productCode,
                            const uint8_t* settingsArea);

// Restores option and chip values from the settings block in `SettingsBlockIn`.
void UnpackSettingsBlock(State& s);

// Writes the project and reports "Created Project File : " with the path.
void WriteProject(AppCtx& c, const std::string& path, uint8_t productCode);
// Reads a project file: shows the result's message (memo in batch mode, else a box) and returns
// the code; `out` holds what was read. A file that cannot be opened raises EFileError, one that
// is refused unread (ReadLoadFile) EFileRefused.
int ReadProject(AppCtx& c, const std::string& path, ProjectContent& out);
// Reads a project and, only when it is intact, makes it the current chip, options and images and
// brings the window up to date; otherwise everything stays as it was. Returns the result code.
int LoadProject(AppCtx& c, const std::string& path);
// The same over a file's bytes; `reset` puts every chip and run value back to its default
// before the project's are taken (the Project menu's open does, the batch load does not).
int LoadProjectBytes(AppCtx& c, const FileBytes& data, bool reset);

// The Project menu's open and save, each refused while any device runs (RefusedWhileBusy): the
// open would replace what the units are given, the save collects the options into the state.
void OpenTobrelPrj1Click(AppCtx& c);
void SaveTobrelPrj1Click(AppCtx& c);

}  // namespace kalmen
