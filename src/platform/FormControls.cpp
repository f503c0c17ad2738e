// Reporting a control name that a form does not have.
#include "platform/FormControls.h"

#include <cstdio>

namespace kalmen {

namespace {

void PrintMissing(std::string_view name) {
    std::fprintf(stderr, "form control not found: %.*s\n", static_cast<int>(name.size()),
                 name.data());
}

MissingControlHandler g_missing = PrintMissing;

}  // namespace

void SetMissingControlHandler(MissingControlHandler handler) {
    g_missing = handler ? handler : PrintMissing;
}

void ReportMissingControl(std::string_view name) {
    g_missing(name);
}

}  // namespace kalmen
