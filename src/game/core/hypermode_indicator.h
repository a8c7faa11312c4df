#pragma once
// Pulses the speed-up indicator for as long as it is shown.
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace game {

class HypermodeIndicator : public engine::Component {
  public:
    engine::TweenHandle buttonAnim;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
