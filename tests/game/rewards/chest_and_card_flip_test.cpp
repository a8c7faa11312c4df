// The chest and the card flip on a real play field: the chest's steps as time passes and what it
// pays; the cards a crate offers, the picks and taps the flip takes or ignores, and its video.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/rewards/chest_controller.h"
#include "game/rewards/fan_pai_popup_controller.h"
#include "game/ui/popup_fixture.h"
#include "support/log_capture.h"
#include "support/playfield_fixture.h"

namespace {

using game::ChestController;
using game::FanPaiPopupController;
using testing_support::Playfield;
using testing_support::PlayfieldOptions;

// ---- the chest ----

class Chest : public ::testing::Test {
  protected:
    // The first list is the wait in seconds before each step and the second the factor its pay is
    // worked out with: step 0 waits 30 and pays by 30, step 1 waits 60 and has the factor 90.
    static scenes::AreaData WithChest() {
        scenes::AreaData area = testing_support::TestArea();
        area.rewards.chest = {{30, 60}, {30, 90}, {"chest_0", "chest_1"}};
        return area;
    }
    // The step shown after `seconds` more of play (-1: none).
    int StepAfter(double seconds) {
        field.loop.Seconds(seconds);
        return chest->curChest;
    }
    bool Shown() const { return chest->imageNode->gameObject().activeInHierarchy(); }

