/*
 * Turns an eased share into a place on a curve and writes it to the target. Startup has to come
 * first, since it builds the path from the target's current position. Apply then goes from share
 * to distance to point, while GotoWaypoint goes the other way, from a waypoint's distance to a
 * playhead time.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

PathTween::PathTween(Object* target, ReadPosition read, WritePosition write, WriteRotation turn,
                     std::vector<Vec2> points, float duration, PathOptions options)
    : Tween(target, duration),
      read_(std::move(read)),
      write_(std::move(write)),
      turn_(std::move(turn)),
      points_(std::move(points)),
      options_(options) {
    SetEase(Ease::Linear);  // a path is driven at constant speed unless told otherwise
}

void PathTween::Startup() {
    Vec3 start = read_();
    z_ = start.z;
    std::vector<Vec2> all;
    all.reserve(points_.size() + 1);
    all.push_back(start.xy());
    all.insert(all.end(), points_.begin(), points_.end());
    path_ = SampledPath(all, options_.closed, options_.resolution);
}

void PathTween::Apply(float share) {
    // An ease that overshoots is held at the ends of the path: on a length of 20, a share of 1.1
    // gives 20, not 22.
    float distance = std::clamp(share, 0.0f, 1.0f) * path_.length();
    write_(Vec3(path_.PointAt(distance), z_));
    if (options_.orientToPath && turn_) {
        Vec2 direction = path_.DirectionAt(distance);
        turn_(std::atan2(direction.y, direction.x) * kRadToDeg - options_.forwardAngle);
    }
}

void PathTween::GotoWaypoint(int index, bool andPlay) {
    if (!alive() || RefusedAsNested("GotoWaypoint")) return;
    // Waypoint count and length come from the built path, so the tween must be started before they
    // are read.
    EnsureStarted();
    if (!started()) return;
    int last = path_.waypointCount() - 1;
    if (index < 0 || index > last) {
        Log::Warning("GotoWaypoint " + std::to_string(index) + " is outside the path's waypoints 0.." +
                     std::to_string(last) + "; using the nearest");
        index = std::clamp(index, 0, std::max(last, 0));
    }
    float length = path_.length();
    float share = length > 0 ? path_.WaypointDistance(index) / length : 0;
    // A back-and-forth pass that runs backwards reaches the waypoint at the mirrored time.
    float position = share * duration_;
    int pass = LoopIndex();
    // With a duration of 4 s, a waypoint a quarter of the way along maps to 1 s forwards and 3 s
    // backwards.
    if (IsBackwardPass(pass)) position = duration_ - position;
    GotoInPass(pass, position, andPlay);
}

}  // namespace engine
