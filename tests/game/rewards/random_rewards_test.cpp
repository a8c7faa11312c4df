// The rewards that turn up by themselves, on a real play field: the timer and what holds it back,
// the draw between crates and the truck, crates falling onto free spots (one at a time, in a batch
// and for the time away) and what they hold, and the gold truck's laps, taps and end.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/rewards/gold_truck.h"
#include "game/rewards/random_reward_controller.h"
#include "support/log_capture.h"
#include "support/playfield_fixture.h"

namespace {

using game::Car;
using game::GoldTruck;
using game::RandomRewardController;
using testing_support::Playfield;
using testing_support::PlayfieldOptions;

// Takes a copy of the options, so a caller can pass its own and have just the random rewards
// switched on.
PlayfieldOptions WithRewards(PlayfieldOptions options = {}) {
    options.randomRewards = true;
    return options;
}

std::vector<Car*> Crates(const Playfield& field) {
    std::vector<Car*> crates;
    for (int i = 0; i < Playfield::kSpots; ++i)
        if (Car* car = field.Spot(i)->CurrCar(); car && car->IsCrate()) crates.push_back(car);
    return crates;
}

std::vector<GoldTruck*> Trucks(const Playfield& field) {
    return field.world.FindObjectsOfType<GoldTruck>();
}

class RandomRewards : public ::testing::Test {
  protected:
    // rewards is declared after field, so the controller is looked up once the play field is
    // complete.
    RandomRewards() : rewards(field.handles.Find<RandomRewardController>()) {}

    // Plays until a reward is granted (a crate falls or a truck comes); its time, or -1 when none
    // comes within `seconds`.
    double UntilAReward(double seconds) {
        const double start = field.world.time().time;
        const std::size_t before = Crates(field).size() + Trucks(field).size();
        while (field.world.time().time - start < seconds) {
            field.loop.Frames(1);
            if (Crates(field).size() + Trucks(field).size() != before) return field.world.time().time;
        }
        // A negative result cannot be mistaken for a time, so callers test the sign to tell
        // whether something came.
        return -1;
    }

