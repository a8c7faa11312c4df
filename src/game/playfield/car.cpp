/*
 * Gives a car its picture, colour and speed by level and moves it toward targetPos. Other methods
 * send a car somewhere by changing targetPos, and Glide covers the distance frame by frame. The
 * dragging, racing and merging flags suspend the glide while something else sets the position.
 */
#include "game/playfield/car.h"

#include <algorithm>
#include <string>

#include "engine/input/pointer_input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/car_shared.h"

namespace game {

using namespace car_detail;

namespace {

// Where a car rests relative to its spot's target, and how fast it glides there.
constexpr engine::Vec3 kRestOffset{0.1f, 0, 0};
// At 60 frames a second the step is 7.5 / 60 = 0.125, an eighth of the distance left, so the car
// slows as it nears its target.
constexpr float kGlide = 7.5f;
// The pointer's world point lies this far in front of the camera.
constexpr float kPointerDepth = 10;

}  // namespace

void Car::SetCurrParkingSpot(ParkingSpot* spot) {
    currParkingSpot = spot;
}

bool Car::IsWrapped() const {
    return giftWrapping && giftWrapping->enabled();
}

// The fallback is static because callers get a reference, which must stay valid after the return.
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
        // Both speeds change together, since OnPointerDown grants a boost only while they are
        // equal.
        currSpeed = prevSpeed = gc->GetCarSpeedByLevel(level);
    }
    if (DataController::LoadingDone()) {
        engine::DORestartById(gameObject(), "Merge");
        // shopBought holds back the merge particles for one level change and is then cleared, so
        // the next change shows them.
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

}  // namespace game
