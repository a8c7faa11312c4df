#include "engine/physics/physics2d.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/scene/callback_guard.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

std::uint64_t PairKey(const Collider2D& older, const Collider2D& newer) {
    return (static_cast<std::uint64_t>(older.wakeIndex()) << 32) | newer.wakeIndex();
}

using TriggerCallback = void (Component::*)(Collider2D&);

}  // namespace

Physics2D::Physics2D(World& world) {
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
        if (c->IsLive()) live_.push_back({c, &c->gameObject(), c->isTrigger, c->WorldShape()});
    }
}

void Physics2D::FindOverlaps() {
    // Sweep along the axis the colliders spread over most: only those whose ranges meet there
    // are looked at further.
    Rect all = live_.empty() ? Rect{} : live_[0].shape.Bounds();
    float left = all.x, right = all.x, bottom = all.y, top = all.y;
    sweep_.clear();
    for (const LiveCollider& l : live_) {
        Rect b = l.shape.Bounds();
        left = std::min(left, b.x);
        right = std::max(right, b.x);
        bottom = std::min(bottom, b.y);
        top = std::max(top, b.y);
        sweep_.push_back(
            {b.x, b.x + b.width, b.y, b.y + b.height, static_cast<std::uint32_t>(sweep_.size())});
    }
    if (top - bottom > right - left)
        for (SweepEntry& e : sweep_) {
            std::swap(e.lo, e.acrossLo);
            std::swap(e.hi, e.acrossHi);
        }
    std::sort(sweep_.begin(), sweep_.end(),
              [](const SweepEntry& a, const SweepEntry& b) { return a.lo < b.lo; });

    found_.clear();
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const SweepEntry& ea = sweep_[i];
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].lo < ea.hi; ++j) {
            const SweepEntry& eb = sweep_[j];
            if (eb.acrossLo >= ea.acrossHi || ea.acrossLo >= eb.acrossHi) continue;
            const LiveCollider& a = live_[ea.live];
            const LiveCollider& b = live_[eb.live];
            if (!(a.trigger || b.trigger) || a.object == b.object || !Overlaps(a.shape, b.shape)) continue;
            bool aOlder = a.collider->wakeIndex() < b.collider->wakeIndex();
            Collider2D& older = aOlder ? *a.collider : *b.collider;
            Collider2D& newer = aOlder ? *b.collider : *a.collider;
            found_.push_back(
                {PairKey(older, newer), &older, &newer, Vec2::Distance(a.shape.center, b.shape.center)});
        }
    }
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.key < b.key; });
}

// Both lists are sorted by key: walking them together tells new, kept and ended pairs apart.
void Physics2D::MatchPairs() {
    exits_.clear();
    enters_.clear();
    stays_.clear();
    nextPairs_.clear();
    size_t o = 0;
    for (const Found& f : found_) {
        for (; o < pairs_.size() && pairs_[o].key < f.key; ++o)
            exits_.push_back(
                {Callback::Exit, pairs_[o].key, 0, std::move(pairs_[o].older), std::move(pairs_[o].newer)});
        if (o < pairs_.size() && pairs_[o].key == f.key) {
            nextPairs_.push_back(std::move(pairs_[o++]));
        } else {
            nextPairs_.push_back({f.key, f.older, f.newer});
            enters_.push_back({Callback::Enter, f.key, f.distance, {}, {}});
        }
        stays_.push_back({Callback::Stay, f.key, f.distance, {}, {}});
    }
    for (; o < pairs_.size(); ++o)
        exits_.push_back(
            {Callback::Exit, pairs_[o].key, 0, std::move(pairs_[o].older), std::move(pairs_[o].newer)});
    pairs_.swap(nextPairs_);
    nextPairs_.clear();
    ++pairsVersion_;

    auto farthestFirst = [](const Delivery& a, const Delivery& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.key < b.key;
    };
    std::sort(enters_.begin(), enters_.end(), farthestFirst);
    std::sort(stays_.begin(), stays_.end(), farthestFirst);
}

void Physics2D::UpdateTriggers() {
    if (updating_) return;
    updating_ = true;
    CollectLive();
    FindOverlaps();
    MatchPairs();
    for (const Delivery& d : exits_) Deliver(d);
    for (const Delivery& d : enters_) Deliver(d);
    for (const Delivery& d : stays_) Deliver(d);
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
bool Physics2D::Resolve(const Delivery& d, Cursor& cursor, Collider2D*& older, Collider2D*& newer) const {
    if (d.callback == Callback::Exit) {
        older = d.older.get();
        newer = d.newer.get();
        return older && newer;
    }
    if (cursor.version != pairsVersion_) {
        cursor = {FindPair(d.key), pairsVersion_};
    }
    if (!cursor.pair) return false;
    older = cursor.pair->older.get();
    newer = cursor.pair->newer.get();
    return older && newer && older->IsLive() && newer->IsLive();
}

void Physics2D::Deliver(const Delivery& d) {
    TriggerCallback callback = d.callback == Callback::Enter  ? &Component::OnTriggerEnter2D
                               : d.callback == Callback::Stay ? &Component::OnTriggerStay2D
                                                              : &Component::OnTriggerExit2D;
    const char* label = d.callback == Callback::Enter  ? "OnTriggerEnter2D"
                        : d.callback == Callback::Stay ? "OnTriggerStay2D"
                                                       : "OnTriggerExit2D";
    Collider2D* older = nullptr;
    Collider2D* newer = nullptr;
    Cursor cursor;
    for (int side = 0; side < 2; ++side) {
        if (!Resolve(d, cursor, older, newer)) return;
        GameObject& target = side == 0 ? older->gameObject() : newer->gameObject();
        // By index, checked again after every call: a call may add components, end the pair or,
        // outside a frame, load a scene that frees objects at once. A component added by a call
        // waits for the next event.
        size_t count = target.components().size();
        for (size_t i = 0; i < count; ++i) {
            if (i > 0 && !Resolve(d, cursor, older, newer)) return;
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
    std::vector<Delivery> exits;
    ++pairsVersion_;
    std::erase_if(pairs_, [&](const Pair& p) {
        Collider2D* older = p.older.get();
        Collider2D* newer = p.newer.get();
        if (older && newer && older != &collider && newer != &collider) return false;
        if (older && newer && !tearDown) exits.push_back({Callback::Exit, p.key, 0, p.older, p.newer});
        return true;
    });
    for (const Delivery& d : exits) Deliver(d);
}

}  // namespace engine
