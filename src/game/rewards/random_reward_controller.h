#pragma once
// The crates that drop onto free spots, the gold truck and the chest of an area. Not built yet:
// no scene has the controller, and one in a scene drops no crates.
#include "engine/scene/scene_singleton.h"

namespace game {

class RandomRewardController : public engine::SceneSingleton<RandomRewardController> {
  public:
    // Drops up to that many crates at once, stopping when no spot is free.
    void MassCrateDrop(int /*amountToSpawn*/) {}
};

}  // namespace game
