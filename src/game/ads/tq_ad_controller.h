#pragma once
// The boosts paid for by rewarded videos: the speed-up mode, the earnings doubler, the free car.
// Not built yet: no scene has the controller, so the speed-up can always be started (it never
// runs) and no video request is ever made.
#include <functional>

#include "engine/scene/scene_singleton.h"

namespace game {

class TQ_AdController : public engine::SceneSingleton<TQ_AdController> {
  public:
    float currHypermodeDuration = 0;
    bool withHypermodeAnimation = true;

    bool CanUseHyperMode() const { return currHypermodeDuration <= 0; }
    bool ShowHypermodeVideo(std::function<void()> /*onComplete*/) { return false; }
    void ShowHypermodeExtensionVideo(std::function<void(bool)> /*onComplete*/) {}
    void CompletedHypermodeVideo(bool /*success*/) {}

    // What the game controller asks, with or without a controller in the scene.
    static bool SpeedUpCanStart() { return !Instance || Instance->CanUseHyperMode(); }
    static float SpeedUpSecondsLeft() { return Instance ? Instance->currHypermodeDuration : 0; }
};

}  // namespace game
