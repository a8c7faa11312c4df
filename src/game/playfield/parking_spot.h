#pragma once
// One parking spot: the car it holds, the picture drawn under that car, the hover highlight and
// merge marker (its children 0 and 1, each with a TweenAnimation), and the recall button shown
// while its car races.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
class GameObject;
}  // namespace engine

namespace game {

class Car;

class ParkingSpot : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> occupiedSprite;
    engine::Ref<engine::GameObject> recallCanvas;
    engine::Color hoverColor{1, 0.88f, 0.55f, 1};
    engine::Ref<engine::GameObject> parkingSign;
    bool canRecall = false;
    int parkingIndex = 0;
    bool isTaken = false;
    engine::Ref<Car> currCar;

    int ParkingIndex() const { return parkingIndex; }
    void SetParkingIndex(int index) { parkingIndex = index; }
    bool IsTaken() const { return isTaken; }
    // Also sets the occupied picture: the three-quarter picture of the car's level, or nothing.
    void SetIsTaken(bool taken);
    Car* CurrCar() const { return currCar.get(); }
    void SetCurrCar(Car* car);

    void Claim(Car* car);
    void Release(Car* car);
    void ShowHoverSprite();
    void HideHoverSprite();
    void ShowRecallCanvas();
    void HideRecallCanvas();
    void RecallCar();
    void HighlightCurrentCar();

    // Where a car parked here rests.
    engine::Vec3 ParkingPosition() const;

    void Awake() override;
    void Update() override;
};

}  // namespace game
