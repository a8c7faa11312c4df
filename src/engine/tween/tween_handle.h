#pragma once
// What callers keep of a tween: a weak handle that reads empty once the tween has been killed,
// has finished and been auto-killed, or has lost its target. Every call on an empty handle does
// nothing (queries answer as for a dead tween), so "kill it if it still runs" is just `h.Kill()`.
// Settings return the handle, so a tween is set up in one expression (they change the tween, not
// the handle, so they work on a const handle too, such as one captured by a lambda):
//   DOMove(car.transform(), spot, 0.125f).SetEase(Ease::OutQuad).OnComplete([this] { Park(); });
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : tween_(tween) {}

    // The live tween, or null.
    Tween* get() const {
        Tween* tween = tween_.get();
        return tween && tween->alive() ? tween : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { tween_.reset(); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.tween_.get() == b.tween_.get();
    }

    // ---- settings ----
    const TweenHandle& SetEase(Ease ease) const;
    const TweenHandle& SetDelay(float seconds) const;
    // loops: how many passes; -1 for ever.
    const TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Kept after it ends (for replay) when false; killed as it ends when true (the default).
    const TweenHandle& SetAutoKill(bool autoKill) const;
    const TweenHandle& SetId(std::string id) const;
    // The end value is added to the start value instead of replacing it; set before From().
    const TweenHandle& SetRelative(bool relative = true) const;
    // Seconds of the tween per second of the frame; may itself be tweened (see DOFloat).
    const TweenHandle& SetTimeScale(float scale) const;
    // Runs on real time, whatever the world's time scale.
    const TweenHandle& SetIgnoreTimeScale(bool ignore = true) const;
    // The duration given is a speed in units per second (moves and paths).
    const TweenHandle& SetSpeedBased(bool speedBased = true) const;
    // Runs from the end value to the current one (or from the given value to the end value); the
    // target takes the start value at once.
    const TweenHandle& From() const;
    const TweenHandle& From(float value) const;
    const TweenHandle& From(Vec2 value) const;
    const TweenHandle& From(Vec3 value) const;
    const TweenHandle& From(Color value) const;

    // ---- callbacks (each replaces the previous one of its kind) ----
    const TweenHandle& OnComplete(Tween::Callback callback) const;
    // When it dies by Kill or auto-kill; not when it dies with its destroyed target, because its
    // callbacks usually belong to that target.
    const TweenHandle& OnKill(Tween::Callback callback) const;
    // At the end of every pass (both directions).
    const TweenHandle& OnStepComplete(Tween::Callback callback) const;
    // After every step that moved it.
    const TweenHandle& OnUpdate(Tween::Callback callback) const;
    // When it is back at its start: played backwards to the start, or Rewind.
    const TweenHandle& OnRewind(Tween::Callback callback) const;

    // ---- control ----
    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    // Back to the start and playing forward; the delay is waited again when includeDelay.
    void Restart(bool includeDelay = true) const;
    // Back to the start, paused.
    void Rewind(bool includeDelay = true) const;
    // Straight to the end, calling OnComplete once.
    void Complete() const;
    // With complete, first goes to the end and calls OnComplete; then OnKill.
    void Kill(bool complete = false) const;
    // To `seconds` from the start (loops included), paused unless andPlay.
    void Goto(float seconds, bool andPlay = false) const;
    // Paths only: to waypoint `index` (0 is where the target was when the path began).
    void GotoWaypoint(int index, bool andPlay = false) const;

    // ---- state ----
    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Elapsed(bool includeLoops = true) const;
    // Infinite for endless loops.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;
    float TimeScale() const;
    std::string Id() const;

  private:
    Ref<Tween> tween_;
};

}  // namespace engine
