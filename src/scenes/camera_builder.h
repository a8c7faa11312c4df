#pragma once
// The play-field camera: the area's size and background, fitted to tall screens when created.

namespace scenes {

struct AreaSceneContext;

void BuildCamera(AreaSceneContext& context);

}  // namespace scenes
