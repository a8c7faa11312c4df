#pragma once
// The crates that drop onto free spots, the gold truck and the chest of an area. Not built yet:
// no scene has the controller, and one in a scene drops no crates. The area manager asks it how
// often a crate drops while the player is away, to know when crates would have filled the free
// spots of an area left behind; with no controller in a scene, leaving it starts no badge timer.
#include "engine/scene/scene_singleton.h"

namespace game {

class RandomRewardController : public engine::SceneSingleton<RandomRewardController> {
  public:
    int crateSpawnFrequency = 1;  // minutes of absence per crate

    // Drops up to that many crates at once, stopping when no spot is free.
    void MassCrateDrop(int /*amountToSpawn*/) {}
    float GetCrateSpawnFrequency() const { return static_cast<float>(crateSpawnFrequency); }
};

}  // namespace game
