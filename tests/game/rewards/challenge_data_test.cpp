// The challenge configuration: the shipped one, and what a malformed one costs.
#include "game/rewards/challenges/challenge_data.h"

#include <gtest/gtest.h>

#include <set>

#include "game/infra/resources.h"
#include "game/rewards/stat_options.h"
#include "support/log_capture.h"

namespace {

using game::ChallengeData;

TEST(ChallengeData, TheShippedConfigurationIsWholeAndCoversEveryStat) {
    // Reads the real resource, not a sample, so an edit to the shipped configuration that breaks
    // one of the rules below fails here.
    const game::ResourceText resource = game::LoadResourceText(ChallengeData::kResourceName);
    ASSERT_TRUE(resource) << resource.error;
    const game::ChallengeDataReading reading = game::ReadChallengeData(resource.text);
    // Comparing with an empty list, rather than asking for its size, makes a failure print the
    // problems themselves.
    EXPECT_EQ(reading.problems, std::vector<std::string>{});
    const ChallengeData& data = reading.data;
    EXPECT_GE(data.challenges.size(), 12u);
    EXPECT_GT(data.AmountOfDailyChallenges(), 0);
    EXPECT_GT(data.ChallengeResetTime(), 0);
    EXPECT_TRUE(data.MainRewardActive());
    EXPECT_FALSE(data.mainRewards.empty());

    std::set<std::string> stats, names;
    int withSecondValue = 0, withConditions = 0, fractional = 0, withoutConditions = 0;
    // A reward type outside this set fails the test, so a new kind has to be added here as well as
    // to the configuration.
    const std::set<std::string> kinds{"CurrencyReward", "FreeHypermodeReward", "MassCrateDropReward"};
    for (const game::Challenge& c : data.challenges) {
        stats.insert(c.statType);
        names.insert(c.challengeName);
        withSecondValue += c.hasSecondValue;
        withConditions += c.hasUnlockConditions;
        withoutConditions += !c.hasUnlockConditions;
        // The cast drops the fraction: a goal of 2.5 differs from 2 and is counted, a goal of 3 is
        // not. Only Set goals have their number written in the configuration itself.
        fractional += c.goalData.goalType == game::GoalType::Set &&
                      c.goalData.statValue != static_cast<int>(c.goalData.statValue);
        EXPECT_EQ(kinds.count(c.dailyReward.generalRewardData.rewardType), 1u) << c.challengeName;
        for (const game::UnlockCondition& condition : c.unlockConditions)
            EXPECT_EQ(condition.conditionType, "HighestUnlockedCar") << c.challengeName;
    }
    // A stat missing from the set would mean that no shipped challenge counts it, so its reports
    // could never move a slot.
    for (std::string_view stat : game::kStatOptionsNames)
        EXPECT_EQ(stats.count(std::string(stat)), 1u) << stat;
    // These lower bounds keep the shipped data using second values, unlock conditions and
    // fractional goals, so that those paths do not fall out of use unnoticed.
    EXPECT_GE(withSecondValue, 2);
    EXPECT_GE(withConditions, 2);
    EXPECT_GE(fractional, 1);
    // With duplicates prevented a new player (no condition holds for sure) still fills every slot and
    // can reroll or refill one.
    EXPECT_GT(withoutConditions, data.AmountOfDailyChallenges());
    // A set keeps equal names once, so a shared name makes it smaller than the list.
    EXPECT_EQ(names.size(), data.challenges.size()) << "names tell challenges apart for the duplicates rule";
    for (const game::MainRewardData& reward : data.mainRewards)
        EXPECT_EQ(kinds.count(reward.generalRewardData.rewardType), 1u) << reward.rewardTitle;
}

TEST(ChallengeData, AMalformedConfigurationNamesEachProblemAndKeepsTheRest) {
    const game::ChallengeDataReading reading = game::ReadChallengeData(R"({
        "challenges": [
            {"challengeName": "Good", "statType": "CarMerged", "goalData": {"goalType": 0, "statValue": 5}},
            {"challengeName": "Typo", "statType": "CarMerge"},
            {"challengeName": "Bad type", "statType": "LapDriven", "challengeType": 7},
            "not a challenge"
        ],
        "challengeResetTime": "an hour",
        "dailyChallengeAmount": 2,
        "dailyRerolls": -1,
        "mainRewardActive": true,
        "mainRewards": [{"goal": 0, "rewardTitle": "Free"}]
    })");
    // Of four entries only the first survives: an unknown stat, an out-of-range type and an entry
    // that is no object each cost that one challenge and not the list.
    ASSERT_EQ(reading.data.challenges.size(), 1u);
    EXPECT_EQ(reading.data.challenges[0].challengeName, "Good");
    EXPECT_EQ(reading.data.challenges[0].goalData.statValue, 5);
    EXPECT_EQ(reading.data.dailyChallengeAmount, 2);
    EXPECT_EQ(reading.data.challengeResetTime, 0) << "kept at its default";
    // The -1 is refused, not clamped to 0, so the default of 1 stays.
    EXPECT_EQ(reading.data.dailyRerolls, 1);
    // A goal of 0 drops the only main reward, and the switch is then turned off although the text
    // sets it to true.
    EXPECT_FALSE(reading.data.mainRewardActive) << "no usable main reward";
    // The whole list is compared, so the order counts too. The numbers in brackets are places in
    // the text, not in the shortened list, so an author can find the entry. The last problem
    // follows from the one before it, since it depends on which main rewards were kept.
    const std::vector<std::string> expected{
        "challenges[1].statType \"CarMerge\" is no stat",
        "the member \"challenges[2].challengeType\" is 7, outside 0 to 1",
        "the member \"challenges[3]\" is \"not a challenge\", not an object",
        "the member \"challengeResetTime\" is \"an hour\", not a whole number",
        "the member \"dailyRerolls\" is -1, outside 0 to 2147483647",
        "mainRewards[0].goal must be 1 or more",
        "mainRewardActive is set but there are no mainRewards: the main reward is off"};
    EXPECT_EQ(reading.problems, expected);
}

TEST(ChallengeData, AConfigurationThatIsNoJsonHasNoSlots) {
    const game::ChallengeDataReading reading = game::ReadChallengeData("{ not json");
    // Even unreadable text gives a usable configuration, one with no slots, and a single problem
    // in place of one for each absent member.
    EXPECT_EQ(reading.data.AmountOfDailyChallenges(), 0);
    EXPECT_EQ(reading.problems, std::vector<std::string>{"the text is not valid JSON"});
}

TEST(ChallengeData, TheRepeatSettingIsOfferedForRandomMainRewardsOnly) {
    ChallengeData data;
    EXPECT_FALSE(data.ShowRepeatsSetting());
    data.mainRewardActive = true;
    // The main reward alone is not enough: in list order there is no draw that a repeat setting
    // could affect, so the random order has to be on as well.
    EXPECT_FALSE(data.ShowRepeatsSetting());
    data.mainRewardRandomOrder = true;
    EXPECT_TRUE(data.ShowRepeatsSetting());
}

}  // namespace
