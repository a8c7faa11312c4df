#pragma once
// Keeps an object hidden while the tutorial runs: what it offers would cut across the tutorial's
// steps (a prize paid during the race step would look like the car's first earnings).
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/ui/tutorial_controller.h"

namespace game {

class HiddenDuringTutorial : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;

    void Update() override {
        engine::GameObject* object = target.get();
        bool show = !TutorialController::IsRunning();
        if (object && object->activeSelf() != show) object->SetActive(show);
    }
};

}  // namespace game
