// Makes a control name that a form does not have a test failure instead of a printed warning.
#include <gtest/gtest.h>

#include "platform/FormControls.h"

namespace {

void Fail(std::string_view name) {
    ADD_FAILURE() << "no form control named " << name;
}

const bool kInstalled = [] {
    kalmen::SetMissingControlHandler(Fail);
    return true;
}();

}  // namespace
