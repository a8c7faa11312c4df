#pragma once
// The speed-up controls on the HUD: the button (a video button while the speed-up can be
// extended), the time left, the indicator that blinks on the button and the banner shown when the
// speed-up starts.

namespace scenes {

struct AreaSceneContext;

// Needs the game controller and the HUD canvas.
void BuildSpeedUpControls(AreaSceneContext& context);

}  // namespace scenes
