#pragma once
// The pointer (mouse or finger) of a world. The window and tests feed it raw actions; the world's
// pointer stage applies them, in the order given, at the next frame, and turns them into pointer
// events on objects.
//
// A press asks the UI first (ScreenHitTesters): a UI object hit there takes the press and the
// world below gets nothing. Otherwise the topmost collider under the pointer's world point
// (through the main camera) takes it; see Physics2D::IsAbove for what "topmost" means.
//
// The pressed object then hears, on every enabled component of an active object:
//   OnPointerDown  in the frame of the press;
//   OnPointerDrag  in every later frame while the pointer is held, moved or not;
//   OnPointerUp    in the frame of the release, wherever the pointer is by then
//                  (PointerEvent::overPressedObject tells whether it is still over the object).
// An object destroyed while held hears nothing more; the press simply ends for it. Without a
// camera, screen points are taken as world points.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

class PointerInput : public WorldService {
  public:
    explicit PointerInput(World& world);

    // Raw actions, queued for the next pointer stage. A press while already held first releases
    // the earlier press at that point (a release lost outside the window).
    void Press(Vec2 screenPoint);
    void MoveTo(Vec2 screenPoint);
    void Release(Vec2 screenPoint);

    // The pointer as of the last pointer stage, for game code that reads it like a mouse.
    bool held() const { return held_; }
    Vec2 screenPosition() const { return screen_; }
    Vec3 worldPosition() const { return ScreenToWorld(screen_); }
    // The object the current press went to: null when nothing is held, the press hit nothing,
    // or the object has been destroyed since.
    GameObject* pressedObject() const;
    bool pressedOnUI() const { return held_ && pressedOnUI_; }

    // Through the main camera as it is now.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    // What a press at the point would reach: a UI object, else the object of the topmost
    // collider that takes the pointer, else null.
    GameObject* HitTest(Vec2 screenPoint, bool* onUI = nullptr) const;

  private:
    enum class ActionKind { Press, Move, Release };
    struct Action {
        ActionKind kind;
        Vec2 point;
    };
    using PointerCallback = void (Component::*)(const PointerEvent&);

    void RunPointerStage();
    void BeginPress();
    void EndPress();
    void Send(PointerCallback callback, const char* label, bool isPress);

    World& world_;
    std::vector<Action> queue_;
    bool held_ = false;
    Vec2 screen_;
    Vec2 lastEventScreen_;  // where the last event of this press was sent
    Ref<GameObject> target_;
    bool pressedOnUI_ = false;
    std::int64_t pressFrame_ = -1;
    mutable bool warnedNoCamera_ = false;
    Connection stage_;
};

}  // namespace engine
