#pragma once
// The records that describe a daily challenge, as the authored configuration and the challenge
// file hold them: what a challenge counts and how far it goes, the conditions under which it may
// be drawn, and what it pays. The enumerations are stored as their numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// How a report changes the progress.
enum class ChallengeTypes : std::int32_t {
    Fill = 0,    // adds its amount
    Toggle = 1,  // replaces the progress with its amount
};

enum class GoalType : std::int32_t {
    Set = 0,       // the number is written in the configuration
    Variable = 1,  // the number comes from a custom value of the game, then modified
};

enum class ModifierType : std::int32_t { Percentage = 0, Add = 1, Subtract = 2, None = 3 };

enum class ConditionType : std::int32_t { GreaterThan = 0, LesserThan = 1, Equals = 2 };

// A number worked out when a challenge is drawn.
struct VariableData {
    GoalType goalType = GoalType::Set;
    double statValue = 0;
    std::string variableGoalType;  // the custom value's name, for Variable
    ModifierType variableGoalModifierType = ModifierType::None;
    float variableModifier = 0;
};

struct UnlockCondition {
    std::string conditionType;  // the custom value's name
    ConditionType condition = ConditionType::GreaterThan;
    float conditionValue = 0;
};

struct GeneralRewardData {
    VariableData variableData;  // the amount
    std::string rewardType;     // the reward kind's name

    const std::string& GetRewardType() const { return rewardType; }
};

struct DailyRewardData {
    GeneralRewardData generalRewardData;
};

struct MainRewardData {
    std::int32_t goal = 0;  // points needed
    std::string rewardTitle;
    std::string rewardDecription;
    GeneralRewardData generalRewardData;
};

struct Challenge {
    std::string challengeName;         // may hold "{X}" and "{Y}"
    std::string challengeDescription;  // the sentence on the row; may hold "{X}" and "{Y}"
    std::string statType;              // the StatOptions member's name, e.g. "CarMerged"
    ChallengeTypes challengeType = ChallengeTypes::Fill;
    VariableData goalData;
    bool hasSecondValue = false;
    VariableData specificGoalData;  // the second value a report must carry
    DailyRewardData dailyReward;
    std::int32_t mainRewardProgress = 0;  // points towards the main reward when claimed
    bool hasUnlockConditions = false;
    std::vector<UnlockCondition> unlockConditions;
};

}  // namespace game
