// Time texts and the seeded random source.
#include <gtest/gtest.h>

#include <set>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace kalmen {
namespace {

TEST(Clock, TimeAndDateTexts) {
    const WallTime t = MakeLocalTime(2026, 3, 7, 9, 5, 4);
    EXPECT_EQ(TimeText(t), "09:05:04");
    EXPECT_EQ(DateText(t), "2026-03-07");
    EXPECT_EQ(DateTimeStamp(t), "20260307_090504");
    FixedClock clock(t);
    clock.Advance(std::chrono::seconds(61));
    EXPECT_EQ(TimeText(clock.Now()), "09:06:05");
}

TEST(Random, SameSeedSameSequenceAndRangeRespected) {
    SeededRandom a(7), b(7);
    std::set<uint32_t> seen;
    for (int i = 0; i < 5000; ++i) {
        const uint32_t x = a.Next(255);
        ASSERT_EQ(x, b.Next(255));
        ASSERT_LT(x, 255u);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 255u);  // every value 0..254 occurs
    EXPECT_EQ(a.Next(0), 0u);
}

}  // namespace
}  // namespace kalmen
