/*
 * Registers its object on Awake, before the scene can be replaced.
 */
#include "game/areas/persist_across_scenes.h"

#include "engine/scene/world.h"

namespace game {

void PersistAcrossScenes::Awake() {
    world().DontDestroyOnLoad(&gameObject());
}

}  // namespace game
