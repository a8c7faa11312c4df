#include "game/playfield/car.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/pointer_input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/text.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/object_pool_manager.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/scene_animations.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/rewards/fan_pai_popup_controller.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/shop_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/vibration_controller.h"

namespace game {

namespace {

constexpr const char* kForegroundLayer = "Foreground";
constexpr const char* kDragLayer = "Drag";
constexpr const char* kStartLinePulseId = "StartLinePulse";

// Where a car rests relative to its spot's target, and how fast it glides there.
constexpr engine::Vec3 kRestOffset{0.1f, 0, 0};
constexpr engine::Vec3 kSpotTargetOffset{0, 0.1f, -0.1f};
constexpr engine::Vec3 kSpotReturnOffset{0, 0.1f, 0};
constexpr float kGlide = 7.5f;
// The pointer's world point lies this far in front of the camera.
constexpr float kPointerDepth = 10;

constexpr float kMergeApart = 0.75f;
constexpr float kMergeMoveSeconds = 0.125f;
constexpr float kMergeShakeSeconds = 0.25f;
constexpr float kMergeShakeStrength = 0.1f;
constexpr int kMergeShakeVibrato = 100;
constexpr float kMergeShakeRandomness = 90;
constexpr float kMergeUnlockDelay = 0.3f;

constexpr float kPitchPerLevel = -0.05f;
constexpr float kNormalTrailTime = 0.05f;
constexpr float kBoostFactor = 1.5f;
constexpr float kBoostExtraTimescale = 0.3f;
constexpr float kBoostExtraTrail = 0.75f;
constexpr float kTurnAtOnceBelowLapTime = 2;
constexpr float kTurnRateBase = 11;
constexpr float kNextPointWithin = 0.5f;
constexpr float kRewardTextSeconds = 2;

GameController* Controller() {
    return GameController::Instance;
}

bool PopupOpen() {
    return Controller() && Controller()->UIIsOpen() > 0;
}

// The speed-up runs: the boosts cannot start it now (they can again the moment it has run out).
bool SpeedUpRuns() {
    return !TQ_AdController::SpeedUpCanStart();
}

engine::Vec3 SpotTarget(const ParkingSpot& spot, engine::Vec3 offset) {
    return spot.transform().position() + offset;
}

void PlayParticles(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles) particles->Play();
}
void StopParticles(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles) particles->Stop();
}

engine::ParticleSystem* FirstChildEffect(const engine::ParticleSystem& system) {
    engine::Transform* child = system.transform().GetChild(0);
    return child ? child->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

// Normalised interpolation between two turns about the screen axis, the short way round.
float NlerpAngle(float fromDegrees, float toDegrees, float t) {
    t = engine::Clamp01(t);
    float fromHalf = fromDegrees * engine::kDegToRad / 2, toHalf = toDegrees * engine::kDegToRad / 2;
    float w0 = std::cos(fromHalf), z0 = std::sin(fromHalf);
    float w1 = std::cos(toHalf), z1 = std::sin(toHalf);
    if (w0 * w1 + z0 * z1 < 0) {
        w1 = -w1;
        z1 = -z1;
    }
    float w = w0 + (w1 - w0) * t, z = z0 + (z1 - z0) * t;
    return 2 * std::atan2(z, w) * engine::kRadToDeg;
}

}  // namespace

// ---- level and look ----

void Car::SetCurrParkingSpot(ParkingSpot* spot) {
    currParkingSpot = spot;
}

bool Car::IsWrapped() const {
    return giftWrapping && giftWrapping->enabled();
}

const std::string& Car::GetCarSprite() const {
    static const std::string none;
    return SR ? SR->sprite() : none;
}

void Car::SetPictureLayer(const char* layer) {
    if (SR) SR->sortingLayerName = layer;
}

void Car::SetCarLevel(int level) {
    carLevel = level;
    GameController* gc = Controller();
    if (gc) {
        if (SR) SR->SetSprite(gc->GetIsoSprite(level));
        currSpeed = prevSpeed = gc->GetCarSpeedByLevel(level);
    }
    if (DataController::LoadingDone()) {
        engine::DORestartById(gameObject(), "Merge");
        if (!shopBought) PlayParticles(mergeParticles);
        shopBought = false;
    }
}

void Car::Start() {
    if (TR) {
        TR->emitting = false;
        if (GameController* gc = Controller())
            TR->startColor = TR->endColor = gc->GetCarColorByLevel(carLevel);
    }
    if (ParkingSpot* spot = currParkingSpot.get()) targetPos = SpotTarget(*spot, kSpotTargetOffset);
    prevSpeed = currSpeed;
}

