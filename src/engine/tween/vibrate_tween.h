#pragma once
// Shakes and punches: the target's value swings around where it was through a row of offsets
// (keyframes spread evenly over the duration) and comes back exactly to where it started.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Random;

class VibrateTween : public Tween {
  public:
    using Read = std::function<Vec3()>;
    using Write = std::function<void(Vec3)>;

    // offsets: the keyframes after the start (which is no offset); the last should be zero.
    // proportional: each offset is a share of the start value, axis by axis (a scale).
    VibrateTween(Object* target, Read read, Write write, std::vector<Vec3> offsets, float duration,
                 bool proportional = false);

  protected:
    void Startup() override { origin_ = read_(); }
    void Apply(float share) override;

  private:
    Read read_;
    Write write_;
    std::vector<Vec3> offsets_;
    bool proportional_;
    Vec3 origin_{};
};

// Random swings in the plane of `strength`'s non-zero components: vibrato swings a second, each
// turning back from the last by 180° give or take `randomness` degrees; with fadeOut they shrink
// to nothing towards the end. The last keyframe is always zero.
std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                               Random& random);
// Swings to `punch`, back past the start by `elasticity` of it (0..1), and so on, shrinking.
std::vector<Vec3> PunchOffsets(Vec3 punch, float duration, int vibrato, float elasticity);

}  // namespace engine
