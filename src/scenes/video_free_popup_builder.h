#pragma once
// The offer of the best car for a video, opened by the video button that replaces the buy button.

namespace scenes {

struct AreaSceneContext;

void BuildVideoFreePopup(AreaSceneContext& context);

}  // namespace scenes
