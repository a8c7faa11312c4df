// Drawing challenges into slots: the shuffle, duplicates, unlock conditions, numbers from custom
// values, rerolls once a day, and a state that fails half-way not being taken.
#include <map>
#include <set>

#include "challenge_engine_fixture.h"
#include "game/rewards/challenges/list_shuffle.h"

namespace {

using game::ConditionType;
using game::ModifierType;
using game::StatOptions;
using testing_support::ChallengeEngineTest;
using testing_support::FromValue;
using testing_support::MakeChallenge;
using testing_support::MakeConfiguration;

using ChallengeDraw = ChallengeEngineTest;

// Works on its own copy, so the challenge passed in stays unlocked. The condition compares the
// custom value "HighestUnlockedCar", 3 unless a test changes it, with the given number.
game::Challenge Locked(game::Challenge challenge, ConditionType condition, float value) {
    challenge.hasUnlockConditions = true;
    challenge.unlockConditions.push_back({"HighestUnlockedCar", condition, value});
    return challenge;
}

TEST(ListShuffle, EveryOrderIsEquallyLikely) {
    // Swapping with a place drawn from the ones after it only (or from all) favours some orders.
    engine::Random random(11);
    std::map<std::vector<int>, int> seen;
    constexpr int kRounds = 60000;
    for (int round = 0; round < kRounds; ++round) {
        // The list is built anew each round. Shuffling the last result further would count
        // something other than the orders reached from one fixed start.
        std::vector<int> list{0, 1, 2};
        game::IListExtensions::Shuffle(list, random);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Each of the 6 orders should come about 10000 times, give or take 1000. Swapping every place
    // with any of the three has 27 equally likely paths, which 6 orders cannot share evenly: some
    // would get 4/27, about 8889, others 5/27, about 11111, and both miss the range.
    for (auto& [order, count] : seen) EXPECT_NEAR(count, kRounds / 6, kRounds / 60);
}

TEST_F(ChallengeDraw, ThreeSlotsWithThreeNamesGetOneEach) {
    // One draw could give three different names by luck, even if duplicates were not prevented:
    // that happens in 6 of 27 cases. Twenty seeds make such luck very unlikely, and the message
    // names the seed that failed.
    for (int seed = 0; seed < 20; ++seed) {
        Fresh();
        engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        game::ChallengeData::Install(
            MakeConfiguration({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarMerged", 1),
                               MakeChallenge("C", "CarMerged", 1)},
                              3));
        game::DailyChallengeManager::InitializeDailyChallengeManager();
        // Has to stop the test on failure, since reading a slot needs the state to exist.
        ASSERT_NE(Manager::GetSaveData(), nullptr);
        std::set<std::string> names;
        for (int i = 0; i < 3; ++i) names.insert(Slot(i).challenge.challengeName);
        EXPECT_EQ(names.size(), 3u) << "seed " << seed;
    }
}

TEST_F(ChallengeDraw, ThreeSlotsWithTwoNamesFailAndNoHalfStateIsTaken) {
    // Two slots can be filled and the third has no name left, so the failure comes when part of
    // the work is already done.
    Start(MakeConfiguration({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarMerged", 1)}, 3));
    EXPECT_TRUE(
        log.Contains("Daily challenges: InitializeDailyChallengeManager stopped by an error: No challenge "
                     "available to unlock, make sure the challenge data settings are valid."));
    // The new state is taken over only once it is whole; the two filled slots are dropped along
    // with it.
    EXPECT_EQ(Manager::GetSaveData(), nullptr);
    EXPECT_FALSE(Manager::Initialized());
    // The key is written only after success. If it were set here, the next start would take itself
    // for a later launch and look for a state that was never made.
    EXPECT_FALSE(sandbox.preferences.HasKey(Manager::firstLaunchKey)) << "tried afresh at the next start";
    Report(StatOptions::CarMerged);  // ignored, and no error

    game::ChallengeData allowed =
        MakeConfiguration({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarMerged", 1)}, 3);
    // The same challenges and slot count as above with just this rule lifted, which shows that the
    // rule caused the failure.
    allowed.preventActiveDuplicates = false;
    Start(allowed);
    EXPECT_TRUE(Manager::Initialized()) << "with duplicates allowed two names fill three slots";
}

TEST_F(ChallengeDraw, UnlockConditionsReadTheCustomValue) {
    struct Case {
        ConditionType condition;
        float than;
        bool drawable;  // with the value at 3
    };
    // Both comparisons are strict, so 3 against 3 fails each way. Equals with 2.5 fails as well,
    // though it would match if the number were rounded.
    const Case cases[] = {{ConditionType::GreaterThan, 2, true}, {ConditionType::GreaterThan, 3, false},
                          {ConditionType::LesserThan, 4, true},  {ConditionType::LesserThan, 3, false},
                          {ConditionType::Equals, 3, true},      {ConditionType::Equals, 2.5f, false}};
    for (const Case& c : cases) {
        Fresh();
        game::ChallengeData::Install(
            MakeConfiguration({Locked(MakeChallenge("Locked", "CarMerged", 1), c.condition, c.than)}, 1));
        game::DailyChallengeManager::InitializeDailyChallengeManager();
        // The locked challenge is the only one, so when its condition fails nothing can be drawn
        // and no state appears. That makes the state's presence the answer to whether it was
        // drawable.
        EXPECT_EQ(Manager::GetSaveData() != nullptr, c.drawable)
            << static_cast<int>(c.condition) << " than " << c.than;
    }
}

TEST_F(ChallengeDraw, AMissingCustomValueIsAnError) {
    game::Challenge challenge = MakeChallenge("Odd", "CarMerged", 1);
    // The goal asks for a value that no component provides. The lookup runs while the slot is
    // being filled, so it stops the whole start.
    challenge.goalData = FromValue("PrestigeLevel");
    Start(MakeConfiguration({challenge}, 1));
    EXPECT_TRUE(log.Mentions(
        "Custom challenge value type :PrestigeLevel could not be found, must be active in the scene"));
    EXPECT_TRUE(log.Contains("Getting challenge custom value: PrestigeLevel"));
    EXPECT_EQ(Manager::GetSaveData(), nullptr);
    // The error concerns the missing name only: a registered value can still be read afterwards.
    EXPECT_EQ(Manager::GetChallengeValueByName("HighestUnlockedCar"), 3);
}

TEST_F(ChallengeDraw, NumbersFromACustomValueAreModifiedAsConfigured) {
    struct Case {
        ModifierType modifier;
        float amount;
        double expected;  // from the value 8
    };
    // From 8: 250 percent is 8 * 250 / 100 = 20, adding 2 gives 10 and subtracting 3 gives 5. None
    // leaves the 8 alone, and the 99 is there to show that its amount is ignored.
    const Case cases[] = {{ModifierType::Percentage, 250, 20},
                          {ModifierType::Add, 2, 10},
                          {ModifierType::Subtract, 3, 5},
                          {ModifierType::None, 99, 8}};
    highest->value = 8;
    for (const Case& c : cases) {
        Fresh();
        game::Challenge challenge = MakeChallenge("Goal {X}, level {Y}", "CarUnlockedOfLevel", 1);
        challenge.goalData = FromValue("HighestUnlockedCar", c.modifier, c.amount);
        challenge.hasSecondValue = true;
        // The second value has its own modifier, so it is 8 + 1 = 9 in every round, whatever the
        // goal and the reward do.
        challenge.specificGoalData = FromValue("HighestUnlockedCar", ModifierType::Add, 1);
        // The reward's amount is worked out separately from the goal, so it gets the same settings
        // here and is checked on its own below.
        challenge.dailyReward.generalRewardData.variableData =
            FromValue("HighestUnlockedCar", c.modifier, c.amount);
        game::ChallengeData::Install(MakeConfiguration({challenge}, 1));
        game::DailyChallengeManager::InitializeDailyChallengeManager();
        ASSERT_NE(Manager::GetSaveData(), nullptr);
        EXPECT_DOUBLE_EQ(Slot(0).finalChallengeGoal, c.expected) << static_cast<int>(c.modifier);
        EXPECT_DOUBLE_EQ(Slot(0).finalRewardValue, c.expected);
        EXPECT_EQ(Slot(0).finalSecondValue, 9);
    }
}

TEST_F(ChallengeDraw, ARerollSwapsARunningSlotOnceADay) {
    // Two slots are filled from three challenges, so at least one holds a CarMerged challenge, and
    // with a goal of 3 a single report leaves it running.
    Start(MakeConfiguration({MakeChallenge("A", "CarMerged", 3), MakeChallenge("B", "CarMerged", 3),
                             MakeChallenge("C", "CarBought", 1)},
                            2));
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1);
    // Brings the progress to 1, so that the 0 after the reroll proves a reset.
    Report(StatOptions::CarMerged);
    const int running = Slot(0).challenge.statType == "CarMerged" ? 0 : 1;
    const std::string before = Slot(running).challenge.challengeName;
    Manager::ReRollChallenge(running);
    // Both names in the slots count as taken, the old one included, so the third challenge is the
    // only one that can come.
    EXPECT_NE(Slot(running).challenge.challengeName, before);
    EXPECT_EQ(Slot(running).challengeProgress, 0) << "a rerolled slot starts afresh";
    EXPECT_EQ(Manager::GetAvailableRerolls(), 0);
    EXPECT_TRUE(
        log.Contains("Attempting to reroll challenge " + std::to_string(running) + " rerolls available:1"));

    const std::string now = Slot(running).challenge.challengeName;
    Manager::ReRollChallenge(running);
    EXPECT_EQ(Slot(running).challenge.challengeName, now) << "no reroll left today";

    // A minute before midnight on the same date, then half a minute after it: the change of date
    // counts, not the hours since the last refill.
    sandbox.clock.Set(platform::DateTime(2026, 12, 23, 23, 59, 0));
    Manager::UpdateDailyChallenges();
    EXPECT_EQ(Manager::GetAvailableRerolls(), 0) << "still the same day";
    sandbox.clock.Set(platform::DateTime(2026, 12, 24, 0, 0, 30));
    Manager::UpdateDailyChallenges();
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1) << "the first refresh after midnight refills";
    // The stored time is the start of the day, not 00:00:30, so the next refill does not depend on
    // when the game was opened.
    EXPECT_EQ(Data().GetPreviousRerollTime(), platform::DateTime(2026, 12, 24));

    sandbox.clock.Set(platform::DateTime(2026, 12, 20, 12, 0, 0));
    // The refill above left one reroll, so it is taken away first; otherwise a wrong refill would
    // not show.
    Data().reRollsRemaining = 0;
    Manager::UpdateDailyChallenges();
    EXPECT_EQ(Manager::GetAvailableRerolls(), 0) << "a clock put back refills nothing";
}

TEST_F(ChallengeDraw, ACompleteOrMissingSlotIsNotRerolled) {
    // Two other challenges are free for the one slot, so a refusal can only come from the slot
    // being complete and not from an empty draw.
    Start(MakeConfiguration({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarMerged", 1),
                             MakeChallenge("C", "CarMerged", 1)},
                            1));
    Complete(0);
    const std::string done = Slot(0).challenge.challengeName;
    Manager::ReRollChallenge(0);
    // There is no slot 3. A number outside the list must cost no reroll either.
    Manager::ReRollChallenge(3);
    EXPECT_EQ(Slot(0).challenge.challengeName, done);
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1) << "no reroll spent";
}

TEST_F(ChallengeDraw, ARerollThatFindsNothingKeepsTheSlotAndTheReroll) {
    // The only challenge already sits in the slot and so blocks itself, which makes the draw of a
    // replacement fail.
    Start(MakeConfiguration({MakeChallenge("A", "CarMerged", 5)}, 1));
    Report(StatOptions::CarMerged, 2);
    Manager::ReRollChallenge(0);
    EXPECT_TRUE(log.Mentions("No challenge available to unlock"));
    // The progress of 2 shows that the old slot is replaced only after a successful draw; the
    // reroll is likewise spent only then.
    EXPECT_EQ(Slot(0).challengeProgress, 2);
    EXPECT_EQ(Manager::GetAvailableRerolls(), 1);
}

TEST_F(ChallengeDraw, AKindRegistersOnceAndOnlyItsOwnDestructionWithdrawsIt) {
    Start(MakeConfiguration({MakeChallenge("A", "CarMerged", 1, "CurrencyReward", 7)}, 1));
    engine::GameObject* second = world.CreateObject("Second");
    second->AddComponent<testing_support::RecordingReward>("CurrencyReward");
    // Lets the new component run its start, where it tries to register under a name that is
    // already taken.
    loop.Frames(1);
    EXPECT_TRUE(log.Mentions("Reward type CurrencyReward is registered already"));
    // The refused component is destroyed. If it withdrew its kind by name alone, it would remove
    // the first one's entry and the claim below would find no reward kind.
    world.Destroy(second);
    loop.Frames(1);
    Complete(0);
    Manager::CollectDailyChallenge(0);
    EXPECT_EQ(coins->granted, std::vector<double>{7}) << "the first kind still pays";
}

}  // namespace
