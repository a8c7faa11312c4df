// A tween whose target is destroyed dies with it and never touches it again (run under ASan).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/color_tweens.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

// Destroys objects, components or a whole world while tweens on them are running, then steps on
// for long enough that a survivor would have finished. World::Destroy takes effect at the end of a
// frame, so the tests step at least once before they look at the handles. Completion and kill
// callbacks raise the same counter, and a count of 0 means that neither ran. The handles outlive
// their tweens and read as empty.
class TweenLifetimeTest : public TweenTest {
  protected:
    int callbacks = 0;
    Tween::Callback Count() {
        return [this] { ++callbacks; };
    }
};

TEST_F(TweenLifetimeTest, DestroyingTheTargetMidTweenEndsItQuietly) {
    GameObject& car = Make("Car");
    TweenHandle move = DOMove(car.transform(), {5, 5, 0}, 1).OnComplete(Count()).OnKill(Count());
    TweenHandle lap = DOPath(car.transform(), std::vector<Vec3>{{1, 0, 0}, {1, 1, 0}}, 1, {.closed = true})
                          .SetLoops(-1)
                          .OnStepComplete(Count());
    TweenHandle shake = DOShakePosition(car.transform(), 1, 0.5f).OnKill(Count());
    // Well short of the 60 frames that the shortest of the three needs, so they are in full swing
    // when the car goes.
    loop.Frames(10);
    world.Destroy(&car);
    loop.Frames(1);  // the car goes at the end of this frame
    EXPECT_FALSE(move);
    EXPECT_FALSE(lap);
    EXPECT_FALSE(shake);
    // Handles to dead tweens take these calls without effect. Were the car still reached through
    // them, it would be memory already given back.
    move.Complete();
    lap.GotoWaypoint(1, true);
    loop.Frames(60);
    EXPECT_EQ(callbacks, 0) << "their callbacks belong to what was destroyed";
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenLifetimeTest, ATweenMayDestroyItsOwnTargetFromItsCallbacks) {
    GameObject& car = Make("Car");
    TweenHandle shrink = DOScale(car.transform(), 0, 0.05f);
    // The tween lasts 3 frames and asks for the car's destruction in its first update, while it is
    // itself being stepped. The count may be 0 or 1, as the test does not fix whether a completion
    // still comes.
    shrink.OnUpdate([&] { world.Destroy(&car); }).OnComplete(Count());
    loop.Frames(10);
    EXPECT_FALSE(shrink);
    EXPECT_LE(callbacks, 1);
}

TEST_F(TweenLifetimeTest, ASequenceOutlivesTheTargetOfOneOfItsTweens) {
    GameObject& a = Make("A");
    GameObject& b = Make("B");
    SequenceHandle s = tweens.CreateSequence();
    // The two moves start together, so the callback is due after the longer one, at 0.5 s or 30
    // frames. Losing b after 5 frames must not bring it forward or cancel it.
    s.Append(DOMoveX(b.transform(), 1, 0.25f)).Join(DOMoveX(a.transform(), 1, 0.5f)).AppendCallback(Count());
    loop.Frames(5);
    world.Destroy(&b);
    loop.Frames(30);
    EXPECT_EQ(a.transform().position().x, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(s);
}

TEST_F(TweenLifetimeTest, ASequenceBoundToAnObjectEndsWithItCallbacksAndAll) {
    GameObject& car = Make("Car");
    GameObject& other = Make("Other");
    // The object given here is what ties the sequence to the car. By frame 10 the car's own move
    // of 7.5 frames is over and the shake of the other object is running, so nothing but this tie
    // can end the sequence.
    SequenceHandle merge = tweens.CreateSequence(&car);
    merge.Append(DOMoveX(car.transform(), -0.75f, 0.125f))
        .Append(DOShakePosition(other.transform(), 0.25f, 0.1f, 100))
        .AppendCallback(Count());
    merge.OnKill(Count());
    loop.Frames(10);
    world.Destroy(&car);
    loop.Frames(1);
    EXPECT_FALSE(merge);
    loop.Frames(60);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenLifetimeTest, AComponentTargetMayGoWhileItsObjectStays) {
    GameObject& button = Make("Button");
    auto* image = button.AddComponent<Tint>();
    TweenHandle fade = DOFade(*image, 0, 1).OnKill(Count());
    DOMoveX(button.transform(), 3, 0.5f);
    loop.Frames(5);
    world.Destroy(image);
    // 45 frames in total are fewer than the 60 of the fade, so its empty handle comes from the
    // lost image and not from an ordinary end.
    loop.Frames(40);
    EXPECT_FALSE(fade);
    EXPECT_EQ(button.transform().position().x, 3.0f) << "the object's own tweens go on";
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenLifetimeTest, TheWorldMayGoWithTweensStillRunning) {
    // A world of its own, since the fixture's has to last until the test is over.
    auto doomed = std::make_unique<World>();
    GameObject* car = doomed->CreateObject("Car");
    DOMove(car->transform(), {1, 1, 0}, 5).OnKill(Count()).OnComplete(Count());
    SequenceHandle s = TweensOf(*doomed).CreateSequence();
    s.Append(DOScale(car->transform(), 2, 1)).AppendCallback(Count());
    doomed->Step(kFrame);
    doomed.reset();
    EXPECT_EQ(callbacks, 0);
    // The handle is asked after the manager that made the sequence has gone with its world.
    EXPECT_FALSE(s);
}

}  // namespace
