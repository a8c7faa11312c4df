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
    struct MatchedPair {
        Collider2D* older;
        Collider2D* newer;
    };
    enum class Callback { Enter, Stay, Exit };
    // An enter or a stay to send. It finds its pair again when it is sent (at once through the
    // index while no call has changed the list), so a pair ended by an earlier call is skipped.
    // Exits carry their pair, which is gone from the list by then.
    struct Due {
        std::uint64_t key;
        float distance;
        std::uint32_t pairIndex;
    };
    struct Found {
        std::uint64_t key;
        Collider2D* older;
        Collider2D* newer;
        float distance;
    };
    struct LiveCollider {
        // Copied from the collider, so that the broad phase and the pair tests stay in this array.
        Collider2D* collider;
        const GameObject* object;
        std::uint32_t wakeIndex;
        bool trigger;
        Shape2D shape;
    };
    // Bounds and what decides whether two colliders may meet, kept apart from the shapes so the
    // broad phase walks a small contiguous array.
    struct Box {
        float left, bottom, right, top;
        const GameObject* object;
        bool trigger;
        bool large;  // checked against every other collider instead of through the grid
    };
    // A collider's range along the sweep axis.
    struct SweepEntry {
        float lo, hi;
        std::uint32_t box;
    };
    // One cell of the broad-phase grid that a collider's bounds cover.
    struct CellEntry {
        std::uint32_t cellX, cellY;
        std::uint32_t box;
        std::uint32_t bucket;
    };

    void Register(Collider2D& collider);
    void OnColliderGone(Collider2D& collider);
    std::vector<Collider2D*> Query(const Shape2D& area, bool pointQuery, Vec2 point) const;
    void CollectLive();
    void FindOverlaps();
    static bool MayMeet(const Box& a, const Box& b);
    void BuildBoxes();
    void SweepPairs();
    void GridPairs();
    void LargePairs();
    std::uint32_t CellX(float x) const;
    std::uint32_t CellY(float y) const;
    void TestPair(std::uint32_t a, std::uint32_t b);
    void MatchPairs();
    void SortFarthestFirst(std::vector<Due>& dues);
    const Pair* FindPair(std::uint64_t key) const;
    // Where a delivery stands: its pair as last looked up, and the list version it was found in.
    struct Cursor {
        const Pair* pair = nullptr;
        std::uint64_t version = 0;
    };
    bool Resolve(const Due& due, const Pair* ended, Cursor& cursor, Collider2D*& older,
                 Collider2D*& newer) const;
    void Deliver(Callback callback, const Due& due, const Pair* ended);

    std::vector<Ref<Collider2D>> colliders_;  // in wake order; emptied refs are swept each frame
    std::vector<Pair> pairs_;                 // overlapping now, sorted by key
    std::uint64_t pairsVersion_ = 1;          // bumped whenever pairs_ changes
    // pairs_ as the enters and stays were listed, when all of them were live; while neither the
    // list nor any object's doom has changed since, the pairs need no checking.
    std::uint64_t matchedVersion_ = 0;
    std::uint64_t destroysAtMatch_ = 0;
    std::vector<MatchedPair> matched_;  // the colliders of pairs_[i], as matched
    std::uint32_t nextWakeIndex_ = 1;
    bool updating_ = false;
    // Reused from frame to frame so the stage does not allocate once it has warmed up.
    std::vector<LiveCollider> live_;
    std::vector<Box> boxes_;
    std::vector<SweepEntry> sweep_;
    std::vector<CellEntry> cells_, sortedCells_;
    std::vector<std::uint32_t> bucketStarts_;
    std::vector<std::uint32_t> large_;
    std::vector<float> extents_;
    float cellsPerUnit_ = 1;
    float gridLeft_ = 0, gridBottom_ = 0;
    std::vector<Found> found_;
    std::vector<Pair> nextPairs_;
    std::vector<Pair> exits_;
    std::vector<Due> enters_, stays_, sortScratch_;
    World& world_;
    Connection stage_;
};

}  // namespace engine
