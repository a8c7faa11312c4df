// Animations placed on objects, started by id on an object, under it, or across the scene.
#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/animation_by_id.h"
#include "engine/tween/tween_recipes.h"
#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

// Places TweenAnimation components on objects, starts them through the functions that look them up
// by id, and reads the result off the object after a number of frames. Those functions return how
// many animations they reached, which is how the tests tell an object, its tree and the whole
// world apart. An animation can be reached once its object has been active, and it builds its
// tween from the recipe again if that tween was killed. Most recipes last 0.25 s, which is 15
// frames.
class TweenAnimationTest : public TweenTest {
  protected:
    // A popup whose "Unlock" animation scales it up to open and back down to close.
    GameObject& popup = Make("UnlockPopup");
    // The flag is set after AddComponent has returned, so the tests that pass true count on the
    // animation still heeding it then.
    TweenAnimation* Add(GameObject& o, std::string id, TweenRecipe recipe, bool autoplay = false) {
        auto* animation = o.AddComponent<TweenAnimation>(std::move(id), std::move(recipe));
        animation->autoplay = autoplay;
        return animation;
    }
    // Reading x is enough here, as the recipes in these tests give x and y the same scale.
    float ScaleOf(const GameObject& o) const { return o.transform().localScale().x; }
    void Shrink(GameObject& o) { o.transform().SetLocalScale({}); }
};

TEST_F(TweenAnimationTest, PlayForwardOpensAndPlayBackwardsCloses) {
    // Shrunk before the animation is added, so that it grows from 0 to 1 whichever moment it takes
    // its start value.
    Shrink(popup);
    TweenAnimation* unlock =
        Add(popup, "Unlock", recipe::ScaleTo(Vec3::One(), 0.25f, {.ease = Ease::Linear}));
    int closed = 0;
    unlock->onRewind = [&] { ++closed; };
    loop.Frames(5);
    EXPECT_EQ(ScaleOf(popup), 0.0f) << "not autoplaying: it waits";
    EXPECT_EQ(DOPlayForwardById(popup, "Unlock"), 1);
    loop.Frames(15);
    EXPECT_EQ(ScaleOf(popup), 1.0f);
    EXPECT_EQ(DOPlayBackwardsById(popup, "Unlock"), 1);
    // With a linear ease, 8 of 15 frames on the way back leave 7/15 of the scale.
    loop.Frames(8);
    EXPECT_NEAR(ScaleOf(popup), 7.0f / 15, 1e-3f);
    loop.Frames(7);
    EXPECT_EQ(ScaleOf(popup), 0.0f);
    EXPECT_EQ(closed, 1);
    DOPlayForwardById(popup, "Unlock");
    loop.Frames(15);
    EXPECT_EQ(ScaleOf(popup), 1.0f) << "opens again";
}

TEST_F(TweenAnimationTest, RestartPlaysFromTheStartWithItsDelay) {
    TweenAnimation* merge =
        Add(popup, "Merge", recipe::ScaleTo({2, 2, 2}, 0.25f, {.ease = Ease::Linear, .delay = 0.1f}));
    DORestartById(popup, "Merge");
    // 6 frames of delay and 15 of scaling.
    loop.Frames(21);
    EXPECT_EQ(ScaleOf(popup), 2.0f);
    EXPECT_EQ(merge->delay() + merge->duration(), 0.35f);
    DORestartById(popup, "Merge");
    // No frame has passed since the restart, so the call itself must put the start value back.
    EXPECT_EQ(ScaleOf(popup), 1.0f);
    loop.Frames(6);
    EXPECT_EQ(ScaleOf(popup), 1.0f) << "waiting its delay again";
    loop.Frames(15);
    EXPECT_EQ(ScaleOf(popup), 2.0f);
}

TEST_F(TweenAnimationTest, OnlyTheAnimationsWithTheIdAreReached) {
    Add(popup, "Unlock", recipe::LocalMoveTo({0, 1, 0}, 0.25f));
    Add(popup, "Shop", recipe::ScaleTo({3, 3, 3}, 0.25f));
    EXPECT_EQ(DOPlayForwardById(popup, "Unlock"), 1);
    EXPECT_EQ(DOPlayForwardById(popup, "Missing"), 0);
    loop.Frames(15);
    EXPECT_EQ(popup.transform().localPosition().y, 1.0f);
    // The move ran to its end while "Shop" on the same object stayed untouched, or the scale would
    // be 3.
    EXPECT_EQ(ScaleOf(popup), 1.0f);
}

