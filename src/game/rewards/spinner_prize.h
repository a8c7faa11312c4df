#pragma once
// What a collected number of the reward wheel is worth in this game: each point is a tenth of the
// price of the car the buy button sells now, so a spin pays a fair share of a car at any stage of
// the game (a plain spin of 1 to 10 points, up to five cars with the best bonus). The prize is
// counted up into the balance through the pending amount. It previews the prize on the collect
// button while a result is shown.
#include "engine/scene/component.h"
#include "game/core/value.h"

namespace engine {
class Text;
}

namespace game {

class DoubleSpinner;

class SpinnerPrize : public engine::Component {
  public:
    double carSharePerPoint = 0.1;
    engine::Ref<DoubleSpinner> wheel;
    engine::Ref<engine::Text> previewText;

    // Nothing for a result of 0 or below (a segment may subtract).
    Value PrizeFor(float points) const;
    // Bound to the wheel's collect event.
    void Grant(float points);

    void Update() override;
};

}  // namespace game
