#pragma once
// A circle of `radius` local units round the offset. Under uneven scale it stays round and
// takes the larger of the x and y scales, so it never shrinks below what is drawn.
#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius_ = 0.5f) : radius(radius_) {}

    float radius;

  protected:
    Shape2D ShapeFor(const Affine& localToWorld) const override;
};

}  // namespace engine
