/*
 * Runs a loop that counts seconds and raises the chest shown step by step, and pays that chest out
 * when it is claimed. Loop and claim share curChest and chestDuration. The claim resets only
 * curChest, so seconds already counted since the chest appeared go towards the next one.
 */
#include "game/rewards/chest_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/persistence/game_data.h"

namespace game {

void ChestController::OnAwake() {
    ShowChest(false);
    StartCoroutine(ChestRoutine());
}

int ChestController::nextChest() const {
    const int steps = static_cast<int>(refreshTimes.size());
    // With three steps, -1 leads to 0, 0 to 1, and 2 wraps back to 0. The check for zero steps
    // also keeps the modulo from dividing by zero.
    return steps == 0 ? -1 : (curChest + 1) % steps;
}

void ChestController::ShowChest(bool shown) {
    if (engine::Image* image = imageNode.get()) image->gameObject().SetActive(shown);
}

engine::Routine ChestController::ChestRoutine() {
    while (true) {
        chestDuration += 1;
        const int next = nextChest();
        if (next >= 0 && chestDuration >= refreshTimes[static_cast<std::size_t>(next)]) {
            curChest = next;
            chestDuration = 0;
            if (engine::Image* image = imageNode.get()) {
                if (static_cast<std::size_t>(next) < chestSprites.size())
                    image->SetSprite(chestSprites[static_cast<std::size_t>(next)]);
            }
            ShowChest(true);
        }
        co_await engine::Seconds(1);
    }
}

void ChestController::AdComplete() {
    // A press that arrives after the chest has gone pays nothing.
    if (curChest < 0) return;
    GameController* gc = GameController::Instance;
    const auto step = static_cast<std::size_t>(curChest);
    if (gc && step < rewardMultips.size()) {
        const int level = gc->HighestCarLevelUnlock();
        // The floor of 0.001 prevents a division by zero. A step worth 30 at a speed of 0.5 pays
        // 60 times the lap income.
        const float factor =
            static_cast<float>(rewardMultips[step]) / std::max(gc->GetCarSpeedByLevel(level), 0.001f);
        GameData::RewardCoin(gc->GetIncomePerLap(level, true) * Value(factor), EarningType::Chest);
    } else if (step >= rewardMultips.size()) {
        engine::Log::Warning("Chest: step " + std::to_string(curChest) + " has no reward");
    }
    curChest = -1;
    ShowChest(false);
}

}  // namespace game
