// Claiming: the reward paid through its kind, the main reward with its surplus, the rest and the
// refill, and what a missing reward kind leaves claimable.
#include "challenge_engine_fixture.h"

namespace {

using game::StatOptions;
using testing_support::ChallengeEngineTest;
using testing_support::MakeChallenge;
using testing_support::MakeConfiguration;
using testing_support::MakeMainReward;

using ChallengeClaims = ChallengeEngineTest;

// One challenge that comes back after each rest.
game::ChallengeData Repeating(game::Challenge challenge) {
    // The only challenge has to follow itself in the only slot. With duplicates prevented, the
    // refill would find its name still there and have nothing to draw.
    game::ChallengeData data = MakeConfiguration({std::move(challenge)}, 1);
    data.preventActiveDuplicates = false;
    return data;
}

game::ChallengeData WithMainRewards(game::ChallengeData data, std::vector<game::MainRewardData> rewards) {
    data.mainRewardActive = true;
    data.mainRewards = std::move(rewards);
    return data;
}

TEST_F(ChallengeClaims, AClaimPaysThroughItsKindAndRestsTheSlotForTheConfiguredMinutes) {
    // Two challenges compete for one slot and the draw is random, so the test reads which one came
    // and picks its expectations by that name.
    Start(MakeConfiguration({MakeChallenge("Speed", "LapDriven", 2, "FreeHypermodeReward", 90),
                             MakeChallenge("Other", "CarBought", 2)},
                            1));
    const std::string first = Slot(0).challenge.challengeName;
    Manager::CollectDailyChallenge(0);
    EXPECT_FALSE(Slot(0).collected) << "nothing to claim before it is complete";
    Complete(0);
    Manager::CollectDailyChallenge(0);
    EXPECT_TRUE(Slot(0).collected);
    EXPECT_TRUE(Slot(0).coolDownActive);
    // The rest counts from the moment of the claim: 60 minutes, or 3600 seconds, after the clock's
    // present time.
    EXPECT_EQ(Slot(0).GetResetTime(), sandbox.clock.Now().AddSeconds(3600));
    EXPECT_TRUE(log.Contains("Collecting reward for challenge:" + first));
    // Only the recorder of the drawn challenge's kind is read: 90 for "Speed", or the 100 coins of
    // a challenge made without a reward of its own.
    const std::vector<double> paid = first == "Speed" ? speedUps->granted : coins->granted;
    EXPECT_EQ(paid, (std::vector<double>{first == "Speed" ? 90.0 : 100.0}));
    EXPECT_FALSE(Manager::ChallengesCompleted());

    Manager::CollectDailyChallenge(0);
    // Both recorders are added up, so the check holds whichever challenge was drawn and would also
    // catch a second payment through the other kind.
    EXPECT_EQ(speedUps->granted.size() + coins->granted.size(), 1u) << "a claim pays once";
    // Slot 0 is the only one, so both numbers lie outside the list. The claims have to return
    // quietly and leave slot 0 resting, as the checks below expect.
    Manager::CollectDailyChallenge(5);
    Manager::CollectDailyChallenge(-1);

    PassMinutes(59);
    Manager::UpdateDailyChallenges();
    EXPECT_TRUE(Slot(0).coolDownActive) << "still resting a minute before the hour";
    PassMinutes(1);
    Manager::UpdateDailyChallenges();
    EXPECT_FALSE(Slot(0).coolDownActive);
    EXPECT_FALSE(Slot(0).completed);
    EXPECT_FALSE(Slot(0).collected);
    EXPECT_EQ(Slot(0).challengeProgress, 0);
    // The old challenge counts as taken until it is replaced, so the other one is the only
    // candidate and the result is certain despite the random draw.
    EXPECT_NE(Slot(0).challenge.challengeName, first) << "duplicates prevented: the old one was still there";
    EXPECT_TRUE(log.Contains("Challenge slot:0 updated new Challenge:" + Slot(0).challenge.challengeName));
}

TEST_F(ChallengeClaims, TheWaitForANotificationIsTheLongestRestLeft) {
    Start(MakeConfiguration({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarMerged", 1),
                             MakeChallenge("C", "CarBought", 1), MakeChallenge("D", "CarBought", 1)},
                            3));
    EXPECT_EQ(Manager::GetEarliestChallengeTime(), 0) << "nothing rests";
    // Every goal is 1, and the four challenges use just these two stats. One report of each
    // completes whichever three were drawn, so slots 0 and 1 can be claimed after any draw.
    Report(StatOptions::CarMerged);
    Report(StatOptions::CarBought);
    Manager::CollectDailyChallenge(0);
    PassMinutes(20);
    Manager::CollectDailyChallenge(1);
    PassMinutes(10);
    // Slot 0 rests until minute 60 and slot 1 from minute 20 until minute 80. At minute 30 they
    // have 30 and 50 minutes left, and the larger counts.
    EXPECT_FLOAT_EQ(Manager::GetEarliestChallengeTime(), 50 * 60) << "the later rest, 50 minutes from now";
    PassMinutes(30);
    EXPECT_FLOAT_EQ(Manager::GetEarliestChallengeTime(), 20 * 60) << "the first rest has passed";
    // Now it is minute 60: the rest of slot 0 ends exactly here and the update refills it, while
    // slot 1 still has 20 minutes to go.
    Manager::UpdateDailyChallenges();
    EXPECT_FALSE(Slot(0).coolDownActive);
    EXPECT_TRUE(Slot(1).coolDownActive);
}

TEST_F(ChallengeClaims, TheMainRewardIsPaidAtItsGoalAndTheSurplusCarriesOver) {
    // The last argument is what a claim adds towards the main reward, 5 here and 8 below; the 10
    // before it is the challenge's own payment.
    game::Challenge five = MakeChallenge("Five points", "CarMerged", 1, "CurrencyReward", 10, 5);
    game::Challenge eight = MakeChallenge("Eight points", "CarBought", 1, "CurrencyReward", 10, 8);
    Start(WithMainRewards(
        MakeConfiguration({five, eight}, 2),
        {MakeMainReward("Crates", 10, "MassCrateDropReward", 3), MakeMainReward("Gold", 20)}));
    ASSERT_TRUE(Data().mainRewardActive);
    EXPECT_EQ(Data().currentReward.rewardTitle, "Crates");
    EXPECT_EQ(Data().mainRewardAmount, 3);
    // The draw may put the two challenges in either order, so the slot is found by name. With two
    // slots the other one is 1 - eightSlot.
    const int eightSlot = Slot(0).challenge.challengeName == "Eight points" ? 0 : 1;
    Report(StatOptions::CarMerged);
    Report(StatOptions::CarBought);
    // The larger one goes first: 8 stays under the goal of 10, so the progress can be seen before
    // anything is paid.
    Manager::CollectDailyChallenge(eightSlot);
    EXPECT_EQ(Data().mainRewardProgress, 8);
    EXPECT_TRUE(crates->granted.empty());
    Manager::CollectDailyChallenge(1 - eightSlot);
    EXPECT_EQ(crates->granted, std::vector<double>{3}) << "8 + 5 reaches the goal of 10";
    EXPECT_EQ(Data().mainRewardProgress, 3) << "the 3 over it count towards the next";
    EXPECT_EQ(Data().currentReward.rewardTitle, "Gold");
    EXPECT_EQ(Data().mainRewardIndex, 1);
    // "Gold" was made without an amount, so this is the helper's default. It also shows that the
    // amount is worked out again for the new reward and does not stay at 3.
    EXPECT_EQ(Data().mainRewardAmount, 1000);
    // The log gives the progress before the goal is taken off: 13, not the 3 that remains.
    EXPECT_TRUE(log.Contains("Main reward is completed! Granting reward! Progress:13 goal:10"));
}

TEST_F(ChallengeClaims, InOrderTheLastMainRewardRepeatsAndOneClaimPaysAtMostOne) {
    game::Challenge big = MakeChallenge("Big", "CarMerged", 1, "CurrencyReward", 1, 25);
    Start(WithMainRewards(Repeating(big), {MakeMainReward("First", 10, "CurrencyReward", 100),
                                           MakeMainReward("Last", 10, "CurrencyReward", 200)}));
    // One full round: complete, claim, rest, refill. The last two steps are needed because a
    // collected slot cannot be claimed again until the update has put a new challenge in it.
    auto claim = [this] {
        Report(StatOptions::CarMerged);
        Manager::CollectDailyChallenge(0);
        PassMinutes(60);
        Manager::UpdateDailyChallenges();
    };
    claim();
    // The challenge's own coin comes before the main reward's 100, so the order of the list
    // matters too.
    EXPECT_EQ(coins->granted, (std::vector<double>{1, 100}));
    // 25 points less the goal of 10 leave 15. The surplus is not paid in a loop, so it waits for
    // the next claim.
    EXPECT_EQ(Data().mainRewardProgress, 15) << "enough for the next already, paid at the next claim";
    EXPECT_EQ(Data().currentReward.rewardTitle, "Last");
    claim();
    claim();
    // The second claim makes 15 + 25 - 10 = 30 and the third 30 + 25 - 10 = 45. Each pays 200
    // once, however much is left over.
    EXPECT_EQ(coins->granted, (std::vector<double>{1, 100, 1, 200, 1, 200}));
    EXPECT_EQ(Data().currentReward.rewardTitle, "Last");
    // After the last entry the index stays on it and neither wraps to 0 nor runs past the list.
    EXPECT_EQ(Data().mainRewardIndex, 1);
}

TEST_F(ChallengeClaims, RandomMainRewardsNeverRepeatUnlessAllowed) {
    game::ChallengeData data =
        WithMainRewards(Repeating(MakeChallenge("Big", "CarMerged", 1, "CurrencyReward", 1, 10)),
                        {MakeMainReward("A", 10), MakeMainReward("B", 10), MakeMainReward("C", 10)});
    data.mainRewardRandomOrder = true;
    Start(data);
    // Each claim brings 10 points for a goal of 10, so every round pays and draws again. If
    // repeats could happen, twelve rounds without one would come up by luck in under 1% of runs,
    // (2/3) to the 12th.
    for (int claim = 0; claim < 12; ++claim) {
        const int before = Data().mainRewardIndex;
        Report(StatOptions::CarMerged);
        Manager::CollectDailyChallenge(0);
        EXPECT_NE(Data().mainRewardIndex, before) << "claim " << claim;
        // The index and the copy of the reward are kept separately in the state, so both have to
        // move together.
        EXPECT_EQ(Data().currentReward.rewardTitle,
                  data.mainRewards[static_cast<size_t>(Data().mainRewardIndex)].rewardTitle);
        PassMinutes(60);
        Manager::UpdateDailyChallenges();
    }
}

TEST_F(ChallengeClaims, ASingleRandomMainRewardThatMayNotRepeatFailsAfter2000Tries) {
    game::ChallengeData data =
        WithMainRewards(Repeating(MakeChallenge("Big", "CarMerged", 1, "CurrencyReward", 1, 10)),
                        {MakeMainReward("Only", 10)});
    data.mainRewardRandomOrder = true;
    // The first draw succeeds, as there is no earlier reward to avoid. Only the draw after a
    // payment has to differ from the current one, and with a single entry it cannot.
    Start(data);
    Report(StatOptions::CarMerged);
    Manager::CollectDailyChallenge(0);
    EXPECT_TRUE(
        log.Mentions("No new reward could be found in 2000 tries, please check your challenge settings."));
    EXPECT_EQ(coins->granted.size(), 2u) << "the challenge and the main reward were paid before the draw";
    EXPECT_TRUE(Slot(0).collected);
    EXPECT_TRUE(Slot(0).coolDownActive) << "the paid slot rests all the same, so it comes back";

    data.mainRewardRepeatPossible = true;
    // The settings are replaced without a new start, so the state left by the failed draw is
    // carried on.
    game::ChallengeData::Install(data);
    PassMinutes(60);
    Report(StatOptions::CarMerged);
    // The message of the first failure would otherwise still be in the log and spoil the check
    // below.
    log.Clear();
    Manager::CollectDailyChallenge(0);
    EXPECT_FALSE(log.Mentions("2000 tries")) << "with repeats allowed the one reward comes again";
    EXPECT_EQ(Data().currentReward.rewardTitle, "Only");
}

TEST_F(ChallengeClaims, AMissingRewardKindStopsTheClaimAndTheSlotStaysClaimable) {
    // No component in the test registers "GemReward", so the slot can be filled and completed, and
    // the lookup fails only when the reward is to be paid.
    Start(MakeConfiguration({MakeChallenge("Gems", "CarMerged", 1, "GemReward", 5)}, 1));
    Complete(0);
    Manager::CollectDailyChallenge(0);
    EXPECT_TRUE(
        log.Mentions("Custom reward type :GemReward could not be found, must be active in the scene"));
    // The slot may be marked only after the payment has gone through. Marked earlier, it would
    // lose the player the reward.
    EXPECT_FALSE(Slot(0).collected);
    EXPECT_TRUE(Manager::ChallengesCompleted());
    // Called directly, the error is also caught and logged under the name of the called method.
    // The failed claim above does not count towards this one entry.
    Manager::GrantReward("GemReward", 1);
    EXPECT_EQ(
        log.Count("Daily challenges: GrantReward stopped by an error: Custom reward type :GemReward could "
                  "not be found, must be active in the scene"),
        1);
}

}  // namespace
