// What the facts runner finds on the PIC24FJ GA1/GB1 dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // PLLDIS, CW2<11>: the device headers list one value, PLL_96MHZ_ON (0); the one item stores
    // it and a loaded 1 is kept as it is.
    {"TFormCfg24FJxGx1", Fault::NoEffect, "ComBoxPLLDIS",
     "PIC24FJ64GB106 PIC24FJ128GB106 PIC24FJ192GB106 PIC24FJ256GB106"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
