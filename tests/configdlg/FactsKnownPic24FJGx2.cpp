// What the facts runner finds on the PIC24FJ GA2/GB2 dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // PLLDIV, CW2<13:10>: the GA2 header lists 1100 to 1111 only (the GB2 header the rest for the
    // USB PLL), so the GA list changes bits 11..10 and keeps 13..12 at 1.
    {"TFormCfg24FJxGx2x", Fault::PartOfSetting, "ComBoxGx2_PPLDIV",
     "PIC24FJ64GA202 PIC24FJ128GA202"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
