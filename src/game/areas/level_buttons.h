#pragma once
// The area row: it folds away while a popup or panel covers the main screen and comes back when
// the screen is clear again.
#include "engine/scene/scene_singleton.h"

namespace engine {
class TweenAnimation;
}

namespace game {

class LevelButtons : public engine::SceneSingleton<LevelButtons> {
  public:
    bool expanded = true;                                // the row is shown
    engine::Ref<engine::TweenAnimation> closeAnimation;  // folds the row away

    // Folds the row away when `uiOpen`, brings it back when not; only once areas can be switched.
    void UpdateButtons(bool uiOpen);
    void HideButtons();
    void ShowButtons();

    // Follows the game controller's count of open screens.
    void Update() override;
};

}  // namespace game
