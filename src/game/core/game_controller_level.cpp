/*
 * Turns experience into levels and hands out what a new level brings. SetCurrExp compares with
 * ExperienceThreshold and, once it is reached, calls SetCurrLevel, which grants the rewards.
 */
#include <cmath>
#include <string>

#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/areas/level_popup_controller.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/race_controller.h"

namespace game {

float GameController::ExperienceThreshold() const {
    // Level 1 needs 5, level 2 needs 6.25 and level 3 needs 7.8125.
    return 5.0f * std::pow(1.25f, static_cast<float>(currLevel - 1));
}

void GameController::SetCurrExp(int value) {
    currExp = value;
    if (static_cast<float>(value) >= ExperienceThreshold()) {
        SetCurrLevel(currLevel + 1);
        // Surplus is dropped and one call raises one level at most: 20 at level 1 ends as level 2
        // with 0.
        currExp = 0;
    }
}

void GameController::SetCurrLevel(int value) {
    currLevel = value;
    if (levelIndicator) levelIndicator->SetText(std::to_string(value));
    // Until loading is done, only the number and label are set, unless BriskoTest is present;
    // otherwise restoring a level would grant its parking spot and track place again.
    if (!DataController::LoadingDone() && !BriskoTest::Present()) return;
    if (ParkingController::Instance) ParkingController::Instance->UnlockParkingSpot();
    if (RaceController::Instance)
        RaceController::Instance->SetMaxCarsOnTrack(RaceController::Instance->MaxCarsOnTrack() + 1);
    if (LevelPopupController::Instance) LevelPopupController::Instance->ShowLevelPopup();
    SDKManager::CommonLog("user_level", "level=" + std::to_string(value));
    if (value == 5) Plinthkit::TrackAttributionEvent("Level5");
    if (value == 10) Plinthkit::TrackAttributionEvent("Level10");
}

}  // namespace game