engine::Vec3 Car::PointerWorldPosition() const {
    engine::Vec3 point = world().Service<engine::PointerInput>().worldPosition();
    engine::Camera* camera = engine::Camera::main(world());
    point.z = camera ? camera->transform().position().z + kPointerDepth : 0;
    return point;
}

void Car::Update() {
    currDragPos = PointerWorldPosition();
    Glide();
    UpdateRace();
}

void Car::Glide() {
    if (isDragging || isRacing || isMerging) return;
    engine::Vec3 here = transform().position();
    // The step never passes the target, however long the frame was.
    float t = std::min(world().time().deltaTime * kGlide, 1.0f);
    transform().SetPosition(engine::Vec3::Lerp(here, targetPos + kRestOffset, t));
}

// ---- pointer ----

void Car::OnPointerDown(const engine::PointerEvent& /*event*/) {
    GameController* gc = Controller();
    engine::Log::Info("Car pressed, UIIsOpen: " + std::to_string(gc ? gc->UIIsOpen() : 0));
    if (PopupOpen()) return;

    if (isRacing && currSpeed == prevSpeed) {
        world().Service<engine::Sound>().Play("sfx_speed_up", kPitchPerLevel * static_cast<float>(carLevel));
        StartCoroutine(TapBoost());
        DailyChallengeManager::UpdateStat(StatOptions::CarSpedUp, 1, 0);
    }

    if (!IsWrapped() || pressedGiftBox) return;
    if (isGiftBox) {
        detonateFromClick = true;
        DetonateGift();
        pressedGiftBox = true;
        DailyChallengeManager::UpdateStat(StatOptions::CrateOpened, 1, 0);
        return;
    }
    engine::Ref<Car> self(this);
    auto open = [self](int level) {
        Car* car = self.get();
        if (!car) return;
        if (level != car->carLevel) car->SetCarLevel(level);
        car->detonateFromClick = true;
        car->DetonateGift();
        car->pressedGiftBox = true;
        DailyChallengeManager::UpdateStat(StatOptions::CrateOpened, 1, 0);
    };
    if (FanPaiPopupController* cardFlip = FanPaiPopupController::Instance) {
        int best =
            gc ? ShopPopupController::HighestBuyableLevel(gc->GetHighestCarLevel(), gc->LevelCount()) : 0;
        cardFlip->Show(best, open);
    } else {
        // Without the card flip a crate simply opens as the car it holds.
        open(carLevel);
    }
}

void Car::OnPointerDrag(const engine::PointerEvent& /*event*/) {
    if (PopupOpen() || isRacing || world().time().timeScale == 0) return;
    if (isMerging || !canDrag) return;
    GameController* gc = Controller();
    if (gc) {
        gc->SetCurrDragCar(this);
        gc->SetPlayerIsDragging(true);
    }
    StartStartLinePulse();
    SetPictureLayer(kDragLayer);
    if (!validPlacesShown) {
        if (ParkingController::Instance) ParkingController::Instance->ShowAvailableSpots(this, carLevel);
        validPlacesShown = true;
    }
    isDragging = true;
    // Read now rather than last frame, so the car sits under the pointer when it is let go.
    currDragPos = PointerWorldPosition();
    transform().SetPosition(currDragPos);
}

void Car::StartStartLinePulse() {
    GameController* gc = Controller();
    engine::GameObject* start = gc ? gc->StartObject() : nullptr;
    if (!start || engine::TweensOf(*start).IsTweening(kStartLinePulseId)) return;
    startLineScalePulse_ = engine::DOScaleY(start->transform(), 1.1f, 0.5f);
    startLineScalePulse_.SetLoops(-1, engine::LoopType::Yoyo).SetId(kStartLinePulseId);
    if (auto* picture = start->GetComponent<engine::SpriteRenderer>()) {
        startLineColorPulse_ = engine::DOColor(*picture, engine::Color::White(), 0.5f);
        startLineColorPulse_.SetLoops(-1, engine::LoopType::Yoyo).SetId(kStartLinePulseId);
    }
}

void Car::StopStartLinePulse() {
    startLineScalePulse_.Rewind();
    startLineColorPulse_.Rewind();
    startLineScalePulse_.Kill();
    startLineColorPulse_.Kill();
    // Pulses another car may have started go too.
    engine::TweensOf(gameObject()).Kill(kStartLinePulseId);
}

