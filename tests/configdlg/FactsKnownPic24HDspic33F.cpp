// What the facts runner finds on the PIC24HJ/dsPIC33FJ dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // GWRP "1 = User program memory is not write-protected" against the dsPIC33FJ16GS504's
    // "General Segment may be written": both say writes are allowed; the comparison reads the
    // negated protection as the opposite of "may be written".
    {"TFormCfg24HJ33x", Fault::Meaning, "ComBoxFGS_GWRP", "dsPIC33FJ16GS504", "1"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
