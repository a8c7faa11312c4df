#pragma once
// The race track: its race points, the cars lapping it, and how many places it has.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_singleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Car;

class RaceController : public engine::SceneSingleton<RaceController> {
  public:
    static constexpr int kMaxPlaces = 10;

    std::vector<engine::Ref<engine::GameObject>> racePoints;  // in driving order
    engine::Ref<engine::Text> trackLimit;
    engine::Ref<engine::GameObject> trackLimitUI;
    std::vector<engine::Ref<Car>> activeRacers;
    int maxCarsOnTrack = 1;
    int currCarsOnTrack = 0;

    int MaxCarsOnTrack() const { return maxCarsOnTrack; }
    void SetMaxCarsOnTrack(int value);
    int CurrCarsOnTrack() const { return currCarsOnTrack; }
    void SetCurrCarsOnTrack(int value);
    // True while a place is free; asking when none is shakes the track-limit display.
    bool CanRace();

    engine::Vec3 GetRacePoint(int index) const;
    int GetRacePointCount() const { return static_cast<int>(racePoints.size()); }
    std::vector<engine::Vec3> GetRacePointPositions() const;

    void AddRacer(Car* car);
    void RemoveRacer(Car* car);
    bool CheckIfActiveRacer(const Car* car) const;
    Car* GetFirstActiveRacer() const;

    void OnAwake() override;

  private:
    void WriteTrackLimit();
};

}  // namespace game
