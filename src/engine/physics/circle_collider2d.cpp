/*
 * Builds a world circle from the transformed offset and a single scale factor.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

Shape2D CircleCollider2D::ShapeFor(const Affine& localToWorld) const {
    Vec3 scale = transform().lossyScale();
    // Scale (-3, 2) gives 3; fabs keeps mirroring from making the factor negative.
    float factor = std::max(std::fabs(scale.x), std::fabs(scale.y));
    return Shape2D::Circle(localToWorld.Apply(Vec3{offset.x, offset.y, 0}).xy(), radius * factor);
}

}  // namespace engine