void Car::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (!isDragging || isRacing || isMerging) return;
    GameController* gc = Controller();
    if (gc) {
        gc->SetCurrDragCar(nullptr);
        gc->SetPlayerIsDragging(false);
    }

    engine::GameObject* over = currCollisionObject.get();
    engine::Sound& sound = world().Service<engine::Sound>();
    if (!over) {
        sound.Play("sfx_button");
    } else if (over->CompareTag("SellButton")) {
        ParkingController* parking = ParkingController::Instance;
        bool tutorial = TutorialController::IsRunning();
        if (parking && parking->GetCarCount() >= 2 && !tutorial) {
            Sell(over);
        } else {
            if (ParkingSpot* spot = currParkingSpot.get()) targetPos = SpotTarget(*spot, kSpotReturnOffset);
            InformationPopupController::Show(tutorial ? "Can't sell cars right now"
                                                      : "Can't sell your last car");
        }
    }

    SetPictureLayer(kForegroundLayer);
    isDragging = false;
    validPlacesShown = false;
    StopStartLinePulse();
    if (ParkingController::Instance) ParkingController::Instance->HideAvailableSpots();
    if (ParkingSpot* spot = currParkingSpot.get()) targetPos = SpotTarget(*spot, kSpotReturnOffset);

    over = currCollisionObject.get();
    if (over) {
        if (over->CompareTag("ParkingSpot")) {
            DropOnSpot(over->GetComponent<ParkingSpot>());
        } else if (over->CompareTag("Start") && !isRacing) {
            RaceController* race = RaceController::Instance;
            if (race && race->CanRace()) {
                HandleRaceStart(false);
            } else {
                if (TrackLimitIndicator::Instance) TrackLimitIndicator::Instance->TrackLimitReached();
                InformationPopupController::Show("No room on the track");
            }
        }
    }
    if (ParkingSpot* spot = currParkingSpot.get()) spot->HideHoverSprite();
}

// ---- selling ----

void Car::Sell(engine::GameObject* sellButton) {
    PlayAnimationsBackwards(sellButton);
    if (ParkingSpot* spot = currParkingSpot.get()) {
        spot->HideHoverSprite();
        spot->SetIsTaken(false);
        spot->SetCurrCar(nullptr);
    }
    currParkingSpot = nullptr;
    if (sellButton)
        if (auto* particles = sellButton->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();

    engine::GameObject* self = &gameObject();
    int level = carLevel;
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
        if (own) own->Release(this);
        spot->Claim(this);
        currParkingSpot = spot;
        targetPos = SpotTarget(*spot, kSpotTargetOffset);
        return;
    }

    if (own) targetPos = SpotTarget(*own, kSpotTargetOffset);
    Car* parked = spot->CurrCar();
    if (!parked || parked->isRacing || parked->isMerging || isRacing) return;
    if (spot == own) return;
    if (ParkingController::Instance && ParkingController::Instance->CheckIfMergeable(spot, this)) {
        if (own) own->Release(this);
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
    if (!mine || !theirs) {
        engine::Log::Warning("Cars can only swap places when both stand on a spot");
        return;
    }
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

// ---- merging ----

void Car::Merge(Car* other) {
    if (!other || isRacing || isMerging) return;
    shopBought = false;
    other->shopBought = false;
    isMerging = true;
    other->isMerging = true;
    SetPictureLayer(kDragLayer);
    other->SetPictureLayer(kDragLayer);

    ParkingSpot* spot = currParkingSpot.get();
    engine::Vec3 at = spot ? spot->transform().position() : transform().position();
    transform().SetPosition(at);
    other->transform().SetPosition(at);

    engine::Vec3 apart{kMergeApart, 0, 0};
    engine::DOMove(transform(), at - apart, kMergeMoveSeconds).SetEase(engine::Ease::OutQuad);
    engine::Ref<Car> self(this), partner(other);
    engine::Ref<ParkingSpot> spotRef(spot);
    engine::DOMove(other->transform(), at + apart, kMergeMoveSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, partner, at, spotRef] {
            if (Car* car = self.get()) car->MergeShake(partner, at, spotRef);
        });
    world().Service<engine::Sound>().Play("sfx_merge");
    if (GameController* gc = Controller()) ++gc->mergeCount;
}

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
    DailyChallengeManager::UpdateStat(StatOptions::CarMergedOfLevel, 1, oldLevel + 1);
    DailyChallengeManager::UpdateStat(StatOptions::CarMerged, 1, 0);
    // Special cars count downwards: −1 merges into −2.
    int newLevel = oldLevel >= 0 ? oldLevel + 1 : oldLevel - 1;
    SetCarLevel(newLevel);
    DailyChallengeManager::UpdateStat(StatOptions::CarUnlockedOfLevel, 1, newLevel + 1);

    CancelInvoke("SetMergingToFalse");
    Invoke("SetMergingToFalse", kMergeUnlockDelay, [this] { SetMergingToFalse(); });

    if (ParkingSpot* s = spot.get()) s->SetIsTaken(true);
    if (gc) gc->UnlockCar(newLevel, true);
}

