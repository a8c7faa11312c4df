#pragma once
// The splash picture that covers the start-up: it stays on screen across the start-up scenes until
// the first area ("Main") has loaded, then fades out and goes.
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class SplashScreenHelper : public engine::Component {
  public:
    std::string sceneToWaitFor = "Main";
    float fadeTime = 0.6f;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // its own, taken on the first frame
    engine::Ref<engine::GameObject> AndroidObject;
    engine::Ref<engine::GameObject> IOSObjectIPad;
    engine::Ref<engine::GameObject> IOSObjectIPhone;

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine FadeOut();

    engine::Connection sceneLoaded_;
};

}  // namespace game
