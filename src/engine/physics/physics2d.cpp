#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/physics/collider2d.h"
#include "engine/scene/callback_guard.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

using TriggerCallback = void (Component::*)(Collider2D&);

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {
    stage_ = world.stage(Stage::Triggers).Subscribe([this] { UpdateTriggers(); });
}

Physics2D::~Physics2D() = default;

void Physics2D::Register(Collider2D& collider) {
    collider.physics_ = this;
    collider.wakeIndex_ = nextWakeIndex_++;
    colliders_.emplace_back(&collider);
}

bool Physics2D::IsAbove(const Collider2D& a, const Collider2D& b) {
    if (a.pointerOrder != b.pointerOrder) return a.pointerOrder > b.pointerOrder;
    float za = a.transform().position().z, zb = b.transform().position().z;
    if (za != zb) return za < zb;
    return a.wakeIndex() > b.wakeIndex();
}

// ---- queries ----

std::vector<Collider2D*> Physics2D::Query(const Shape2D& area, bool pointQuery, Vec2 point) const {
    std::vector<Collider2D*> hits;
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* c = ref.get();
        if (!c || !c->IsLive()) continue;
        Shape2D shape = c->WorldShape();
        if (pointQuery ? shape.Contains(point) : Overlaps(shape, area)) hits.push_back(c);
    }
    std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return IsAbove(*a, *b); });
    return hits;
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 point) const {
    return Query({}, true, point);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius) const {
    return Query(Shape2D::Circle(center, radius), false, {});
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDegrees) const {
    return Query(Shape2D::Box(center, size, angleDegrees), false, {});
}

Collider2D* Physics2D::PointerTargetAt(Vec2 point) const {
    for (Collider2D* c : OverlapPoint(point))
        if (c->takesPointer) return c;
    return nullptr;
}

// ---- the trigger stage ----

void Physics2D::CollectLive() {
    std::erase_if(colliders_, [](const Ref<Collider2D>& ref) { return !ref; });
    live_.clear();
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* c = ref.get();
        if (c->IsLive())
            live_.push_back({c, &c->gameObject(), c->wakeIndex(), c->isTrigger, c->WorldShape()});
    }
}

namespace {

// From this many colliders on the grid is quicker than the sweep.
constexpr std::size_t kGridFrom = 256;
// A collider that would cover more cells than this is checked against every other one instead.
constexpr std::uint32_t kMaxCellsPerCollider = 16;
// Cells per axis at most, so cell numbers stay small however far apart colliders are.
constexpr float kMaxCellsPerAxis = 1 << 20;

std::uint32_t BucketOf(std::uint32_t x, std::uint32_t y, std::uint32_t mask) {
    std::uint32_t h = x * 0x9E3779B1u + y * 0x85EBCA77u;
    return (h ^ (h >> 15)) & mask;
}

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

std::uint32_t Physics2D::CellX(float x) const {
    return static_cast<std::uint32_t>(std::clamp((x - gridLeft_) * cellsPerUnit_, 0.0f, kMaxCellsPerAxis));
}
std::uint32_t Physics2D::CellY(float y) const {
    return static_cast<std::uint32_t>(std::clamp((y - gridBottom_) * cellsPerUnit_, 0.0f, kMaxCellsPerAxis));
}

// Bounds that only touch share no area, so they never meet.
bool Physics2D::MayMeet(const Box& a, const Box& b) {
    return (a.trigger || b.trigger) && a.object != b.object && a.left < b.right && b.left < a.right &&
           a.bottom < b.top && b.bottom < a.top;
}

void Physics2D::BuildBoxes() {
    boxes_.clear();
    large_.clear();
    for (const LiveCollider& l : live_) {
        Rect b = l.shape.Bounds();
        bool finite = Finite(b);
        if (!finite) large_.push_back(static_cast<std::uint32_t>(boxes_.size()));
        boxes_.push_back({b.x, b.y, b.x + b.width, b.y + b.height, l.object, l.trigger, !finite});
    }
}

// Few colliders: sort along the axis they spread over most, and look further only at those whose
// ranges meet there.
void Physics2D::SweepPairs() {
    sweep_.clear();
    float left = 0, right = 0, bottom = 0, top = 0;
    for (std::uint32_t i = 0; i < boxes_.size(); ++i) {
        const Box& b = boxes_[i];
        if (b.large) continue;
        if (sweep_.empty()) left = right = b.left, bottom = top = b.bottom;
        left = std::min(left, b.left);
        right = std::max(right, b.left);
        bottom = std::min(bottom, b.bottom);
        top = std::max(top, b.bottom);
        sweep_.push_back({b.left, b.right, i});
    }
    if (top - bottom > right - left)
        for (SweepEntry& e : sweep_) e = {boxes_[e.box].bottom, boxes_[e.box].top, e.box};
    std::sort(sweep_.begin(), sweep_.end(),
              [](const SweepEntry& a, const SweepEntry& b) { return a.lo < b.lo; });
    for (size_t i = 0; i < sweep_.size(); ++i)
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].lo < sweep_[i].hi; ++j)
            if (MayMeet(boxes_[sweep_[i].box], boxes_[sweep_[j].box])) TestPair(sweep_[i].box, sweep_[j].box);
}

