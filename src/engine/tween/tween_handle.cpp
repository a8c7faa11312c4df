/*
 * Passes settings, callbacks and controls on to the tween that get() finds. With no tween,
 * settings and controls do nothing and queries answer false, 0 or an empty string, so callers need
 * no check of their own. Settings return the same handle, so they can be chained; being const,
 * they change the tween and not the handle.
 */
#include "engine/tween/tween_handle.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace {

// V comes from the overload of From that was called and must match the tween's own value type. A
// Vec2 is not widened for a Vec3 tween: the cast gives null and the value is dropped with a
// warning.
template <class V>
void SetFromValue(Tween* tween, V value) {
    if (auto* typed = dynamic_cast<ValueTween<V>*>(tween))
        typed->FromValue(value);
    else
        Log::Warning("From(value) was given a value of another kind than the tween's; ignored");
}

}  // namespace

const TweenHandle& TweenHandle::SetEase(Ease ease) const {
    // The tween is looked up afresh in each call, so a chain whose tween dies halfway simply stops
    // having an effect.
    if (Tween* t = get()) t->SetEase(ease);
    return *this;
}
const TweenHandle& TweenHandle::SetDelay(float seconds) const {
    if (Tween* t = get()) t->SetDelay(seconds);
    return *this;
}
const TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) const {
    // A count of 0 plays once, and any negative count plays for ever.
    if (Tween* t = get()) t->SetLoops(loops, type);
    return *this;
}
const TweenHandle& TweenHandle::SetAutoKill(bool autoKill) const {
    if (Tween* t = get()) t->SetAutoKill(autoKill);
    return *this;
}
const TweenHandle& TweenHandle::SetId(std::string id) const {
    if (Tween* t = get()) t->SetId(std::move(id));
    return *this;
}
const TweenHandle& TweenHandle::SetRelative(bool relative) const {
    if (Tween* t = get()) t->SetRelative(relative);
    return *this;
}
const TweenHandle& TweenHandle::SetTimeScale(float scale) const {
    // A scale of 0 or less freezes the tween, yet it still reports that it is playing.
    if (Tween* t = get()) t->SetTimeScale(scale);
    return *this;
}
const TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    if (Tween* t = get()) t->SetIgnoreTimeScale(ignore);
    return *this;
}
const TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) const {
    // The duration given at creation is then read as a speed and converted when the tween starts,
    // so this has to be set before that.
    if (Tween* t = get()) t->SetSpeedBased(speedBased);
    return *this;
}
const TweenHandle& TweenHandle::From() const {
    // Tweens that do not override From only log a warning.
    if (Tween* t = get()) t->From();
    return *this;
}
const TweenHandle& TweenHandle::From(float value) const {
    if (Tween* t = get()) SetFromValue(t, value);
    return *this;
}
const TweenHandle& TweenHandle::From(Vec2 value) const {
    if (Tween* t = get()) SetFromValue(t, value);
    return *this;
}
const TweenHandle& TweenHandle::From(Vec3 value) const {
    if (Tween* t = get()) SetFromValue(t, value);
    return *this;
}
const TweenHandle& TweenHandle::From(Color value) const {
    if (Tween* t = get()) SetFromValue(t, value);
    return *this;
}

const TweenHandle& TweenHandle::OnComplete(Tween::Callback callback) const {
    // There is one slot for each hook: a second callback replaces the first, and an empty one
    // clears it.
    if (Tween* t = get()) t->SetOnComplete(std::move(callback));
    return *this;
}
const TweenHandle& TweenHandle::OnKill(Tween::Callback callback) const {
    if (Tween* t = get()) t->SetOnKill(std::move(callback));
    return *this;
}
const TweenHandle& TweenHandle::OnStepComplete(Tween::Callback callback) const {
    if (Tween* t = get()) t->SetOnStepComplete(std::move(callback));
    return *this;
}
const TweenHandle& TweenHandle::OnUpdate(Tween::Callback callback) const {
    if (Tween* t = get()) t->SetOnUpdate(std::move(callback));
    return *this;
}
const TweenHandle& TweenHandle::OnRewind(Tween::Callback callback) const {
    if (Tween* t = get()) t->SetOnRewind(std::move(callback));
    return *this;
}

void TweenHandle::Play() const {
    if (Tween* t = get()) t->Play();
}
void TweenHandle::Pause() const {
    if (Tween* t = get()) t->Pause();
}
void TweenHandle::PlayForward() const {
    if (Tween* t = get()) t->PlayForward();
}
void TweenHandle::PlayBackwards() const {
    if (Tween* t = get()) t->PlayBackwards();
}
void TweenHandle::Restart(bool includeDelay) const {
    if (Tween* t = get()) t->Restart(includeDelay);
}
void TweenHandle::Rewind(bool includeDelay) const {
    if (Tween* t = get()) t->Rewind(includeDelay);
}
void TweenHandle::Complete() const {
    if (Tween* t = get()) t->Complete();
}
void TweenHandle::Kill(bool complete) const {
    // With complete set, the completion callback runs before the kill callback; a tween already
    // complete does not fire completion again.
    if (Tween* t = get()) t->Kill(complete);
}
void TweenHandle::Goto(float seconds, bool andPlay) const {
    if (Tween* t = get()) t->Goto(seconds, andPlay);
}
void TweenHandle::GotoWaypoint(int index, bool andPlay) const {
    if (Tween* t = get()) t->GotoWaypoint(index, andPlay);
}

bool TweenHandle::IsPlaying() const {
    Tween* t = get();
    return t && t->IsPlaying();
}
bool TweenHandle::IsComplete() const {
    Tween* t = get();
    return t && t->IsComplete();
}
bool TweenHandle::IsBackwards() const {
    Tween* t = get();
    return t && t->IsBackwards();
}
float TweenHandle::Elapsed(bool includeLoops) const {
    Tween* t = get();
    // 0 can mean an empty handle as well as a tween at its start.
    return t ? t->Elapsed(includeLoops) : 0;
}
float TweenHandle::Duration(bool includeLoops) const {
    Tween* t = get();
    // Infinite for an endless tween when loops are included, and 0 for an empty handle, so take
    // care before dividing by it.
    return t ? t->Duration(includeLoops) : 0;
}
float TweenHandle::Delay() const {
    Tween* t = get();
    // The delay as set, not the part still to wait.
    return t ? t->delay() : 0;
}
int TweenHandle::CompletedLoops() const {
    Tween* t = get();
    return t ? t->CompletedLoops() : 0;
}
float TweenHandle::TimeScale() const {
    Tween* t = get();
    // An empty handle reads the same as a frozen tween here.
    return t ? t->timeScale() : 0;
}
std::string TweenHandle::Id() const {
    Tween* t = get();
    // Returned by value, so the text outlives the tween.
    return t ? t->id() : std::string();
}

}  // namespace engine
