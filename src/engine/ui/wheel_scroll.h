#pragma once
// The mouse wheel over a scroll list: the list under the pointer (the nearest one above the UI
// object hit there) moves by a step per notch, within its ends. Lists under a popup that covers
// them are not reached, as a press would not reach them.
#include "engine/core/math.h"

namespace engine {

class World;

// Canvas units a list moves per notch of the wheel: a little over half a shop row.
inline constexpr float kWheelStep = 80;

// `notches` as the wheel reports them: positive y away from the player (up the list), positive x
// to the right. Returns whether a list took them.
bool ScrollWheelAt(World& world, Vec2 screenPoint, Vec2 notches);

}  // namespace engine
