#include "engine/ui/ui_factory.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

GameObject* CreateUiObject(World& world, std::string name, Transform* parent, Vec2 size) {
    GameObject* object = world.CreateObject(std::move(name), parent);
    EnsureRectTransform(*object).SetSizeDelta(size);
    return object;
}

GameObject* CreateCanvas(World& world, std::string name) {
    GameObject* object = world.CreateObject(std::move(name));
    // The rectangle comes first: children placed before the canvas wakes (in a construction
    // batch) must already find it, or they would take themselves for roots.
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>();
    return object;
}

}  // namespace engine
