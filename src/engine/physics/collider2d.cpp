/*
 * Registers a collider with Physics2D on waking and reports it gone on disable or destroy, so its
 * pairs end.
 */
#include "engine/physics/collider2d.h"

#include "engine/physics/physics2d.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

bool Collider2D::IsLive() const {
    return enabled() && gameObject().activeInHierarchy() && !destroyRequested() &&
           !gameObject().destroyRequested();
}

Shape2D Collider2D::WorldShape() const {
    return ShapeFor(transform().localToWorld());
}

void Collider2D::Awake() {
    world().Service<Physics2D>().Register(*this);
}

void Collider2D::OnDisable() {
    // Null until Register has run in Awake; before that there are no pairs to end.
    if (physics_) physics_->OnColliderGone(*this);
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->OnColliderGone(*this);
}

}  // namespace engine
