#pragma once
// The 2D overlap world: every frame, at the world's trigger stage, it finds which live colliders
// overlap and tells the objects involved.
//
// Which pairs meet: two live colliders on different objects whose shapes share some area, when
// at least one of them is a trigger. No body component is needed: every collider may move and is
// placed anew from its transform each frame. Two non-trigger colliders never meet.
//
// What is sent: OnTriggerEnter2D when a pair starts to overlap, OnTriggerStay2D on every frame it
// overlaps (the first one too, right after the enter), OnTriggerExit2D when it stops. Each call
// goes to every enabled component of both objects, on an active object that is not being
// destroyed, with the other object's collider as the argument.
//
// Order within a frame: all exits first, then all enters, then all stays. Enters and stays go out
// farthest pair first (distance between the shapes' centres), so an object overlapping several
// others hears from the nearest one last: a dragged car over two spots settles on the closer.
//
// A collider that stops being live ends its overlaps at once: switching it off, deactivating its
// object or destroying it (at the end of the frame, before it is freed) sends the exits then, to
// the side that can still take calls. Pairs hold weak references, so nothing freed is ever
// touched. Tearing the whole world down sends nothing.
#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/shape2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

class Collider2D;

class Physics2D : public WorldService {
  public:
    explicit Physics2D(World& world);
    ~Physics2D() override;

    // Queries see live colliders only, topmost first (see IsAbove). A point on an edge is inside;
    // shapes must share area.
    std::vector<Collider2D*> OverlapPoint(Vec2 point) const;
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius) const;
    std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0) const;
    // The topmost collider under the point that takes the pointer, or null.
    Collider2D* PointerTargetAt(Vec2 point) const;

    // Draw order for the pointer: higher pointerOrder, then smaller world z (nearer the camera),
    // then woken later.
    static bool IsAbove(const Collider2D& a, const Collider2D& b);

    // The world's trigger stage; exposed so tools can measure it.
    void UpdateTriggers();

    int overlapCount() const { return static_cast<int>(pairs_.size()); }

  private:
    friend class Collider2D;

    struct Pair {
        std::uint64_t key;  // wake indices of both, the older one in the high half
        Ref<Collider2D> older, newer;
    };
    enum class Callback { Enter, Stay, Exit };
    // Enters and stays find their pair by key when they are sent, so a pair ended by an earlier
    // call is skipped; exits carry the pair, which is gone from the list by then.
    struct Delivery {
        Callback callback;
        std::uint64_t key;
        float distance;
        Ref<Collider2D> older, newer;  // exits only
    };
    struct Found {
        std::uint64_t key;
        Collider2D* older;
        Collider2D* newer;
        float distance;
    };
    struct LiveCollider {
        Collider2D* collider;
        const GameObject* object;
        bool trigger;
        Shape2D shape;
    };
    // Bounds along the sweep axis and across it, kept apart from the shapes so the sweep walks
    // a small contiguous array.
    struct SweepEntry {
        float lo, hi, acrossLo, acrossHi;
        std::uint32_t live;
    };

    void Register(Collider2D& collider);
    void OnColliderGone(Collider2D& collider);
    std::vector<Collider2D*> Query(const Shape2D& area, bool pointQuery, Vec2 point) const;
    void CollectLive();
    void FindOverlaps();
    void MatchPairs();
    const Pair* FindPair(std::uint64_t key) const;
    // Where a delivery stands: its pair as last looked up, and the list version it was found in.
    struct Cursor {
        const Pair* pair = nullptr;
        std::uint64_t version = 0;
    };
    bool Resolve(const Delivery& delivery, Cursor& cursor, Collider2D*& older, Collider2D*& newer) const;
    void Deliver(const Delivery& delivery);

    std::vector<Ref<Collider2D>> colliders_;  // in wake order; emptied refs are swept each frame
    std::vector<Pair> pairs_;                 // overlapping now, sorted by key
    std::uint64_t pairsVersion_ = 1;          // bumped whenever pairs_ changes
    std::uint32_t nextWakeIndex_ = 1;
    bool updating_ = false;
    // Reused from frame to frame so the stage does not allocate once it has warmed up.
    std::vector<LiveCollider> live_;
    std::vector<SweepEntry> sweep_;
    std::vector<Found> found_;
    std::vector<Pair> nextPairs_;
    std::vector<Delivery> exits_, enters_, stays_;
    Connection stage_;
};

}  // namespace engine
