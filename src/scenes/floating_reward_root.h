#pragma once
// The root of a pooled reward that rises over the field where money was paid (a lap's income, a
// gold truck's coin): a canvas in the world on the effects layer that floats up and fades, and
// puts its first child back in the middle each time it is taken from the pool.
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace scenes {

void MakeFloatingRewardRoot(engine::GameObject& root, engine::Vec2 size);

}  // namespace scenes
