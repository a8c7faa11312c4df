#pragma once
#include "scenes/scene_context.h"

namespace scenes {

// The names the protocol finds the earnings popup's buttons by.
inline constexpr const char* kEarningsCollectName = "EarningsCollect";
inline constexpr const char* kEarningsVideoName = "EarningsDoubler";

// The earnings popup: what the cars earned while the player was away (or a chest's coins), the
// video that doubles it and the button that collects it.
void BuildIdleEarningsPopup(AreaSceneContext& context);

}  // namespace scenes
