// A form whose group boxes fit a 1366x768 screen only four abreast: the dialog takes four
// columns rather than leave fields to scroll to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <array>
#include <set>
#include <string>

#include "configdlg/forms/ConfigDialog.h"
#include "kit/DialogTestApp.h"

namespace kalmen::cfgdlg {
namespace {

// Eight boxes of eight one-bit lists: a box is a third of the screen high, so three stacked
// run below it and two do not.
constexpr size_t kBoxes = 8;
constexpr size_t kRows = 8;
constexpr Item kOnOff[] = {{0, "0 = off"}, {1, "1 = on"}};

struct Names {
    std::array<std::array<char, 8>, kBoxes * kRows> lists{};
    std::array<std::array<char, 8>, kBoxes> boxes{};
};
constexpr Names MakeNames() {
    Names n{};
    for (size_t i = 0; i < kBoxes * kRows; ++i)
        n.lists[i] = {'L', static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    for (size_t b = 0; b < kBoxes; ++b)
        n.boxes[b] = {'B', 'o', 'x', static_cast<char>('1' + b)};
    return n;
}
constexpr Names kNames = MakeNames();

constexpr std::array<Field, kBoxes * kRows> MakeFields() {
    std::array<Field, kBoxes * kRows> f{};
    for (size_t i = 0; i < f.size(); ++i)
        f[i] = Combo(kNames.lists[i].data(), static_cast<uint8_t>(i / 16),
                     static_cast<uint8_t>(i % 16), 1, kOnOff)
                   .In(static_cast<uint8_t>(i / kRows))
                   .Label("BIT:");
    return f;
}
constexpr std::array<Group, kBoxes> MakeGroups() {
    std::array<Group, kBoxes> g{};
    for (size_t b = 0; b < kBoxes; ++b)
        g[b] = Group{kNames.boxes[b].data(), kNames.boxes[b].data()};
    return g;
}
constexpr auto kFields = MakeFields();
constexpr auto kGroups = MakeGroups();
constexpr Word kWords[] = {WordAt(CfgWord(0), "W0"), WordAt(CfgWord(1), "W1"),
                           WordAt(CfgWord(2), "W2"), WordAt(CfgWord(3), "W3")};
constexpr DialogTable kWide{.formClass = "TWide",
                            .objectName = "Wide",
                            .caption = "Configuration Word",
                            .words = kWords,
                            .fields = kFields,
                            .groups = kGroups};

TEST(KALMEN_FIT_SUITE, BoxesFlowIntoFourColumnsWhereOnlyFourFit) {
    State s;
    s.ChipName = "PICWIDE";
    s.CfgWords.fill(0);
    ScriptedMessageBox box;
    ConfigModel m(kWide, s);
    m.Load();
    TConfigDialog d(m, box);
    d.show();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();

    std::set<int> columns;
    int boxHeight = 0;
    for (const Group& g : kGroups) {
        const auto* b = d.findChild<QGroupBox*>(QString::fromLatin1(g.name.data()));
        ASSERT_TRUE(b) << g.name;
        columns.insert(b->mapTo(&d, QPoint(0, 0)).x());
        boxHeight = std::max(boxHeight, b->height());
    }
    // What the test stands on: three boxes stacked are taller than the screen, two are not.
    const int screen = d.screen()->availableGeometry().height();
    ASSERT_GT(3 * boxHeight, screen);
    ASSERT_LT(2 * boxHeight, screen * 3 / 4);

    EXPECT_EQ(columns.size(), 4u);
    auto* scroll = d.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
}

}  // namespace
}  // namespace kalmen::cfgdlg
