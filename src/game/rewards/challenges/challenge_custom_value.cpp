/*
 * Ties each value component's life to the challenge manager's register, and reads the highest
 * unlocked car level from the game controller at every call, giving 0 when there is none.
 */
#include "game/rewards/challenges/challenge_custom_value.h"

#include "game/core/game_controller.h"
#include "game/rewards/daily_challenge_manager.h"

namespace game {

void ChallengeCustomValue::RegisterToManager() {
    DailyChallengeManager::RegisterChallenge(*this);
}

void ChallengeCustomValue::OnDestroy() {
    DailyChallengeManager::ReleaseChallenge(*this);
}

float HighestUnlockedCar::GetValue() const {
    GameController* gc = GameController::Instance;
    return gc ? static_cast<float>(gc->HighestCarLevelUnlock()) : 0.0f;
}

}  // namespace game
