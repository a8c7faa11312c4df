// The clock the game reads "now" from, and the offset that tests and the automation protocol move.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "scoped_environment.h"

using platform::DateTime;
using platform::ManualClock;
using platform::SystemClock;

namespace {

TEST(ManualClockTest, ShowsWhatItWasSetToAndMovesWhenTold) {
    ManualClock clock(DateTime(2024, 7, 15, 12));
    EXPECT_EQ(clock.Now(), DateTime(2024, 7, 15, 12));
    clock.AdvanceSeconds(90.5);
    EXPECT_EQ(clock.Now(), DateTime(2024, 7, 15, 12, 1, 30, 500));
    clock.Set(DateTime(2025, 1, 1));
    EXPECT_EQ(clock.Now(), DateTime(2025, 1, 1));
}

TEST(ManualClockTest, OffsetMovesEveryReadingEitherWay) {
    ManualClock clock(DateTime(2024, 7, 15, 12));
    clock.SetOffsetSeconds(8 * 3600);
    EXPECT_EQ(clock.Now(), DateTime(2024, 7, 15, 20));
    clock.AdvanceSeconds(60);
    EXPECT_EQ(clock.Now(), DateTime(2024, 7, 15, 20, 1)) << "the offset stays on top of the running clock";
    clock.SetOffsetSeconds(-86'400);
    EXPECT_EQ(clock.Now(), DateTime(2024, 7, 14, 12, 1));
    EXPECT_EQ(clock.OffsetSeconds(), -86'400);
}

TEST(ManualClockTest, OffsetIsExactElapsedTimeAcrossAClockChange) {
    platform_testing::ScopedEnvironment environment;
    environment.SetTimeZone(platform_testing::kNewYorkZone);
    // The night the clocks go forward: eight hours away must still credit eight hours.
    ManualClock clock(DateTime(2024, 3, 9, 22));
    const DateTime before = clock.Now();
    clock.SetOffsetSeconds(8 * 3600);
    EXPECT_EQ(clock.Now().SecondsSince(before), 8 * 3600.0);
}

TEST(SystemClockTest, ReadsTheLocalWallClockPlusTheOffset) {
    platform_testing::ScopedEnvironment environment;
    environment.SetTimeZone(platform_testing::kBerlinZone);
    SystemClock clock;
    // Bracketed by readings taken just before and after, so no assumption about how long a call takes.
    DateTime before = DateTime::FromSystemClock(std::chrono::system_clock::now());
    DateTime now = clock.Now();
    DateTime after = DateTime::FromSystemClock(std::chrono::system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);

    clock.SetOffsetSeconds(-3600);
    before = DateTime::FromSystemClock(std::chrono::system_clock::now());
    now = clock.Now();
    after = DateTime::FromSystemClock(std::chrono::system_clock::now());
    EXPECT_LE(before.AddSeconds(-3600), now);
    EXPECT_LE(now, after.AddSeconds(-3600));
}

}  // namespace
