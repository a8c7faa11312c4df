// The spinner panel: opening and closing counted as an open screen, the idle turning, a spin that
// slows to nothing and snaps onto the nearest segment, and spins alternating the idle ring.
#include "game/rewards/double_spinner_controller.h"

#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_recipes.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/rewards/spin_layer.h"
#include "game/ui/popups.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using game::DoubleSpinnerController;
using game::SpinnerRing;

// Builds the panel by hand from bare objects: a window that can be scaled, and two rings each with
// its own container of labels. No frame runs until the panel has all its references.
class SpinnerPanel : public ::testing::Test {
  protected:
    SpinnerPanel() {
        gc = world.CreateObject("GameController")->AddComponent<game::GameController>();
        engine::GameObject* root = world.CreateObject("Panel");
        window = world.CreateObject("Window", &root->transform());
        // The window starts at scale zero, so that the show animation has something to grow from
        // and playing it backwards ends at zero again.
        window->transform().SetLocalScale({0, 0, 1});
        window
            ->AddComponent<engine::TweenAnimation>(DoubleSpinnerController::kShowAnimation,
                                                   engine::recipe::ScaleTo(engine::Vec3::One(), 0.25f))
            ->autoplay = false;
        auto ring = [&](const char* name) { return world.CreateObject(name, &window->transform()); };
        panel = root->AddComponent<DoubleSpinnerController>();
        panel->innerRing = ring("InnerRing");
        panel->innerRingRewardsContainer = ring("InnerLabels");
        panel->outerRing = ring("OuterRing");
        panel->outerRingRewardsContainer = ring("OuterLabels");
        panel->spinnerWindow = window;
        loop.Frames(1);
    }

