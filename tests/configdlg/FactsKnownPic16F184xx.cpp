// What the facts runner finds on the PIC16(L)F184xx dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // DEBUG, CONFIG2<13>: the device data leaves the in-circuit debug bit out; the 188xx data of
    // the same word lists DEBUG there.
    {"TCfg16F184xForm", Fault::NotImplemented, "ComBoxDEBUG",
     "PIC16(L)F18456 PIC16(L)F18424 PIC16(L)F18425"},
    // WDTCWS: beside the data's window delay the text gives the window opening, the rest of the
    // period (100% less the delay), which the data leaves unsaid.
    {"TCfg16F184xForm", Fault::Meaning, "ComBoxWDTCWS",
     "PIC16(L)F18456 PIC16(L)F18424 PIC16(L)F18425", "0 1 2 4 5"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
