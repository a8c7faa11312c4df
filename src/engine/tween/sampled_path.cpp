/*
 * Turns a list of points into a polyline and answers queries by distance along it. The constructor
 * evaluates the curve, then sums the piece lengths into a running total that never decreases.
 * PointAt and DirectionAt search that total through PieceAt, so equal steps in distance give equal
 * travel however unevenly the samples are spaced.
 */
#include "engine/tween/sampled_path.h"

#include <algorithm>

namespace engine {
namespace {

// Blends the stretch from p1 to p2: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only shape
// the tangents. The slope at p1 is (p2 - p0) / 2, which neighbouring segments share.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

SampledPath::SampledPath(std::span<const Vec2> points, bool closed, int samplesPerSegment) {
    const int count = static_cast<int>(points.size());
    const int perSegment = std::max(samplesPerSegment, 1);
    if (count == 0) return;
    if (count < 2) closed = false;
    auto point = [&](int i) {
        // The remainder of a negative number is negative in C++, hence the added count: with 4
        // points, -1 becomes 3.
        if (closed) return points[static_cast<size_t>(((i % count) + count) % count)];
        // Past the ends of an open path, mirror the neighbour so the curve leaves and arrives straight.
        if (i < 0) return points[0] * 2 - points[count > 1 ? 1 : 0];
        if (i >= count)
            return points[static_cast<size_t>(count - 1)] * 2 -
                   points[static_cast<size_t>(std::max(count - 2, 0))];
        return points[static_cast<size_t>(i)];
    };
    const int segments = closed ? count : count - 1;
    samples_.reserve(static_cast<size_t>(segments * perSegment + 1));
    for (int s = 0; s < segments; ++s) {
        waypointDistances_.push_back(0);  // filled in below, once lengths are known
        for (int k = 0; k < perSegment; ++k) {
            // Waypoints are taken as they are, not evaluated, so the path meets them exactly.
            samples_.push_back(k == 0 ? point(s)
                                      : CatmullRom(point(s - 1), point(s), point(s + 1), point(s + 2),
                                                   static_cast<float>(k) / static_cast<float>(perSegment)));
        }
    }
    // Each segment adds only its starting side, so the end is added here; on a closed path this
    // index wraps to point 0.
    samples_.push_back(point(segments));
    waypointDistances_.push_back(0);

    cumulative_.resize(samples_.size());
    cumulative_[0] = 0;
    for (size_t i = 1; i < samples_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + Vec2::Distance(samples_[i - 1], samples_[i]);
    // Waypoint w is sample w * perSegment: with 10 pieces per segment, waypoint 2 is sample 20.
    for (size_t w = 0; w < waypointDistances_.size(); ++w)
        waypointDistances_[w] = cumulative_[w * static_cast<size_t>(perSegment)];
}

float SampledPath::WaypointDistance(int index) const {
    if (waypointDistances_.empty()) return 0;
    index = std::clamp(index, 0, waypointCount() - 1);
    return waypointDistances_[static_cast<size_t>(index)];
}

// Needs at least two samples, which both callers check first, because size() - 2 would wrap
// around. With totals 0, 5, 9, a distance of 5 gives piece 1 and 0 along; a distance of 9 is
// pulled back to piece 1 and 4 along.
size_t SampledPath::PieceAt(float distance, float& along) const {
    auto above = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t i = above == cumulative_.begin() ? 0 : static_cast<size_t>(above - cumulative_.begin()) - 1;
    i = std::min(i, samples_.size() - 2);
    along = distance - cumulative_[i];
    return i;
}

Vec2 SampledPath::PointAt(float distance) const {
    if (samples_.empty()) return {};
    if (samples_.size() == 1 || distance <= 0) return samples_.front();
    if (distance >= length()) return samples_.back();
    float along = 0;
    size_t i = PieceAt(distance, along);
    float piece = cumulative_[i + 1] - cumulative_[i];
    return piece > 0 ? Vec2::Lerp(samples_[i], samples_[i + 1], along / piece) : samples_[i];
}

Vec2 SampledPath::DirectionAt(float distance) const {
    if (samples_.size() < 2 || length() <= 0) return {1, 0};
    float along = 0;
    size_t i = PieceAt(std::clamp(distance, 0.0f, length()), along);
    // Pieces of no length (a waypoint given twice) have no direction: look at the next one that has.
    for (size_t j = i; j + 1 < samples_.size(); ++j) {
        Vec2 d = samples_[j + 1] - samples_[j];
        if (float l = d.Length(); l > 0) return d / l;
    }
    // Nothing from here on has a length, as when the last point is given twice, so the direction
    // of arrival is used.
    for (size_t j = i; j-- > 0;) {
        Vec2 d = samples_[j + 1] - samples_[j];
        if (float l = d.Length(); l > 0) return d / l;
    }
    return {1, 0};
}

}  // namespace engine