    float Rotation(const engine::Ref<engine::GameObject>& object) const {
        return object->transform().localRotationZ();
    }
    // Frames until the spin and its snap are over.
    void FinishSpin() {
        // canSpin comes back only after the snap, later than IsSpinning goes false. The limit of
        // 1200 frames keeps a spin that does not end from hanging the run.
        for (int frame = 0; frame < 1200 && !panel->canSpin; ++frame) loop.Frames(1);
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    platform::Preferences preferences{folder.path()};
    platform::ManualClock clock{platform::DateTime(2024, 5, 1, 12)};
    // Holds pointers to the preferences and the clock, so it is declared after them and destroyed
    // before them.
    game::Device::Scope device{game::DeviceServices{&preferences, &clock, folder.path()}};
    engine::World world;
    engine::HeadlessLoop loop{world};
    game::GameController* gc = nullptr;
    engine::GameObject* window = nullptr;
    DoubleSpinnerController* panel = nullptr;
};

TEST_F(SpinnerPanel, TheHighlightedSegmentIsTheNearestAndItsRotationWithinHalfATurn) {
    struct Case {
        float angle;
        int segment;
        float rotation;
    };
    // The index agrees with angle / 45 + 1, rounded half to even, less 1. For 250 that is 6.56,
    // rounded to 7, so segment 6; its 270 degrees are beyond half a turn and become 270 - 360 =
    // -90. Segment 4 stays at 180.
    const Case cases[] = {
        {0, 0, 0},      {100, 2, 90},  {22.5f, 1, 45},  // 1.5 rounds to 2: segment 1
        {67.5f, 1, 45},                                 // 2.5 rounds to 2 as well
        {200, 4, 180},  {250, 6, -90}, {337.4f, 7, -45}, {-20, 0, 0},
    };
    for (const Case& c : cases) {
        panel->angleRotated = c.angle;
        EXPECT_EQ(panel->GetHighlightedSegmentIndex(), c.segment) << c.angle;
        EXPECT_FLOAT_EQ(panel->GetRoundedRotation(), c.rotation) << c.angle;
    }
}

TEST_F(SpinnerPanel, OpeningAndClosingCountAsOneOpenScreenAndShowTheWindow) {
    EXPECT_TRUE(game::OpenPopupNames().empty());
    panel->ShowSpinner();
    panel->ShowSpinner();
    EXPECT_EQ(gc->UIIsOpen(), 1) << "opening an open panel counts once";
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(game::OpenPopupNames(), std::vector<std::string>{"DoubleSpinnerController"});
    // Twice the 0.25 seconds of the animation, so it has surely ended.
    loop.Seconds(0.5);
    EXPECT_FLOAT_EQ(window->transform().localScale().x, 1) << "the ShowSpinner animation played forward";

    panel->HideSpinner();
    // A second closing must not take the count below zero.
    panel->HideSpinner();
    EXPECT_EQ(gc->UIIsOpen(), 0);
    EXPECT_TRUE(game::OpenPopupNames().empty());
    loop.Seconds(0.5);
    EXPECT_FLOAT_EQ(window->transform().localScale().x, 0) << "and backwards";
    EXPECT_TRUE(log.Contains("GameController.Instance.UIIsOpen = 1"));
}

TEST_F(SpinnerPanel, TheSelectedRingTurnsIdly) {
    // Taken as a baseline, since the frame run by the fixture may already have turned the ring.
    float inner = Rotation(panel->innerRing), outer = Rotation(panel->outerRing);
    loop.Frames(4);
    // Four frames at 2.5 degrees each; a spin at full speed makes 50 a frame.
    EXPECT_FLOAT_EQ(Rotation(panel->innerRing), inner + 10);
    EXPECT_FLOAT_EQ(Rotation(panel->innerRingRewardsContainer), Rotation(panel->innerRing));
    EXPECT_FLOAT_EQ(Rotation(panel->outerRing), outer);
    EXPECT_FLOAT_EQ(panel->angleRotated, 0) << "idle turning is not part of a spin";
}

TEST_F(SpinnerPanel, ASpinSlowsToNothingSnapsAndHandsTheIdleTurningToTheOtherRing) {
    panel->ShowSpinner();
    float before = Rotation(panel->innerRing);
    panel->PressedSpinButton();
    EXPECT_TRUE(panel->IsSpinning());
    EXPECT_FALSE(panel->canSpin);
    loop.Frames(1);
    EXPECT_NEAR(Rotation(panel->innerRing) - before, 50, 1e-3) << "the first frame turns at full speed";

    panel->PressedBonusSpinButton();
    panel->HideSpinner();
    EXPECT_EQ(panel->spinnerRing, SpinnerRing::Inner) << "a press during the spin does nothing";
    EXPECT_EQ(gc->UIIsOpen(), 1) << "the panel stays open while it spins";

    // Long enough for the spin to run down, but the snap is still under way: completedSpin is set
    // and the idle turning already belongs to the outer ring.
    loop.Seconds(5);
    EXPECT_FALSE(panel->IsSpinning());
    EXPECT_TRUE(panel->completedSpin);
    EXPECT_EQ(panel->spinnerRing, SpinnerRing::Outer);
    // The range is one full turn that starts half a segment before zero, so segment 0 covers -22.5
    // to 22.5 without a break.
    EXPECT_GE(panel->angleRotated, -22.5f);
    EXPECT_LT(panel->angleRotated, 337.5f);
    // Read before the snap ends, because angleRotated goes back to 0 with it and the target could
    // no longer be worked out.
    float expected = panel->GetRoundedRotation();
    panel->PressedSpinButton();
    EXPECT_TRUE(panel->completedSpin) << "nor during the snap";

    FinishSpin();
    EXPECT_TRUE(panel->canSpin);
    EXPECT_FLOAT_EQ(panel->angleRotated, 0);
    // Both sides are wrapped, since -90 and 270 are the same position of the ring.
    EXPECT_NEAR(game::WrapDegrees(Rotation(panel->innerRing)), game::WrapDegrees(expected), 1e-3);
    EXPECT_NEAR(game::WrapDegrees(Rotation(panel->innerRingRewardsContainer)), game::WrapDegrees(expected),
                1e-3);

    float inner = Rotation(panel->innerRing), outer = Rotation(panel->outerRing);
    loop.Frames(2);
    EXPECT_FLOAT_EQ(Rotation(panel->innerRing), inner) << "after the inner spin the outer ring turns idly";
    EXPECT_NE(Rotation(panel->outerRing), outer);

    panel->PressedSpinButton();
    EXPECT_EQ(panel->spinnerRing, SpinnerRing::Inner) << "the spin button still spins the inner ring";
    FinishSpin();
    panel->PressedBonusSpinButton();
    EXPECT_EQ(panel->spinnerRing, SpinnerRing::Outer) << "and the bonus button the outer one";
}

TEST_F(SpinnerPanel, AnAccumulatedAnglePast337AndAHalfWrapsRound) {
    panel->ShowSpinner();
    // The press keeps this angle, so the first frame makes it 330 + 50 = 380, which is past 337.5
    // and becomes 380 - 360 = 20. That lies within 22.5 of zero, hence segment 0.
    panel->angleRotated = 330;
    panel->PressedSpinButton();
    loop.Frames(1);  // 50 degrees at full speed
    EXPECT_FLOAT_EQ(panel->angleRotated, 20);
    EXPECT_EQ(panel->GetHighlightedSegmentIndex(), 0);
}

}  // namespace
