// What the facts runner finds on the dialog of the PIC16LF1566/1567, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // DEBUG, CONFIG2<12>: the chip data keeps the bit in the word's mask (0x3E03) and names no
    // setting for it, as it leaves out every in-circuit debug bit.
    {"TP12FxConfigForm", Fault::NotImplemented, "ComBoxF150xDBE", "PIC12LF1566"},
    // WRT "10 = Boot block (000h to 1FFh, 000h to 0FFh with 1K words)": the text gives the boot
    // block of either memory size, the part's own among them, so it says what the data says.
    {"TP12FxConfigForm", Fault::Meaning, "ComBox150xWRT", "PIC12LF1566", "2"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
