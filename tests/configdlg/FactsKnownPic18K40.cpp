// What the facts runner finds on the PIC18(L)FxxK40 dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr const char* kParts =
    "PIC18F24K40 PIC18F25K40 PIC18F26K40 PIC18F27K40 PIC18F45K40 PIC18F46K40 PIC18F47K40 "
    "PIC18F65K40 PIC18F66K40 PIC18F67K40 PIC18LF24K40 PIC18LF25K40 PIC18LF26K40 PIC18LF27K40 "
    "PIC18LF45K40 PIC18LF46K40 PIC18LF47K40 PIC18LF65K40 PIC18LF66K40 PIC18LF67K40";

constexpr sweep::KnownFinding kRows[] = {
    // WDTE: the texts add that the SWDTEN bit is ignored where the watchdog does not follow it;
    // they name the bit, not the value SWDTEN (01), and the K42 data words them the same way.
    {"TCfgFrm18F2xK40", Fault::Meaning, "ComBoxWDTEN", kParts, "0 2 3"},
    // WDTCWS: beside the data's window delay the text gives the window opening, the rest of the
    // period (100% less the delay), which the data leaves unsaid.
    {"TCfgFrm18F2xK40", Fault::Meaning, "ComBoxWDTCWS", kParts, "0 1 2 4 5"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
