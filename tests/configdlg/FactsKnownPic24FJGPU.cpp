// What the facts runner finds on the PIC24FJ GP/GU dialog, each row with its reason.
#include "FactsKnown.h"

namespace kalmen::facts {
namespace {

using sweep::Fault;

constexpr std::string_view kParts =
    "PIC24FJ64GU205 PIC24FJ64GU203 PIC24FJ64GU202 PIC24FJ32GP202 PIC24FJ32GU202";

constexpr sweep::KnownFinding kRows[] = {
    // BSS, FSEC<3:1>: one list for BSEN and BSS. Item 011 is a Boot Segment (BSEN 0) with no
    // protection (BSS 11); its "no protection" is BSS's, not the Boot Segment's.
    {"TFrmCfg24FJxGPU", Fault::Meaning, "ComBoxBSS", kParts, "3"},
    // WDTCLK 00: the system clock, falling back to LPRC in Sleep; the text names LPRC as that
    // fallback, beside the value named LPRC (11).
    {"TFrmCfg24FJxGPU", Fault::Meaning, "ComBoxWDTCLK", kParts, "0"},
    // BOREN 00, 10 and 11 say the SBOREN bit is disabled; SBOREN is also the name of value 01.
    {"TFrmCfg24FJxGPU", Fault::Meaning, "ComBoxBOREN", kParts, "0 2 3"},
    // ICS 00: the device pack names it NONE without a meaning; the dialog's "Reserved, do not use"
    // is left until a data sheet says what 00 does.
    {"TFrmCfg24FJxGPU", Fault::Meaning, "ComBoxFICDICS", kParts, "0"},
};

const bool kAdded = AddKnown(kRows);

}  // namespace
}  // namespace kalmen::facts