// ---- gifts and crates ----

void Car::EnableGiftWrapping() {
    if (giftWrapping) giftWrapping->SetEnabled(true);
    Invoke("DetonateGift", engine::Random::Shared().Range(5.0f, 7.5f), [this] { DetonateGift(); });
}

void Car::EnableAsCrate() {
    if (giftWrapping) {
        giftWrapping->SetSprite(crateSprite);
        giftWrapping->SetEnabled(true);
    }
    pressedGiftBox = false;
    giftWrapped = true;
    isGiftBox = false;
}

void Car::DetonateGift() {
    if (IsWrapped()) StartCoroutine(OpeningSequence());
}

engine::Routine Car::OpeningSequence() {
    // Waits for the player's tap. Every wait goes back to the first check, so a sequence started
    // by the delayed call ends once a tap has begun the opening.
    while (true) {
        if (pressedGiftBox) co_return;
        if (PopupOpen()) {
            co_await engine::Seconds(world().time().deltaTime);
            continue;
        }
        if (!detonateFromClick) {
            co_await engine::Seconds(engine::Random::Shared().Range(0.25f, 1.0f));
            continue;
        }
        break;
    }
    if (engine::GameObject* animation = giftAnim.get())
        engine::DORestartByIdInChildren(*animation, "GiftAnimation");
    pressedGiftBox = true;
    co_await engine::Seconds(1.125);

    VibrationController::Vibrate(VibrationType::Light);
    if (giftWrapping) giftWrapping->SetEnabled(false);
    giftWrapped = false;
    if (ParkingSpot* spot = currParkingSpot.get())
        if (spot->occupiedSprite) spot->occupiedSprite->SetSprite(GetCarSprite());
    canDrag = true;
    world().Service<engine::Sound>().Play("sfx_open_gift");
    if (isGiftBox) {
        PlayParticles(mergeParticles);
        PlayParticles(confettiParticles);
    } else {
        PlayParticles(boxParticles);
    }
}

// ---- triggers ----

void Car::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("SellButton") && isDragging) PlayAnimationsForward(&other.gameObject());
    if (other.CompareTag("Finish") && isRacing) PayLap(other.gameObject());
}

void Car::OnTriggerStay2D(engine::Collider2D& other) {
    if (!isDragging) return;
    currCollisionObject = &other.gameObject();
    if (other.CompareTag("ParkingSpot"))
        if (auto* spot = other.gameObject().GetComponent<ParkingSpot>()) spot->ShowHoverSprite();
}

void Car::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag("ParkingSpot"))
        if (auto* spot = other.gameObject().GetComponent<ParkingSpot>()) spot->HideHoverSprite();
    if (other.CompareTag("SellButton") && isDragging) PlayAnimationsBackwards(&other.gameObject());
    currCollisionObject = nullptr;
}

// ---- racing ----

void Car::SetIsRacing(bool racing) {
    isRacing = racing;
    isRacingOnLoad = racing;
    GameController* gc = Controller();
    if (racing) {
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
        transform().SetRotationZ(0);
        if (engine::ParticleSystem* smoke = smokeTrailParticles.get()) {
            smoke->Stop(false);
            if (engine::ParticleSystem* child = FirstChildEffect(*smoke)) child->Stop(false);
        }
    }
}

void Car::HandleRaceStart(bool fromLoad) {
    if (TutorialController::RunningOtherThan(TutorialStage::Race)) {
        InformationPopupController::Show("Please complete the tutorial");
        return;
    }
    GameController* gc = Controller();
    RaceController* race = RaceController::Instance;
    if (gc) gc->SetCurrencyPerLap(gc->CurrencyPerLap() + gc->GetIncomePerLap(carLevel, false));
    SetIsRacing(true);
    if (ParkingSpot* spot = currParkingSpot.get()) spot->ShowRecallCanvas();
    if (!fromLoad && gc) PlayAnimationsBackwards(gc->StartObject());
    if (race) race->SetCurrCarsOnTrack(race->CurrCarsOnTrack() + 1);
    if (TrackLimitIndicator::Instance) TrackLimitIndicator::Instance->EnableFillArrowSprite();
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
        raceTween.OnKill([self] {
            if (Car* car = self.get()) car->raceTween.reset();
        });
        raceTween.GotoWaypoint(currRacePoint + 1, true);
        race->AddRacer(this);
        return;
    }

    world().Service<engine::Sound>().Play("sfx_race_start", kPitchPerLevel * static_cast<float>(carLevel));
    VibrationController::Vibrate(VibrationType::Light);
    engine::Vec3 entry = race->GetRacePoint(race->GetRacePointCount() - 1);
    float seconds = engine::Vec3::Distance(transform().position(), entry) * 0.5f;
    engine::Ref<Car> self(this);
    startTween = engine::DOMove(transform(), entry, seconds).SetEase(engine::Ease::InQuad).OnComplete([self] {
        Car* car = self.get();
        if (car && RaceController::Instance) RaceController::Instance->AddRacer(car);
    });
}

