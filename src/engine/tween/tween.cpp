/*
 * Keeps a tween's playhead, which is a count of finished passes plus the seconds into the current
 * one, and turns it into an eased share for Apply. Step pays off the delay, then Advance walks the
 * playhead forwards, backwards or, for a tween of no length, straight to an end. Control calls
 * move the same playhead by jumping. Playhead and state are settled before callbacks run, because
 * a callback may control the tween again; jumps_ lets the interrupted step notice. Start values
 * must be read by EnsureStarted before anything is rendered.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/time/time_state.h"

namespace engine {
namespace {

// Frame deltas summing to a pass's length may fall just short of it in float; within this much the
// end counts as reached, so a 1 s tween stepped at 1/60 s ends on frame 60, not 61.
constexpr float kTolerance = static_cast<float>(kTimeTolerance);

}  // namespace

// A negative duration becomes 0. bound_ remembers that a target was given, so a target_ that later
// reads null means "destroyed" and not "free-standing".
Tween::Tween(Object* target, float duration)
    : duration_(duration > 0 ? duration : 0), target_(target), bound_(target != nullptr) {}

Tween::~Tween() = default;

void Tween::SetLoops(int loops, LoopType type) {
    // Negative counts all become -1 and 0 becomes 1, so a finite tween has at least one pass and
    // loops_ - 1 is a valid pass index.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::From() {
    Log::Warning("From() only applies to tweens of a value; ignored");
}

// ---- control ----

bool Tween::RefusedAsNested(const char* what) const {
    if (!parent_) return false;
    Log::Warning(std::string("A tween inside a sequence is driven by its sequence: ") + what + " ignored");
    return true;
}

void Tween::Play() {
    // The state is tested first, so a call that would change nothing logs no warning.
    if (state_ == TweenState::Paused && !RefusedAsNested("Play")) state_ = TweenState::Playing;
}

void Tween::Pause() {
    if (state_ == TweenState::Playing && !RefusedAsNested("Pause")) state_ = TweenState::Paused;
}

void Tween::PlayForward() {
    if (state_ == TweenState::Killed || RefusedAsNested("PlayForward")) return;
    backwards_ = false;
    // A complete tween has nothing ahead of it, so it stays complete.
    if (state_ != TweenState::Complete) state_ = TweenState::Playing;
}

void Tween::PlayBackwards() {
    if (state_ == TweenState::Killed || RefusedAsNested("PlayBackwards")) return;
    backwards_ = true;
    if (state_ == TweenState::Complete) LeaveCompletion();
    state_ = TweenState::Playing;
}

void Tween::Restart(bool includeDelay) {
    if (state_ == TweenState::Killed || RefusedAsNested("Restart")) return;
    ++jumps_;
    // The start values must be known before the jump below renders the start.
    EnsureStarted();
    JumpTo(0, 0);
    delayElapsed_ = includeDelay ? 0 : delay_;
    backwards_ = false;
    state_ = TweenState::Playing;
}

void Tween::Rewind(bool includeDelay) {
    if (state_ == TweenState::Killed || RefusedAsNested("Rewind")) return;
    ++jumps_;
    // A tween that has not started has read no start values, so there is nothing to put back.
    if (started_) JumpTo(0, 0);
    if (includeDelay) delayElapsed_ = 0;
    backwards_ = false;
    state_ = TweenState::Paused;
    Fire(onRewind_);
}

void Tween::Complete() {
    if (state_ == TweenState::Killed || state_ == TweenState::Complete || RefusedAsNested("Complete")) return;
    ++jumps_;
    EnsureStarted();
    delayElapsed_ = delay_;
    backwards_ = false;
    // An endless tween has no last pass, so it keeps its count and ends with the current pass.
    if (IsFinite()) completedLoops_ = loops_;
    position_ = duration_;
    state_ = TweenState::Complete;
    // Played through, not jumped: what a sequence holds reaches its end with its callbacks.
    Render();
    // Callbacks run by Render may have killed or restarted the tween; then it no longer counts as
    // completed.
    if (state_ == TweenState::Complete) Fire(onComplete_);
}

void Tween::Kill(bool complete) {
    if (state_ == TweenState::Killed || RefusedAsNested("Kill")) return;
    if (complete) {
        Complete();
        if (state_ == TweenState::Killed) return;  // its completion callback killed it already
    }
    ++jumps_;
    // Set before the callback, so a Kill made from onKill_ returns at once.
    state_ = TweenState::Killed;
    Fire(onKill_);
}

void Tween::Goto(float seconds, bool andPlay) {
    seconds = std::max(seconds, 0.0f);
    // With 2 s passes, 5 s becomes pass 2 at 1 s. An instant tween skips the division by a
    // duration near zero.
    int pass = Instant() ? 0 : static_cast<int>(seconds / duration_);
    GotoInPass(pass, seconds - static_cast<float>(pass) * duration_, andPlay);
}

void Tween::GotoInPass(int pass, float position, bool andPlay) {
    if (state_ == TweenState::Killed || RefusedAsNested("Goto")) return;
    ++jumps_;
    EnsureStarted();
    delayElapsed_ = delay_;
    position = std::clamp(position, 0.0f, duration_);
    // With 3 passes of 2 s, 6 s gives pass 3 and counts as the end; so does pass 2 within the
    // tolerance of 2 s.
    bool atEnd = IsFinite() && (pass >= loops_ || (pass == loops_ - 1 && position >= duration_ - kTolerance));
    if (atEnd) {
        JumpTo(loops_, duration_);
        state_ = TweenState::Complete;
        Fire(onComplete_);
        return;
    }
    JumpTo(std::max(pass, 0), position);
    state_ = andPlay ? TweenState::Playing : TweenState::Paused;
}

void Tween::GotoWaypoint(int, bool) {
    Log::Warning("GotoWaypoint only applies to path tweens; ignored");
}

// ---- state ----

int Tween::LoopIndex() const {
    return IsFinite() ? std::min(completedLoops_, loops_ - 1) : completedLoops_;
}

int Tween::CompletedLoops() const {
    return completedLoops_;
}

float Tween::ElapsedFull() const {
    // At the end position_ still holds a whole pass that completedLoops_ already counts: 3 passes
    // of 2 s would read 8 s instead of 6.
    if (state_ == TweenState::Complete && IsFinite()) return loops_ * duration_;
    return completedLoops_ * duration_ + position_;
}

float Tween::Elapsed(bool includeLoops) const {
    return includeLoops ? ElapsedFull() : position_;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return IsFinite() ? duration_ * loops_ : std::numeric_limits<float>::infinity();
}

// ---- stepping ----

void Tween::EnsureStarted() {
    if (started_ || !TargetAlive()) return;
    started_ = true;
    Startup();
    if (speedBased_) {
        float distance = SpeedBasedDistance();
        if (distance < 0)
            Log::Warning("This kind of tween cannot be speed based; its duration stays in seconds");
        else
            duration_ = duration_ > 0 ? distance / duration_ : 0;  // duration_ held the speed until now
    }
}

float Tween::Step(float deltaSeconds) {
    if (state_ != TweenState::Playing) return deltaSeconds;
    float scaled = std::max(deltaSeconds, 0.0f) * timeScale_;
    // The delay is counted in scaled time and only when playing forwards. With 0.1 s left to wait,
    // a step of 0.25 s puts 0.15 s into playback.
    if (!backwards_ && delayElapsed_ < delay_) {
        float wait = delay_ - delayElapsed_;
        if (scaled < wait - kTolerance) {
            delayElapsed_ += scaled;
            return 0;
        }
        delayElapsed_ = delay_;
        scaled = scaled - wait > kTolerance ? scaled - wait : 0;
    }
    float unused = Advance(backwards_ ? -scaled : scaled);
    // Callers count in unscaled time: 0.4 s left over at scale 2 goes back as 0.2 s. At scale 0
    // the whole delta counts as used.
    return timeScale_ > 0 ? unused / timeScale_ : 0;
}

float Tween::Advance(float delta) {
    // Comes before the Instant test because starting a speed-based tween changes its duration.
    EnsureStarted();
    if (Instant()) return AdvanceInstantly(delta);
    return delta >= 0 ? AdvanceForward(delta) : AdvanceBackward(-delta);
}

// A callback may kill, jump, pause or turn the tween round; the step then ends where it left it.
bool Tween::Interrupted(const Snapshot& before) const {
    // A restart made by a callback can leave direction and state as they were and shows only in
    // jumps_; a pause or a turn does not touch jumps_ and shows only in the other two.
    return jumps_ != before.jumps || backwards_ != before.backwards || state_ != before.state;
}

float Tween::AdvanceForward(float amount) {
    if (state_ == TweenState::Complete) return amount;
    const Snapshot before{jumps_, backwards_, state_};
    // Each turn crosses one pass end. At 0.8 s of a 1 s pass, a step of 0.5 s ends the pass,
    // carries 0.3 s over and stops at 0.3 s of the next.
    for (;;) {
        float room = duration_ - position_;
        if (amount < room - kTolerance) {
            position_ += amount;
            Render();
            Fire(onUpdate_);
            return 0;
        }
        amount = std::max(amount - room, 0.0f);
        position_ = duration_;
        if (IsFinite() && completedLoops_ + 1 >= loops_) {
            completedLoops_ = loops_;
            state_ = TweenState::Complete;
            Render();
            Fire(onUpdate_);
            // Interrupted would not do here: the step itself has just changed the state to
            // Complete.
            if (jumps_ != before.jumps || state_ != TweenState::Complete) return amount;
            Fire(onStepComplete_);
            if (jumps_ != before.jumps || state_ != TweenState::Complete) return amount;
            Fire(onComplete_);
            return amount;
        }
        // Shows the exact end of the pass before the playhead moves on to the next one.
        Render();
        ++completedLoops_;
        position_ = 0;
        // A Yoyo pass starts where the last one ended, so nothing wraps.
        if (loopType_ == LoopType::Restart) OnLoopWrap(true);
        Fire(onStepComplete_);
        if (Interrupted(before)) return amount;
        if (amount <= kTolerance) {  // what is left is float dust: the new pass starts exactly here
            Render();
            Fire(onUpdate_);
            return 0;
        }
    }
}

float Tween::AdvanceBackward(float amount) {
    // Must come before the snapshot, since it may change the state and that would look like an
    // interruption.
    LeaveCompletion();
    const Snapshot before{jumps_, backwards_, state_};
    for (;;) {
        if (amount < position_ - kTolerance) {
            position_ -= amount;
            Render();
            Fire(onUpdate_);
            return 0;
        }
        // The mirror of the forward walk: 0.5 s back from 0.2 s into the second 1 s pass leaves
        // 0.3 s and ends at 0.7 s of the first.
        amount = std::max(amount - position_, 0.0f);
        position_ = 0;
        if (completedLoops_ == 0) {
            Render();
            state_ = TweenState::Paused;  // rewound: waits at the start until played again
            Fire(onUpdate_);
            if (jumps_ != before.jumps) return amount;
            Fire(onRewind_);
            return amount;
        }
        Render();
        --completedLoops_;
        position_ = duration_;
        if (loopType_ == LoopType::Restart) OnLoopWrap(false);
        Fire(onStepComplete_);
        if (Interrupted(before)) return amount;
        if (amount <= kTolerance) {
            Render();
            Fire(onUpdate_);
            return 0;
        }
    }
}

// A tween of no length has only its two ends: it jumps to one of them and uses none of the delta.
float Tween::AdvanceInstantly(float delta) {
    const std::uint32_t jumps = jumps_;
    if (delta >= 0) {
        if (state_ == TweenState::Complete) return delta;
        // An endless tween of no length counts one pass, so it completes too; Render takes a count
        // above 0 as the end.
        completedLoops_ = IsFinite() ? loops_ : 1;
        position_ = 0;
        state_ = TweenState::Complete;
        Render();
        Fire(onUpdate_);
        if (jumps_ != jumps || state_ != TweenState::Complete) return delta;
        Fire(onStepComplete_);
        if (jumps_ != jumps || state_ != TweenState::Complete) return delta;
        Fire(onComplete_);
        return delta;
    }
    LeaveCompletion();
    completedLoops_ = 0;
    position_ = 0;
    Render();
    state_ = TweenState::Paused;
    Fire(onUpdate_);
    if (jumps_ == jumps) Fire(onRewind_);
    return -delta;
}

void Tween::LeaveCompletion() {
    if (IsFinite() && completedLoops_ >= loops_) {
        // Steps back from "all passes done" to the end of the last pass: 3 of 3 becomes 2 finished
        // with the third full, so there is time to play back.
        completedLoops_ = loops_ - 1;
        position_ = duration_;
    }
    if (state_ == TweenState::Complete) state_ = TweenState::Paused;
}

void Tween::Render() {
    if (!TargetAlive()) return;
    float share;
    if (Instant()) {
        // At the end, an even number of back-and-forth passes is back at the start.
        bool atEnd = completedLoops_ > 0;
        bool backAtStart = loopType_ == LoopType::Yoyo && IsFinite() && loops_ % 2 == 0;
        share = atEnd && !backAtStart ? 1.0f : 0.0f;
    } else {
        float t = position_;
        // A Yoyo pass with an odd index mirrors its time. After two passes the index stays 1 and t
        // becomes 0, so the tween rests at its start.
        if (IsBackwardPass(LoopIndex())) t = duration_ - t;
        share = EaseValue(ease_, t / duration_);
    }
    Apply(share);
}

void Tween::JumpTo(int completedLoops, float position) {
    completedLoops_ = completedLoops;
    position_ = position;
    // Restores the earlier value instead of false, so a jump made while already muted does not
    // unmute the tween.
    bool wasMuted = muted_;
    muted_ = true;
    Render();
    muted_ = wasMuted;
    if (completedLoops == 0 && position <= 0) OnJumpedToStart();
}

void Tween::SeekFull(float seconds) {
    // Goes through Advance and not Step, so the tween's own delay, time scale and paused state
    // play no part. From 0.5 s, seeking 1.25 s advances 0.75 s; an earlier time runs backwards.
    Advance(seconds - ElapsedFull());
}

}  // namespace engine
