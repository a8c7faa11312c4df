#include "game/areas/level_popup_controller.h"

#include <algorithm>
#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/text.h"
#include "game/ads/placements.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/analytics.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/ui/vibration_controller.h"

namespace game {
namespace {

constexpr const char* kClassName = "LevelPopupController";
constexpr int kLastRaceSpotLevel = 10;     // above it the track has no more places to give
constexpr int kLastParkingSpotLevel = 12;  // above it the grid has no more spots to give
constexpr int kFirstInterstitialLevel = 4;

bool Shown(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeSelf();
}

}  // namespace

void LevelPopupController::OnAwake() {
    presence_.Bind(*this, kClassName, bgAnim.get(), kAnimation);
    presence_.HideNow();
}

void LevelPopupController::ShowLevelPopup() {
    GameController* gc = GameController::Instance;
    if (!gc) return;
    // A level reached while the popup is still open is told by the same popup, counted once.
    presence_.Open();
    world().Service<engine::Sound>().Play("sfx_unlock");
    VibrationController::Vibrate(VibrationType::Success);
    const int level = gc->CurrLevel();
    if (levelText) levelText->SetText(std::to_string(level));
    if (level > kLastRaceSpotLevel && Shown(unlockRaceSpot)) unlockRaceSpot->SetActive(false);
    if (level > kLastParkingSpotLevel && Shown(unlockParkingSpot)) {
        unlockParkingSpot->SetActive(false);
        if (unlockCurrencyReward) unlockCurrencyReward->SetActive(true);
    }
    if (Shown(unlockCurrencyReward)) {
        // Twice the list price of a car four levels below the best; never below the first car's.
        const int carLevel = std::max(gc->HighestCarLevelUnlock() - 4, 0);
        lastReward = gc->GetShopCarPrice(carLevel, true) * Value(2);
        if (currencyValue) currencyValue->SetText(lastReward.ValueString());
        gc->SetCurrencyToAdd(gc->CurrencyToAdd() + lastReward);
    }
}

void LevelPopupController::HideLevelPopup() {
    if (!presence_.Close()) return;
    GameController* gc = GameController::Instance;
    world().Service<engine::Sound>().Play("sfx_button");
    const int level = gc ? gc->CurrLevel() : 0;
    if (level >= kFirstInterstitialLevel) {
        GameAnalytics::NewDesignEvent("AdShown:Interstitial:LevelPopupClose");
        if (TQ_AdController::Instance)
            TQ_AdController::Instance->ShowInterstitial(placement::kLevelPopupClose);
    }
    if (level <= kLastHighlightedLevel && ParkingController::Instance)
        if (ParkingSpot* spot = ParkingController::Instance->LastUnlockedSpot()) {
            engine::DORestartById(spot->gameObject(), "HighlightAfterLevelup");
            if (spot->parkingSign) engine::DOPlayForwardById(*spot->parkingSign, "ParkingSign");
        }
}

}  // namespace game
