// Claiming a slot's reward, the main reward, resting slots and rerolls.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/rewards/challenges/challenge_data.h"
#include "game/rewards/challenges/challenge_engine_state.h"
#include "game/rewards/challenges/challenge_error.h"
#include "game/rewards/daily_challenge_manager.h"

namespace game {

using challenge_engine::Now;

namespace {

ActiveChallenge* SlotAt(ChallengeSaveData& data, int challengeID) {
    if (challengeID < 0 || static_cast<size_t>(challengeID) >= data.activeChallenges.size()) return nullptr;
    return &data.activeChallenges[static_cast<size_t>(challengeID)];
}

}  // namespace

void DailyChallengeManager::CollectDailyChallenge(int challengeID) {
    ChallengeSaveData* data = GetSaveData();
    if (!state().challengesActive || !data) return;
    GuardChallengeCall("CollectDailyChallenge", [data, challengeID] {
        ActiveChallenge* slot = SlotAt(*data, challengeID);
        if (!slot || !slot->completed || slot->collected) return;
        engine::Log::Info("Collecting reward for challenge:" + slot->challenge.challengeName);
        // A reward kind that is missing stops the claim here, so the slot can still be claimed.
        PayReward(slot->challenge.dailyReward.generalRewardData.rewardType, slot->finalRewardValue);
        slot->collected = true;
        // A state made while the main reward was off holds none to work towards.
        if (ChallengeData::Instance().MainRewardActive() && data->mainRewardActive) {
            try {
                GrantMainRewardProgress(*slot);
            } catch (...) {
                // The slot is paid: it rests whatever became of the main reward, or it would stay
                // claimed and never come back.
                SetChallengeTimeout(*slot);
                throw;
            }
        }
        SetChallengeTimeout(*slot);
    });
}

void DailyChallengeManager::GrantReward(const std::string& customRewardType, double rewardAmount) {
    GuardChallengeCall("GrantReward", [&] { PayReward(customRewardType, rewardAmount); });
}

void DailyChallengeManager::PayReward(const std::string& customRewardType, double rewardAmount) {
    RewardCustomValue* kind = GetRewardValueByName(customRewardType);
    if (!kind)
        throw ChallengeError("Custom reward type :" + customRewardType +
                             " could not be found, must be active in the scene");
    kind->GrantReward(rewardAmount);
}

void DailyChallengeManager::GrantMainRewardProgress(const ActiveChallenge& slot) {
    state().challengeSaveData->mainRewardProgress += slot.challenge.mainRewardProgress;
    CheckMainRewardProgress();
}

void DailyChallengeManager::CheckMainRewardProgress() {
    ChallengeSaveData& data = *state().challengeSaveData;
    const std::int32_t goal = data.currentReward.goal;
    if (data.mainRewardProgress < goal) return;
    engine::Log::Info("Main reward is completed! Granting reward! Progress:" +
                      std::to_string(data.mainRewardProgress) + " goal:" + std::to_string(goal));
    PayReward(data.currentReward.generalRewardData.rewardType, data.mainRewardAmount);
    // The surplus counts towards the next one; at most one main reward is paid per claim.
    data.mainRewardProgress -= goal;
    SetNextMainReward();
    data.mainRewardAmount = GetVariableValues(data.currentReward.generalRewardData.variableData);
}

void DailyChallengeManager::SetNextMainReward() {
    const ChallengeData& config = ChallengeData::Instance();
    ChallengeSaveData& data = *state().challengeSaveData;
    const int count = static_cast<int>(config.mainRewards.size());
    // A configuration without main rewards keeps the reward the state holds.
    if (count == 0) return;
    if (config.mainRewardRandomOrder) {
        int index = engine::Random::Shared().Range(0, count);
        for (int tries = 0; index == data.mainRewardIndex && !config.mainRewardRepeatPossible; ++tries) {
            if (tries == 2000)
                throw ChallengeError(
                    "No new reward could be found in 2000 tries, please check your challenge settings.");
            index = engine::Random::Shared().Range(0, count);
        }
        data.mainRewardIndex = index;
    } else if (data.mainRewardIndex < count - 1) {
        ++data.mainRewardIndex;
    } else {
        // The last one repeats; an index past a list that has since grown shorter lands on the last.
        data.mainRewardIndex = count - 1;
    }
    data.currentReward = config.mainRewards[static_cast<size_t>(data.mainRewardIndex)];
}

void DailyChallengeManager::SetChallengeTimeout(ActiveChallenge& slot) {
    slot.coolDownActive = true;
    const platform::DateTime now = Now();
    slot.SetResetTime(now.AddSeconds(ChallengeData::Instance().ChallengeResetTime() * 60.0));
    engine::Log::Info("Challenge timeout set:" + challenge_engine::DateText(slot.GetResetTime()) +
                      " currentTime:" + challenge_engine::DateText(now));
}

void DailyChallengeManager::ReRollChallenge(int challengeID) {
    ChallengeSaveData* data = GetSaveData();
    if (!state().challengesActive || !data) return;
    GuardChallengeCall("ReRollChallenge", [data, challengeID] {
        engine::Log::Info("Attempting to reroll challenge " + std::to_string(challengeID) +
                          " rerolls available:" + std::to_string(data->reRollsRemaining));
        ActiveChallenge* slot = SlotAt(*data, challengeID);
        if (!slot || slot->completed || slot->collected || data->reRollsRemaining <= 0) return;
        // The reroll is spent only on a slot that did get a new challenge.
        GetNewChallenge(*slot);
        --data->reRollsRemaining;
        engine::Log::Info("Challenge slot:" + std::to_string(challengeID) +
                          " rerolled, new Challenge:" + slot->challenge.challengeName +
                          " rerolls remaining:" + std::to_string(data->reRollsRemaining));
    });
}

}  // namespace game
