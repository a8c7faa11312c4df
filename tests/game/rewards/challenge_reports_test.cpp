// What the play sends the challenges, on the field the player sees: a purchase, a merge, a lap, a
// tap on a racing car and a crate opened each advance the slot of their stat, and a merge the
// slots of its levels. And what the scene's reward kinds pay.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "support/challenge_sandbox.h"
#include "support/playfield_fixture.h"

namespace {

using testing_support::MakeChallenge;
using testing_support::MakeConfiguration;
using testing_support::SetTo;

// The pool is filled in the order of the stat names, so a StatOptions value is also the index of
// its challenge. There are as many slots as challenges, so every stat gets one whatever the draw.
// A goal of 50 is far above what the test plays, so progress reads as a plain count.
game::ChallengeData OneSlotPerStat() {
    std::vector<game::Challenge> pool;
    for (std::string_view stat : game::kStatOptionsNames)
        pool.push_back(MakeChallenge(std::string(stat), std::string(stat), 50));
    // Merged pairs of level 1 (the player's count), and cars made of level 2.
    pool[static_cast<size_t>(game::StatOptions::CarMergedOfLevel)].hasSecondValue = true;
    pool[static_cast<size_t>(game::StatOptions::CarMergedOfLevel)].specificGoalData = SetTo(1);
    pool[static_cast<size_t>(game::StatOptions::CarUnlockedOfLevel)].hasSecondValue = true;
    pool[static_cast<size_t>(game::StatOptions::CarUnlockedOfLevel)].specificGoalData = SetTo(2);
    return MakeConfiguration(std::move(pool), static_cast<int>(game::kStatOptionsNames.size()));
}

// Does its work in the constructor so that it can be a member: the configuration is then installed
// at a fixed point while the fixture is built.
struct Installed {
    explicit Installed(game::ChallengeData data) { game::ChallengeData::Install(std::move(data)); }
};

class ChallengeReports : public ::testing::Test {
  protected:
    // Searches by stat name because the order of the slots depends on the draw. It returns a
    // value, so it cannot use a fatal ASSERT; it records the failure and returns -1, which no
    // expected count can match.
    double Progress(game::StatOptions stat) {
        for (const game::ActiveChallenge& slot : game::DailyChallengeManager::GetSaveData()->activeChallenges)
            if (slot.challenge.statType == game::StatOptionsName(stat)) return slot.challengeProgress;
        ADD_FAILURE() << "no slot for " << game::StatOptionsName(stat);
        return -1;
    }

    // Members are built in the order they are declared: first the switch, then the configuration,
    // then the field, whose start needs both. Moving the field up would start the challenges too
    // early.
    testing_support::ChallengeSwitch on;
    Installed installed{OneSlotPerStat()};
    testing_support::Playfield field;
};

TEST_F(ChallengeReports, ThePlayAdvancesTheSlotsOfItsStats) {
    using game::StatOptions;
    ASSERT_NE(game::DailyChallengeManager::GetSaveData(), nullptr);
    ASSERT_NE(field.BuyCar(0), nullptr);
    EXPECT_EQ(Progress(StatOptions::CarBought), 1);

    // Both cars are placed directly and not bought, so the purchase counted above stays at 1. Two
    // cars placed with 0 count as a pair of level 1.
    game::Car* a = field.PlaceCar(1, 0);
    field.PlaceCar(2, 0);
    field.Settle();
    ASSERT_TRUE(field.DragCarTo(*a, field.Spot(2)->gameObject()));
    field.Settle();
    field.CloseAnnouncement();
    EXPECT_EQ(Progress(StatOptions::CarMerged), 1);
    EXPECT_EQ(Progress(StatOptions::CarMergedOfLevel), 1) << "a pair of level 1";
    EXPECT_EQ(Progress(StatOptions::CarUnlockedOfLevel), 1) << "made a level 2 car";

    // The merged car stands on the spot the first one was dropped on, so it is fetched again from
    // spot 2; the pointer to the dragged car is not used further.
    game::Car* racer = field.Spot(2)->CurrCar();
    ASSERT_TRUE(field.SendToTrack(*racer));
    field.loop.Seconds(3.5);
    EXPECT_GE(Progress(StatOptions::LapDriven), 1);
    const double laps = Progress(StatOptions::LapDriven);
    // Steps single frames until another lap is counted, so the tap comes right after a lap, with
    // the racer at the same point of the track. The limit of 240 frames ends the wait if no lap
    // comes.
    for (int frame = 0; frame < 4 * 60 && Progress(StatOptions::LapDriven) == laps; ++frame)
        field.loop.Frames(1);
    ASSERT_TRUE(field.Tap(racer->gameObject()));
    EXPECT_EQ(Progress(StatOptions::CarSpedUp), 1);

    game::Car* crate = field.PlaceCar(3, 0);
    crate->EnableAsCrate();
    field.Settle();
    EXPECT_GE(field.OpenCrate(*crate), 0);
    EXPECT_EQ(Progress(StatOptions::CrateOpened), 1);
}

TEST_F(ChallengeReports, TheRewardKindsPayIntoTheBalanceTheSpeedUpAndTheCrates) {
    auto* coins = field.world.FindObjectOfType<game::CurrencyReward>();
    auto* speedUp = field.world.FindObjectOfType<game::FreeHypermodeReward>();
    auto* crates = field.world.FindObjectOfType<game::MassCrateDropReward>();
    ASSERT_TRUE(coins && speedUp && crates) << "the scene has every kind";
    // A kind is found by the same name that a challenge gives as its reward type.
    EXPECT_EQ(game::DailyChallengeManager::GetRewardValueByName("CurrencyReward"), coins) << "registered";

    const game::Value before = field.gc->CurrCurrency();
    coins->GrantReward(750);
    EXPECT_EQ(field.gc->CurrCurrency(), before + game::Value(750)) << "straight into the balance";
    EXPECT_EQ(field.gc->currency->text(), field.gc->CurrCurrency().ValueString());

    ASSERT_NE(field.boosts, nullptr);
    speedUp->GrantReward(120);
    EXPECT_FLOAT_EQ(field.boosts->currHypermodeDuration(), 120) << "started for that long";
    // No frame runs between the two grants, so nothing of the first 120 has run off and the sum is
    // exactly 150.
    speedUp->GrantReward(30);
    EXPECT_FLOAT_EQ(field.boosts->currHypermodeDuration(), 150) << "and extended";

    crates->GrantReward(2.9);  // an area without crates drops none, and nothing breaks
}

}  // namespace
