#pragma once
// Builds an area scene from its data: the builders of its pieces (scene_context.h), called in
// order.
#include <span>

#include "scenes/area_data.h"
#include "scenes/scene_context.h"

namespace engine {
class World;
}

namespace scenes {

// The steps of an area scene, in the order they run: each builds one piece and may use what the
// steps before it left in the handles.
std::span<const SceneBuilderStep> AreaSceneSteps();

// Builds the scene's objects into the world (run by the world as the scene's builder) and hands
// back what was built.
SceneHandles BuildAreaScene(engine::World& world, const AreaData& area, const SceneOptions& options = {});

// Adds the game's scenes to the world's scene list, reading the shipped area files; problems
// with a file are logged and its built-in values used instead.
void RegisterGameScenes(engine::World& world, const SceneOptions& options = {});
void RegisterGameScenes(engine::World& world, const AreaData& mainArea, const SceneOptions& options = {});

}  // namespace scenes
