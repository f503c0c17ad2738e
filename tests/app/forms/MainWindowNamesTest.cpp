// What GUI-free code is tested against is the window's own: every name in the list of control
// names is a control of the window, every named control is in it, and the option controls the
// GUI-free tests start from are built as the window builds them.
#include <set>

#include "MainWindowFixture.h"
#include "app/MainWindowNames.h"
#include "kit/TestKit.h"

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

TEST_F(MainWindowTest, FormDefaultsAreTheWindows) {
    MakeUnits(1);
    Start();
    for (const kit::FormDefault& d : kit::MainWindowDefaults()) {
        SCOPED_TRACE(std::string(d.name));
        EXPECT_EQ(C().Visible(d.name), d.visible);
        EXPECT_EQ(C().Enabled(d.name), d.enabled);
        if (d.index >= 0)
            EXPECT_EQ(C().ItemIndex(d.name), d.index);
        else
            EXPECT_EQ(C().Checked(d.name), d.checked);
        if (!d.text.empty()) {
            EXPECT_EQ(C().Text(d.name), d.text);
        }
    }
}

}  // namespace
}  // namespace kalmen::test
