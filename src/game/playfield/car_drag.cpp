/*
 * Turns pointer and trigger events into tapping, dragging and dropping a car. A press boosts a
 * racing car or opens a wrapped one; a drag keeps the car under the pointer, pulses the start line
 * and shows the available spots; letting go ends those displays and acts on the object below. That
 * object is currCollisionObject, which the trigger callbacks maintain during a drag. Drops on
 * spots and on the sell button continue in DropOnSpot and Sell, a drop on the start line in
 * HandleRaceStart.
 */
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/playfield/car.h"
#include "game/playfield/car_shared.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/scene_animations.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/daily_challenge_manager.h"
#include "game/rewards/fan_pai_popup_controller.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/shop_popup_controller.h"
#include "game/ui/tutorial_controller.h"

namespace game {

using namespace car_detail;

namespace {

// Shared by the scale and colour pulses, so one lookup on the start object tells whether it is
// pulsing already.
constexpr const char* kStartLinePulseId = "StartLinePulse";
// Where a car that is let go heads back to on its own spot.
constexpr engine::Vec3 kSpotReturnOffset{0, 0.1f, 0};

}  // namespace

void Car::OnPointerDown(const engine::PointerEvent& /*event*/) {
    GameController* gc = Controller();
    engine::Log::Info("Car pressed, UIIsOpen: " + std::to_string(gc ? gc->UIIsOpen() : 0));
    if (PopupOpen()) return;

    // The boost needs equal speeds, the state in which Start and SetCarLevel leave them.
    if (isRacing && currSpeed == prevSpeed) {
        world().Service<engine::Sound>().Play("sfx_speed_up", kPitchPerLevel * static_cast<float>(carLevel));
        StartCoroutine(TapBoost());
        DailyChallengeManager::UpdateStat(StatOptions::CarSpedUp, 1, 0);
    }

    if (!IsWrapped() || pressedGiftBox) return;
    if (isGiftBox) {
        // The order matters: the opening sequence waits for detonateFromClick, and ends without
        // opening anything if it finds pressedGiftBox set at its first check.
        detonateFromClick = true;
        DetonateGift();
        pressedGiftBox = true;
        DailyChallengeManager::UpdateStat(StatOptions::CrateOpened, 1, 0);
        return;
    }
    // The card flip calls back with a level, by which time the car may be gone; hence the
    // reference that is checked first.
    engine::Ref<Car> self(this);
    auto open = [self](int level) {
        Car* car = self.get();
        if (!car) return;
        // The level is changed before the opening starts, so the car that appears already has the
        // picture of the level drawn.
        if (level != car->carLevel) car->SetCarLevel(level);
        car->detonateFromClick = true;
        car->DetonateGift();
        car->pressedGiftBox = true;
        DailyChallengeManager::UpdateStat(StatOptions::CrateOpened, 1, 0);
    };
    if (FanPaiPopupController* cardFlip = FanPaiPopupController::Instance) {
        int best =
            gc ? ShopPopupController::HighestBuyableLevel(gc->GetHighestCarLevel(), gc->LevelCount()) : 0;
        cardFlip->ShowFanPai(best, open);
    } else {
        // Without the card flip a crate simply opens as the car it holds.
        open(carLevel);
    }
}

void Car::OnPointerDrag(const engine::PointerEvent& /*event*/) {
    // A drag does nothing while a popup is open, the car races or time stands still.
    if (PopupOpen() || isRacing || world().time().timeScale == 0) return;
    if (isMerging || !canDrag) return;
    GameController* gc = Controller();
    if (gc) {
        gc->SetCurrDragCar(this);
        gc->SetPlayerIsDragging(true);
    }
    StartStartLinePulse();
    SetPictureLayer(kDragLayer);
    // Drag events keep coming while the pointer moves; the flag shows the spots once per drag, and
    // OnPointerUp resets it.
    if (!validPlacesShown) {
        if (ParkingController::Instance) ParkingController::Instance->ShowAvailableSpots(this, carLevel);
        validPlacesShown = true;
    }
    // From here on Glide leaves the car alone; otherwise it would pull it back toward its spot
    // between drag events.
    isDragging = true;
    // Read now rather than last frame, so the car sits under the pointer when it is let go.
    currDragPos = PointerWorldPosition();
    transform().SetPosition(currDragPos);
}

void Car::StartStartLinePulse() {
    GameController* gc = Controller();
    engine::GameObject* start = gc ? gc->StartObject() : nullptr;
    // OnPointerDrag calls this for each drag event, so a pulse that is already running must not be
    // started again on top of itself.
    if (!start || engine::TweensOf(*start).IsTweening(kStartLinePulseId)) return;
    startLineScalePulse_ = engine::DOScaleY(start->transform(), 1.1f, 0.5f);
    // Loops without end, swinging to 1.1 and back in half a second each way, until
    // StopStartLinePulse.
    startLineScalePulse_.SetLoops(-1, engine::LoopType::Yoyo).SetId(kStartLinePulseId);
    if (auto* picture = start->GetComponent<engine::SpriteRenderer>()) {
        startLineColorPulse_ = engine::DOColor(*picture, engine::Color::White(), 0.5f);
        startLineColorPulse_.SetLoops(-1, engine::LoopType::Yoyo).SetId(kStartLinePulseId);
    }
}

void Car::StopStartLinePulse() {
    // Rewound before they are killed: a tween killed in mid-swing would leave the start line at
    // the scale or colour it had just reached.
    startLineScalePulse_.Rewind();
    startLineColorPulse_.Rewind();
    startLineScalePulse_.Kill();
    startLineColorPulse_.Kill();
    // Pulses another car may have started go too.
    engine::TweensOf(gameObject()).Kill(kStartLinePulseId);
}

// Works in two passes. The first handles the sell button, the second a spot or the start line, and
// between them the drag state is cleared for every outcome. A plain tap never set isDragging and
// ends here.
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
        // At least two cars are needed, so a sale leaves one on the field; during the tutorial
        // nothing is sold.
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
    // Home is the default target; DropOnSpot may replace it below. After a sale currParkingSpot is
    // empty and the target stays as it was.
    if (ParkingSpot* spot = currParkingSpot.get()) targetPos = SpotTarget(*spot, kSpotReturnOffset);

    over = currCollisionObject.get();
    if (over) {
        if (over->CompareTag("ParkingSpot")) {
            // The tag alone does not prove that the component is there; DropOnSpot returns on
            // null.
            DropOnSpot(over->GetComponent<ParkingSpot>());
        } else if (over->CompareTag("Start") && !isRacing) {
            RaceController* race = RaceController::Instance;
            // A full track, or no race controller, leaves the car heading home with the target set
            // above.
            if (race && race->CanRace()) {
                HandleRaceStart(false);
            } else {
                if (TrackLimitIndicator::Instance) TrackLimitIndicator::Instance->TrackLimitReached();
                InformationPopupController::Show("No room on the track");
            }
        }
    }
    // Read afresh, since DropOnSpot may have moved the car to another spot, whose hover picture
    // must go as well.
    if (ParkingSpot* spot = currParkingSpot.get()) spot->HideHoverSprite();
}

void Car::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("SellButton") && isDragging) PlayAnimationsForward(&other.gameObject());
    if (other.CompareTag("Finish") && isRacing) PayLap(other.gameObject());
}

// Uses the stay callback, so an object the car already touched when the drag began is noted too.
// With several overlapping, the last one reported counts.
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
    // Cleared whichever object was left. If the car still touches another one, the next stay
    // callback fills it in again.
    currCollisionObject = nullptr;
}

}  // namespace game
