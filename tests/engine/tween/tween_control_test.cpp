// Killing, completing and finding tweens, and what their callbacks may do to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/transform_tweens.h"
#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

// Ends, finds and moves tweens through their handles or the manager, and checks both the value
// left behind and the order of the callbacks. Callbacks append words to one shared list, so a call
// that is missing, doubled or out of order shows up as a different list. Several tests act on
// tweens from inside callbacks, while the manager is still stepping. Completing comes before
// killing, and a killed tween leaves its handle empty.
class TweenControlTest : public TweenTest {
  protected:
    GameObject& thing = Make("Thing");
    std::vector<std::string> calls;
    // The word is copied into the callback, which runs long after Note has returned.
    Tween::Callback Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    float X() const { return thing.transform().position().x; }
    // Linear, so the position tells the time played: 10 units in 1 s is 5 after 30 frames. A test
    // that sets OnComplete again replaces the note made here, and "complete" is then absent from
    // its list.
    TweenHandle MoveX(float to, float seconds) {
        return DOMoveX(thing.transform(), to, seconds)
            .SetEase(Ease::Linear)
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }
};

TEST_F(TweenControlTest, KillWithCompleteJumpsToTheEndAndCallsBackOnce) {
    TweenHandle move = MoveX(10, 1);
    loop.Frames(10);
    move.Kill(true);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(move);
    move.Kill(true);
    loop.Frames(60);
    EXPECT_EQ(calls.size(), 2u) << "a dead tween calls nothing more";
}

TEST_F(TweenControlTest, KillWithoutCompleteLeavesTheValueWhereItIs) {
    TweenHandle move = MoveX(10, 1);
    loop.Frames(30);
    move.Kill();
    loop.Frames(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenControlTest, KillWithCompleteOfAFinishedKeptTweenDoesNotCompleteTwice) {
    TweenHandle move = MoveX(10, 0.5f).SetAutoKill(false);
    loop.Frames(30);
    // The 30 frames have already completed the tween, and turning auto-kill off is what keeps it
    // to be killed here.
    move.Kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControlTest, AutoKillCallsOnCompleteThenOnKillInTheFrameItEnds) {
    MoveX(10, 0.5f).OnStepComplete(Note("pass"));
    loop.Frames(29);
    EXPECT_TRUE(calls.empty());
    loop.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"pass", "complete", "kill"}));
}

TEST_F(TweenControlTest, ATweenKilledFromItsOwnCallbacksStopsThere) {
    // Declared before it is assigned so that the callback can capture it by reference. The
    // callback first runs in the loop, when the handle has been filled.
    TweenHandle move;
    move = MoveX(10, 0.5f).SetLoops(3).OnStepComplete([&] {
        calls.push_back("pass");
        move.Kill();
    });
    // Longer than the 90 frames of three passes, so a tween that went on would have added more
    // passes to the list.
    loop.Frames(120);
    EXPECT_EQ(calls, (std::vector<std::string>{"pass", "kill"}));
    EXPECT_EQ(X(), 10.0f) << "left as its first pass ended";
}

TEST_F(TweenControlTest, ATweenKilledWithCompleteFromItsOwnUpdate) {
    TweenHandle move;
    move = MoveX(10, 1).OnUpdate([&] {
        // Reached about 12 frames in, so the jump to the end is made by the kill and not by the
        // time played.
        if (X() > 2) move.Kill(true);
    });
    loop.Frames(60);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControlTest, ACompletionCallbackMayKillItsOwnTweenAndMakeANewOne) {
    TweenHandle first;
    TweenHandle second;
    first = MoveX(10, 0.5f).OnComplete([&] {
        // The tween counts as complete by now, so asking to complete it again must not call this
        // function a second time.
        first.Kill(true);
        second = DOMoveX(thing.transform(), 0, 0.5f).SetEase(Ease::Linear);
    });
    loop.Frames(30);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_TRUE(second.IsPlaying());
    loop.Frames(1);
    // One of 30 frames back from 10 towards 0 gives about 9.667. Had the new tween been stepped in
    // the frame that made it, x would have left 10 already above.
    EXPECT_NEAR(X(), 10 - 10.0f / 30, 1e-3f) << "made during the stage: starts with the next one";
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"})) << "its kill, not a second completion";
}

TEST_F(TweenControlTest, ACallbackMayKillOtherTweensOfTheSameStage) {
    GameObject& other = Make("Other");
    TweenHandle victim =
        DOMoveX(other.transform(), 10, 1).SetEase(Ease::Linear).OnKill(Note("victim killed"));
    // Fires in frame 15, when the victim has covered 15/60 of its 10 units.
    MoveX(10, 0.25f).OnComplete([&] { victim.Kill(); });
    loop.Frames(30);
    EXPECT_FALSE(victim);
    EXPECT_NEAR(other.transform().position().x, 2.5f, 1e-3f) << "stopped in the frame it was killed";
    EXPECT_EQ(calls, (std::vector<std::string>{"victim killed", "kill"}));
}

TEST_F(TweenControlTest, CallsOnAnEmptyHandleDoNothing) {
    TweenHandle none;
    none.SetLoops(3).SetEase(Ease::InBack).OnComplete(Note("complete"));
    none.Play();
    none.Restart();
    none.Kill(true);
    none.GotoWaypoint(2, true);
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenControlTest, ByIdAndByTarget) {
    GameObject& other = Make("Other");
    TweenHandle a = MoveX(10, 1).SetId("Pulse");
    TweenHandle b = DOMoveY(other.transform(), 10, 1).SetId("Pulse");
    TweenHandle c = DOScale(other.transform(), 2, 1).SetId("Grow");
    EXPECT_TRUE(tweens.IsTweening("Grow"));
    EXPECT_TRUE(tweens.IsTweening(&other));
    EXPECT_EQ(tweens.Pause("Pulse"), 2);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(c.IsPlaying());
    // Finds both tweens of the object, the paused move and the running scale, although they were
    // started on its transform and not on the object.
    EXPECT_EQ(tweens.Complete(&other), 2);
    EXPECT_EQ(other.transform().position().y, 10.0f);
    EXPECT_EQ(other.transform().localScale(), (Vec3{2, 2, 2}));
    // The second "Pulse" was completed above but is still held, so it counts here too.
    EXPECT_EQ(tweens.Kill("Pulse", true), 2);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(tweens.IsTweening("Pulse"));
    EXPECT_TRUE(tweens.IsTweening(&other)) << "the completed scale is auto-killed at the next stage";
    loop.Frames(1);
    EXPECT_FALSE(tweens.IsTweening(&other));
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenControlTest, GotoPutsThePlayheadAtATimeAcrossLoops) {
    TweenHandle move = MoveX(10, 0.5f).SetLoops(4, LoopType::Yoyo);
    // Passes last 0.5 s, so 0.75 s lies halfway through the second one, which runs from 10 back to
    // 0.
    move.Goto(0.75f);
    EXPECT_NEAR(X(), 5, 1e-3f) << "halfway back on the second pass";
    EXPECT_FALSE(move.IsPlaying());
    // 4 * 0.5 s is the very end, and an even number of yoyo passes ends at the start value. No
    // frame is stepped, so the auto-kill has not come and "kill" is not in the list.
    move.Goto(2.0f, true);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

}  // namespace
