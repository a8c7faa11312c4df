// The wheel's arithmetic: what each kind of segment does to the running result, which segment a
// slowing ring lands on, and how the wait for the next spin reads.
#include "game/rewards/spin_reward.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/rewards/double_spinner.h"
#include "game/rewards/spin_layer.h"
#include "support/log_capture.h"

namespace {

using game::CumulativeReward;
using game::RewardEffect;

TEST(CumulativeRewardTest, EachEffectChangesItsOwnPartFromAFreshResult) {
    struct Case {
        RewardEffect effect;
        float value;
        float base, modification, addition, evaluated;
    };
    const Case cases[] = {
        {RewardEffect::Equals, 100, 100, 1, 0, 100}, {RewardEffect::Add, 3, 1, 1, 3, 4},
        {RewardEffect::Multiply, 2, 1, 2, 0, 2},     {RewardEffect::Divide, 4, 1, 0.25f, 0, 0.25f},
        {RewardEffect::Subtract, 3, 1, 1, -3, -2},
    };
    for (const Case& c : cases) {
        CumulativeReward r;
        r.Reset();
        r.ApplyModification(c.effect, c.value);
        EXPECT_FLOAT_EQ(r.Base, c.base) << static_cast<int>(c.effect);
        EXPECT_FLOAT_EQ(r.Modification, c.modification) << static_cast<int>(c.effect);
        EXPECT_FLOAT_EQ(r.Addition, c.addition) << static_cast<int>(c.effect);
        EXPECT_FLOAT_EQ(r.Evaluate(), c.evaluated) << static_cast<int>(c.effect);
    }
}

TEST(CumulativeRewardTest, TheBonusWorksOnTheInnerResultAndResetStartsAgain) {
    CumulativeReward r;
    r.ApplyModification(RewardEffect::Equals, 100);
    r.ApplyModification(RewardEffect::Multiply, 2);
    r.ApplyModification(RewardEffect::Add, 5);
    EXPECT_FLOAT_EQ(r.Evaluate(), 205);
    r.Reset();
    EXPECT_FLOAT_EQ(r.Base, 1);
    EXPECT_FLOAT_EQ(r.Modification, 1);
    EXPECT_FLOAT_EQ(r.Addition, 0);
}

TEST(CumulativeRewardTest, DividingByZeroIsLoggedAndChangesNothing) {
    testing_support::LogCapture log;
    CumulativeReward r;
    r.ApplyModification(RewardEffect::Equals, 6);
    r.ApplyModification(RewardEffect::Divide, 0);
    EXPECT_FLOAT_EQ(r.Evaluate(), 6);
    EXPECT_TRUE(log.Mentions("divides by 0"));
}

TEST(SegmentChoice, ARingOfEightLandsOnTheNearestSegmentAheadInItsDirection) {
    // Segment i rests at -45 x i degrees: 0, 315, 270 ... 45.
    struct Case {
        float angle, step;
        int segment;
    };
    const Case cases[] = {
        {10, 1, 7},         // turning up from 10: 45 (segment 7) is ahead
        {10, -1, 0},        // turning down from 10: 0 is ahead
        {300, 2, 1},        // up from 300: 315
        {300, -2, 2},       // down from 300: 270
        {359, 0.5f, 0},     // up across 360 to 0
        {0.5f, -0.25f, 0},  // almost there, going down
        {44, 3, 6},         // 45 would be overshot this frame, so 90 is the one approached
        {0, 1, 7},          // leaving a segment: the next one ahead
        {100, 0, -1},       // standing still approaches nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ApproachedSegment(c.angle, c.step, 8), c.segment) << c.angle << " by " << c.step;
}

TEST(SegmentChoice, AnglesWrapIntoOneTurnAndTheShortWayRound) {
    EXPECT_FLOAT_EQ(game::WrapDegrees(-45), 315);
    EXPECT_FLOAT_EQ(game::WrapDegrees(720), 0);
    EXPECT_FALSE(std::signbit(game::WrapDegrees(-0.0f))) << "no -0 for tools to print";
    EXPECT_FLOAT_EQ(game::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(game::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(game::DeltaAngle(0, 180), -180);
}

TEST(SpinnerTexts, TheWaitReadsAsHoursMinutesSecondsWithDaysInFront) {
    using game::DoubleSpinnerHelper;
    EXPECT_EQ(DoubleSpinnerHelper::FormatCountdown(0), "00:00:00");
    EXPECT_EQ(DoubleSpinnerHelper::FormatCountdown(59.9), "00:00:59");
    EXPECT_EQ(DoubleSpinnerHelper::FormatCountdown(14400), "04:00:00");
    EXPECT_EQ(DoubleSpinnerHelper::FormatCountdown(86400 + 7200 + 61), "1.02:01:01");
    EXPECT_EQ(DoubleSpinnerHelper::FormatCountdown(-5), "00:00:00");
    EXPECT_EQ(DoubleSpinnerHelper::Format("Collect {0}!", "200"), "Collect 200!");
    EXPECT_EQ(DoubleSpinnerHelper::FormatNumber(200), "200");
    EXPECT_EQ(DoubleSpinnerHelper::FormatNumber(1.5f), "1.5");
}

}  // namespace
