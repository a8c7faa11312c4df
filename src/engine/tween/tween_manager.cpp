/*
 * Keeps top-level tweens in one vector and advances them once per tween stage. Add takes ownership
 * and hands back a weak handle; Step moves each tween, then Compact frees the dead ones. The calls
 * by id or target pass a matcher to ForEach, which acts on live tweens, or to Any, which only
 * looks. Slots must not shift while Step is looping, so stepping_ makes Release leave a null slot
 * instead of erasing, and readers of tweens_ must expect null and killed entries.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/scene/callback_guard.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
    stage_ = world.stage(Stage::Tweens).Subscribe([this] {
        const TimeState& time = world_.time();
        Step(time.deltaTime, time.unscaledDeltaTime);
    });
}

// Tweens go without their callbacks: the world is going, and what they would call with it.
TweenManager::~TweenManager() = default;

// The handle is taken before the move, which leaves `tween` null. A null tween gives an empty
// handle.
TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    if (!tween) return {};
    tween->manager_ = this;
    TweenHandle handle(tween.get());
    tweens_.push_back(std::move(tween));
    return handle;
}

SequenceHandle TweenManager::CreateSequence(Object* target) {
    auto sequence = std::make_unique<Sequence>(target);
    SequenceHandle handle(sequence.get());
    Add(std::move(sequence));
    return handle;
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    // By index, up to the tweens there were at the start: callbacks may add tweens (they wait for
    // the next stage) and kill any tween (it stays in place, dead, until the end of the stage).
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A raw pointer, because a callback that adds tweens may reallocate the vector; the tween
        // itself stays where it is.
        Tween* tween = tweens_[i].get();
        if (!tween || tween->state_ == TweenState::Killed) continue;
        // Checked before stepping, so the getter and setter do not run for a destroyed target.
        if (!tween->TargetAlive()) {
            tween->Expire();
            continue;
        }
        // What throws here is the game's getter or setter, which would throw again every frame:
        // the tween ends.
        if (!GuardedCall("Tween", tween->target(),
                         [&] { tween->Step(tween->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime); })) {
            tween->Kill(false);
            continue;
        }
        if (tween->state_ == TweenState::Complete && tween->autoKill_) tween->Kill(false);
    }
    stepping_ = false;
    Compact();
}

// Runs after Step's loop, as erasing shifts the indexes. A tween killed between stages therefore
// keeps its slot until the next Step.
void TweenManager::Compact() {
    std::erase_if(tweens_,
                  [](const std::unique_ptr<Tween>& t) { return !t || t->state_ == TweenState::Killed; });
}

// Searches from the back, where a tween just added sits. The emptied slot is erased at once
// between stages but kept during Step, where erasing slot 2 would move slot 3 under an index
// already passed. Returns null when the tween is not in this list.
std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    for (size_t i = tweens_.size(); i-- > 0;) {
        if (tweens_[i].get() != &tween) continue;
        std::unique_ptr<Tween> owned = std::move(tweens_[i]);
        if (!stepping_) tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(i));
        return owned;
    }
    return nullptr;
}

// The count taken first keeps the loop from chasing tweens that callbacks append; the second bound
// is needed because an adoption between stages shrinks the vector mid-loop. A tween counts as
// reached even when the action changed nothing, such as Play on one already playing.
template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
    int reached = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween || !tween->alive() || !match(*tween)) continue;
        action(*tween);
        ++reached;
    }
    return reached;
}

template <class Match>
bool TweenManager::Any(Match match) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const std::unique_ptr<Tween>& t) { return t && t->alive() && match(*t); });
}

namespace {
// Holds a view, not a copy, so the id's characters must outlive the whole pass, callbacks
// included.
auto WithId(std::string_view id) {
    return [id](const Tween& t) { return t.id() == id; };
}
// Compares by identity, so a GameObject does not match tweens bound to its components. Null
// matches nothing, which spares tweens made without a target.
auto WithTarget(const Object* target) {
    return [target](const Tween& t) { return target && t.target() == target; };
}
}  // namespace

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEach(WithId(id), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Kill(const Object* target, bool complete) {
    return ForEach(WithTarget(target), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::KillAll(bool complete) {
    return ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Complete(std::string_view id) {
    return ForEach(WithId(id), [](Tween& t) { t.Complete(); });
}
int TweenManager::Complete(const Object* target) {
    return ForEach(WithTarget(target), [](Tween& t) { t.Complete(); });
}
int TweenManager::Play(std::string_view id) {
    return ForEach(WithId(id), [](Tween& t) { t.Play(); });
}
int TweenManager::Play(const Object* target) {
    return ForEach(WithTarget(target), [](Tween& t) { t.Play(); });
}
int TweenManager::Pause(std::string_view id) {
    return ForEach(WithId(id), [](Tween& t) { t.Pause(); });
}
int TweenManager::Pause(const Object* target) {
    return ForEach(WithTarget(target), [](Tween& t) { t.Pause(); });
}
int TweenManager::Restart(std::string_view id, bool includeDelay) {
    return ForEach(WithId(id), [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int TweenManager::Restart(const Object* target, bool includeDelay) {
    return ForEach(WithTarget(target), [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int TweenManager::PlayForward(std::string_view id) {
    return ForEach(WithId(id), [](Tween& t) { t.PlayForward(); });
}
int TweenManager::PlayForward(const Object* target) {
    return ForEach(WithTarget(target), [](Tween& t) { t.PlayForward(); });
}
int TweenManager::PlayBackwards(std::string_view id) {
    return ForEach(WithId(id), [](Tween& t) { t.PlayBackwards(); });
}
int TweenManager::PlayBackwards(const Object* target) {
    return ForEach(WithTarget(target), [](Tween& t) { t.PlayBackwards(); });
}
bool TweenManager::IsTweening(std::string_view id) const {
    return Any(WithId(id));
}
bool TweenManager::IsTweening(const Object* target) const {
    return Any(WithTarget(target));
}

// The vector's size would be too high: it may still hold killed tweens and null slots.
int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const std::unique_ptr<Tween>& t) { return t && t->alive(); }));
}

// ---- what the helpers use ----

TweenManager& TweensOf(World& world) {
    return world.Service<TweenManager>();
}
TweenManager& TweensOf(const Component& component) {
    return TweensOf(component.world());
}
TweenManager& TweensOf(const GameObject& object) {
    return TweensOf(object.world());
}
TweenManager& TweensOf(const Transform& transform) {
    return TweensOf(transform.gameObject().world());
}

TweenHandle AddTween(TweenManager& tweens, std::unique_ptr<Tween> tween) {
    return tweens.Add(std::move(tween));
}

}  // namespace engine
