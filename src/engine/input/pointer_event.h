#pragma once
// What a component learns of the pointer when it is pressed on it, dragged or released, and the
// hook by which the UI takes the pointer before the world does.
#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 screenPosition;  // pixels, origin lower-left
    Vec3 worldPosition;   // through the main camera, z = 0
    Vec2 screenDelta;     // movement since the last event of this press
    // The pointer is over the object it was pressed on (that object, or one of its children, is
    // what a press here would reach). Always true on the press; a button clicks only when it is
    // still true on the release.
    bool overPressedObject = false;
};

// Something drawn above the world that can take the pointer first (a UI canvas).
class ScreenHitTester {
  public:
    virtual ~ScreenHitTester() = default;
    // The topmost object under the point that takes pointer events, or null.
    virtual GameObject* HitTest(Vec2 screenPoint) = 0;
    // Testers with a higher order are drawn above, so they are asked first.
    virtual int hitOrder() const { return 0; }
};

// The testers of a world. The pointer service asks them, topmost first, before it looks for
// colliders; a hit there blocks the world.
class ScreenHitTesters : public WorldService {
  public:
    explicit ScreenHitTesters(World&) {}
    void Add(ScreenHitTester* tester) { testers_.push_back(tester); }
    void Remove(ScreenHitTester* tester) { std::erase(testers_, tester); }

    GameObject* HitTest(Vec2 screenPoint) const {
        std::vector<ScreenHitTester*> ordered = testers_;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](auto* a, auto* b) { return a->hitOrder() > b->hitOrder(); });
        for (ScreenHitTester* tester : ordered)
            if (GameObject* hit = tester->HitTest(screenPoint)) return hit;
        return nullptr;
    }

  private:
    std::vector<ScreenHitTester*> testers_;
};

}  // namespace engine
