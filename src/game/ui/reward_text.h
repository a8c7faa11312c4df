#pragma once
// On a pooled reward text: every time the pool hands it out, its animations start again from the
// beginning, and every time it goes back, its first child returns to where it rests.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class RewardText : public engine::Component {
  public:
    engine::Vec3 firstChildRest{-0.6f, 0, 0};  // scene data: the label's place in the text

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
