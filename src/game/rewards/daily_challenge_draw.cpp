// Drawing a challenge for a slot and working out its numbers.
#include "engine/core/log.h"
#include "game/rewards/challenges/challenge_data.h"
#include "game/rewards/challenges/challenge_engine_state.h"
#include "game/rewards/challenges/challenge_error.h"
#include "game/rewards/challenges/list_shuffle.h"
#include "game/rewards/daily_challenge_manager.h"

namespace game {
namespace {

// Both inequalities are strict, so a value of 5 does not pass GreaterThan 5. Equals compares
// floats exactly. A condition kind outside the three counts as not met, which keeps the challenge
// locked.
bool Holds(float value, const UnlockCondition& condition) {
    switch (condition.condition) {
        case ConditionType::GreaterThan:
            return value > condition.conditionValue;
        case ConditionType::LesserThan:
            return value < condition.conditionValue;
        case ConditionType::Equals:
            return value == condition.conditionValue;
    }
    return false;
}

}  // namespace

// Returns the first challenge in shuffled order that passes every check, and throws when none
// does. The slots passed in are the ones whose challenges must not be repeated: those filled so
// far while a state is being made, or the whole set when one slot is redrawn.
Challenge DailyChallengeManager::GetUnlockedChallenge(const std::vector<ActiveChallenge>& slots) {
    const ChallengeData& config = ChallengeData::Instance();
    // This is a copy, so shuffling it and moving a challenge out of it leave the configuration
    // untouched.
    std::vector<Challenge> candidates = config.GetAllChallenges();
    IListExtensions::Shuffle(candidates);
    for (Challenge& candidate : candidates) {
        if (config.PreventActiveDuplicates()) {
            bool duplicate = false;
            // Duplicates are judged by name alone, and finished or resting slots count as well.
            for (const ActiveChallenge& slot : slots)
                duplicate |= slot.challenge.challengeName == candidate.challengeName;
            if (duplicate) continue;
        }
        bool unlocked = true;
        // The conditions are read only when the flag is set, and then all of them must hold.
        if (candidate.hasUnlockConditions) {
            for (const UnlockCondition& condition : candidate.unlockConditions) {
                if (!Holds(ChallengeValue(condition.conditionType), condition)) {
                    unlocked = false;
                    break;
                }
            }
        }
        if (unlocked) return std::move(candidate);
    }
    throw ChallengeError(
        "No challenge available to unlock, make sure the challenge data settings are valid.");
}

void DailyChallengeManager::GetNewChallenge(ActiveChallenge& slot) {
    // Drawn while the old challenge is still in the slot, so that with duplicates prevented the new
    // one differs from it; the slot changes only once everything has been worked out.
    Challenge drawn = GetUnlockedChallenge(state().challengeSaveData->activeChallenges);
    const double goal = GetVariableValues(drawn.goalData);
    // Without a second value the slot keeps its old number. UpdateStat reads that number only when
    // the challenge has a second value.
    const double second =
        drawn.hasSecondValue ? GetVariableValues(drawn.specificGoalData) : slot.finalSecondValue;
    const double reward = GetVariableValues(drawn.dailyReward.generalRewardData.variableData);
    slot.completed = false;
    slot.collected = false;
    slot.coolDownActive = false;
    slot.challengeProgress = 0;
    // The move empties the drawn challenge, so its goal, second value and reward have to be worked
    // out before this line.
    slot.challenge = std::move(drawn);
    slot.finalChallengeGoal = goal;
    slot.finalSecondValue = second;
    slot.finalRewardValue = reward;
}

// Fixes the numbers of every slot, and of the main reward if there is one, at the game values of
// this moment. Progress and flags stay as they are.
void DailyChallengeManager::GetChallengeData(ChallengeSaveData& data) {
    for (ActiveChallenge& slot : data.activeChallenges) {
        slot.finalChallengeGoal = GetVariableValues(slot.challenge.goalData);
        if (slot.challenge.hasSecondValue)
            slot.finalSecondValue = GetVariableValues(slot.challenge.specificGoalData);
        slot.finalRewardValue = GetVariableValues(slot.challenge.dailyReward.generalRewardData.variableData);
    }
    if (data.mainRewardActive)
        data.mainRewardAmount = GetVariableValues(data.currentReward.generalRewardData.variableData);
}

// With a game value of 200 and a modifier of 25, Percentage gives 50, Add 225, Subtract 175 and
// None 200. Set skips the lookup and returns the configured number. Nothing is rounded here;
// UpdateStat drops the fraction of a goal when it compares.
double DailyChallengeManager::GetVariableValues(const VariableData& variableData) {
    if (variableData.goalType == GoalType::Set) return variableData.statValue;
    const float v = ChallengeValue(variableData.variableGoalType);
    const float modifier = variableData.variableModifier;
    switch (variableData.variableGoalModifierType) {
        case ModifierType::Percentage:
            return v * (modifier * 0.01f);
        case ModifierType::Add:
            return v + modifier;
        case ModifierType::Subtract:
            return v - modifier;
        case ModifierType::None:
            break;
    }
    return v;
}

}  // namespace game
