// What the facts runner finds on the PIC18(L)F2x/4x/5xK42 dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr const char* kParts =
    "PIC18F24K42 PIC18F25K42 PIC18F26K42 PIC18F27K42 PIC18F45K42 PIC18F46K42 PIC18F47K42 "
    "PIC18F55K42 PIC18F56K42 PIC18F57K42 PIC18LF24K42 PIC18LF25K42 PIC18LF26K42 PIC18LF27K42 "
    "PIC18LF45K42 PIC18LF46K42 PIC18LF47K42 PIC18LF55K42 PIC18LF56K42 PIC18LF57K42";

constexpr sweep::KnownFinding kRows[] = {
    // BBSIZE on the 8K-word part: its data lists only the sizes 100 to 111, all of which have bit
    // 2 set, so the items differ in bits 1:0 only; each still stores the whole field.
    {"TCfgFrm18F2xK42", Fault::PartOfSetting, "ComBoxBBSIZE", "PIC18F24K42 PIC18LF24K42"},
    // WDTE 11: the text adds that the SWDTEN bit is ignored, as the data says of 00 and 10; it
    // names the bit, not the value SWDTEN (01).
    {"TCfgFrm18F2xK42", Fault::Meaning, "ComBoxWDTEN", kParts, "3"},
    // WDTCCS 001: the data rounds the MFINTOSC output to 32 kHz; the PIC16(L)F153xx and 184xx
    // data give the same clock as 31.25 kHz, the text's figure.
    {"TCfgFrm18F2xK42", Fault::Meaning, "ComBoxWDTCCS", kParts, "1"},
    // WDTCWS: beside the data's window delay the text gives the window opening, the rest of the
    // period (100% less the delay), which the data leaves unsaid.
    {"TCfgFrm18F2xK42", Fault::Meaning, "ComBoxWDTCWS", kParts, "0 1 2 4 5"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
