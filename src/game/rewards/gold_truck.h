#pragma once
// The gold truck: a copy of its template shows up on the race track, runs the rest of a lap from a
// random race point and then laps for ever, and pays a share of a car's price for each of its
// three taps. The third tap destroys it; untouched, it disappears ten seconds after it came. Either
// way it is gone two seconds later.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween_handle.h"
#include "game/core/value.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GoldTruck : public engine::Component {
  public:
    // ---- set on the template ----
    engine::TemplateRef rewardTextObject;
    std::vector<engine::Ref<engine::GameObject>> gameobjectsToDisable;
    int health = 3;
    float earnPercentageMin = 10;
    float earnPercentageMax = 50;
    float dissapearTimer = 10;
    float moveSpeedInSeconds = 3;
    engine::Ref<engine::ParticleSystem> leftCoinDust, rightCoinDust;
    // Each may be missing.
    engine::Ref<engine::ParticleSystem> spawnParticles, hitParticles, dissapearParticles, deathParticles;

    // ---- state ----
    Value earningsPerTap;
    engine::TweenHandle raceTween;
    float currDissapearTimer = 0;
    bool isDissapeared = false;
    bool isDead = false;
    int currRacePoint = 0;

    // In play: neither tapped to death nor disappearing.
    bool IsAlive() const { return !isDead && !isDissapeared; }
    // Taps that paid so far.
    int TapsTaken() const { return tapsTaken_; }
    static constexpr float kRemoveAfterSeconds = 2;

    void CalculateEarningsPerTap();
    void LookAtTarget(engine::Vec3 target);
    void DisableObjects();
    void Dissapear();

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

  private:
    engine::TweenHandle MakeLap(bool looping);
    // Out of play: no more taps, no picture; gone after a moment.
    void Retire();

    int tapsTaken_ = 0;
};

}  // namespace game
