#pragma once
// The parking grid: rows of spots (the first ones open, the rest hidden until the player's level
// opens them), each spot with its hover highlight, merge marker, occupied picture and recall
// button, and the glow and sparkles of the speed-up over the grid.

namespace scenes {

struct AreaSceneContext;

void BuildParkingGrid(AreaSceneContext& context);

}  // namespace scenes
