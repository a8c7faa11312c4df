#pragma once
// The chest on the HUD that shows up by itself and grows while it is left, with the area's steps.

namespace scenes {

struct AreaSceneContext;

// Needs the HUD.
void BuildChest(AreaSceneContext& context);

}  // namespace scenes
