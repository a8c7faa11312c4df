// The arithmetic of time away: reading an area's log into idle and active seconds, and what each
// pays.
#include "game/areas/earnings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "support/log_capture.h"

namespace {

using game::Earnings;
using game::LevelData;
using game::LevelDataCollection;
using game::Value;
using platform::DateTime;

LevelData At(int hour, int minute, bool focus, int second = 0) {
    return {DateTime(2026, 3, 14, hour, minute, second), focus};
}

double Number(Value v) {
    return v.ToFloat();
}

TEST(AreaLog, GapsUnderThreeMinutesCountAsActiveTheLongerOnesAsIdle) {
    testing_support::LogCapture log;
    // Open from 10:00 to 10:30, away two minutes, open again until 11:00, away twenty minutes.
    LevelDataCollection area{
        {At(10, 0, true), At(10, 30, false), At(10, 32, true), At(11, 0, false), At(11, 20, true)}, 0};
    Earnings e = game::ReadEarnings(area);
    EXPECT_DOUBLE_EQ(e.totalActiveSeconds, 1800 + 120 + 1680);
    EXPECT_DOUBLE_EQ(e.totalIdleSeconds, 1200);
    EXPECT_EQ(log.Count("Earnings: 03/14 10:30:00 focus False -> 03/14 10:32:00 focus True: 120.0 s"), 1)
        << "the pair is logged";
}

TEST(AreaLog, TheSpeedUpLeftTravelsWithTheReadingAndNeverBeyondWhatABoostGives) {
    EXPECT_FLOAT_EQ(game::ReadEarnings({{}, 90}).hyperModeTime, 90);
    EXPECT_FLOAT_EQ(game::ReadEarnings({{}, 1e30f}).hyperModeTime, 300);
    EXPECT_FLOAT_EQ(game::ReadEarnings({{}, -5}).hyperModeTime, 0);
}

TEST(AreaLog, AnEmptyOrSingleEntryLogReadsAsNoTime) {
    for (const LevelDataCollection& area :
         {LevelDataCollection{}, LevelDataCollection{{At(9, 0, false)}, 0}}) {
        Earnings e = game::ReadEarnings(area);
        EXPECT_EQ(e.totalActiveSeconds, 0);
        EXPECT_EQ(e.totalIdleSeconds, 0);
    }
}

TEST(AreaLog, AClockPutBackLowersTheActiveTimeInsteadOfPayingIdleTime) {
    LevelDataCollection area{{At(12, 0, false), At(11, 0, true)}, 0};
    Earnings e = game::ReadEarnings(area);
    EXPECT_DOUBLE_EQ(e.totalActiveSeconds, -3600);
    EXPECT_DOUBLE_EQ(e.totalIdleSeconds, 0);
}

// Every focus change goes into the log of each area not on screen; a compacted log must read as the
// whole one would.
TEST(AreaLog, ACompactedLogReadsAsTheWholeLogWouldAndStaysShortWhileThePlayerSwitchesAway) {
    testing_support::LogCapture log;
    std::mt19937 random(5);
    // Gaps of every kind: a quick switch away, a long play, a close of hours, a clock put back.
    const int gaps[] = {5, 40, 170, 179, 180, 181, 900, 7200, 40000, -30, -3600};
    for (int round = 0; round < 40; ++round) {
        LevelDataCollection whole, compacted;
        DateTime moment(2026, 3, 14, 10, 0, 0);
        bool focus = round % 2 == 0;
        for (int i = 0; i < 60; ++i) {
            moment = moment.AddSeconds(gaps[random() % std::size(gaps)]);
            if (random() % 5 != 0) focus = !focus;  // mostly alternating, as the app reports them
            whole.list.emplace_back(moment, focus);
            compacted.list.emplace_back(moment, focus);
            game::CompactLog(compacted);
        }
        const Earnings a = game::ReadEarnings(whole), b = game::ReadEarnings(compacted);
        EXPECT_NEAR(b.totalActiveSeconds, a.totalActiveSeconds, 1e-6) << "round " << round;
        EXPECT_NEAR(b.totalIdleSeconds, a.totalIdleSeconds, 1e-6) << "round " << round;
        EXPECT_EQ(compacted.list.back().dateTimeString, whole.list.back().dateTimeString)
            << "the next reading starts where the whole log ends";
    }

    // A day of switching to another window and back every few minutes, in the log of an area left.
    LevelDataCollection area{{At(9, 0, false)}, 0};
    for (int minute = 1; minute < 24 * 60; ++minute) {
        area.list.push_back(At(9 + minute / 120, (minute / 2) % 60, minute % 2 == 1, minute % 2 * 20));
        game::CompactLog(area);
    }
    EXPECT_LE(area.list.size(), 4u);
}

struct IdleCase {
    long long minutes;
    double expected;  // at 100 per second, a cap of 480 minutes and a multiplier of 0.01
};

TEST(IdleEarnings, TheRateFallsWithTheAbsenceAndStopsAtTheCap) {
    const IdleCase cases[] = {
        {120, 100 * 60 * 0.875 * 0.01 * 120},  // 6,300
        {480, 100 * 60 * 0.5 * 0.01 * 480},    // 14,400
        {600, 14400},                          // the cap: no more than 480 minutes
        {1, 100 * 60 * (1 + 1 - 1.0 / 480) * 0.5 * 0.01},
        {0, 0},    // 59 seconds are no whole minute
        {-30, 0},  // the clock put back
    };
    for (const IdleCase& c : cases) {
        double paid = Number(game::IdleEarningsFor(c.minutes, Value(100), 480, 0.01f));
        EXPECT_NEAR(paid, c.expected, c.expected * 1e-5 + 1e-9) << c.minutes << " minutes";
    }
}

TEST(ActiveEarnings, PayTheWholeIncomeUpToTheCapAndTheSpeedUpDoublesIt) {
    EXPECT_FLOAT_EQ(Number(game::ActiveEarningsFor(600, Value(100), 0, 480)), 60000);
    EXPECT_FLOAT_EQ(Number(game::ActiveEarningsFor(1e6, Value(100), 0, 480)), 100 * 480 * 60.0f);
    // 90 s of speed-up left, 60 s away: the speed-up lasted all of them.
    EXPECT_FLOAT_EQ(Number(game::ActiveEarningsFor(60, Value(100), 90, 480)), 6000 + 6000);
    EXPECT_FLOAT_EQ(Number(game::ActiveEarningsFor(600, Value(100), 90, 480)), 60000 + 9000);
}

TEST(ActiveEarnings, NegativeTimeFromAClockPutBackPaysNothingAndTakesNothing) {
    EXPECT_FLOAT_EQ(Number(game::ActiveEarningsFor(-3600, Value(100), 90, 480)), 0);
    EXPECT_FLOAT_EQ(Number(game::ActiveEarningsFor(-1, Value(100), 0, 480)), 0);
}

}  // namespace
