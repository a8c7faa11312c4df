#pragma once
// The fold-out settings menu on the HUD: the gear button, the panel with a row per setting (sound,
// notifications, vibration, language) and the language list.

namespace scenes {

struct AreaSceneContext;

void BuildSettingsMenu(AreaSceneContext& context);

}  // namespace scenes
