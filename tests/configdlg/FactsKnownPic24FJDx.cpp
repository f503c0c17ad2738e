// What the facts runner finds on the PIC24FJ DA/GA3/GC dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // VBTBOR, CW3<7>: the 2012 GA306 header has no VBTBOR; later maker code for the GA3 parts
    // sets VBTBOR_OFF, listed between WPFP<6:0> and SOSCSEL<8> as bit 7 would be, without its
    // bits. The dialog keeps bit 7 until a data sheet settles it.
    {"TFormCfg24FJxDx", Fault::NotImplemented, "ComBoxGA3_VBTBOR",
     "PIC24FJ64GA306 PIC24FJ128GA306"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
