// The gputils assembler as a source of real 8-bit object files: which parts it knows, each part's
// configuration registers and settings, and HEX files whose settings clear and set every
// implemented configuration bit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kalmen::sweep {

// One setting of a configuration register ("FOSC") with its values as field bits.
struct CfgSetting {
    std::string name;
    std::vector<std::pair<std::string, uint32_t>> values;
    uint32_t bits = 0;  // the bits its values differ in
    // What the processor header says each value does, beside `values` (empty where it says
    // nothing).
    std::vector<std::string> descriptions;
    std::vector<std::string> aliases;  // other names of the same bits
    bool numeric = false;              // a number (an address, a count): every value is one
};

struct CfgRegister {
    uint32_t address = 0;  // word address (PIC10/12/16) or byte address (PIC18)
    std::vector<CfgSetting> settings;
    uint32_t implemented = 0;  // union of the settings' bits
};

struct AsmPart {
    std::string processor;       // as the assembler names it ("p16f88", "mcv08a")
    bool byteRegisters = false;  // PIC18: each register is one byte
    std::vector<CfgRegister> registers;
};

// Path of the assembler given at build time; empty when none was found.
std::string AssemblerPath();

// The processor names the assembler knows.
std::set<std::string> KnownProcessors();

// The assembler's name for a catalogue part ("PIC16F88" -> "p16f88"), when it knows the part:
// an "(L)" entry by its F part or else its LF part, a catalogue name of a part the assembler knows
// by another name by that name.
std::optional<std::string> ProcessorOf(const std::string& catalogName,
                                       const std::set<std::string>& known);

// Configuration registers and settings of a processor, from the assembler's own part listing,
// with the descriptions of the processor header; settings that only repeat the bits of an earlier
// one are kept as its aliases, other overlapping ones are left out.
AsmPart DescribePart(const std::string& processor);

// Sources whose CONFIG lines together give every implemented bit both values: file k takes the
// k-th value of each setting's cover (the last one once a cover is used up).
std::vector<std::string> SweepSources(const AsmPart& part);

// Assembles `source` for the processor into `dir/stem.hex`; the path of the HEX file, or an
// error text that begins with "error: ".
std::string Assemble(const std::string& processor, const std::string& source,
                     const std::filesystem::path& dir, const std::string& stem);

// Data bytes of an Intel HEX text by address (types 00, 02 and 04), read independently of the
// product's readers.
std::map<uint32_t, uint8_t> ReadHexBytes(const std::string& text);

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace kalmen::sweep
