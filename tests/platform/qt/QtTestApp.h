// The one application object of the Qt platform tests, made at first need: a widget
// application, as the named-control tests build forms.
#pragma once

#include <QApplication>

namespace kalmen::test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace kalmen::test
