#pragma once
// A rectangle of `size` (full width and height in local units) centred on the offset.
#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size_ = {1, 1}) : size(size_) {}

    Vec2 size;

  protected:
    Shape2D ShapeFor(const Affine& localToWorld) const override;
};

}  // namespace engine
