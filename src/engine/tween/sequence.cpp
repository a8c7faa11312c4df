/*
 * Lays tweens and callbacks on one timeline and renders them from a single cursor. The building
 * calls end in AddEntry, which keeps the entries sorted and the duration up to date; they work
 * only before the sequence starts. During play, Apply turns the share into a timeline time, and
 * Seek carries the entries from the cursor to that time. Loop wraps and jumps to the start reset
 * the cursor so that the next pass sees the entries at time 0 again.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {
constexpr float kTolerance = static_cast<float>(kTimeTolerance);
}  // namespace

Sequence::Sequence(Object* target) : Tween(target, 0) {
    SetEase(Ease::Linear);
}

Sequence::~Sequence() = default;

bool Sequence::Editable(const char* what) const {
    if (started()) {
        Log::Warning(std::string("A sequence cannot change once it has started: ") + what + " ignored");
        return false;
    }
    return alive();
}

void Sequence::Append(Tween& tween) {
    Place(duration_, tween);
}
void Sequence::Join(Tween& tween) {
    Place(lastStart_, tween);
}
void Sequence::Insert(float at, Tween& tween) {
    Place(std::max(at, 0.0f), tween);
}

void Sequence::AppendInterval(float seconds) {
    if (!Editable("AppendInterval")) return;
    // An interval counts as the last thing added: after 2 s of content, a 1 s interval makes the
    // duration 3, and a following Join starts at 2.
    lastStart_ = duration_;
    duration_ += std::max(seconds, 0.0f);
}

void Sequence::AppendCallback(Callback callback) {
    InsertCallback(duration_, std::move(callback));
}

void Sequence::InsertCallback(float at, Callback callback) {
    if (!Editable("InsertCallback")) return;
    at = std::max(at, 0.0f);
    AddEntry({at, at, nullptr, std::move(callback)});
}

void Sequence::Place(float at, Tween& tween) {
    if (!Editable("adding a tween")) return;
    if (&tween == this || tween.nested() || !tween.alive() || !tween.manager_) {
        Log::Warning("A sequence takes only a live tween that is in no sequence yet; ignored");
        return;
    }
    // Ownership passes from the manager to this sequence here; the reference stays usable below
    // because owned, and later the entry, keeps the tween alive.
    std::unique_ptr<Tween> owned = tween.manager_->Release(tween);
    if (!owned) return;
    if (!tween.IsFinite()) {
        Log::Warning("A tween looping for ever cannot be in a sequence; it plays once there");
        tween.loops_ = 1;
    }
    // The delay becomes part of the position on the timeline and is then cleared, so it is not
    // waited for a second time. A tween placed at 2 with a delay of 0.5 and a total of 3 s fills
    // 2.5 to 5.5, and a following Join starts from 2.5.
    float start = at + tween.delay_;
    tween.delay_ = 0;
    tween.delayElapsed_ = 0;
    tween.parent_ = this;
    tween.state_ = TweenState::Playing;
    tween.backwards_ = false;
    float end = start + tween.Duration(true);
    AddEntry({start, end, std::move(owned), nullptr});
}

void Sequence::AddEntry(Entry entry) {
    lastStart_ = entry.start;
    // An inserted entry may lie wholly inside the timeline, so the duration can grow but not
    // shrink.
    duration_ = std::max(duration_, entry.end);
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](float start, const Entry& e) { return start < e.start; });
    entries_.insert(at, std::move(entry));
}

// Within the tolerance of an entry's ends the entry sits exactly on them.
float Sequence::LocalTime(const Entry& e, float time) {
    if (time <= e.start + kTolerance) return 0;
    if (time >= e.end - kTolerance) return e.end - e.start;
    return time - e.start;
}

void Sequence::Apply(float share) {
    Seek(std::clamp(share, 0.0f, 1.0f) * duration_);
}

// Moving forward, tweens are rendered in start order and callbacks fire when their time is passed
// (cursor < time <= to); moving back, in reverse order, for times in [to, cursor). Both windows are
// shifted by the tolerance, so a callback at 0.2 s fires on frame 12 even when twelve float frame
// steps add up to a hair less, and still fires once. A callback may kill or jump the sequence; the
// seek then stops where it is.
void Sequence::Seek(float to) {
    const float from = cursor_;
    // A callback can move the playhead while this loop runs; a changed count reveals that, and the
    // rest of the step is dropped.
    const std::uint32_t jumps = jumps_;
    auto interrupted = [&] { return jumps_ != jumps || state() == TweenState::Killed; };
    if (to >= from) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.tween) {
                // Skips tweens not yet reached and those already finished at the cursor. A tween
                // that ends within the step is still rendered at its end: from 0.9 to 1.2, one
                // filling 0 to 1 gets local time 1, and the next, filling 1 to 2, gets 0.2.
                if (to < e.start - kTolerance || (from >= e.end - kTolerance && from >= 0)) continue;
                e.tween->SeekFull(LocalTime(e, to));
            } else if (e.start > from + kTolerance && e.start <= to + kTolerance) {
                Fire(e.callback);
            }
            if (interrupted()) return;
        }
    } else {
        // Going back, the earlier tween must write last. From 1.5 to 0.5, a tween filling 1 to 2
        // is first put at its start, then one filling 0 to 1 is put at 0.5, and that value stays.
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.tween) {
                if (to >= e.end - kTolerance || from <= e.start + kTolerance) continue;
                e.tween->SeekFull(LocalTime(e, to));
            } else if (e.start >= to - kTolerance && e.start < from - kTolerance) {
                Fire(e.callback);
            }
            if (interrupted()) return;
        }
    }
    // Reached only by a step that was not interrupted, so a cursor set by a jump inside a callback
    // is not overwritten.
    cursor_ = to;
}

void Sequence::SeekSilently(float to) {
    bool wasMuted = muted_;
    muted_ = true;
    Seek(to);
    // Puts back the earlier value instead of false, so a mute already in force outlasts this seek.
    muted_ = wasMuted;
}

void Sequence::OnLoopWrap(bool toStart) {
    if (toStart) {
        // The tweens are taken back to their starting values first; setting the cursor alone would
        // leave later ones at their ends.
        SeekSilently(0);
        cursor_ = -1;  // so what sits at time 0 happens again on this pass
    } else {
        SeekSilently(duration_);
    }
}

void Sequence::OnJumpedToStart() {
    cursor_ = -1;
}

// ---- handle ----

const SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) const {
    // An empty handle on either side makes the call do nothing, and the chain still continues.
    if (Sequence* s = sequence(); s && tween) s->Append(*tween.get());
    return *this;
}
const SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) const {
    if (Sequence* s = sequence(); s && tween) s->Join(*tween.get());
    return *this;
}
const SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) const {
    if (Sequence* s = sequence(); s && tween) s->Insert(at, *tween.get());
    return *this;
}
const SequenceHandle& SequenceHandle::AppendInterval(float seconds) const {
    if (Sequence* s = sequence()) s->AppendInterval(seconds);
    return *this;
}
const SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) const {
    if (Sequence* s = sequence()) s->AppendCallback(std::move(callback));
    return *this;
}
const SequenceHandle& SequenceHandle::InsertCallback(float at, Tween::Callback callback) const {
    if (Sequence* s = sequence()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
