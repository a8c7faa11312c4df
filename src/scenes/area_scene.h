#pragma once
// Builds an area scene from its data: camera, track with start and finish lines and the arrow
// gauge, parking grid, HUD, notice, pools, and the controllers that run them.
#include "scenes/area_data.h"

namespace engine {
class World;
}

namespace scenes {

// Builds the scene's objects into the world (run by the world as the scene's builder).
void BuildAreaScene(engine::World& world, const AreaData& area);

// Adds the game's scenes to the world's scene list, reading the shipped area files; problems
// with a file are logged and its built-in values used instead.
void RegisterGameScenes(engine::World& world);
void RegisterGameScenes(engine::World& world, const AreaData& mainArea);

}  // namespace scenes