TEST_F(TweenAnimationTest, InChildrenReachesTheWholeTreeAndAllByIdTheWholeWorld) {
    GameObject& truck = Make("GoldTruck");
    GameObject* wheel = world.CreateObject("Wheel", &truck.transform());
    Add(truck, "GoldTruckSpawn", recipe::PunchScale({0.2f, 0.2f, 0}, 0.25f));
    Add(*wheel, "GoldTruckSpawn", recipe::PunchScale({0.2f, 0.2f, 0}, 0.25f));
    Add(*wheel, "GoldTruckHit", recipe::PunchScale({0.2f, 0.2f, 0}, 0.25f));
    Add(popup, "GoldTruckSpawn", recipe::PunchScale({0.2f, 0.2f, 0}, 0.25f));
    // The four calls widen the search: the truck itself has one, truck and wheel together have two
    // with this id, the tree has three when no id is asked for, and the world has three with the
    // id because the popup is counted as well.
    EXPECT_EQ(DORestartById(truck, "GoldTruckSpawn"), 1);
    EXPECT_EQ(DORestartByIdInChildren(truck, "GoldTruckSpawn"), 2);
    EXPECT_EQ(DORestartInChildren(truck), 3);
    EXPECT_EQ(DORestartAllById(world, "GoldTruckSpawn"), 3);
    // The wheel was active when its animations were added, so switching it off now does not take
    // it out of the count.
    wheel->SetActive(false);
    EXPECT_EQ(DOPlayBackwardsAllById(world, "GoldTruckSpawn"), 3) << "inactive objects count too";
}

TEST_F(TweenAnimationTest, AnAnimationThatNeverWokeIsSkipped) {
    GameObject& hidden = Make("HiddenPopup");
    // Switched off before the animation is added, so that the component has no chance to wake.
    // Swapping these two lines would test something else.
    hidden.SetActive(false);
    Add(hidden, "LevelUp", recipe::ScaleTo({2, 2, 2}, 0.25f));
    EXPECT_EQ(DOPlayForwardAllById(world, "LevelUp"), 0);
    hidden.SetActive(true);
    EXPECT_EQ(DOPlayForwardAllById(world, "LevelUp"), 1);
    loop.Frames(15);
    EXPECT_EQ(ScaleOf(hidden), 2.0f);
}

TEST_F(TweenAnimationTest, AutoplayStartsAsTheObjectWakes) {
    Add(popup, "HyperAnimate",
        recipe::ScaleTo({1.1f, 1.1f, 1.1f}, 0.25f, {.loops = -1, .loopType = LoopType::Yoyo}), true);
    // The first pass ends at 1.1 after 15 frames and the yoyo is back at 1 after 15 more. With -1
    // loops there is no completion to wait for.
    loop.Frames(15);
    EXPECT_NEAR(ScaleOf(popup), 1.1f, 1e-5f);
    loop.Frames(15);
    EXPECT_NEAR(ScaleOf(popup), 1.0f, 1e-5f);
}

TEST_F(TweenAnimationTest, AKilledAnimationIsBuiltAgainByTheNextCall) {
    TweenAnimation* punch = Add(popup, "Highlight", recipe::PunchScale({0.3f, 0.3f, 0}, 0.25f));
    punch->DOKill();
    EXPECT_FALSE(punch->tween());
    // The handle is empty at this point, so the restart has to make a new tween from the recipe
    // before it can play.
    DORestartById(popup, "Highlight");
    EXPECT_TRUE(punch->tween().IsPlaying());
    loop.Frames(15);
    EXPECT_EQ(ScaleOf(popup), 1.0f);
}

TEST_F(TweenAnimationTest, AFromAnimationShowsItsStartAtOnce) {
    // The recipe's end value 0 becomes the start and is shown without a frame being stepped; the
    // scale of 1 the popup had becomes the end.
    Add(popup, "ShowSpinner", recipe::ScaleTo(Vec3{}, 0.25f, {.from = true}));
    EXPECT_EQ(ScaleOf(popup), 0.0f) << "closed until played";
    DOPlayForwardById(popup, "ShowSpinner");
    loop.Frames(15);
    EXPECT_EQ(ScaleOf(popup), 1.0f);
}

TEST_F(TweenAnimationTest, DestroyingTheAnimationKillsItsTween) {
    TweenAnimation* unlock = Add(popup, "Unlock", recipe::ScaleTo({2, 2, 2}, 1.0f), true);
    int completions = 0;
    unlock->onComplete = [&] { ++completions; };
    // Copied out beforehand, because the component may not be asked for its tween once it is
    // destroyed.
    TweenHandle tween = unlock->tween();
    loop.Frames(5);
    world.Destroy(unlock);
    loop.Frames(1);
    EXPECT_FALSE(tween);
    // 5 + 1 + 60 frames go past the 60 the tween would have needed, so a survivor would have
    // completed and reached 2.
    loop.Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(ScaleOf(popup), 2.0f);
}

TEST_F(TweenAnimationTest, ColourAndFadeRecipesFindTheirComponent) {
    // Both components are on the popup before the recipes that look for them by type. Tint offers
    // color and SetColor, Group offers alpha and SetAlpha, and the two animations run side by side
    // on one object.
    auto* image = popup.AddComponent<Tint>();
    auto* group = popup.AddComponent<Group>();
    Add(popup, "FullTrackColor", recipe::ColorTo<Tint>(Color{1, 0, 0, 1}, 0.25f));
    Add(popup, "IdleEarnings", recipe::FadeTo<Group>(0, 0.25f));
    DOPlayForwardById(popup, "FullTrackColor");
    DOPlayForwardById(popup, "IdleEarnings");
    loop.Frames(15);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace
