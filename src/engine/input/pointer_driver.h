#pragma once
// Plays the pointer as a player's finger would, for tests and tools: presses, moves and releases
// at screen or world points, taps and drags of objects. Taps and drags step the world through
// the headless loop frame by frame, so triggers fire along the way exactly as in play.
#include <string>

#include "engine/core/math.h"
#include "engine/input/pointer_input.h"
#include "engine/loop/headless_loop.h"

namespace engine {

class GameObject;

class PointerDriver {
  public:
    static constexpr int kDefaultDragFrames = 20;

    PointerDriver(World& world, HeadlessLoop& loop);

    // Queued for the next frame's pointer stage; these do not step the world.
    void PressAt(Vec2 screenPoint) { pointer_.Press(screenPoint); }
    void MoveTo(Vec2 screenPoint) { pointer_.MoveTo(screenPoint); }
    void ReleaseAt(Vec2 screenPoint) { pointer_.Release(screenPoint); }
    void PressAtWorld(Vec3 worldPoint) { PressAt(pointer_.WorldToScreen(worldPoint)); }
    void MoveToWorld(Vec3 worldPoint) { MoveTo(pointer_.WorldToScreen(worldPoint)); }
    void ReleaseAtWorld(Vec3 worldPoint) { ReleaseAt(pointer_.WorldToScreen(worldPoint)); }

    // Press at the object's position, one frame, release there, one frame. True when the press
    // reached the object (nothing above it took the pointer).
    bool Tap(const GameObject& object);
    void TapAtWorld(Vec3 worldPoint);

    // Press on the object, one frame; then `frames` frames each moving a step of the way (the
    // object is dragged from the second frame on); then release at the end point, one frame.
    // True when the press reached the object.
    bool Drag(const GameObject& object, const GameObject& onto, int frames = kDefaultDragFrames);
    bool Drag(const GameObject& object, Vec3 worldTarget, int frames = kDefaultDragFrames);
    // The same from one world point to another, whatever lies under the start.
    void DragWorld(Vec3 from, Vec3 to, int frames = kDefaultDragFrames);

    PointerInput& pointer() { return pointer_; }
    // The name of what the last Tap or Drag pressed (empty: nothing), to say what was in the way.
    const std::string& lastPressedName() const { return lastPressedName_; }

  private:
    bool PressReached(const GameObject& object) const;
    bool DragSteps(Vec3 from, Vec3 to, int frames, const GameObject* object);

    PointerInput& pointer_;
    HeadlessLoop& loop_;
    mutable std::string lastPressedName_;
};

}  // namespace engine
