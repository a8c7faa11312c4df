#pragma once
// The daily challenges as a test wants them: the cohort switched on (or left off), a fresh engine,
// the test's own configuration, and, in a sandbox, preferences, a clock and a data folder of their
// own; fakes of the kinds the engine reads and pays through; configurations in a line.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ads/cohorts.h"
#include "game/infra/device.h"
#include "game/rewards/challenges/challenge_custom_value.h"
#include "game/rewards/challenges/challenge_data.h"
#include "game/rewards/challenges/challenge_data_controller.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "game/rewards/daily_challenge_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/temp_folder.h"

namespace testing_support {

// The challenges as a fresh start of the app finds them, with their cohort switched on or off;
// put back so when it goes: the engine forgets its state and registries, the shipped configuration
// is read again on its next use, the run's cohorts are off.
class ChallengeSwitch {
  public:
    explicit ChallengeSwitch(bool cohortOn = true) {
        Clean();
        if (cohortOn) game::Cohorts::SwitchOn(game::Cohorts::kTimelyChallenges);
    }
    ~ChallengeSwitch() { Clean(); }
    ChallengeSwitch(const ChallengeSwitch&) = delete;
    ChallengeSwitch& operator=(const ChallengeSwitch&) = delete;

  private:
    static void Clean() {
        game::DailyChallengeManager::Reset();
        game::ChallengeData::Forget();
        game::Cohorts::SwitchOffAll();
        game::challenges::DataController::fileSystem = nullptr;
    }
};

// The switch, and preferences, a manual clock and a data folder of the challenges' own.
class ChallengeSandbox {
  public:
    explicit ChallengeSandbox(bool cohortOn = true,
                              platform::DateTime start = platform::DateTime(2026, 12, 23, 12, 0, 0))
        : clock(start), switch_(cohortOn) {}
    ChallengeSandbox(const ChallengeSandbox&) = delete;
    ChallengeSandbox& operator=(const ChallengeSandbox&) = delete;

    std::filesystem::path ChallengeFile() const {
        return folder.path() / game::challenges::DataController::GetSavePath().substr(1);
    }

    TempFolder folder;
    platform::Preferences preferences{folder.path()};
    platform::ManualClock clock;

  private:
    game::Device::Scope scope_{
        game::DeviceServices{.preferences = &preferences, .clock = &clock, .dataFolder = folder.path()}};
    ChallengeSwitch switch_;
};

// A custom value of any name whose value the test sets.
class FakeCustomValue : public game::ChallengeCustomValue {
  public:
    explicit FakeCustomValue(std::string name, float value = 0) : name_(std::move(name)), value(value) {}
    std::string Name() const override { return name_; }
    float GetValue() const override { return value; }

  private:
    std::string name_;

  public:
    float value;
};

// A reward kind of any name that keeps what it was asked to pay.
class RecordingReward : public game::RewardCustomValue {
  public:
    explicit RecordingReward(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    void GrantReward(double amount) override { granted.push_back(amount); }

    std::vector<double> granted;

  private:
    std::string name_;
};

// ---- configurations in a line ----

inline game::VariableData SetTo(double value) {
    game::VariableData data;
    data.goalType = game::GoalType::Set;
    data.statValue = value;
    return data;
}

inline game::VariableData FromValue(std::string name, game::ModifierType modifier = game::ModifierType::None,
                                    float amount = 0) {
    game::VariableData data;
    data.goalType = game::GoalType::Variable;
    data.variableGoalType = std::move(name);
    data.variableGoalModifierType = modifier;
    data.variableModifier = amount;
    return data;
}

inline game::Challenge MakeChallenge(std::string name, std::string stat, double goal,
                                     std::string rewardKind = "CurrencyReward", double reward = 100,
                                     int points = 1) {
    game::Challenge challenge;
    challenge.challengeName = name;
    challenge.challengeDescription = std::move(name);
    challenge.statType = std::move(stat);
    challenge.goalData = SetTo(goal);
    challenge.dailyReward.generalRewardData.rewardType = std::move(rewardKind);
    challenge.dailyReward.generalRewardData.variableData = SetTo(reward);
    challenge.mainRewardProgress = points;
    return challenge;
}

inline game::MainRewardData MakeMainReward(std::string title, int goal, std::string kind = "CurrencyReward",
                                           double amount = 1000) {
    game::MainRewardData reward;
    reward.goal = goal;
    reward.rewardTitle = std::move(title);
    reward.rewardDecription = reward.rewardTitle + " for you";
    reward.generalRewardData.rewardType = std::move(kind);
    reward.generalRewardData.variableData = SetTo(amount);
    return reward;
}

// Slots, a rest of an hour, a reroll a day, no main reward unless the test adds some.
inline game::ChallengeData MakeConfiguration(std::vector<game::Challenge> pool, int slots) {
    game::ChallengeData data;
    data.challenges = std::move(pool);
    data.dailyChallengeAmount = slots;
    data.challengeResetTime = 60;
    data.preventActiveDuplicates = true;
    data.rerollAvailable = true;
    data.dailyRerolls = 1;
    return data;
}

}  // namespace testing_support
