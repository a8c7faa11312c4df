#pragma once
// The daily challenges' engine, one for the whole run (it outlives the scenes): it creates the
// challenge state or loads it from the challenge file, draws challenges into the slots, counts the
// stat reports the game sends, pays claimed rewards and the main reward, rests claimed slots and
// refills them, refills the rerolls each day, and keeps the registries of custom values and reward
// kinds by name.
//
// It runs only for players in the cohort "TimelyChallenges", asked once on first use; for everyone
// else nothing is drawn, counted or saved and the entry points return at once (0, false or none).
// An error of the engine (its fixed texts, challenge_error.h) ends only the call it happened in:
// the entry point logs it and returns, and the game's frame goes on.
// One source file per concern: daily_challenge_manager.cpp (state, start-up, saving, reports,
// refresh), _claims (claims, main reward, rerolls), _draw (drawing and numbers), _registry.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/rewards/stat_options.h"

namespace game {

class ActiveChallenge;
struct Challenge;
class ChallengeCustomValue;
class ChallengeSaveData;
class RewardCustomValue;
struct VariableData;

class DailyChallengeManager {
  public:
    static constexpr const char* firstLaunchKey = "DailyChallengeFirstLaunchKey";

    static void InitializeDailyChallengeManager();
    // The state; null before it has been created or loaded.
    static ChallengeSaveData* GetSaveData();
    // False when the file could not be written (logged); true also when there is nothing to save.
    static bool SaveChallengeData();

    // A stat report from the game. Listeners of StatUpdated hear every report, counted or not.
    static void UpdateStat(StatOptions statName, double value, int secondValue);
    // Refills the slots whose rest is over and, after local midnight, the rerolls.
    static void UpdateDailyChallenges();
    // Some slot is complete and its reward not yet claimed.
    static bool ChallengesCompleted();
    static void CollectDailyChallenge(int challengeID);
    static void ReRollChallenge(int challengeID);
    static int GetAvailableRerolls();
    // Seconds until the last resting slot has its new challenge; 0 when none rests.
    static float GetEarliestChallengeTime();

    static void RegisterChallenge(ChallengeCustomValue& value);
    static void ReleaseChallenge(ChallengeCustomValue& value);
    static void RegisterReward(RewardCustomValue& kind);
    static void ReleaseReward(RewardCustomValue& kind);
    static float GetChallengeValueByName(const std::string& name);
    static ChallengeCustomValue* GetChallengeValueObjectByName(const std::string& name);
    static RewardCustomValue* GetRewardValueByName(const std::string& name);

    [[nodiscard]] static engine::Connection AddOnChallengeCompleteListener(std::function<void()> callback);
    static void RemoveOnChallengeCompleteListener(engine::Connection& connection) { connection.Disconnect(); }

    static void GrantReward(const std::string& customRewardType, double rewardAmount);
    static void DebugPrintActiveChallenges();

    // The player is in the cohort (asked on first use), and the state has been made or loaded.
    static bool ChallengesActive();
    static bool Initialized();

    // Every stat report the game sends, for tools and tests.
    static engine::Signal<StatOptions, double, int>& StatUpdated();
    // Forgets the state, the registries and the cohort's answer, as a fresh start of the app would
    // (tools and tests).
    static void Reset();

    // What the engine keeps; only its own source files see inside.
    struct State;

  private:
    static State& state();

    static void LoadChallenges();
    static void InitChallenges();
    static bool SaveChallenges();
    static Challenge GetUnlockedChallenge(const std::vector<ActiveChallenge>& slots);
    static void GetNewChallenge(ActiveChallenge& slot);
    static double GetVariableValues(const VariableData& variableData);
    static void GetChallengeData(ChallengeSaveData& data);
    static void SetChallengeTimeout(ActiveChallenge& slot);
    static void GrantMainRewardProgress(const ActiveChallenge& slot);
    static void CheckMainRewardProgress();
    static void SetNextMainReward();
    static void ResetRerolls(ChallengeSaveData& data);
    static void RefreshSlots();
    static void PayReward(const std::string& customRewardType, double rewardAmount);
    static float ChallengeValue(const std::string& name);
};

}  // namespace game
