/*
 * Carries a tappable truck round the race track, pays for the taps and takes it out of play. Start
 * prices the taps and runs the remainder of one lap as a tween; when that is over, Update starts
 * an endless one. Meanwhile LookAtTarget turns the truck towards currRacePoint, which Update moves
 * on as the truck comes near it. The last tap and the timer both end in Retire, and the isDead or
 * isDissapeared flag set before it stops Update and further taps.
 */
#include "game/rewards/gold_truck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_controller.h"
#include "game/infra/object_pool_manager.h"
#include "game/playfield/race_controller.h"

namespace game {
namespace {

constexpr int kStartRacePoints = 15;  // the truck shows up at one of the first fifteen race points
constexpr float kNextPointWithin = 0.5f;
constexpr float kTurnRateBase = 11;
constexpr int kPricedLevelsBelowBest = 4;
constexpr int kHighestPricedLevel = 100;
constexpr float kRewardTextSeconds = 2;

void Play(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles) particles->Play();
}

// The short way from one heading to another, in degrees within (-180, 180].
float TurnBetween(float from, float to) {
    // From 170 to -170 fmod leaves -340, which becomes a turn of 20 rather than almost a full
    // circle.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

engine::Vec3 RacePoint(int index) {
    return RaceController::Instance ? RaceController::Instance->GetRacePoint(index) : engine::Vec3{};
}

int RacePointCount() {
    return RaceController::Instance ? RaceController::Instance->GetRacePointCount() : 0;
}

}  // namespace

void GoldTruck::Start() {
    Play(leftCoinDust);
    Play(rightCoinDust);
    Play(spawnParticles);
    CalculateEarningsPerTap();

    const int count = RacePointCount();
    currRacePoint = engine::Random::Shared().Range(0, kStartRacePoints);
    if (currRacePoint >= count) currRacePoint = 0;
    engine::DORestartByIdInChildren(gameObject(), "GoldTruckSpawn");
    // Without race points the code below would ask for point -1 and take a remainder by zero.
    if (count == 0) return;

    // The lap starts where every lap ends, at the last race point, so race point k is waypoint
    // k + 1 along it; jumping there leaves only the rest of the lap for the first run.
    transform().SetPosition(RacePoint(count - 1));
    raceTween = MakeLap(false);
    raceTween.GotoWaypoint(currRacePoint + 1, true);
    const engine::Vec3 here = transform().position(), next = RacePoint((currRacePoint + 1) % count);
    // atan2 gives 90 for straight up, so with 90 taken off, a rotation of 0 heads up and -90 heads
    // right.
    transform().SetRotationZ(std::atan2(next.y - here.y, next.x - here.x) * engine::kRadToDeg - 90);
}

engine::TweenHandle GoldTruck::MakeLap(bool looping) {
    std::vector<engine::Vec3> points = RaceController::Instance
                                           ? RaceController::Instance->GetRacePointPositions()
                                           : std::vector<engine::Vec3>{};
    engine::PathOptions options;
    options.closed = true;
    options.resolution = 10;
    engine::TweenHandle lap = engine::DOPath(transform(), points, moveSpeedInSeconds, options);
    lap.SetEase(engine::Ease::Linear);
    if (looping) lap.SetLoops(-1, engine::LoopType::Restart);
    return lap;
}

void GoldTruck::CalculateEarningsPerTap() {
    const float percentage = engine::Random::Shared().Range(earnPercentageMin, earnPercentageMax);
    const GameController* gc = GameController::Instance;
    if (!gc) return;
    // A best level of 12 prices from the car of level 8, and one below 4 prices from level 0. At
    // 30 percent and three taps, each tap then pays 10 percent of that car's price.
    const int level = std::clamp(gc->GetHighestCarLevel() - kPricedLevelsBelowBest, 0, kHighestPricedLevel);
    // A template without taps would pay for none.
    const int taps = std::max(health, 1);
    earningsPerTap = gc->GetShopCarPrice(level, false) * Value(percentage / 100.0f) / Value(taps);
}

void GoldTruck::LookAtTarget(engine::Vec3 target) {
    const engine::Vec3 here = transform().position();
    const float goal = std::atan2(target.y - here.y, target.x - here.x) * engine::kRadToDeg - 90;
    // Each frame closes a share of the remaining gap, so the turn eases into the goal: with
    // moveSpeedInSeconds at 3 the rate is 11 - 3 = 8, and a 0.02 second frame closes 0.16 of it.
    // At 11 or more the truck does not turn.
    const float t = engine::Clamp01(world().time().deltaTime * (kTurnRateBase - moveSpeedInSeconds));
    const float current = transform().localRotationZ();
    transform().SetLocalRotationZ(current + TurnBetween(current, goal) * t);
}

void GoldTruck::Update() {
    if (isDissapeared || isDead) return;
    const int count = RacePointCount();
    if (count > 0) {
        const engine::Vec3 aim = RacePoint(currRacePoint);
        LookAtTarget(aim);
        if (engine::Vec2::Distance(transform().position().xy(), aim.xy()) < kNextPointWithin)
            currRacePoint = currRacePoint + 1 >= count ? 0 : currRacePoint + 1;
        // The handle tests false once the first lap has finished, and the endless lap then starts
        // from where that one ended.
        if (!raceTween) raceTween = MakeLap(true);
    }
    if (currDissapearTimer > dissapearTimer)
        Dissapear();
    else
        currDissapearTimer += world().time().deltaTime;
}

void GoldTruck::OnPointerDown(const engine::PointerEvent& /*event*/) {
    // Health 0 still gets through: such a template pays for one tap, matching the minimum of one
    // in CalculateEarningsPerTap, and dies with it.
    if (isDissapeared || isDead || health < 0) return;
    Play(hitParticles);
    engine::DORestartByIdInChildren(gameObject(), "GoldTruckHit");
    health -= 1;
    tapsTaken_ += 1;

    if (rewardTextObject) {
        ObjectPoolManager* pools = ObjectPoolManager::Instance();
        if (engine::GameObject* text = pools->SpawnObject(rewardTextObject)) {
            const engine::Vec3 here = transform().position();
            engine::Vec3 ahead = RacePoint(currRacePoint) - here;
            ahead.z = 0;
            const float length = ahead.Length();
            // The text appears one unit ahead, towards the next race point. Exactly on that point
            // there is no direction to scale, so it appears at the truck.
            text->transform().SetPosition(length > 0 ? here + ahead * (1 / length) : here);
            pools->RemoveObject(text, kRewardTextSeconds);
        }
    }
    if (GameController* gc = GameController::Instance)
        gc->SetCurrencyToAdd(gc->CurrencyToAdd() + earningsPerTap);

    if (health > 0) return;
    isDead = true;
    Play(deathParticles);
    engine::DORestartByIdInChildren(gameObject(), "GoldTruckDeath");
    DisableObjects();
    Retire();
}

void GoldTruck::Dissapear() {
    if (isDissapeared || isDead) return;
    isDissapeared = true;
    Play(dissapearParticles);
    DisableObjects();
    engine::DORestartByIdInChildren(gameObject(), "GoldTruckDissapear");
    Retire();
}

void GoldTruck::DisableObjects() {
    for (const engine::Ref<engine::GameObject>& object : gameobjectsToDisable)
        if (object) object->SetActive(false);
}

void GoldTruck::Retire() {
    // Picture and collider go at once, but the object lives on for kRemoveAfterSeconds, which
    // gives the particles and animation started by the caller time to play.
    if (auto* picture = gameObject().GetComponentInChildren<engine::SpriteRenderer>())
        picture->SetEnabled(false);
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // Update would take the killed tween for a finished lap and start another, so the caller's
    // flag has to be set by now.
    raceTween.Kill();
    world().Destroy(&gameObject(), kRemoveAfterSeconds);
}

}  // namespace game
