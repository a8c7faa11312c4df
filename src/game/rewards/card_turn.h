#pragma once
// How far a card of the card flip has turned over about its vertical axis, in degrees: 0 shows its
// back, 90 is edge on, 180 shows its face. The play field is flat, so the turn is drawn by narrowing
// the card (its width is |cos| of the angle); its turning animation drives the angle.
#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class CardTurn : public engine::Component {
  public:
    float Angle() const { return angle_; }
    void SetAngle(float degrees) {
        angle_ = degrees;
        engine::Vec3 scale = transform().localScale();
        scale.x = std::fabs(std::cos(degrees * engine::kDegToRad));
        transform().SetLocalScale(scale);
    }

  private:
    float angle_ = 0;
};

}  // namespace game
