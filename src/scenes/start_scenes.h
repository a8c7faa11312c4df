#pragma once
// The two scenes the game starts with, before the areas: the first shows the splash picture and
// moves on at once; the second starts the area manager and opens the first area. The splash stays
// on screen across both until "Main" has loaded.
#include <vector>

#include "scenes/area_data.h"

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kSplashSceneName = "Splash";
inline constexpr const char* kPreloadSceneName = "Preload";
// The areas follow the two start-up scenes in the scene list.
inline constexpr int kFirstAreaSceneIndex = 2;

void BuildSplashScene(engine::World& world);
void BuildPreloadScene(engine::World& world, const std::vector<AreaData>& areas);

}  // namespace scenes
