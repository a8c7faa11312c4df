// Sequences: entries start exactly where the timeline puts them, callbacks fire at their times,
// and the whole plays, loops and ends like one tween.
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/transform_tweens.h"
#include "support/log_capture.h"
#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

class SequenceTest : public TweenTest {
  protected:
    GameObject& a = Make("A");
    GameObject& b = Make("B");
    std::vector<std::string> calls;
    // Writes the label with the frame it ran on, so one list checks both the order and the timing
    // of callbacks.
    Tween::Callback Note(std::string what) {
        return [this, what] { calls.push_back(what + "@" + std::to_string(world.time().frameCount)); };
    }
    // Linear, so the positions expected in the middle of a move are simple proportions of its
    // time.
    TweenHandle MoveX(GameObject& o, float to, float seconds) {
        return DOMoveX(o.transform(), to, seconds).SetEase(Ease::Linear);
    }
    float X(const GameObject& o) const { return o.transform().position().x; }
};

TEST_F(SequenceTest, AnAppendedTweenStartsExactlyWhereThePreviousOneEnds) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.1f)).Append(MoveX(a, 3, 0.2f));
    EXPECT_NEAR(s.Duration(), 0.3f, 1e-6f);
    loop.Frames(7);  // 0.1167 s: 1/60 s into the second move
    // The second move is 1/60 s into its 0.2 s, so it has covered a twelfth of the way from 1 to
    // 3, about 1.167.
    EXPECT_NEAR(X(a), 1 + 2 * (7 * kFrame - 0.1f) / 0.2f, 1e-3f);
    loop.Frames(11);
    EXPECT_EQ(X(a), 3.0f);
    EXPECT_FALSE(s);
}

TEST_F(SequenceTest, ALaterTweenStartsFromWhereTheEarlierOneLeftTheObject) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, -0.75f, 0.125f)).Append(MoveX(a, 0, 0.125f));
    loop.Frames(8);
    // The first move ends at 7.5 frames, inside frame 8. The second must start from the exact
    // -0.75 and use the half frame left over, which gives about -0.7; starting on the next frame
    // would lose that time.
    EXPECT_NEAR(X(a), -0.75f + 0.75f * (8 * kFrame - 0.125f) / 0.125f, 1e-3f);
    loop.Frames(8);
    EXPECT_EQ(X(a), 0.0f);
}

TEST_F(SequenceTest, CallbacksFireOnTheFrameTheirTimeIsReached) {
    SequenceHandle s = tweens.CreateSequence();
    // At 60 frames a second the move ends on frame 30 and the interval on frame 45. Something at
    // time 0 fires on the first frame, not when it is added.
    s.AppendCallback(Note("begin"))
        .Append(MoveX(a, 1, 0.5f).OnComplete(Note("moved")))
        .AppendCallback(Note("after move"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("after wait"))
        .InsertCallback(0.2f, Note("at 0.2"));
    s.OnComplete(Note("done"));
    loop.Frames(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin@1", "at 0.2@12", "moved@30", "after move@30",
                                               "after wait@45", "done@45"}));
}

TEST_F(SequenceTest, JoinAndInsertOverlapEntries) {
    SequenceHandle s = tweens.CreateSequence();
    // `Join` starts with the entry appended before it, at 0, and `Insert` at the time given. The
    // last of them ends at 0.25 + 0.25, so the whole lasts 0.5 s and not the sum of the three.
    s.Append(MoveX(a, 1, 0.5f)).Join(MoveX(b, 2, 0.25f)).Insert(0.25f, DOMoveY(b.transform(), 4, 0.25f));
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
    loop.Frames(15);
    EXPECT_NEAR(X(a), 0.5f, 1e-3f);
    EXPECT_EQ(X(b), 2.0f);
    loop.Frames(15);
    EXPECT_EQ(b.transform().position().y, 4.0f);
}

TEST_F(SequenceTest, ATweensDelayShiftsWhereItBeginsInTheSequence) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.25f).SetDelay(0.25f)).AppendCallback(Note("end"));
    // The tween's delay counts as part of its length: 0.25 s of waiting plus 0.25 s of moving.
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
    loop.Frames(15);
    EXPECT_EQ(X(a), 0.0f);
    loop.Frames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"end@30"}));
}

TEST_F(SequenceTest, LoopingRestartsEveryEntryAndFiresItsCallbacksEachPass) {
    SequenceHandle s = tweens.CreateSequence();
    s.AppendCallback(Note("start")).Append(MoveX(a, 1, 0.25f));
    s.SetLoops(3);
    loop.Frames(20);
    // A pass is 15 frames, so frame 20 is five into the second. The object must have gone back to
    // 0 for this to be a third of the way.
    EXPECT_NEAR(X(a), 5 * kFrame / 0.25f, 1e-3f) << "second pass, moving again from 0";
    loop.Frames(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "start@15", "start@30"}))
        << "each pass begins as the last ends";
    EXPECT_EQ(X(a), 1.0f);
}

