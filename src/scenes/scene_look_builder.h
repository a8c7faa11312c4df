#pragma once
#include "scenes/scene_context.h"

namespace scenes {

// The area's own look over the shared pieces (SceneDependentGraphics), from the area file's
// "look": the names it gives are found among the pieces built before it; a name found nowhere is
// logged and left out.
void BuildSceneLook(AreaSceneContext& context);

}  // namespace scenes
