#pragma once
// Says in the log when its object is enabled, disabled or destroyed, for finding who switches an
// object off. `size` is the size of the object's picture in the world, when it has one (the
// meshes of a 3D object are its pictures here).
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ActiveDebug : public engine::Component {
  public:
    engine::Vec3 size;

    void CheckActive() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace game
