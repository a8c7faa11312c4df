// How stat reports move the slots: Fill and Toggle, goals cut to whole numbers, second values, one
// report feeding several slots, and the engine switched off for players outside the cohort.
#include "challenge_engine_fixture.h"

namespace {

using game::ChallengeTypes;
using game::StatOptions;
using testing_support::ChallengeEngineTest;
using testing_support::MakeChallenge;
using testing_support::MakeConfiguration;
using testing_support::SetTo;

using ChallengeProgress = ChallengeEngineTest;

TEST_F(ChallengeProgress, AFillGoalIsCutToAWholeNumberAndTheProgressHeldThere) {
    Start(MakeConfiguration({MakeChallenge("Laps", "LapDriven", 10.7)}, 1));
    for (int lap = 0; lap < 9; ++lap) Report(StatOptions::LapDriven);
    EXPECT_FALSE(Slot(0).completed);
    EXPECT_EQ(Slot(0).challengeProgress, 9);
    Report(StatOptions::LapDriven, 3);
    EXPECT_TRUE(Slot(0).completed) << "complete at 10, the whole part of 10.7";
    EXPECT_EQ(Slot(0).challengeProgress, 10) << "and held at it";
    EXPECT_EQ(Slot(0).finalChallengeGoal, 10.7) << "the goal itself stays as drawn";
    EXPECT_TRUE(log.Contains("Challenge Laps Completed! Waiting till reward is claimed on reward screen!"));
    EXPECT_TRUE(Manager::ChallengesCompleted());

    Report(StatOptions::LapDriven, 5);
    EXPECT_EQ(Slot(0).challengeProgress, 10) << "a complete slot counts no more";
}

TEST_F(ChallengeProgress, AToggleTakesEachReportsAmount) {
    // The amounts 3, 2 and 7 tell the two types apart: a Fill would have reached its goal of 5 at
    // the second report, since 3 + 2 = 5, while a Toggle stands at 2. The 7 then completes it and
    // is held at the goal.
    game::Challenge toggle = MakeChallenge("Toggle", "CarSpedUp", 5);
    toggle.challengeType = ChallengeTypes::Toggle;
    Start(MakeConfiguration({toggle}, 1));
    Report(StatOptions::CarSpedUp, 3);
    EXPECT_EQ(Slot(0).challengeProgress, 3);
    Report(StatOptions::CarSpedUp, 2);
    EXPECT_EQ(Slot(0).challengeProgress, 2) << "replaced, not added";
    EXPECT_FALSE(Slot(0).completed);
    Report(StatOptions::CarSpedUp, 7);
    EXPECT_TRUE(Slot(0).completed);
    EXPECT_EQ(Slot(0).challengeProgress, 5);
}

// The drawn slot takes its required second value, 4, from specificGoalData. A report must carry
// the same number as its third argument, besides the right stat, to be counted.
TEST_F(ChallengeProgress, OnlyReportsWithTheRequiredSecondValueCount) {
    game::Challenge ofLevel = MakeChallenge("Level four pairs", "CarMergedOfLevel", 2);
    ofLevel.hasSecondValue = true;
    ofLevel.specificGoalData = SetTo(4);
    Start(MakeConfiguration({ofLevel}, 1));
    ASSERT_EQ(Slot(0).finalSecondValue, 4);
    Report(StatOptions::CarMergedOfLevel, 1, 3);
    EXPECT_EQ(Slot(0).challengeProgress, 0) << "a pair of level 3 is not one of level 4";
    Report(StatOptions::CarMergedOfLevel, 1, 4);
    EXPECT_EQ(Slot(0).challengeProgress, 1);
}

TEST_F(ChallengeProgress, AStatCountsOnlyForSlotsOfThatStat) {
    Start(MakeConfiguration({MakeChallenge("Merges", "CarMerged", 5), MakeChallenge("Buys", "CarBought", 5)},
                            2));
    // Both challenges are drawn, as there are as many slots as challenges, but their order is up
    // to the draw. The index of the merge slot is looked up, and 1 - merges is then the other one.
    const int merges = Slot(0).challenge.statType == "CarMerged" ? 0 : 1;
    Report(StatOptions::CarMerged);
    // No slot asks for laps, so this report must leave both counts alone.
    Report(StatOptions::LapDriven);
    EXPECT_EQ(Slot(merges).challengeProgress, 1);
    EXPECT_EQ(Slot(1 - merges).challengeProgress, 0);
}

TEST_F(ChallengeProgress, OneReportCanCompleteSeveralSlotsAndEachRaisesTheEvent) {
    game::ChallengeData configuration =
        MakeConfiguration({MakeChallenge("A", "CarMerged", 1), MakeChallenge("B", "CarMerged", 1)}, 2);
    Start(configuration);
    int completions = 0;
    // The listener writes to a local variable while the manager is static, so it is removed before
    // the test returns. It counts 2 because the event is raised per completed slot, not per
    // report.
    engine::Connection listening = Manager::AddOnChallengeCompleteListener([&completions] { ++completions; });
    Report(StatOptions::CarMerged);
    EXPECT_TRUE(Slot(0).completed);
    EXPECT_TRUE(Slot(1).completed);
    EXPECT_EQ(completions, 2);
    Manager::RemoveOnChallengeCompleteListener(listening);
}

TEST_F(ChallengeProgress, ReportsBeforeTheStartAreHeardButNotCounted) {
    game::ChallengeData configuration = MakeConfiguration({MakeChallenge("Merges", "CarMerged", 5)}, 1);
    // Start is split into its two steps here, so that a report can fall between installing the
    // configuration and starting the engine.
    game::ChallengeData::Install(configuration);
    int heard = 0;
    engine::Connection listening =
        Manager::StatUpdated().Subscribe([&heard](StatOptions, double, int) { ++heard; });
    Report(StatOptions::CarMerged);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Manager::GetSaveData(), nullptr);
    Manager::InitializeDailyChallengeManager();
    // The early report is not kept and added later: the first state begins at 0 although the
    // listener heard it.
    EXPECT_EQ(Slot(0).challengeProgress, 0);
}

