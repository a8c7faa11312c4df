#pragma once
#include "scenes/scene_context.h"

namespace scenes {

// The name the protocol finds the level-up popup's close button by.
inline constexpr const char* kLevelPopupCloseName = "LevelPopupClose";

// The level-up popup: the new level and what it brings (a place on the track, a parking spot, or
// coins once the grid is full).
void BuildLevelPopup(AreaSceneContext& context);

}  // namespace scenes
