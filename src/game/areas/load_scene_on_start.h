#pragma once
// Sits in a start-up scene and moves on to the next scene on its first frame.
#include <string>

#include "engine/scene/component.h"

namespace game {

class LoadSceneOnStart : public engine::Component {
  public:
    std::string SceneToLoad;

    void Start() override;
};

}  // namespace game
