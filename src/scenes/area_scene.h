#pragma once
// Builds an area scene from its data: the builders of its pieces (scene_context.h), called in
// order.
#include <span>
#include <vector>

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

// The shipped area files, in the order of the area list: the first is where a new game starts.
inline constexpr const char* kShippedAreaFiles[] = {"main.json", "a2_main.json"};

// The shipped areas. Problems with a file are logged and its built-in values used instead; the
// first area falls back to the built-in area, a later one that cannot be read is left out.
std::vector<AreaData> LoadShippedAreas();

// Adds the game's scenes to the world's scene list: the two start-up scenes (the splash, then the
// area manager), then the areas in order. Without areas given, the shipped ones.
void RegisterGameScenes(engine::World& world, const SceneOptions& options = {});
void RegisterGameScenes(engine::World& world, const std::vector<AreaData>& areas,
                        const SceneOptions& options = {});
void RegisterGameScenes(engine::World& world, const AreaData& mainArea, const SceneOptions& options = {});

// One area scene alone, for tools that open an area directly (it is then the whole game: no
// start-up scenes and no area manager).
void AddAreaScene(engine::World& world, const AreaData& area, const SceneOptions& options = {});

}  // namespace scenes
