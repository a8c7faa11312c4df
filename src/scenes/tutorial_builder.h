#pragma once
// The new-player tutorial and its four hints: a hand tapping the buy button, dragging the car of
// spot 1 onto spot 0, dragging the merged car onto the track, and tapping the recall button.
namespace scenes {

struct AreaSceneContext;

// Needs the HUD (the hint follows the buy button). A scene started to skip it (`SceneOptions`)
// counts it as watched.
void BuildTutorial(AreaSceneContext& context);

}  // namespace scenes
