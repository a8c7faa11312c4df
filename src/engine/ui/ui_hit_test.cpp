/*
 * Finds the object under a screen point in two steps: a walk over the canvas tree for the graphic
 * on top, then a climb from it to an object that takes the pointer. The point is brought from
 * screen to world space once, then into each candidate's local space, so a rotated or scaled
 * rectangle is tested by its own shape.
 */
#include "engine/ui/ui_hit_test.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_traversal.h"

namespace engine {

GameObject* TopmostGraphicAt(Canvas& canvas, Vec2 screenPoint) {
    // Brings placements up to date, so a change made since the last pass counts in this test.
    canvas.world().Service<UiSystem>().Layout();
    Affine canvasToScreen = canvas.worldToScreen();
    if (!canvasToScreen.IsInvertible()) return nullptr;
    Vec2 point = canvasToScreen.Inverse().Apply({screenPoint, 0}).xy();
    GameObject* topmost = nullptr;
    // Later in drawing order is on top, so the last hit wins.
    VisitCanvasTree(canvas, [&](GameObject& object, const UiNodeState& state) {
        if (!state.blocksRaycasts || state.alpha <= 0) return;
        // Clips are gathered from world corners, so they are compared with the world point, not
        // the local one.
        if (state.clipped && !state.clip.Contains(point)) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled() || !graphic->raycastTarget) continue;
            auto* rt = object.GetComponent<RectTransform>();
            if (!rt) continue;
            // Scaled to nothing (popping in or out), it covers no point.
            Affine localToWorld = object.transform().localToWorld();
            if (!localToWorld.IsInvertible()) continue;
            Vec2 local = localToWorld.Inverse().Apply({point, 0}).xy();
            if (rt->rect().Contains(local)) {
                topmost = &object;
                // One graphic hit is enough for this object; the walk itself goes on, since a
                // later object may cover it.
                break;
            }
        }
    });
    return topmost;
}

GameObject* PointerTargetFor(GameObject& hit, const GameObject& top) {
    for (Transform* t = &hit.transform(); t; t = t->parent()) {
        GameObject& object = t->gameObject();
        for (auto& component : object.components()) {
            if (!component->enabled() || component->destroyRequested()) continue;
            if (dynamic_cast<PointerReceiver*>(component.get())) return &object;
        }
        // Tested after the components, so a receiver on `top` itself still counts.
        if (&object == &top) break;
    }
    return &hit;
}

GameObject* HitTestCanvas(Canvas& canvas, Vec2 screenPoint) {
    GameObject* hit = TopmostGraphicAt(canvas, screenPoint);
    return hit ? PointerTargetFor(*hit, canvas.gameObject()) : nullptr;
}

}  // namespace engine
