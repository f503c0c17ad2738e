// The one QApplication of a dialog test program: created before the first test unless the
// program already has one, and destroyed after the last, before the program's static objects.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace kalmen {

class DialogTestApp : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!QApplication::instance()) app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    int argc_ = 1;
    char name_[16] = "test_app_forms";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

// Registered once for the whole program, whichever test files include it.
inline const bool kDialogTestAppRegistered =
    (::testing::AddGlobalTestEnvironment(new DialogTestApp), true);

}  // namespace kalmen
