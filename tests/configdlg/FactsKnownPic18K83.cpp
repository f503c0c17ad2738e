// What the facts runner finds on the PIC18(L)F2xK83 dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr const char* kParts = "PIC18F25K83 PIC18F26K83 PIC18LF25K83 PIC18LF26K83";

constexpr sweep::KnownFinding kRows[] = {
    // WDTE 11: the text adds that the SWDTEN bit is ignored, as the data says of 00 and 10; it
    // names the bit, not the value SWDTEN (01).
    {"TCfgFrm18F2xK83", Fault::Meaning, "ComBoxWDTEN", kParts, "3"},
    // WDTCCS 001: the data rounds the MFINTOSC output to 32 kHz; the PIC16(L)F153xx and 184xx
    // data give the same clock as 31.25 kHz, the text's figure.
    {"TCfgFrm18F2xK83", Fault::Meaning, "ComBoxWDTCCS", kParts, "1"},
    // WDTCWS: beside the data's window delay the text gives the window opening, the rest of the
    // period (100% less the delay), which the data leaves unsaid.
    {"TCfgFrm18F2xK83", Fault::Meaning, "ComBoxWDTCWS", kParts, "0 1 2 4 5"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
