#include "engine/ui/wheel_scroll.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

bool ScrollWheelAt(World& world, Vec2 screenPoint, Vec2 notches) {
    GameObject* hit = world.Service<ScreenHitTesters>().HitTest(screenPoint);
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        auto* scroll = t->gameObject().GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        // Up the wheel is up the list: the content moves down to show what is above.
        scroll->ScrollBy({-notches.x * kWheelStep, -notches.y * kWheelStep});
        return true;
    }
    return false;
}

}  // namespace engine