    // Declared before chest, because members are initialised in this order and
    // ChestController::Instance has to be read after the play field is built.
    Playfield field{WithChest()};
    ChestController* chest = ChestController::Instance;
};

// The steps fall at about 29, 89 and 119 seconds: 28.9 + 0.2 passes the first, 59.8 + 0.2 more the
// 60-second wait for step 1, and 29.8 + 0.2 more the 30-second wait for step 0 again. Each pair of
// calls brackets the change within 0.2 seconds.
TEST_F(Chest, ComesTwentyNineSecondsInGrowsAMinuteLaterAndReturnsToTheFirstAfterTheLast) {
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(StepAfter(28.9), -1);
    EXPECT_EQ(StepAfter(0.2), 0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(chest->imageNode->sprite(), "chest_0");
    EXPECT_EQ(StepAfter(59.8), 0);
    EXPECT_EQ(StepAfter(0.2), 1);
    EXPECT_EQ(chest->imageNode->sprite(), "chest_1");
    EXPECT_EQ(StepAfter(29.8), 1);
    EXPECT_EQ(StepAfter(0.2), 0) << "after the last step, the first";
}

TEST_F(Chest, PaysTheBestCarsLapIncomeTimesItsStepsFactorOverTheLapTimeIntoTheBalance) {
    // Makes level 3 the best car, the level that the expected pay is worked out from.
    field.gc->UnlockCar(3, false);
    testing_support::LogCapture log;
    ASSERT_EQ(StepAfter(29.1), 0);
    const game::Value before = field.gc->CurrCurrency(), lifetime = field.gc->LifetimeEarnings();
    ASSERT_TRUE(field.Tap(chest->imageNode->gameObject()));
    // 30 is the factor of step 0, and GetCarSpeedByLevel gives the lap time: at 3 seconds a lap
    // the chest would pay 30 / 3 = 10 laps of income.
    const game::Value expected =
        field.gc->GetIncomePerLap(3, true) * game::Value(30.0f / field.gc->GetCarSpeedByLevel(3));
    EXPECT_EQ(field.gc->CurrCurrency(), before + expected);
    EXPECT_EQ(field.gc->LifetimeEarnings(), lifetime + expected);
    EXPECT_EQ(chest->curChest, -1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Mentions("(Chest)"));

    const game::Value after = field.gc->CurrCurrency();
    // Called directly, as the image is hidden by now; with curChest at -1 the balance must stay
    // put.
    chest->ChestPressed();
    EXPECT_EQ(field.gc->CurrCurrency(), after) << "no chest, nothing paid";
}

// The wait runs on from the chest's coming, not from its taking. The 50 seconds fall short of the
// 60 for step 1, so the chest is still step 0 when taken, but they exceed the 30 that step 0
// needs, so a new one is already due.
TEST_F(Chest, TakenFiftySecondsAfterItCameTheNextFirstChestComesOnTheNextSecond) {
    ASSERT_EQ(StepAfter(29.1), 0);
    EXPECT_EQ(StepAfter(50), 0);
    chest->AdComplete();
    EXPECT_EQ(chest->curChest, -1);
    EXPECT_EQ(StepAfter(1), 0);
}

TEST(ChestWithoutSteps, NeverShows) {
    Playfield field;  // the test area has no chest steps
    field.loop.Seconds(40);
    EXPECT_EQ(ChestController::Instance->curChest, -1);
    EXPECT_FALSE(ChestController::Instance->imageNode->gameObject().activeInHierarchy());
}

// ---- the card flip ----

class CardFlip : public popup_testing::PopupTest {
  protected:
    // The play field belongs to the base fixture, so it exists before flip reads Instance, and it
    // has settled before a test body starts.
    CardFlip() { field.Settle(); }
    // A crate on spot 0, tapped: the flip opens for it.
    game::Car* TapACrate() {
        game::Car* crate = field.PlaceCar(0, 0);
        crate->EnableAsCrate();
        field.Settle();
        // EXPECT and not ASSERT, because ASSERT_TRUE returns without a value and does not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(field.Tap(crate->gameObject()));
        return crate;
    }
    bool PressCard(int index) { return Press(flip->cardButtons[static_cast<std::size_t>(index)].get()); }
    void UntilTurned() {
        // The limit of 300 frames lets a flip that does not end fail in the checks that follow
        // instead of hanging the run.
        for (int frame = 0; frame < 300 && flip->isFanPaiing; ++frame) field.loop.Frames(1);
    }
    // cardReverses holds the side that shows the car: inactive while the card lies face down,
    // active once it has turned.
    bool FaceShown(int index) const {
        return flip->cardReverses[static_cast<std::size_t>(index)]->activeSelf();
    }

    FanPaiPopupController* flip = FanPaiPopupController::Instance;
};

struct CardLevels {
    const char* name;
    int best;  // the shop's best buyable level
    std::set<int> normal, video;
};

class CardLevelsOffered : public CardFlip, public ::testing::WithParamInterface<CardLevels> {};

// The picked card holds best or best + 1 and the other one level more, both capped at level 7. For
// best 6 that gives 6 or 7 on the picked card and 7 either way on the other.
TEST_P(CardLevelsOffered, ThePickedCardOneOfTwoAndTheOtherOneAboveEachButNeverPastTheLastCar) {
    const CardLevels& c = GetParam();
    std::set<int> normal, video;
    // A hundred draws make it practically certain that both outcomes of a two-way draw turn up, so
    // the sets can be compared exactly.
    for (int i = 0; i < 100; ++i) {
        flip->ShowFanPai(c.best, nullptr);
        normal.insert(flip->NormalCarLevel);
        video.insert(flip->VideoCarLevel);
        flip->HideFanPai(false);
    }
    EXPECT_EQ(normal, c.normal);
    EXPECT_EQ(video, c.video);
    EXPECT_EQ(OpenScreens(), 0);
}

// The test area has eight levels, 0 to 7.
INSTANTIATE_TEST_SUITE_P(Cases, CardLevelsOffered,
                         ::testing::Values(CardLevels{"BestTwo", 2, {2, 3}, {3, 4}},
                                           CardLevels{"BestFive", 5, {5, 6}, {6, 7}},
                                           CardLevels{"BestSixNextToTheLast", 6, {6, 7}, {7}},
                                           CardLevels{"BestTheLast", 7, {7}, {7}}),
                         [](const ::testing::TestParamInfo<CardLevels>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CardFlip, ThePickedCardTurnsThenTheOtherAndATapOnThePickedOneTakesItsCar) {
    testing_support::LogCapture log;
    game::Car* crate = TapACrate();
    ASSERT_TRUE(flip->isOpen);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"FanPaiPopupController"}));
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_EQ(field.SoundCount("sfx_open_gift"), 1);
    EXPECT_FALSE(FaceShown(0));
    EXPECT_FALSE(FaceShown(1));