// Many colliders: a uniform grid with cells about as large as a typical collider. Only colliders
// that share a cell are looked at further, so the cost follows the number of colliders and of real
// overlaps, however they spread.
void Physics2D::GridPairs() {
    extents_.clear();
    float left = 0, bottom = 0, right = 0, top = 0;
    for (const Box& b : boxes_) {
        if (b.large) continue;
        left = extents_.empty() ? b.left : std::min(left, b.left);
        bottom = extents_.empty() ? b.bottom : std::min(bottom, b.bottom);
        right = extents_.empty() ? b.right : std::max(right, b.right);
        top = extents_.empty() ? b.top : std::max(top, b.top);
        extents_.push_back(std::max(b.right - b.left, b.top - b.bottom));
    }
    float cellSize = 1;
    if (!extents_.empty()) {
        auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
        std::nth_element(extents_.begin(), middle, extents_.end());
        if (*middle > 0) cellSize = *middle;
    }
    cellSize = std::max({cellSize, (right - left) / kMaxCellsPerAxis, (top - bottom) / kMaxCellsPerAxis});
    // Cells are found by multiplying: monotonic like dividing, and every cell number (a collider's
    // range, the corner of a pair) comes from this one function, so they always agree.
    cellsPerUnit_ = 1 / cellSize;
    gridLeft_ = left;
    gridBottom_ = bottom;

    std::uint32_t buckets = 16;
    while (buckets < 4 * boxes_.size()) buckets *= 2;  // a collider covers about four cells
    const std::uint32_t mask = buckets - 1;
    cells_.clear();
    for (std::uint32_t i = 0; i < boxes_.size(); ++i) {
        Box& box = boxes_[i];
        if (box.large) continue;
        std::uint32_t x0 = CellX(box.left), x1 = CellX(box.right);
        std::uint32_t y0 = CellY(box.bottom), y1 = CellY(box.top);
        if (std::uint64_t{x1 - x0 + 1} * (y1 - y0 + 1) > kMaxCellsPerCollider) {
            box.large = true;
            large_.push_back(i);
            continue;
        }
        for (std::uint32_t y = y0; y <= y1; ++y)
            for (std::uint32_t x = x0; x <= x1; ++x) cells_.push_back({x, y, i, BucketOf(x, y, mask)});
    }

    // Group the entries by cell: a counting sort over a hash of the cell, with about as many
    // buckets as entries so that few cells share one.
    bucketStarts_.assign(buckets + 1, 0);
    for (const CellEntry& e : cells_) ++bucketStarts_[e.bucket + 1];
    for (std::uint32_t b = 0; b < buckets; ++b) bucketStarts_[b + 1] += bucketStarts_[b];
    sortedCells_.resize(cells_.size());
    for (const CellEntry& e : cells_) sortedCells_[bucketStarts_[e.bucket]++] = e;
    // The scatter moved every start to the end of its bucket, where the next bucket begins.
    for (std::uint32_t bucket = 0, begin = 0; bucket < buckets; begin = bucketStarts_[bucket++]) {
        const std::uint32_t end = bucketStarts_[bucket];
        for (std::uint32_t i = begin; i < end; ++i) {
            const CellEntry& ea = sortedCells_[i];
            const Box& a = boxes_[ea.box];
            for (std::uint32_t j = i + 1; j < end; ++j) {
                const CellEntry& eb = sortedCells_[j];
                if (eb.cellX != ea.cellX || eb.cellY != ea.cellY) continue;  // another cell, same bucket
                const Box& b = boxes_[eb.box];
                if (!MayMeet(a, b)) continue;
                // Two colliders share several cells when both are large enough: the pair counts only
                // in the cell holding the lower-left corner of their common area.
                if (CellX(std::max(a.left, b.left)) != ea.cellX ||
                    CellY(std::max(a.bottom, b.bottom)) != ea.cellY)
                    continue;
                TestPair(ea.box, eb.box);
            }
        }
    }
}

