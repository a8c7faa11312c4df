#pragma once
// A tween changes something over time: a position, a colour, a float, or (for a sequence) other
// tweens. The TweenManager owns every tween and steps it at the tween stage of each frame (see
// world.h); callers hold a TweenHandle, which reads empty once the tween is dead.
//
// Timing: an optional delay, then `loops` passes of `duration` seconds each (-1 loops: for ever),
// restarting or going back and forth. A step takes the frame's delta and hands back what it did not
// use, so loop ends and sequence boundaries land exactly where they should. End hooks fire in the
// step in which their moment is reached. Settings and controls are described on TweenHandle.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/callback_guard.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType : std::uint8_t {
    Restart,  // every pass runs from the start to the end
    Yoyo,     // every other pass runs back from the end to the start
};

// Paused covers "not started yet", "paused by the caller" and "rewound to the start".
enum class TweenState : std::uint8_t { Paused, Playing, Complete, Killed };

class Tween : public Object {
  public:
    using Callback = std::function<void()>;

    // target: the object whose death ends the tween (null for a free-standing tween).
    explicit Tween(Object* target, float duration);
    ~Tween() override;

    // ---- settings: meant to be made before the first step ----
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    void SetLoops(int loops, LoopType type);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetId(std::string id) { id_ = std::move(id); }
    void SetRelative(bool relative) { relative_ = relative; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void SetSpeedBased(bool speedBased) { speedBased_ = speedBased; }
    // Play from the end value to the current one; the target jumps to the end value at once.
    virtual void From();

    void SetOnComplete(Callback callback) { onComplete_ = std::move(callback); }
    void SetOnKill(Callback callback) { onKill_ = std::move(callback); }
    void SetOnStepComplete(Callback callback) { onStepComplete_ = std::move(callback); }
    void SetOnUpdate(Callback callback) { onUpdate_ = std::move(callback); }
    void SetOnRewind(Callback callback) { onRewind_ = std::move(callback); }

    // ---- control ----
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Complete();
    void Kill(bool complete);
    void Goto(float seconds, bool andPlay);
    virtual void GotoWaypoint(int index, bool andPlay);

    // ---- state ----
    TweenState state() const { return state_; }
    // Not killed, its target (if any) not destroyed, and so for the sequence that holds it.
    bool alive() const {
        return state_ != TweenState::Killed && TargetAlive() && (!parent_ || parent_->alive());
    }
    bool IsPlaying() const { return state_ == TweenState::Playing; }
    bool IsComplete() const { return state_ == TweenState::Complete; }
    bool IsBackwards() const { return backwards_; }
    bool nested() const { return parent_ != nullptr; }
    float Elapsed(bool includeLoops) const;
    float Duration(bool includeLoops) const;
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    int CompletedLoops() const;
    float timeScale() const { return timeScale_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    bool autoKill() const { return autoKill_; }
    const std::string& id() const { return id_; }
    Ease ease() const { return ease_; }
    // The object the tween is bound to; null when it has none or it has been destroyed.
    Object* target() const { return target_.get(); }
    bool TargetAlive() const { return !bound_ || target_.get() != nullptr; }

    // Moves a playing tween by one frame's delta; returns the part of it the tween did not use.
    float Step(float deltaSeconds);

  protected:
    // Reads the start values; runs once, when the tween first renders (after its delay).
    virtual void Startup() {}
    // Shows the tween at `share` of its change (the eased share of the current pass).
    virtual void Apply(float share) = 0;
    // A Restart-type loop jumped from one end of the pass to the other.
    virtual void OnLoopWrap(bool /*toStart*/) {}
    // The playhead was put back to the very start (Restart, Rewind).
    virtual void OnJumpedToStart() {}
    // How far a speed-based tween travels, in the units its speed is given in; -1: not supported.
    virtual float SpeedBasedDistance() const { return -1; }

    void EnsureStarted();
    bool started() const { return started_; }
    // The pass being played (the last one once complete).
    int LoopIndex() const;
    // Every other pass of a back-and-forth tween runs from the end to the start.
    bool IsBackwardPass(int pass) const { return loopType_ == LoopType::Yoyo && pass % 2 == 1; }
    bool relative() const { return relative_; }
    // Renders the current playhead with the callbacks silenced (jumps, not playback).
    void JumpTo(int completedLoops, float position);
    // Goto within pass `pass` (0-based); exact however many passes an endless tween has made.
    void GotoInPass(int pass, float position, bool andPlay);
    // Refuses control calls on a tween that its sequence drives; logs why.
    bool RefusedAsNested(const char* what) const;
    // A callback that throws is logged; the tween goes on.
    void Fire(const Callback& callback) const {
        if (callback && !Muted()) GuardedCall("Tween callback", target_.get(), callback);
    }
    bool Muted() const { return muted_ || (parent_ && parent_->Muted()); }

    float duration_;
    bool muted_ = false;

  private:
    friend class Sequence;
    friend class TweenManager;

    struct Snapshot {
        std::uint32_t jumps;
        bool backwards;
        TweenState state;
    };
    bool Interrupted(const Snapshot& before) const;
    // So short that it only has ends; also spares an endless loop of near-empty passes.
    bool Instant() const { return duration_ <= 1e-5f; }
    float Advance(float delta);
    float AdvanceForward(float amount);
    float AdvanceBackward(float amount);
    float AdvanceInstantly(float delta);
    void Render();
    void LeaveCompletion();
    bool IsFinite() const { return loops_ >= 0; }
    float ElapsedFull() const;
    // Moves the playhead of a nested tween to `seconds` from its start, firing what it crosses.
    void SeekFull(float seconds);
    void Expire() { state_ = TweenState::Killed; }

    Ref<Object> target_;
    bool bound_;
    Tween* parent_ = nullptr;  // the sequence that drives this tween, if any
    TweenManager* manager_ = nullptr;

    Ease ease_ = kDefaultEase;
    float delay_ = 0;
    float delayElapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float timeScale_ = 1;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    bool speedBased_ = false;
    std::string id_;

    TweenState state_ = TweenState::Playing;
    bool backwards_ = false;
    bool started_ = false;
    int completedLoops_ = 0;
    float position_ = 0;       // seconds into the current pass, 0..duration
    std::uint32_t jumps_ = 0;  // counts jumps and kills, so a step can tell that a callback made one

    Callback onComplete_, onKill_, onStepComplete_, onUpdate_, onRewind_;
};

}  // namespace engine
