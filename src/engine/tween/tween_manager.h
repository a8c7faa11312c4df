#pragma once
// The world's tweens: owns them, steps every live one at the tween stage of each frame (game
// time, or real time for those that ignore the time scale), kills those that finished with
// auto-kill on and those whose target has been destroyed, and finds them by id or by target.
//   auto& tweens = world.Service<TweenManager>();
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class TweenManager : public WorldService {
  public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle Add(std::unique_ptr<Tween> tween);
    // Bound to `target` (may be null): the sequence and its callbacks end quietly with it.
    SequenceHandle CreateSequence(Object* target = nullptr);

    // One tween stage. Tweens made during it start on the next one; tweens killed during it are
    // freed at its end.
    void Step(float deltaTime, float unscaledDeltaTime);

    // By id or by target, on the tweens that are not in a sequence; each returns how many it
    // reached. Moves, scales, rotations, shakes and paths are bound to the GameObject; colours,
    // fades and floats to the object given to them.
    int Kill(std::string_view id, bool complete = false);
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(std::string_view id);
    int Complete(const Object* target);
    int Play(std::string_view id);
    int Play(const Object* target);
    int Pause(std::string_view id);
    int Pause(const Object* target);
    int Restart(std::string_view id, bool includeDelay = true);
    int Restart(const Object* target, bool includeDelay = true);
    int PlayForward(std::string_view id);
    int PlayForward(const Object* target);
    int PlayBackwards(std::string_view id);
    int PlayBackwards(const Object* target);
    // Whether a live tween has this id or target (playing or not).
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const Object* target) const;

    // Live tweens, not counting those inside sequences.
    int activeCount() const;

  private:
    friend class Sequence;

    // Gives a tween to a sequence that adopts it.
    std::unique_ptr<Tween> Release(Tween& tween);
    template <class Match, class Action>
    int ForEach(Match match, Action action);
    template <class Match>
    bool Any(Match match) const;
    void Compact();

    std::vector<std::unique_ptr<Tween>> tweens_;  // slots emptied by adoption are null until compacted
    Connection stage_;
    bool stepping_ = false;
    World& world_;
};

}  // namespace engine
