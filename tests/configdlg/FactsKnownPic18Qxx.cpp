// What the facts runner finds on the PIC18F Q-series dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr sweep::KnownFinding kRows[] = {
    // DEBUG, CONFIG7<5>: the Q84's device data leaves the in-circuit debug bit out; the Q40 and
    // Q43 data of the same byte list DEBUG there.
    {"TCfgFrm18F2xQxx", Fault::NotImplemented, "ComBoxDEBUG", "PIC18F26Q84 PIC18F27Q84"},
    // WDTCCS 001: the data rounds the MFINTOSC output to 32 kHz; the PIC16(L)F153xx and 184xx
    // data give the same clock as 31.25 kHz, the text's figure.
    {"TCfgFrm18F2xQxx", Fault::Meaning, "ComBoxWDTCCS",
     "PIC18F16Q40 PIC18F05Q40 PIC18F04Q40 PIC18F26Q84 PIC18F27Q84 PIC18F47Q43 PIC18F26Q43 "
     "PIC18F25Q43",
     "1"},
    // BBSIZE on the 8K-word parts: the sizes up to their half (100 to 111) all have bit 2 set,
    // so the items differ in bits 1:0 only; each still stores the whole field.
    {"TCfgFrm18F2xQxx", Fault::PartOfSetting, "ComBoxBBSIZE", "PIC18F04Q40"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