TEST_F(SequenceTest, AYoyoSequenceRunsItsTimelineBack) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.25f)).Append(MoveX(b, 1, 0.25f));
    s.SetLoops(2, LoopType::Yoyo);
    // Forward takes 30 frames, so frame 45 is halfway back: the second move is undone and the
    // first is about to be.
    loop.Frames(45);
    EXPECT_EQ(X(b), 0.0f) << "b went back first";
    EXPECT_EQ(X(a), 1.0f);
    loop.Frames(15);
    EXPECT_EQ(X(a), 0.0f);
}

TEST_F(SequenceTest, KillWithCompletePlaysOutWhatIsLeft) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.5f)).AppendCallback(Note("end")).Append(MoveX(b, 2, 0.5f));
    s.OnComplete(Note("done")).OnKill(Note("kill"));
    loop.Frames(10);
    // Jumps to the end within this call. Entries not yet reached are still played, the callback
    // between them included, then completion is reported and the kill last, all on frame 10.
    s.Kill(true);
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_EQ(X(b), 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"end@10", "done@10", "kill@10"}));
}

TEST_F(SequenceTest, ASequenceKilledFromItsOwnCallbackStopsThere) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.25f));
    // The sequence is killed while it is being stepped, so that step has to stop here: the move of
    // B and the last callback must not run.
    s.AppendCallback([&] { s.Kill(); }).Append(MoveX(b, 1, 0.25f)).AppendCallback(Note("never"));
    s.OnKill(Note("kill"));
    loop.Frames(60);
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_EQ(X(b), 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill@15"}));
}

TEST_F(SequenceTest, RestartPlaysItAllAgainAndBackwardsUndoesIt) {
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.25f)).Append(MoveX(b, 1, 0.25f)).AppendCallback(Note("end"));
    // Otherwise the sequence would die at its end and there would be nothing left to play
    // backwards or restart.
    s.SetAutoKill(false);
    loop.Frames(30);
    s.PlayBackwards();
    loop.Frames(30);
    EXPECT_EQ(X(a), 0.0f);
    EXPECT_EQ(X(b), 0.0f);
    s.Restart();
    EXPECT_EQ(X(a), 0.0f);
    loop.Frames(30);
    EXPECT_EQ(X(b), 1.0f);
    // The backward pass from frame 30 to 60 fires nothing; the callback comes again when the
    // restarted pass ends on frame 90.
    EXPECT_EQ(calls, (std::vector<std::string>{"end@30", "end@90"}));
}

TEST_F(SequenceTest, TweensInASequenceAreDrivenByItAlone) {
    testing_support::LogCapture log;
    TweenHandle move = MoveX(a, 1, 0.5f);
    SequenceHandle s = tweens.CreateSequence();
    s.Append(move);
    // Once appended, the tween's own handle no longer controls it. This and the kill below are
    // refused with a log message, so the move still reaches 1.
    move.Pause();
    move.Kill();
    EXPECT_TRUE(move) << "still there";
    EXPECT_TRUE(log.Mentions("driven by its sequence"));
    EXPECT_EQ(tweens.activeCount(), 1) << "only the sequence is stepped";
    loop.Frames(30);
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_FALSE(move) << "gone with its sequence";
}

TEST_F(SequenceTest, AStartedSequenceTakesNoMoreEntries) {
    testing_support::LogCapture log;
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.5f));
    // One frame is enough to start the sequence, and from then on its timeline is fixed.
    loop.Frames(1);
    TweenHandle late = MoveX(b, 1, 0.25f);
    s.Append(late);
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
    EXPECT_TRUE(log.Mentions("cannot change once it has started"));
    // The refused tween was left with the tween system, so it runs its 0.25 s in these 15 frames.
    loop.Frames(15);
    EXPECT_EQ(X(b), 1.0f) << "the refused tween plays on its own";
}

TEST_F(SequenceTest, AnEndlessTweenPlaysOnceInASequence) {
    testing_support::LogCapture log;
    SequenceHandle s = tweens.CreateSequence();
    s.Append(MoveX(a, 1, 0.5f).SetLoops(-1));
    // An endless entry would leave no time at which a following one could start, so it counts as a
    // single pass of 0.5 s.
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
    EXPECT_TRUE(log.Mentions("for ever"));
}

}  // namespace
