// What the facts runner finds on the PIC16F152xx dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // DEBUG, CONFIG2<13>: the device data leaves the in-circuit debug bit out, as it does on the
    // 153xx, 180xx and 184xx; the 188xx data of the same word lists DEBUG there.
    {"TCfg16F152xxForm", Fault::NotImplemented, "ComBoxDEBUG",
     "PIC16F15213 PIC16F15214 PIC16F15225 PIC16F15276 PIC16F15254 PIC16F15255"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
