#pragma once
// A 2D collider: a shape that follows its object's transform (world position, rotation, lossy
// scale) and takes part in trigger overlaps and pointer hits while it is live. Game code tells
// colliders apart by their object's tag ("ParkingSpot", "Start", ...).
//
// Which pairs meet is decided by Physics2D (see physics2d.h); a collider only carries the flags.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/physics/shape2d.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

class Physics2D;
struct Affine;

class Collider2D : public Component {
  public:
    // A trigger reports overlaps; two colliders that are not triggers never meet (nothing here
    // pushes objects apart).
    bool isTrigger = false;
    // Centre of the shape in the object's local space, so it moves, turns and scales with it.
    Vec2 offset;
    // Pointer presses go to the collider drawn on top: the higher pointerOrder first, then the
    // one nearer the camera (smaller world z), then the one woken last.
    int pointerOrder = 0;
    // False lets presses pass through to whatever lies below (a large trigger over the cars).
    bool takesPointer = true;

    const std::string& tag() const { return gameObject().tag(); }
    bool CompareTag(const std::string& tag) const { return gameObject().CompareTag(tag); }

    // Enabled, on an active object and not about to be destroyed: only live colliders overlap.
    bool IsLive() const;
    Shape2D WorldShape() const;
    Vec2 WorldCenter() const { return WorldShape().center; }
    bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    // Order in which colliders of a world woke; later ones are drawn above equals.
    std::uint32_t wakeIndex() const { return wakeIndex_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    virtual Shape2D ShapeFor(const Affine& localToWorld) const = 0;

  private:
    friend class Physics2D;
    Physics2D* physics_ = nullptr;
    std::uint32_t wakeIndex_ = 0;
};

}  // namespace engine
