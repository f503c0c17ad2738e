// What the facts runner finds on the PIC16F180xx dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // DEBUG, CONFIG2<13>: the device data leaves the in-circuit debug bit out; the 188xx data of
    // the same word lists DEBUG there.
    {"TCfg16F180XForm", Fault::NotImplemented, "ComBoxDEBUG",
     "PIC16F18076 PIC16F18013 PIC16F18014 PIC16F18015"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