// Colliders too wide for the grid, or placed out of all measure, meet every other one the slow way.
void Physics2D::LargePairs() {
    for (const std::uint32_t l : large_) {
        for (std::uint32_t other = 0; other < boxes_.size(); ++other) {
            // A pair of two large ones is taken once, from the earlier of them.
            if (other == l || (boxes_[other].large && other < l)) continue;
            if (MayMeet(boxes_[l], boxes_[other])) TestPair(l, other);
        }
    }
}

void Physics2D::TestPair(std::uint32_t ia, std::uint32_t ib) {
    const LiveCollider& a = live_[ia];
    const LiveCollider& b = live_[ib];
    if (!Overlaps(a.shape, b.shape)) return;
    const LiveCollider& older = a.wakeIndex < b.wakeIndex ? a : b;
    const LiveCollider& newer = a.wakeIndex < b.wakeIndex ? b : a;
    std::uint64_t key = (std::uint64_t{older.wakeIndex} << 32) | newer.wakeIndex;
    found_.push_back({key, older.collider, newer.collider, Vec2::Distance(a.shape.center, b.shape.center)});
}

void Physics2D::FindOverlaps() {
    BuildBoxes();
    found_.clear();
    if (boxes_.size() < kGridFrom)
        SweepPairs();
    else
        GridPairs();
    LargePairs();
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.key < b.key; });
}

// Both lists are sorted by key: walking them together tells new, kept and ended pairs apart.
void Physics2D::MatchPairs() {
    exits_.clear();
    enters_.clear();
    stays_.clear();
    nextPairs_.clear();
    matched_.clear();
    size_t o = 0;
    for (const Found& f : found_) {
        matched_.push_back({f.older, f.newer});
        for (; o < pairs_.size() && pairs_[o].key < f.key; ++o) exits_.push_back(std::move(pairs_[o]));
        auto index = static_cast<std::uint32_t>(nextPairs_.size());
        if (o < pairs_.size() && pairs_[o].key == f.key) {
            nextPairs_.push_back(std::move(pairs_[o++]));
        } else {
            nextPairs_.push_back({f.key, f.older, f.newer});
            enters_.push_back({f.key, f.distance, index});
        }
        stays_.push_back({f.key, f.distance, index});
    }
    for (; o < pairs_.size(); ++o) exits_.push_back(std::move(pairs_[o]));
    pairs_.swap(nextPairs_);
    nextPairs_.clear();
    matchedVersion_ = ++pairsVersion_;
    destroysAtMatch_ = world_.destroyRequestCount();
    SortFarthestFirst(enters_);
    SortFarthestFirst(stays_);
}

// Farthest first, equal distances by key. The list comes in key order, so a stable sort by
// distance alone gives that: a radix sort on the distance's bits (a distance is never negative,
// so its bits order as it does), in time linear in the number of pairs.
void Physics2D::SortFarthestFirst(std::vector<Due>& dues) {
    if (dues.size() < 256) {
        std::stable_sort(dues.begin(), dues.end(),
                         [](const Due& a, const Due& b) { return a.distance > b.distance; });
        return;
    }
    constexpr int kDigitBits = 11;
    constexpr std::uint32_t kDigits = 1u << kDigitBits;
    auto digit = [](const Due& d, int shift) {
        float distance = d.distance == 0 ? 0.0f : d.distance;  // -0 as 0
        std::uint32_t bits = 0;
        std::memcpy(&bits, &distance, sizeof bits);
        return ((~bits) >> shift) & (kDigits - 1);  // inverted: farthest first
    };
    sortScratch_.resize(dues.size());
    std::uint32_t starts[kDigits + 1];
    for (int shift = 0; shift < 32; shift += kDigitBits) {
        std::fill(std::begin(starts), std::end(starts), 0u);
        for (const Due& d : dues) ++starts[digit(d, shift) + 1];
        for (std::uint32_t i = 0; i < kDigits; ++i) starts[i + 1] += starts[i];
        for (const Due& d : dues) sortScratch_[starts[digit(d, shift)]++] = d;
        dues.swap(sortScratch_);
    }
}

