/*
 * Ties a car to its spot and brings it home from the track. Claim and Release keep the car
 * reference, the taken flag and the occupied picture in step, while Update gives a car that is
 * away from the spot its target, unless it is dragged or racing. A racing car keeps its spot; the
 * recall button, live only while canRecall is set, lets RecallCar undo what the race start set up.
 */
#include "game/playfield/parking_spot.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spots_grid.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/scene_animations.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/tutorial_controller.h"

namespace game {

namespace {

// Full rows draw their spots at this scale, and a car there sits lower on its spot.
constexpr engine::Vec3 kFullRowScale{ParkingSpotsGrid::kFullRowScale, ParkingSpotsGrid::kFullRowScale,
                                     ParkingSpotsGrid::kFullRowScale};
constexpr float kPictureHeightInFullRow = 0.07f;
constexpr float kPictureHeight = 0.105f;
// The car's picture is drawn this much larger than the spot.
constexpr float kPictureOverSpot = 0.3f;
constexpr float kClaimScaleSeconds = 0.125f;

bool NearlyEqual(engine::Vec3 a, engine::Vec3 b) {
    // Vectors closer than this count as equal, so a spot that popped in to 0.75 reads as full-row.
    return engine::Vec3::Distance(a, b) < 1e-5f;
}

engine::GameObject* Child(const engine::GameObject& object, int index) {
    engine::Transform* child = object.transform().GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void ParkingSpot::Awake() {
    HideHoverSprite();
}

void ParkingSpot::SetCurrCar(Car* car) {
    currCar = car;
}

// The same offset as kSpotTargetOffset in car_shared.h; change both together.
engine::Vec3 ParkingSpot::ParkingPosition() const {
    return transform().position() + engine::Vec3{0, 0.1f, -0.1f};
}

// Reads the level from currCar, so the car reference has to be set before this is called, as Claim
// does.
void ParkingSpot::SetIsTaken(bool taken) {
    isTaken = taken;
    if (!occupiedSprite) return;
    Car* car = currCar.get();
    if (taken && car && GameController::Instance)
        occupiedSprite->SetSprite(GameController::Instance->GetIsoSprite(car->CarLevel()));
    else
        occupiedSprite->SetSprite("");
}

// Takes the car in and fits its picture to the spot. The car's own link back to the spot isn't set
// here, though Release does clear it.
void ParkingSpot::Claim(Car* car) {
    if (!car) return;
    currCar = car;
    SetIsTaken(true);
    HideHoverSprite();

    engine::Vec3 spotScale = transform().localScale();
    if (engine::SpriteRenderer* picture = car->SR.get()) {
        engine::Transform& pictureTransform = picture->transform();
        float height = NearlyEqual(spotScale, kFullRowScale) ? kPictureHeightInFullRow : kPictureHeight;
        pictureTransform.SetLocalPosition({pictureTransform.localPosition().x, height, 0});
        // A spot at scale 1 gives a picture of 1.3, a full-row spot at 0.75 one of 1.05.
        engine::DOScale(pictureTransform, spotScale.x + kPictureOverSpot, kClaimScaleSeconds);

        engine::Transform* row = transform().parent();
        // Later rows are drawn over earlier ones. In row 2 the car gets 7, its wrapping 8 and the
        // occupied picture 6, so wrapping, car and occupied picture stack in that order from the
        // top.
        int order = (row ? row->GetSiblingIndex() : 0) + 5;
        picture->sortingOrder = order;
        if (car->giftWrapping) car->giftWrapping->sortingOrder = order + 1;
        if (occupiedSprite) occupiedSprite->sortingOrder = order - 1;
    }
}

void ParkingSpot::Release(Car* car) {
    if (!car) return;
    currCar = nullptr;
    SetIsTaken(false);
    car->SetCurrParkingSpot(nullptr);
    HideHoverSprite();
}

// Only hands out the target and the picture's scale; the car's position isn't changed here.
// Dragged and racing cars are left alone, since the finger or the lap tween moves them.
void ParkingSpot::Update() {
    Car* car = currCar.get();
    if (!car || car->IsDragging() || car->IsRacing()) return;
    engine::Vec3 here = transform().position();
    if (engine::Vec3::Distance(car->transform().position(), here) <= 0.05f) return;
    car->targetPos = ParkingPosition();
    if (car->SR) {
        engine::Vec3 spotScale = transform().localScale();
        car->SR->transform().SetLocalScale(
            {spotScale.x + kPictureOverSpot, spotScale.y + kPictureOverSpot, 0});
    }
}

void ParkingSpot::ShowHoverSprite() {
    PlayAnimationsForward(Child(gameObject(), 0));
    Car* car = currCar.get();
    // A dragged car keeps its colour, so only a car resting here is tinted.
    if (car && !car->IsDragging() && car->SR) car->SR->SetColor(hoverColor);
}

void ParkingSpot::HideHoverSprite() {
    PlayAnimationsBackwards(Child(gameObject(), 0));
    Car* car = currCar.get();
    if (car && !car->IsDragging() && car->SR) car->SR->SetColor(engine::Color::White());
}

void ParkingSpot::ShowRecallCanvas() {
    canRecall = true;
    if (engine::GameObject* canvas = recallCanvas.get()) {
        canvas->SetActive(true);
        PlayAnimationsForward(canvas);
    }
}

// The canvas object stays active so that its closing animation can play; canRecall is what turns
// the button off.
void ParkingSpot::HideRecallCanvas() {
    canRecall = false;
    PlayAnimationsBackwards(recallCanvas.get());
}

// Ends the race of this spot's car. A refusal by the tutorial comes before any change, so the
// button stays usable.
void ParkingSpot::RecallCar() {
    if (!canRecall) return;
    if (TutorialController::RunningOtherThan(TutorialStage::Recall)) {
        InformationPopupController::Show("Wait for the car to finish");
        return;
    }
    // Clears canRecall, so a second tap can't take the income off twice.
    HideRecallCanvas();
    Car* car = currCar.get();
    if (!car) return;

    // The counterpart of the sum added in Car::HandleRaceStart.
    if (GameController* gc = GameController::Instance)
        gc->SetCurrencyPerLap(gc->CurrencyPerLap() - gc->GetIncomePerLap(car->CarLevel(), false));

    car->SetIsRacing(false);
    car->SetCurrRacePoint(0);
    // Off the list first, because UpdateRace would create a new lap tween for a car that still
    // counts as an active racer.
    if (RaceController* race = RaceController::Instance) race->RemoveRacer(car);
    // The car may still be on its way to the track, and arriving there would add it to the racers.
    car->startTween.Kill();
    car->raceTween.Kill();
    car->raceTween.reset();
    // From here the per-frame rule above sends the car back to this spot.
}

void ParkingSpot::HighlightCurrentCar() {
    if (Car* car = currCar.get()) engine::DORestartById(car->gameObject(), "Highlight");
}

}  // namespace game
