#pragma once
// What the tween helpers need from the manager, without the weight of world.h: the manager of
// the world a target lives in, and a way to hand it a new tween.
#include <memory>

#include "engine/tween/tween_handle.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class TweenManager;
class World;

TweenManager& TweensOf(World& world);
TweenManager& TweensOf(const Component& component);
TweenManager& TweensOf(const GameObject& object);
TweenManager& TweensOf(const Transform& transform);

// The manager owns the tween from now on and steps it from its next tween stage.
TweenHandle AddTween(TweenManager& tweens, std::unique_ptr<Tween> tween);

}  // namespace engine