class ChallengesOutsideTheCohort : public ChallengeEngineTest {
  protected:
    // The switch has to be given to the base constructor, because the reward kinds try to register
    // while that constructor runs its one frame.
    ChallengesOutsideTheCohort() : ChallengeEngineTest(false) {}
};

TEST_F(ChallengesOutsideTheCohort, NothingIsDrawnCountedSavedOrPaid) {
    Start(MakeConfiguration({MakeChallenge("Merges", "CarMerged", 1)}, 1));
    EXPECT_FALSE(Manager::ChallengesActive());
    EXPECT_EQ(Manager::GetSaveData(), nullptr);
    // With no state to work on, each of these calls must return quietly. The slot helpers of the
    // fixture cannot be used here, since they dereference the state.
    Report(StatOptions::CarMerged);
    Manager::CollectDailyChallenge(0);
    Manager::ReRollChallenge(0);
    Manager::SaveChallengeData();
    Manager::UpdateDailyChallenges();
    EXPECT_EQ(Manager::GetAvailableRerolls(), 0);
    EXPECT_EQ(Manager::GetEarliestChallengeTime(), 0);
    EXPECT_FALSE(Manager::ChallengesCompleted());
    EXPECT_EQ(Manager::GetRewardValueByName("CurrencyReward"), nullptr) << "no kind registers";
    EXPECT_TRUE(coins->granted.empty());
    EXPECT_FALSE(std::filesystem::exists(sandbox.ChallengeFile()));
    EXPECT_FALSE(sandbox.preferences.HasKey(Manager::firstLaunchKey));
    // Being outside the cohort is a normal condition, so none of the calls above may log an error.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

}  // namespace
