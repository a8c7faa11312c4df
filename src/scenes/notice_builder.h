#pragma once
// The short notice ("No more space", "No room on the track" …) that pops in over the field.

namespace scenes {

struct AreaSceneContext;

void BuildNotice(AreaSceneContext& context);

}  // namespace scenes
