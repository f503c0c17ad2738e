// What the facts runner finds on the MCP19xxx dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // DBGEN, bit 13 of the one-word parts' CONFIG: their chip data keeps the bit in the word's
    // mask (0x2C78, 0x2D78) and names no setting for it, as it leaves out every in-circuit debug
    // bit.
    {"TMCPxCfgForm", Fault::NotImplemented, "ComBoxICD",
     "MCP19118 MCP19119 MCP19122 MCP19124 MCP19214"},
    // WRT of the MCP19119: its chip data gives the ranges of a 2K-word memory where the same
    // data's ini file gives it 4K words (ROMSIZE 1000), the size the catalogue and the text
    // take; the Part's text stays until a data sheet settles it.
    {"TMCPxCfgForm", Fault::Meaning, "ComBoxWRP", "MCP19119", "0 1 2"},
    // WRT of the MCP19122/19123: the data's BOOT and HALF ranges (000h-0FFh, 000h-1FFh) are a
    // 1K-word memory's, its ALL range the 4K words the parts have; the Part's text, halves and
    // quarters of 4K words, stays until a data sheet settles it.
    {"TMCPxCfgForm", Fault::Meaning, "ComBoxWRP", "MCP19122", "1 2"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