void Physics2D::UpdateTriggers() {
    if (updating_) return;
    updating_ = true;
    CollectLive();
    FindOverlaps();
    MatchPairs();
    for (const Pair& ended : exits_) Deliver(Callback::Exit, {ended.key, 0, 0}, &ended);
    for (const Due& d : enters_) Deliver(Callback::Enter, d, nullptr);
    for (const Due& d : stays_) Deliver(Callback::Stay, d, nullptr);
    exits_.clear();  // let go of the ended pairs' references
    updating_ = false;
}

const Physics2D::Pair* Physics2D::FindPair(std::uint64_t key) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// Whether the delivery may still go on. A call may end the pair (a collider switched off, whose
// exit has then been sent) or doom one side (destroyed: its exit follows when it goes); either
// way nothing more of this enter or stay is sent.
bool Physics2D::Resolve(const Due& due, const Pair* ended, Cursor& cursor, Collider2D*& older,
                        Collider2D*& newer) const {
    if (ended) {
        older = ended->older.get();
        newer = ended->newer.get();
        return older && newer;
    }
    if (pairsVersion_ == matchedVersion_ && world_.destroyRequestCount() == destroysAtMatch_) {
        // No call has switched off, deactivated or doomed anything since the match.
        older = matched_[due.pairIndex].older;
        newer = matched_[due.pairIndex].newer;
        return true;
    }
    if (cursor.version != pairsVersion_) {
        const Pair* pair = pairsVersion_ == matchedVersion_ ? &pairs_[due.pairIndex] : FindPair(due.key);
        cursor = {pair, pairsVersion_};
    }
    if (!cursor.pair) return false;
    older = cursor.pair->older.get();
    newer = cursor.pair->newer.get();
    return older && newer && older->IsLive() && newer->IsLive();
}

void Physics2D::Deliver(Callback kind, const Due& due, const Pair* ended) {
    TriggerCallback callback = kind == Callback::Enter  ? &Component::OnTriggerEnter2D
                               : kind == Callback::Stay ? &Component::OnTriggerStay2D
                                                        : &Component::OnTriggerExit2D;
    const char* label = kind == Callback::Enter  ? "OnTriggerEnter2D"
                        : kind == Callback::Stay ? "OnTriggerStay2D"
                                                 : "OnTriggerExit2D";
    Collider2D* older = nullptr;
    Collider2D* newer = nullptr;
    Cursor cursor;
    for (int side = 0; side < 2; ++side) {
        if (!Resolve(due, ended, cursor, older, newer)) return;
        GameObject& target = side == 0 ? older->gameObject() : newer->gameObject();
        // By index, checked again after every call: a call may add components, end the pair or,
        // outside a frame, load a scene that frees objects at once. A component added by a call
        // waits for the next event.
        size_t count = target.components().size();
        for (size_t i = 0; i < count; ++i) {
            if (i > 0 && !Resolve(due, ended, cursor, older, newer)) return;
            if (i >= target.components().size()) break;
            Component& c = *target.components()[i];
            if (!c.isActiveAndEnabled() || c.destroyRequested()) continue;
            Collider2D& other = side == 0 ? *newer : *older;
            GuardedCall(label, &c, [&] { (c.*callback)(other); });
        }
    }
}

void Physics2D::OnColliderGone(Collider2D& collider) {
    // The world's own teardown switches colliders off without disabling, deactivating or
    // destroying them: nobody is left to tell, so the pairs just go.
    bool tearDown =
        collider.enabled() && collider.gameObject().activeInHierarchy() && !collider.destroyRequested();
    std::vector<Pair> exits;
    ++pairsVersion_;
    std::erase_if(pairs_, [&](const Pair& p) {
        Collider2D* older = p.older.get();
        Collider2D* newer = p.newer.get();
        if (older && newer && older != &collider && newer != &collider) return false;
        if (older && newer && !tearDown) exits.push_back(p);
        return true;
    });
    for (const Pair& ended : exits) Deliver(Callback::Exit, {ended.key, 0, 0}, &ended);
}

}  // namespace engine
