// Shakes and punches swing about where the object was and come back exactly there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/vibrate_tween.h"
#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

// Plays shakes and punches on one object, stepping the loop at 1/60 s and reading position, scale
// or angle between steps. How far a swing goes is checked against bounds, but the resting value is
// compared exactly, so an end that lands merely close to the start fails. Two tests leave the loop
// out and compare the list from ShakeOffsets swing by swing, with a seeded Random so that the list
// is the same on each run.
class ShakeTest : public TweenTest {
  protected:
    GameObject& car = Make("Car", {1.5f, -2.25f, -0.1f});
};

TEST_F(ShakeTest, AFadingShakeEndsExactlyWhereItStarted) {
    const Vec3 start = car.transform().position();
    bool done = false;
    DOShakePosition(car.transform(), 0.25f, 0.1f, 100, 90, true).OnComplete([&] { done = true; });
    float farthest = 0;
    // 0.25 s is 15 frames. These are the first 14; the 15th is stepped on its own below, because
    // the car is back at rest in it.
    for (int i = 0; i < 14; ++i) {
        loop.Frames(1);
        farthest = std::max(farthest, Vec3::Distance(car.transform().position(), start));
        EXPECT_EQ(car.transform().position().z, start.z) << "shakes in the plane of the screen";
    }
    EXPECT_GT(farthest, 0.02f) << "it did shake";
    EXPECT_LE(farthest, 0.1f + 1e-5f) << "never beyond its strength";
    loop.Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(car.transform().position(), start);
}

TEST_F(ShakeTest, FadingOutShrinksTheSwingsTowardsTheEnd) {
    Random random(7);
    auto offsets = ShakeOffsets(1, {1, 1, 0}, 20, 90, true, random);
    ASSERT_EQ(offsets.size(), 20u);
    EXPECT_EQ(offsets.back(), Vec3{});
    EXPECT_NEAR(offsets.front().xy().Length(), 1, 1e-5f);
    // Stops before the last offset, which was checked to be zero above.
    for (size_t i = 1; i + 1 < offsets.size(); ++i)
        EXPECT_LT(offsets[i].xy().Length(), offsets[i - 1].xy().Length()) << i;
}

TEST_F(ShakeTest, WithoutRandomnessEverySwingTurnsRightRound) {
    Random random(3);
    auto offsets = ShakeOffsets(1, {1, 1, 0}, 10, 0, false, random);
    // Turning by half a circle negates x and y alike. The last offset is not compared, since a
    // shake closes on its start and not on an opposite swing.
    for (size_t i = 1; i + 1 < offsets.size(); ++i) {
        EXPECT_NEAR(offsets[i].x, -offsets[i - 1].x, 1e-4f);
        EXPECT_NEAR(offsets[i].y, -offsets[i - 1].y, 1e-4f);
    }
}

TEST_F(ShakeTest, APunchSpringsBackToTheScaleItHad) {
    car.transform().SetLocalScale({1.3f, 1.3f, 1});
    DOPunchScale(car.transform(), {0.2f, 0.2f, 0}, 0.3f, 10, 1);
    loop.Frames(1);
    EXPECT_GT(car.transform().localScale().x, 1.3f) << "first towards the punch";
    // With the frame above this makes 18, the whole 0.3 s.
    loop.Frames(17);
    EXPECT_EQ(car.transform().localScale(), (Vec3{1.3f, 1.3f, 1}));
}

TEST_F(ShakeTest, AScalePunchOrShakeIsAShareOfTheObjectsOwnScale) {
    struct Case {
        float own, punch;
    };
    // A sprite at full size, and a world canvas at a hundredth of it, punched out and in.
    for (Case c : {Case{1, 0.2f}, Case{0.01f, 0.2f}, Case{0.01f, -0.15f}}) {
        car.transform().SetLocalScale({c.own, c.own, 1});
        DOPunchScale(car.transform(), {c.punch, c.punch, 0}, 0.3f, 10, 1);
        float lowest = c.own, highest = c.own;
        // One frame more than the 18 of the punch, so it is over before the next case sets a new
        // scale.
        for (int i = 0; i < 19; ++i) {
            loop.Frames(1);
            lowest = std::min(lowest, car.transform().localScale().x);
            highest = std::max(highest, car.transform().localScale().x);
            EXPECT_EQ(car.transform().localScale().z, 1) << "the axis without a punch stays";
        }
        // A negative punch swings down first, so its peak is the lowest value: 0.01 with -0.15
        // should reach about 0.0085. Taken as an absolute amount, 0.2 on 0.01 would reach 0.21
        // instead of 0.012.
        float towards = c.punch > 0 ? highest : lowest, away = c.punch > 0 ? lowest : highest;
        EXPECT_NEAR(towards, c.own * (1 + c.punch), c.own * 0.03f) << c.own << " " << c.punch;
        EXPECT_LE(std::abs(away - c.own), c.own * std::abs(c.punch)) << c.own << " " << c.punch;
        EXPECT_EQ(car.transform().localScale(), (Vec3{c.own, c.own, 1}));
    }
    car.transform().SetLocalScale({0.01f, 0.01f, 1});
    // Strength 0.5 of a scale of 0.01 allows at most 0.01 * 1.5 = 0.015.
    DOShakeScale(car.transform(), 0.3f, 0.5f);
    float highest = 0;
    for (int i = 0; i < 19; ++i) {
        loop.Frames(1);
        highest = std::max(highest, car.transform().localScale().x);
    }
    EXPECT_GT(highest, 0.01f);
    EXPECT_LE(highest, 0.015f + 1e-6f);
}

TEST_F(ShakeTest, ARotationShakeReturnsToItsAngle) {
    car.transform().SetLocalRotationZ(30);
    DOShakeRotation(car.transform(), 0.5f, 15);
    loop.Frames(10);
    EXPECT_NE(car.transform().localRotationZ(), 30.0f);
    // 10 + 20 frames are the 0.5 s of the shake.
    loop.Frames(20);
    EXPECT_EQ(car.transform().localRotationZ(), 30.0f);
}

}  // namespace
