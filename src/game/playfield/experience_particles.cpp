/*
 * Flies a pooled orb to the controller's target and shrinks it away there. OnEnable arms it,
 * Update closes in each frame, and the first frame near enough starts the shrink that ends with
 * the return to the pool.
 */
#include "game/playfield/experience_particles.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_controller.h"
#include "game/infra/object_pool_manager.h"

namespace game {

namespace {

constexpr float kFollow = 7.5f;
constexpr float kArrivedWithin = 0.125f;
constexpr float kShrinkDelay = 0.5f;
constexpr float kShrinkSeconds = 1;
constexpr float kShrunkScale = 0.01f;

// Leaves target untouched when there is nothing to read, so the orb keeps heading for the last
// known place.
bool ReadTarget(engine::Vec3& target) {
    GameController* gc = GameController::Instance;
    if (!gc || !gc->expParticleTarget) return false;
    target = gc->expParticleTarget->transform().position();
    return true;
}

}  // namespace

void ExperienceParticles::OnEnable() {
    ReadTarget(targetPos);
    canGiveExp = true;
}

void ExperienceParticles::OnDisable() {
    // A shrink cut short must not leave a tiny orb for the next use.
    transform().SetLocalScale(engine::Vec3::One());
}

void ExperienceParticles::Update() {
    ReadTarget(targetPos);
    engine::Vec3 here = transform().position();
    // Covers 15 percent of the remaining way in a 0.02 second frame; the cap at 1 stops long
    // frames from overshooting.
    transform().SetPosition(
        engine::Vec3::Lerp(here, targetPos, std::min(world().time().deltaTime * kFollow, 1.0f)));
    if (!canGiveExp || engine::Vec3::Distance(transform().position(), targetPos) >= kArrivedWithin) return;

    // Arrived: it fades out where the level bar is and goes back to its pool.
    canGiveExp = false;
    engine::GameObject* self = &gameObject();
    engine::DOScale(transform(), kShrunkScale, kShrinkSeconds).SetDelay(kShrinkDelay).OnComplete([self] {
        self->transform().SetLocalScale(engine::Vec3::One());
        ObjectPoolManager::Instance()->RemoveObject(self);
    });
}

}  // namespace game
