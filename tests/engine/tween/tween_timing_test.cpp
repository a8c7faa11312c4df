// When a tween moves, loops and ends, stepped at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tween.h"
#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

// Pins down on which frame a tween starts, turns, loops and ends, and what value it shows there.
// Durations are chosen to come out as frame counts at 1/60 s, such as 30 for 0.5 s, and the last
// value is compared exactly while those on the way get a tolerance. MoveX is linear, so x reads as
// time played. The loop and rotation cases run through parameterised classes that inherit the same
// object and helpers.
class TweenTimingTest : public TweenTest {
  protected:
    GameObject& thing = Make("Thing", {0, 0, 0});
    float X() const { return thing.transform().position().x; }
    TweenHandle MoveX(float to, float seconds) {
        return DOMoveX(thing.transform(), to, seconds).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTimingTest, EndsOnTheFrameItsDurationIsUpExactlyOnTheEndValue) {
    TweenHandle move = MoveX(10, 1);
    loop.Frames(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
    loop.Frames(29);
    EXPECT_TRUE(move.IsPlaying());
    loop.Frames(1);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(move) << "auto-killed in the frame it ended";
}

TEST_F(TweenTimingTest, TheDefaultEaseSlowsDownTowardsTheEnd) {
    DOMoveX(thing.transform(), 10, 1);
    // Out-quadratic is 1 - (1 - t)^2, which at t = 0.5 gives 0.75 of the way; a linear move would
    // be at 5.
    loop.Frames(30);
    EXPECT_NEAR(X(), 7.5f, 1e-2f) << "out-quadratic at half time";
}

TEST_F(TweenTimingTest, AStepHandsBackTheTimeItDidNotUse) {
    TweenHandle move = MoveX(10, 0.25f);
    // Stepped by hand, without the loop. The first 0.2 s is used up whole; the second needs 0.05 s
    // to reach 0.25 s and returns the other 0.15 s. The tween can still be asked after its end
    // because no stage of the manager has run to auto-kill it.
    EXPECT_NEAR(move.get()->Step(0.2f), 0, 1e-6f);
    EXPECT_NEAR(move.get()->Step(0.2f), 0.15f, 1e-6f);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(move.get()->Step(0.2f), 0.2f) << "a finished tween uses nothing";
}

TEST_F(TweenTimingTest, ADelayedTweenStartsFromWhereTheValueIsWhenTheDelayEnds) {
    TweenHandle move = MoveX(10, 0.5f).SetDelay(0.5f);
    loop.Frames(15);
    EXPECT_EQ(X(), 0.0f);
    // Moved in the middle of the 30 frames of delay. A start value taken when the tween was made
    // would give 5 at half time; taken when the delay ends, it gives 4 + 6 / 2 = 7.
    thing.transform().SetPosition({4, 0, 0});
    loop.Frames(15);
    EXPECT_EQ(X(), 4.0f) << "still waiting";
    loop.Frames(15);
    EXPECT_NEAR(X(), 7, 1e-3f);
    loop.Frames(15);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(move);
}

struct LoopCase {
    int loops;
    LoopType type;
    float endX;
    // A restarting second pass is on its way up here and a yoyo one on its way down; in the middle
    // both are at 5.
    float xAtOneAndAHalfPasses;
};

class TweenLoopTest : public TweenTimingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, EndsWhereItsLastPassEnds) {
    const LoopCase& c = GetParam();
    int passes = 0;
    bool completed = false;
    TweenHandle move =
        MoveX(10, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++passes; }).OnComplete([&] {
            completed = true;
        });
    loop.Frames(45);
    EXPECT_NEAR(X(), c.xAtOneAndAHalfPasses, 1e-3f);
    // The rest of 30 frames a pass, 15 for two loops and 75 for four. A case needs at least two
    // loops, or the number of frames would be negative.
    loop.Frames(30 * c.loops - 45);
    EXPECT_EQ(X(), c.endX);
    EXPECT_EQ(passes, c.loops);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(move);
}

// A yoyo ends at 0 after an even number of passes and at 10 after an odd one, while restarting
// passes end at 10 whatever their number.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{2, LoopType::Restart, 10, 5},
                                           LoopCase{2, LoopType::Yoyo, 0, 5},
                                           LoopCase{3, LoopType::Yoyo, 10, 5},
                                           LoopCase{4, LoopType::Yoyo, 0, 5},
                                           LoopCase{3, LoopType::Restart, 10, 5}));

