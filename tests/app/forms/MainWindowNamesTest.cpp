// The list of the main window's control names that GUI-free code is tested against is the
// window's own: every name in it is a control of the window, and every named control is in it.
#include <set>

#include "MainWindowFixture.h"
#include "app/MainWindowNames.h"

namespace kalmen::test {
namespace {

TEST_F(MainWindowTest, ControlNameListIsTheWindows) {
    MakeUnits(1);
    Start();
    std::set<std::string> window;
    for (QObject* o : Main().findChildren<QObject*>()) {
        const QString n = o->objectName();
        // Names Qt gives the parts of its own widgets.
        if (n.isEmpty() || n.startsWith("qt_") || n == "_layout" || n == "ScrollLeftButton" ||
            n == "ScrollRightButton")
            continue;
        window.insert(n.toStdString());
    }
    window.insert(Main().objectName().toStdString());
    std::set<std::string> listed;
    for (const std::string_view n : MainWindowControlNames())
        EXPECT_TRUE(listed.emplace(n).second) << n << " listed twice";
    for (const std::string& n : window)
        EXPECT_TRUE(listed.count(n)) << n << " is not in the list";
    for (const std::string& n : listed)
        EXPECT_TRUE(window.count(n)) << n << " is not a control of the window";
}

}  // namespace
}  // namespace kalmen::test
