#pragma once
// The tuning panel of test builds (the game's test mode while it exists). BuildTestMode, the first
// step of a scene, puts it there when the run asks for it, before anything that reads a save wakes;
// BuildTestPanel, the last, gives it its button and panel on the HUD. AddTestPanel puts both into
// the scene on screen (a key of development builds): test mode from then on.

namespace engine {
class World;
}

namespace scenes {

struct AreaSceneContext;

void BuildTestMode(AreaSceneContext& context);
void BuildTestPanel(AreaSceneContext& context);
// False when the scene has a panel already.
bool AddTestPanel(engine::World& world);

}  // namespace scenes
