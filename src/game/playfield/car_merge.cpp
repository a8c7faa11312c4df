/*
 * Merges two cars in a chain of tweens: they part, shake, meet again, and then one becomes the
 * next level while the other is destroyed. Each stage starts the next from its completion
 * callback, passing on references to the partner and the spot that are checked before use. The car
 * on which Merge is called survives. While isMerging is set, Glide and the drag handlers leave the
 * cars to the tweens.
 */
#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/infra/object_pool_manager.h"
#include "game/playfield/car.h"
#include "game/playfield/car_shared.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/ui/vibration_controller.h"

namespace game {

using namespace car_detail;

namespace {

// The car moves 0.75 to one side and its partner 0.75 to the other, so they stand 1.5 apart. With
// two moves of 0.125 seconds and a shake of 0.25, the whole takes about half a second.
constexpr float kMergeApart = 0.75f;
constexpr float kMergeMoveSeconds = 0.125f;
constexpr float kMergeShakeSeconds = 0.25f;
constexpr float kMergeShakeStrength = 0.1f;
constexpr int kMergeShakeVibrato = 100;
constexpr float kMergeShakeRandomness = 90;
constexpr float kMergeUnlockDelay = 0.3f;

}  // namespace

void Car::Merge(Car* other) {
    if (!other || isRacing || isMerging) return;
    // Cleared so that SetCarLevel plays the merge particles in MergeFinish.
    shopBought = false;
    other->shopBought = false;
    isMerging = true;
    other->isMerging = true;
    SetPictureLayer(kDragLayer);
    other->SetPictureLayer(kDragLayer);

    ParkingSpot* spot = currParkingSpot.get();
    engine::Vec3 at = spot ? spot->transform().position() : transform().position();
    // Both cars start from the same point; the dragged one may have been dropped off centre.
    transform().SetPosition(at);
    other->transform().SetPosition(at);

    engine::Vec3 apart{kMergeApart, 0, 0};
    engine::DOMove(transform(), at - apart, kMergeMoveSeconds).SetEase(engine::Ease::OutQuad);
    engine::Ref<Car> self(this), partner(other);
    engine::Ref<ParkingSpot> spotRef(spot);
    // Only the partner's move carries the callback. Both moves last equally long, so one signal is
    // enough and the next stage starts once.
    engine::DOMove(other->transform(), at + apart, kMergeMoveSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, partner, at, spotRef] {
            if (Car* car = self.get()) car->MergeShake(partner, at, spotRef);
        });
    world().Service<engine::Sound>().Play("sfx_merge");
    if (GameController* gc = Controller()) ++gc->mergeCount;
}

// The shake needs both cars; if the partner is gone, the chain stops here.
void Car::MergeShake(engine::Ref<Car> partner, engine::Vec3 at, engine::Ref<ParkingSpot> spot) {
    Car* other = partner.get();
    if (!other) return;
    engine::DOShakePosition(transform(), kMergeShakeSeconds, kMergeShakeStrength, kMergeShakeVibrato,
                            kMergeShakeRandomness, true);
    engine::Ref<Car> self(this);
    engine::DOShakePosition(other->transform(), kMergeShakeSeconds, kMergeShakeStrength, kMergeShakeVibrato,
                            kMergeShakeRandomness, true)
        .OnComplete([self, partner, at, spot] {
            if (Car* car = self.get()) car->MergeMeet(partner, at, spot);
        });
}

void Car::MergeMeet(engine::Ref<Car> partner, engine::Vec3 at, engine::Ref<ParkingSpot> spot) {
    Car* other = partner.get();
    if (!other) return;
    // Eases in, so the cars speed up toward each other, where the parting move slowed down at its
    // end.
    engine::DOMove(transform(), at, kMergeMoveSeconds).SetEase(engine::Ease::InQuad);
    engine::Ref<Car> self(this);
    engine::DOMove(other->transform(), at, kMergeMoveSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, partner, spot] {
            if (Car* car = self.get()) car->MergeFinish(partner, spot);
        });
}

void Car::MergeFinish(engine::Ref<Car> partner, engine::Ref<ParkingSpot> spot) {
    GameController* gc = Controller();
    SetPictureLayer(kForegroundLayer);
    // Fetched from the reference again, as the partner may have been destroyed during the last
    // move. The survivor still gets its new level then.
    if (Car* other = partner.get()) {
        other->SetPictureLayer(kForegroundLayer);
        other->isMerging = false;
    }
    if (gc) gc->SetCurrExp(gc->CurrExp() + 1);
    VibrationController::Vibrate(VibrationType::Light);

    if (expParticlesTemplate)
        if (engine::GameObject* orb = ObjectPoolManager::Instance()->SpawnObject(expParticlesTemplate))
            orb->transform().SetPosition(transform().position());

    if (Car* other = partner.get()) world().Destroy(&other->gameObject());
    if (ParkingSpot* s = spot.get()) s->HideHoverSprite();

    int oldLevel = carLevel;
    // Statistics take the level plus one, so merging two cars of level 3 is reported as 4.
    DailyChallengeManager::UpdateStat(StatOptions::CarMergedOfLevel, 1, oldLevel + 1);
    DailyChallengeManager::UpdateStat(StatOptions::CarMerged, 1, 0);
    // Special cars count downwards: −1 merges into −2.
    int newLevel = oldLevel >= 0 ? oldLevel + 1 : oldLevel - 1;
    // Changes the picture and both speeds together, so the new level starts without a boost.
    SetCarLevel(newLevel);
    DailyChallengeManager::UpdateStat(StatOptions::CarUnlockedOfLevel, 1, newLevel + 1);

    // The survivor stays locked for another 0.3 seconds, in which it can't be dragged, swapped or
    // merged. Cancelling first leaves one release pending at a time.
    CancelInvoke("SetMergingToFalse");
    Invoke("SetMergingToFalse", kMergeUnlockDelay, [this] { SetMergingToFalse(); });

    // The survivor still stands here, so the spot must count as taken.
    if (ParkingSpot* s = spot.get()) s->SetIsTaken(true);
    if (gc) gc->UnlockCar(newLevel, true);
}

}  // namespace game