    Playfield field{WithRewards()};
    RandomRewardController* rewards;
};

TEST_F(RandomRewards, TheFirstComesHalfAMinuteToAMinuteAndAHalfInAndEachNextAPauseLater) {
    ASSERT_NE(rewards, nullptr);
    EXPECT_GE(rewards->randomTime, 30);
    // Whole seconds are drawn, so the longest first wait is 89; the 95 seconds of play below are
    // enough for it.
    EXPECT_LT(rewards->randomTime, 90);
    const double first = UntilAReward(95);
    ASSERT_GT(first, 0);
    EXPECT_GE(first, 30);
    EXPECT_LT(first, 89.1);
    EXPECT_EQ(rewards->currTime, 0);
    const int wait = rewards->randomTime;
    // The next wait is drawn as soon as a reward is granted. If it is 40, then 45 seconds are
    // left, and the second reward comes 45 seconds after the first.
    EXPECT_NEAR(rewards->SecondsToNextReward(), wait + 5, 0.05) << "the pause, then the wait";

    const double second = UntilAReward(100);
    ASSERT_GT(second, 0);
    EXPECT_NEAR(second - first, wait + 5, 0.1) << "the wait is counted from the end of the pause";
}

TEST_F(RandomRewards, ADueRewardWaitsWhileAPopupIsOpenOrTheTutorialIsNotWatchedAndIsTriedEveryFiveSeconds) {
    field.gc->SetUIIsOpen(1);
    // Longer than the longest first wait of 89 seconds, so the reward falls due while the popup
    // holds it back.
    EXPECT_LT(UntilAReward(100), 0);
    EXPECT_LT(rewards->SecondsToNextReward(), 0) << "due, waiting";

    field.gc->SetUIIsOpen(0);
    // Set as the popup is closed, so the tutorial alone is the reason for the wait that follows.
    field.gc->SetWatchedTutorial(0);
    EXPECT_LT(UntilAReward(20), 0);

    field.gc->SetWatchedTutorial(1);
    const double start = field.world.time().time;
    const double granted = UntilAReward(10);
    ASSERT_GT(granted, 0);
    // The next try is at most five seconds off; the extra tenth leaves room for the length of a
    // frame.
    EXPECT_LE(granted - start, 5.1) << "at the next try";
}

TEST_F(RandomRewards, AboutTwoThirdsOfTheDrawsAreCratesAndTheRestTrucks) {
    testing_support::LogCapture log;
    constexpr int kDraws = 900;
    for (int i = 0; i < kDraws; ++i) rewards->ChooseRandomReward();
    // Counted from the log, because a crate that finds no free spot leaves nothing on the field to
    // count.
    const int crates = log.Count("Random reward: a crate");
    const int trucks = log.Count("Random reward: the gold truck");
    EXPECT_EQ(crates + trucks, kDraws) << "a draw of the third kind falls through to the crate";
    // Two kinds in three give a crate, so about 600 of 900 are expected with a standard deviation
    // of about 14. The limits of 540 and 657 lie some four deviations away, which makes a chance
    // failure rare.
    EXPECT_GT(crates, kDraws * 0.6);
    EXPECT_LT(crates, kDraws * 0.73);
    // No frame has run since the draws, so none of the trucks has had time to go.
    EXPECT_EQ(static_cast<int>(Trucks(field).size()), trucks) << "a truck for each; nothing limits them";
    EXPECT_EQ(Crates(field).size(), 4u) << "the crates beyond the free spots are lost";
}

TEST_F(RandomRewards, ACrateFallsOntoTheFirstFreeSpotWrappedAsACrateAndCostsNothing) {
    // Occupies spot 0, which leaves spot 1 as the first free one.
    field.PlaceCar(0, 0);
    field.Settle();
    const game::Value spendable = field.gc->SpendableCurrency();
    const int owned = field.gc->CarsOwned();
    ASSERT_TRUE(rewards->SpawnCrateObject());
    game::ParkingSpot* spot = field.Spot(1);
    Car* crate = spot->CurrCar();
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(crate->IsCrate());
    EXPECT_TRUE(crate->giftWrapped);
    EXPECT_FALSE(crate->isGiftBox);
    EXPECT_EQ(crate->giftWrapping->sprite(), "crate");
    EXPECT_EQ(spot->occupiedSprite->sprite(), "crate_shadow");
    EXPECT_FALSE(crate->CanDrag());
    // Checked before a frame has run, while the crate is still at the top of its fall.
    EXPECT_NEAR(crate->transform().position().y, spot->transform().position().y + 50, 1e-3) << "from the sky";
    EXPECT_EQ(field.gc->SpendableCurrency(), spendable);
    EXPECT_EQ(field.gc->CarsOwned(), owned);

    field.Settle(1.5);
    EXPECT_NEAR(crate->transform().position().y, spot->ParkingPosition().y, 0.05) << "landed";
    // Eight seconds more, to show that the crate does not open by itself.
    field.Settle(8);
    EXPECT_TRUE(crate->IsCrate()) << "it waits for a tap";
}

TEST_F(RandomRewards, ABatchOfFiveFillsTheThreeFreeSpotsAndStops) {
    field.PlaceCar(0, 0);
    rewards->MassCrateDrop(5);
    // Four open spots less the parked car leave three; the last two crates of the batch are
    // dropped.
    EXPECT_EQ(Crates(field).size(), 3u);
    EXPECT_EQ(field.Notice(), "") << "no complaint about the full lot";
    rewards->MassCrateDrop(0);
    rewards->MassCrateDrop(-2);
    EXPECT_EQ(Crates(field).size(), 3u);
    EXPECT_FALSE(rewards->SpawnCrateObject()) << "no free spot";
}

TEST_F(RandomRewards, ACrateHoldsTheFirstCarUntilLevelSixThenAnyCarTheShopSells) {
    for (int level = 1; level <= 5; ++level) field.gc->UnlockCar(level, false);
    // Fifty draws in a row must give level 0, so a wider draw would hardly slip through.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(rewards->GetCarLevel(), 0);
    field.gc->UnlockCar(6, false);  // the shop sells up to level 2
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(rewards->GetCarLevel());
    // The best level on sale is 6 - 4 = 2 and is itself left out of the draw, so 0 and 1 remain;
    // two hundred draws are ample to see both.
    EXPECT_EQ(drawn, (std::set<int>{0, 1})) << "below the best level the shop sells";
}

// ---- crates for the time away ----

struct TimeAway {
    const char* name;
    double minutes;  // away since the last save; NaN: never saved
    int carsParked;  // of the four open spots
    int frequency;   // minutes per crate
    bool tutorialWatched;
    std::size_t crates;
};

class CratesForTheTimeAway : public ::testing::TestWithParam<TimeAway> {};

// The count is the whole number of intervals in the absence, limited by the free spots: 95 / 30
// gives 3, but with two of the four spots taken only 2 crates come.
TEST_P(CratesForTheTimeAway, OneForEveryFewMinutesAsFarAsFreeSpotsAllow) {
    const TimeAway& c = GetParam();
    PlayfieldOptions options = WithRewards();
    options.tutorial = !c.tutorialWatched;
    // Runs before the first frame, so the parked cars and the time of the last save are in place
    // when the crates for the absence are worked out.
    options.beforeFirstFrame = [c](Playfield& field) {
        for (int i = 0; i < c.carsParked; ++i) field.PlaceCar(i, 0);
        // NaN is not equal to itself, so the case that was never saved leaves the previous time
        // unset. Negative minutes put that time in the future, as a clock set back would.
        if (c.minutes == c.minutes) field.gc->SetPrevTime(field.clock().Now().AddSeconds(-c.minutes * 60));
    };
    scenes::AreaData area = testing_support::TestArea(options);
    area.rewards.crateSpawnFrequency = c.frequency;
    Playfield field(area, options);
    EXPECT_EQ(Crates(field).size(), c.crates);
}

// The cases cover both sides of the 30-minute limit, a frequency of 0 that switches the crates
// off, and 5 million minutes, whose 166,666 intervals still fill no more than the four spots.
INSTANTIATE_TEST_SUITE_P(
    Cases, CratesForTheTimeAway,
    ::testing::Values(TimeAway{"NinetyFiveMinutesTwoFreeSpots", 95, 2, 30, true, 2},
                      TimeAway{"NinetyFiveMinutesFourFreeSpots", 95, 0, 30, true, 3},
                      TimeAway{"TwentyNineMinutes", 29, 0, 30, true, 0},
                      TimeAway{"ThirtyMinutes", 30, 0, 30, true, 1},
                      TimeAway{"OfflineCratesSwitchedOff", 600, 0, 0, true, 0},
                      TimeAway{"ClockPutBack", -600, 0, 30, true, 0},
                      TimeAway{"NeverSaved", std::numeric_limits<double>::quiet_NaN(), 0, 30, true, 0},
                      TimeAway{"YearsAway", 5e6, 0, 30, true, 4},
                      TimeAway{"TutorialNotWatched", 95, 0, 30, false, 0}),
    [](const ::testing::TestParamInfo<TimeAway>& info) { return std::string(info.param.name); });

// ---- the gold truck ----

class GoldTrucks : public RandomRewards {
  protected:
    GoldTruck* Spawn() {
        rewards->SpawnGoldTruck();
        // Lets the truck start and begin its tween before a test looks at it.
        field.loop.Frames(2);
        std::vector<GoldTruck*> trucks = Trucks(field);
        return trucks.empty() ? nullptr : trucks.back();
    }
    game::Value Spendable() const { return field.gc->SpendableCurrency(); }
};

TEST_F(GoldTrucks, ShowsUpAtARacePointAndLapsTheTrack) {
    GoldTruck* truck = Spawn();
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->IsAlive());
    EXPECT_TRUE(truck->raceTween.IsActive()) << "the rest of the first lap";
    std::set<int> passed;
    // Four seconds of frames against a lap of three, so the truck finishes the partial first lap
    // and goes on into the endless ones.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        field.loop.Frames(1);
        passed.insert(truck->currRacePoint);
    }
    EXPECT_EQ(passed.size(), static_cast<std::size_t>(Playfield::kRacePoints)) << "round the whole track";
    // With true the duration counts the repeats and is infinite; with false it is a single lap of
    // 3 seconds.
    EXPECT_EQ(truck->raceTween.Duration(true), std::numeric_limits<float>::infinity()) << "laps for ever";
    EXPECT_FLOAT_EQ(truck->raceTween.Duration(false), 3);
}

