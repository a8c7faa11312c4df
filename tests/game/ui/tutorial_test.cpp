// The new-player tutorial on the play field: a new game in "Main" is led through buying, merging,
// racing and recalling, other actions are refused with their notices meanwhile, and once done the
// game is marked as having watched it; a game that has watched it, another scene, the test panel
// and the testers' skip never start it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

namespace {

using game::TutorialController;
using game::TutorialStage;
using testing_support::Playfield;
using testing_support::PlayfieldOptions;

// Plays the tutorial through taps and drags on a simulated play field and follows it by its
// current step, the hints' opacity, the notices and the analytics events. The fixture builds a
// field with the tutorial switched on, which default options leave off, and looks up its
// controller. The long test carries one game through the steps in order, so its parts depend on
// what the earlier ones left behind. The table-driven test builds a separate field for each
// situation in which the tutorial must stay out of the way.
PlayfieldOptions WithTutorial() {
    PlayfieldOptions options;
    options.tutorial = true;
    return options;
}

// How far a hint has faded in: 0 hidden, 1 shown.
float Shown(const engine::Ref<engine::TweenAnimation>& hint) {
    // A missing hint or one without a CanvasGroup gives −1, which fails checks for 0 as well as
    // for 1, so an absent hint cannot pass for a hidden one.
    auto* group = hint ? hint->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha() : -1;
}

// Keeps the tutorial's events in the order they were sent. Cutting 7 characters removes "design:"
// and leaves the rest, so "design:FTUE:Funnel:BuyCarsCompleted" becomes
// "FTUE:Funnel:BuyCarsCompleted".
std::vector<std::string> Funnel(const testing_support::RecordingAnalytics& analytics) {
    std::vector<std::string> events;
    for (const std::string& sent : analytics.sent)
        if (sent.starts_with("design:FTUE:")) events.push_back(sent.substr(7));
    return events;
}

// Members are built in declaration order and the constructor body runs last, so the controller is
// looked up in a finished field.
class TutorialTest : public ::testing::Test {
  protected:
    explicit TutorialTest(PlayfieldOptions options = WithTutorial()) : field(std::move(options)) {
        tutorial = field.handles.Find<TutorialController>();
    }

    // The ASSERT ends only this helper, not the test that called it; a failed tap is still
    // reported, and the caller goes on.
    void TapBuy() {
        ASSERT_TRUE(field.Tap(*field.gc->buyButton));
        field.Settle(0.5);
    }
    bool BuyButtonShown() const { return field.gc->buyButton->activeSelf(); }
    // Frames until the step changes (at most the seconds given); the step it is at then.
    TutorialStage UntilStepAfter(TutorialStage stage, double seconds) {
        // Counts 60 frames to a second, so 8 seconds allow at most 480 frames. On a timeout the
        // unchanged step is returned, which makes the caller's comparison fail instead of hanging.
        for (int frame = 0; frame < seconds * 60 && tutorial->TutStage() == stage; ++frame)
            field.loop.Frames(1);
        return tutorial->TutStage();
    }

