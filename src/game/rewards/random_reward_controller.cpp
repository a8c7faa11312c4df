#include "game/rewards/random_reward_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/areas/clock_service.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/ui/shop_popup_controller.h"

namespace game {
namespace {

// A crate starts this far above its spot and glides down onto it, which looks like a fall.
constexpr float kCrateDropHeight = 50;
// From this car level on, a crate may hold any car the shop sells.
constexpr int kCrateLevelsFrom = 6;

constexpr std::size_t Kind(RandomReward reward) {
    return static_cast<std::size_t>(reward);
}

}  // namespace

void RandomRewardController::Start() {
    possibleReward[Kind(RandomReward::CrateDrop)] = true;
    possibleReward[Kind(RandomReward::GoldTruck)] = true;
    StartCoroutine(RewardTimer());
    StartCoroutine(OfflineDrops());
}

engine::Routine RandomRewardController::OfflineDrops() {
    // A frame later every object of the scene has started: the saved game is back and a tutorial
    // that is skipped has counted itself as watched.
    co_await engine::NextFrame();
    GameController* gc = GameController::Instance;
    if (gc && gc->WatchedTutorial()) CalculateOfflineCreateDrops(gc->PrevTime());
}

void RandomRewardController::DrawRandomTime() {
    randomTime = engine::Random::Shared().Range(minTime, maxTime);
}

engine::Routine RandomRewardController::RewardTimer() {
    DrawRandomTime();
    while (true) {
        if (currTime > static_cast<float>(randomTime)) {
            GameController* gc = GameController::Instance;
            if (gc && gc->WatchedTutorial() && gc->UIIsOpen() <= 0) ChooseRandomReward();
            pauseEnds_ = world().time().time + crateSpawnWaitTime;
            co_await engine::Seconds(crateSpawnWaitTime);
            co_await engine::NextFrame();
        } else {
            currTime += world().time().deltaTime;
            co_await engine::NextFrame();
        }
    }
}

float RandomRewardController::SecondsToNextReward() const {
    const float due = static_cast<float>(randomTime) - currTime;
    if (due < 0) return due;
    return due + static_cast<float>(std::max(0.0, pauseEnds_ - world().time().time));
}

void RandomRewardController::ChooseRandomReward() {
    int r = engine::Random::Shared().Range(0, 3);
    for (int look = 0; look < 3; ++look, r = (r + 1) % 3) {
        if (!possibleReward[static_cast<std::size_t>(r)]) continue;
        DrawRandomTime();
        currTime = 0;
        switch (static_cast<RandomReward>(r)) {
            case RandomReward::CrateDrop:
                engine::Log::Info("Random reward: a crate");
                SpawnCrateObject();  // a crate that finds no spot is lost
                break;
            case RandomReward::GoldTruck:
                engine::Log::Info("Random reward: the gold truck");
                SpawnGoldTruck();
                break;
            case RandomReward::FlyingObject:
                SpawnFlyingObject();
                break;
        }
        return;
    }
}

bool RandomRewardController::SpawnCrateObject() {
    ParkingController* parking = ParkingController::Instance;
    GameController* gc = GameController::Instance;
    if (!parking || !gc || !parking->GetFirstAvailableSpot()) return false;
    Car* car = gc->SpawnNewCar(GetCarLevel(), false, true, true);
    if (!car) return false;
    car->isGiftBox = false;
    car->giftWrapped = true;
    if (car->giftWrapping) car->giftWrapping->SetSprite(crateSprite);
    ParkingSpot* spot = car->CurrParkingSpot();
    if (!spot) return true;
    if (spot->occupiedSprite) spot->occupiedSprite->SetSprite(car->giftWrappingShadow);
    car->transform().SetPosition(spot->transform().position() + engine::Vec3{0, kCrateDropHeight, 0});
    return true;
}

void RandomRewardController::SpawnGoldTruck() {
    if (!goldTruck) {
        engine::Log::Warning("RandomRewardController: the scene gives no gold truck");
        return;
    }
    world().Instantiate(*goldTruck);
}

int RandomRewardController::GetCarLevel() const {
    const GameController* gc = GameController::Instance;
    if (!gc || gc->GetHighestCarLevel() < kCrateLevelsFrom) return 0;
    const int buyable = ShopPopupController::HighestBuyableLevel(gc->GetHighestCarLevel(), gc->LevelCount());
    return engine::Random::Shared().Range(0, buyable);
}

void RandomRewardController::MassCrateDrop(int amountToSpawn) {
    for (int i = 0; i < amountToSpawn; ++i)
        if (!SpawnCrateObject()) return;
}

void RandomRewardController::CalculateOfflineCreateDrops(platform::DateTime prevTime) {
    if (crateSpawnFrequency <= 0) return;
    // A game that has never been left (nothing saved yet) has no time away.
    if (prevTime == platform::DateTime()) return;
    const auto minutes = static_cast<float>(ClockService::Now().SecondsSince(prevTime) / 60.0);
    const float crates = std::floor(minutes / static_cast<float>(crateSpawnFrequency));
    if (!(crates >= 1)) return;
    // More than the lot could ever hold would stop at the first full spot anyway.
    const int count = crates >= 1e6f ? 1'000'000 : static_cast<int>(crates);
    engine::Log::Info("Random reward: " + std::to_string(count) + " crates for the time away");
    MassCrateDrop(count);
}

}  // namespace game
