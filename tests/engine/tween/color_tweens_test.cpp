// Colours and fades work on any type with a colour or an opacity, written by anyone.
#include "engine/tween/color_tweens.h"

#include <gtest/gtest.h>

#include "tween_fixture.h"

using namespace engine;
using namespace tween_testing;

namespace {

class ColorTweenTest : public TweenTest {
  protected:
    // Must come before the two components, which are added to it as the members are initialised in
    // this order.
    GameObject& button = Make("SellButton");
    Tint& image = *button.AddComponent<Tint>();
    Group& group = *button.AddComponent<Group>();
};

TEST_F(ColorTweenTest, AColourTweenReachesItsColour) {
    DOColor(image, Color{1, 0, 0, 1}, 0.125f);
    // The tween lasts 7.5 frames, so the eighth passes its end. The exact comparison needs the
    // target itself written there, not a value worked out near it.
    loop.Frames(8);
    EXPECT_EQ(image.color(), (Color{1, 0, 0, 1}));
}

TEST_F(ColorTweenTest, AFadeOfAColourChangesOnlyItsAlpha) {
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    DOFade(image, 0, 0.25f).SetEase(Ease::Linear);
    loop.Frames(15);
    EXPECT_EQ(image.color(), (Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(ColorTweenTest, AFadeAndAColourTweenRunSideBySide) {
    DOColor(image, Color{0, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    DOFade(image, 0, 0.5f).SetEase(Ease::Linear);
    loop.Frames(15);
    // Both tweens write the same colour. Alpha follows the fade to 0 although the colour tween's
    // target has alpha 1, so neither may overwrite the other's channels.
    EXPECT_NEAR(image.color().r, 0.5f, 1e-3f);
    EXPECT_NEAR(image.color().a, 0.5f, 1e-3f);
    loop.Frames(15);
    EXPECT_EQ(image.color(), (Color{0, 0, 0, 0}));
}

TEST_F(ColorTweenTest, AFadingGroupFadesItsOwnOpacity) {
    group.SetAlpha(1);
    DOFade(group, 0.9f, 0.125f);
    loop.Frames(8);
    EXPECT_EQ(group.alpha(), 0.9f);
}

TEST_F(ColorTweenTest, AFadeDiesWithTheComponentItFades) {
    // Lasts 60 frames and loses its component after five, so an empty handle below cannot come
    // from the fade finishing.
    TweenHandle fade = DOFade(image, 0, 1);
    loop.Frames(5);
    world.Destroy(&image);
    loop.Frames(2);
    EXPECT_FALSE(fade);
    EXPECT_TRUE(tweens.IsTweening(&image) == false);
}

}  // namespace