TEST_F(TweenTimingTest, AYoyoPassRunsBackThroughTheSameValues) {
    // The lopsided ease is what makes this tell. Frame 10 is at a third of the way, 10 / 9 or
    // about 1.11, and frame 50 must show the same. Easing afresh from 10 down to 0 would show
    // about 5.56 there.
    TweenHandle pulse = MoveX(10, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    loop.Frames(10);
    float goingOut = X();
    loop.Frames(40);
    EXPECT_NEAR(X(), goingOut, 1e-3f) << "10 frames before the end of the way back";
}

TEST_F(TweenTimingTest, EndlessLoopsNeverComplete) {
    int passes = 0;
    TweenHandle move = MoveX(10, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++passes; });
    loop.Frames(600);
    EXPECT_TRUE(move.IsPlaying());
    // 600 frames at 15 a pass.
    EXPECT_EQ(passes, 40);
    EXPECT_EQ(X(), 0.0f) << "an even number of passes is back at the start, exactly";
}

TEST_F(TweenTimingTest, TimeScaleTwoTakesHalfTheFrames) {
    TweenHandle move = MoveX(10, 1).SetTimeScale(2);
    EXPECT_EQ(FramesUntilDead(move), 30);
}

TEST_F(TweenTimingTest, TheWorldTimeScaleSlowsTweensUnlessTheyIgnoreIt) {
    // Half speed doubles the 30 frames of the first tween to 60; the second goes by real time.
    world.time().timeScale = 0.5f;
    TweenHandle game = MoveX(10, 0.5f);
    TweenHandle real = DOMoveY(thing.transform(), 10, 0.5f).SetIgnoreTimeScale();
    loop.Frames(30);
    EXPECT_FALSE(real) << "real time: done in 30 frames";
    EXPECT_TRUE(game);
    loop.Frames(30);
    EXPECT_FALSE(game);
    EXPECT_EQ(thing.transform().position(), (Vec3{10, 10, 0})) << "x and y moves side by side";
}

TEST_F(TweenTimingTest, PausedTweensHoldStill) {
    TweenHandle move = MoveX(10, 1);
    loop.Frames(15);
    move.Pause();
    float held = X();
    loop.Frames(60);
    EXPECT_EQ(X(), held);
    EXPECT_FALSE(move.IsPlaying());
    move.Play();
    // 60 frames less the 15 played before the pause; the 60 paused ones do not count.
    EXPECT_EQ(FramesUntilDead(move), 45);
}

