#pragma once
// Knows every parking spot of the area: finds free ones, unlocks them one by one, marks the
// spots whose car can take the dragged car, and totals the income of the racing cars.
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "game/core/value.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Car;
class ParkingSpot;

class ParkingController : public engine::SceneSingleton<ParkingController> {
  public:
    std::vector<engine::Ref<ParkingSpot>> parkingSpots;  // in grid order, row by row
    engine::Ref<engine::ParticleSystem> hypermodeParticles;
    engine::Ref<engine::GameObject> hypermodeAnimation;
    engine::Ref<ParkingSpot> lastUnlockedSpot;

    ParkingSpot* LastUnlockedSpot() const { return lastUnlockedSpot.get(); }
    std::vector<ParkingSpot*> GetParkingSpots() const;
    ParkingSpot* GetParkingSpotById(int index) const;
    ParkingSpot* GetFirstAvailableSpot() const;
    ParkingSpot* GetFirstInactiveSpot() const;
    ParkingSpot* GetFirstSpotWithCar() const;
    int GetAmountOfOpenSpots() const;
    int GetCarCount() const;
    void UnlockParkingSpot();
    void ShowAvailableSpots(Car* car, int carLevel);
    void HideAvailableSpots();
    bool CheckIfMergeable(ParkingSpot* spot, Car* car) const;
    Value GetCurrentTotalCurrencyPerSecond() const;
    Value GetCurrentTotalCurrencyPerSecondIgnoreHyper() const;
    void SetHypermode(bool on);

    void OnAwake() override;
};

}  // namespace game
