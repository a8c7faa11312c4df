#pragma once
// For tuning a placement by hand: mirrors the object's position and rotation (and, on an interface
// object, its anchored position) into fields a tool can edit; with `canModify`, an edited field is
// applied to the object instead. Rotations are Euler degrees; only z turns in this 2D game.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class DebugNode : public engine::Component {
  public:
    bool canModify = false;
    engine::Vec3 position, localPosition, rotation, localRotation, anchoredPosition, anchoredPosition3D;

    void Update() override;

  private:
    engine::Vec3 appliedPosition_, appliedRotation_, appliedLocalRotation_, appliedAnchored_,
        appliedAnchored3D_;
};

}  // namespace game
