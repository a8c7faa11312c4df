/*
 * Asks the world for SceneToLoad once, when the component starts.
 */
#include "game/areas/load_scene_on_start.h"

#include "engine/scene/world.h"

namespace game {

void LoadSceneOnStart::Start() {
    world().LoadScene(SceneToLoad);
}

}  // namespace game
