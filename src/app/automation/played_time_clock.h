#pragma once
// The wall clock of a game played through the protocol. It starts at the machine's time and from
// then on moves only as the game is played (each frame by its length), by `clock` and by the time
// away of `restart`: a headless run plays hours in seconds, and the game's "now" keeps up with
// what it played, so every time the game measures (time away, speed-up left, cooldowns) comes out
// the same whenever and on whatever machine a script is played again.
#include "engine/scene/world.h"
#include "platform/clock.h"

namespace app {

class PlayedTimeClock final : public platform::Clock {
  public:
    explicit PlayedTimeClock(platform::DateTime start) : start_(start) {}

    // The world whose frames move the clock now; the time the one before it played is kept.
    void Follow(const engine::World* world) {
        if (world_) banked_ += world_->time().unscaledTime;
        world_ = world;
    }
    // Seconds of game time played in every world followed so far.
    double PlayedSeconds() const { return banked_ + (world_ ? world_->time().unscaledTime : 0.0); }

  private:
    platform::DateTime WallClock() const override { return start_.AddSeconds(PlayedSeconds()); }

    platform::DateTime start_;
    const engine::World* world_ = nullptr;
    double banked_ = 0;
};

}  // namespace app
