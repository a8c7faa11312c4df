#pragma once
// The small rewards that turn up by themselves every half minute to a minute and a half while the
// area is shown: a crate (a free car under a crate picture that drops onto the first free spot) or
// the gold truck, which drives the track for a while and pays for each tap. Crates also pile up
// while the game is away, one for every `crateSpawnFrequency` minutes, as far as free spots allow,
// and a daily-challenge reward drops a batch of them at once. A reward that falls due while a popup
// is open or before the tutorial has been watched waits, and is tried again every
// `crateSpawnWaitTime` seconds. The area manager asks how often a crate drops while the player is
// away, to know when crates would have filled the free spots of an area left behind.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/object_template.h"
#include "engine/scene/scene_singleton.h"
#include "platform/date_time.h"

namespace game {

class Car;

enum class RandomReward : std::int32_t { CrateDrop = 0, GoldTruck = 1, FlyingObject = 2 };

class RandomRewardController : public engine::SceneSingleton<RandomRewardController> {
  public:
    // ---- scene data ----
    std::string crateSprite = "crate";
    int minTime = 30;  // seconds between two rewards: from minTime (inclusive) …
    int maxTime = 90;  // … to maxTime (exclusive)
    float crateSpawnWaitTime = 5;
    int crateSpawnFrequency = 0;  // minutes away per offline crate; 0: none
    engine::TemplateRef goldTruck;
    engine::TemplateRef flyingObject;  // a kind that is never granted

    // ---- state ----
    float currTime = 0;
    int randomTime = 0;
    std::array<bool, 3> possibleReward{};  // by RandomReward: which kinds may be granted

    void CalculateOfflineCreateDrops(platform::DateTime prevTime);
    // Drops up to that many crates at once, stopping at the first that finds no free spot.
    void MassCrateDrop(int amountToSpawn);
    float GetCrateSpawnFrequency() const { return static_cast<float>(crateSpawnFrequency); }
    void ChooseRandomReward();
    // False when no spot was free.
    bool SpawnCrateObject();
    void SpawnGoldTruck();
    void SpawnFlyingObject() {}
    int GetCarLevel() const;

    // Seconds of play until the next reward falls due, counting a pause under way; negative while
    // one is due and waits.
    float SecondsToNextReward() const;

    void Start() override;

  private:
    engine::Routine RewardTimer();
    engine::Routine OfflineDrops();
    void DrawRandomTime();

    double pauseEnds_ = 0;  // game time at which the pause after the last attempt ends
};

}  // namespace game
