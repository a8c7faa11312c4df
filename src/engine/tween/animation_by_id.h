#pragma once
// Acting on the TweenAnimations that carry an id, the way the game names them: "restart the
// car's animation with id "Merge"" is DORestartById(car, "Merge"); "play the popup's "Unlock"
// animations forward" is DOPlayForwardById(popup, "Unlock"); "restart the tween animations tagged
// "GoldTruckSpawn"" (on the truck and the parts under it) is DORestartByIdInChildren(truck, ...);
// "restart every animation with id "HyperModeCanvas"" is DORestartAllById(world, ...).
// Inactive objects count too; an animation that has never woken has no tween yet and is skipped.
// Each returns how many animations it reached.
#include <string_view>

namespace engine {

class GameObject;
class World;

// On the object's own animations.
int DOPlayForwardById(GameObject& object, std::string_view id);
int DOPlayBackwardsById(GameObject& object, std::string_view id);
int DORestartById(GameObject& object, std::string_view id);

// On the object's animations and those of everything under it.
int DOPlayForwardByIdInChildren(GameObject& root, std::string_view id);
int DOPlayBackwardsByIdInChildren(GameObject& root, std::string_view id);
int DORestartByIdInChildren(GameObject& root, std::string_view id);
// Every animation there, whatever its id.
int DORestartInChildren(GameObject& root);

// On every animation of the world (the loaded scene and the objects kept across loads).
int DOPlayForwardAllById(World& world, std::string_view id);
int DOPlayBackwardsAllById(World& world, std::string_view id);
int DORestartAllById(World& world, std::string_view id);

}  // namespace engine
