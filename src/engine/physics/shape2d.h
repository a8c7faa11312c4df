#pragma once
// A collider's outline in world space for one frame, and the overlap tests between outlines.
// A box becomes the quad its transform makes of it (rotated, scaled, even sheared by a parent),
// a circle stays a circle.
#include <array>

#include "engine/core/math.h"

namespace engine {

struct Shape2D {
    enum class Kind { Quad, Circle };

    Kind kind = Kind::Circle;
    std::array<Vec2, 4> corners{};  // Quad: in order around the edge, either winding
    Vec2 center;                    // both kinds: the middle of the shape
    float radius = 0;               // Circle

    static Shape2D Quad(const std::array<Vec2, 4>& corners);
    static Shape2D Circle(Vec2 center, float radius);
    // A box of the given full size turned by angleDegrees about its centre.
    static Shape2D Box(Vec2 center, Vec2 size, float angleDegrees = 0);

    Rect Bounds() const;
    // Points on the edge count as inside, so a tap exactly on a border still hits.
    bool Contains(Vec2 point) const;
};

// Shapes overlap when they share some area; shapes that only touch along an edge do not, so
// neighbours laid out edge to edge (a grid of spots) are not in contact.
bool Overlaps(const Shape2D& a, const Shape2D& b);

}  // namespace engine
