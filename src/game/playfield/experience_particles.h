#pragma once
// The experience orb of a merge: it flies to the level bar, shrinks away and goes back to its pool.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ExperienceParticles : public engine::Component {
  public:
    engine::Vec3 targetPos;
    bool canGiveExp = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace game