    Playfield field;
    // Declared after the field, so it records nothing that is sent while the field is being built,
    // and it is destroyed before the field.
    testing_support::RecordingDevice device;
    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialTest, ANewGameIsLedThroughBuyMergeRaceAndRecallThenMarkedWatched) {
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(TutorialController::IsRunning());
    EXPECT_EQ(tutorial->TutStage(), TutorialStage::Buy);
    field.Settle(0.5);
    EXPECT_FLOAT_EQ(Shown(tutorial->buyTutorial), 1) << "the hand over the buy button";
    EXPECT_NEAR(tutorial->buyTutorial->transform().position().x,
                field.gc->buyButton->transform().position().x, 1e-4);

    // Buy: one car, and nothing else.
    TapBuy();
    game::Car* first = field.Spot(0)->CurrCar();
    ASSERT_NE(first, nullptr);
    // True here means that the drag was carried out, not that the game accepted it. The refusal
    // shows in the notice and in the car being back on its spot.
    ASSERT_TRUE(field.DragCarTo(*first, field.Spot(2)->gameObject()));
    EXPECT_EQ(field.Notice(), "Please complete the tutorial");
    field.Settle();
    EXPECT_EQ(first->CurrParkingSpot(), field.Spot(0));
    ASSERT_TRUE(field.DragCarTo(*first, *field.startLine));
    EXPECT_EQ(field.Notice(), "Please complete the tutorial");
    // The notice has the same wording as for the previous drag, so this check is what ties the
    // refusal to the track.
    EXPECT_FALSE(first->IsRacing());
    // Lets the refused car return to its spot before it is picked up again.
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*first, *field.sellButton));
    EXPECT_EQ(field.Notice(), "Can't sell cars right now");
    field.Settle();
    EXPECT_EQ(field.Spot(0)->CurrCar(), first);
    // One car does not complete the buying step; the event comes with the second.
    EXPECT_TRUE(Funnel(device.analytics).empty());

    // The second car: on to merging, with the buy button out of the way.
    TapBuy();
    EXPECT_EQ(tutorial->TutStage(), TutorialStage::Merge);
    EXPECT_EQ(Funnel(device.analytics), std::vector<std::string>{"FTUE:Funnel:BuyCarsCompleted"});
    EXPECT_FLOAT_EQ(Shown(tutorial->buyTutorial), 0);
    EXPECT_FLOAT_EQ(Shown(tutorial->mergeTutorial), 1);
    EXPECT_FALSE(BuyButtonShown());
    // Another second of frames gives the HUD time to refresh its buttons, so a button that came
    // back would be caught.
    field.Settle(1);
    EXPECT_FALSE(BuyButtonShown()) << "the tutorial wins over the HUD, which would show it (1,000 is enough)";
    EXPECT_FALSE(field.gc->videoBuyButton->activeSelf());
    // The handler is called directly because the hidden button cannot be tapped. The refusal must
    // sit in the handler too, and the count stays at 2.
    field.gc->BuyButtonPressed();
    EXPECT_EQ(field.Notice(), "Please complete the tutorial");
    EXPECT_EQ(field.gc->CarsOwned(), 2);

    // Only the car of spot 1 may go, onto spot 0.
    game::Car* second = field.Spot(1)->CurrCar();
    // The target spot is right for a merge but the direction is wrong: the first car is dragged
    // onto the second.
    ASSERT_TRUE(field.DragCarTo(*first, field.Spot(1)->gameObject()));
    EXPECT_EQ(field.Notice(), "Please complete the tutorial");
    field.Settle();
    EXPECT_EQ(field.Spot(1)->CurrCar(), second) << "no merge the other way round";
    EXPECT_EQ(field.gc->CurrExp(), 0);
    // Old notice text stays until it is replaced, so it is cleared here; an empty text after the
    // merge then proves that no new refusal appeared.
    field.notices->notificationText->SetText("");
    ASSERT_TRUE(field.DragCarTo(*second, field.Spot(0)->gameObject()));
    field.Settle();
    EXPECT_EQ(field.Notice(), "");
    EXPECT_EQ(tutorial->TutStage(), TutorialStage::Race);
    EXPECT_EQ(Funnel(device.analytics).back(), "FTUE:Funnel:MergeCarCompleted");
    game::Car* merged = field.Spot(0)->CurrCar();
    ASSERT_NE(merged, nullptr);
    // CarLevel() counts from 0, so 1 is the second level.
    EXPECT_EQ(merged->CarLevel(), 1);
    EXPECT_FLOAT_EQ(Shown(tutorial->raceTutorial), 1);
    EXPECT_NEAR(tutorial->raceTutorial->transform().position().x, field.Spot(0)->transform().position().x,
                1e-4);
    field.CloseAnnouncement();  // the first level-2 car

    // Race: the merged car onto the track; a recall before it has earned anything waits.
    ASSERT_TRUE(field.DragCarTo(*merged, field.Spot(1)->gameObject()));
    EXPECT_EQ(field.Notice(), "Please complete the tutorial");
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*merged));
    // The event is sent as soon as the car is on the track, while the step itself stays at Race
    // until the car has earned something. The two must not be expected to change together.
    EXPECT_EQ(Funnel(device.analytics).back(), "FTUE:Funnel:RaceCarCompleted");
    // Goes to the spot directly, as the recall hint is not up yet; the car must keep racing.
    field.Spot(0)->RecallCar();
    EXPECT_EQ(field.Notice(), "Wait for the car to finish");
    EXPECT_TRUE(merged->IsRacing());
    EXPECT_EQ(tutorial->TutStage(), TutorialStage::Race) << "not before the first earnings";

    // Recall, once the first lap has paid.
    ASSERT_EQ(UntilStepAfter(TutorialStage::Race, 8), TutorialStage::Recall);
    // The lap's pay arrives as a pending amount first, so that is where the earnings are looked
    // for.
    EXPECT_GT(field.gc->CurrencyToAdd().ToFloat(), 0);
    field.Settle(0.5);
    EXPECT_FLOAT_EQ(Shown(tutorial->raceTutorial), 0);
    EXPECT_FLOAT_EQ(Shown(tutorial->recallTutorial), 1);
    // The tappable part is a child named "RecallButton" inside the object that the fixture returns
    // for spot 0.
    ASSERT_TRUE(field.Tap(field.RecallButton(0)->transform().Find("RecallButton")->gameObject()));
    field.loop.Frames(2);
    EXPECT_FALSE(merged->IsRacing());
    // The game counts as watched right after the recall, although the controller keeps running a
    // little longer. Code that asks one of the two questions cannot use the other as its answer.
    EXPECT_EQ(field.gc->WatchedTutorial(), 1);
    EXPECT_TRUE(BuyButtonShown());
    EXPECT_EQ(Funnel(device.analytics),
              (std::vector<std::string>{"FTUE:Funnel:BuyCarsCompleted", "FTUE:Funnel:MergeCarCompleted",
                                        "FTUE:Funnel:RaceCarCompleted", "FTUE:Funnel:RecallCarCompleted",
                                        "FTUE:Funnel:CompletedTutorial"}));
    EXPECT_TRUE(TutorialController::IsRunning()) << "it goes half a second later";
    // Slightly longer than the half second after which the controller goes.
    field.Settle(0.6);
    EXPECT_FALSE(TutorialController::IsRunning());
    EXPECT_EQ(tutorial->TutStage(), TutorialStage::Free);

    // Every action is the player's own again.
    field.Settle();
    // A move to an empty spot, the same kind of action that was refused during the buying step.
    ASSERT_TRUE(field.DragCarTo(*merged, field.Spot(3)->gameObject()));
    field.Settle();
    EXPECT_EQ(merged->CurrParkingSpot(), field.Spot(3));
    TapBuy();
    // The count does not fall with a merge: two cars were bought and became one, and this third
    // purchase still makes 3.
    EXPECT_EQ(field.gc->CarsOwned(), 3);
}

