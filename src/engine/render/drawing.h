#pragma once
// Whether anything will ever draw this world. Tools that never show a picture (the headless
// protocol with no screenshot to take, a simulator) switch it off, and the work that only makes
// pictures stops: particles are not simulated and trails record no points. Game logic and the UI
// layout, which the game reads, run as ever.
#include "engine/scene/world.h"

namespace engine {

class Drawing : public WorldService {
  public:
    explicit Drawing(World&) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

  private:
    bool enabled_ = true;
};

}  // namespace engine
