/*
 * Unlocks car levels, picks the one on offer and turns a purchase, a gift or a saved entry into a
 * car on a parking spot. UnlockCar extends unlockedCars, from which CalcBestCar derives the level
 * that BuyButtonPressed passes on. SpawnNewCar checks the money, the spot and the template in that
 * order before it charges, then places the car and updates the counters. SpawnNewCarFromLoad
 * shares only the placing.
 */
#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/image.h"
#include "game/ads/advertising.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/analytics.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/shop_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/unlock_popup_controller.h"
#include "game/ui/video_free_popup_controller.h"

namespace game {

void GameController::UnlockCar(int level, bool showPopUp) {
    if (CheckCarUnlocked(level)) return;
    // Levels count from 0, so the button first appears with the sixth car.
    if (level > 4 && shopButton) shopButton->SetActive(true);
    // Level 0 is in the list from OnAwake on.
    if (level > 0) unlockedCars.push_back(level);
    if (showPopUp) {
        if (!BriskoTest::Present()) {
            // Level 2 is sent as "CarLevel:3", or as "X:CarLevel:3" in an area whose analytics
            // name is X.
            std::string area = LevelManager::Instance ? LevelManager::Instance->GetAnalyticsName() : "";
            GameAnalytics::NewDesignEvent((area.empty() ? "CarLevel:" : area + ":CarLevel:") +
                                          std::to_string(level + 1));
        }
        SDKManager::CommonLog("car_highest_level", "level=" + std::to_string(level + 1));
        if (UnlockPopupController::Instance)
            UnlockPopupController::Instance->ShowUnlockObject(GetIsoSprite(level), false, false);
        // A silent unlock skips this, so its caller has to run CalcBestCar for the offer to
        // change.
        CalcBestCar();
    }
    if (highestCarLevelUnlock < level) highestCarLevelUnlock = level;
}

void GameController::CalcBestCar() {
    bestCarLevel = ShopPopupController::HighestBuyableLevel(GetHighestCarLevel(), LevelCount());
    // HighestBuyableLevel may point past the catalogue: with 30 levels the last valid one is 29.
    // An empty catalogue is left out, as the limit would be -1.
    if (LevelCount() > 0) bestCarLevel = std::min(bestCarLevel, LevelCount() - 1);
    RefreshPriceText();
    if (buyButtonCarIcon) buyButtonCarIcon->SetSprite(GetIsoSprite(bestCarLevel));
    if (videoButtonCarIcon) videoButtonCarIcon->SetSprite(GetIsoSprite(bestCarLevel));
}

void GameController::BuyButtonPressed() {
    // During the tutorial a press counts only in the Buy stage.
    if (TutorialController::RunningOtherThan(TutorialStage::Buy)) {
        InformationPopupController::Show("Please complete the tutorial");
        return;
    }
    if (buyButton && buyButton->activeSelf()) {
        SpawnNewCar(bestCarLevel, false, false, true);
    } else if (VideoFreePopupController::Instance) {
        VideoFreePopupController::Instance->ShowVideoFree(bestCarLevel);
    }
}

Car* GameController::SpawnNewCar(int level, bool viaShop, bool freeCar, bool enableGift) {
    if (!freeCar && SpendableCurrency() < GetShopCarPrice(level, false)) return nullptr;
    ParkingController* parking = ParkingController::Instance;
    // Looked up before the charge, so a full car park costs the player nothing.
    ParkingSpot* spot = parking ? parking->GetFirstAvailableSpot() : nullptr;
    if (!spot) {
        InformationPopupController::Show("No more space");
        return nullptr;
    }
    if (!carTemplate) {
        engine::Log::Error("SpawnNewCar: the scene gives no car template");
        return nullptr;
    }
    if (!freeCar) {
        // The price is taken from the pending amount, so SpendableCurrency drops at once.
        SetCurrencyToAdd(currencyToAdd - GetShopCarPrice(level, false));
        DailyChallengeManager::UpdateStat(StatOptions::CarBought, 1, 0);
        world().Service<engine::Sound>().Play("sfx_purchase");
    }
    engine::GameObject* carObject = world().Instantiate(*carTemplate);
    Car* car = carObject->GetComponent<Car>();
    if (!car) {
        engine::Log::Error("SpawnNewCar: the car template has no Car");
        world().Destroy(carObject);
        return nullptr;
    }
    car->shopBought = true;
    car->SetCarLevel(level);
    if (freeCar) {
        engine::DORestartById(car->gameObject(), "HighlightAfterFreeCarAd");
        car->EnableGiftWrapping();
        // A wrapped car must not be dragged.
        car->SetCanDrag(false);
    }
    // Free cars start from the buy button too unless viaShop is set. Without a button the car
    // keeps the position it was made with.
    engine::GameObject* from = viaShop ? shopButton.get() : buyButton.get();
    if (from) carObject->transform().SetPosition(from->transform().position());
    car->targetPos = spot->transform().position();
    // Car and spot each need to know the other: the spot claims the car here, and
    // SetCurrParkingSpot below tells the car its spot.
    spot->Claim(car);
    // A wrapped car shows its wrapping on the spot too, until it is opened.
    if (car->IsWrapped() && spot->occupiedSprite && car->giftWrapping)
        spot->occupiedSprite->SetSprite(car->giftWrapping->sprite());
    car->SetCurrParkingSpot(spot);
    if (freeCar) {
        lastParkingSpotId = spot->ParkingIndex();
        lastCarLevelPurchased = level;
    } else {
        if (buyButton)
            if (auto* particles = buyButton->GetComponentInChildren<engine::ParticleSystem>())
                particles->Play();
        lastCarLevelPurchased = level;
        lastParkingSpotId = spot->ParkingIndex();
        // A level outside the catalogue would index past the end of carsBought; the discount list
        // may be shorter still and has its own check.
        if (level >= 0 && level < LevelCount()) {
            carsBought[static_cast<size_t>(level)] += 1;
            if (level < static_cast<int>(carDiscountCounter.size()))
                carDiscountCounter[static_cast<size_t>(level)] = 0;
        }
        carsOwned += 1;
        // Only cars close to the best one count as purchased. With level 10 the highest, a is 6,
        // so level 6 counts (6 / 6 = 1) and level 5 does not (5 / 6 = 0). Up to level 5 the clamp
        // gives 1, so everything but level 0 counts.
        int a = std::clamp(GetHighestCarLevel() - 4, 1, 100);
        if (level / a >= 1) SetCarsPurchased(carsPurchased + 1);
        // Has to follow the counters above, so that the price and icon shown are for the next
        // purchase.
        CalcBestCar();
    }
    // A gift is not counted here; cars given out without one, as by SpawnParadiseCars, are owned
    // at once.
    if (freeCar && !enableGift) carsOwned += 1;
    return car;
}

// The spot comes from the caller, so none is searched for. The car is put straight on it, with no
// wrapping and no drive from a button.
Car* GameController::SpawnNewCarFromLoad(ParkingSpot* spot, int level) {
    if (!spot || !carTemplate) return nullptr;
    engine::GameObject* carObject = world().Instantiate(*carTemplate);
    Car* car = carObject->GetComponent<Car>();
    if (!car) {
        // The new object is already in the world and would stay there without a Car.
        world().Destroy(carObject);
        return nullptr;
    }
    car->SetCarLevel(level);
    carObject->transform().SetPosition(spot->transform().position());
    spot->Claim(car);
    car->SetCurrParkingSpot(spot);
    car->shopBought = true;
    return car;
}

}  // namespace game
