#pragma once
// A reward text that rises and fades each time it is shown (it comes from a pool, so it plays
// again whenever it wakes).
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace game {

class FloatingText : public engine::Component {
  public:
    float rise = 0.7f;
    float seconds = 1.2f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::TweenHandle move_;
    engine::TweenHandle fade_;
    bool started_ = false;
    void Play();
    void Update() override;
};

}  // namespace game
