// The watch the script driver and the start-up benchmark read a window's start-up with: ready
// only once the start-up is done and an input was answered, and the longest wait for an answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <thread>

#include "app/forms/MainDIVoV2Driver.h"

namespace kalmen::test {
namespace {

bool SpinUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

TEST(StartupWatch, ReadyFollowsTheStartUpAndItsLongestHoldIsTheStall) {
    QWidget w;
    w.resize(200, 100);
    bool started = false;
    TStartupWatch watch(
        w, [&] { return started; }, true);
    w.show();
    ASSERT_TRUE(SpinUntil([&] { return watch.PaintedUs() != 0; }));
    EXPECT_EQ(watch.ReadyUs(), 0);
    // The start-up's last step holds the window up for 30 ms.
    constexpr auto kHold = std::chrono::milliseconds(30);
    QTimer::singleShot(0, &w, [&] {
        std::this_thread::sleep_for(kHold);
        started = true;
    });
    ASSERT_TRUE(SpinUntil([&] { return watch.ReadyUs() != 0; }));
    EXPECT_GE(watch.StallUs(), 30'000);
    EXPECT_GE(watch.ReadyUs() - watch.PaintedUs(), 30'000);
}

TEST(StartupWatch, WithoutProbesOnlyThePaintIsSeen) {
    QWidget w;
    w.resize(200, 100);
    TStartupWatch watch(w, {}, false);
    w.show();
    ASSERT_TRUE(SpinUntil([&] { return watch.PaintedUs() != 0; }));
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(watch.ReadyUs(), 0);
    EXPECT_EQ(watch.StallUs(), 0);
}

}  // namespace
}  // namespace kalmen::test
