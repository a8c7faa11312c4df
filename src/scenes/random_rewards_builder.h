#pragma once
// The random rewards of the area: the controller that drops crates and sends the gold truck, with
// the area's timings.

namespace scenes {

struct AreaSceneContext;

// Needs the game controller, the grid and the track (the truck laps it) and the services.
void BuildRandomRewards(AreaSceneContext& context);

}  // namespace scenes
