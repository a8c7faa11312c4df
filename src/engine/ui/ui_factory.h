#pragma once
// Shorthands for scene builders: UI objects come with their RectTransform.
#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;
class World;

// A new object under `parent` carrying a RectTransform of the given size, centred on its anchor.
GameObject* CreateUiObject(World& world, std::string name, Transform* parent, Vec2 size = {100, 100});
// A new root object with a screen-space overlay canvas on it.
GameObject* CreateCanvas(World& world, std::string name);

}  // namespace engine
