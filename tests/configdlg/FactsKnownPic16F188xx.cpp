// What the facts runner finds on the PIC16(L)F188xx dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // WDTCWS: beside the data's window delay the text gives the window opening, the rest of the
    // period (100% less the delay), which the data leaves unsaid.
    {"TCfg16F188xxForm", Fault::Meaning, "ComBoxWDTCWS",
     "PIC16(L)F18854 PIC16(L)F18855 PIC16(L)F18856 PIC16(L)F18857", "0 1 2 4 5"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
