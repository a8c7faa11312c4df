#pragma once
// Keeps the object it sits on (with everything under it) across scene loads: the area manager, its
// area row and loading screen live on while the areas come and go.
#include "engine/scene/component.h"

namespace game {

class PersistAcrossScenes : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
