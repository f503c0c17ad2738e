// What the facts runner finds on the PIC16(L)F153xx dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr const char* kParts =
    "PIC16(L)F15313 PIC16(L)F15324 PIC16(L)F15325 PIC16(L)F15354 PIC16(L)F15356";

constexpr sweep::KnownFinding kRows[] = {
    // DEBUG, CONFIG2<13>: the device data leaves the in-circuit debug bit out; the 188xx data of
    // the same word lists DEBUG there.
    {"TCfg16F153xxForm", Fault::NotImplemented, "ComBoxDEBUG", kParts},
    // WDTCWS: beside the data's window delay the text gives the window opening, the rest of the
    // period (100% less the delay), which the data leaves unsaid.
    {"TCfg16F153xxForm", Fault::Meaning, "ComBoxWDTCWS", kParts, "0 1 2 4 5"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
