/*
 * Gathers segment effects into a base, a factor and a sum, so additions are never multiplied,
 * whatever the order of the effects.
 */
#include "game/rewards/spin_reward.h"

#include "engine/core/log.h"

namespace game {

void CumulativeReward::Reset() {
    Base = 1;
    Modification = 1;
    Addition = 0;
}

void CumulativeReward::ApplyModification(RewardEffect effect, float value) {
    switch (effect) {
        case RewardEffect::Equals:
            // Factors and sums gathered earlier stay: Equals 5, Add 1, Multiply 2 evaluates to 5 x
            // 2 + 1 = 11, not 12.
            Base = value;
            return;
        case RewardEffect::Add:
            Addition += value;
            return;
        case RewardEffect::Multiply:
            Modification *= value;
            return;
        case RewardEffect::Divide:
            if (value == 0) {
                engine::Log::Warning("Spinner: a segment divides by 0; the result stays as it was");
                return;
            }
            Modification /= value;
            return;
        case RewardEffect::Subtract:
            Addition -= value;
            return;
    }
    engine::Log::Warning("Spinner: a segment has an unknown effect " +
                         std::to_string(static_cast<int>(effect)));
}

}  // namespace game
