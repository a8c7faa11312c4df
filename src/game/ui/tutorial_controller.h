#pragma once
// The new-player tutorial. To the rest of the game it is running exactly while its object is
// active, and then only the actions of its current step are allowed. The guided steps themselves
// come later; until then no scene has a tutorial and every action is allowed.
#include "engine/scene/game_object.h"
#include "engine/scene/scene_singleton.h"
#include "game/ui/tutorial_stage.h"

namespace game {

class TutorialController : public engine::SceneSingleton<TutorialController> {
  public:
    TutorialStage tutStage = TutorialStage::Buy;
    TutorialStage TutStage() const { return tutStage; }

    // The tutorial is on screen: it exists and its object is active.
    static bool IsRunning() { return Instance && Instance->gameObject().activeInHierarchy(); }
    // On screen at a step other than `stage`.
    static bool RunningOtherThan(TutorialStage stage) { return IsRunning() && Instance->tutStage != stage; }
};

}  // namespace game
