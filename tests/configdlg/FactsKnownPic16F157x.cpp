// What the facts runner finds on the PIC16(L)F157x dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // ICD, CONFIG2<12>: the device unit leaves the in-circuit debug bit out, as gputils does for
    // the larger parts; gputils' PIC12F1571 of the same family has DEBUG there.
    {"TConfig16F157xForm", Fault::NotImplemented, "ComBoxICD",
     "PIC16F1574 PIC16LF1574 PIC16F1575 PIC16LF1575"},
    // WRT "10 = Boot block (000h to 1FFh, 000h to 0FFh with 1K words)": the shared text names the
    // 1K-word parts' boot block beside this part's 000h to 1FFh.
    {"TConfig16F157xForm", Fault::Meaning, "ComBoxWRT",
     "PIC16F1574 PIC16LF1574 PIC16F1575 PIC16LF1575", "2"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
