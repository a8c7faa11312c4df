/*
 * Adds reward kinds to the manager's registry, takes them out again, and carries out the payment
 * of three kinds. Each payment goes to the controller instance that exists at that moment; without
 * one the payment quietly does nothing.
 */
#include "game/rewards/challenges/reward_custom_value.h"

#include <cmath>
#include <limits>

#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/rewards/random_reward_controller.h"

namespace game {

void RewardCustomValue::RegisterToManager() {
    DailyChallengeManager::RegisterReward(*this);
}

void RewardCustomValue::OnDestroy() {
    DailyChallengeManager::ReleaseReward(*this);
}

void CurrencyReward::GrantReward(double amount) {
    GameController* gc = GameController::Instance;
    if (gc) gc->SetCurrCurrency(gc->CurrCurrency() + Value(amount));
}

void FreeHypermodeReward::GrantReward(double amount) {
    if (TQ_AdController::Instance) TQ_AdController::Instance->ExtendHypermode(static_cast<float>(amount));
}

int MassCrateDropReward::CratesFor(double amount) {
    if (!(amount > 0)) return 0;
    const double whole = std::trunc(amount);
    // Casting a double beyond the int range is undefined, so larger amounts, infinity included,
    // are capped first. NaN and negative amounts already returned 0 above.
    return whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                    : static_cast<int>(whole);
}

void MassCrateDropReward::GrantReward(double amount) {
    if (RandomRewardController::Instance) RandomRewardController::Instance->MassCrateDrop(CratesFor(amount));
}

}  // namespace game
