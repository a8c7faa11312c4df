#pragma once
// The level number on a parked car (the player counts levels from 1). Hidden while the car races
// or is still wrapped.
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

class Car;

class CarLevelLabel : public engine::Component {
  public:
    engine::Ref<Car> car;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> badge;  // shown with the number

    void LateUpdate() override;

  private:
    int shownLevel_ = -1000;
};

}  // namespace game