engine::TweenHandle Car::CreateLapMovement(bool looping) {
    RaceController* race = RaceController::Instance;
    std::vector<engine::Vec3> points = race ? race->GetRacePointPositions() : std::vector<engine::Vec3>{};
    engine::PathOptions options;
    options.closed = true;
    options.resolution = 10;
    engine::TweenHandle lap = engine::DOPath(transform(), points, prevSpeed, options);
    lap.SetEase(engine::Ease::Linear);
    if (looping) lap.SetLoops(-1, engine::LoopType::Restart);
    return lap;
}

void Car::UpdateRace() {
    RaceController* race = RaceController::Instance;
    if (!race || !race->CheckIfActiveRacer(this)) return;
    if (!raceTween) raceTween = CreateLapMovement(true);
    if (transform().localScale() != engine::Vec3::One()) transform().SetLocalScale(engine::Vec3::One());

    engine::Vec3 aim = race->GetRacePoint(currRacePoint);
    LookAtTarget(aim);
    if (engine::Vec2::Distance(transform().position().xy(), aim.xy()) < kNextPointWithin)
        currRacePoint = race->GetRacePointCount() > 0 ? (currRacePoint + 1) % race->GetRacePointCount() : 0;

    bool boosted = currSpeed > prevSpeed;
    if (boosted) return;
    SetHypermode(SpeedUpRuns());
}

void Car::LookAtTarget(engine::Vec3 point) {
    engine::Vec3 here = transform().position();
    float wanted = std::atan2(point.y - here.y, point.x - here.x) * engine::kRadToDeg - 90;
    if (prevSpeed < kTurnAtOnceBelowLapTime) {
        transform().SetRotationZ(wanted);
        return;
    }
    float t = world().time().deltaTime * (kTurnRateBase - prevSpeed);
    transform().SetRotationZ(NlerpAngle(transform().rotationZ(), wanted, t));
}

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
    float lapSeconds = prevSpeed / raceTween.TimeScale();
    return gc->GetIncomePerLap(carLevel, false) / Value(lapSeconds);
}

Value Car::CurrencyPerSecIgnoreHyper() const {
    GameController* gc = Controller();
    if (!gc || prevSpeed <= 0) return 0;
    return gc->GetIncomePerLap(carLevel, false) / Value(prevSpeed);
}

void Car::PayLap(engine::GameObject& finishLine) {
    if (auto* particles = finishLine.GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    RestartAnimations(&finishLine);
    DailyChallengeManager::UpdateStat(StatOptions::LapDriven, 1, 0);
    GameController* gc = Controller();
    if (!gc) return;
    Value income = gc->GetIncomePerLap(carLevel, false);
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

engine::Routine Car::TapBoost() {
    if (!raceTween) co_return;
    GameController* gc = Controller();
    float timescale = gc ? gc->HypermodeTimescale() : 1;
    float trailTime = gc ? gc->HypermodeTrailTime() : kNormalTrailTime;
    if (engine::ParticleSystem* speed = speedParticles.get()) {
        if (gc) speed->startColor = gc->GetCarColorByLevel(carLevel);
        speed->Play();
    }
    currSpeed = prevSpeed * kBoostFactor;
    raceTween.SetTimeScale(timescale + kBoostExtraTimescale);
    if (engine::TrailRenderer* trail = TR.get())
        engine::DOFloat(
            *trail, [trail] { return trail->time; }, [trail](float v) { trail->time = v; },
            trailTime + kBoostExtraTrail, 0.125f);
    co_await engine::Seconds(0.25);

    PlayParticles(speedUpStars);
    while (currSpeed > prevSpeed) {
        currSpeed -= world().time().deltaTime * (currSpeed - prevSpeed + 1);
        currSpeed = std::clamp(currSpeed, prevSpeed, kBoostFactor * prevSpeed);
        co_await engine::NextFrame();
    }

    StopParticles(speedUpStars);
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
