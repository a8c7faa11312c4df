#pragma once
// Fits the play-field camera to tall screens when it is created.
#include "engine/scene/component.h"

namespace game {

class CameraController : public engine::Component {
  public:
    // The orthographic size for a screen of height ÷ width `ratio`, or `sceneSize` below 1.8.
    static float SizeForRatio(float ratio, float sceneSize);
    void Awake() override;
};

}  // namespace game
