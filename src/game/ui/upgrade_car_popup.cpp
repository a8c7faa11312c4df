/*
 * Runs the offer to raise the last bought car by one level for a rewarded video. ShowUpgradeCar
 * fills and opens the panel, WatchAdToUpgrade starts the video, and CompletedAd switches to the
 * completion view and schedules both the closing and the upgrade. Between CompletedAd and
 * HighlightUpgradedCar the car is held in carToUpgrade with dragging switched off. The flag
 * watchedAd lets one video pay for one upgrade, and closed tells HideUpgradeCar whether the shop
 * has to close as well.
 */
#include "game/ui/upgrade_car_popup.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/ui/image.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/ui/improved_rate_us_prompt.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/shop_popup_controller.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetPicture(engine::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

// Null when either controller is missing, so callers test the result.
ParkingSpot* LastSpot() {
    GameController* gc = GameController::Instance;
    ParkingController* parking = ParkingController::Instance;
    return gc && parking ? parking->GetParkingSpotById(gc->LastParkingSpotId()) : nullptr;
}

}  // namespace

void UpgradeCarPopup::OnAwake() {
    if (GameController::Instance) prevPurchased = GameController::Instance->CarsPurchased();
    presence_.Bind(*this, "UpgradeCarPopup", bgAnim.get(), kAnimationId);
    presence_.HideNow();
}

void UpgradeCarPopup::ShowUpgradeCar(const std::string& sprite) {
    presence_.Open();
    world().Service<engine::Sound>().Play("sfx_open_gift");
    Show(upgradeComplete.get(), false);
    Show(upgrade.get(), true);
    Show(rewardVidBtn.get(), true);
    SetPicture(currentCar.get(), sprite);
    SetPicture(currentUpgradeCar.get(), sprite);
    // With 30 levels, a last purchase at index 29 gives clamp(30, 0, 29) = 29. The inner max keeps
    // the upper bound at 0 when there are no levels, because std::clamp needs low <= high.
    if (GameController* gc = GameController::Instance) {
        // The last level has nothing above it: it shows itself again.
        int next = std::clamp(gc->LastCarLevelPurchased() + 1, 0, std::max(gc->LevelCount() - 1, 0));
        SetPicture(upgradedCar.get(), gc->GetIsoSprite(next));
        SetPicture(currentUpgradedCar.get(), gc->GetIsoSprite(next));
    }
}

void UpgradeCarPopup::WatchAdToUpgrade() {
    // Hidden before the video starts, so one offer cannot start two; ShowUpgradeCar puts the
    // button back.
    Show(rewardVidBtn.get(), false);
    if (RewardedVideoAvailable() && TQ_AdController::Instance) {
        // The callback tests this reference instead of using a bare pointer, since the popup may
        // be gone when the video ends.
        engine::Ref<UpgradeCarPopup> self(this);
        TQ_AdController::Instance->ShowUpgradeCarVideo([self] {
            if (self) self->CompletedAd();
        });
    } else {
        InformationPopupController::Show("Sorry, Ad is not available");
    }
}

void UpgradeCarPopup::CompletedAd() {
    ParkingSpot* spot = LastSpot();
    // Looked up when the video ends, not when the offer opened.
    carToUpgrade = spot ? spot->CurrCar() : nullptr;
    if (Car* car = carToUpgrade.get()) car->SetCanDrag(false);
    Show(upgradeComplete.get(), true);
    if (currentUpgradeCar) currentUpgradeCar->gameObject().SetActive(true);
    engine::DORestartAllById(world(), "UpgradeComplete");
    Show(upgrade.get(), false);
    if (upgradeCompleteParticles) upgradeCompleteParticles->Play();
    world().Service<engine::Sound>().Play("sfx_open_gift", 0, 1, kCompletionSoundDelay);
    Show(rewardVidBtn.get(), false);
    // Makes the next HideUpgradeCar close the shop too; an offer declined without a video leaves
    // the shop alone.
    closed = false;
    watchedAd = true;
    Invoke("HideUpgradeCar", kCloseAfterUpgradeSeconds, [this] { HideUpgradeCar(); });
    Invoke("HighlightUpgradedCar", kUpgradeAfterSeconds, [this] { HighlightUpgradedCar(); });
    if (Car* car = carToUpgrade.get()) engine::DORestartById(car->gameObject(), "HighlightAfterUpgradeAd");
}

void UpgradeCarPopup::HighlightUpgradedCar() {
    if (!watchedAd) return;
    // Cleared before the car is checked, so a vanished car uses up the video as well.
    watchedAd = false;
    Car* car = carToUpgrade.get();
    GameController* gc = GameController::Instance;
    if (!car || !gc) return;  // merged or sold in the meantime: nothing is left to upgrade
    // With 30 levels, index 28 becomes 29 and 29 stays 29.
    car->SetCarLevel(std::min(car->CarLevel() + 1, gc->LevelCount() - 1));
    ParkingSpot* spot = car->CurrParkingSpot() ? car->CurrParkingSpot() : LastSpot();
    if (spot) spot->SetIsTaken(true);
    car->SetCanDrag(true);
    world().Service<engine::Sound>().Play("sfx_open_gift");
}

void UpgradeCarPopup::HideUpgradeCar() {
    // If the player closes the panel before the timer does, the second call ends here and the
    // closing is counted once.
    if (!presence_.Close()) return;
    world().Service<engine::Sound>().Play("sfx_button");
    // Tested before the increment, so earlier counts of 0, 5 and 10 ask: the 1st, 6th and 11th
    // closings.
    if (AsksForRating(upgradesShown) && ImprovedRateUsPrompt::Instance)
        ImprovedRateUsPrompt::Instance->RequestRateUs();
    upgradesShown += 1;
    if (!closed) {
        if (ShopPopupController::Instance) ShopPopupController::Instance->HideShop(true);
        closed = true;
    }
}

}  // namespace game
