#include "engine/ui/wheel_scroll.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

bool ScrollWheelAt(World& world, Vec2 screenPoint, Vec2 notches) {
    GameObject* hit = world.Service<ScreenHitTesters>().HitTest(screenPoint);
    // The list a press there would drag, found as a button finds it.
    ScrollRect* scroll = hit ? hit->GetComponentInParent<ScrollRect>() : nullptr;
    if (!scroll || !scroll->isActiveAndEnabled()) return false;
    // Up the wheel is up the list: the content moves down to show what is above.
    scroll->ScrollBy({-notches.x * kWheelStep, -notches.y * kWheelStep});
    return true;
}

}  // namespace engine
