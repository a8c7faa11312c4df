/*
 * Builds 2D outlines and answers whether a point lies in one and whether two share area. Overlaps
 * compares axis-aligned boxes first, then picks the finer test by kind: centre distance for two
 * circles, separating axes for two quads, and QuadCircle for a mix. The quad tests rely on a
 * convex outline with corners in order around it. Point containment includes the border, while the
 * distance and span comparisons between shapes are strict.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceSquared(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return Vec2::Dot(d, d);
}

float SegmentDistanceSquared(Vec2 p, Vec2 from, Vec2 to) {
    Vec2 edge = to - from;
    float lengthSquared = Vec2::Dot(edge, edge);
    // t marks the nearest point, held within the segment. For p (3,4) and a segment (0,0) to
    // (2,0), 6/4 clamps to 1, so the result is measured to the end: 1 + 16 = 17. A zero-length
    // segment uses t = 0 and avoids dividing by zero.
    float t = lengthSquared > 0 ? std::clamp(Vec2::Dot(p - from, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return DistanceSquared(p, from + edge * t);
}

struct Interval {
    // Starts inside out, so the first corner projected replaces both ends.
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

Interval Project(const std::array<Vec2, 4>& corners, Vec2 axis) {
    Interval span;
    for (Vec2 c : corners) {
        float d = Vec2::Dot(c, axis);
        span.min = std::min(span.min, d);
        span.max = std::max(span.max, d);
    }
    return span;
}

// True when one of a's edge normals separates the two quads (or lets them only touch).
bool HasSeparatingAxis(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
    for (size_t i = 0; i < 4; ++i) {
        Vec2 edge = a[(i + 1) % 4] - a[i];
        // The axis need not be unit length: both quads' spans are scaled by the same factor, so
        // comparing them still holds.
        Vec2 axis{-edge.y, edge.x};
        if (Vec2::Dot(axis, axis) == 0) continue;  // a collapsed edge says nothing
        Interval pa = Project(a, axis), pb = Project(b, axis);
        if (pa.max <= pb.min || pb.max <= pa.min) return true;
    }
    return false;
}

bool BoundsOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool QuadCircle(const Shape2D& quad, const Shape2D& circle) {
    // Needed for a circle well inside the quad, where no edge comes within the radius. A quad
    // inside the circle is caught by the edge distances.
    if (quad.Contains(circle.center)) return true;
    float r2 = circle.radius * circle.radius;
    for (size_t i = 0; i < 4; ++i)
        if (SegmentDistanceSquared(circle.center, quad.corners[i], quad.corners[(i + 1) % 4]) < r2)
            return true;
    return false;
}

}  // namespace

Shape2D Shape2D::Quad(const std::array<Vec2, 4>& corners) {
    Shape2D s;
    s.kind = Kind::Quad;
    s.corners = corners;
    s.center = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    return s;
}

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 size, float angleDegrees) {
    float radians = angleDegrees * kDegToRad;
    // Half-extents along the turned axes. At 0 degrees a 4 by 2 box gives ax (2,0) and ay (0,1),
    // so the corners run counter-clockwise from (-2,-1) about the centre.
    Vec2 ax = Vec2{std::cos(radians), std::sin(radians)} * (std::fabs(size.x) / 2);
    Vec2 ay = Vec2{-std::sin(radians), std::cos(radians)} * (std::fabs(size.y) / 2);
    return Quad({center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay});
}

Rect Shape2D::Bounds() const {
    if (kind == Kind::Circle) return {center.x - radius, center.y - radius, radius * 2, radius * 2};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Shape2D::Contains(Vec2 point) const {
    if (kind == Kind::Circle) return DistanceSquared(point, center) <= radius * radius;
    // The bounds check keeps a quad collapsed to a point from containing everything.
    if (!Bounds().Contains(point)) return false;
    bool anyLeft = false, anyRight = false;
    for (size_t i = 0; i < 4; ++i) {
        // A point on the edge's line gives zero and sets neither flag, so border points count as
        // inside. Seeing both signs means outside, whichever the winding.
        float side = Cross(corners[(i + 1) % 4] - corners[i], point - corners[i]);
        anyLeft |= side > 0;
        anyRight |= side < 0;
    }
    return !(anyLeft && anyRight);
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    // Besides saving work, this rejects two quads collapsed to the same point, which have no
    // usable axis to separate them.
    if (!BoundsOverlap(a.Bounds(), b.Bounds())) return false;
    using Kind = Shape2D::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        float reach = a.radius + b.radius;
        return DistanceSquared(a.center, b.center) < reach * reach;
    }
    if (a.kind == Kind::Quad && b.kind == Kind::Quad)
        return !HasSeparatingAxis(a.corners, b.corners) && !HasSeparatingAxis(b.corners, a.corners);
    return a.kind == Kind::Quad ? QuadCircle(a, b) : QuadCircle(b, a);
}

}  // namespace engine
