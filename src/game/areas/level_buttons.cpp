/*
 * Polls the game controller's open-screen count on every update and plays the fold animation only
 * when the state changes. `expanded` records the last direction taken, so a screen that stays open
 * does not restart the animation.
 */
#include "game/areas/level_buttons.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween_animation.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"

namespace game {

void LevelButtons::UpdateButtons(bool uiOpen) {
    if (!LevelManager::ExtraLevelsActive()) return;
    if (uiOpen && expanded) {
        if (closeAnimation) closeAnimation->DORestart();
        expanded = false;
    } else if (!uiOpen && !expanded) {
        if (closeAnimation) closeAnimation->DOPlayBackwards();
        expanded = true;
    }
}

void LevelButtons::HideButtons() {
    gameObject().SetActive(false);
}

void LevelButtons::ShowButtons() {
    gameObject().SetActive(true);
}

void LevelButtons::Update() {
    if (const GameController* gc = GameController::Instance) UpdateButtons(gc->UIIsOpen() > 0);
}

}  // namespace game
