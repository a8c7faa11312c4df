/*
 * Builds a box's world quad by transforming each local corner, so rotation and uneven scale carry
 * through.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

Shape2D BoxCollider2D::ShapeFor(const Affine& localToWorld) const {
    // Width -4 gives hx 2, the same as width 4.
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    auto corner = [&](float x, float y) {
        return localToWorld.Apply(Vec3{offset.x + x, offset.y + y, 0}).xy();
    };
    return Shape2D::Quad({corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)});
}

}  // namespace engine