TEST_F(TweenTimingTest, PlayingBackwardsReturnsToTheStartInTheTimeItTookAndStaysForReplay) {
    bool rewound = false;
    // Without this the tween would be killed in frame 60 and there would be nothing left to play
    // backwards.
    TweenHandle move = MoveX(10, 1).SetAutoKill(false).OnRewind([&] { rewound = true; });
    loop.Frames(60);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_TRUE(move) << "kept for replay";
    move.PlayBackwards();
    loop.Frames(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
    loop.Frames(30);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_TRUE(rewound);
    EXPECT_FALSE(move.IsPlaying()) << "waits at the start";
    move.PlayForward();
    loop.Frames(60);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_TRUE(move.IsComplete());
}

TEST_F(TweenTimingTest, PlayingBackwardsFromTheMiddleTurnsRound) {
    TweenHandle move = MoveX(10, 1);
    loop.Frames(45);
    move.PlayBackwards();
    // 45 frames out take 45 frames back, so one before the end x is still about 0.17.
    loop.Frames(44);
    EXPECT_GT(X(), 0.0f);
    loop.Frames(1);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(TweenTimingTest, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    TweenHandle move = MoveX(10, 0.5f).SetDelay(0.25f).SetAutoKill(false);
    // 15 frames of delay and 30 of moving, the same split as after the restart below.
    loop.Frames(45);
    EXPECT_EQ(X(), 10.0f);
    move.Restart();
    EXPECT_EQ(X(), 0.0f) << "shown at the start at once";
    loop.Frames(15);
    EXPECT_EQ(X(), 0.0f);
    loop.Frames(30);
    EXPECT_EQ(X(), 10.0f);
    // Skipping the delay puts frame 15 at half of the move; with it, x would still be 0.
    move.Restart(false);
    loop.Frames(15);
    EXPECT_NEAR(X(), 5, 1e-3f) << "without the delay";
}

TEST_F(TweenTimingTest, ZeroDurationJumpsToTheEndOnItsFirstStep) {
    int completions = 0;
    TweenHandle move = MoveX(10, 0).SetDelay(0.1f).OnComplete([&] { ++completions; });
    // The delay of 0.1 s is 6 frames. In the sixth, the delay runs out and the tween jumps,
    // completes and is killed.
    loop.Frames(5);
    EXPECT_EQ(X(), 0.0f);
    loop.Frames(1);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move);
}

TEST_F(TweenTimingTest, FromStartsAtTheEndValueAtOnceAndPlaysToTheOriginal) {
    thing.transform().SetLocalScale({0.005f, 0.005f, 0.01f});
    // The scale at this moment is kept as the end and zero is written at once. Giving z a value of
    // its own shows that the axes are brought back separately.
    DOScale(thing.transform(), Vec3{}, 0.25f).From();
    EXPECT_EQ(thing.transform().localScale(), Vec3{}) << "before any frame";
    loop.Frames(15);
    EXPECT_EQ(thing.transform().localScale(), (Vec3{0.005f, 0.005f, 0.01f}));
}

TEST_F(TweenTimingTest, FromAGivenValueToTheEndValue) {
    MoveX(10, 0.5f).From(4.0f);
    EXPECT_EQ(X(), 4.0f);
    // Halfway from 4 to 10 is 7.
    loop.Frames(15);
    EXPECT_NEAR(X(), 7, 1e-3f);
}

TEST_F(TweenTimingTest, RelativeEndValuesAddToTheStart) {
    thing.transform().SetPosition({3, 0, 0});
    MoveX(2, 0.5f).SetRelative();
    // The 2 is added to the 3 the object stands at.
    loop.Frames(30);
    EXPECT_EQ(X(), 5.0f);
}

TEST_F(TweenTimingTest, SpeedBasedMovesTakeDistanceOverSpeed) {
    // The last number is a speed here and not a duration: the distance from the origin is sqrt(9 +
    // 16) = 5, so the move takes 0.5 s.
    TweenHandle move = DOMove(thing.transform(), {3, 4, 0}, 10).SetSpeedBased();
    EXPECT_EQ(FramesUntilDead(move), 30) << "5 units at 10 per second";
}

struct RotateCase {
    float from;
    float to;
    RotateMode mode;
    // The angle as it is stored, not wrapped into a single turn, so 360 and 0 are different
    // answers.
    float halfway;
};

class RotateTest : public TweenTimingTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, TurnsTheWayItsModeSays) {
    const RotateCase& c = GetParam();
    thing.transform().SetRotationZ(c.from);
    DORotateZ(thing.transform(), c.to, 1, c.mode).SetEase(Ease::Linear);
    loop.Frames(30);
    EXPECT_NEAR(thing.transform().rotationZ(), c.halfway, 1e-2f);
}

// From 350 to 10 the shortest way is 20 degrees up, passing 360, and from 10 to 350 it is 20 down,
// passing 0. Exact goes by the plain numbers: 350 down to 10 passes 180, and 0 to 720 makes two
// full turns. From -90 to 90 both ways are equally long, and the expected one goes up through 0.
INSTANTIATE_TEST_SUITE_P(Modes, RotateTest,
                         ::testing::Values(RotateCase{350, 10, RotateMode::Shortest, 360},
                                           RotateCase{10, 350, RotateMode::Shortest, 0},
                                           RotateCase{350, 10, RotateMode::Exact, 180},
                                           RotateCase{0, 720, RotateMode::Exact, 360},
                                           RotateCase{-90, 90, RotateMode::Shortest, 0}));

TEST_F(TweenTimingTest, AFloatTweenDrivesAnyGetterAndSetter) {
    float trail = 0.05f;
    auto* owner = thing.AddComponent<Tint>();
    // The number lives in the test and the component is there as the tween's target. The lambdas
    // hold it by reference, so the tween has to be over before the test returns.
    DOFloat(
        *owner, [&] { return trail; }, [&](float v) { trail = v; }, 0.8f, 0.125f);
    // 0.125 s is 7.5 frames, so the eighth ends it.
    loop.Frames(8);
    EXPECT_EQ(trail, 0.8f);
}

}  // namespace
