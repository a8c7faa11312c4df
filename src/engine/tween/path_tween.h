#pragma once
// Moves a target along a Catmull-Rom curve in the x/y plane at constant speed: the curve starts
// where the target is when the tween first renders and runs through the given points in order;
// the target keeps its z. Waypoint 0 is that start, waypoint i the i-th point given. Its ease is
// linear unless set otherwise.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/path_options.h"
#include "engine/tween/sampled_path.h"
#include "engine/tween/tween.h"

namespace engine {

class PathTween : public Tween {
  public:
    using ReadPosition = std::function<Vec3()>;
    using WritePosition = std::function<void(Vec3)>;
    using WriteRotation = std::function<void(float)>;

    PathTween(Object* target, ReadPosition read, WritePosition write, WriteRotation turn,
              std::vector<Vec2> points, float duration, PathOptions options);

    // Puts the playhead where the path reaches the waypoint, in the current pass. The time is the
    // waypoint's share of the path's length, which is exact for a linear ease.
    void GotoWaypoint(int index, bool andPlay) override;

    // Built when the tween first renders; empty before.
    const SampledPath& path() const { return path_; }

  protected:
    void Startup() override;
    void Apply(float share) override;
    float SpeedBasedDistance() const override { return path_.length(); }

  private:
    ReadPosition read_;
    WritePosition write_;
    WriteRotation turn_;
    std::vector<Vec2> points_;
    PathOptions options_;
    SampledPath path_;
    float z_ = 0;
};

}  // namespace engine