TEST_F(TutorialTest, ALevelTwoCarAlreadyThereEndsTheMergeStepOnTheNextFrame) {
    // Makes the second level known without any merge. The second purchase ends the buying step,
    // the merging step finds its goal already met, and the half second inside TapBuy is enough to
    // arrive at Race.
    field.gc->UnlockCar(1, false);
    TapBuy();
    TapBuy();
    EXPECT_EQ(tutorial->TutStage(), TutorialStage::Race);
}

// Games in which it never starts: it is over at once, hidden and watched, and nothing is refused.
struct NotRun {
    // Added to each check's message, because the cases share one loop and a bare failure would not
    // tell which one broke.
    const char* why;
    PlayfieldOptions options;
};

// The first two cases keep the tutorial switched on and prepare the field in beforeFirstFrame,
// since the controller has to find the reason when it starts. The third leaves the option at its
// default, off.
std::vector<NotRun> NotRunCases() {
    auto watched = WithTutorial();
    watched.beforeFirstFrame = [](Playfield& f) { f.gc->SetWatchedTutorial(1); };
    auto testPanel = WithTutorial();
    testPanel.beforeFirstFrame = [](Playfield& f) {
        f.world.CreateObject("TestPanel")->AddComponent<game::BriskoTest>();
    };
    return {{"the game has watched it", watched},
            {"the test panel is in the scene", testPanel},
            {"testers skip it", PlayfieldOptions{}}};
}

TEST(TutorialNotRun, AGameThatNeedsNoTutorialNeverShowsAHintAndAllowsEverything) {
    std::vector<NotRun> cases = NotRunCases();
    scenes::AreaData otherScene = testing_support::TestArea();
    // The tutorial option stays on for this case, so the scene's name is the sole reason for it
    // not to start.
    otherScene.scene = "Other";
    // Runs one step past the table: with three cases, i goes from 0 to 3, and 3 stands for the
    // other scene, which needs a different constructor.
    for (int i = 0; i <= static_cast<int>(cases.size()); ++i) {
        bool other = i == static_cast<int>(cases.size());
        // The flag is tested before the table is indexed, so cases[3] is not read.
        const char* why = other ? "another scene than Main" : cases[i].why;
        // Either branch initializes the variable directly, with no move from a temporary field.
        Playfield field = other ? Playfield(otherScene, WithTutorial()) : Playfield(cases[i].options);
        testing_support::RecordingDevice device;
        auto* tutorial = field.handles.Find<TutorialController>();
        ASSERT_NE(tutorial, nullptr) << why;
        EXPECT_FALSE(TutorialController::IsRunning()) << why;
        EXPECT_EQ(tutorial->TutStage(), TutorialStage::Free) << why;
        // Holds in every case, also where nothing in the setup marked the game as watched.
        EXPECT_EQ(field.gc->WatchedTutorial(), 1) << why;
        field.Settle(0.5);
        EXPECT_FLOAT_EQ(Shown(tutorial->buyTutorial), 0) << why;
        game::Car* car = field.BuyCar(0);
        field.Settle();
        // The same drag, spot 0 to spot 2, is refused while the tutorial is at its buying step.
        ASSERT_TRUE(field.DragCarTo(*car, field.Spot(2)->gameObject())) << why;
        field.Settle();
        EXPECT_EQ(car->CurrParkingSpot(), field.Spot(2)) << why;
        EXPECT_TRUE(Funnel(device.analytics).empty()) << why;
    }
}

}  // namespace
