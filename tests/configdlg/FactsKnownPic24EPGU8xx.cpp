// What the facts runner finds on the PIC24EP GU8xx / dsPIC33EP MU8xx dialog, each row with its
// reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // GWRP "1 = General Segment may be written": with GSS 1 the key follows to 00, "General
    // Segment Write Protection and Code Protection is Disabled"; both say the segment is open, the
    // comparison reads "may be written" as the opposite of "protection ... disabled".
    {"TFormCfg24EPxx81x", Fault::Meaning, "ComBoxGWRP",
     "dsPIC33EP512MU810 PIC24EP256GU810 dsPIC33EP512MC806", "1"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
