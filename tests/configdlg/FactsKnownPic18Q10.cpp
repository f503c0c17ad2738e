// What the facts runner finds on the PIC18FxxQ10 dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // DEBUG, CONFIG2H<5>: the device data leaves the in-circuit debug bit out; the K40 data of
    // the same byte lists DEBUG there.
    {"TCfgFrm18FxxQ10", Fault::NotImplemented, "ComBoxDEBUG",
     "PIC18F47Q10 PIC18F26Q10 PIC18F25Q10 PIC18F24Q10"},
    // MCLRE 1: the text gives the pin's use for both LVP settings, as the data's 0 does; with
    // LVP = 1 the pin is MCLR whatever MCLRE holds.
    {"TCfgFrm18FxxQ10", Fault::Meaning, "ComBoxMCLRE",
     "PIC18F47Q10 PIC18F26Q10 PIC18F25Q10 PIC18F24Q10", "1"},
    // WDTE: the texts add that the SWDTEN bit is ignored where the watchdog does not follow it;
    // they name the bit, not the value SWDTEN (01), and the K42 data words them the same way.
    {"TCfgFrm18FxxQ10", Fault::Meaning, "ComBoxWDTEN",
     "PIC18F47Q10 PIC18F26Q10 PIC18F25Q10 PIC18F24Q10", "0 2 3"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
