#pragma once
// A Catmull-Rom curve through points in the plane, sampled into a polyline so that a point can
// be found by the distance travelled along it: a path tween then moves at constant speed. The
// curve passes exactly through every point given; a closed curve runs on from the last point back
// to the first with no corner, so lap after lap joins seamlessly.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SampledPath {
  public:
    SampledPath() = default;
    // samplesPerSegment: straight pieces between two consecutive points (at least 1).
    SampledPath(std::span<const Vec2> points, bool closed, int samplesPerSegment);

    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    // Waypoints are the points given, in order; a closed path ends on waypoint 0 again.
    int waypointCount() const { return static_cast<int>(waypointDistances_.size()); }
    float WaypointDistance(int index) const;

    // Distances are clamped to the path.
    Vec2 PointAt(float distance) const;
    // Unit direction of travel at that distance (along +x for a path of no length).
    Vec2 DirectionAt(float distance) const;

    const std::vector<Vec2>& samples() const { return samples_; }

  private:
    // The piece [i, i + 1] of the polyline that holds `distance`, and how far into it.
    size_t PieceAt(float distance, float& along) const;

    std::vector<Vec2> samples_;
    std::vector<float> cumulative_;  // distance from the start to each sample
    std::vector<float> waypointDistances_;
};

}  // namespace engine
