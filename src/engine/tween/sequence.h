#pragma once
// A sequence: tweens and callbacks laid out on one timeline, played, looped and controlled as a
// single tween. The tweens put in it belong to it from then on: the sequence renders them at its
// own time, so a tween appended after another starts exactly where the other ends, and their own
// delays shift where they begin. Build it completely before its first step; a sequence that has
// started refuses new entries. A tween in it whose target is destroyed just stops rendering; to
// end the whole sequence (and its callbacks) with an object, bind the sequence to that object.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Sequence : public Tween {
  public:
    // Bound to `target` (may be null), the sequence dies with it, callbacks and all.
    explicit Sequence(Object* target = nullptr);
    ~Sequence() override;

    void Append(Tween& tween);
    // At the same start as the entry added last.
    void Join(Tween& tween);
    void Insert(float at, Tween& tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float at, Callback callback);

  protected:
    void Apply(float share) override;
    void OnLoopWrap(bool toStart) override;
    void OnJumpedToStart() override;

  private:
    struct Entry {
        float start;
        float end;
        std::unique_ptr<Tween> tween;  // null for a callback
        Callback callback;
    };

    bool Editable(const char* what) const;
    void Place(float at, Tween& tween);
    void AddEntry(Entry entry);
    static float LocalTime(const Entry& entry, float time);
    void Seek(float time);
    void SeekSilently(float time);

    std::vector<Entry> entries_;  // by start time; equal starts keep the order they were added in
    float lastStart_ = 0;         // where Join puts the next entry
    float cursor_ = -1;           // timeline time last rendered; below 0 before the first render
};

// A handle to a sequence, with the building calls. Tweens are handed over by their handles.
class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence* sequence) : TweenHandle(sequence) {}

    const SequenceHandle& Append(const TweenHandle& tween) const;
    const SequenceHandle& Join(const TweenHandle& tween) const;
    const SequenceHandle& Insert(float at, const TweenHandle& tween) const;
    const SequenceHandle& AppendInterval(float seconds) const;
    const SequenceHandle& AppendCallback(Tween::Callback callback) const;
    const SequenceHandle& InsertCallback(float at, Tween::Callback callback) const;

  private:
    Sequence* sequence() const { return static_cast<Sequence*>(get()); }
};

}  // namespace engine
