#pragma once
// The scene's services object: the named timers, the object pools, and the preloader that fills
// the pools on the first frame (builders of pooled pieces add their templates to it).
#include <string>

#include "engine/scene/object_template.h"

namespace scenes {

struct AreaSceneContext;

void BuildServices(AreaSceneContext& context);
// Has the preloader make `count` copies of `recipe` on the first frame.
void PreloadIntoPool(AreaSceneContext& context, engine::TemplateRef recipe, int count);

}  // namespace scenes
