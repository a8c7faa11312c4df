/*
 * Decides what becomes of a car dropped on the sell button or on a parking spot. Sell frees the
 * spot at once but pays and destroys the car after a short shrink. DropOnSpot moves the car to a
 * free spot, or has the car parked on a taken one merge or swap with it. Each move keeps both
 * sides in step: the spot's record of its car and the car's currParkingSpot.
 */
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/transform_tweens.h"
#include "game/playfield/car.h"
#include "game/playfield/car_shared.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/scene_animations.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/tutorial_controller.h"

namespace game {

using namespace car_detail;

void Car::Sell(engine::GameObject* sellButton) {
    PlayAnimationsBackwards(sellButton);
    if (ParkingSpot* spot = currParkingSpot.get()) {
        spot->HideHoverSprite();
        spot->SetIsTaken(false);
        spot->SetCurrCar(nullptr);
    }
    // OnPointerUp carries on after the sale; with no spot here it sets no new target and touches
    // no hover picture.
    currParkingSpot = nullptr;
    if (sellButton)
        if (auto* particles = sellButton->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();

    engine::GameObject* self = &gameObject();
    int level = carLevel;
    // Paid when the shrink ends, at half the shop price: a price of 100 adds 50.
    engine::DOScale(transform(), 0.0f, 0.05f).OnComplete([self, level] {
        // A special car has no price of its own; the price list answers for it with the highest
        // level it stands for.
        if (GameController* gc = Controller())
            gc->SetCurrencyToAdd(gc->CurrencyToAdd() + gc->GetShopCarPrice(level, false) / Value(2));
        self->world().Destroy(self);
    });
    engine::Sound& sound = world().Service<engine::Sound>();
    sound.Play("sfx_button");
    sound.Play("sfx_finish", 0, 0.75f, 0.25f);
}

// ---- drops ----

void Car::DropOnSpot(ParkingSpot* spot) {
    if (!spot) return;
    ParkingSpot* own = currParkingSpot.get();
    // In the merge step of the tutorial only the car from the spot with index 1 may be dropped.
    // Others glide home, as OnPointerUp has already set their target.
    if (TutorialController::IsRunning() && TutorialController::Instance->TutStage() == TutorialStage::Merge &&
        !(own && own->ParkingIndex() == 1)) {
        InformationPopupController::Show("Please complete the tutorial");
        return;
    }
    world().Service<engine::Sound>().Play("sfx_button", engine::Random::Shared().Range(0.5f, 1.0f));

    if (!spot->IsTaken()) {
        if (TutorialController::RunningOtherThan(TutorialStage::Free)) {
            InformationPopupController::Show("Please complete the tutorial");
            return;
        }
        // The old spot is released before the new one is claimed, so the car is never entered on
        // two.
        if (own) own->Release(this);
        spot->Claim(this);
        currParkingSpot = spot;
        targetPos = SpotTarget(*spot, kSpotTargetOffset);
        return;
    }

    // Set before the checks below, so a drop that is turned down, or one on the car's own spot,
    // sends it home.
    if (own) targetPos = SpotTarget(*own, kSpotTargetOffset);
    Car* parked = spot->CurrCar();
    if (!parked || parked->isRacing || parked->isMerging || isRacing) return;
    if (spot == own) return;
    if (ParkingController::Instance && ParkingController::Instance->CheckIfMergeable(spot, this)) {
        if (own) own->Release(this);
        // The parked car runs the merge and survives it; the dragged one is its partner and has
        // given up its spot.
        parked->Merge(this);
    } else {
        parked->SwitchSpot(this);
    }
}

void Car::SwitchSpot(Car* other) {
    if (!other || isRacing || isMerging || other->isRacing || other->isMerging) return;
    world().Service<engine::Sound>().Play("sfx_button");
    ParkingSpot* mine = currParkingSpot.get();
    ParkingSpot* theirs = other->currParkingSpot.get();
    // Checked before anything is released, so a refused swap leaves both cars where they were.
    if (!mine || !theirs) {
        engine::Log::Warning("Cars can only swap places when both stand on a spot");
        return;
    }
    // Both spots are emptied before either is claimed, so neither holds two cars midway.
    mine->Release(this);
    theirs->Release(other);
    theirs->Claim(this);
    currParkingSpot = theirs;
    mine->Claim(other);
    other->currParkingSpot = mine;
    targetPos = SpotTarget(*theirs, kSpotTargetOffset);
    other->targetPos = SpotTarget(*mine, kSpotTargetOffset);
    engine::DORestartById(gameObject(), "SwitchSpot");
    engine::DORestartById(other->gameObject(), "SwitchSpot");
}

}  // namespace game
