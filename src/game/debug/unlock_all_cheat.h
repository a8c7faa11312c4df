#pragma once
// A cheat for test builds: the first time a scene of each name is loaded (on this installation)
// it unlocks every car, gives ten times the price of the best car and opens the area. It survives
// scene changes; each scene name it has served is a preference key set to 1.
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Scene;
}

namespace game {

class UnlockAllCheat : public engine::Component {
  public:
    static constexpr int kLastLevel = 29;
    static constexpr float kDelaySeconds = 0.1f;

    void Awake() override;

  private:
    void OnSceneLoaded(const engine::Scene& scene);
    void Grant();

    engine::Connection sceneLoaded_;
};

}  // namespace game
