#pragma once
// The popup that announces a new car level, and the next area as a postcard.

namespace scenes {

struct AreaSceneContext;

void BuildUnlockPopup(AreaSceneContext& context);

}  // namespace scenes