TEST_F(GoldTrucks, ThreeTapsPayThreeEqualPartsOfTheCarFourLevelsBelowTheBestAndItIsGoneTwoSecondsLater) {
    // Makes 6 the best level, so the reward is measured by the price of level 6 - 4 = 2.
    for (int level = 1; level <= 6; ++level) field.gc->UnlockCar(level, false);
    GoldTruck* truck = Spawn();
    ASSERT_NE(truck, nullptr);
    // The reference turns empty when the truck is destroyed, whereas the plain pointer would
    // dangle.
    engine::Ref<GoldTruck> ref(truck);
    const game::Value price = field.gc->GetShopCarPrice(2, false);
    // The three taps together are worth between a tenth and half of the price: for a price of 1000
    // that is 100 to 500 in all. The tiny margins allow for float rounding.
    const double share = (truck->earningsPerTap * game::Value(3) / price).ToFloat();
    EXPECT_GE(share, 0.1 - 1e-6);
    EXPECT_LE(share, 0.5 + 1e-6);

    for (int tap = 1; tap <= 3; ++tap) {
        const game::Value before = Spendable();
        ASSERT_TRUE(field.Tap(truck->gameObject())) << tap;
        const double paid = (Spendable() - before).ToFloat(), perTap = truck->earningsPerTap.ToFloat();
        // The tolerance grows with the amount, because the difference of two large balances loses
        // digits.
        EXPECT_NEAR(paid, perTap, perTap * 1e-5) << tap;
        EXPECT_EQ(truck->TapsTaken(), tap);
    }
    // After the third tap the truck is hidden and stands still, but the object lives on for two
    // seconds, which is why it can still be asked here.
    EXPECT_TRUE(truck->isDead);
    EXPECT_FALSE(truck->IsAlive());
    EXPECT_FALSE(truck->gameObject().GetComponentInChildren<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(truck->raceTween.IsActive());

    const game::Value after = Spendable();
    EXPECT_FALSE(field.Tap(truck->gameObject())) << "it takes no more taps";
    // Goes past the tap test straight to the handler, which has to refuse by itself too.
    truck->OnPointerDown({});
    EXPECT_EQ(Spendable(), after) << "a fourth tap pays nothing";
    field.loop.Seconds(1.9);
    EXPECT_TRUE(ref);
    field.loop.Seconds(0.2);
    EXPECT_FALSE(ref) << "destroyed two seconds after the third tap";
}

TEST_F(GoldTrucks, LeftAloneItDisappearsTenSecondsAfterItCameAndTapsThenPayNothing) {
    GoldTruck* truck = Spawn();
    ASSERT_NE(truck, nullptr);
    engine::Ref<GoldTruck> ref(truck);
    // Together with the 0.3 seconds below this brackets the ten-second life: still there at 9.8,
    // gone at 10.1.
    field.loop.Seconds(9.8);
    EXPECT_TRUE(truck->IsAlive());
    field.loop.Seconds(0.3);
    EXPECT_TRUE(truck->isDissapeared);
    EXPECT_FALSE(truck->gameObject().GetComponent<engine::Collider2D>()->enabled());
    const game::Value before = Spendable();
    // The collider is off, so the handler is called directly to show that it pays nothing once the
    // truck has disappeared.
    truck->OnPointerDown({});
    EXPECT_EQ(Spendable(), before);
    EXPECT_EQ(truck->TapsTaken(), 0);
    // The object is destroyed about two seconds after disappearing, some twelve seconds after it
    // came.
    field.loop.Seconds(2.1);
    EXPECT_FALSE(ref);
}

}  // namespace
