// What the facts runner finds on the PIC24FJ GA0 dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // SOSCSEL, CW2<12:11>, and WUTSEL, CW2<14:13>: both values the header lists for each have
    // the low bit set (01 and 11), so the lists change the high bit only.
    {"TFormCfg24FJxGx0", Fault::PartOfSetting, "ComBox_SOSCSEL ComBox_WUTSEL",
     "PIC24FJ16GA002 PIC24FJ32GA002 PIC24FJ48GA002 PIC24FJ64GA002 PIC24FJ64GA004"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