    ASSERT_TRUE(PressCard(1));
    EXPECT_EQ(flip->selectIndex, 1);
    EXPECT_TRUE(flip->isFanPaiing);
    // The presses do reach the buttons, so ASSERT_TRUE holds; it is the flip that drops them while
    // isFanPaiing is set.
    ASSERT_TRUE(PressCard(0));  // the other card while they turn
    ASSERT_TRUE(PressCard(1));  // and the picked one
    EXPECT_TRUE(flip->isOpen) << "taps while the cards turn are ignored";
    EXPECT_TRUE(Shown().empty()) << "no video asked for";
    UntilTurned();
    EXPECT_TRUE(FaceShown(1));
    EXPECT_TRUE(FaceShown(0));
    // The buttons follow the choice and not the card's place: card 1 was picked, so it gets the
    // normal button and card 0 the video button.
    EXPECT_TRUE(flip->normalButtons[1]->activeSelf());
    EXPECT_TRUE(flip->videoButtons[0]->activeSelf());
    EXPECT_FALSE(flip->normalButtons[0]->activeSelf());
    EXPECT_EQ(flip->carImages[1]->sprite(), field.gc->GetIsoSprite(flip->NormalCarLevel));
    EXPECT_EQ(flip->carImages[0]->sprite(), field.gc->GetIsoSprite(flip->VideoCarLevel));
    EXPECT_TRUE(crate->IsWrapped()) << "the crate waits for the flip";

    const int picked = flip->NormalCarLevel;
    ASSERT_TRUE(PressCard(1));
    EXPECT_FALSE(flip->isOpen);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(crate->CarLevel(), picked);
#ifndef NDEBUG  // the advert bridge writes this line in development builds only
    EXPECT_TRUE(log.Contains("SDKManager.CommonLog eventID = fanpai_normal param = "));
#endif
    // The level is already set at the tap, while the wrapping is given time to come off.
    field.loop.Seconds(1.2);
    EXPECT_FALSE(crate->IsWrapped());
}

TEST_F(CardFlip, TheOtherCardTakesTheBetterCarOnlyForAVideoWatchedToItsEnd) {
    game::Car* crate = TapACrate();
    ASSERT_TRUE(PressCard(0));
    UntilTurned();
    const int better = flip->VideoCarLevel;

    ASSERT_TRUE(PressCard(1));
    EXPECT_EQ(Shown(), (std::vector<int>{6})) << "the card flip's placement";
    EXPECT_TRUE(flip->isWatchVideo);
    ASSERT_TRUE(PressCard(0));
    EXPECT_TRUE(flip->isOpen) << "taps while the video plays are ignored";
    // "0" answers for a video closed early, "1" further down for one watched to its end.
    Answer("0");
    EXPECT_TRUE(flip->isOpen) << "a video not watched to its end hands nothing over";
    EXPECT_FALSE(flip->isWatchVideo);
    EXPECT_TRUE(crate->IsWrapped());

    // A request made too soon after another one is refused, so the pause has to pass before the
    // second try.
    AfterThePause();
    ASSERT_TRUE(PressCard(1));
    Answer("1");
    EXPECT_FALSE(flip->isOpen);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_EQ(crate->CarLevel(), better);
}

TEST_F(CardFlip, WithoutAVideoTheNoticeSaysSoAndThePickedCarCanStillBeTaken) {
    game::Car* crate = TapACrate();
    ASSERT_TRUE(PressCard(0));
    UntilTurned();
    VideoReady(false);
    ASSERT_TRUE(PressCard(1));
    EXPECT_EQ(field.Notice(), "Sorry, Ad is not available");
    EXPECT_TRUE(flip->isOpen);
    // Were this set, the tap on the picked card below would be ignored as it is during a playing
    // video.
    EXPECT_FALSE(flip->isWatchVideo);
    EXPECT_TRUE(Shown().empty());
    const int picked = flip->NormalCarLevel;
    ASSERT_TRUE(PressCard(0));
    EXPECT_EQ(crate->CarLevel(), picked);
}

}  // namespace
