/*
 * Queues pointer actions between frames and applies them in one batch per frame, sending down,
 * drag and up calls to the object picked at press time. Press, MoveTo and Release only append to
 * queue_; held_, screen_ and target_ change inside the stage callback. BeginPress picks the target
 * once and EndPress drops it, so drags and the up still reach it after the pointer has moved off.
 */
#include "engine/input/pointer_input.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/scene/callback_guard.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A null hit, with nothing under the pointer, counts as not over the object.
bool IsSelfOrDescendant(const GameObject* hit, const GameObject& of) {
    return hit && hit->transform().IsChildOf(of.transform());
}

}  // namespace

PointerInput::PointerInput(World& world) : world_(world) {
    stage_ = world_.stage(Stage::Pointer).Subscribe([this] { RunPointerStage(); });
}

void PointerInput::Press(Vec2 screenPoint) {
    queue_.push_back({ActionKind::Press, screenPoint});
}
void PointerInput::MoveTo(Vec2 screenPoint) {
    queue_.push_back({ActionKind::Move, screenPoint});
}
void PointerInput::Release(Vec2 screenPoint) {
    queue_.push_back({ActionKind::Release, screenPoint});
}

GameObject* PointerInput::pressedObject() const {
    // A press that hit nothing still sets held_, so a null result does not mean the pointer is up.
    if (!held_) return nullptr;
    GameObject* target = target_.get();
    return target && !target->destroyRequested() ? target : nullptr;
}

Vec3 PointerInput::ScreenToWorld(Vec2 screenPoint) const {
    if (Camera* camera = Camera::main(world_)) return camera->ScreenToWorldPoint(screenPoint);
    if (!warnedNoCamera_) {
        // Set once and not cleared, so a scene without a camera logs a single warning rather than
        // one per call.
        warnedNoCamera_ = true;
        Log::Warning("No camera in the scene: pointer screen points are used as world points");
    }
    return {screenPoint, 0};
}

Vec2 PointerInput::WorldToScreen(Vec3 worldPoint) const {
    if (Camera* camera = Camera::main(world_)) return camera->WorldToScreenPoint(worldPoint);
    return worldPoint.xy();
}

GameObject* PointerInput::HitTest(Vec2 screenPoint, bool* onUI) const {
    if (onUI) *onUI = false;
    if (GameObject* ui = world_.Service<ScreenHitTesters>().HitTest(screenPoint)) {
        if (onUI) *onUI = true;
        return ui;
    }
    Collider2D* hit = world_.Service<Physics2D>().PointerTargetAt(ScreenToWorld(screenPoint).xy());
    return hit ? &hit->gameObject() : nullptr;
}

void PointerInput::RunPointerStage() {
    // Actions queued by the events sent below wait for the next frame.
    std::vector<Action> actions = std::move(queue_);
    // A moved-from vector has unspecified contents, so it is emptied before handlers can queue
    // into it.
    queue_.clear();
    for (const Action& action : actions) {
        switch (action.kind) {
            case ActionKind::Press:
                if (held_) {
                    Log::Warning("Pointer pressed again without a release: the earlier press ends there");
                    // The earlier press ends at the new point: held at (10, 10) and pressed at
                    // (50, 20), the up carries delta (40, 10), then the new down carries zero.
                    screen_ = action.point;
                    EndPress();
                }
                screen_ = action.point;
                BeginPress();
                break;
            case ActionKind::Move:
                screen_ = action.point;
                break;
            case ActionKind::Release:
                screen_ = action.point;
                if (held_) EndPress();
                break;
        }
    }
    // Several moves in one batch give one drag, at the last point. A press in frame 7 drags from
    // frame 8 on.
    if (held_ && pressFrame_ != world_.time().frameCount)
        Send(&Component::OnPointerDrag, "OnPointerDrag", false);
}

void PointerInput::BeginPress() {
    held_ = true;
    pressFrame_ = world_.time().frameCount;
    // Makes the down event's screenDelta zero instead of the distance from the previous press.
    lastEventScreen_ = screen_;
    target_ = HitTest(screen_, &pressedOnUI_);
    Send(&Component::OnPointerDown, "OnPointerDown", true);
}

void PointerInput::EndPress() {
    // Sent before the state is cleared: Send needs target_, and handlers can still read held() and
    // pressedObject().
    Send(&Component::OnPointerUp, "OnPointerUp", false);
    held_ = false;
    target_.reset();
    pressedOnUI_ = false;
}

void PointerInput::Send(PointerCallback callback, const char* label, bool isPress) {
    GameObject* target = target_.get();
    if (!target || target->destroyRequested()) return;
    PointerEvent event;
    event.screenPosition = screen_;
    event.worldPosition = ScreenToWorld(screen_);
    event.screenDelta = screen_ - lastEventScreen_;
    // A press skips the second hit test, since its target was just picked by one.
    event.overPressedObject = isPress || IsSelfOrDescendant(HitTest(screen_), *target);
    lastEventScreen_ = screen_;
    // Walk by index and re-check the target after each call: a handler may add components, and
    // a scene load outside a frame frees objects at once.
    size_t count = target->components().size();
    for (size_t i = 0; i < count; ++i) {
        target = target_.get();
        if (!target || target->destroyRequested() || i >= target->components().size()) return;
        Component& c = *target->components()[i];
        if (!c.isActiveAndEnabled() || c.destroyRequested()) continue;
        GuardedCall(label, &c, [&] { (c.*callback)(event); });
    }
}

}  // namespace engine
