#pragma once
// Steps a world at a fixed frame length, with no window: tests, tools and the automation
// protocol all play through this, so a run is the same every time for the same seed.
#include <cmath>

#include "engine/scene/world.h"

namespace engine {

class HeadlessLoop {
  public:
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessLoop(World& world, float frameSeconds = kDefaultFrameSeconds)
        : world_(world), frameSeconds_(frameSeconds) {}

    void Frames(int count) {
        for (int i = 0; i < count && !world_.application().quitRequested; ++i) world_.Step(frameSeconds_);
    }
    // As many whole frames as fit in the given real seconds (at least one for any positive time).
    void Seconds(double seconds) { Frames(FramesFor(seconds)); }
    int FramesFor(double seconds) const {
        if (seconds <= 0) return 0;
        return static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6));
    }
    float frameSeconds() const { return frameSeconds_; }

  private:
    World& world_;
    float frameSeconds_;
};

}  // namespace engine
