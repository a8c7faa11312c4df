#pragma once
// Pulses the notification icon of the settings menu, from its first frame on.
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace game {

class NotificationIconAnimation : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override { pulse_.Kill(); }

  private:
    engine::TweenHandle pulse_;
};

}  // namespace game
