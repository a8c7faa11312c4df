/*
 * Moves a car round the track, from sending it off to paying its laps. HandleRaceStart brings the
 * car to the last race point, where every lap begins, and registers it with RaceController; until
 * then UpdateRace does nothing for it. After that UpdateRace creates the endless lap tween, turns
 * the car towards the next race point and applies the speed-up. The lap tween, raceTween, is
 * shared by all of this: its timescale sets the real speed and CurrencyPerSec reads it back.
 * prevSpeed is the length of a lap in seconds, so smaller is faster, and currSpeed above prevSpeed
 * means that a tap boost is running.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/text.h"
#include "game/ads/tq_ad_controller.h"
#include "game/infra/object_pool_manager.h"
#include "game/playfield/car.h"
#include "game/playfield/car_shared.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/scene_animations.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/vibration_controller.h"

namespace game {

using namespace car_detail;

namespace {

constexpr float kNormalTrailTime = 0.05f;
// TapBoost lifts currSpeed to this multiple of prevSpeed and lets it sink again; that only times
// the boost, since the real speed comes from the tween's timescale.
constexpr float kBoostFactor = 1.5f;
constexpr float kBoostExtraTimescale = 0.3f;
constexpr float kBoostExtraTrail = 0.75f;
// Compared with prevSpeed, so in seconds per lap.
constexpr float kTurnAtOnceBelowLapTime = 2;
constexpr float kTurnRateBase = 11;
constexpr float kNextPointWithin = 0.5f;
constexpr float kRewardTextSeconds = 2;

// The speed-up runs: the boosts cannot start it now (they can again the moment it has run out).
bool SpeedUpRuns() {
    return !TQ_AdController::SpeedUpCanStart();
}

engine::ParticleSystem* FirstChildEffect(const engine::ParticleSystem& system) {
    engine::Transform* child = system.transform().GetChild(0);
    return child ? child->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

// Normalised interpolation between two turns about the screen axis, the short way round.
float NlerpAngle(float fromDegrees, float toDegrees, float t) {
    // Each turn is held as the cosine and sine of its half angle, the w and z of a quaternion
    // about the screen axis.
    t = engine::Clamp01(t);
    float fromHalf = fromDegrees * engine::kDegToRad / 2, toHalf = toDegrees * engine::kDegToRad / 2;
    float w0 = std::cos(fromHalf), z0 = std::sin(fromHalf);
    float w1 = std::cos(toHalf), z1 = std::sin(toHalf);
    // A turn and its negated pair mean the same rotation, so a negative dot product is flipped to
    // take the short way. From 170 to -170 degrees the half angles are 85 and -85; after the flip
    // the midpoint is w = 0, z = 0.996, which reads back as 180 and not as 0.
    if (w0 * w1 + z0 * z1 < 0) {
        w1 = -w1;
        z1 = -z1;
    }
    float w = w0 + (w1 - w0) * t, z = z0 + (z1 - z0) * t;
    // atan2 needs only the ratio of z to w, so the blended pair doesn't have to be scaled back to
    // unit length.
    return 2 * std::atan2(z, w) * engine::kRadToDeg;
}

}  // namespace

// Switches the car's look between driving and parked. It touches neither the tweens that move the
// car nor the race controller's list; HandleRaceStart and ParkingSpot::RecallCar do that around
// this call.
void Car::SetIsRacing(bool racing) {
    isRacing = racing;
    isRacingOnLoad = racing;
    GameController* gc = Controller();
    if (racing) {
        // ParkingSpot::Claim enlarged the picture to suit the spot; on the track it is drawn at
        // its own size.
        if (SR) SR->transform().SetLocalScale(engine::Vec3::One());
        if (TR) {
            TR->emitting = true;
            if (gc) TR->startColor = TR->endColor = gc->GetCarColorByLevel(carLevel);
        }
        PlayParticles(spriteChangeParticles);
    } else if (TR) {
        // The ribbon goes with the car: left to age out, its tail would stay on the track.
        TR->emitting = false;
        TR->Clear();
    }
    // The pulse runs from full size: one still under way (a car recalled the moment it was sent
    // off) would otherwise be taken as the size to come back to, and the car would stay at zero.
    raceSwitchPulse_.Kill();
    transform().SetLocalScale(engine::Vec3::One());
    // Two yoyo loops: down to zero in 0.05 seconds and back to full size in another 0.05.
    raceSwitchPulse_ = engine::DOScale(transform(), 0.0f, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
    if (racing) {
        if (SR && gc) SR->SetSprite(gc->GetTopSprite(carLevel));
        if (engine::ParticleSystem* smoke = smokeTrailParticles.get()) {
            PlayParticles(confettiParticles);
            smoke->Play(false);
            if (engine::ParticleSystem* child = FirstChildEffect(*smoke)) child->Play(false);
        }
    } else {
        if (SR && gc) SR->SetSprite(gc->GetIsoSprite(carLevel));
        // LookAtTarget left the car turned along the track; parked cars stand upright.
        transform().SetRotationZ(0);
        if (engine::ParticleSystem* smoke = smokeTrailParticles.get()) {
            smoke->Stop(false);
            if (engine::ParticleSystem* child = FirstChildEffect(*smoke)) child->Stop(false);
        }
    }
}

// Sends the car off, either from its spot or, with fromLoad, straight back onto the track at a
// saved point. The tutorial check comes before any change, so a refused start leaves the totals
// and the car as they were.
void Car::HandleRaceStart(bool fromLoad) {
    if (TutorialController::RunningOtherThan(TutorialStage::Race)) {
        InformationPopupController::Show("Please complete the tutorial");
        return;
    }
    GameController* gc = Controller();
    RaceController* race = RaceController::Instance;
    // ParkingSpot::RecallCar takes the same amount off again, so the two have to change together.
    if (gc) gc->SetCurrencyPerLap(gc->CurrencyPerLap() + gc->GetIncomePerLap(carLevel, false));
    SetIsRacing(true);
    if (ParkingSpot* spot = currParkingSpot.get()) spot->ShowRecallCanvas();
    if (!fromLoad && gc) PlayAnimationsBackwards(gc->StartObject());
    if (race) race->SetCurrCarsOnTrack(race->CurrCarsOnTrack() + 1);
    if (TrackLimitIndicator::Instance) TrackLimitIndicator::Instance->EnableFillArrowSprite();
    // By LookAtTarget's reckoning 0 faces up the screen, so the car starts out facing down.
    transform().SetRotationZ(180);
    if (!race) return;

    if (fromLoad) {
        if (SR) {
            engine::TweensOf(SR->gameObject()).Kill(&SR->gameObject());
            SR->transform().SetLocalScale(engine::Vec3::One());
        }
        currRacePoint = randomWaypoint;
        // The rest of this lap, once; the looping lap movement is made when it has gone. The lap
        // is built as every lap is, from the last race point (the path's waypoint 0, so race
        // point k is waypoint k + 1), and the car is put on race point k along it: it drives on
        // from there and hands over to the endless laps where they begin.
        transform().SetPosition(race->GetRacePoint(race->GetRacePointCount() - 1));
        raceTween = CreateLapMovement(false);
        engine::Ref<Car> self(this);
        // Once this partial lap is gone the handle is emptied, and the next UpdateRace sees that
        // and creates the looping lap.
        raceTween.OnKill([self] {
            if (Car* car = self.get()) car->raceTween.reset();
        });
        // Race point 3, for example, is waypoint 4 here.
        raceTween.GotoWaypoint(currRacePoint + 1, true);
        race->AddRacer(this);
        return;
    }

    world().Service<engine::Sound>().Play("sfx_race_start", kPitchPerLevel * static_cast<float>(carLevel));
    VibrationController::Vibrate(VibrationType::Light);
    engine::Vec3 entry = race->GetRacePoint(race->GetRacePointCount() - 1);
    // Half a second per unit of distance, so a spot 6 units away gives a drive of 3 seconds.
    float seconds = engine::Vec3::Distance(transform().position(), entry) * 0.5f;
    engine::Ref<Car> self(this);
    // The car joins the racers only on arrival, because the lap path begins wherever the car
    // stands when it is created. RecallCar kills this tween for a car called back on the way.
    startTween = engine::DOMove(transform(), entry, seconds).SetEase(engine::Ease::InQuad).OnComplete([self] {
        Car* car = self.get();
        if (car && RaceController::Instance) RaceController::Instance->AddRacer(car);
    });
}

// Builds one closed lap through all race points, starting from the car's present position, so the
// car must already stand on the last race point. prevSpeed is passed as the duration of the whole
// lap.
engine::TweenHandle Car::CreateLapMovement(bool looping) {
    RaceController* race = RaceController::Instance;
    std::vector<engine::Vec3> points = race ? race->GetRacePointPositions() : std::vector<engine::Vec3>{};
    engine::PathOptions options;
    options.closed = true;
    options.resolution = 10;
    engine::TweenHandle lap = engine::DOPath(transform(), points, prevSpeed, options);
    // An even pace, so that one lap runs into the next without slowing at the finish.
    lap.SetEase(engine::Ease::Linear);
    if (looping) lap.SetLoops(-1, engine::LoopType::Restart);
    return lap;
}

// Runs the racing car frame by frame. The tween alone moves it; currRacePoint only decides which
// way it faces.
void Car::UpdateRace() {
    RaceController* race = RaceController::Instance;
    if (!race || !race->CheckIfActiveRacer(this)) return;
    if (!raceTween) raceTween = CreateLapMovement(true);
    if (transform().localScale() != engine::Vec3::One()) transform().SetLocalScale(engine::Vec3::One());

    engine::Vec3 aim = race->GetRacePoint(currRacePoint);
    LookAtTarget(aim);
    // Measured without z, so a difference in depth can't keep the car from reaching a point. After
    // the last point the index wraps to 0, and the count is checked first because a remainder by
    // zero is undefined.
    if (engine::Vec2::Distance(transform().position().xy(), aim.xy()) < kNextPointWithin)
        currRacePoint = race->GetRacePointCount() > 0 ? (currRacePoint + 1) % race->GetRacePointCount() : 0;

    bool boosted = currSpeed > prevSpeed;
    // SetHypermode would overwrite the higher timescale that TapBoost has set, so it waits until
    // currSpeed is back at prevSpeed.
    if (boosted) return;
    SetHypermode(SpeedUpRuns());
}

void Car::LookAtTarget(engine::Vec3 point) {
    engine::Vec3 here = transform().position();
    // atan2 counts from the x axis; taking off 90 makes a point straight above give 0 and one to
    // the right give -90.
    float wanted = std::atan2(point.y - here.y, point.x - here.x) * engine::kRadToDeg - 90;
    if (prevSpeed < kTurnAtOnceBelowLapTime) {
        transform().SetRotationZ(wanted);
        return;
    }
    // The share of the remaining turn made this frame: with a 5 second lap and a frame of 0.02
    // seconds it is 0.02 * 6 = 0.12. Slower cars turn more gently.
    float t = world().time().deltaTime * (kTurnRateBase - prevSpeed);
    transform().SetRotationZ(NlerpAngle(transform().rotationZ(), wanted, t));
}

// Needs a lap tween, so parked cars and cars still on their way to the track are passed over.
// UpdateRace calls it every frame without a boost, which is how a car picks up the start and end
// of the speed-up.
void Car::SetHypermode(bool on) {
    if (!raceTween) return;
    GameController* gc = Controller();
    if (on) {
        if (TR && gc) TR->time = gc->HypermodeTrailTime();
        raceTween.SetTimeScale(gc ? gc->HypermodeTimescale() : 1);
        StopParticles(smokeTrailParticles);
    } else {
        if (TR) TR->time = kNormalTrailTime;
        raceTween.SetTimeScale(1);
        PlayParticles(smokeTrailParticles);
    }
}

Value Car::CurrencyPerSec() const {
    GameController* gc = Controller();
    if (!gc || !isRacing || !raceTween || prevSpeed <= 0 || raceTween.TimeScale() <= 0) return 0;
    // The lap as it is really driven: 6 seconds at timescale 2 take 3, so an income of 30 per lap
    // counts as 10 per second.
    float lapSeconds = prevSpeed / raceTween.TimeScale();
    return gc->GetIncomePerLap(carLevel, false) / Value(lapSeconds);
}

// The rate at normal speed. It doesn't ask whether the car is racing; the caller has to choose the
// cars.
Value Car::CurrencyPerSecIgnoreHyper() const {
    GameController* gc = Controller();
    if (!gc || prevSpeed <= 0) return 0;
    return gc->GetIncomePerLap(carLevel, false) / Value(prevSpeed);
}

// Plays the finish line's effects and counts the lap for the daily challenge, then pays. Without a
// game controller the lap is still counted but nothing is paid.
void Car::PayLap(engine::GameObject& finishLine) {
    if (auto* particles = finishLine.GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    RestartAnimations(&finishLine);
    DailyChallengeManager::UpdateStat(StatOptions::LapDriven, 1, 0);
    GameController* gc = Controller();
    if (!gc) return;
    Value income = gc->GetIncomePerLap(carLevel, false);
    // The income joins the amount waiting to be added, and the lifetime total separately below.
    gc->SetCurrencyToAdd(gc->CurrencyToAdd() + income);
    if (rewardText) {
        ObjectPoolManager* pools = ObjectPoolManager::Instance();
        if (engine::GameObject* label = pools->SpawnObject(rewardText)) {
            label->transform().SetPosition(transform().position());
            if (auto* text = label->GetComponentInChildren<engine::Text>())
                text->SetText(income.ValueString());
            pools->RemoveObject(label, kRewardTextSeconds);
        }
    }
    gc->SetLifetimeEarnings(gc->LifetimeEarnings() + income);
    world().Service<engine::Sound>().Play("sfx_finish");
}

// A short burst on top of the speed-up's timescale, whether or not the speed-up is running. It
// needs a lap tween to act on.
engine::Routine Car::TapBoost() {
    if (!raceTween) co_return;
    GameController* gc = Controller();
    float timescale = gc ? gc->HypermodeTimescale() : 1;
    float trailTime = gc ? gc->HypermodeTrailTime() : kNormalTrailTime;
    if (engine::ParticleSystem* speed = speedParticles.get()) {
        if (gc) speed->startColor = gc->GetCarColorByLevel(carLevel);
        speed->Play();
    }
    // Set before the first wait, so that UpdateRace already leaves the timescale alone on its next
    // run.
    currSpeed = prevSpeed * kBoostFactor;
    raceTween.SetTimeScale(timescale + kBoostExtraTimescale);
    if (engine::TrailRenderer* trail = TR.get())
        engine::DOFloat(
            *trail, [trail] { return trail->time; }, [trail](float v) { trail->time = v; },
            trailTime + kBoostExtraTrail, 0.125f);
    // Long enough for the ribbon's 0.125 second stretch to finish before the boost starts to run
    // down.
    co_await engine::Seconds(0.25);

    PlayParticles(speedUpStars);
    while (currSpeed > prevSpeed) {
        // The surplus x shrinks at a rate of x + 1, where the 1 makes it reach zero in finite
        // time. With prevSpeed 4 it starts at 2 and lasts about ln 3, or 1.1 seconds. The clamp
        // below lands it exactly on prevSpeed, which ends the loop.
        currSpeed -= world().time().deltaTime * (currSpeed - prevSpeed + 1);
        currSpeed = std::clamp(currSpeed, prevSpeed, kBoostFactor * prevSpeed);
        co_await engine::NextFrame();
    }

    StopParticles(speedUpStars);
    // Asked again, as the controller and its values may have changed during the waits.
    gc = Controller();
    timescale = gc ? gc->HypermodeTimescale() : 1;
    trailTime = gc ? gc->HypermodeTrailTime() : kNormalTrailTime;
    engine::Ref<Car> self(this);
    engine::DOFloat(
        *this,
        [self] {
            Car* car = self.get();
            return car ? car->raceTween.TimeScale() : 1.0f;
        },
        [self](float v) {
            if (Car* car = self.get()) car->raceTween.SetTimeScale(v);
        },
        timescale, 0.125f);
    if (engine::TrailRenderer* trail = TR.get())
        engine::DOFloat(
            *trail, [trail] { return trail->time; }, [trail](float v) { trail->time = v; }, trailTime, 0.2f);
    StopParticles(speedParticles);
}

}  // namespace game
