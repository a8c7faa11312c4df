#pragma once
// A car of the play field: it glides to its spot, can be picked up and dragged, and acts on where
// it is dropped (a free spot, a twin to merge with, another car to swap with, the sell button, the
// start line); free cars arrive gift-wrapped and crates as cars in a box. On the track it laps,
// earns at the finish line and takes a boost when tapped. One source file per concern: car.cpp
// (level, look, gliding home), car_drag, car_drop (swaps and selling), car_merge, car_gift and
// car_race.
#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween_handle.h"
#include "game/core/value.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

class ParkingSpot;

class Car : public engine::Component {
  public:
    // ---- set on the car template ----
    engine::TemplateRef rewardText;
    engine::Ref<engine::ParticleSystem> mergeParticles;
    engine::Ref<engine::ParticleSystem> speedParticles;
    engine::Ref<engine::ParticleSystem> spriteChangeParticles;
    engine::Ref<engine::ParticleSystem> smokeTrailParticles;  // may be absent
    engine::Ref<engine::ParticleSystem> speedUpStars;
    engine::Ref<engine::ParticleSystem> confettiParticles;
    engine::Ref<engine::ParticleSystem> boxParticles;
    engine::Ref<engine::TrailRenderer> TR;
    engine::Ref<engine::SpriteRenderer> SR;
    engine::TemplateRef expParticlesTemplate;
    engine::Ref<engine::SpriteRenderer> giftWrapping;
    engine::Ref<engine::GameObject> giftAnim;
    std::string crateSprite;
    std::string giftWrappingShadow;

    // ---- state ----
    int randomWaypoint = 0;
    engine::TweenHandle raceTween;
    engine::TweenHandle startTween;
    bool shopBought = true;
    bool giftWrapped = false;
    int carLevel = -1;
    bool isRacingOnLoad = false;
    engine::Ref<ParkingSpot> currParkingSpot;
    bool isRacing = false;
    int currRacePoint = 0;
    engine::Ref<engine::GameObject> currCollisionObject;
    engine::Vec3 currDragPos;
    engine::Vec3 targetPos;
    bool isDragging = false;
    bool validPlacesShown = false;
    float prevSpeed = 0;
    float currSpeed = 0;
    bool isMerging = false;
    bool canDrag = true;
    bool pressedGiftBox = false;
    bool isGiftBox = true;
    bool detonateFromClick = false;

    // ---- properties ----
    int CarLevel() const { return carLevel; }
    void SetCarLevel(int level);
    ParkingSpot* CurrParkingSpot() const { return currParkingSpot.get(); }
    void SetCurrParkingSpot(ParkingSpot* spot);
    bool IsRacing() const { return isRacing; }
    void SetIsRacing(bool racing);
    int CurrRacePoint() const { return currRacePoint; }
    void SetCurrRacePoint(int point) { currRacePoint = point; }
    bool IsDragging() const { return isDragging; }
    bool IsMerging() const { return isMerging; }
    void SetIsMerging(bool merging) { isMerging = merging; }
    bool CanDrag() const { return canDrag; }
    void SetCanDrag(bool can) { canDrag = can; }
    // Wrapped: the wrapping is drawn (a gift or a crate not opened yet).
    bool IsWrapped() const;
    bool IsCrate() const { return IsWrapped() && !isGiftBox; }

    // ---- gifts and crates ----
    void EnableGiftWrapping();
    void EnableAsCrate();
    void DetonateGift();

    // ---- drops ----
    void Merge(Car* carToMerge);
    void SwitchSpot(Car* carToSwitch);
    const std::string& GetCarSprite() const;
    void HighlightCar() {}
    void SetMergingToFalse() { isMerging = false; }

    // ---- racing ----
    void HandleRaceStart(bool fromLoad);
    void SetHypermode(bool on);
    Value CurrencyPerSec() const;
    Value CurrencyPerSecIgnoreHyper() const;
    Value GetCurrencyIgnoreRacing() const { return CurrencyPerSecIgnoreHyper(); }
    void LookAtTarget(engine::Vec3 point);

    // ---- engine callbacks ----
    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    engine::Vec3 PointerWorldPosition() const;
    void SetPictureLayer(const char* layer);
    void Glide();
    void UpdateRace();
    engine::TweenHandle CreateLapMovement(bool looping);
    void PayLap(engine::GameObject& finishLine);
    void DropOnSpot(ParkingSpot* spot);
    void Sell(engine::GameObject* sellButton);
    void StartStartLinePulse();
    void StopStartLinePulse();
    void MergeShake(engine::Ref<Car> partner, engine::Vec3 spotPosition, engine::Ref<ParkingSpot> spot);
    void MergeMeet(engine::Ref<Car> partner, engine::Vec3 spotPosition, engine::Ref<ParkingSpot> spot);
    void MergeFinish(engine::Ref<Car> partner, engine::Ref<ParkingSpot> spot);
    engine::Routine OpeningSequence();
    engine::Routine TapBoost();

    // The start line's pulses while this car is dragged, rewound when it is let go.
    engine::TweenHandle raceSwitchPulse_;
    engine::TweenHandle startLineScalePulse_;
    engine::TweenHandle startLineColorPulse_;
};

}  // namespace game
