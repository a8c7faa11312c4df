/*
 * Builds taps and drags from queued pointer events, stepping the loop one frame after each so that
 * the world handles it before the next. Whether a press reached its object is read between the
 * press and the release.
 */
#include "engine/input/pointer_driver.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

PointerDriver::PointerDriver(World& world, HeadlessLoop& loop)
    : pointer_(world.Service<PointerInput>()), loop_(loop) {}

bool PointerDriver::PressReached(const GameObject& object) const {
    GameObject* pressed = pointer_.pressedObject();
    lastPressedName_ = pressed ? pressed->name() : std::string();
    // A press that lands on a child of the object counts as reaching it.
    return pressed && pressed->transform().IsChildOf(object.transform());
}

bool PointerDriver::Tap(const GameObject& object) {
    // Read once, so the release lands where the press did even if the object moves in between.
    Vec3 at = object.transform().position();
    PressAtWorld(at);
    loop_.Frames(1);
    bool reached = PressReached(object);
    ReleaseAtWorld(at);
    loop_.Frames(1);
    return reached;
}

void PointerDriver::TapAtWorld(Vec3 worldPoint) {
    PressAtWorld(worldPoint);
    loop_.Frames(1);
    ReleaseAtWorld(worldPoint);
    loop_.Frames(1);
}

bool PointerDriver::Drag(const GameObject& object, const GameObject& onto, int frames) {
    return Drag(object, onto.transform().position(), frames);
}

bool PointerDriver::Drag(const GameObject& object, Vec3 worldTarget, int frames) {
    return DragSteps(object.transform().position(), worldTarget, frames, &object);
}

void PointerDriver::DragWorld(Vec3 from, Vec3 to, int frames) {
    DragSteps(from, to, frames, nullptr);
}

bool PointerDriver::DragSteps(Vec3 from, Vec3 to, int frames, const GameObject* object) {
    PressAtWorld(from);
    loop_.Frames(1);
    bool reached = object && PressReached(*object);
    // Zero or negative counts become one step, which also keeps the division below valid.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last step arrive at t = 1: over 20 frames from x = 0 to 10,
        // the moves go 0.5, 1.0 and on to 10.
        MoveToWorld(Vec3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        loop_.Frames(1);
    }
    ReleaseAtWorld(to);
    loop_.Frames(1);
    return reached;
}

}  // namespace engine
